// Pictures of Secret Trails pages with their paths shown and of the option panel, for
// looking at them as a teacher would; written only when TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include "page_output.h"
#include "worksheets/puzzles/frmSecretTrail.h"

namespace test_secrettrails_render {

using namespace tv;
using namespace tv::test;

TEST(SecretTrailsRender, PagesToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    for (int paper : {Letter, A4, Legal}) {
        for (int size = 0; size < 2; ++size) {
            FormWindow<frmSecretTrail> w("frmSecretTrail", paper);
            SeededRandom seeded(40 + paper + size);
            w.get<OptionButton>("optSquareSize", size)->click();
            w.get<OptionButton>("optOpTrail2", 1)->click();
            w.get<CheckBox>("chkDecimals3", 1)->click();
            w.get<CheckBox>("chkDecimals4", 2)->click();
            w.get<CheckBox>("chkDecimals4", 0)->click();
            w->Answers();
            savePage(w, QStringLiteral("trails_%1_%2x%2_answers").arg(paper).arg(size + 3));
            const QString base = dir + QStringLiteral("/trails_%1_%2x%2_").arg(paper).arg(size + 3);
            printPdfs(*w, base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
        }
    }
    FormWindow<frmSecretTrail> w("frmSecretTrail");
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(dir + QStringLiteral("/trails_panel_%1.png").arg(tab));
    }
}

}  // namespace test_secrettrails_render
