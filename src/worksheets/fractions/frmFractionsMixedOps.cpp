/*
 * Runs a worksheet whose number of questions is the sum of four text boxes, one for each
 * operation. Counts reads the boxes, and its result feeds the limit check in Generate, the page's
 * question count, the dealing out of operations in NewQuestions and the choice of widest
 * questions. A box's index doubles as the format of its questions: NewQuestions stores it with
 * SetFormat and OperationOf turns it into an operation. Drawing the operands, computing answers
 * and placing go to the two-term helpers of FractionForm.
 */
#include "worksheets/fractions/frmFractionsMixedOps.h"

#include <QLabel>
#include <cmath>

#include "app/AppState.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/MessageBox.h"

namespace tv {

frmFractionsMixedOps::frmFractionsMixedOps(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionForm(type, TwoTermValues(QString(), kMostQuestions, QStringLiteral("0"), QStringLiteral("9"), false),
                   3, parent)
{
    chkOptions = AddGenerateCheckBox(QStringLiteral("chkOptions"), 0, fraTab(0), QStringLiteral("Common Denominators"),
                                     QStringLiteral("Ensures common denominators in each question."), 120, 120, 2600,
                                     300);
    int top = PlaceWholeNumberRange(480, 2);

    // The four count boxes in the "Activities" frame.
    const QString captions[] = {QStringLiteral("Addition:"), QStringLiteral("Subtraction:"),
                                QStringLiteral("Multiplication:"), QStringLiteral("Division:")};
    const QString tips[] = {QStringLiteral("Number of addition questions."), QStringLiteral("Number of subtraction questions."),
                            QStringLiteral("Number of multiplication questions."),
                            QStringLiteral("Number of division questions.")};
    // The numbers in the labels' object names skip 2, so from multiplication on they differ from
    // the box index: box 2 goes with lblOperations_3.
    const int labelIds[] = {0, 1, 3, 4};
    Frame* activities = AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 60, top,
                                 2675, 260 + 4 * 360 + 60);
    for (int k = 0; k < 4; ++k) {
        auto* box = host().addAt<TextBox>(QStringLiteral("txtNumQuestions"), k, activities);
        box->move(1600, 260 + k * 360, 800, 300);
        box->setText(k == 0 ? QStringLiteral("20") : QStringLiteral("0"));
        box->setToolTipText(tips[k]);
        box->setMaxLength(3);
        box->onKeyPress = [](TextBox&, int& key) { tv::DigitsOnly(key); };
        box->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(2);
        };
        // Text that is not numeric becomes 0 and a value above 50 becomes 50. This limits one box
        // only; the sum is checked in Generate.
        box->onChange = [](TextBox& b) {
            const QString text = b.text().trimmed();
            if (!IsNumeric(text))
                b.setText(QStringLiteral("0"));
            else if (CDbl(text) > kMostQuestions)
                b.setText(QString::number(kMostQuestions));
        };
        if (QWidget* area = activities->childArea()) {
            auto* label = new QLabel(captions[k], area);
            label->setObjectName(QStringLiteral("lblOperations_%1").arg(labelIds[k]));
            label->setGeometry(twipsToPixels(120, label), twipsToPixels(260 + k * 360, label), twipsToPixels(1400, label),
                               twipsToPixels(300, label));
        }
    }
    txtNumQuestions = Bind<TextBox>(u"txtNumQuestions");
    // Moves past the frame, 1760 high, and a gap of 60, so that the denominator panel starts below
    // it.
    top += 260 + 4 * 360 + 60 + 60;
    AddDenominatorPanel(25, top);
    AddDistribution(2220);
    AddTwoTermElements(false);
    BindWindowValues();
}

std::array<int, 4> frmFractionsMixedOps::Counts() const
{
    std::array<int, 4> counts{};
    for (int k = 0; k < 4; ++k) {
        const TextBox* box = txtNumQuestions.at(k);
        const QString text = box ? box->text().trimmed() : QString();
        // The clamp comes before the cast, so a huge number cannot overflow the int, and four
        // boxes give at most 3996. A missing box or text that is not numeric counts as 0.
        counts[static_cast<std::size_t>(k)] = IsNumeric(text) ? static_cast<int>(std::clamp(RoundHalfEven(CDbl(text)), 0.0, 999.0)) : 0;
    }
    return counts;
}

void frmFractionsMixedOps::ReadQuestionCount()
{
    const std::array<int, 4> c = Counts();
    WS().Page().intQuestions = static_cast<Integer>(c[0] + c[1] + c[2] + c[3]);
}

void frmFractionsMixedOps::Generate()
{
    const std::array<int, 4> c = Counts();
    // Each box may hold 50, so the sum can still be too large, as with 20 + 20 + 20 = 60. The
    // message spells out the limit and must change together with kMostQuestions.
    if (c[0] + c[1] + c[2] + c[3] > kMostQuestions) {
        MsgBox(QStringLiteral("Total number of questions cannot exceed 50. Please adjust the question configuration "
                              "and try again."),
               vbOKOnly | vbInformation);
        return;
    }
    FractionForm::Generate();
}

FractionForm::Operation frmFractionsMixedOps::OperationOf(int format) const
{
    switch (format) {
    case 1:
        return Operation::Subtract;
    case 2:
        return Operation::Multiply;
    case 3:
        return Operation::Divide;
    default:
        return Operation::Add;
    }
}

// Deals the counts out as formats for the whole page, then draws the operands. Grouped, counts of
// 2, 0, 1, 0 give the formats 0, 0, 2; otherwise each question draws among the operations that
// still have some left.
void frmFractionsMixedOps::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    std::array<int, 4> left = Counts();
    const bool grouped = IsSelected(optQuestionMix, 1);
    int operation = 0;
    for (int i = 1; i <= n; ++i) {
        if (grouped) {
            // Stops at 3 even when nothing is left there, which keeps the index inside the array.
            while (operation < 3 && left[static_cast<std::size_t>(operation)] == 0)
                ++operation;
        } else {
            operation = DrawCheckedIndex(0, 3, [&left](int t) { return left[static_cast<std::size_t>(t)] > 0; }, 0);
        }
        if (left[static_cast<std::size_t>(operation)] > 0)
            --left[static_cast<std::size_t>(operation)];
        SetFormat(i, operation);
    }
    DrawTwoTermOperands(chkOptions->value() == vbChecked, true);
}

void frmFractionsMixedOps::ComputeAnswers() { ComputeTwoTermAnswers(); }

void frmFractionsMixedOps::PlaceQuestion(int i) { PlaceTwoTermQuestion(i, false); }

void frmFractionsMixedOps::QuestionsPlaced() { PlaceAnswerLines(false); }

bool frmFractionsMixedOps::PutWidestQuestions()
{
    const std::array<int, 4> counts = Counts();
    std::vector<int> formats;
    for (int operation = 0; operation < 4; ++operation)
        if (counts[static_cast<std::size_t>(operation)] > 0)
            formats.push_back(operation);
    // With all counts at 0, addition stands in, so the list handed on is never empty.
    if (formats.empty())
        formats.push_back(0);
    return PutWidestTwoTerms(formats, chkOptions->value() == vbChecked);
}

}  // namespace tv
