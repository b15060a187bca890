/*
 * Pushes the font, colours and line style held in a page's worksheet settings onto the elements of
 * that page. Each applier walks the list made by questionElements and picks its own kind, text or
 * line, with dynamic_cast. ApplyFontSettings ends in ApplyFontColors, which can also run alone.
 */
#include "app/Appliers.h"

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/HeaderFooter.h"
#include "app/Utilities.h"
#include "platform/page/PageElements.h"

#include <vector>

namespace tv {

namespace {

// The elements the appliers act on: direct children of the page that are not part of the
// header and footer.
std::vector<Element*> questionElements(const WorksheetPage& page)
{
    // The list borrows its pointers from the page. It stays empty when the page has no
    // picWorksheet, and the appliers then change no element.
    std::vector<Element*> out;
    const PictureBox* box = page.picWorksheet();
    if (!box)
        return out;
    for (Element* e : page.host.childrenOf(box))
        if (GetTagValue(*e, QStringLiteral("Group")) != QLatin1String("HdrFtr"))
            out.push_back(e);
    return out;
}

void trace(const char* label)
{
    if (App().IsTracing)
        WriteTraceLog(QString::fromLatin1(label));
}

}  // namespace

Long GetAnswerColor(int preference, Long questionColor)
{
    switch (preference) {
    case 0:
        // The red part sits in the lowest byte of a colour, so 255 is full red and 0 is black.
        return 255;
    case 2:
        return questionColor;
    default:
        return 0;
    }
}

void ApplyFontSettings(const WorksheetPage& page)
{
    clsWorkSheetSettings& ws = page.WS;
    trace("ApplyFontSettings 1");
    const clsFont& font = ws.Font();
    trace("ApplyFontSettings 2");
    for (Element* e : questionElements(page)) {
        auto* t = dynamic_cast<TextElement*>(e);
        if (!t)
            continue;
        // Works on a copy of the element's font, so whatever is not set here stays as it was.
        PageFont f = t->font();
        f.name = font.strName;
        f.bold = false;
        f.italic = false;
        f.size = font.sngSize;
        f.charset = App().OptionSettings.CharSetNumber;
        t->setFont(f);
    }
    ApplyFontColors(page);
}

void ApplyFontColors(const WorksheetPage& page)
{
    clsWorkSheetSettings& ws = page.WS;
    trace("ApplyFontColors 1");
    const Long question = ws.Font().lngColor;
    const Long answer = GetAnswerColor(App().OptionSettings.AnswerColor, question);
    trace("ApplyFontColors 2");
    for (Element* e : questionElements(page)) {
        auto* t = dynamic_cast<TextElement*>(e);
        if (!t)
            continue;
        // The text must be exactly "True"; anything else counts as a question.
        const bool isAnswer = GetTagValue(*e, QStringLiteral("AnswerColor")) == QLatin1String("True");
        t->setForeColor(isAnswer ? answer : question);
    }
}

void ApplyLineSettings(const WorksheetPage& page)
{
    clsWorkSheetSettings& ws = page.WS;
    trace("ApplyLineSettings");
    const clsLines& lines = ws.Lines();
    for (Element* e : questionElements(page)) {
        auto* l = dynamic_cast<Line*>(e);
        if (!l)
            continue;
        l->setBorderColor(lines.lngColor);
        l->setBorderWidth(lines.intBorderWidth);
        // The printed width travels as text in a tag, apart from the border width used on screen.
        SetTagValue(*l, QStringLiteral("PrintWidth"), QString::number(lines.intPrintWidth));
    }
}

}  // namespace tv
