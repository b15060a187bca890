#include <gtest/gtest.h>

#include "print_test_env.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "app/WorksheetSettings.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/FilteredLineEdit.h"
#include "print/PageSetupDialog.h"

#include <QComboBox>
#include <QTemporaryDir>

using namespace tv;

namespace {

class PageSetupDialogTest : public test::PrintDialogEnv {
protected:
    void setMargins(frmPageSetup& d, const std::array<const char*, 4>& m)
    {
        for (int i = 0; i < 4; ++i)
            d.txtMargins[i]->setText(QString::fromLatin1(m[i]));
    }

    int reloads = 0;
};

}  // namespace

// OK checks every box for a number first, then the lower limit, then the upper one; the
// first failure shows its message and nothing is stored.
TEST_F(PageSetupDialogTest, OkChecksMarginsInOrderWithExactMessages)
{
    const struct {
        std::array<const char*, 4> margins;
        const char* message;  // "" when accepted
    } cases[] = {
        {{"0.24", "0.75", "0.75", "0.75"}, "Margins cannot be less than 0.25 inches."},
        {{"0.75", "0.75", "2.01", "0.75"}, "Margins cannot be greater than 2.0 inches."},
        {{"0.75", ".", "0.75", "0.75"}, "Margin is not a valid number."},
        {{"0.75", "0.75", "0.75", ""}, "Margin is not a valid number."},
        {{"0.1", "0.75", "x", "0.75"}, "Margin is not a valid number."},
        {{"3", "0.1", "0.75", "0.75"}, "Margins cannot be less than 0.25 inches."},
        {{"0.25", "2", "0.75", "1"}, ""},  // last: it stores
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        App().PrintSettings = PrintSettingsRecord{};
        boxes.clear();
        frmPageSetup d(nullptr, [this] { ++reloads; });
        setMargins(d, c.margins);
        d.cmdOK_Click();
        if (*c.message) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(boxes[0].style, int(vbExclamation));
            EXPECT_EQ(d.result(), 0);
            EXPECT_FLOAT_EQ(App().PrintSettings.LMargin, 18);
            EXPECT_TRUE(stored("LMargin").isEmpty());
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(d.result(), int(QDialog::Accepted));
            EXPECT_FLOAT_EQ(App().PrintSettings.LMargin, 9);
            EXPECT_FLOAT_EQ(App().PrintSettings.TMargin, 72);
            EXPECT_EQ(stored("BMargin"), QStringLiteral("36"));
        }
    }
    EXPECT_EQ(reloads, 0);  // no worksheet window open: nothing is laid out
}

TEST_F(PageSetupDialogTest, PaperChoiceIsStoredWithItsSizeAndTheWorksheetReloads)
{
    clsPage page;
    page.intPaperSize = 1;
    page.sngLMargin = page.sngRMargin = page.sngTMargin = page.sngBMargin = 27;
    frmPageSetup d(&page, [this] { ++reloads; });
    d.cboSize->setCurrentIndex(0);
    EXPECT_EQ(d.picPaperSize(), QSizeF(61, 86.25));
    d.cmdOK_Click();
    const PrintSettingsRecord& ps = App().PrintSettings;
    EXPECT_EQ(ps.PaperSize, 9);
    EXPECT_FLOAT_EQ(ps.PaperWidth, 291.6f);
    EXPECT_FLOAT_EQ(ps.PaperHeight, 421.2f);
    EXPECT_FLOAT_EQ(ps.RMargin, 27);
    EXPECT_EQ(stored("PaperSize"), QStringLiteral("9"));
    EXPECT_EQ(stored("PaperWidth"), QStringLiteral("291.6"));
    EXPECT_EQ(stored("PaperHeight"), QStringLiteral("421.2"));
    EXPECT_EQ(stored("LMargin"), QStringLiteral("27"));
    EXPECT_EQ(reloads, 1);
}

// The dialog opens on the open worksheet's own page, not the stored defaults; with no
// worksheet it opens on the defaults. Cancel stores nothing.
TEST_F(PageSetupDialogTest, OpensOnTheWorksheetPageOrTheDefaults)
{
    clsPage legal;
    legal.intPaperSize = 5;
    legal.sngLMargin = 18;
    legal.sngTMargin = 27;
    legal.sngRMargin = 36;
    legal.sngBMargin = 45;
    frmPageSetup d(&legal, [this] { ++reloads; });
    EXPECT_EQ(d.cboSize->currentText(), QStringLiteral("Legal 8 1/2 x 14 in"));
    const QString expected[4] = {"0.5", "0.75", "1", "1.25"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d.txtMargins[i]->text(), expected[i]);
    // Preview: the paper of Legal, the margin rectangle inside it.
    EXPECT_EQ(d.picPaperSize(), QSizeF(63.75, 105));
    EXPECT_EQ(d.shpMargins(), QRectF(3.75, 5.625, 63.75 - 3.75 - 7.5 - 1.5, 105 - 5.625 - 9.375 - 1.5));
    d.txtMargins[0]->setText(QStringLiteral("1.5"));
    d.reject();
    EXPECT_FLOAT_EQ(App().PrintSettings.LMargin, 18);
    EXPECT_TRUE(stored("LMargin").isEmpty());
    EXPECT_EQ(reloads, 0);

    App().PrintSettings.PaperSize = 7;  // an unknown code shows Letter
    frmPageSetup defaults(nullptr, {});
    EXPECT_EQ(defaults.cboSize->currentText(), QStringLiteral("Letter 8 1/2 x 11 in"));
    EXPECT_EQ(defaults.txtMargins[3]->text(), QStringLiteral("0.75"));
}

// A box that loses the focus with a bad margin says why and returns to its last valid value;
// the preview never draws a margin the dialog would refuse, not even while it is typed.
TEST_F(PageSetupDialogTest, LeavingABoxChecksItOrRewritesItsNumber)
{
    frmPageSetup d(nullptr, {});  // Letter, margins 0.75
    const struct {
        const char* typed;
        const char* after;
        const char* message;
        double previewTop;  // preview units, 7.5 to the inch
    } cases[] = {
        {".5", "0.5", "", 3.75},
        {"0.50", "0.5", "", 3.75},
        {"2", "2", "", 15},
        {"0.24", "2", "Margins cannot be less than 0.25 inches.", 15},
        {"2.01", "2", "Margins cannot be greater than 2.0 inches.", 15},
        {"", "2", "Margin is not a valid number.", 15},
        {".", "2", "Margin is not a valid number.", 15},
        {"0.25", "0.25", "", 1.875},
        {"9", "0.25", "Margins cannot be greater than 2.0 inches.", 1.875},
    };
    for (const auto& c : cases) {
        boxes.clear();
        d.txtMargins[1]->setText(QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(d.shpMargins().top(), c.previewTop) << "while typing " << c.typed;
        d.txtMargins_Validate(1);
        EXPECT_EQ(d.txtMargins[1]->text(), QString::fromLatin1(c.after)) << c.typed;
        EXPECT_EQ(boxes.empty() ? QString() : boxes[0].text, QString::fromLatin1(c.message)) << c.typed;
        EXPECT_DOUBLE_EQ(d.shpMargins().top(), c.previewTop) << c.typed;
        EXPECT_DOUBLE_EQ(d.shpMargins().bottom(), 82.5 - 0.75 * 7.5 - 1.5) << c.typed;  // the bottom edge stays
    }
    // Typing admits digits, the decimal point and Backspace only.
    d.txtMargins[2]->clear();
    d.txtMargins[2]->typeText(QStringLiteral("1a.-5"));
    EXPECT_EQ(d.txtMargins[2]->text(), QStringLiteral("1.5"));
}

// Where the decimal separator is a comma, margins show and are typed with it.
TEST_F(PageSetupDialogTest, CommaLocaleMargins)
{
    ScopedNumberLocale german(NumberLocale::german());
    frmPageSetup d(nullptr, {});
    EXPECT_EQ(d.txtMargins[0]->text(), QStringLiteral("0,5"));
    d.txtMargins[0]->clear();
    d.txtMargins[0]->typeText(QStringLiteral("0.3"));  // the point key types the separator
    EXPECT_EQ(d.txtMargins[0]->text(), QStringLiteral("0,3"));
    d.txtMargins[1]->setText(QStringLiteral("0,75"));
    d.cmdOK_Click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_NEAR(App().PrintSettings.LMargin, 0.3 * 36, 1e-4);
    EXPECT_FLOAT_EQ(App().PrintSettings.TMargin, 27);
}
