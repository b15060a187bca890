#pragma once
// A worksheet page as every worksheet window designs it (the page, the header/footer
// templates and the picture box with its picture), with its settings object, on a fresh
// program state with the printing defaults.

#include <QString>

#include "app/AppState.h"
#include "app/HeaderFooter.h"
#include "app/WorksheetDefaults.h"
#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"
#include "platform/page/PageElements.h"

namespace tv::test {

struct PageFixture {
    ElementHost host;
    clsWorkSheetSettings ws;
    WorksheetPage page{host, ws, designPage(host)};
    PictureBox* canvas = page.picWorksheet();

    PageFixture()
    {
        App() = AppState{};
        App().OptionSettings.CopyrightText = QStringLiteral("Made with care");
    }
    ~PageFixture() { App() = AppState{}; }

    // The page and its header pieces, bound as a window binds them.
    static WorksheetPageElements designPage(ElementHost& host)
    {
        auto* canvas = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
        host.addAt<Label>(QStringLiteral("lblHdrFtr"), 0, canvas)->setVisible(false);
        host.addAt<Line>(QStringLiteral("linHdrFtr"), 0, canvas)->setVisible(false);
        auto* pic = host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, canvas);
        pic->setVisible(false);
        return {.page = canvas,
                .headerLabels = host.array<Label>(QStringLiteral("lblHdrFtr")),
                .headerRules = host.array<Line>(QStringLiteral("linHdrFtr")),
                .pictureBox = pic,
                .picture = host.addAt<Image>(QStringLiteral("imgPicture"), 0, pic),
                .answerKey1 = ElementArray<Image>(&host, QStringLiteral("imgAnswerKey1")),
                .answerKey2 = ElementArray<Image>(&host, QStringLiteral("imgAnswerKey2"))};
    }

    // The header/footer settings of a fresh store, with the given header font.
    void defaultHeader(const QString& font = QStringLiteral("Liberation Sans"))
    {
        clsHdrFtr& h = ws.HdrFtr();
        for (int i = 0; i <= 9; ++i) {
            h.Labels(i).strCaption = DefaultHeaderCaption(i);
            h.Labels(i).blnVisible = DefaultHeaderVisible(i);
            h.Labels(i).sngFontSize = DefaultHeaderSize(i);
        }
        clsHeaderFooterGeneral& g = h.General();
        g.strFontName = font;
        g.blnAutoQuote = false;
        g.strQuoteType = QStringLiteral("Riddle");
        g.intDateField = 1;
        g.intLineStyle = 1;
        g.intLinePrintWidth = 4;
        h.Picture().blnVisible = false;
    }
    void usePaper(int code, float width, float height)
    {
        App().PrintSettings.PaperSize = code;
        App().PrintSettings.PaperWidth = width;
        App().PrintSettings.PaperHeight = height;
    }

    Label* label(int i) const { return page.lblHdrFtr(i); }
    Line* rule(int i) const { return page.linHdrFtr(i); }
    PictureBox* container() const { return page.picImageContainer(); }
    Image* picture() const { return page.imgPicture(); }
};

}  // namespace tv::test
