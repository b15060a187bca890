// Pictures of Across-Downs pages with their answers and of the option panel, for looking
// at them as a teacher would; written only when TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include "page_output.h"
#include "puzzle_fixture.h"
#include "worksheets/puzzles/frmAcrossDowns.h"

namespace test_acrossdowns_render {

using namespace tv;
using namespace tv::test;

TEST(AcrossDownsRender, PagesToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    for (int paper : {Letter, A4, Legal}) {
        PuzzleWindow<frmAcrossDowns> w("frmAcrossDowns", 80 + paper, paper);
        w.option(QStringLiteral("optOperationPuzzle2"), 1)->click();
        w.option(QStringLiteral("optOperationPuzzle3"), 2)->click();
        w.box(QStringLiteral("txtRangePuzzle4"), 0)->setText(QStringLiteral("100"));
        w.box(QStringLiteral("txtRangePuzzle4"), 1)->setText(QStringLiteral("999"));
        w->Generate();
        w->Answers();
        savePage(w, QStringLiteral("across_%1_answers").arg(paper));
        const QString base = dir + QStringLiteral("/across_%1_").arg(paper);
        printPdfs(*w, base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
    }
    PuzzleWindow<frmAcrossDowns> w("frmAcrossDowns");
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(dir + QStringLiteral("/across_panel_%1.png").arg(tab));
    }
}

}  // namespace test_acrossdowns_render
