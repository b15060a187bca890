#include "app/WorksheetDefaults.h"

#include "app/AppState.h"
#include "app/HeaderFooter.h"
#include "app/MainCommands.h"
#include "app/Settings.h"
#include "lib/Strings.h"
#include "lib/Win1252.h"
#include "platform/page/Fonts.h"
#include "platform/controls/MessageBox.h"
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

QString worksheetKeyPath(const QString& worksheetKey, const char* sub)
{
    return WorksheetDefaultsKey(worksheetKey) + QLatin1Char('\\') + QLatin1String(sub);
}

QVariant query(const QString& key, const QString& name) { return ReadRegistryValue(key, name); }

// The header picture of a type with no picture of its own yet: the school house of the
// clip art beside the program, or none when that file is not there.
QString DefaultHeaderPicturePath()
{
    const QString path = ProgramFolder() + QStringLiteral("/clipart/schoolhouse.png");
    return QFileInfo::exists(path) ? path : QString();
}

bool present(const QVariant& v) { return RegistryValuePresent(v); }

// Missing or empty: the table's default; present but not a number: the field stays.
template <class T>
void readInt(T& field, const QVariant& v, T def)
{
    field = present(v) ? static_cast<T>(RegistryToInt(v, field)) : def;
}
void readLong(Long& field, const QVariant& v, Long def)
{
    field = present(v) ? static_cast<Long>(RegistryToLong(v, field)) : def;
}
void readBool(bool& field, const QVariant& v, bool def)
{
    field = present(v) ? RegistryToBool(v, field) : def;
}
void readText(QString& field, const QVariant& v, const QString& def)
{
    field = present(v) ? v.toString() : def;
}

// Writes the values of one key, creating it first.
class DefaultsKeyWriter {
public:
    explicit DefaultsKeyWriter(QString key) : m_key(std::move(key)) { CreateRegistryKey(m_key); }
    void put(const QString& name, const QString& text) { SetRegistryKeyValue(m_key, name, text, REG_SZ); }

private:
    QString m_key;
};

}  // namespace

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

QStringList QueryRegistryWorksheet(clsWorkSheetSettings& ws, const QString& worksheetKey)
{
    const QString font = worksheetKeyPath(worksheetKey, "Font");
    const QString pageKey = worksheetKeyPath(worksheetKey, "Page");
    const QString lines = worksheetKeyPath(worksheetKey, "Lines");
    const QString general = worksheetKeyPath(worksheetKey, "HdrFtr\\General");
    const QString picture = worksheetKeyPath(worksheetKey, "HdrFtr\\Picture");
    const QString labels = worksheetKeyPath(worksheetKey, "HdrFtr\\Labels");

    clsFont& f = ws.Font();
    readText(f.strName, query(font, QStringLiteral("Name")), QStringLiteral("Arial"));
    if (const QVariant size = query(font, QStringLiteral("Size")); present(size))
        f.sngSize = static_cast<Single>(ParseFontSizeSetting(size.toString()));
    if (const QVariant color = query(font, QStringLiteral("Color")); present(color))
        f.lngColor = static_cast<Long>(RegistryToLong(color, f.lngColor));
    readInt(ws.Page().intNumbering, query(pageKey, QStringLiteral("Numbering")), Integer(1));
    clsLines& l = ws.Lines();
    readInt(l.intBorderWidth, query(lines, QStringLiteral("BorderWidth")), Integer(1));
    readInt(l.intPrintWidth, query(lines, QStringLiteral("PrintWidth")), Integer(4));
    readLong(l.lngColor, query(lines, QStringLiteral("Color")), 0);

    clsHdrFtr& h = ws.HdrFtr();
    clsHeaderFooterPicture& p = h.Picture();
    readBool(p.blnVisible, query(picture, QStringLiteral("Visible")), true);
    readBool(p.blnLeft, query(picture, QStringLiteral("Left")), false);
    readText(p.strPath, query(picture, QStringLiteral("Path")), DefaultHeaderPicturePath());
    clsHeaderFooterGeneral& g = h.General();
    readText(g.strFontName, query(general, QStringLiteral("Font")), QStringLiteral("Arial"));
    readLong(g.lngFontColor, query(general, QStringLiteral("FontColor")), 0);
    readLong(g.lngLineColor, query(general, QStringLiteral("LineColor")), 0);
    readInt(g.intLineStyle, query(general, QStringLiteral("LineStyle")), Integer(1));
    readInt(g.intLinePrintWidth, query(general, QStringLiteral("LinePrintWidth")), Integer(4));

    // A text the header editor could not have given keeps what the editor could: characters
    // no page prints (NUL, ESC, line breaks, which the editor does not type) and characters a
    // worksheet file cannot keep are left out, and a longer text keeps what a header text
    // holds. The teacher is told.
    bool cleaned = false;
    bool cut = false;
    QStringList notKept;
    for (int i = 0; i <= 9; ++i) {
        clsHeaderFooterLabels& lab = h.Labels(i);
        lab.strCaption = DefaultHeaderCaption(i);
        if (i == 7)
            continue;
        if (const QVariant c = query(labels, QStringLiteral("Caption%1").arg(i)); present(c))
            lab.strCaption = c.toString();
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
    for (int i = 0; i <= 9; ++i)
        readBool(h.Labels(i).blnVisible, query(labels, QStringLiteral("Visible%1").arg(i)), DefaultHeaderVisible(i));
    for (int i = 0; i <= 9; ++i) {
        clsHeaderFooterLabels& lab = h.Labels(i);
        lab.sngFontSize = DefaultHeaderSize(i);
        if (const QVariant s = query(labels, QStringLiteral("FontSize%1").arg(i)); present(s))
            lab.sngFontSize = static_cast<Single>(ParseFontSizeSetting(s.toString()));
    }

    readBool(g.blnAutoDate, query(general, QStringLiteral("AutoDate")), false);
    readBool(g.blnAutoQuote, query(general, QStringLiteral("AutoQuote")), true);
    readText(g.strQuoteType, query(general, QStringLiteral("QuoteType")), QStringLiteral("Riddle"));
    readInt(g.intDateField, query(general, QStringLiteral("DateField")), Integer(1));
    return told;
}

int SaveWorksheetRegistry(const ElementArray<Label>& headerLabels, clsWorkSheetSettings& ws,
                          const QString& worksheetKey)
{
    RegistryWriteBatch batch;
    {
        DefaultsKeyWriter k(worksheetKeyPath(worksheetKey, "Font"));
        k.put(QStringLiteral("Name"), ws.Font().strName);
        k.put(QStringLiteral("Size"), GetPrintFontSize(ws.Font().sngSize));
        k.put(QStringLiteral("Color"), RegistryText(int(ws.Font().lngColor)));
    }
    {
        DefaultsKeyWriter k(worksheetKeyPath(worksheetKey, "Lines"));
        k.put(QStringLiteral("BorderWidth"), RegistryText(int(ws.Lines().intBorderWidth)));
        k.put(QStringLiteral("PrintWidth"), RegistryText(int(ws.Lines().intPrintWidth)));
        k.put(QStringLiteral("Color"), RegistryText(int(ws.Lines().lngColor)));
    }
    {
        DefaultsKeyWriter k(worksheetKeyPath(worksheetKey, "Page"));
        k.put(QStringLiteral("Numbering"), RegistryText(int(ws.Page().intNumbering)));
    }
    clsHdrFtr& h = ws.HdrFtr();
    {
        const clsHeaderFooterGeneral& g = h.General();
        DefaultsKeyWriter k(worksheetKeyPath(worksheetKey, "HdrFtr\\General"));
        k.put(QStringLiteral("Font"), g.strFontName);
        k.put(QStringLiteral("AutoDate"), RegistryText(g.blnAutoDate));
        k.put(QStringLiteral("AutoQuote"), RegistryText(g.blnAutoQuote));
        k.put(QStringLiteral("QuoteType"), g.strQuoteType);
        k.put(QStringLiteral("DateField"), RegistryText(int(g.intDateField)));
        k.put(QStringLiteral("FontColor"), RegistryText(int(g.lngFontColor)));
        k.put(QStringLiteral("LineColor"), RegistryText(int(g.lngLineColor)));
        k.put(QStringLiteral("LineStyle"), RegistryText(int(g.intLineStyle)));
        k.put(QStringLiteral("LinePrintWidth"), RegistryText(int(g.intLinePrintWidth)));
    }
    {
        const clsHeaderFooterPicture& p = h.Picture();
        DefaultsKeyWriter k(worksheetKeyPath(worksheetKey, "HdrFtr\\Picture"));
        k.put(QStringLiteral("Left"), RegistryText(p.blnLeft));
        k.put(QStringLiteral("Visible"), RegistryText(p.blnVisible));
        k.put(QStringLiteral("Path"), p.strPath);
    }
    {
        DefaultsKeyWriter k(worksheetKeyPath(worksheetKey, "HdrFtr\\Labels"));
        const auto label = [&](int i) { return headerLabels.at(i); };
        for (int i = 0; i <= 9; ++i)
            if (const Label* l = label(i))
                k.put(QStringLiteral("FontSize%1").arg(i), GetPrintFontSize(static_cast<float>(l->fontSize())));
        for (int i = 0; i <= 9; ++i)
            if (const Label* l = label(i))
                k.put(QStringLiteral("Caption%1").arg(i), l->caption());
        for (int i = 0; i <= 9; ++i)
            if (const Label* l = label(i))
                k.put(QStringLiteral("Visible%1").arg(i), RegistryText(l->visible()));
    }
    return batch.finish();
}

}  // namespace tv
