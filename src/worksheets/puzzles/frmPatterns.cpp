#include "worksheets/puzzles/frmPatterns.h"

#include "app/AppState.h"
#include "app/Appliers.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

const QString kNumber = QStringLiteral("lblNumber");
const QString kTerms = QStringLiteral("lblFirstNum");
const QString kAnswer = QStringLiteral("lblAnswer");
const QString kRule = QStringLiteral("lblAnswer2");
const QString kBlank = QStringLiteral("lblFirstUnit");
const QString kBlankText = QStringLiteral(" __ , __");

}  // namespace

frmPatterns::frmPatterns(const WorksheetTypeInfo& type, QWidget* parent)
    : PuzzleForm(type, PuzzleSteps{.adjustGenerates = false}, parent)
{
    BuildOptionPanel();
    BuildPage();
}

// ---- Option panel ------------------------------------------------------------------------

void frmPatterns::BuildOptionPanel()
{
    AddQuestionCountBox(QStringLiteral("10"), kMaxQuestions, 2)->setMaxLength(3);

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
    for (int g = 0; g < 2; ++g) {
        auto* fra = host().addAt<Frame>(QStringLiteral("Frame2"), g, fraTab(0));
        fra->setCaption(QString::fromLatin1(groups[g].caption));
        fra->move(30, 120 + g * 1260, 2735, 1140);
        const QString name = QString::fromLatin1(groups[g].name);
        AddOptionGroup(name, fra, groups[g].options, groups[g].tips, groups[g].selected);
        // The full width of the frame, so that "Easy and Difficult Patterns" shows whole.
        for (int i = 0; i < 3; ++i)
            host().get<OptionButton>(name, i)->move(60, 260 + i * 300, 2645, 280);
    }
    AddNumberingOptions();
}

patterns::RowChoice frmPatterns::Choice() const
{
    patterns::RowChoice choice;
    const bool easy = IsSelected(QStringLiteral("optLevels"), 0), difficult = IsSelected(QStringLiteral("optLevels"), 1),
               both = IsSelected(QStringLiteral("optLevels"), 2);
    choice.easy = easy || both;
    choice.difficult = difficult || both;
    choice.decimals = IsSelected(QStringLiteral("optDecimals"), 0)   ? 0
                      : IsSelected(QStringLiteral("optDecimals"), 2) ? 2
                                                                      : 1;
    return choice;
}

// ---- Page elements -----------------------------------------------------------------------

void frmPatterns::BuildPage()
{
    AddPageLabel(kNumber, 1, QStringLiteral("1."));
    for (const QString& name : {kTerms, kAnswer, kRule, kBlank})
        AddPageLabel(name, 1, QStringLiteral("0"));
}

void frmPatterns::LoadControls()
{
    for (const QString& name : {kAnswer, kRule})
        if (Label* first = host().get<Label>(name, 1))
            SetTagValue(*first, QStringLiteral("AnswerColor"), QStringLiteral("True"));
    LoadArrays({kNumber, kTerms, kAnswer, kRule, kBlank}, kRows);
}

void frmPatterns::ClearControls() { ShowArrays({kNumber, kTerms, kAnswer, kRule, kBlank}, kRows, false); }

// ---- Generation ------------------------------------------------------------------------------

void frmPatterns::ReadQuestionCount()
{
    // The count box keeps its value in 1..20; a fraction (only a paste brings one) is
    // rounded half to even.
    const QString text = txtQuestions() ? txtQuestions()->text() : QString();
    const double v = IsNumeric(text) ? RoundHalfEven(CDbl(text)) : 1;
    WS().Page().intQuestions = static_cast<Integer>(std::clamp(v, 1.0, double(kMaxQuestions)));
}

void frmPatterns::Questions()
{
    runStep("Questions", [&] { picWorksheet()->setVisible(false); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    const patterns::RowChoice choice = Choice();
    const int count = WS().Page().intQuestions;
    for (int i = 1; i <= count; ++i) {
        runStep("Questions", [&] {
            const patterns::Row row = patterns::DrawRow(choice);
            host().get<Label>(kTerms, i)->setCaption(row.shown);
            host().get<Label>(kAnswer, i)->setCaption(row.answers);
            host().get<Label>(kRule, i)->setCaption(row.ruleText);
        });
    }
}

// ---- Layout ----------------------------------------------------------------------------------

void frmPatterns::FinalLayout()
{
    // A row that would run past the right edge of the question area (long rules in a
    // large font) or into the next row takes a smaller print size; a page that fits keeps
    // the worksheet font.
    const QStringList rowTexts{kTerms, kAnswer, kRule, kBlank};
    runStep("FinalLayout", [&] { LayoutToFit(rowTexts, rowTexts, {}, false, [this] { PlaceRows(); }); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

void frmPatterns::PlaceRows()
{
    ArrangeQuestionGrid();
    const int count = WS().Page().intQuestions;
    for (int i = 1; i <= count; ++i) {
        runStep("FinalLayout", [&] {
            Label* number = host().get<Label>(kNumber, i);
            Label* terms = host().get<Label>(kTerms, i);
            Label* answer = host().get<Label>(kAnswer, i);
            Label* rule = host().get<Label>(kRule, i);
            Label* blank = host().get<Label>(kBlank, i);
            const double top = number->top();
            terms->move(number->left() + number->width() + 6, top);
            answer->move(terms->left() + terms->width() + 6, top);
            rule->move(answer->left() + answer->width() + 9, top);
            blank->move(answer->left(), top);
            blank->setCaption(kBlankText);
            terms->setVisible(true);
            blank->setVisible(!answer->visible());
        });
    }
}

// ---- Answers -----------------------------------------------------------------------------------

void frmPatterns::AnswersExtra() { ShowArrays({kBlank}, WS().Page().intQuestions, false); }

void frmPatterns::ClearAnswersExtra() { ShowArrays({kBlank}, WS().Page().intQuestions, true); }

}  // namespace tv
