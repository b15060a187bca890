/*
 * Checks that the settings of a worksheet reach the right elements of a built page and leave the
 * others alone. Each test builds a fresh page, changes a worksheet setting or the program's
 * preference, runs one applier over the page and reads the elements back. The font test notes the
 * fonts before the applier runs, while the line test compares the header rules with fixed values.
 * The preference for the answer colour sits in the shared App() state, so it must be set before
 * the colours are applied.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "app/Appliers.h"
#include "app/Utilities.h"
#include "page_fixture.h"

using namespace tv;
using tv::test::PageFixture;

namespace {

// A page with its header set up, two question labels, an answer, a question line, and the
// in-place editor's box holding a text box.
struct ApplierPage : PageFixture {
    Label* question = nullptr;
    Label* answer = nullptr;
    Label* lowerCaseAnswer = nullptr;
    Line* line = nullptr;
    PageTextBox* editor = nullptr;

    ApplierPage()
    {
        defaultHeader();
        SetupForm(page);
        SetupHdrFtr(page);
        question = host.add<Label>(QStringLiteral("lblFirstNum"), canvas);
        // Bold at the start, so that the font test can see the applier take the bold away.
        question->setFontBold(true);
        answer = host.add<Label>(QStringLiteral("lblAnswer"), canvas);
        SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));
        lowerCaseAnswer = host.add<Label>(QStringLiteral("lblOther"), canvas);
        SetTagValue(*lowerCaseAnswer, QStringLiteral("AnswerColor"), QStringLiteral("true"));
        line = host.add<Line>(QStringLiteral("linLine"), canvas);
        auto* change = host.add<PictureBox>(QStringLiteral("picChange"), canvas);
        // The text box is a child of the picture box and not of the canvas itself.
        editor = host.add<PageTextBox>(QStringLiteral("txtChange"), change);
        ws.Font().strName = QStringLiteral("Liberation Serif");
        ws.Font().sngSize = 9.75f;
        // Blue stands in the high byte of a colour and red in the low one, so the 255 expected
        // below is red.
        ws.Font().lngColor = 0xFF0000;  // blue
    }
};

TEST(PageAppliers, FontReachesQuestionsButNotHeaderOrEditor)
{
    ApplierPage p;
    const PageFont titleBefore = p.label(4)->font();
    const PageFont editorBefore = p.editor->font();
    ApplyFontSettings(p.page);
    EXPECT_EQ(p.label(4)->font(), titleBefore);
    EXPECT_EQ(p.editor->font(), editorBefore);
    for (Label* l : {p.question, p.answer}) {
        EXPECT_EQ(l->fontName(), QStringLiteral("Liberation Serif"));
        EXPECT_DOUBLE_EQ(l->fontSize(), 9.75);
        EXPECT_FALSE(l->fontBold());
    }
    EXPECT_EQ(p.question->foreColor(), 0xFF0000);
}

TEST(PageAppliers, AnswerColourFollowsThePreference)
{
    struct Case {
        int preference;
        Long answer;
    };
    // Preference 0 gives red, 1 gives black and 2 gives the font's own colour, here blue. The 7
    // stands for a value outside the choices, which falls back to black.
    for (const Case& c : {Case{0, 255}, Case{1, 0}, Case{2, 0xFF0000}, Case{7, 0}}) {
        ApplierPage p;
        App().OptionSettings.AnswerColor = c.preference;
        ApplyFontColors(p.page);
        EXPECT_EQ(p.answer->foreColor(), c.answer) << c.preference;
        // Only the exact "True" marks an answer.
        EXPECT_EQ(p.lowerCaseAnswer->foreColor(), 0xFF0000) << c.preference;
        EXPECT_EQ(p.label(0)->foreColor(), 0) << c.preference;
        EXPECT_EQ(GetAnswerColor(c.preference, 0xFF0000), c.answer);
    }
}

TEST(PageAppliers, LineSettingsLeaveHeaderRulesAlone)
{
    ApplierPage p;
    // All three values differ from what the header rules hold, a print width of 4 and a border of
    // 1, so a setting that reached them would show.
    p.ws.Lines().lngColor = 0x00FF00;
    p.ws.Lines().intBorderWidth = 3;
    p.ws.Lines().intPrintWidth = 8;
    ApplyLineSettings(p.page);
    EXPECT_EQ(GetTagValue(*p.line, QStringLiteral("PrintWidth")), QStringLiteral("8"));
    EXPECT_EQ(p.line->borderColor(), 0x00FF00);
    EXPECT_EQ(p.line->borderWidth(), 3);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(GetTagValue(*p.rule(i), QStringLiteral("PrintWidth")), QStringLiteral("4")) << i;
        EXPECT_EQ(p.rule(i)->borderWidth(), 1) << i;
    }
}

}  // namespace
