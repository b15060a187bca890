#include "worksheets/measurement/frmMeasuringShapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/TextMetrics.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/measurement/Increments.h"

namespace tv {

namespace {

// The margin of a question's room inside its cell, each side.
constexpr double kRoomMargin = 6;

// A number of tenths as plain number text: 47 gives 4.7, 40 gives 4.
QString tenths(long long k) { return CStr(QVariant::fromValue(Decimal(k) * Decimal::fromParts(false, 1, 1))); }

// k steps of 1/perInch inch: whole inches (left out under one inch), then the fraction
// with a blank before it (left out when there is none).
QString inchText(int k, int perInch)
{
    const int whole = k / perInch;
    const QString fraction = InchFraction(k % perInch, perInch);
    return (whole > 0 ? QString::number(whole) : QString()) + (fraction.isEmpty() ? QString() : QLatin1Char(' ') + fraction);
}

}  // namespace

int frmMeasuringShapes::MinHeight(int item)
{
    static const int steps[8] = {1, 10, 10, 1, 1, 2, 4, 8};
    return steps[std::clamp(item, 0, 7)];
}

int frmMeasuringShapes::MinWidth(int item)
{
    static const int steps[8] = {3, 30, 30, 1, 3, 6, 12, 24};
    return steps[std::clamp(item, 0, 7)];
}

QString frmMeasuringShapes::SideText(int item, int k)
{
    if (item == NearestTenthCm)
        return tenths(k);
    if (item >= NearestHalf)
        return inchText(k, Increments()[static_cast<std::size_t>(item)].perInch) + InchSign();
    return QString::number(k);
}

QString frmMeasuringShapes::PerimeterText(int item, int k)
{
    if (item == NearestTenthCm)
        return tenths(k);
    if (item >= NearestHalf)
        return inchText(k, Increments()[static_cast<std::size_t>(item)].perInch);
    return QString::number(k);
}

QString frmMeasuringShapes::AreaText(int item, int v, int u)
{
    const long long steps = static_cast<long long>(v) * u;
    if (item == NearestTenthCm)
        return CStr(QVariant::fromValue(Decimal(steps) * Decimal::fromParts(false, 1, 2)));
    if (item < NearestHalf)
        return QString::number(steps);
    // The square steps as a fraction of a square inch in lowest terms: whole part (left
    // out when 0), then a blank and the rest over the reduced denominator.
    const long long perInch = Increments()[static_cast<std::size_t>(item)].perInch;
    long long numerator = steps;
    long long denominator = perInch * perInch;
    const long long g = std::gcd(numerator, denominator);
    numerator /= g;
    denominator /= g;
    const long long whole = numerator / denominator;
    const long long rest = numerator - whole * denominator;
    QString text = whole != 0 ? QString::number(whole) : QString();
    if (rest != 0)
        text += QStringLiteral(" %1/%2").arg(rest).arg(denominator);
    return text;
}

QString frmMeasuringShapes::AnswerFor(int item, int v, int u, bool perimeter, bool area)
{
    QString text;
    if (perimeter)
        text = QStringLiteral("P=") + PerimeterText(item, 2 * v + 2 * u);
    if (area)
        text += QStringLiteral(" A=") + AreaText(item, v, u);
    return text;
}

frmMeasuringShapes::frmMeasuringShapes(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    TextBox* count = AddQuestionCountBox(QStringLiteral("6"), kMaxQuestions, 2);
    count->setToolTipText(QStringLiteral("Enter the number of questions to generate."));
    const char* activities[2] = {"Perimeter", "Area"};
    const char* tips[2] = {"Find perimeter.", "Find area."};
    for (int k = 0; k < 2; ++k)
        AddGenerateCheckBox(QStringLiteral("chkActivity"), k, fraTab(0), QString::fromLatin1(activities[k]),
                            QString::fromLatin1(tips[k]), 120, 120 + k * 320, 2400, 300);
    ComboBox* nearest = AddNearestBox(host(), fraTab(0), 120, 900, 2400);
    nearest->onClick = [this](ComboBox&) {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    AddQuestionsPerRowOption();

    for (const QString& name : {QStringLiteral("Shape1"), QStringLiteral("Shape2")}) {
        auto* s = host().addAt<Shape>(name, 1, picWorksheet());
        s->setVisible(false);
    }
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLabel(QStringLiteral("lblWidth"), 1, QString());
    AddPageLabel(QStringLiteral("lblHeight"), 1, QString());
    AddPageLabel(QStringLiteral("lblAnswer"), 1, QString());
    auto* rect = host().addAt<Shape>(QStringLiteral("shpRectangle"), 1, picWorksheet());
    rect->setVisible(false);

    chkActivity = Bind<CheckBox>(u"chkActivity");
    cboNearest = &BindOne<ComboBox>(u"cboNearest");
    m_cells = Bind<Shape>(u"Shape1");
    m_rooms = Bind<Shape>(u"Shape2");
    m_numbers = Bind<Label>(u"lblNumber");
    m_widths = Bind<Label>(u"lblWidth");
    m_heights = Bind<Label>(u"lblHeight");
    m_answers = Bind<Label>(u"lblAnswer");
    m_rectangles = Bind<Shape>(u"shpRectangle");
}

int frmMeasuringShapes::NearestItem() const { return std::clamp(cboNearest->listIndex(), 0, 7); }

Shape* frmMeasuringShapes::shpRectangle(int i) const { return m_rectangles.at(i); }
Label* frmMeasuringShapes::lblNumber(int i) const { return m_numbers.at(i); }
Label* frmMeasuringShapes::lblWidth(int i) const { return m_widths.at(i); }
Label* frmMeasuringShapes::lblHeight(int i) const { return m_heights.at(i); }
Label* frmMeasuringShapes::lblAnswer(int i) const { return m_answers.at(i); }

std::vector<ElementArray<>> frmMeasuringShapes::answerArrays() const { return {m_answers, m_widths, m_heights}; }

int frmMeasuringShapes::DefaultQuestionsPerRow()
{
    const int n = WS().Page().intQuestions;
    return n <= 2 ? 1 : n <= 6 ? 2 : n <= 12 ? 3 : 4;
}

void frmMeasuringShapes::LoadControls()
{
    SetTagValue(lblAnswer(1), QStringLiteral("AnswerColor"), QStringLiteral("True"));
    LoadArrays({m_cells, m_rooms, m_numbers, m_widths, m_heights, m_answers, m_rectangles}, kElements);
}

void frmMeasuringShapes::ClearControls()
{
    // A new set starts with its answers and the answer-key mark hidden.
    ClearAnswers();
    ShowArrays({m_numbers, m_rectangles, m_widths, m_heights, m_answers}, kElements, false);
}

void frmMeasuringShapes::LoadWorksheetSettings()
{
    cboNearest->setListIndex(0);
}

void frmMeasuringShapes::PreLayoutHook() { LayoutQuestionCells(); }

void frmMeasuringShapes::Questions() { GenerateRectangles(); }

void frmMeasuringShapes::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    runStep("Generate", [&] { Generate(); });
}

void frmMeasuringShapes::ReloadWorksheet()
{
    // New rectangles; answers shown before stay shown, with the new values.
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("LayoutQuestionCells", [&] { LayoutQuestionCells(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

frmMeasuringShapes::RectangleRoom frmMeasuringShapes::RoomFor(const Shape& room, int n) const
{
    RectangleRoom r;
    const int item = NearestItem();
    const double d = Increments()[static_cast<std::size_t>(item)].units;
    PageFont numberFont = lblNumber(1)->font();
    numberFont.size = 3.75;
    numberFont.bold = true;
    const double numberWidth = textWidth(QString::number(n) + QLatin1Char('.'), numberFont);
    // The number stands 3 left of the rectangle with its circle of radius 3 round it, a unit
    // clear of the room's edge (and so of the page's margin in the first column).
    r.left = std::ceil(room.left() + 3 + numberWidth / 2 + 3 + 1 - 1e-9);
    r.underRoom = std::max(0.0, lineHeight(lblWidth(1)->font()) - 6 + 0.75);
    r.maxH = static_cast<int>(std::floor((room.height() - r.underRoom) / d));
    double heightTextWidth = 0;
    for (int v = MinHeight(item); v <= std::max(r.maxH, MinHeight(item)); ++v)
        heightTextWidth = std::max(heightTextWidth, textWidth(SideText(item, v), lblHeight(1)->font()));
    // The height stands 1.5 right of the rectangle and ends where the next room begins.
    r.across = room.left() + room.width() + 2 * kRoomMargin - 1.5 - heightTextWidth - r.left;
    r.maxW = static_cast<int>(std::min(std::floor(r.across / d), std::floor(room.width() / d)));
    return r;
}

void frmMeasuringShapes::PlaceCells(int n, int perRow)
{
    const auto& page = WS().Page();
    const double width = page.sngWrkSpcWidth / perRow;
    const double height = page.sngWrkSpcHeight / std::max(GetRowCount(n, perRow), 1);
    for (int i = 1; i <= n; ++i) {
        Shape& cell = m_cells[i];
        if (i == 1)
            cell.move(page.sngWrkSpcLeft - kRoomMargin, page.sngWrkSpcTop, width, height);
        else if (i <= perRow)
            cell.move(m_cells[i - 1].left() + width, page.sngWrkSpcTop, width, height);
        else
            cell.move(m_cells[i - perRow].left(), m_cells[i - perRow].top() + height, width, height);
        m_rooms[i].move(cell.left() + kRoomMargin, cell.top() + kRoomMargin, width - 2 * kRoomMargin,
                        height - 2 * kRoomMargin);
    }
}

void frmMeasuringShapes::LayoutQuestionCells()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    const int item = NearestItem();
    const double d = Increments()[static_cast<std::size_t>(item)].units;
    // Rectangles range in width from the increment's fewest steps up to what the room of a
    // cell in the row asked for holds. The questions per row asked for, where its cells hold
    // rectangles that wide with their numbers and sides and its rows the lowest rectangle;
    // else the nearest number per row that does (fewer, with wider cells, or, where rows
    // that low cannot hold the lowest rectangle, more); where none does, the fewest per row
    // whose cells hold the smallest rectangle (the number asked for when none can). A sheet
    // opened from a file keeps the number per row it was laid out with: its "Questions Per
    // Row:" box is restored only after the cells.
    const int asked = std::max<int>(1, App().IsOpeningFile ? page.intQuestionsPerRow : GetQuestionsPerRow());
    int perRow = asked;
    if (!App().IsOpeningFile && n >= 1) {
        const auto holds = [&](int p, int steps) {
            PlaceCells(n, p);
            for (int i = 1; i <= std::min(n, p); ++i) {
                const RectangleRoom r = RoomFor(m_rooms[i], n);
                if (r.maxH < MinHeight(item) || r.maxW < steps)
                    return false;
            }
            return true;
        };
        const double askedRoom = page.sngWrkSpcWidth / asked - 2 * kRoomMargin;
        const int widest = std::max(MinWidth(item), static_cast<int>(std::floor(askedRoom / d)));
        if (const int p = NearestPerRowThatHolds(asked, n, [&](int p) { return holds(p, widest); }, n))
            perRow = p;
        else
            for (int p = 1; p <= n; ++p)
                if (holds(p, MinWidth(item))) {
                    perRow = p;
                    break;
                }
    }
    page.intQuestionsPerRow = static_cast<Integer>(perRow);
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(n, perRow));
    PlaceCells(n, perRow);
    m_block.placed();
}

void frmMeasuringShapes::GenerateRectangles()
{
    processScratch().lstReserved.clear();
    processScratch().lstReserved2.clear();
    const int item = NearestItem();
    const double d = Increments()[static_cast<std::size_t>(item)].units;
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    const bool perimeter = chkActivity[0].value() == vbChecked;
    const bool area = chkActivity[1].value() == vbChecked;
    for (int q = 1; q <= n; ++q) {
        runStep("GenerateRectangles", [&] {
            const Shape* room = &m_rooms[q];
            Label* heightLabel = lblHeight(q);
            Label* widthLabel = lblWidth(q);
            const RectangleRoom r = RoomFor(*room, n);
            // Never below the increment's fewest steps, even where the cell is too small
            // for them.
            const int v = static_cast<int>(GetRandomNumber(MinHeight(item), std::max(r.maxH, MinHeight(item)), true));
            const int u = static_cast<int>(GetRandomNumber2(MinWidth(item), std::max(r.maxW, MinWidth(item)), true));
            heightLabel->setCaption(SideText(item, v));
            widthLabel->setCaption(SideText(item, u));
            Label* answer = lblAnswer(q);
            answer->setCaption(QString());
            answer->setCaption(AnswerFor(item, v, u, perimeter, area));
            Shape* rect = shpRectangle(q);
            rect->setWidth(u * d);
            rect->setHeight(v * d);
            rect->setVisible(true);
            SetTagValue(rect, QStringLiteral("Print"), QStringLiteral("Rectangle"));
            // On whole units, as worksheet files keep positions (the size stays exact), in
            // the middle of the width between its number's room and its height's.
            rect->move(r.left + std::max(0.0, std::floor((r.across - rect->width()) / 2)),
                       std::round(room->top() + (room->height() - r.underRoom) / 2 - rect->height() / 2));
        });
    }
}

void frmMeasuringShapes::PlaceAnswer(int i)
{
    const Shape* rect = shpRectangle(i);
    Label* answer = lblAnswer(i);
    const QString text = answer->caption();
    const int split = text.indexOf(QStringLiteral(" A="), 1);
    const bool twoLines = split > 0 && textWidth(text, answer->font()) > rect->width() - 2;
    if (twoLines) {
        const double wrap = std::max(textWidth(text.left(split), answer->font()), textWidth(text.mid(split + 1), answer->font()));
        answer->setWordWrap(true);
        answer->setWidth(wrap + 0.5);
        SetTagValue(answer, QStringLiteral("WrapText"), QStringLiteral("True"));
    } else if (answer->wordWrap()) {
        answer->setWordWrap(false);
        SetTagValue(answer, QStringLiteral("WrapText"), QStringLiteral("False"));
        answer->setCaption(text);
    }
    answer->move(rect->left() + rect->width() / 2 - answer->width() / 2,
                 rect->top() + rect->height() / 2 - answer->height() / 2);
}

void frmMeasuringShapes::FinalLayout()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    runStep("FinalLayout", [&] { ShowPerRowNote(); });
    const auto place = [&] {
        // The numbers in their small size first, so that each stands 3 units left of its
        // rectangle whatever size it had before; then their circles where they stand.
        SetupQuestionNumbers(optNumberings(), picWorksheet(), m_numbers, n, page.intQuestionsPerRow, NumberingByRow,
                             WS().Font().lngColor);
        for (int i = 1; i <= n; ++i) {
            const Shape* rect = shpRectangle(i);
            Label* number = lblNumber(i);
            number->move(rect->left() - number->width() - 3, rect->top() + 3);
        }
        picWorksheet()->cls();
        SetupQuestionNumbers(optNumberings(), picWorksheet(), m_numbers, n, page.intQuestionsPerRow, NumberingByRow,
                             WS().Font().lngColor);
        for (int i = 1; i <= n; ++i) {
            const Shape* rect = shpRectangle(i);
            Label* width = lblWidth(i);
            Label* height = lblHeight(i);
            width->move(rect->left() + rect->width() / 2 - width->width() / 2, rect->top() + rect->height());
            height->move(rect->left() + rect->width() + 1.5, rect->top() + rect->height() / 2);
            PlaceAnswer(i);
        }
    };
    // Labels set in a larger font than the rectangles were drawn for are set smaller, so
    // that each question keeps to its cell (its height up to the next column's room) and
    // each answer to its rectangle.
    runStep("FinalLayout", [&] {
        FitBySize(ArrayLabels({m_widths, m_heights, m_answers}), [&] {
            place();
            for (int i = 1; i <= n; ++i) {
                const Shape* cell = m_cells.at(i);
                const Shape* rect = shpRectangle(i);
                const Label* height = lblHeight(i);
                const Label* width = lblWidth(i);
                const Label* answer = lblAnswer(i);
                if (height->left() + height->width() > cell->left() + cell->width() + kRoomMargin + 0.01 ||
                    width->top() + width->height() > cell->top() + cell->height() + 0.01 ||
                    answer->width() > rect->width() + 0.01)
                    return false;
            }
            return true;
        });
    });
    // New rectangles go to the middle of the question area with their cells, by whole units.
    runStep("FinalLayout", [&] { m_block.centre(*this, {m_cells, m_rooms, m_rectangles}, [this] { FinalLayout(); }); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
