#include <gtest/gtest.h>

#include "print_test_env.h"

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/HeaderFooter.h"
#include "app/MainCommands.h"
#include "app/MainWindow.h"
#include "app/PageSetup.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/PageCanvas.h"
#include "platform/page/TextMetrics.h"
#include "platform/controls/Toolbar.h"
#include "platform/page/PageElements.h"
#include "platform/page/PagePainter.h"
#include "print/HeaderFooterDialog.h"
#include "print/PictureChooser.h"
#include "print/Quotations.h"
#include "worksheets/WorksheetTypes.h"
#include "support/wmf_clip_art.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

using namespace tv;

namespace {

// Everything of a worksheet's header and footer that the editor may change: its settings
// and what its page shows.
QStringList headerState(WorksheetForm& f)
{
    QStringList s;
    clsHdrFtr& h = f.WS().HdrFtr();
    const clsHeaderFooterGeneral& g = h.General();
    s << QStringLiteral("general %1 %2 %3 %4 %5 %6 %7 %8 %9")
             .arg(g.strFontName)
             .arg(g.blnAutoQuote)
             .arg(g.strQuoteType)
             .arg(g.blnAutoDate)
             .arg(g.intDateField)
             .arg(g.lngFontColor)
             .arg(g.lngLineColor)
             .arg(g.intLineStyle)
             .arg(g.intLinePrintWidth);
    s << QStringLiteral("picture %1 %2 %3").arg(h.Picture().blnVisible).arg(h.Picture().blnLeft).arg(h.Picture().strPath);
    for (int i = 0; i <= 9; ++i) {
        const clsHeaderFooterLabels& l = h.Labels(i);
        s << QStringLiteral("ws %1 %2 %3 %4").arg(i).arg(l.strCaption).arg(l.blnVisible).arg(l.sngFontSize);
        const Label* p = f.lblHdrFtr(i);
        s << QStringLiteral("page %1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                 .arg(i)
                 .arg(p->caption())
                 .arg(p->visible())
                 .arg(p->fontName())
                 .arg(p->fontSize())
                 .arg(p->foreColor())
                 .arg(p->left())
                 .arg(p->top())
                 .arg(p->width())
                 .arg(p->height());
    }
    for (int i = 0; i <= 3; ++i) {
        const Line* r = f.linHdrFtr(i);
        s << QStringLiteral("rule %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(i)
                 .arg(r->visible())
                 .arg(r->x1())
                 .arg(r->y1())
                 .arg(r->x2())
                 .arg(r->y2())
                 .arg(r->borderWidth())
                 .arg(r->borderColor());
    }
    s << QStringLiteral("area %1").arg(f.WS().Page().sngWrkSpcTop);
    return s;
}

// Only the page part (positions, sizes and texts) of the state above.
QStringList pageGeometry(WorksheetForm& f)
{
    QStringList all = headerState(f);
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const QString& l) { return l.startsWith(QLatin1String("ws ")); }),
              all.end());
    return all;
}

QString writePicture(const QTemporaryDir& dir, const QString& name, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 200));
    const QString path = dir.filePath(name);
    img.save(path, "PNG");
    return path;
}

class HeaderFooterDialogTest : public test::PrintDialogEnv {
protected:
    void SetUp() override
    {
        PrintDialogEnv::SetUp();
        registerFontSubstitutions();
        App().OptionSettings.CopyrightText = QStringLiteral("Made with care");
        oldColor = setColorDialogSink([this](const ColorDialogRequest& r) {
            colorRequests.push_back(r);
            return nextColor;
        });
        RegisterWorksheetTypes(catalogue);
        menu = std::make_unique<frmMenu>();
        menu->setCatalogue(&catalogue);
        oldHelp = setHelpTopicHandler([this](const QString& url) { helpPages << url; });
        CustomQuotes().clear();
    }
    void TearDown() override
    {
        menu.reset();
        setColorDialogSink(oldColor);
        setHelpTopicHandler(oldHelp);
        CustomQuotes().clear();
        PrintDialogEnv::TearDown();
    }
    WorksheetForm* openWorksheet()
    {
        WorksheetForm* f = LoadNewWorksheet(QStringLiteral("MultipleAddends"));
        if (f) {
            menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
            f->Form_Activate();
        }
        return f;
    }
    // A worksheet whose header settings the dialog can be checked against.
    WorksheetForm* openKnownWorksheet()
    {
        WorksheetForm* f = openWorksheet();
        clsHdrFtr& h = f->WS().HdrFtr();
        h.General().strFontName = QStringLiteral("Liberation Sans");
        h.General().blnAutoQuote = false;
        h.General().blnAutoDate = false;
        h.General().strQuoteType = QStringLiteral("Riddle");
        h.General().intDateField = 1;
        h.General().intLineStyle = 1;
        h.General().intLinePrintWidth = 4;
        h.Picture().blnVisible = false;
        h.Labels(0).sngFontSize = 6;
        h.Labels(4).sngFontSize = 7.5;
        h.Labels(5).strCaption = QStringLiteral("Why did the chicken cross the road? To get to the other side.");
        SetupHdrFtr(*f);
        return f;
    }

    ColorDialogSink oldColor;
    HelpTopicHandler oldHelp;
    std::vector<ColorDialogRequest> colorRequests;
    std::optional<VbColor> nextColor;
    QStringList helpPages;
    Catalogue catalogue;
    std::unique_ptr<frmMenu> menu;
};

// As the user typing into an edit box: the whole text replaced.
void typeInto(QPlainTextEdit* box, const QString& text) { box->setPlainText(text); }

}  // namespace

// ---- Size maps and picture fitting -----------------------------------------------------------

TEST(HdrFtrSizes, CanvasAndDialogSizesMapBothWays)
{
    const struct {
        float canvas, dialog;
    } toDialog[] = {{1, 5.25f},  {4, 5.25f},   {4.5f, 6.75f}, {5.25f, 7.5f}, {5.55f, 9},    {6, 9},
                    {7.5f, 9.75f}, {8.25f, 12}, {9, 13.5f},   {9.75f, 14.25f}, {11.25f, 16.5f}, {12, 18},
                    {13, 18},    {13.5f, 9},   {0.5f, 9}};
    for (const auto& c : toDialog)
        EXPECT_FLOAT_EQ(ToDialogFontSize(c.canvas), c.dialog) << c.canvas;

    // The ten sizes of the font-size menu come back as the canvas sizes of print sizes 8 to 24.
    const float canvas[10] = {3.75f, 4.5f, 5.25f, 6, 6.75f, 8.25f, 9, 9.75f, 11.25f, 12};
    for (size_t k = 0; k < kSizeMenuSizes.size(); ++k)
        EXPECT_FLOAT_EQ(ToWorksheetFontSize(kSizeMenuSizes[k]), canvas[k]) << kSizeMenuSizes[k];
    // Between the rows and beyond them: 8.25.
    for (float x : {13.0f, 0.5f, 21.0f, 6.05f})
        EXPECT_FLOAT_EQ(ToWorksheetFontSize(x), 8.25f) << x;
    // Round trips of the common sizes.
    EXPECT_FLOAT_EQ(ToWorksheetFontSize(ToDialogFontSize(6)), 6);
    EXPECT_FLOAT_EQ(ToWorksheetFontSize(ToDialogFontSize(7.5f)), 6.75f);
}

TEST(HdrFtrSizes, PicturesFitTheBoxKeepingTheirProportions)
{
    const QSizeF box(kPreviewPictureWidth, kPreviewPictureHeight);
    const struct {
        QSizeF natural, shown;
    } cases[] = {
        {{300, 100}, {142.5, 47.5}},
        {{50, 50}, {96.75, 96.75}},
        {{10, 2}, {142.5, 28.5}},
        {{100, 400}, {24.1875, 96.75}},
        {{142.5, 96.75}, {142.5, 96.75}},
    };
    for (const auto& c : cases) {
        const QSizeF s = FitPicture(c.natural, box);
        EXPECT_DOUBLE_EQ(s.width(), c.shown.width()) << c.natural.width() << "x" << c.natural.height();
        EXPECT_DOUBLE_EQ(s.height(), c.shown.height()) << c.natural.width() << "x" << c.natural.height();
    }
}

// ---- Opening and preview ---------------------------------------------------------------------

TEST_F(HeaderFooterDialogTest, OpeningShowsTheWorksheetsHeaderAtDialogSizes)
{
    WorksheetForm* f = openKnownWorksheet();
    ASSERT_NE(f, nullptr);
    frmHeaderFooter d(f);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Customize the Header and Footer"));
    EXPECT_FALSE(App().IsLoading);
    for (int i = 0; i <= 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.lblHdrFtr(i)->caption(), f->lblHdrFtr(i)->caption());
        EXPECT_EQ(d.lblHdrFtr(i)->visible(), f->lblHdrFtr(i)->visible());
        EXPECT_FLOAT_EQ(float(d.lblHdrFtr(i)->fontSize()), ToDialogFontSize(float(f->lblHdrFtr(i)->fontSize())));
    }
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(0)->fontSize(), 9);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(4)->fontSize(), 9.75);
    EXPECT_TRUE(d.lblHdrFtr(5)->fontItalic());
    EXPECT_EQ(d.lblHdrFtr(7)->container(), d.picFooter());
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(d.chkFields[size_t(i)]->isChecked(), f->lblHdrFtr(i)->visible()) << i;
    EXPECT_EQ(d.chkFields[7]->isChecked(), f->lblHdrFtr(8)->visible());
    EXPECT_EQ(d.chkFields[8]->isChecked(), f->lblHdrFtr(9)->visible());
    EXPECT_EQ(d.cboQuotation->currentText(), QStringLiteral("Riddle"));
    EXPECT_EQ(d.cboDate->currentText(), QStringLiteral("Field 2"));
    EXPECT_EQ(d.cboFonts->currentText(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(d.WS().HdrFtr().General().intLinePrintWidth, 4);

    // No picture: the columns start at 0 and 175.5, the rules and the wrapped labels span 378.
    EXPECT_FALSE(d.chkPicture->isChecked());
    EXPECT_FALSE(d.cmdLoadPicture->isEnabledTo(d.fraTabs[2]));
    EXPECT_FALSE(d.optAlignPicture[0]->isEnabledTo(d.fraTabs[2]));
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(1)->left(), 175.5);
    EXPECT_DOUBLE_EQ(d.linHeader(0)->x2(), 378);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(5)->width(), 378);
    // Rows: field row, then the title under its rule, then the riddle and the instructions.
    const double y1 = std::max(d.lblHdrFtr(0)->height(), d.lblHdrFtr(1)->height()) + 0.75;
    EXPECT_DOUBLE_EQ(d.linHeader(0)->y1(), y1 - 0.75);
    EXPECT_FALSE(d.linHeader(1)->visible());  // fields 3 and 4 are off by default
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(4)->top(), y1 + 0.75);
    const double y3 = d.lblHdrFtr(4)->top() + d.lblHdrFtr(4)->height() + 0.75;
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(5)->top(), y3);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(6)->top(), y3 + d.lblHdrFtr(5)->height() + 0.75 + 1.5);
    // Footer.
    EXPECT_DOUBLE_EQ(d.linFooter()->y1(), 1.5);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(8)->left(), 189);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(9)->left(), 284);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(7)->top(), 2.25);

    // Without fields 1 and 2 their rule goes and the next row moves up to the gap.
    d.chkFields[2]->setChecked(true);
    d.chkFields[0]->setChecked(false);
    d.chkFields[1]->setChecked(false);
    EXPECT_FALSE(d.linHeader(0)->visible());
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(2)->top(), 0.75);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(3)->top(), 0.75);
    EXPECT_TRUE(d.linHeader(1)->visible());
    // Fields 5 and 6 are the footer's number and score.
    d.chkFields[7]->setChecked(true);
    d.chkFields[8]->setChecked(false);
    EXPECT_TRUE(d.lblHdrFtr(8)->visible());
    EXPECT_FALSE(d.lblHdrFtr(9)->visible());

    // The tip goes after ten seconds.
    EXPECT_TRUE(d.Timer1->isActive());
    EXPECT_EQ(d.Timer1->interval(), 10000);
    EXPECT_TRUE(d.lblTip()->visible());
    d.Timer1_Timer();
    EXPECT_FALSE(d.lblTip()->visible());
    EXPECT_FALSE(d.Timer1->isActive());
}

TEST_F(HeaderFooterDialogTest, PictureSideMovesColumnsRulesAndTip)
{
    QTemporaryDir pics;
    WorksheetForm* f = openKnownWorksheet();
    clsHeaderFooterPicture& p = f->WS().HdrFtr().Picture();
    p.strPath = writePicture(pics, QStringLiteral("wide.png"), 400, 100);
    p.blnVisible = true;
    SetupHdrFtr(*f);
    frmHeaderFooter d(f);
    EXPECT_TRUE(d.chkPicture->isChecked());
    EXPECT_TRUE(d.cmdLoadPicture->isEnabledTo(d.fraTabs[2]));
    EXPECT_TRUE(d.optAlignPicture[1]->isChecked());
    EXPECT_DOUBLE_EQ(d.picImageContainer()->left(), 235.5);
    EXPECT_DOUBLE_EQ(d.linHeader(0)->x2(), 227.5);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(1)->left(), 145);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(6)->width(), 227.5);
    // 400 x 100 pixels fill the box across, centred.
    EXPECT_DOUBLE_EQ(d.imgPicture()->width(), 142.5);
    EXPECT_DOUBLE_EQ(d.imgPicture()->height(), 35.625);
    EXPECT_DOUBLE_EQ(d.imgPicture()->top(), (96.75 - 35.625) / 2);
    EXPECT_EQ(d.WS().HdrFtr().Picture().strPath, p.strPath);

    d.optAlignPicture[0]->setChecked(true);
    EXPECT_DOUBLE_EQ(d.picImageContainer()->left(), 0);
    EXPECT_DOUBLE_EQ(d.lblTip()->left(), 148);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(0)->left(), 147);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(1)->left(), 292.5);
    EXPECT_DOUBLE_EQ(d.linHeader(0)->x1(), 147);
    EXPECT_DOUBLE_EQ(d.linHeader(0)->x2(), 378);
    d.optAlignPicture[1]->setChecked(true);
    EXPECT_DOUBLE_EQ(d.lblTip()->left(), 0);

    d.chkPicture->setChecked(false);
    EXPECT_FALSE(d.picImageContainer()->visible());
    EXPECT_FALSE(d.cmdLoadPicture->isEnabledTo(d.fraTabs[2]));
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(0)->left(), 0);
    EXPECT_DOUBLE_EQ(d.linHeader(0)->x2(), 378);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(5)->width(), 378);

    // A worksheet with its picture on the left opens with the tip beside the picture.
    p.blnLeft = true;
    SetupHdrFtr(*f);
    frmHeaderFooter left(f);
    EXPECT_TRUE(left.optAlignPicture[0]->isChecked());
    EXPECT_DOUBLE_EQ(left.picImageContainer()->left(), 0);
    EXPECT_DOUBLE_EQ(left.lblTip()->left(), 150);
    EXPECT_DOUBLE_EQ(left.lblHdrFtr(0)->left(), 147);
}

// ---- Apply, OK and Cancel --------------------------------------------------------------------

TEST_F(HeaderFooterDialogTest, EditsReachTheWorksheetOnlyOnApplyAndMatchItsOwnLayout)
{
    WorksheetForm* f = openKnownWorksheet();
    const QStringList before = headerState(*f);
    frmHeaderFooter d(f);

    d.lblHdrFtr_Click(4);
    typeInto(d.txtEdit, QStringLiteral("Adding Three Numbers"));
    d.lblHdrFtr_MouseDown(0, Qt::RightButton);
    d.mnuFontSize_Click(3);  // "12": dialog size 9, canvas 6
    d.lblHdrFtr_MouseDown(4, Qt::RightButton);
    d.mnuFontSize_Click(8);  // "22": dialog size 16.5, canvas 11.25
    d.chkFields[2]->setChecked(true);  // Field 3
    d.chkFields[8]->setChecked(false);  // Field 6 (score)
    d.tbHeaderFont->clickButtonMenu(*d.tbHeaderFont->button(QStringLiteral("LineStyle")),
                                    *d.tbHeaderFont->button(QStringLiteral("LineStyle"))->menu(QStringLiteral("10")));
    nextColor = 0x00804020;
    d.tbHeaderFont->clickButton(*d.tbHeaderFont->button(QStringLiteral("FontColor")));
    nextColor = 0x000000C0;
    d.tbHeaderFont->clickButton(*d.tbHeaderFont->button(QStringLiteral("LineColor")));
    d.cboFonts->setCurrentIndex(d.cboFonts->findText(QStringLiteral("Liberation Serif")));
    d.optTabs[4]->setChecked(true);
    d.chkAutoQuote->setChecked(true);
    d.cboQuotation->setCurrentText(QStringLiteral("Quotation"));
    const QString quotation = d.lblHdrFtr(5)->caption();
    EXPECT_TRUE(quotation.contains(QLatin1String(" - ")));

    // Rule width 10 Pt: width 2 on screen, stored with print width 10.
    EXPECT_EQ(d.linHeader(0)->borderWidth(), 2);
    EXPECT_EQ(d.linFooter()->borderWidth(), 2);
    EXPECT_EQ(d.WS().HdrFtr().General().intLineStyle, 2);
    EXPECT_EQ(d.lblHdrFtr(3)->foreColor(), 0x00804020);
    EXPECT_EQ(colorRequests.size(), 2u);
    EXPECT_EQ(colorRequests[1].flags & cdlCCRGBInit, cdlCCRGBInit);
    EXPECT_EQ(d.lblHdrFtr(9)->fontName(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(d.fraTabs[4]->isVisibleTo(&d));
    EXPECT_FALSE(d.fraTabs[0]->isVisibleTo(&d));

    EXPECT_EQ(headerState(*f), before);  // nothing has reached the worksheet yet

    App().IsApplyingHeaderFooter = false;
    d.cmdApply->click();
    EXPECT_FALSE(App().IsApplyingHeaderFooter);
    EXPECT_TRUE(f->picWorksheet()->visible());
    clsHdrFtr& h = f->WS().HdrFtr();
    EXPECT_EQ(h.Labels(4).strCaption, QStringLiteral("Adding Three Numbers"));
    EXPECT_FLOAT_EQ(h.Labels(0).sngFontSize, 6);
    EXPECT_FLOAT_EQ(h.Labels(4).sngFontSize, 11.25f);
    EXPECT_TRUE(h.Labels(2).blnVisible);
    EXPECT_FALSE(h.Labels(9).blnVisible);
    EXPECT_EQ(h.Labels(7).strCaption, QStringLiteral("Made with care"));
    clsHdrFtr& hw = f->WS().HdrFtr();
    EXPECT_EQ(hw.General().intLinePrintWidth, 10);
    EXPECT_EQ(hw.General().intLineStyle, 2);
    EXPECT_EQ(hw.General().lngFontColor, 0x00804020);
    EXPECT_EQ(hw.General().lngLineColor, 0x000000C0);
    EXPECT_EQ(hw.General().strFontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(hw.General().strQuoteType, QStringLiteral("Quotation"));
    EXPECT_TRUE(hw.General().blnAutoQuote);
    // The quotation the dialog shows stays on the page although the automatic one is on.
    EXPECT_EQ(f->lblHdrFtr(5)->caption(), quotation);
    EXPECT_EQ(f->lblHdrFtr(4)->caption(), QStringLiteral("Adding Three Numbers"));
    EXPECT_EQ(f->lblHdrFtr(4)->fontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(f->linHdrFtr(0)->borderWidth(), 2);

    // The page is what the page layout gives for these settings on a fresh worksheet.
    WorksheetForm* fresh = openWorksheet();
    clsHdrFtr& r = fresh->WS().HdrFtr();
    r.General() = hw.General();
    r.Picture() = hw.Picture();
    for (int i = 0; i <= 9; ++i)
        r.Labels(i) = hw.Labels(i);
    App().IsApplyingHeaderFooter = true;
    SetupHdrFtr(*fresh);
    App().IsApplyingHeaderFooter = false;
    EXPECT_EQ(pageGeometry(*f), pageGeometry(*fresh));

    // The preview is left as it was, and a second Apply changes nothing more.
    EXPECT_EQ(d.lblHdrFtr(4)->caption(), QStringLiteral("Adding Three Numbers"));
    const QStringList applied = headerState(*f);
    d.ApplyHeaderFooter();
    EXPECT_EQ(headerState(*f), applied);
}

TEST_F(HeaderFooterDialogTest, CancelChangesNothingButKeepsWhatWasApplied)
{
    WorksheetForm* f = openKnownWorksheet();
    const QStringList before = headerState(*f);
    {
        frmHeaderFooter d(f);
        d.lblHdrFtr_Click(0);
        typeInto(d.txtEdit, QStringLiteral("Student:"));
        d.chkFields[5]->setChecked(false);
        d.tbHeaderFont_ButtonMenuClick(QStringLiteral("16"));
        d.cmdCancel->click();
        EXPECT_EQ(d.result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(headerState(*f), before);

    QStringList applied;
    {
        frmHeaderFooter d(f);
        d.lblHdrFtr_Click(0);
        typeInto(d.txtEdit, QStringLiteral("Student:"));
        d.cmdApply->click();
        applied = headerState(*f);
        d.chkFields[5]->setChecked(false);
        d.cmdCancel->click();
    }
    EXPECT_NE(applied, before);
    EXPECT_EQ(headerState(*f), applied);
    EXPECT_EQ(f->lblHdrFtr(0)->caption(), QStringLiteral("Student:"));

    // OK applies and closes; the next opening starts from the worksheet again.
    {
        frmHeaderFooter d(f);
        EXPECT_EQ(d.lblHdrFtr(0)->caption(), QStringLiteral("Student:"));
        d.chkFields[6]->setChecked(false);
        d.cmdOK->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    }
    EXPECT_FALSE(f->WS().HdrFtr().Labels(6).blnVisible);
    EXPECT_FALSE(f->lblHdrFtr(6)->visible());

    // With no worksheet window Apply does nothing.
    const QStringList last = headerState(*f);
    frmHeaderFooter none(nullptr);
    none.lblHdrFtr_Click(0);
    typeInto(none.txtEdit, QStringLiteral("Nobody:"));
    none.ApplyHeaderFooter();
    none.cmdOK->click();
    EXPECT_EQ(headerState(*f), last);
}

// A picture switched off keeps its file: showing it again later brings it back.
TEST_F(HeaderFooterDialogTest, HiddenPictureKeepsItsPath)
{
    QTemporaryDir pics;
    WorksheetForm* f = openKnownWorksheet();
    clsHeaderFooterPicture& p = f->WS().HdrFtr().Picture();
    const QString path = writePicture(pics, QStringLiteral("owl.png"), 60, 60);
    p.strPath = path;
    p.blnVisible = true;
    SetupHdrFtr(*f);
    {
        frmHeaderFooter d(f);
        d.chkPicture->setChecked(false);
        d.cmdOK->click();
    }
    EXPECT_FALSE(f->picImageContainer()->visible());
    EXPECT_EQ(f->WS().HdrFtr().Picture().strPath, path);
    {
        frmHeaderFooter d(f);
        EXPECT_FALSE(d.chkPicture->isChecked());
        EXPECT_EQ(d.WS().HdrFtr().Picture().strPath, path);
        EXPECT_TRUE(d.imgPicture()->hasPicture());
        d.chkPicture->setChecked(true);
        EXPECT_DOUBLE_EQ(d.imgPicture()->width(), 96.75);  // a small square is enlarged
        d.cmdOK->click();
    }
    EXPECT_TRUE(f->picImageContainer()->visible());
    EXPECT_EQ(f->WS().HdrFtr().Picture().strPath, path);
    EXPECT_TRUE(boxes.empty());
}

// A metafile header picture is a drawing on the worksheet and in the editor's preview, each
// fitted to its box with its shapes where the file puts them; the picture the chooser hands
// over is taken as a drawing too.
TEST_F(HeaderFooterDialogTest, MetafilePictureShowsOnTheWorksheetAndInThePreview)
{
    QTemporaryDir pics;
    const QString path = tv::test::WriteBytes(pics.filePath("clip.wmf"), tv::test::PlaceableClipArt());
    WorksheetForm* f = openKnownWorksheet();
    f->WS().HdrFtr().Picture().strPath = path;
    f->WS().HdrFtr().Picture().blnVisible = true;
    SetupHdrFtr(*f);
    EXPECT_TRUE(boxes.empty());
    // Each rendered at four pixels to the unit, the picture's box inside its container.
    auto expectDrawn = [](const ElementHost& host, const PictureBox* container, const Image* img, QSizeF fitted) {
        ASSERT_TRUE(img->vectorPicture());
        EXPECT_DOUBLE_EQ(img->width(), fitted.width());
        EXPECT_DOUBLE_EQ(img->height(), fitted.height());
        const QImage shown = renderContainer(host, container, 4);
        tv::test::ExpectClipArt(shown, QRectF(img->left() * 4, img->top() * 4, img->width() * 4, img->height() * 4));
    };
    expectDrawn(f->host(), f->picImageContainer(), f->imgPicture(), {95.25, 47.625});
    frmHeaderFooter d(f);
    expectDrawn(d.preview(), d.picImageContainer(), d.imgPicture(), {142.5, 71.25});

    // Chosen in the chooser: the editor's preview takes the drawing, Apply the worksheet.
    f->WS().HdrFtr().Picture().strPath.clear();
    SetupHdrFtr(*f);
    frmHeaderFooter chooseHere(f);
    chooseHere.chkPicture->setChecked(true);
    QTimer::singleShot(0, [&] {
        if (auto* c = dynamic_cast<frmLoadPicture*>(QApplication::activeModalWidget())) {
            c->dirNewPicture_Change(pics.path());
            c->filNewPicture_Click("clip.wmf");
            c->cmdOK->click();
        }
    });
    chooseHere.cmdLoadPicture_Click();
    expectDrawn(chooseHere.preview(), chooseHere.picImageContainer(), chooseHere.imgPicture(), {142.5, 71.25});
    chooseHere.cmdOK->click();
    EXPECT_EQ(f->WS().HdrFtr().Picture().strPath, QDir::cleanPath(path));
    expectDrawn(f->host(), f->picImageContainer(), f->imgPicture(), {95.25, 47.625});

    // Saved and opened again: the picture is read from its path and drawn as before.
    const QString saved = pics.filePath("clip.tvw");
    ASSERT_TRUE(WriteWorksheetFile(*f, saved));
    WorksheetForm* opened = OpenWorksheetFile(saved);
    ASSERT_NE(opened, nullptr);
    expectDrawn(opened->host(), opened->picImageContainer(), opened->imgPicture(), {95.25, 47.625});
    EXPECT_TRUE(boxes.empty());
}

// ---- In-place editing and the size menu ------------------------------------------------------

TEST_F(HeaderFooterDialogTest, InPlaceEditingFollowsTheLabel)
{
    WorksheetForm* f = openKnownWorksheet();
    frmHeaderFooter d(f);
    d.show();

    // The footer notice is not edited and has no size menu.
    d.lblHdrFtr_Click(7);
    EXPECT_EQ(d.editedLabel(d.txtEdit2), -1);
    d.lblHdrFtr_MouseDown(7, Qt::RightButton);
    EXPECT_FALSE(d.mblnSizeMenuShown);

    // A header field: the box has the label's text, place and width plus 9.
    d.lblHdrFtr_Click(0);
    ASSERT_EQ(d.editedLabel(d.txtEdit), 0);
    EXPECT_EQ(d.txtEdit->toPlainText(), QStringLiteral("Name:"));
    EXPECT_EQ(d.txtEdit->font().pointSizeF(), 9);
    const double px = d.headerCanvas()->pixelsPerUnit();
    EXPECT_NEAR(d.txtEdit->width(), (d.lblHdrFtr(0)->width() + 9) * px, 1);

    // Enter adds no line break.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d.txtEdit, &enter);
    EXPECT_EQ(d.txtEdit->toPlainText(), QStringLiteral("Name:"));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(d.txtEdit, &key);
    EXPECT_EQ(d.lblHdrFtr(0)->caption(), QStringLiteral("xName:"));

    // Emptying "Class:" leaves a small grey area that can be clicked again.
    d.chkFields[2]->setChecked(true);
    d.lblHdrFtr_Click(2);
    typeInto(d.txtEdit, QString());
    Label* cls = d.lblHdrFtr(2);
    EXPECT_DOUBLE_EQ(cls->width(), 6);
    EXPECT_EQ(cls->backColor(), 0xE0E0E0);
    EXPECT_GT(cls->height(), 0);
    d.txtEdit->hide();
    QMouseEvent press(QEvent::MouseButtonPress, d.headerCanvas()->toWidget({cls->left() + 3, cls->top() + 2}),
                      d.headerCanvas()->mapToGlobal(QPoint()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.headerCanvas(), &press);
    EXPECT_EQ(d.editedLabel(d.txtEdit), 2);
    typeInto(d.txtEdit, QStringLiteral("Room:"));
    EXPECT_EQ(cls->backColor(), 0xFFFFFF);
    EXPECT_GT(cls->width(), 6);

    // The score label is edited in the footer's box.
    d.lblHdrFtr_Click(9);
    EXPECT_EQ(d.editedLabel(d.txtEdit2), 9);
    typeInto(d.txtEdit2, QStringLiteral("Points:"));
    EXPECT_EQ(d.lblHdrFtr(9)->caption(), QStringLiteral("Points:"));

    // The riddle wraps and pushes the instructions down.
    d.lblHdrFtr_Click(5);
    typeInto(d.txtEdit, QString(QStringLiteral("A long riddle that goes on and on. ")).repeated(6));
    EXPECT_GT(d.lblHdrFtr(5)->lines().size(), 1u);
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(6)->top(), d.lblHdrFtr(5)->top() + d.lblHdrFtr(5)->height() + 2.25);

    // Size menu: the present size is ticked; choosing "12" gives size 9.
    d.lblHdrFtr_MouseDown(4, Qt::RightButton);
    EXPECT_TRUE(d.mblnSizeMenuShown);
    EXPECT_FALSE(d.txtEdit->isVisible());
    EXPECT_TRUE(d.mnuFontSize[4]->isChecked());  // 9.75 is "14"
    EXPECT_EQ(std::count_if(d.mnuFontSize.begin(), d.mnuFontSize.end(), [](QAction* a) { return a->isChecked(); }), 1);
    d.mnuFontSize_Click(3);
    d.Popup->hide();
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(4)->fontSize(), 9);
    EXPECT_FALSE(d.mnuFontSize[4]->isChecked());
    // A right click in the edit box opens the menu for the label being edited.
    d.lblHdrFtr_Click(1);
    d.txtEdit_MouseDown(0);
    d.Popup->hide();
    EXPECT_EQ(d.mintSelectedLabel, 1);
    EXPECT_FALSE(d.txtEdit->isVisible());
    EXPECT_TRUE(d.mnuFontSize[3]->isChecked());
}

// Captions with their own line breaks (from files or older settings) keep every line in
// the preview, in the edit box and on the worksheet after Apply.
TEST_F(HeaderFooterDialogTest, CaptionsWithLineBreaksKeepTheirText)
{
    WorksheetForm* f = openKnownWorksheet();
    const QString twoLines = QStringLiteral("Show your work.\r\nCheck every answer twice before you hand it in.");
    f->WS().HdrFtr().Labels(6).strCaption = twoLines;
    SetupHdrFtr(*f);
    frmHeaderFooter d(f);
    EXPECT_EQ(d.lblHdrFtr(6)->caption(), twoLines);
    EXPECT_EQ(d.lblHdrFtr(6)->lines().size(), 2u);
    d.lblHdrFtr_Click(6);
    EXPECT_TRUE(d.txtEdit->toPlainText().contains(QLatin1String("hand it in.")));
    d.txtEdit->moveCursor(QTextCursor::End);
    d.txtEdit->insertPlainText(QStringLiteral(" Thank you."));
    const QString edited = d.lblHdrFtr(6)->caption();
    EXPECT_TRUE(edited.startsWith(QLatin1String("Show your work.")));
    EXPECT_TRUE(edited.endsWith(QLatin1String("twice before you hand it in. Thank you.")));
    EXPECT_EQ(d.lblHdrFtr(6)->lines().size(), 2u);
    d.cmdOK->click();
    EXPECT_EQ(f->WS().HdrFtr().Labels(6).strCaption, edited);
    EXPECT_EQ(f->lblHdrFtr(6)->lines().size(), 2u);
}

// A header text takes no more than a header text holds, typed or pasted, and says so once an
// edit; the worksheet then shows, and its file keeps, exactly what the editor shows.
TEST_F(HeaderFooterDialogTest, LongTextsStopAtWhatAHeaderTextHoldsAndSaySo)
{
    WorksheetForm* f = openKnownWorksheet();
    frmHeaderFooter d(f);
    d.show();
    d.lblHdrFtr_Click(5);
    const QString riddle = d.txtEdit->toPlainText();
    d.txtEdit->moveCursor(QTextCursor::Start);
    d.txtEdit->insertPlainText(QString(100000, QLatin1Char('q')));  // as a paste at the start
    const QString kept = d.lblHdrFtr(5)->caption();
    EXPECT_EQ(kept.size(), kMaxHeaderTextLength);
    EXPECT_TRUE(kept.endsWith(riddle));  // what stood there stays; the paste takes the room left
    EXPECT_EQ(d.txtEdit->toPlainText(), kept);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("A header or footer text holds at most 500 characters."));
    EXPECT_EQ(d.editedLabel(d.txtEdit), 5);  // still editing
    // Typing on at the limit adds nothing, and is not told again in the same edit.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(d.txtEdit, &key);
    EXPECT_EQ(d.lblHdrFtr(5)->caption(), kept);
    EXPECT_EQ(boxes.size(), 1u);
    // A footer field as well.
    d.lblHdrFtr_Click(9);
    typeInto(d.txtEdit2, QString(600, QLatin1Char('s')));
    EXPECT_EQ(d.lblHdrFtr(9)->caption().size(), kMaxHeaderTextLength);
    EXPECT_EQ(boxes.size(), 2u);

    d.cmdOK->click();
    EXPECT_EQ(f->lblHdrFtr(5)->caption(), kept);
    EXPECT_EQ(f->WS().HdrFtr().Labels(5).strCaption, kept);
    const WorksheetFileRecord saved = readWorksheetFileRecord(WorksheetRecordBytes(f->host(), f->WS())).record;
    for (const ElementRecord& e : *saved.elements)
        if (e.name == QLatin1String("lblHdrFtr") && e.index == 5) {
            EXPECT_EQ(e.caption, kept);
        }
}

// A worksheet file keeps its texts in Windows-1252: the editor composes what is typed (an
// accent typed after its letter joins it), names the characters the file still cannot keep
// and leaves them out, so that the page, the file and the reopened page show the same text.
TEST_F(HeaderFooterDialogTest, CharactersAFileCannotKeepAreNamedAndLeftOut)
{
    WorksheetForm* f = openKnownWorksheet();
    frmHeaderFooter d(f);
    d.show();
    struct Case {
        int label;
        QString typed;
        QString kept;
        QString told;  // empty: nothing to tell
    };
    const Case cases[] = {
        {4, QString::fromUtf8("Maths \u05e9\u05dc\u05d5\u05dd caf\u00e9 na\u00efve e\u0301 \U0001F600 \u03a9 end"),
         QString::fromUtf8("Maths  caf\u00e9 na\u00efve \u00e9   end"),
         QString::fromUtf8("\u05e9, \u05dc, \u05d5, \u05dd, \U0001F600 and \u03a9 cannot be kept in a worksheet file: they "
                           "are left out.")},
        {6, QString::fromUtf8("Circles: A = \u03c0r\u00b2 and \u221a2 \u2264 1.5"),
         QString::fromUtf8("Circles: A = r\u00b2 and 2  1.5"),
         QString::fromUtf8("\u03c0, \u221a and \u2264 cannot be kept in a worksheet file: they are left out.")},
        {9, QString::fromUtf8("Note\u0301 \u2013 \u20ac5"), QString::fromUtf8("Not\u00e9 \u2013 \u20ac5"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        boxes.clear();
        d.lblHdrFtr_Click(c.label);
        QPlainTextEdit* box = c.label <= 6 ? d.txtEdit : d.txtEdit2;
        typeInto(box, c.typed);
        EXPECT_EQ(d.lblHdrFtr(c.label)->caption(), c.kept);
        EXPECT_EQ(box->toPlainText(), c.kept);
        ASSERT_EQ(boxes.size(), c.told.isEmpty() ? 0u : 1u);
        if (!c.told.isEmpty()) {
            EXPECT_EQ(boxes[0].text, c.told);
        }
        EXPECT_EQ(d.editedLabel(box), c.label);  // still editing
    }
    // An accent typed as its own key after the letter becomes the one character.
    d.lblHdrFtr_Click(0);
    d.txtEdit->moveCursor(QTextCursor::End);
    for (const QString& key : {QStringLiteral("e"), QString::fromUtf8("\u0301")}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(d.txtEdit, &press);
    }
    EXPECT_EQ(d.lblHdrFtr(0)->caption(), QString::fromUtf8("Name:\u00e9"));

    d.cmdOK->click();
    const WorksheetFileRecord saved = readWorksheetFileRecord(WorksheetRecordBytes(f->host(), f->WS())).record;
    for (const Case& c : cases) {
        EXPECT_EQ(f->lblHdrFtr(c.label)->caption(), c.kept);
        for (const ElementRecord& e : *saved.elements)
            if (e.name == QLatin1String("lblHdrFtr") && e.index == c.label) {
                EXPECT_EQ(e.caption, c.kept);
            }
    }
}

// The header and footer take at most half the paper: the editor does not take texts and sizes
// that would take more, says so and keeps the worksheet as it was, and OK leaves the editor
// open. An unbroken title it takes is broken between letters within its column.
TEST_F(HeaderFooterDialogTest, HeaderAndFooterTakeAtMostHalfThePaper)
{
    WorksheetForm* f = openKnownWorksheet();
    const QStringList before = headerState(*f);
    QString words;
    while (words.size() < kMaxHeaderTextLength)
        words += QStringLiteral("Fractions and decimals ");
    struct Case {
        const char* what;
        QString title;
        int sizeEntry;  // of the size menu
    };
    const Case refused[] = {{"500 letters without a blank at \"18\"", QString(kMaxHeaderTextLength, QLatin1Char('W')), 6},
                            {"500 characters of words at the largest size", words.left(kMaxHeaderTextLength), 9}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        frmHeaderFooter d(f);
        d.show();
        d.lblHdrFtr_Click(4);
        typeInto(d.txtEdit, c.title);
        d.lblHdrFtr_MouseDown(4, Qt::RightButton);
        d.mnuFontSize_Click(c.sizeEntry);
        d.Popup->hide();
        boxes.clear();
        d.cmdOK->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, HeaderAndFooterRoomText());
        EXPECT_TRUE(d.isVisible());  // left open, to be mended
        EXPECT_EQ(headerState(*f), before);
    }

    frmHeaderFooter d(f);
    d.lblHdrFtr_Click(4);
    const QString unbroken(150, QLatin1Char('W'));
    typeInto(d.txtEdit, unbroken);
    boxes.clear();
    d.cmdOK->click();
    EXPECT_TRUE(boxes.empty());
    const Label* title = f->lblHdrFtr(4);
    EXPECT_EQ(title->caption(), unbroken);
    QString lines;
    for (const TextLine& line : title->lines()) {
        EXPECT_LE(line.width, title->width() + 1e-9);
        lines += line.text;
    }
    EXPECT_GT(title->lines().size(), 1u);
    EXPECT_EQ(lines, unbroken);
    const clsPage& p = f->WS().Page();
    EXPECT_LE(HeaderAndFooterHeight(p), p.sngPaperHeight / 2);
    EXPECT_GE(p.sngWrkSpcTop, title->top() + title->height());
}

// ---- Date, riddle and quotation --------------------------------------------------------------

TEST_F(HeaderFooterDialogTest, DateStampAndQuotationTypes)
{
    WorksheetForm* f = openKnownWorksheet();
    frmHeaderFooter d(f);
    d.chkFields[2]->setChecked(true);
    d.chkAutoDate->setChecked(true);  // field 2 gets today's date
    EXPECT_EQ(d.lblHdrFtr(1)->caption(), HeaderDateText());
    d.chkAutoDate->setChecked(false);  // field 2 back to "Date:"
    EXPECT_EQ(d.lblHdrFtr(1)->caption(), QStringLiteral("Date:"));
    d.chkAutoDate->setChecked(true);
    d.cboDate->setCurrentText(QStringLiteral("Field 4"));
    EXPECT_EQ(d.lblHdrFtr(3)->caption(), HeaderDateText());
    EXPECT_EQ(d.lblHdrFtr(1)->caption(), HeaderDateText());  // the old stamp stays
    d.chkAutoDate->blockSignals(true);
    d.chkAutoDate->setChecked(false);
    d.chkAutoDate->blockSignals(false);
    d.cboDate->setCurrentText(QStringLiteral("Field 3"));
    EXPECT_EQ(d.lblHdrFtr(2)->caption(), QStringLiteral("Date:"));
    EXPECT_EQ(d.lblHdrFtr(3)->caption(), HeaderDateText());

    // Riddle, then custom with nothing loaded: an empty (clickable) label.
    d.cboQuotation->setCurrentText(QStringLiteral("Quotation"));
    d.cboQuotation->setCurrentText(QStringLiteral("Riddle"));
    const auto riddles = RiddleTable();
    const QString riddle = d.lblHdrFtr(5)->caption();
    EXPECT_TRUE(std::any_of(riddles.begin(), riddles.end(),
                            [&](const char* r) { return riddle == QString::fromLatin1(r); }));
    EXPECT_DOUBLE_EQ(d.lblHdrFtr(6)->top(), d.lblHdrFtr(5)->top() + d.lblHdrFtr(5)->height() + 1.5);
    d.cboQuotation->setCurrentText(QStringLiteral("Custom"));
    EXPECT_EQ(d.lblHdrFtr(5)->caption(), QString());
    CustomQuotes() = QStringList{QStringLiteral("Practice makes progress."), QString()};
    d.optTabs[4]->setChecked(true);
    d.cmdGenerateQuotation->click();
    EXPECT_EQ(d.lblHdrFtr(5)->caption(), QStringLiteral("Practice makes progress."));

    d.cmdOK->click();
    EXPECT_TRUE(f->WS().HdrFtr().General().blnAutoDate == false);
    EXPECT_EQ(f->WS().HdrFtr().General().intDateField, 2);
    EXPECT_EQ(f->WS().HdrFtr().General().strQuoteType, QStringLiteral("Custom"));
    EXPECT_EQ(f->lblHdrFtr(5)->caption(), QStringLiteral("Practice makes progress."));
    EXPECT_EQ(f->lblHdrFtr(3)->caption(), HeaderDateText());
}

TEST_F(HeaderFooterDialogTest, CancelledColourDialogAndHelp)
{
    WorksheetForm* f = openKnownWorksheet();
    frmHeaderFooter d(f);
    const VbColor font = d.lblHdrFtr(0)->foreColor();
    const VbColor rule = d.linHeader(0)->borderColor();
    nextColor.reset();
    d.tbHeaderFont_ButtonClick(QStringLiteral("FontColor"));
    d.tbHeaderFont_ButtonClick(QStringLiteral("LineColor"));
    EXPECT_EQ(colorRequests.size(), 2u);
    EXPECT_EQ(d.lblHdrFtr(0)->foreColor(), font);
    EXPECT_EQ(d.linHeader(0)->borderColor(), rule);
    EXPECT_EQ(d.WS().HdrFtr().General().lngFontColor, f->WS().HdrFtr().General().lngFontColor);

    // The colour last chosen anywhere is where the colour box starts.
    CommonDialog::shared().Color = 0x00112233;
    nextColor = 0x00445566;
    d.tbHeaderFont_ButtonClick(QStringLiteral("LineColor"));
    EXPECT_EQ(colorRequests.back().color, 0x00112233);
    EXPECT_EQ(d.linFooter()->borderColor(), 0x00445566);

    d.cmdHelp->click();
    EXPECT_EQ(helpPages, QStringList{QStringLiteral("html\\Customize the Header and Footer.htm")});
    EXPECT_EQ(App().HelpTopic, QStringLiteral("Customize the Header and Footer.htm"));
}

// "New Picture..." and "Custom..." end the editing and open their dialogs modally; a
// chooser closed without a picture keeps the picture and its path.
TEST_F(HeaderFooterDialogTest, PictureAndCustomButtonsOpenTheirDialogs)
{
    QTemporaryDir pics;
    WorksheetForm* f = openKnownWorksheet();
    const QString path = writePicture(pics, QStringLiteral("owl.png"), 60, 40);
    f->WS().HdrFtr().Picture().strPath = path;
    f->WS().HdrFtr().Picture().blnVisible = true;
    SetupHdrFtr(*f);
    frmHeaderFooter d(f);
    QStringList opened;
    auto closeModal = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget()); m && m != &d) {
                opened << m->windowTitle();
                m->reject();
            }
        });
    };
    d.lblHdrFtr_Click(0);
    closeModal();
    d.cmdLoadPicture_Click();
    EXPECT_EQ(d.editedLabel(d.txtEdit), -1);
    EXPECT_EQ(d.WS().HdrFtr().Picture().strPath, path);
    EXPECT_DOUBLE_EQ(d.imgPicture()->width(), 142.5);
    d.lblHdrFtr_Click(9);
    closeModal();
    d.cmdCustom_Click();
    EXPECT_EQ(d.editedLabel(d.txtEdit2), -1);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QStringLiteral("Select New Picture"));
}

// The main window's command and toolbar button open the editor modally on the worksheet.
TEST_F(HeaderFooterDialogTest, MainWindowOpensTheEditor)
{
    openKnownWorksheet();
    QString seen;
    QTimer::singleShot(0, [&] {
        if (auto* d = dynamic_cast<frmHeaderFooter*>(QApplication::activeModalWidget())) {
            seen = d->windowTitle() + (d->lblHdrFtr(0)->caption() == QLatin1String("Name:") ? " Name:" : "");
            d->cmdCancel->click();
        }
    });
    menu->Toolbar1_ButtonClick(QStringLiteral("Header"));
    EXPECT_EQ(seen, QStringLiteral("Customize the Header and Footer Name:"));
    EXPECT_TRUE(boxes.empty());
}

// Pictures to look at: the dialog, a worksheet after a new riddle was applied, and a
// metafile header picture on the worksheet and in the editor.
TEST_F(HeaderFooterDialogTest, DialogAndWorksheetToPictures)
{
    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    setProgramFolder(QStringLiteral(TV_BUILD_DIR));  // the toolbar's pictures
    QTemporaryDir pics;
    WorksheetForm* f = openKnownWorksheet();
    f->WS().HdrFtr().Picture().strPath = writePicture(pics, QStringLiteral("p.png"), 120, 80);
    f->WS().HdrFtr().Picture().blnVisible = true;
    SetupHdrFtr(*f);
    frmHeaderFooter d(f);
    d.show();
    d.chkFields[2]->setChecked(true);
    d.cboQuotation->setCurrentText(QStringLiteral("Quotation"));
    d.cboQuotation->setCurrentText(QStringLiteral("Riddle"));
    d.lblHdrFtr_Click(4);
    d.grab().save(QString::fromLocal8Bit(dir) + "/hdrftr_dialog.png");
    d.cmdApply->click();
    f->canvas()->renderToImage().save(QString::fromLocal8Bit(dir) + "/hdrftr_worksheet.png");
    d.optTabs[1]->setChecked(true);
    d.Timer1_Timer();
    d.grab().save(QString::fromLocal8Bit(dir) + "/hdrftr_dialog_font.png");
    // Picture on the left, "Class:" emptied, the largest title.
    d.optAlignPicture[0]->setChecked(true);
    d.lblHdrFtr_Click(2);
    d.txtEdit->setPlainText(QString());
    d.lblHdrFtr_MouseDown(4, Qt::RightButton);
    d.mnuFontSize_Click(9);
    d.Popup->hide();
    d.grab().save(QString::fromLocal8Bit(dir) + "/hdrftr_dialog_left.png");
    // A metafile picture: on the worksheet, and in the editor as it opens.
    f->WS().HdrFtr().Picture().strPath = tv::test::WriteBytes(pics.filePath("clip.wmf"), tv::test::PlaceableClipArt());
    SetupHdrFtr(*f);
    f->canvas()->renderToImage().save(QString::fromLocal8Bit(dir) + "/hdrftr_wmf_worksheet.png");
    frmHeaderFooter withMetafile(f);
    withMetafile.show();
    withMetafile.optTabs[2]->setChecked(true);
    withMetafile.grab().save(QString::fromLocal8Bit(dir) + "/hdrftr_wmf_dialog.png");
    setProgramFolder(QString());
}
