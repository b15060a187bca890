/*
 * Checks that SetupForm fits a worksheet page to its paper: the window and canvas sizes, the
 * question area between the margins, the header elements and the answer key marks. Most tests
 * build a PageFixture, put lambdas in the page's hooks to record what SetupForm asks of the
 * window, run it once or twice, and read the results from the canvas and the worksheet's clsPage.
 * The last test goes through a real main window instead, where a reload has to pick up changed
 * print settings. App() is shared by the whole program, so its flags and print settings steer what
 * SetupForm does.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QTemporaryDir>

#include "app/Catalogue.h"
#include "app/MainWindow.h"
#include "app/PageSetup.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "page_fixture.h"
#include "platform/controls/Controls.h"
#include "worksheets/WorksheetTypes.h"

using namespace tv;
using tv::test::PageFixture;

namespace {

struct PaperCase {
    const char* name;
    int code;
    float width, height;
    // In twips, twenty to a paper unit, plus a fixed surround: Letter gives 20 * 306 + 3090 = 9210
    // across and 20 * 396 + 375 = 8295 down.
    int windowW, windowH;
    double canvasH;
    // The paper's width less a margin of 18 on each side: 306 - 36 = 270 for Letter, 291.6 - 36 =
    // 255.6 for A4.
    double areaWidth;
};

class PageSetupPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PageSetupPaper, WindowCanvasAndQuestionAreaFollowThePaper)
{
    const PaperCase& c = GetParam();
    PageFixture f;
    f.usePaper(c.code, c.width, c.height);
    int windowW = 0, windowH = 0;
    // The hook captures locals that start at 0, so a SetupForm that never asks for a size fails
    // the comparisons below.
    f.page.sizeWindow = [&](int w, int h) {
        windowW = w;
        windowH = h;
    };
    SetupForm(f.page);

    EXPECT_EQ(windowW, c.windowW);
    EXPECT_EQ(windowH, c.windowH);
    EXPECT_DOUBLE_EQ(f.canvas->left(), 145.5);
    EXPECT_DOUBLE_EQ(f.canvas->width(), 310.5);
    // Compared with a tolerance because A4's sides start as floats: 421.2f is not exactly the
    // double 421.2.
    EXPECT_NEAR(f.canvas->height(), c.canvasH, 1e-4);
    const clsPage& pg = f.ws.Page();
    EXPECT_EQ(pg.intPaperSize, c.code);
    EXPECT_NEAR(pg.sngWrkSpcWidth, c.areaWidth, 1e-4);
    EXPECT_FLOAT_EQ(pg.sngWrkSpcLeft, 18);
    EXPECT_NEAR(pg.sngWrkSpcRight, 18 + c.areaWidth, 1e-4);
    Image* key1 = f.page.imgAnswerKey1();
    ASSERT_NE(key1, nullptr);
    // The mark is 27 wide and ends at the area's right edge: on Letter its left is 18 + 270 - 27 =
    // 261.
    EXPECT_NEAR(key1->left(), 18 + c.areaWidth - 27, 1e-4);
    EXPECT_DOUBLE_EQ(key1->top(), 18);
    EXPECT_FALSE(key1->visible());
}

// Code 7 with Letter's sides has to give Letter's numbers, while intPaperSize still reports 7.
INSTANTIATE_TEST_SUITE_P(Papers, PageSetupPaper,
                         ::testing::Values(PaperCase{"Letter", 1, 306, 396, 9210, 8295, 396, 270},
                                           PaperCase{"Legal", 5, 306, 504, 9210, 10455, 504, 270},
                                           PaperCase{"A4", 9, 291.6f, 421.2f, 8922, 8799, 421.2, 255.6},
                                           PaperCase{"OtherAsLetter", 7, 306, 396, 9210, 8295, 396, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageSetupForm, SecondCallKeepsOneSetOfHeaderElementsAndMarks)
{
    PageFixture f;
    SetupForm(f.page);
    // The second call runs on a page that already has its elements; it has to find and reuse them,
    // since loading them again would double the counts below.
    SetupForm(f.page);
    EXPECT_EQ(f.host.loadedIndexes(QStringLiteral("lblHdrFtr")).size(), 10u);
    EXPECT_EQ(f.host.loadedIndexes(QStringLiteral("linHdrFtr")).size(), 4u);
    int keys1 = 0, keys2 = 0;
    // Counted by name over the whole host, because a lookup through the page would return one mark
    // even if two had been added.
    for (Element* e : f.host.elements()) {
        keys1 += e->name() == QLatin1String("imgAnswerKey1");
        keys2 += e->name() == QLatin1String("imgAnswerKey2");
    }
    EXPECT_EQ(keys1, 1);
    EXPECT_EQ(keys2, 1);
    // Every header element carries the group the appliers skip; labels 5 and 6 wrap.
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(f.label(i)->tag().toUpper(), QStringLiteral("|GROUP=HDRFTR")) << i;
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(f.rule(i)->tag().contains(QLatin1String("HdrFtr"))) << i;
    EXPECT_TRUE(f.label(5)->wordWrap());
    EXPECT_TRUE(f.label(6)->wordWrap());
    EXPECT_FALSE(f.label(4)->wordWrap());
    // The mark over the picture sits in the middle of the picture box.
    Image* key2 = f.page.imgAnswerKey2();
    EXPECT_EQ(key2->container(), f.container());
    // With a mark 27 square in a box 95.25 by 64.5, the corner lands at 34.125 and 18.75.
    EXPECT_DOUBLE_EQ(key2->left(), 95.25 / 2 - 13.5);
    EXPECT_DOUBLE_EQ(key2->top(), 64.5 / 2 - 13.5);
    EXPECT_FALSE(key2->picture().isNull());
}

TEST(PageSetupForm, OpenedFileKeepsItsPaperAndReloadTakesThePrintingDefaults)
{
    PageFixture f;
    clsPage& pg = f.ws.Page();
    pg.intPaperSize = 5;
    pg.sngPaperWidth = 306;
    pg.sngPaperHeight = 504;
    pg.sngLMargin = pg.sngRMargin = pg.sngTMargin = 36;
    pg.sngBMargin = 36;
    // While a file is being opened, the paper and margins already in clsPage win over the print
    // settings. Legal with margins of 36 leaves 306 - 72 = 234 for the questions.
    App().IsOpeningFile = true;
    SetupForm(f.page);
    EXPECT_EQ(pg.intPaperSize, 5);
    EXPECT_DOUBLE_EQ(f.canvas->height(), 504);
    EXPECT_FLOAT_EQ(pg.sngWrkSpcWidth, 234);

    // With the flag off, the same page is overwritten from the print settings: Letter again, with
    // margins of 18, hence 270.
    App().IsOpeningFile = false;
    SetupForm(f.page);
    EXPECT_EQ(pg.intPaperSize, 1);
    EXPECT_DOUBLE_EQ(f.canvas->height(), 396);
    EXPECT_FLOAT_EQ(pg.sngWrkSpcWidth, 270);
}

TEST(PageSetupForm, WindowsGoTopLeftOnlyWhenNotCascading)
{
    PageFixture f;
    int placed = 0;
    f.page.placeWindowTopLeft = [&] { ++placed; };
    SetupForm(f.page);
    EXPECT_EQ(placed, 0);
    App().OptionSettings.Cascade = false;
    SetupForm(f.page);
    EXPECT_EQ(placed, 1);
}

// A window reloaded after a page setup change takes the new paper; its inside gets the
// window size of the paper, with the child window's frame around it.
TEST(PageSetupForm, ReloadedWindowTakesTheNewPaperSize)
{
    QTemporaryDir store;
    // App() and the settings path outlive a test, so both are set before the main window is built
    // and put back at the end; otherwise A4 would leak into later tests.
    App() = AppState{};
    setSettingsFile(store.filePath(QStringLiteral("store.ini")));
    Catalogue catalogue;
    RegisterWorksheetTypes(catalogue);
    auto menu = std::make_unique<frmMenu>();
    menu->setCatalogue(&catalogue);
    menu->show();
    WorksheetForm* f = LoadNewWorksheet(QStringLiteral("MultipleAddends"));
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->picWorksheet()->height(), 396);

    App().PrintSettings.PaperSize = 9;
    App().PrintSettings.PaperWidth = 291.6f;
    App().PrintSettings.PaperHeight = 421.2f;
    // Changing the print settings alone leaves the open worksheet as it is; the reload is what
    // reads them.
    f->ReloadWorksheet();
    EXPECT_EQ(f->WS().Page().intPaperSize, 9);
    EXPECT_NEAR(f->picWorksheet()->height(), 421.2, 1e-4);
    EXPECT_NEAR(f->WS().Page().sngWrkSpcWidth, 255.6, 1e-4);
    EXPECT_EQ(f->size(), QSize(twipsToPixels(8922, f), twipsToPixels(8799, f)));
    // In twips: 20 * 421.2 - 585 = 7839.
    EXPECT_EQ(f->tabControls()->height(), 20.0 * 421.2f - 585);
    // Child windows go while the main window is whole.
    menu->mdiArea()->closeAllSubWindows();
    // No event loop runs here, so deletions put off by closing the child windows are carried out
    // by hand before the main window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu.reset();
    setSettingsFile(QString());
    App() = AppState{};
}

}  // namespace
