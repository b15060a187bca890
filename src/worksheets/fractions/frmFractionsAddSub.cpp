/*
 * Sets up a worksheet of sums and differences of two fractions or mixed numbers and hands nearly
 * all the work to the shared two-term steps. Its own choices are common denominators and the
 * orientation, which the placing, the answer lines and the questions per row all read afresh
 * through Vertical().
 */
#include "worksheets/fractions/frmFractionsAddSub.h"

#include "platform/controls/Controls.h"

namespace tv {

frmFractionsAddSub::frmFractionsAddSub(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionForm(type, TwoTermValues(QStringLiteral("10"), 40, QStringLiteral("0"), QStringLiteral("9"), true), 3, parent)
{
    chkOptions = AddGenerateCheckBox(QStringLiteral("chkOptions"), 0, fraTab(0), QStringLiteral("Common Denominators"),
                                     QStringLiteral("Ensures common denominators in each question."), 120, 120, 2600,
                                     300);
    int top = PlaceWholeNumberRange(480, 2);
    top = AddActivities({QStringLiteral("Addition"), QStringLiteral("Subtraction"), QStringLiteral("Mixed")},
                        {QStringLiteral("Addition"), QStringLiteral("Subtraction"), QStringLiteral("Mixed")}, top);
    AddDenominatorPanel(25, top);

    // One digit, so at most 9 questions can be asked for per row.
    txtQuestionsPerRow()->setMaxLength(1);
    const int below = AddDistribution(2220);
    Frame* orientation = AddFrame(QStringLiteral("fraOrientation"), fraTab(1), QStringLiteral("Orientation"), 120,
                                  below, 2400, 960);
    AddOptionGroup(QStringLiteral("optOrientation"), orientation, {QStringLiteral("&Vertical"), QStringLiteral("Hori&zontal")},
                   {QStringLiteral("Vertical question format."), QStringLiteral("Horizontal question format.")}, 0);
    optOrientation = Bind<OptionButton>(u"optOrientation");

    AddTwoTermElements(true);
    BindWindowValues();
}

// Index 0 is the "Vertical" button, the first caption given to the option group.
bool frmFractionsAddSub::Vertical() const { return IsSelected(optOrientation, 0); }

void frmFractionsAddSub::NewQuestions()
{
    // Must precede the drawing, which picks the operator and adjusts subtractions by these tags.
    SetActivityFormats();
    DrawTwoTermOperands(chkOptions->value() == vbChecked, true);
}

void frmFractionsAddSub::ComputeAnswers() { ComputeTwoTermAnswers(); }

void frmFractionsAddSub::PlaceQuestion(int i) { PlaceTwoTermQuestion(i, Vertical()); }

void frmFractionsAddSub::QuestionsPlaced() { PlaceAnswerLines(Vertical()); }

// Vertical questions are narrower, so more fit: 20 questions go 5 to a row, against 3 when
// horizontal.
int frmFractionsAddSub::DefaultQuestionsPerRow()
{
    if (!Vertical())
        return FractionForm::DefaultQuestionsPerRow();
    const int n = WS().Page().intQuestions;
    return n <= 16 ? 4 : n <= 30 ? 5 : 6;
}

// Passes the same common-denominator choice as NewQuestions, so the widths tried match what can be
// drawn.
bool frmFractionsAddSub::PutWidestQuestions()
{
    return PutWidestTwoTerms(ActivityFormats(), chkOptions->value() == vbChecked);
}

}  // namespace tv
