#include "worksheets/operations/frmAddition.h"

#include <algorithm>
#include <array>

#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"

namespace tv {

namespace {
const QStringList kSigns = {QStringLiteral("lblOperand"), QStringLiteral("lblOperand2"), QStringLiteral("lblOperand3"),
                            QStringLiteral("lblOperand4"), QStringLiteral("lblOperand5")};

// Element 1 of a question array as the window designs it: a rule, or a label with its
// caption.
struct AdditionPart {
    QString name;
    bool rule = false;
    QString caption;
};

// The question arrays in the order the window makes them (and its files list them).
const std::vector<AdditionPart>& additionParts()
{
    static const std::vector<AdditionPart> parts = [] {
        std::vector<AdditionPart> p{{QStringLiteral("lblNumber"), false, QStringLiteral("1.")}};
        for (const QString& name : frmAddition::addendSlots())
            p.push_back({name, false, QStringLiteral("0000")});
        p.push_back({QStringLiteral("lblAnswer"), false, QStringLiteral("0")});
        for (const QString& name : kSigns)
            p.push_back({name, false, QStringLiteral("+")});
        p.push_back({QStringLiteral("lblEqualSign"), false, QStringLiteral("=")});
        p.push_back({QStringLiteral("linLine"), true, QString()});
        p.push_back({QStringLiteral("ALine"), true, QString()});
        p.push_back({QStringLiteral("lblAnswerBank"), false, QStringLiteral("0")});
        return p;
    }();
    return parts;
}

}  // namespace

const QStringList& frmAddition::addendSlots()
{
    static const QStringList names = {QStringLiteral("lblFirstNum"),  QStringLiteral("lblSecondNum"),
                                      QStringLiteral("lblThirdNum"),  QStringLiteral("lblFourthNum"),
                                      QStringLiteral("lblFifthNum"),  QStringLiteral("lblLastNum")};
    return names;
}

QStringList frmAddition::questionArrays()
{
    QStringList names;
    for (const AdditionPart& part : additionParts())
        names << part.name;
    return names;
}

frmAddition::frmAddition(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    // Settings tab.
    AddQuestionCountBox(QStringLiteral("10"), kMaxQuestions)->setMaxLength(3);
    AddRangeBoxes(QStringLiteral("10"), QStringLiteral("100"));
    txtRange(0)->setMaxLength(6);
    txtRange(1)->setMaxLength(6);
    AddCheckGroup(QStringLiteral("chkDecimals"), 0,
                  AddFrame(QStringLiteral("fraDecimals"), fraTab(0), QStringLiteral("Decimals"), 60, 1200, 2600, 920),
                  {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                   QStringLiteral("5")},
                  QStringLiteral("Number of decimal places."), 0, 3);
    AddGenerateCheckBox(QStringLiteral("chkCurrency"), 0, fraTab(0), QStringLiteral("Currency $"),
                        QStringLiteral("Currency format."), 180, 2200, 2400, 300);
    AddCheckGroup(QStringLiteral("chkAddends"), 2,
                  AddFrame(QStringLiteral("fraAddends"), fraTab(0), QStringLiteral("Number of Addends"), 60, 2580, 2600, 620),
                  {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
                  QStringLiteral("Number of addends in each question."), 2);

    // Options tab.
    AddQuestionsPerRowOption();
    txtQuestionsPerRow()->setMaxLength(1);
    AddAnswerLineOption();
    AddNumberingOptions();
    AddGenerateCheckBox(QStringLiteral("chkAnswerBank"), 0, fraTab(1), QStringLiteral("Answer Bank"),
                        QStringLiteral("Displays answer bank at bottom of page."), 120, 2250, 2400, 300);
    AddOptionGroup(QStringLiteral("optLayout"),
                   AddFrame(QStringLiteral("fraLayout"), fraTab(1), QStringLiteral("Orientation"), 120, 2640, 2400, 900),
                   {QStringLiteral("Vertical"), QStringLiteral("Horizontal")},
                   {QStringLiteral("Vertical question format."), QStringLiteral("Horizontal question format.")}, 0);

    // Element 1 of every question array, designed on the page.
    for (const AdditionPart& part : additionParts()) {
        if (part.rule)
            AddPageLine(part.name, 1);
        else
            AddPageLabel(part.name, 1, part.caption);
    }
    AddPageLine(QStringLiteral("linAnswerBank"), 1);
    lblSpacer = AddPageLabel(QStringLiteral("lblSpacer"), 0, QStringLiteral("S"));
    host().addAt<PageTextBox>(QStringLiteral("txtHdrFtr"), 0, picWorksheet())->setVisible(false);
    AddChangeEditor();

    for (const QString& name : questionArrays())
        questionElements.push_back(Bind<>(name));
    for (const QString& name : addendSlots())
        addends.push_back(Bind<Label>(name));
    for (const QString& name : kSigns)
        signs.push_back(Bind<Label>(name));
    lblNumber = Bind<Label>(u"lblNumber");
    lblAnswer = Bind<Label>(u"lblAnswer");
    lblEqualSign = Bind<Label>(u"lblEqualSign");
    linLine = Bind<Line>(u"linLine");
    ALine = Bind<Line>(u"ALine");
    answerBank = {lblAnswer, Bind<Label>(u"lblAnswerBank"), Bind<Line>(u"linAnswerBank")};
    chkDecimals = Bind<CheckBox>(u"chkDecimals");
    chkAddends = Bind<CheckBox>(u"chkAddends");
    chkCurrency = &BindOne<CheckBox>(u"chkCurrency");
    chkAnswerBank = &BindOne<CheckBox>(u"chkAnswerBank");
    optLayout = Bind<OptionButton>(u"optLayout");
}

bool frmAddition::horizontal() const { return optLayout[1].value(); }

void frmAddition::LoadControls()
{
    lblAnswer[1].setTagValue(u"AnswerColor", QStringLiteral("True"));
    LoadArrays(questionElements, kMaxQuestions);
}

void frmAddition::ClearControls()
{
    ShowArrays(questionElements, kMaxQuestions, false);
    answerBank.rule[1].setVisible(false);
}

int frmAddition::AddendCount(int i) const
{
    const int k = lblNumber[i].tagValue(u"Addends").toInt();
    return std::clamp(k, 2, 6);
}

std::vector<Label*> frmAddition::ShownAddends(int i) const
{
    const int k = AddendCount(i);
    std::vector<Label*> shown;
    for (int j = 0; j < k - 1; ++j)
        shown.push_back(&addends[static_cast<std::size_t>(j)][i]);
    shown.push_back(&addends.back()[i]);
    return shown;
}

void frmAddition::ReadRangeLimits() { WorksheetForm::ReadRangeLimits(QStringLiteral("100"), QStringLiteral("1000")); }

int frmAddition::PickAddendCount()
{
    return DrawCheckedIndex(2, 6, [this](int k) { return chkAddends[k].value() == vbChecked; }, 2);
}

void frmAddition::Questions()
{
    ClearAnswers();
    ReadRangeLimits();
    const int n = WS().Page().intQuestions;
    const Bound low(txtRange(0)->text());
    const Bound high(txtRange(1)->text());
    std::array<std::vector<double>, 6> lists;
    for (auto& list : lists) {
        list.assign(static_cast<std::size_t>(n) + 1, 0);
        GetNumbers(low, high, list, static_cast<qint16>(n));
    }
    const bool currency = chkCurrency->value() == vbChecked;
    const bool across = horizontal();
    const std::vector<int> places = CheckStates(chkDecimals, 7);
    for (int i = 1; i <= n; ++i) {
        lblNumber[i].setTagValue(u"Addends", QString::number(PickAddendCount()));
        // A vertical question keeps one number of decimals so that its column aligns; the
        // currency symbol stands only on its top addend.
        const double questionPlace = currency || across ? 1 : GetRandomPlaceValue(places);
        for (int j = 0; j < 6; ++j) {
            const double value = lists[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            QString text;
            if (currency)
                text = across || j == 0 ? FormatDecimalNumber(value, 0, 1) : FormatDecimalNumber(value, 0.01);
            else
                text = FormatDecimalNumber(value, across ? GetRandomPlaceValue(places) : questionPlace);
            addends[static_cast<std::size_t>(j)][i].setCaption(text);
        }
    }
    ComputeAnswers();
}

void frmAddition::ComputeAnswers()
{
    if (PictureBox* p = picChange())
        p->setVisible(false);
    for (int i = 1; i <= WS().Page().intQuestions; ++i)
        // A caption that is no number (a damaged file) leaves that answer as it was.
        runStep("ComputeAnswers", [&] { computeAnswer(i); });
}

void frmAddition::computeAnswer(int i)
{
    const bool currency = chkCurrency->value() == vbChecked;
    const std::vector<Label*> addends = ShownAddends(i);
    Decimal sum;
    for (Label* addend : addends)
        sum += CDec(addend->caption());
    QString text;
    if (currency) {
        text = CurrencyText(sum);
    } else if (horizontal()) {
        // Decided on the exact sum's text: 0.7 + 0.1 + 0.2 is 1, not 1.0.
        text = Format(sum, HasDecimalPart(QVariant::fromValue(sum)) ? QStringLiteral("###,##0.0####")
                                                                    : QStringLiteral("###,##0"));
    } else {
        const int d = CountDecimalPlaces(addends.front()->caption());
        if (d > 5)
            return;
        text = Format(sum, NumberPattern(d));
    }
    lblAnswer[i].setCaption(text);
}

bool frmAddition::PutWidestQuestions()
{
    const int n = WS().Page().intQuestions;
    if (n < 1)
        return false;
    int most = 2;
    for (int k = 2; k <= 6; ++k)
        if (chkAddends[k].value() == vbChecked)
            most = k;
    const std::vector<int> places = CheckStates(chkDecimals, 7);
    int decimals = 0;
    for (int k = 0; k < static_cast<int>(places.size()); ++k)
        if (places[static_cast<std::size_t>(k)] == 1)
            decimals = k;
    const bool currency = chkCurrency->value() == vbChecked;
    auto bound = [](const TextBox* box, double fallback) {
        return IsNumeric(box->text()) ? CDbl(box->text()) : fallback;
    };
    // Every addend the widest number of the range, as the generator writes it.
    const Label* like = &addends.front()[1];
    std::array<QString, 6> widest;
    for (double v : WidestRangeValues(bound(txtRange(0), 100), bound(txtRange(1), 1000)))
        for (std::size_t j = 0; j < widest.size(); ++j) {
            const QString text = !currency                  ? FormatDecimalNumber(v, Power(10, -decimals))
                                 : horizontal() || j == 0 ? FormatDecimalNumber(v, 0, 1)
                                                          : FormatDecimalNumber(v, 0.01);
            if (widest[j].isNull() || textWidth(WidestFigures(text, like->font()), like->font()) >
                                          textWidth(WidestFigures(widest[j], like->font()), like->font()))
                widest[j] = text;
        }
    for (int i = 1; i <= n; ++i) {
        lblNumber[i].setTagValue(u"Addends", QString::number(most));
        for (std::size_t j = 0; j < widest.size(); ++j)
            addends[j][i].setCaption(WidestFigures(widest[j], like->font()));
        computeAnswer(i);
    }
    return true;
}

int frmAddition::DefaultQuestionsPerRow()
{
    if (horizontal())
        return 1;
    const int n = WS().Page().intQuestions;
    return n <= 9 ? 3 : n <= 16 ? 4 : 5;
}

void frmAddition::PageLabelClicked(Label* label)
{
    if (AnyArrayHolds(addends, label))
        ShowChangeBox(label, 6);
}

void frmAddition::FinalLayout()
{
    if (chkAnswerBank->value() == vbChecked)
        SetQuestionAreaHeight(answerBank);
    else
        SetQuestionAreaHeight();
    const int n = WS().Page().intQuestions;
    // Tall questions (many addends) or long ones (money, many decimals) that would run into
    // each other or out of the question area take rows spaced by their height, then more
    // columns (vertical, not set by hand), then a smaller print size for the questions.
    std::vector<ElementArray<Label>> sized = addends;
    sized.insert(sized.end(), signs.begin(), signs.end());
    sized.push_back(lblEqualSign);
    sized.push_back(lblAnswer);
    // The parts of one question (the answer bank stands below the question area).
    std::vector<ElementArray<>> parts;
    for (const ElementArray<>& array : questionElements)
        if (array.slot() != answerBank.labels.slot())
            parts.push_back(array);
    LayoutToFit(parts, sized, {lblSpacer}, !horizontal() && !ManualQuestionsPerRow(), [&] {
        ArrangeQuestionGrid();
        const double u = lblSpacer->width();
        const double xs = WS().Font().sngSize == 12 ? 2 : 0;
        const double numberWidth = lblNumber[1].width();
        const double step = NumberColumnStep(addends.front()[1], 1.5, addendCharacters());
        for (int i = 1; i <= n; ++i) {
            runStep("FinalLayout", [&] {
                if (horizontal())
                    layoutHorizontal(i, u, xs);
                else
                    layoutVertical(i, numberWidth, step);
            });
        }
    });
    picWorksheet()->setVisible(true);
}

// First addend, sign, addend, ..., last addend and "=" across the number's line, then the
// answer and its line.
void frmAddition::layoutHorizontal(int i, double u, double xs)
{
    const Label* number = &lblNumber[i];
    const std::vector<Label*> shown = ShownAddends(i);
    const int k = static_cast<int>(shown.size());
    std::vector<Label*> row;
    for (int j = 0; j < k; ++j) {
        row.push_back(shown[static_cast<std::size_t>(j)]);
        if (j < k - 1)
            row.push_back(&signs[static_cast<std::size_t>(j)][i]);
    }
    row.push_back(&lblEqualSign[i]);

    Label* answer = &lblAnswer[i];
    // Even places hold addends, odd places signs and the final "=".
    auto gapBefore = [&](std::size_t e) { return k < 6 ? u / 2 : e % 2 == 0 ? u : u + xs; };
    // A long row (six long addends) that would pass the question area's right edge closes
    // up as far as it must: the space before the first addend (down to 1 beyond the
    // number), the gaps, and the answer line's length beyond the answer, all alike, but to
    // no less than a quarter: a row that still does not fit is left to the fitting, which sets
    // the page in a smaller size rather than run the figures and signs together.
    const double lead = 6 + 1.5 * u;
    const double minLead = std::min(lead, number->width() + 1);
    const double lineLength = std::max(7 * u, answer->width());
    double labels = 0;
    double gaps = 0;
    for (std::size_t e = 0; e < row.size(); ++e) {
        labels += row[e]->width();
        gaps += e > 0 ? gapBefore(e) : 0;
    }
    const auto& page = WS().Page();
    const double room = page.sngWrkSpcLeft + page.sngWrkSpcWidth - number->left() - minLead - labels - 3 - answer->width();
    const double flexible = lead - minLead + gaps + lineLength - answer->width();
    const double squeeze = flexible > 0 && room < flexible ? std::max(room / flexible, 0.25) : 1;

    double left = number->left() + minLead + squeeze * (lead - minLead);
    for (std::size_t e = 0; e < row.size(); ++e) {
        if (e > 0)
            left = row[e - 1]->left() + row[e - 1]->width() + squeeze * gapBefore(e);
        row[e]->move(left, number->top());
        row[e]->setVisible(true);
    }
    const Label* equals = row.back();
    answer->setAlignment(Alignment::Left);
    answer->move(equals->left() + equals->width() + 3, number->top());
    Line* aline = &ALine[i];
    const double y = RuleBelowText(answer->top() + answer->height() - 1, *answer, *aline);
    const double end = answer->left() + answer->width() + squeeze * (lineLength - answer->width());
    aline->setPoints(answer->left(), y, end, y);
    aline->setVisible(chkAnswerLine()->value() == vbChecked);
}

// What the addends of a column may be written with: figures, signs, separators, and on a
// money sheet the currency's own characters.
QString frmAddition::addendCharacters() const
{
    QString characters = QStringLiteral("-0123456789,.");
    if (chkCurrency->value() == vbChecked)
        characters += CurrencyText(Decimal(-1234) / Decimal(100));
    return characters;
}

// The addends stacked and right-aligned on one edge, the sign left of the last one, the
// sum rule under them and the answer under the rule on the same edge. Each addend stands 1.5
// above the foot of the one over it, and in small print lower, so that commas and points
// keep clear of the figures below; the rule stands a point of paper below the last addend's
// figures, and the answer as far below the rule as it would at the rule's own place.
void frmAddition::layoutVertical(int i, double numberWidth, double step)
{
    const Label* number = &lblNumber[i];
    const std::vector<Label*> shown = ShownAddends(i);
    Label* sign = &signs.front()[i];
    double widest = 0;
    for (const Label* a : shown)
        widest = std::max(widest, a->width());
    const double w = RoundHalfEven(widest);

    sign->setLeft(number->left() + 2 * numberWidth);
    const double right = sign->left() + sign->width() + w + 2;
    double top = number->top() + (shown.size() == 2 ? 1 : 0);
    for (std::size_t j = 0; j < shown.size(); ++j) {
        if (j > 0)
            top = shown[j - 1]->top() + step;
        shown[j]->move(right - shown[j]->width(), top);
        shown[j]->setVisible(true);
    }
    const Label* last = shown.back();
    sign->setTop(last->top());
    sign->setVisible(true);

    Line* rule = &linLine[i];
    const double ruleY = RuleBelowText(last->top() + last->height() - 0.75, *last, *rule);
    rule->setPoints(sign->left(), ruleY, last->left() + last->width(), ruleY);
    rule->setVisible(true);

    Label* answer = &lblAnswer[i];
    answer->setAlignment(Alignment::Right);
    answer->move(right - answer->width(), ruleY + 0.75);
    Line* aline = &ALine[i];
    const double y = RuleBelowText(answer->top() + answer->height() - 1, *answer, *aline);
    aline->setPoints(rule->x1() - 2, y, rule->x2() + 2, y);
    aline->setVisible(chkAnswerLine()->value() == vbChecked);
}

std::vector<ElementArray<>> frmAddition::answerLineArrays() const { return {ALine}; }

}  // namespace tv
