// Pictures of Magic Squares pages with blanks and answers and of the option panel, for
// looking at them as a teacher would; written only when TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include "page_output.h"
#include "puzzle_fixture.h"
#include "print/PrintRoutines.h"
#include "worksheets/puzzles/frmMagicSquares.h"

namespace test_magicsquares_render {

using namespace tv;
using namespace tv::test;

// Generates a Magic Squares page for each of three papers and two square sizes and saves it as
// pictures and PDFs for a person to look at; no result is asserted. Each page is saved with its
// blanks first and again after Answers, so the order of the calls decides what each picture shows.
// A separate window at the end supplies the two tabs of the option panel.
TEST(MagicSquaresRender, PagesToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    for (int paper : {Letter, A4, Legal}) {
        for (int size = 0; size < 2; ++size) {
            PuzzleWindow<frmMagicSquares> w("frmMagicSquares", 60 + paper + size, paper);
            w.option(QStringLiteral("optSquareSize"), size)->click();
            w.box(QStringLiteral("txtStartNum"), 3)->setText(QStringLiteral("99"));
            w.box(QStringLiteral("txtStep"), 3)->setText(QStringLiteral("99"));
            w.box(QStringLiteral("txtStartNum"), 1)->setText(QStringLiteral("-9"));
            w->Generate();
            for (int i = 0; i < 4; ++i)
                w->HideRandomNumbers();
            // One arg call fills both %2 markers, so size 0 is named 3x3 and size 1 is named 4x4.
            savePage(w, QStringLiteral("magic_%1_%2x%2").arg(paper).arg(size + 3));
            w->Answers();
            savePage(w, QStringLiteral("magic_%1_%2x%2_answers").arg(paper).arg(size + 3));
            const QString base = dir + QStringLiteral("/magic_%1_%2x%2_").arg(paper).arg(size + 3);
            printPdfs(*w, base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
        }
    }
    PuzzleWindow<frmMagicSquares> w("frmMagicSquares");
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(dir + QStringLiteral("/magic_panel_%1.png").arg(tab));
    }
}

}  // namespace test_magicsquares_render
