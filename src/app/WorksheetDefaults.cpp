#include "app/WorksheetDefaults.h"

#include "app/AppState.h"
#include "app/HeaderFooter.h"
#include "app/MainCommands.h"
#include "app/Settings.h"
#include "app/SoundSettings.h"
#include "lib/Strings.h"
#include "lib/Win1252.h"
#include "platform/page/PageElements.h"

#include <QFileInfo>
#include <array>

namespace tv {

namespace {

struct LabelDefault {
    const char* caption;
    bool visible;
    Single size;
};
constexpr std::array<LabelDefault, 10> kLabelDefaults{{
    {"Name:", true, 6},
    {"Date:", true, 6},
    {"Class:", false, 6},
    {"Teacher:", false, 6},
    {"Math Challenge", true, 9.75f},
    {"Why didn't the ocean say hello? Because it waves.", true, 4.5f},
    {"Complete the Activity.", true, 5.25f},
    {"", true, 4.5f},  // the copyright notice
    {"WS#:", false, 6},
    {"Score:", true, 6},
}};

}  // namespace

// The header picture of a type with no picture of its own yet: the school house of the
// clip art beside the program, or none when that file is not there.
QString DefaultHeaderPicturePath()
{
    const QString path = ProgramFolder() + QStringLiteral("/clipart/schoolhouse.png");
    return QFileInfo::exists(path) ? path : QString();
}

QString WorksheetDefaultsKey(const QString& worksheetKey)
{
    const QString root = App().RegistryRoot.isEmpty() ? QString::fromLatin1(kRegistryRoot) : App().RegistryRoot;
    return root + QStringLiteral("\\Worksheets\\") + worksheetKey;
}

QString DefaultHeaderCaption(int i)
{
    if (i == 7)
        return App().OptionSettings.CopyrightText;
    return i >= 0 && i <= 9 ? QString::fromLatin1(kLabelDefaults[static_cast<std::size_t>(i)].caption) : QString();
}

bool DefaultHeaderVisible(int i)
{
    return i >= 0 && i <= 9 && kLabelDefaults[static_cast<std::size_t>(i)].visible;
}

Single DefaultHeaderSize(int i)
{
    return i >= 0 && i <= 9 ? kLabelDefaults[static_cast<std::size_t>(i)].size : 6;
}

WorksheetDefaultsRead QueryRegistryWorksheet(clsWorkSheetSettings& ws, const QString& worksheetKey,
                                             const TypeLimits& type)
{
    // The header texts start from their defaults, which the values kept replace.
    clsHdrFtr& h = ws.HdrFtr();
    for (int i = 0; i <= 9; ++i) {
        clsHeaderFooterLabels& label = h.Labels(i);
        label.strCaption = DefaultHeaderCaption(i);
        label.blnVisible = DefaultHeaderVisible(i);
        label.sngFontSize = DefaultHeaderSize(i);
    }
    StoredSettingsRead read = ReadTypeDefaults(ws, type, WorksheetDefaultsKey(worksheetKey));

    // A text the header editor could not have given keeps what the editor could: characters
    // no page prints (NUL, ESC, line breaks, which the editor does not type) and characters a
    // worksheet file cannot keep are left out, and a longer text keeps what a header text
    // holds. The teacher is told. Label 7 is always the program's footer notice.
    bool cleaned = false;
    bool cut = false;
    QStringList notKept;
    for (int i = 0; i <= 9; ++i) {
        clsHeaderFooterLabels& lab = h.Labels(i);
        if (i == 7)
            continue;
        CleanedHeaderText clean = CleanHeaderText(lab.strCaption);
        lab.strCaption = std::move(clean.text);
        cleaned = cleaned || clean.unprintable;
        cut = cut || clean.cut;
        for (const QString& ch : clean.notKept)
            if (!notKept.contains(ch))
                notKept << ch;
    }
    h.Labels(7).strCaption = App().OptionSettings.CopyrightText;
    QStringList told;
    if (cut)
        told << HeaderTextLimitText() + QStringLiteral(" A header text kept in the settings for this kind of worksheet "
                                                       "is longer: only its first %1 characters are used.")
                                            .arg(kMaxHeaderTextLength);
    if (cleaned)
        told << QStringLiteral("A header text kept in the settings for this kind of worksheet holds characters no "
                               "page prints, such as line breaks: they are left out.");
    if (!notKept.isEmpty())
        told << QStringLiteral("In the header texts kept in the settings for this kind of worksheet, ") +
                    win1252::notKeptText(notKept);
    return {std::move(read.reset), told};
}

int SaveWorksheetRegistry(const ElementArray<Label>& headerLabels, clsWorkSheetSettings& ws,
                          const QString& worksheetKey)
{
    // The header texts are kept as they stand on the page (a riddle, the date).
    for (int i = 0; i <= 9; ++i) {
        if (const Label* l = headerLabels.at(i)) {
            clsHeaderFooterLabels& label = ws.HdrFtr().Labels(i);
            label.strCaption = l->caption();
            label.blnVisible = l->visible();
            label.sngFontSize = static_cast<Single>(l->fontSize());
        }
    }
    RegistryWriteBatch batch;
    WriteTypeDefaults(ws, WorksheetDefaultsKey(worksheetKey));
    return batch.finish();
}

}  // namespace tv
