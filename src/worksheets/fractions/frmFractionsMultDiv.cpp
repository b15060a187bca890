/*
 * Sets up a page of products and quotients by choosing a format for each question, drawing two
 * operands and leaving answers and layout to the two-term helpers of FractionForm.
 */
#include "worksheets/fractions/frmFractionsMultDiv.h"

#include "platform/controls/Controls.h"

namespace tv {

frmFractionsMultDiv::frmFractionsMultDiv(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionForm(type, TwoTermValues(QStringLiteral("10"), 40, QStringLiteral("0"), QStringLiteral("2"), false),
                   3, parent)
{
    // The top runs through the helpers: each returned value is where the next panel is placed.
    int top = PlaceWholeNumberRange(120, 2);
    top = AddActivities({QStringLiteral("Multiplying Fractions"), QStringLiteral("Dividing Fractions"), QStringLiteral("Mixed")},
                        {QString(), QStringLiteral("Dividing fractions."), QStringLiteral("Mixed activities.")}, top);
    AddDenominatorPanel(25, top);
    AddDistribution(2220);
    AddTwoTermElements(false);
    BindWindowValues();
}

FractionForm::Operation frmFractionsMultDiv::OperationOf(int format) const
{
    // Only format 1 divides; every other value multiplies.
    return format == 1 ? Operation::Divide : Operation::Multiply;
}

void frmFractionsMultDiv::NewQuestions()
{
    // The formats are set before the operands are drawn, the same order as on the mixed operations
    // page.
    SetActivityFormats();
    DrawTwoTermOperands(false, false);
}

void frmFractionsMultDiv::ComputeAnswers() { ComputeTwoTermAnswers(); }

void frmFractionsMultDiv::PlaceQuestion(int i) { PlaceTwoTermQuestion(i, false); }

void frmFractionsMultDiv::QuestionsPlaced() { PlaceAnswerLines(false); }

bool frmFractionsMultDiv::PutWidestQuestions() { return PutWidestTwoTerms(ActivityFormats(), false); }

}  // namespace tv
