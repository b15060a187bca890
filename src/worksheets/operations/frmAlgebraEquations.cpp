/*
 * Makes equation questions from templates and lays each out as an expression, an equals sign and a
 * number, in either order. DrawQuestion picks a letter and a template, fills the labels and stores
 * letter and side as tags on the question's number label. LayoutLine later reads only those tags,
 * so a new layout keeps the drawn side. It therefore needs DrawQuestion to have run for that line.
 */
#include "worksheets/operations/frmAlgebraEquations.h"

#include "app/AppState.h"
#include "app/Utilities.h"
#include "lib/Equation.h"
#include "lib/NumberFormat.h"
#include "lib/Rounding.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

frmAlgebraEquations::frmAlgebraEquations(const WorksheetTypeInfo& type, QWidget* parent)
    : frmMultipleOperations(type, TemplateKind::Equations, parent)
{
    AddOptionGroup(QStringLiteral("optVariableSide"),
                   AddFrame(QStringLiteral("Frame3"), fraTab(1), QStringLiteral("Variable Side"), 120, 2250, 2400, 1200),
                   {QStringLiteral("Left Side"), QStringLiteral("Right Side"), QStringLiteral("Random Sides")},
                   {QStringLiteral("Places variable on left side of equation."),
                    QStringLiteral("Places variable on right side of equation."),
                    QStringLiteral("Places variable on random sides of equation.")},
                   0);
    AddCheckGroup(QStringLiteral("chkVariable"), 0,
                  AddFrame(QStringLiteral("Frame1"), fraTab(1), QStringLiteral("Variable Letter"), 120, 3550, 2400, 1240),
                  {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("k"), QStringLiteral("g"), QStringLiteral("m"),
                   QStringLiteral("s"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")},
                  QStringLiteral("Variable Letter"), 6, 3);
    chkVariable = Bind<CheckBox>(u"chkVariable");
    optVariableSide = Bind<OptionButton>(u"optVariableSide");
    {
        const LoadingGuard loading;  // the designed state, not a user's click
        // Indexes 7 and 8 are the letters y and z.
        for (int i : {7, 8})
            chkVariable[i].setValue(vbChecked);
    }
    AddPageLabel(QStringLiteral("lblSolution"), 1, QStringLiteral("0"));
    lblSolution = Bind<Label>(u"lblSolution");
    // rowElements is shared with the base class, so the label must be created and bound before it
    // is added.
    rowElements.push_back(lblSolution);
}

QString frmAlgebraEquations::SolutionText(double value)
{
    QString text = FormatDecimalNumber(value);
    // Long fractions are cut to five places: 0.123456 becomes 0.12346, while 0.12345 has only five
    // and stays as it is.
    if (CountDecimalPlaces(text) >= 6)
        text = NumberText(RoundExtMod(text, 5));
    return text;
}

void frmAlgebraEquations::DrawQuestion(int k, const QStringList& templates, int& next)
{
    QStringList letters;
    for (int i = 0; i <= 8; ++i)
        if (chkVariable[i].value() == vbChecked)
            letters << chkVariable[i].caption();
    // With no letter checked, x is used, so the pick below has at least one entry to choose from.
    if (letters.isEmpty())
        letters << QStringLiteral("x");
    Label& number = lblNumber[k];
    const QString letter = letters[PickIndex(letters.size())];
    number.setTagValue(u"VARIABLELETTER", letter);
    const QString tmpl = templates[PickIndex(templates.size())];
    QString value;
    // BuildTokens also fills value with what the letter stands for; that gives the answer, while
    // the number opposite the expression is worked out separately below.
    const Built b = BuildTokens(tmpl, CheckStates(chkDecimals, 8), letter, &value);
    // A template without a letter has no answer to give.
    lblAnswer[k].setCaption(value.isEmpty() ? QString() : letter + " = " + value);
    FillTokenLabels(k, b.shown, b.cut, next);

    // This text remains if the tokens were cut, if the solver reports kFailure or if it throws, so
    // one bad template does not stop the rest of the page.
    QString solution = QStringLiteral("Invalid");
    if (!b.cut) {
        try {
            clsEquation eq;
            eq.setEquation(b.tokens.join(QString()));
            eq.Solve();
            const double v = eq.Solution();
            if (v != clsEquation::kFailure)
                solution = SolutionText(v);
        } catch (const VbError&) {
        }
    }
    lblSolution[k].setCaption(solution);
    QString side = QStringLiteral("0");
    if (optVariableSide[1].value())
        side = QStringLiteral("1");
    else if (optVariableSide[2].value())
        side = QString::number(static_cast<int>(Int(2 * rng().next())));
    number.setTagValue(u"VARIABLESIDE", side);
}

double frmAlgebraEquations::LayoutLine(int l, double scale)
{
    const Label* number = &lblNumber[l];
    const QString side = number->tagValue(u"VARIABLESIDE");
    const QString letter = number->tagValue(u"VARIABLELETTER");
    Label* eql = &lblEql[l];
    Label* solution = &lblSolution[l];
    Label* answer = &lblAnswer[l];
    const double size = LineFontSize(scale);
    const double top = number->top();
    const double start = number->left() + number->width() / 2 + 9;
    eql->setCaption(QStringLiteral("="));
    // Font sizes and the equals caption are set before any placing, because each position below is
    // taken from the width of the label before it.
    for (Label* label : {eql, solution, answer})
        label->setFontSize(size);
    double right = 0;
    if (side == u"0") {
        const double tokensRight = PlaceTokens(l, start, letter, scale);
        eql->move(tokensRight + 3 * scale, top);
        solution->move(eql->left() + eql->width() + 3 * scale, top);
        right = solution->left() + solution->width();
    } else if (side == u"1") {
        // With the variable on the right the chain runs the other way: number, equals sign, then
        // the tokens, whose right edge decides where the answer goes.
        solution->move(start, top);
        eql->move(solution->left() + solution->width() + 3 * scale, top);
        right = PlaceTokens(l, eql->left() + eql->width() + 3 * scale, letter, scale);
    } else {
        return 0;  // an unknown side is not laid out
    }
    solution->setVisible(true);
    eql->setVisible(true);
    answer->move(right + 6 * scale, top);
    // The result is the right edge of the whole line with its answer, or 0 for a side that was not
    // laid out.
    return answer->left() + answer->width();
}

std::vector<Label*> frmAlgebraEquations::WidestTexts(int l) const
{
    std::vector<Label*> texts = frmMultipleOperations::WidestTexts(l);
    // The solution takes up room on the line too, so it joins the base class's texts.
    texts.push_back(lblSolution.at(l));
    return texts;
}

// Meaningful only after LayoutLine has moved the answer label of this line.
double frmAlgebraEquations::answerLineStart(int l) const { return lblAnswer[l].left(); }

}  // namespace tv
