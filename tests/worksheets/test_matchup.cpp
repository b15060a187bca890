// Basic Operations Match-Up: the shuffled right column pairs every question with its own
// answer, the matching styles, zero divisors, the count limit and the colon sign.
#include <gtest/gtest.h>

#include "print/PrintRoutines.h"
#include "support/sweep.h"
#include "platform/page/Pictures.h"
#include "worksheets/page_output.h"
#include "test_basicops_fixture.h"

namespace test_matchup {

using namespace tv;
using namespace tv::test;

namespace {
using MatchWindow = ArithWindow<frmBasicOpsMatching>;
// Drives a match-up window through its option boxes, generates pages and reads the result back
// from the captions, lines and dots, looked up by control name and an index from 1. Because the
// right column is shuffled, a question's answer is found through its letter: lblAnswer gives the
// letter, GetLetter turns row numbers into letters to compare, and lblFourthNum holds the number
// in that row. Other tests cover what shows before and after Answers, the limits on the counts, an
// edit on the page, and printing.
constexpr const char* kClass = "frmBasicOpsMatching";

}  // namespace

// Over many layouts: each question's letter names a row that holds its own answer, its line
// runs to that row, every row is used once and carries its own letter.
TEST(MatchUpLayout, LettersAndLinesPairEachQuestionWithItsAnswer)
{
    MatchWindow w(kClass);
    w.setCounts({8, 8, 7, 7});
    // Such low ranges, starting at 0, make zeros and equal answers common, which is where a wrong
    // pairing or a zero divisor would turn up.
    w.setText("txtD1Range", 0, "0");
    w.setText("txtD1Range", 1, "3");
    w.setText("txtD2Range", 0, "0");
    for (int draw = 0; draw < Sweep(40); ++draw) {
        w->Generate();
        ASSERT_EQ(w.n(), 30);
        // One slot more than the 30 rows, so that rows index it directly from 1.
        std::vector<bool> used(31, false);
        for (int i = 1; i <= 30; ++i) {
            const QString op = w.operation(i);
            const long long a = captionValue(w.caption("lblFirstNum", i));
            const long long b = captionValue(w.caption("lblLastNum", i));
            if (op == "Division") {
                ASSERT_NE(b, 0) << "a divisor of 0 never reaches the page";
                EXPECT_EQ(a % b, 0);
                EXPECT_NE(a, 0);
            }
            EXPECT_EQ(w.caption("lblThirdNum", i), GetLetter(i));
            const QString letter = w.caption("lblAnswer", i);
            int m = 0;
            // m stays 0 when no row carries the letter, and the assertion after the loop stops the
            // test before 0 is used as a row.
            for (int r = 1; r <= 30; ++r)
                m = GetLetter(r) == letter ? r : m;
            ASSERT_GT(m, 0) << letter.toStdString();
            // Thirty questions that each land on a different one of 30 rows must use every row, so
            // no separate check for unused rows is needed.
            EXPECT_FALSE(used[static_cast<std::size_t>(m)]);
            used[static_cast<std::size_t>(m)] = true;
            EXPECT_EQ(captionValue(w.caption("lblFourthNum", m)), expectedAnswer(op, a, b)) << i << " -> " << m;
            const Line* link = w.get<Line>("linHoriz", i);
            const Line* row = w.get<Line>("linLine", m);
            // The link ends where the row's own line starts, and it starts at the right end of the
            // question's answer line.
            EXPECT_DOUBLE_EQ(link->x2(), row->x1());
            EXPECT_DOUBLE_EQ(link->y2(), row->y1());
            EXPECT_DOUBLE_EQ(link->x1(), w.get<Line>("ALine", i)->x2());
        }
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

// Long questions (six-figure dividends) move the column of dots right: every answer line
// still holds the widest letter, and each answer letter stands clear of its "=".
TEST(MatchUpLayout, LongQuestionsLeaveRoomForTheirLetters)
{
    MatchWindow w(kClass);
    w.setCounts({0, 0, 0, 30});
    // Two three-digit ranges give dividends up to 999 x 999 = 998001, the widest questions these
    // boxes can ask for here.
    for (const char* box : {"txtD1Range", "txtD2Range"}) {
        w.setText(box, 0, "100");
        w.setText(box, 1, "999");
    }
    w->Generate();
    ASSERT_EQ(w.n(), 30);
    // The first answer line sets the reference: all 30 must end at the same x, however wide their
    // own question is.
    const double x2 = w.get<Line>("ALine", 1)->x2();
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        const Label* equals = w.label("lblEqualSign", i);
        const Label* key = w.label("lblAnswer", i);
        const Line* line = w.get<Line>("ALine", i);
        EXPECT_DOUBLE_EQ(line->x2(), x2);
        EXPECT_GE(key->left(), equals->left() + equals->width() + 3 - 1e-9);
        EXPECT_LE(key->left() + key->width(), line->x2());
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

TEST(MatchUpLayout, MatchingStylesDecideWhatAnswersShow)
{
    MatchWindow w(kClass);
    ASSERT_EQ(w.n(), 20);
    struct Case {
        int option;
        bool letters, lines;
    };
    // Option 0 shows letters only, 1 lines only and 2 both. The row letters follow the option even
    // before Answers is called, while the answers themselves stay hidden until then.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        w.get<OptionButton>("optAnswers", c.option)->click();
        for (int i = 1; i <= 20; ++i) {
            EXPECT_FALSE(w.shown("lblAnswer", i));
            EXPECT_FALSE(w.shown("linHoriz", i));
            EXPECT_EQ(w.shown("lblThirdNum", i), c.letters);
        }
        w->Answers();
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(w.shown("lblAnswer", i), c.letters) << c.option;
            EXPECT_EQ(w.shown("linHoriz", i), c.lines) << c.option;
        }
        // Hiding the answers again also gives the next case the hidden start that its first loop
        // expects.
        w->ClearAnswers();
        EXPECT_FALSE(w.shown("lblAnswer", 1));
        EXPECT_FALSE(w.shown("linHoriz", 1));
    }
}

TEST(MatchUpWindow, CountLimitAndColonSign)
{
    MatchWindow w(kClass);
    auto* count = w.get<TextBox>("txtNumQuestions", 0);
    count->setText("45");
    EXPECT_EQ(count->text(), "30");
    // The counts add up to 31, one over the limit, so Generate reports the message and leaves the
    // earlier 20 questions on the page.
    w.setCounts({20, 5, 5, 1});
    w->Generate();
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_EQ(w.messages[0], "Total number of questions cannot exceed 30. Please adjust the question configuration and try again.");
    EXPECT_EQ(w.n(), 20);

    App().DivisionSign = ":";
    w.setCounts({0, 0, 0, 10});
    w->Generate();
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(w.caption("lblOperand", i), ":");
        // The colon is expected 0.75 higher than the number beside it.
        EXPECT_DOUBLE_EQ(w.label("lblOperand", i)->top(), w.label("lblFirstNum", i)->top() - 0.75);
    }
}

TEST(MatchUpWindow, InPlaceEditKeepsTheKeyRight)
{
    MatchWindow w(kClass);
    w->PageLabelClicked(w.label("lblFirstNum", 4));
    EXPECT_EQ(w->txtChange()->maxLength(), 3);
    w->txtChange()->setText("500");
    w->cmdChange()->click();
    const long long a = captionValue(w.caption("lblFirstNum", 4));
    const long long b = captionValue(w.caption("lblLastNum", 4));
    ASSERT_EQ(a, 500);
    // Read after the change, so the row looked up is the one the key names now; with 500 and a
    // second number of 7, that row must hold 507.
    const QString letter = w.caption("lblAnswer", 4);
    for (int r = 1; r <= 20; ++r) {
        if (GetLetter(r) == letter) {
            EXPECT_EQ(captionValue(w.caption("lblFourthNum", r)), a + b);
        }
    }
}

// The dots at the ends of the matching lines are drawings: on the page and on paper they are
// circles, never pixels.
TEST(MatchUpPrint, DotsPrintAsCircles)
{
    MatchWindow w(kClass);
    w.setCounts({8, 8, 7, 7});
    w->Generate();
    w->Answers();
    ASSERT_EQ(w.n(), 30);
    for (const char* name : {"imgDot1", "imgDot2"})
        for (int i = 1; i <= 30; ++i) {
            const Image* dot = w.get<Image>(name, i);
            ASSERT_TRUE(dot->visible()) << name << i;
            EXPECT_TRUE(dot->vectorPicture() && dot->picture().isNull()) << name << i;
        }
    const std::unique_ptr<PrintSource> source = PrintSourceOf(*w.form);
    RecordingSurface surface(612 * 20, QSizeF(576, 756));
    PrintRoutines(source->printPage(), surface);
    int dots = 0;
    int pixels = 0;
    for (const PrintOp& op : surface.ops) {
        if (op.kind != PrintOp::Kind::Picture)
            continue;
        pixels += op.text.isEmpty() && op.rect.width() < 10;  // a dot-sized bitmap
        // Dots from both arrays are counted by the picture name of the first imgDot1, so two dots
        // for each of 30 questions give 60.
        dots += !op.text.isEmpty() && op.text == BoundPictureName(*w.get<Image>("imgDot1", 1));
    }
    EXPECT_EQ(dots, 60);
    EXPECT_EQ(pixels, 0) << "no dot prints as pixels";
}

}  // namespace test_matchup
