// Pictures of Number Patterns pages with their answers and of the option panel, for
// looking at them as a teacher would; written only when TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include "app/PageSetup.h"
#include "page_output.h"
#include "puzzle_fixture.h"
#include "worksheets/puzzles/frmPatterns.h"

namespace test_numberpatterns_render {

using namespace tv;
using namespace tv::test;

TEST(NumberPatternsRender, PagesToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    for (int paper : {Letter, A4, Legal}) {
        PuzzleWindow<frmPatterns> w("frmPatterns", 40 + paper, paper);
        w.box(QStringLiteral("txtQuestions"), 0)->setText(QStringLiteral("20"));
        w.option(QStringLiteral("optLevels"), 2)->click();
        w.option(QStringLiteral("optDecimals"), 2)->click();
        w->Answers();
        savePage(w, QStringLiteral("patterns_%1_answers").arg(paper));
        const QString base = dir + QStringLiteral("/patterns_%1_").arg(paper);
        printPdfs(*w, base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
    }
    // The largest print size on A4: the rows keep to the page in a smaller size.
    {
        PuzzleWindow<frmPatterns> big("frmPatterns", 44, A4);
        big->WS().Font().sngSize = 12.75;
        ApplyFontSettings(*big);
        big.box(QStringLiteral("txtQuestions"), 0)->setText(QStringLiteral("20"));
        big.option(QStringLiteral("optLevels"), 1)->click();
        big->Answers();
        savePage(big, QStringLiteral("patterns_a4_size26_answers"));
    }
    PuzzleWindow<frmPatterns> w("frmPatterns");
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(dir + QStringLiteral("/patterns_panel_%1.png").arg(tab));
    }
}

}  // namespace test_numberpatterns_render
