#include "worksheets/fractions/frmPercentConversions.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/Controls.h"
#include "platform/page/Drawing.h"
#include "platform/page/PageElements.h"
#include "platform/page/Fonts.h"
#include "worksheets/PanelParts.h"
#include "worksheets/tables/TableLayout.h"

namespace tv {

namespace {

constexpr int kMaxRows = 30;
// Every row array has one element more than the rows a page uses; the rules one more
// again, the cell frames four a row with the header row.
constexpr int kRowElements = kMaxRows + 1;
constexpr int kRules = kMaxRows + 2;
constexpr int kCellFrames = 4 * (kMaxRows + 2);
// One point on the printed page, in page units.
constexpr double kPrintedPoint = 0.5;


NumerationForm::WindowValues conversionValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("15");
    v.maxQuestions = kMaxRows;
    v.answerArrays = {};
    v.rangeLow = QStringLiteral("10");
    v.rangeHigh = QStringLiteral("100");
    // A header or footer change makes a new set of percents.
    v.adjustGenerates = true;
    v.answerLineOption = false;
    v.layoutOptions = false;
    v.editableArrays = {QStringLiteral("lblPercent")};
    v.editorMaxLength = 4;
    v.commitRule = NumerationForm::CommitRule::Plain;
    v.editorKeys = NumerationForm::EditorKeys::DigitsAndDecimal;
    return v;
}

void centreIn(Label& label, const Element& cell)
{
    label.move(cell.left() + cell.width() / 2 - label.width() / 2, cell.top() + cell.height() / 2 - label.height() / 2);
}

}  // namespace

frmPercentConversions::frmPercentConversions(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, conversionValues(), parent)
{
    Frame* show = AddFrame(QStringLiteral("fraShowElements"), fraTab(0), QStringLiteral("Show Elements"), 60, 1200,
                           2600, 1800);
    AddOptionGroup(QStringLiteral("optShowCell"), show,
                   {QStringLiteral("Mixed"), QStringLiteral("Percent"), QStringLiteral("Decimal"),
                    QStringLiteral("Fraction"), QStringLiteral("Ratio")},
                   {QStringLiteral("Show a random mix of percent, decimals, fractions, and ratios."),
                    QStringLiteral("Show percent."), QStringLiteral("Show decimals."), QStringLiteral("Show fractions."),
                    QStringLiteral("Show ratios.")},
                   0);
    optShowCell = Bind<OptionButton>(u"optShowCell");
    // A new choice of given cells keeps the numbers.
    for (int k = 0; k < 5; ++k) {
        optShowCell[k].onClick = [this](OptionButton&) {
            if (!App().IsLoading)
                runStep("ShowElements", [&] { ShowElements(); });
        };
    }
    AddPanelText(fraTab(1), kNoOptionsText, 120, 240, 2500, 800, true);

    auto centred = [this](const QString& name) {
        Label* l = AddQuestionLabel(name, QStringLiteral("0"));
        l->setAlignment(Alignment::Center);
        return l;
    };
    centred(QStringLiteral("lblPercent"));
    centred(QStringLiteral("lblDecimal"));
    centred(QStringLiteral("lblNumerator"));
    AddQuestionLine(QStringLiteral("linLine"));
    centred(QStringLiteral("lblDenominator"));
    centred(QStringLiteral("lblRatio"));
    AddPageLine(QStringLiteral("linVertical"), 1);
    AddPageLine(QStringLiteral("linHorizontal"), 1);
    host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet())->setVisible(false);
    centred(QStringLiteral("lblHeader"));
    // The family's answer line, never used on this page.
    AddQuestionLine(QStringLiteral("ALine"))->setVisible(false);

    lblPercent = Bind<Label>(u"lblPercent");
    lblDecimal = Bind<Label>(u"lblDecimal");
    lblNumerator = Bind<Label>(u"lblNumerator");
    linLine = Bind<Line>(u"linLine");
    lblDenominator = Bind<Label>(u"lblDenominator");
    lblRatio = Bind<Label>(u"lblRatio");
    linVertical = Bind<Line>(u"linVertical");
    linHorizontal = Bind<Line>(u"linHorizontal");
    Shape1 = Bind<Shape>(u"Shape1");
    lblHeader = Bind<Label>(u"lblHeader");
    BindWindowValues();
}

// ---- The rows ----------------------------------------------------------------------------

std::optional<frmPercentConversions::Row> frmPercentConversions::RowOf(const QString& percentText)
{
    const QString text = QString(percentText).remove(QLatin1Char('%')).trimmed();
    // Exactly: 12.5% is 1/8, never 3/25.
    const std::optional<Rational> percent = Rational::fromText(text);
    if (!percent || percent->isNegative())
        return std::nullopt;
    const std::optional<Rational> fraction = *percent / Rational(100);
    if (!fraction)
        return std::nullopt;
    Row row;
    row.percent = text + QStringLiteral("%");
    try {
        row.decimal = Format(CDec(QVariant(text)) / Decimal(100), u"###,##0.0#####");
    } catch (const VbError&) {
        return std::nullopt;
    }
    row.fraction = *fraction;
    row.ratio = QStringLiteral("%1 : %2").arg(fraction->numerator()).arg(fraction->denominator());
    return row;
}

void frmPercentConversions::ComputeRow(int i)
{
    Label& percent = lblPercent[i];
    const std::optional<Row> row = RowOf(percent.caption());
    if (!row) {
        // A percent that is no number (a damaged file) gives the row no other cells.
        for (Label* l : {&lblDecimal[i], &lblNumerator[i], &lblDenominator[i], &lblRatio[i]})
            l->setCaption(QString());
        return;
    }
    percent.setCaption(row->percent);
    lblDecimal[i].setCaption(row->decimal);
    lblNumerator[i].setCaption(QString::number(row->fraction.numerator()));
    lblDenominator[i].setCaption(QString::number(row->fraction.denominator()));
    lblRatio[i].setCaption(row->ratio);
}

void frmPercentConversions::CommitChange()
{
    // A text that is no percent only closes the editor; the row stays as it was.
    if (const TextBox* txt = txtChange(); txt && !txt->text().trimmed().isEmpty() && !RowOf(txt->text())) {
        picChange()->setVisible(false);
        return;
    }
    NumerationForm::CommitChange();
}

void frmPercentConversions::ComputeAnswers()
{
    for (int i = 1; i <= WS().Page().intQuestions && i <= kMaxRows; ++i)
        ComputeRow(i);
}

void frmPercentConversions::NewQuestions()
{
    const int n = std::min<int>(WS().Page().intQuestions, kMaxRows);
    if (n < 1)
        return;
    // Bounds that are no number fall back.
    RangeDefaultsIfNotNumeric(txtRanges(), {QStringLiteral("1"), QStringLiteral("100")});
    std::vector<double> percents(static_cast<std::size_t>(n) + 1, 0.0);
    const double low = UsedWholeNumber(txtRange(0), 0, kTwelveDigitBound);
    const double high = UsedWholeNumber(txtRange(1), 0, kTwelveDigitBound);
    GetNumbers(low, high, percents, static_cast<qint16>(n));
    for (int i = 1; i <= n; ++i)
        lblPercent[i].setCaption(QString::number(static_cast<long long>(percents[static_cast<std::size_t>(i)])) +
                                 QStringLiteral("%"));
}

void frmPercentConversions::ValidateRanges()
{
    ValidateTextBoxRange(txtRanges(), 2, 0, 0, 0);
    RangeDefaultsIfNotNumeric(txtRanges(), {QStringLiteral("1"), QStringLiteral("100")});
}

// ---- Given cells and answers -------------------------------------------------------------

std::vector<Element*> frmPercentConversions::CellElements(int i, int cell) const
{
    switch (cell) {
    case 0:
        return {lblPercent.at(i)};
    case 1:
        return {lblDecimal.at(i)};
    case 2:
        return {lblNumerator.at(i), linLine.at(i), lblDenominator.at(i)};
    default:
        return {lblRatio.at(i)};
    }
}

void frmPercentConversions::ShowElements()
{
    for (int i = 1; i <= kMaxRows; ++i) {
        for (int cell = 0; cell < 4; ++cell) {
            for (Element* e : CellElements(i, cell)) {
                if (e) {
                    e->setVisible(false);
                    e->setTag(QString());
                }
            }
        }
    }
    int chosen = 0;
    for (int k = 1; k < 5; ++k)
        if (optShowCell[k].value())
            chosen = k;
    if (chosen == 0)
        rng().reseedFromClock();
    const int n = std::min<int>(WS().Page().intQuestions, kMaxRows);
    for (int i = 1; i <= n; ++i) {
        const int cell = chosen == 0 ? static_cast<int>(Int(4 * Rnd())) : chosen - 1;
        for (Element* e : CellElements(i, cell)) {
            if (e) {
                e->setVisible(true);
                e->setTagValue(u"Show", QStringLiteral("True"));
            }
        }
    }
}

void frmPercentConversions::AnswersExtra()
{
    const int n = std::min<int>(WS().Page().intQuestions, kMaxRows);
    for (int i = 1; i <= n; ++i)
        for (int cell = 0; cell < 4; ++cell)
            for (Element* e : CellElements(i, cell))
                if (e)
                    e->setVisible(true);
}

void frmPercentConversions::ClearAnswersExtra()
{
    const int n = std::min<int>(WS().Page().intQuestions, kMaxRows);
    for (int i = 1; i <= n; ++i)
        for (int cell = 0; cell < 4; ++cell)
            for (Element* e : CellElements(i, cell))
                if (e && e->tagValue(u"Show") != QLatin1String("True"))
                    e->setVisible(false);
}

// ---- Paths --------------------------------------------------------------------------------

void frmPercentConversions::LoadWorksheet()
{
    NumerationForm::LoadWorksheet();
    runStep("ShowElements", [&] { ShowElements(); });
}

void frmPercentConversions::Generate()
{
    NumerationForm::Generate();
    runStep("ShowElements", [&] { ShowElements(); });
}

void frmPercentConversions::LoadControls()
{
    LoadArrays(rowArrays(), kRowElements);
    LoadArrays({linVertical, linHorizontal}, kRules);
    LoadArrays({Shape1}, kCellFrames);
    LoadArrays({lblHeader}, 4);
}

void frmPercentConversions::ClearControls()
{
    ShowArrays(rowArrays(), kRowElements, false);
    ShowArrays({linVertical, linHorizontal}, kRules, false);
}

std::vector<ElementArray<>> frmPercentConversions::rowArrays() const
{
    return {lblNumber, lblPercent, lblDecimal, lblNumerator, linLine, lblDenominator, lblRatio};
}

// ---- Layout -------------------------------------------------------------------------------

void frmPercentConversions::FinalLayout()
{
    // The table of the questions generated last (or read from the file), whatever the count
    // box says now.
    clsPage& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxRows);
    const double left = page.sngWrkSpcLeft;
    runStep("FinalLayout", [&] { FollowQuestionFont(); });
    runStep("FinalLayout", [&] {
        DrawGrid(page.sngWrkSpcWidth - 9, page.sngWrkSpcHeight, left + 9, page.sngWrkSpcTop, n + 1, 4, linVertical,
                 linHorizontal, Shape1);
    });
    runStep("FinalLayout", [&] {
        static const char* const headers[] = {"Percent", "Decimal", "Fraction", "Ratio"};
        for (int c = 1; c <= 4; ++c) {
            lblHeader[c].setCaption(QString::fromLatin1(headers[c - 1]));
            lblHeader[c].setVisible(true);
        }
    });
    // The row numbers in the strip left of the table, each on its row's middle; styled
    // first, so that each is centred at its own size and its circle drawn round it.
    runStep("SetupQuestionNumbers", [&] {
        SetupQuestionNumbers(optNumberings(), nullptr, lblNumber, n, 1, NumberingByRow, WS().Font().lngColor);
        for (int i = 1; i <= n; ++i) {
            Label& number = lblNumber[i];
            const Shape& cell = Shape1[4 * i + 1];
            number.move(left + 3 - number.width() / 2, cell.top() + cell.height() / 2 - number.height() / 2);
        }
        picWorksheet()->cls();
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, 1, NumberingByRow, WS().Font().lngColor);
    });
    // Every text inside its cell: the worksheet's size, or a smaller one where a long
    // number or a low row needs it.
    runStep("FinalLayout", [&] {
        std::vector<Label*> labels;
        std::vector<const Element*> cells;
        for (int c = 1; c <= 4; ++c) {
            labels.push_back(&lblHeader[c]);
            cells.push_back(&Shape1[c]);
        }
        for (int i = 1; i <= n; ++i) {
            labels.insert(labels.end(), {&lblPercent[i], &lblDecimal[i], &lblRatio[i]});
            cells.insert(cells.end(), {&Shape1[4 * i + 1], &Shape1[4 * i + 2], &Shape1[4 * i + 4]});
        }
        FitLabelsToCells(labels, cells, WS().Font().sngSize, kTableCellPad);
        for (std::size_t k = 0; k < labels.size(); ++k)
            centreIn(*labels[k], *cells[k]);
    });
    runStep("FinalLayout", [&] { LayOutFractions(n); });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv

namespace tv {

void frmPercentConversions::LayOutFractions(int n)
{
    // The fractions a size below the worksheet's, all at one size: the largest at which every
    // fraction's figures stand a point of paper clear of its cell's rules, closing up on their
    // bars (to half a point of paper) where a low row needs it. Only where a page cannot hold
    // even the smallest print size so (wide margins across a landscape sheet) do they go
    // smaller still, in proportion.
    const double gap = TextRoomFromRule(linHorizontal[1]);
    const double barGap = RulePrintedWidth(linLine[1]) / 2 + kPrintedPoint / 2;
    // `whole`: every fraction is placed and measured; otherwise the placing stops at the
    // first fraction too big (the size is given up and the next one places them all again).
    auto place = [&](double size, bool whole) {
        double over = 0;
        for (int i = 1; i <= n && (whole || over <= 1); ++i) {
            Label& numerator = lblNumerator[i];
            Label& denominator = lblDenominator[i];
            numerator.setFontSize(size);
            denominator.setFontSize(size);
            const Shape& cell = Shape1[4 * i + 3];
            over = std::max(over, LayoutStackedFractionInBox(&linLine[i], &numerator, &denominator,
                                                             QRectF(cell.left(), cell.top(), cell.width(), cell.height()),
                                                             gap, barGap, kTableCellPad));
        }
        return over;
    };
    const std::vector<double> sizes = FittingFontSizes(WS().Font().sngSize - 0.75);
    double over = 0;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        // The smallest print size is measured whole: its overflow sets the next size.
        over = place(sizes[k], k + 1 == sizes.size());
        if (over <= 1)
            return;
    }
    // The room between the figures and the bar does not shrink with them: a few steps.
    for (double size = sizes.back(); over > 1 && size > 0.5;)
        over = place(size = std::max(size / over * 0.98, 0.5), true);
}

}  // namespace tv
