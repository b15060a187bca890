/*
 * Fills a page with number-sequence rows and builds the option panel that steers them. Choice
 * turns the selected options into a RowChoice, Questions draws one row of three texts per question
 * from it, and PlaceRows then chains each row's labels from left to right behind its number. The
 * blank and the answer share one spot in a row, so showing or clearing the answers also switches
 * the blank. The steps that fill, place and switch rows run to the page's intQuestions, which
 * ReadQuestionCount keeps within 1 to 20.
 */
#include "worksheets/puzzles/frmPatterns.h"

#include "app/AppState.h"
#include "app/Appliers.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

const QString kBlankText = QStringLiteral(" __ , __");

}  // namespace

frmPatterns::frmPatterns(const WorksheetTypeInfo& type, QWidget* parent)
    : PuzzleForm(type, PuzzleSteps{.adjustGenerates = false}, parent)
{
    BuildOptionPanel();
    BuildPage();

    // The arrays are bound by name, so the panel and the page elements have to be created before
    // this point.
    optLevels = Bind<OptionButton>(u"optLevels");
    optDecimals = Bind<OptionButton>(u"optDecimals");
    lblNumber = Bind<Label>(u"lblNumber");
    lblFirstNum = Bind<Label>(u"lblFirstNum");
    lblAnswer = Bind<Label>(u"lblAnswer");
    lblAnswer2 = Bind<Label>(u"lblAnswer2");
    lblFirstUnit = Bind<Label>(u"lblFirstUnit");
}

// ---- Option panel ------------------------------------------------------------------------

void frmPatterns::BuildOptionPanel()
{
    // The box takes three characters, so 250 can be entered; ReadQuestionCount brings such a value
    // down to 20.
    AddQuestionCountBox(QStringLiteral("10"), kMaxQuestions, 2)->setMaxLength(3);

    // The order of the options is part of the contract with Choice, which reads them by index. At
    // the start easy patterns (0) and no decimals (1) are selected.
    const struct {
        const char* name;
        const char* caption;
        QStringList options;
        QStringList tips;
        int selected;
    } groups[] = {
        {"optLevels",
         "Level of Difficulty",
         {QStringLiteral("Easy Patterns"), QStringLiteral("Difficult Patterns"),
          QStringLiteral("Easy and Difficult Patterns")},
         {QStringLiteral("Generates easy number patterns."), QStringLiteral("Generates more difficult number patterns."),
          QStringLiteral("Generates a mix of easy and difficult number patterns.")},
         0},
        {"optDecimals",
         "Decimals",
         {QStringLiteral("Decimals"), QStringLiteral("No Decimals"), QStringLiteral("Mixed")},
         {QStringLiteral("Includes decimals in number patterns."),
          QStringLiteral("Does not include decimals in number patterns."),
          QStringLiteral("Decimals are included in some number patterns.")},
         1},
    };
    // Each frame stands below the one above as tall as its options made it (a caption too
    // wide for one line, such as "Easy and Difficult Patterns", takes a taller option).
    int top = 120;
    for (int g = 0; g < 2; ++g) {
        auto* fra = host().addAt<Frame>(QStringLiteral("Frame2"), g, fraTab(0));
        fra->setCaption(QString::fromLatin1(groups[g].caption));
        fra->move(30, top, 2735, 1140);
        AddOptionGroup(QString::fromLatin1(groups[g].name), fra, groups[g].options, groups[g].tips,
                       groups[g].selected);
        // The height is read only after AddOptionGroup has filled the frame. If it is still 1140,
        // the second frame starts at 120 + 1140 + 120 = 1380.
        top += static_cast<int>(fra->height()) + 120;
    }
    AddNumberingOptions();
}

// Reads the options at the moment of the call and keeps no copy. The third level sets both the
// easy and the difficult flag; with no level selected both stay false.
patterns::RowChoice frmPatterns::Choice() const
{
    patterns::RowChoice choice;
    const bool easy = optLevels[0].value(), difficult = optLevels[1].value(), both = optLevels[2].value();
    choice.easy = easy || both;
    choice.difficult = difficult || both;
    // The codes follow the option indexes: 0 with decimals, 1 without, 2 mixed. With none of the
    // three selected the result is 1, no decimals.
    choice.decimals = optDecimals[0].value() ? 0 : optDecimals[2].value() ? 2 : 1;
    return choice;
}

// ---- Page elements -----------------------------------------------------------------------

void frmPatterns::BuildPage()
{
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    for (const QString& name : {QStringLiteral("lblFirstNum"), QStringLiteral("lblAnswer"), QStringLiteral("lblAnswer2"),
                                QStringLiteral("lblFirstUnit")})
        AddPageLabel(name, 1, QStringLiteral("0"));
}

void frmPatterns::LoadControls()
{
    // Only element 1 of each answer array exists at this point. It gets its answer colour tag
    // before LoadArrays extends the arrays to 30 rows.
    for (const ElementArray<Label>* answers : {&lblAnswer, &lblAnswer2})
        if (Label* first = answers->at(1))
            SetTagValue(*first, QStringLiteral("AnswerColor"), QStringLiteral("True"));
    LoadArrays({lblNumber, lblFirstNum, lblAnswer, lblAnswer2, lblFirstUnit}, kRows);
}

void frmPatterns::ClearControls()
{
    // Hides the full 30 rows and not just the current count, so that going from 15 questions to 10
    // leaves nothing of rows 11 to 15 on the page.
    ShowArrays({lblNumber, lblFirstNum, lblAnswer, lblAnswer2, lblFirstUnit}, kRows, false);
}

// ---- Generation ------------------------------------------------------------------------------

void frmPatterns::ReadQuestionCount()
{
    // The count box keeps its value in 1..20; a fraction (only a paste brings one) is
    // rounded half to even.
    const QString text = txtQuestions() ? txtQuestions()->text() : QString();
    // Text that is no number counts as 1. Otherwise 2.5 gives 2 and 3.5 gives 4, and the clamp
    // below turns 0 into 1 and 250 into 20. Clamping while the value is still a double keeps a
    // huge number from overflowing the Integer.
    const double v = IsNumeric(text) ? RoundHalfEven(CDbl(text)) : 1;
    WS().Page().intQuestions = static_cast<Integer>(std::clamp(v, 1.0, double(kMaxQuestions)));
}

void frmPatterns::Questions()
{
    // The page is hidden while its texts change; FinalLayout shows it again as its last step.
    runStep("Questions", [&] { picWorksheet()->setVisible(false); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    // Read once before the loop, so that the rows of one page are drawn under the same options.
    const patterns::RowChoice choice = Choice();
    const int count = WS().Page().intQuestions;
    for (int i = 1; i <= count; ++i) {
        runStep("Questions", [&] {
            const patterns::Row row = patterns::DrawRow(choice);
            lblFirstNum[i].setCaption(row.shown);
            lblAnswer[i].setCaption(row.answers);
            lblAnswer2[i].setCaption(row.ruleText);
        });
    }
}

// ---- Layout ----------------------------------------------------------------------------------

void frmPatterns::FinalLayout()
{
    // A row that would run past the right edge of the question area (long rules in a
    // large font) or into the next row takes a smaller print size; a page that fits keeps
    // the worksheet font.
    const std::vector<ElementArray<Label>> rowTexts{lblFirstNum, lblAnswer, lblAnswer2, lblFirstUnit};
    // PlaceRows is handed over as a callback because a label's width, and with it the position of
    // the texts to its right, changes with the print size.
    runStep("FinalLayout", [&] {
        LayoutToFit({rowTexts.begin(), rowTexts.end()}, rowTexts, {}, false, [this] { PlaceRows(); });
    });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

void frmPatterns::PlaceRows()
{
    // The numbers have to be placed first, since each row takes its top and its left edge from its
    // number.
    ArrangeQuestionGrid();
    const int count = WS().Page().intQuestions;
    for (int i = 1; i <= count; ++i) {
        runStep("FinalLayout", [&] {
            Label* number = &lblNumber[i];
            Label* terms = &lblFirstNum[i];
            Label* answer = &lblAnswer[i];
            Label* rule = &lblAnswer2[i];
            Label* blank = &lblFirstUnit[i];
            const double top = number->top();
            // Each text starts where the one before ends, plus a gap. A number at 100 that is 20
            // wide puts the terms at 126; terms 80 wide put the answer at 212.
            terms->move(number->left() + number->width() + 6, top);
            answer->move(terms->left() + terms->width() + 6, top);
            rule->move(answer->left() + answer->width() + 9, top);
            blank->move(answer->left(), top);
            blank->setCaption(kBlankText);
            terms->setVisible(true);
            // The blank gives way to an answer that is already showing, so laying out the page
            // again with the answers on does not print both in the same place.
            blank->setVisible(!answer->visible());
        });
    }
}

// ---- Answers -----------------------------------------------------------------------------------

void frmPatterns::AnswersExtra() { ShowArrays({lblFirstUnit}, WS().Page().intQuestions, false); }

// Brings the blanks back for the rows in use only; blanks of rows beyond the count stay hidden.
void frmPatterns::ClearAnswersExtra() { ShowArrays({lblFirstUnit}, WS().Page().intQuestions, true); }

// The blank is left out here because it is switched the opposite way to the answers, in the two
// methods above.
std::vector<ElementArray<>> frmPatterns::answerArrays() const { return {lblAnswer, lblAnswer2}; }

}  // namespace tv
