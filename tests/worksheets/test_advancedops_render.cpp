// Pictures of Advanced Operations pages and panels (plain and money) on Letter and A4 with
// the answers shown, for looking at them as a teacher would; written only when
// TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/page/PagePainter.h"
#include "platform/controls/TabControl.h"
#include "test_basicops_fixture.h"
#include "worksheets/operations/frmAdvancedOps.h"
#include "worksheets/operations/frmAdvancedOpsCurrency.h"

namespace test_advancedops_render {

using namespace tv;
using namespace tv::test;

namespace {
// An unset variable comes back from qgetenv as empty bytes, so the result is an empty string,
// which the test reads as a request to skip.
QString renderDir() { return QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")); }

// Paper: 1 Letter, 9 A4 (the page is set up again for it).
template <class Form>
void usePaper(ArithWindow<Form>& w, int paper)
{
    // These settings belong to App(), not to the window, so the new size reaches the page through
    // ReloadWorksheet. Callers do this before setCounts and Generate, so the questions are laid
    // out for the chosen paper.
    auto& ps = App().PrintSettings;
    ps.PaperSize = paper;
    ps.PaperWidth = paper == 9 ? 291.6f : 306;
    ps.PaperHeight = paper == 9 ? 421.2f : 396;
    w->ReloadWorksheet();
}

// Paints the page into an image three times its size; the factor in the image size and the one
// handed to paintPageElements must stay equal. int() drops fractions: a width of 291.6 would give
// 874 pixels, not 875.
template <class Form>
void savePage(ArithWindow<Form>& w, const QString& file)
{
    PictureBox* page = w->picWorksheet();
    QImage img(int(page->width() * 3), int(page->height() * 3), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it needs a background before anything is
    // painted.
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPageElements(painter, w->host(), page, 3, true);
    // Painting must finish before the image is read for saving.
    painter.end();
    // QImage::save creates no folders, so the named one must already exist.
    img.save(renderDir() + "/" + file + ".png");
}

// Writes five pictures per window: with the first outer tab chosen, one for each of the four
// SSTab1 tabs (prefix_panel_ops0 to ops3), then one for the second outer tab.
template <class Form>
void savePanels(ArithWindow<Form>& w, const QString& prefix)
{
    w->resize(w->sizeHint());
    w->show();
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        if (tab == 0) {
            for (int op = 0; op < 4; ++op) {
                w.template get<TabControl>(QStringLiteral("SSTab1"))->setTab(op);
                w->picControlPanel()->widget()->grab().save(renderDir() + QStringLiteral("/%1_panel_ops%2.png").arg(prefix).arg(op));
            }
        } else {
            w->picControlPanel()->widget()->grab().save(renderDir() + QStringLiteral("/%1_panel_options.png").arg(prefix));
        }
    }
}
}  // namespace

// Writes ten pages, five for each paper, and ten panels. Size, style and orientation go into the
// file names so that no picture overwrites another.
TEST(AdvOpsRender, PagesAndPanelsToPictures)
{
    if (renderDir().isEmpty())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    for (int paper : {1, 9}) {
        const QString size = paper == 9 ? "a4" : "letter";
        for (int style = 0; style < 2; ++style) {
            ArithWindow<frmAdvancedOps> w("frmAdvancedOps");
            // The style is an application setting, so it is set on every pass, before Generate
            // builds the page.
            App().OptionSettings.VertDivisionStyle = style;
            usePaper(w, paper);
            w.setCounts({6, 6, 6, 6});
            for (const char* group : {"chkADecimals", "chkSDecimals", "chkMDecimals", "chkDBDecimals"})
                w.setCheck(group, 2, true);
            w.setText("txtM1Range", 1, "9999");
            w.setCheck("chkAnswerBank", 0, true);
            w->Generate();
            w->Answers();
            savePage(w, QString("advops_vertical_%1_%2").arg(style == 0 ? "bracket" : "lines", size));
        }
        {
            ArithWindow<frmAdvancedOps> w("frmAdvancedOps");
            usePaper(w, paper);
            // 12 + 12 + 13 + 13 gives the 50 in the file name.
            w.setCounts({12, 12, 13, 13});
            w.select("optOrientation", 1);
            for (const QString& group : frmAdvancedOps::decimalGroups())
                for (int d = 0; d < 4; ++d)
                    w.setCheck(group, d, true);
            w->Generate();
            w->Answers();
            savePage(w, "advops_horizontal_50_" + size);
        }
        for (int orientation = 0; orientation < 2; ++orientation) {
            ArithWindow<frmAdvancedOpsCurrency> w("frmAdvancedOpsCurrency");
            usePaper(w, paper);
            w.setCounts({5, 5, 5, 5});
            w.setText("txtA1Range", 1, "99999");
            w.setText("txtM1Range", 1, "30000");
            w.select("optOrientation", orientation);
            // Only the horizontal money page gets the answer bank.
            w.setCheck("chkAnswerBank", 0, orientation == 1);
            w->Generate();
            w->Answers();
            savePage(w, QString("advops_currency_%1_%2").arg(orientation == 0 ? "vertical" : "horizontal", size));
        }
    }
    {
        ArithWindow<frmAdvancedOps> w("frmAdvancedOps");
        savePanels(w, "advops");
    }
    {
        ArithWindow<frmAdvancedOpsCurrency> w("frmAdvancedOpsCurrency");
        savePanels(w, "advops_currency");
    }
}

}  // namespace test_advancedops_render
