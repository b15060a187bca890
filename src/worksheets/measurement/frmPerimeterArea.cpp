#include "worksheets/measurement/frmPerimeterArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/Drawing.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/measurement/FigureUnits.h"

namespace tv {

namespace {

const QString kSides[4] = {QStringLiteral("lblFirstNum"), QStringLiteral("lblSecondNum"), QStringLiteral("lblThirdNum"),
                           QStringLiteral("lblFourthNum")};

QString edgeName(int k) { return QStringLiteral("linVQuad%1").arg(k); }

// How far a side number's ink keeps from the other numbers, and at least from the figure's
// edges (from an edge a point of paper from its printed stroke: TextRoomFromRule).
constexpr double kNumberClearance = 0.75;
// How far an answer line keeps from the number circle of the question beside it.
constexpr double kLineClearance = 3;
// The room a side number that has to find its own place looks for first: at the least
// clearance, a small figure's number printed a hair's breadth from an edge.
constexpr double kRoomyNumberClearance = 1.25;
// A number that touches other ink looks for a clear place by steps of this much.
constexpr double kNumberStep = 0.5;
// How much nearer a side number stands to a side it names than to any other side.
constexpr double kSideMargin = 0.5;
// A figure too low or narrow for its numbers grows to its room in this many steps.
constexpr int kGrowSteps = 8;

// A question's row: its number and answer at the row's top, the answer line starting
// kLineStart number widths right of the number's left and running kLineLength on; the
// figure's cell kCellBelowNumber below the number's top, and kCellShortOfRow less high than the
// row. A row is kRowAcross units across, each cell kCellAcross of every kRowAcross of its
// step.
constexpr double kLineStart = 1.8;
// The answer starts this far right of the middle of its number.
constexpr double kAnswerStart = 9;
constexpr double kLineLength = 70;
constexpr double kCellBelowNumber = 15;
constexpr double kCellShortOfRow = 18;
constexpr double kRowAcross = 260;
constexpr double kCellAcross = 250;

// A hair more than the room a number keeps from an edge, so that it stands clear of it.
double roomFrom(const Line& e) { return TextRoomFromRule(e) + 0.01; }

// The top of a side number set just below the level edge at y: its box 0.75 below, and its
// figures a point of paper below the edge's printed stroke.
double TopBelowEdge(const Label& number, double y, const Line& e)
{
    return std::max(y + 0.75, y + roomFrom(e) - (frmPerimeterArea::NumberInk(number).top() - number.top()));
}

// The top of a side number set inside a figure on its level bottom edge at y: its box 0.75
// below the edge, or higher where that brings its figures (or a letter's tail) within a
// point of paper of the edge's printed stroke.
double TopOnEdge(const Label& number, double y, const Line& e)
{
    return std::min(y - number.height() + 0.75,
                    y - roomFrom(e) - (frmPerimeterArea::NumberInk(number).bottom() - number.top()));
}

// The top of a side number set just above the level edge at y, as TopBelowEdge below it.
double TopAboveEdge(const Label& number, double y, const Line& e)
{
    return std::min(y - number.height() - 0.75,
                    y - roomFrom(e) - (frmPerimeterArea::NumberInk(number).bottom() - number.top()));
}

}  // namespace

// ---- Answers ------------------------------------------------------------------------------

QString frmPerimeterArea::AnswerFor(int activity, int figure, const QStringList& sides, bool unitInUse, bool decimals)
{
    std::vector<Decimal> n;
    for (const QString& text : sides) {
        const QString number = unitInUse ? text.left(text.size() - 2) : text;
        if (!IsNumeric(number))
            return QString();
        n.push_back(CDec(QVariant(number)));
    }
    const std::size_t needed = figure == Rectangle ? 2 : figure == LShape ? 4 : 3;
    if (n.size() < needed)
        return QString();
    Decimal p, a;
    switch (figure) {
    case Rectangle:
        p = Decimal(2) * (n[0] + n[1]);
        a = n[0] * n[1];
        break;
    case RightTriangle:
        p = n[0] + n[1] + n[2];
        a = n[0] * n[1] / Decimal(2);
        break;
    case IsoscelesTriangle:
        p = n[1] + Decimal(2) * n[2];
        a = n[0] * n[1] / Decimal(2);
        break;
    default:
        p = Decimal(2) * (n[0] + n[1]);
        a = n[0] * n[1] - n[2] * n[3];
        break;
    }
    // Perimeters and areas keep every decimal the exact sum or product has; with decimals,
    // and for every triangle's area, at least one.
    const bool triangle = figure == RightTriangle || figure == IsoscelesTriangle;
    const QString perimeter = FormatExact(p, decimals ? 1 : 0);
    const QString area = FormatExact(a, decimals || triangle ? 1 : 0);
    const QString u = unitInUse && !sides.isEmpty() ? sides.first().right(2) : QString();
    return AnswerText(activity, perimeter, area, u);
}

QString frmPerimeterArea::AnswerText(int activity, const QString& perimeter, const QString& area, const QString& unit)
{
    // The squared sign goes with a unit only: a bare "35²" would read as 35 squared.
    const QString squared = unit.isEmpty() ? QString() : QStringLiteral("\u00B2");
    switch (activity) {
    case Perimeter:
        return QStringLiteral("P=") + perimeter + unit;
    case Area:
        return QStringLiteral("A=") + area + unit + squared;
    default:
        return QStringLiteral("P=") + perimeter + unit + QStringLiteral(" A=") + area + unit + squared;
    }
}

QString frmPerimeterArea::WidestAnswer(double cellWidth, double cellHeight, const PageFont& font) const
{
    // The most a side number can be for each length drawn in the cell: a rectangle's or an L
    // shape's length over its least divisor times its largest multiplier, a triangle's
    // length times its scale.
    const int size = SizeOption();
    const bool triangles = chkShapes[1].value() == vbChecked;
    const bool sided = chkShapes[0].value() == vbChecked || chkShapes[2].value() == vbChecked;
    const double scale = std::max(sided ? (size == Small ? 0.25 : size == Medium ? 1.0 : 4.0) : 0.0,
                                  triangles ? (size == Small ? 0.25 : size == Medium ? 0.5 : 1.0) : 0.0);
    const double across = std::floor(cellWidth) * scale, down = std::floor(cellHeight) * scale;
    // A triangle's third side is rounded: it may stand half a unit above the other two.
    const double perimeter = 2 * (across + down) + 1;
    const double area = across * down;
    const bool decimals = chkDecimals[0].value() == vbChecked;
    // A number of as many figures, each the font's widest, written as the answers are.
    const auto widestNumber = [&](double most, int places) {
        int figures = 1;
        for (double v = std::floor(most); v >= 10; v /= 10)
            ++figures;
        Decimal::u128 eights = 0;
        for (int k = 0; k < figures + places; ++k)
            eights = eights * 10 + 8;
        return WidestFigures(FormatExact(Decimal::fromParts(false, eights, places), places), font);
    };
    QStringList units;
    for (int k = 0; k < 8; ++k)
        if (chkUnits[k].value() == vbChecked)
            units << FigureUnitText(k).right(2);
    if (units.isEmpty())
        units << QString();
    QString widest;
    double widestWidth = -1;
    for (int places : decimals ? std::vector<int>{1, 2} : std::vector<int>{0}) {
        const double factor = std::pow(10.0, -places);
        // Sums keep the sides' decimals; products twice as many, and a triangle's half one more.
        const QString p = widestNumber(perimeter * factor, places);
        const QString a = widestNumber(area * factor * factor,
                                       std::max(decimals || triangles ? 1 : 0, 2 * places + (triangles ? 1 : 0)));
        for (const QString& unit : units) {
            const QString text = AnswerText(ActivityOption(), p, a, unit);
            const double width = textWidth(text, font);
            if (width > widestWidth)
                widestWidth = width, widest = text;
        }
    }
    return widest;
}

// ---- The window ---------------------------------------------------------------------------

frmPerimeterArea::frmPerimeterArea(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    TextBox* count = AddQuestionCountBox(QStringLiteral("6"), kMaxQuestions, 2);
    count->setToolTipText(QStringLiteral("Enter the number of questions to generate."));

    // ---- Settings ----
    AddOptionGroup(QStringLiteral("optActivity"),
                   AddFrame(QStringLiteral("Frame1"), fraTab(0), QStringLiteral("Activities"), 60, 120, 2600, 1200),
                   {QStringLiteral("Perimeter"), QStringLiteral("Area"), QStringLiteral("Perimeter and Area")},
                   {QStringLiteral("Perimeter only."), QStringLiteral("Area only."), QStringLiteral("Perimeter and Area.")},
                   0);
    AddFigureUnitsFrame(*this,
                        AddFrame(QStringLiteral("Frame2"), fraTab(0), QStringLiteral("Units"), 60, 1420, 2675, 2950));
    Frame* shapes = AddFrame(QStringLiteral("fraShapes"), fraTab(0), QStringLiteral("Shapes"), 60, 4470, 2600, 1200);
    AddCheckGroup(QStringLiteral("chkShapes"), 0, shapes,
                  {QStringLiteral("Rectangles"), QStringLiteral("Triangles"), QStringLiteral("L Shapes")}, QString(), 0, 1);
    chkShapes = Bind<CheckBox>(u"chkShapes");
    for (int k = 0; k < 3; ++k) {
        CheckBox& box = chkShapes[k];
        box.setToolTipText(box.caption());
    }

    // ---- Options ----
    AddQuestionsPerRowOption();
    AddNumberingOptions();

    // ---- Page ----
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLabel(QStringLiteral("lblAnswer"), 1, QString());
    for (const QString& name : kSides)
        AddPageLabel(name, 1, QString());
    AddPageLine(QStringLiteral("ALine"), 1);
    for (const QString& name : {QStringLiteral("Shape1"), QStringLiteral("Shape2")}) {
        auto* s = host().addAt<Shape>(name, 1, picWorksheet());
        s->setVisible(false);
    }
    for (int k = 1; k <= 6; ++k)
        AddPageLine(edgeName(k), 1);

    optActivity = Bind<OptionButton>(u"optActivity");
    optNumbers = Bind<OptionButton>(u"optNumbers");
    chkUnits = Bind<CheckBox>(u"chkUnits");
    chkDecimals = Bind<CheckBox>(u"chkDecimals");
    lblNumber = Bind<Label>(u"lblNumber");
    lblAnswer = Bind<Label>(u"lblAnswer");
    for (std::size_t k = 0; k < m_sides.size(); ++k)
        m_sides[k] = Bind<Label>(kSides[k]);
    ALine = Bind<Line>(u"ALine");
    Shape1 = Bind<Shape>(u"Shape1");
    Shape2 = Bind<Shape>(u"Shape2");
    for (std::size_t k = 0; k < m_edges.size(); ++k)
        m_edges[k] = Bind<Line>(edgeName(static_cast<int>(k) + 1));
}

std::vector<ElementArray<>> frmPerimeterArea::questionArrays() const
{
    std::vector<ElementArray<>> arrays{lblNumber, lblAnswer};
    arrays.insert(arrays.end(), m_sides.begin(), m_sides.end());
    arrays.insert(arrays.end(), {ALine, Shape1, Shape2});
    arrays.insert(arrays.end(), m_edges.begin(), m_edges.end());
    return arrays;
}

int frmPerimeterArea::ActivityOption() const
{
    for (int k = 0; k < 3; ++k)
        if (optActivity[k].value())
            return k;
    return Perimeter;
}

int frmPerimeterArea::SizeOption() const
{
    for (int k = 0; k < 3; ++k)
        if (optNumbers[k].value())
            return k;
    return Small;
}

int frmPerimeterArea::DefaultQuestionsPerRow()
{
    const int n = WS().Page().intQuestions;
    return n <= 1 ? 1 : n <= 8 ? 2 : 3;
}

Label* frmPerimeterArea::side(int k) const { return m_sides[static_cast<std::size_t>(k - 1)].at(CurrentQuestion); }
Line* frmPerimeterArea::edge(int k) const { return m_edges[static_cast<std::size_t>(k - 1)].at(CurrentQuestion); }
Shape* frmPerimeterArea::cell() const { return Shape1.at(CurrentQuestion); }
Shape* frmPerimeterArea::box() const { return Shape2.at(CurrentQuestion); }

void frmPerimeterArea::LoadControls()
{
    SetTagValue(lblAnswer.at(1), QStringLiteral("AnswerColor"), QStringLiteral("True"));
    LoadArrays(questionArrays(), kElements);
}

void frmPerimeterArea::ClearControls()
{
    ShowArrays(questionArrays(), kElements, false);
    for (int i = 1; i <= kElements; ++i)
        for (const ElementArray<Label>& sides : m_sides)
            if (Label* l = sides.at(i))
                l->setCaption(QString());
}

void frmPerimeterArea::PreLayoutHook() { LayoutQuestionCells(); }

void frmPerimeterArea::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    runStep("Generate", [&] { Generate(); });
}

void frmPerimeterArea::ReloadWorksheet()
{
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("ClearControls", [&] { ClearControls(); });
    runStep("LayoutQuestionCells", [&] { LayoutQuestionCells(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void frmPerimeterArea::LayoutQuestionCells()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    // A sheet opened from a file keeps the number per row it was laid out with: its
    // "Questions Per Row:" box is restored only after the cells.
    int perRow = std::max<int>(1, App().IsOpeningFile ? page.intQuestionsPerRow : GetQuestionsPerRow());
    // A row is kRowAcross units across (less on a narrower sheet, so that no figure runs off
    // it).
    const double across = std::min(kRowAcross, static_cast<double>(page.sngWrkSpcWidth));
    // The numbers in their own small size, each with its middle 3 in from its column's
    // left so that its circle stays inside the question area.
    SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, perRow, page.intNumbering,
                         WS().Font().lngColor);
    // A question's answer line runs on from beside its number, and a figure's cell lower than
    // a line and three quarters of its side numbers, or than five lines of them at the least
    // size they take, cannot keep an L-shape's or a triangle's numbers inside it, clear of
    // its sides and of the next row: the questions per row asked for, or, where a
    // column that narrow cannot hold the line clear of the next column's number circle or a
    // row that low cannot hold the figure, the most per row below whose columns and rows
    // can, else the fewest more; where none can, the most per row whose columns can (one per
    // row when none can).
    const double lineEnd = n >= 1 ? 3 + kLineStart * lblNumber[1].width() + kLineLength + kLineClearance : 0;
    const Label* sideNumber = n >= 1 ? m_sides.front().at(1) : nullptr;
    // (Lines printed wider keep the numbers farther from the sides: the cell is higher by
    // that much on both sides of two numbers.)
    const Line* side = n >= 1 ? m_edges[0].at(1) : nullptr;
    double cellLeast = 0;
    if (sideNumber) {
        PageFont smallest = sideNumber->font();
        smallest.size = FittingFontSizes(WS().Font().sngSize).back();
        cellLeast = std::max(1.75 * lineHeight(sideNumber->font()), 5 * lineHeight(smallest)) +
                    (side ? 4 * std::max(0.0, TextRoomFromRule(*side) - kNumberClearance) : 0);
    }
    const auto columnsHold = [&](int p) { return across / p >= lineEnd; };
    // The widest answer the options give in a cell of p to a row, at the least size answers
    // take, fits in the cell from the answer's place.
    PageFont least = n >= 1 ? lblAnswer[1].font() : PageFont{};
    least.size = FittingFontSizes(WS().Font().sngSize).back();
    const auto answersHold = [&](int p) {
        const double width = across / p * kCellAcross / kRowAcross;
        const double height = page.sngWrkSpcHeight / std::max(GetRowCount(n, p), 1) - kCellShortOfRow;
        return n < 1 || lblNumber[1].width() / 2 + kAnswerStart + textWidth(WidestAnswer(width, height, least), least) <=
                            width + 0.01;
    };
    const auto holds = [&](int p) {
        return columnsHold(p) && page.sngWrkSpcHeight / std::max(GetRowCount(n, p), 1) - kCellShortOfRow >= cellLeast &&
               answersHold(p);
    };
    const int asked = perRow;
    if (!App().IsOpeningFile) {
        if (const int p = NearestPerRowThatHolds(asked, n, holds))
            perRow = p;
        else
            while (perRow > 1 && !columnsHold(perRow))
                --perRow;
    }
    if (perRow != asked)
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, perRow, page.intNumbering,
                             WS().Font().lngColor);
    page.intQuestionsPerRow = static_cast<Integer>(perRow);
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(n, perRow));
    const int rows = std::max<int>(page.intRowsPerPage, 1);
    const double step = across / perRow;
    const double rowHeight = page.sngWrkSpcHeight / rows;
    // Numbers and cells on whole units, as worksheet files keep positions, so that an
    // opened sheet stands exactly as it was saved.
    const double top = std::ceil(page.sngWrkSpcTop - 1e-9);
    for (int i = 1; i <= n; ++i) {
        Label& number = lblNumber[i];
        const int column = (i - 1) % perRow, row = (i - 1) / perRow;
        number.move(std::ceil(page.sngWrkSpcLeft + column * step + 3 - number.width() / 2 - 1e-9),
                    std::round(top + row * rowHeight));
        Shape& c = Shape1[i];
        c.move(number.left(), number.top() + kCellBelowNumber, step * kCellAcross / kRowAcross, rowHeight - kCellShortOfRow);
        c.setVisible(false);
    }
    m_block.placed();
}

void frmPerimeterArea::Questions()
{
    picWorksheet()->setVisible(false);
    ClearAnswers();
    m_figureDraws = rng();
    BuildFigures();
    m_placedFor = PlacedFor();
}

QString frmPerimeterArea::PlacedFor()
{
    // The worksheet's font and lines, and the font each side number has (a new font is given
    // to every label of the page, at the worksheet's size).
    const auto& font = WS().Font();
    const auto& lines = WS().Lines();
    QString key = QStringLiteral("%1|%2|%3|%4").arg(font.strName).arg(font.sngSize).arg(lines.intPrintWidth).arg(lines.intBorderWidth);
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= n; ++i)
        for (const ElementArray<Label>& sides : m_sides)
            if (const Label* l = sides.at(i); l && l->visible())
                key += QStringLiteral("|%1 %2").arg(l->font().name).arg(l->fontSize());
    return key;
}

void frmPerimeterArea::BuildFigures()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    // The side numbers of every figure on the page in one size: the largest at which each
    // figure's numbers stand clear. Where one figure takes them smaller than another, every
    // figure is built again from the same draws, none larger than that.
    const RandomSource draws = rng();
    m_sizeCeiling = 0;
    for (;;) {
        m_sizesTaken = {std::numeric_limits<double>::infinity(), 0};
        for (int q = 1; q <= n; ++q) {
            CurrentQuestion = q;
            m_sideTexts.clear();
            const int k = DrawCheckedIndex(0, 2, [this](int i) { return chkShapes[i].value() == vbChecked; }, 0);
            if (k == 0)
                BuildRectangle();
            else if (k == 1)
                BuildTriangle();
            else
                BuildLShape();
            m_figurePlaces[static_cast<std::size_t>(q)] = m_lastPlace;
        }
        if (m_sizesTaken.first >= m_sizesTaken.second)
            break;
        m_sizeCeiling = m_sizesTaken.first;
        rng() = draws;
    }
    m_sizeCeiling = 0;
}

QString frmPerimeterArea::GetUnitText()
{
    return DrawFigureUnitText([this](int k) { return chkUnits[k].value() == vbChecked; });
}

int frmPerimeterArea::DecimalPlaces() { return DrawFigureDecimalPlaces(chkDecimals[0].value() == vbChecked); }

void frmPerimeterArea::WriteSides(const std::vector<double>& numbers, int places, const QString& unit)
{
    m_zeroSide = false;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // The number times 0.1 or 0.01, written plainly: multiples of ten lose their decimals.
        const long long number = static_cast<long long>(numbers[k]);
        m_zeroSide = m_zeroSide || number <= 0;
        auto known = std::find_if(m_sideTexts.begin(), m_sideTexts.end(),
                                  [number](const std::pair<long long, QString>& t) { return t.first == number; });
        if (known == m_sideTexts.end()) {
            const Decimal v = Decimal(number) * Decimal::fromParts(false, 1, places);
            known = m_sideTexts.insert(m_sideTexts.end(), {number, CStr(QVariant::fromValue(v)) + unit});
        }
        // A number the figure's last size gave it already keeps its caption (and its
        // measured size).
        Label* l = side(static_cast<int>(k) + 1);
        if (l->caption() != known->second)
            l->setCaption(known->second);
        l->setVisible(true);
    }
}

void frmPerimeterArea::WriteAnswer(int figure, const QString& unit)
{
    const int count = figure == Rectangle ? 2 : figure == LShape ? 4 : 3;
    QStringList texts;
    for (int k = 1; k <= count; ++k)
        texts << side(k)->caption();
    Label& answer = lblAnswer[CurrentQuestion];
    answer.setCaption(QString());
    answer.setCaption(AnswerFor(ActivityOption(), figure, texts, !unit.isEmpty(), chkDecimals[0].value() == vbChecked));
}

QRectF frmPerimeterArea::FigureExtent() const
{
    QRectF r;
    auto add = [&r](const QRectF& part) { r = r.isNull() ? part : r.united(part); };
    for (int k = 1; k <= 4; ++k)
        if (Label* l = side(k); l && l->visible())
            add(QRectF(l->left(), l->top(), l->width(), l->height()));
    for (int k = 1; k <= 6; ++k)
        if (Line* e = edge(k); e && e->visible())
            add(QRectF(QPointF(std::min(e->x1(), e->x2()), std::min(e->y1(), e->y2())),
                       QPointF(std::max(e->x1(), e->x2()), std::max(e->y1(), e->y2()))));
    return r;
}

QRectF frmPerimeterArea::NumberInk(const Label& number)
{
    return number.ink().marginsAdded(PrintedInkReach(number.caption(), number.font()));
}

double frmPerimeterArea::GrownLength(double drawn, double room) const
{
    const double most = std::floor(room);
    if (drawn >= most)
        return most;
    return drawn + std::ceil((most - drawn) * m_growth - 1e-9);
}

bool frmPerimeterArea::FitInCell(const std::function<void(double, double, double, double)>& place)
{
    // The numbers at the worksheet's size first; a figure whose numbers run into each
    // other or across its edges at that size (grown as far as its cell allows) takes them
    // smaller, down to the smallest print size.
    std::vector<double> sizes = FittingFontSizes(WS().Font().sngSize);
    const double smallest = sizes.back();
    if (m_sizeCeiling > 0)
        sizes.erase(std::remove_if(sizes.begin(), sizes.end(),
                                   [&](double s) { return s > m_sizeCeiling && s != smallest; }),
                    sizes.end());
    const auto taken = [&](double size, bool fits) {
        m_sizesTaken = {std::min(m_sizesTaken.first, size), std::max(m_sizesTaken.second, size)};
        return fits;
    };
    // Each number by its own side where some size allows it, else only clear of the rest.
    struct Restore {
        bool& bySide;
        double& growth;
        ~Restore() { bySide = true, growth = 0; }
    } restore{m_bySide, m_growth};
    const auto setSize = [&](double size) {
        for (int k = 1; k <= 4; ++k)
            if (Label* l = side(k); l && l->fontSize() != size)
                l->setFontSize(size);
    };
    for (bool bySide : {true, false}) {
        m_bySide = bySide;
        // Placed again, the figure is drawn where it was, its numbers clear inside its cell
        // (which may reach below the question area once the page stands in the middle of it:
        // the numbers' ink keeps inside the area); only where they cannot be is it drawn
        // afresh in its cell, from the same draws.
        if (m_replacing) {
            const FigurePlace at = m_figurePlaces[static_cast<std::size_t>(CurrentQuestion)];
            const Shape* c = cell();
            const QRectF room(c->left(), c->top(), c->width(), c->height());
            const auto& page = WS().Page();
            const QRectF area(page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth, page.sngWrkSpcHeight);
            const auto inside = [](const QRectF& r, const QRectF& in) {
                return r.left() >= in.left() - 0.01 && r.top() >= in.top() - 0.01 && r.right() <= in.right() + 0.01 &&
                       r.bottom() <= in.bottom() + 0.01;
            };
            for (double size : sizes) {
                setSize(size);
                m_lastPlace = at;
                m_growth = at.growth;
                for (int k = 1; k <= 6; ++k)
                    edge(k)->setVisible(false);
                place(room.left() + at.left, room.top() + at.top, at.width, at.height);
                bool inArea = true;
                for (int k = 1; k <= 4; ++k)
                    if (const Label* l = side(k); l && l->visible())
                        inArea = inArea && inside(NumberInk(*l), area);
                if (!m_zeroSide && NumbersStandClear() && inside(FigureExtent(), room) && inArea)
                    return taken(size, true);
            }
        }
        for (double size : sizes) {
            setSize(size);
            // The figure as drawn; where its numbers do not stand clear, grown to the whole
            // room of its cell (numbers a low or narrow figure cannot hold stand clear in a
            // larger one), and where they stand clear so, grown by the fewest steps of
            // kGrowSteps that they do at, found by halving.
            const auto clearAt = [&](int step) {
                m_growth = static_cast<double>(step) / kGrowSteps;
                PlaceInCell(place);
                return !m_zeroSide && NumbersStandClear();
            };
            if (clearAt(0))
                return taken(size, true);
            if (!clearAt(kGrowSteps))
                continue;
            int fails = 0, fits = kGrowSteps;
            while (fits - fails > 1) {
                const int mid = (fails + fits) / 2;
                (clearAt(mid) ? fits : fails) = mid;
            }
            if (fits == kGrowSteps || !clearAt(fits))
                clearAt(kGrowSteps);
            return taken(size, true);
        }
    }
    m_replaceFailed = m_replaceFailed || m_replacing;
    return taken(sizes.back(), false);
}

bool frmPerimeterArea::NumberStandsClear(int k) const { return NumberKeepsClear(k, kNumberClearance); }

bool frmPerimeterArea::NumberKeepsClear(int k, double clearance) const
{
    const Label* l = side(k);
    return !l || !l->visible() || ObstaclesFor(k).keptClearBy(NumberInk(*l), clearance);
}

frmPerimeterArea::NumberObstacles frmPerimeterArea::ObstaclesFor(int k) const
{
    NumberObstacles obstacles;
    // Room for every number and edge a figure has, made once.
    obstacles.numbers.reserve(4);
    obstacles.edges.reserve(6);
    for (int j = 1; j <= 4; ++j)
        if (const Label* other = side(j); j != k && other && other->visible())
            obstacles.numbers.push_back(NumberInk(*other));
    for (int j = 1; j <= 6; ++j)
        if (const Line* e = edge(j); e && e->visible()) {
            obstacles.edges.emplace_back(QPointF(e->x1(), e->y1()), QPointF(e->x2(), e->y2()));
            obstacles.edgeExtra.push_back(std::max(0.0, TextRoomFromRule(*e) - kNumberClearance));
        }
    return obstacles;
}

bool frmPerimeterArea::NumberObstacles::meets(std::size_t j, const QRectF& room) const
{
    if (j < numbers.size())
        return room.intersects(numbers[j]);
    const auto& [from, to] = edges[j - numbers.size()];
    const double extra = extraOf(j - numbers.size());
    return SegmentMeetsBox(from, to, room.adjusted(-extra, -extra, extra, extra));
}

bool frmPerimeterArea::NumberObstacles::keptClearBy(const QRectF& ink, double clearance, std::size_t skip)
{
    const QRectF room = ink.adjusted(-clearance, -clearance, clearance, clearance);
    const std::size_t count = numbers.size() + edges.size();
    if (m_lastInWay < count && m_lastInWay != skip && meets(m_lastInWay, room))
        return false;
    for (std::size_t j = 0; j < count; ++j)
        if (j != skip && j != m_lastInWay && meets(j, room)) {
            m_lastInWay = j;
            return false;
        }
    return true;
}

std::vector<std::pair<double, double>> frmPerimeterArea::NumberObstacles::surelyInWay(const QRectF& ink,
                                                                                   double clearance, QPointF along,
                                                                                   QPointF offset) const
{
    std::vector<std::pair<double, double>> stretches;
    stretches.reserve(numbers.size() + edges.size());
    const int axis = along.y() == 0 && std::abs(along.x()) == 1 ? 0 : along.x() == 0 && std::abs(along.y()) == 1 ? 1 : -1;
    if (axis < 0)
        return stretches;
    const int across = 1 - axis;
    const double sign = axis == 0 ? along.x() : along.y();
    const auto lo = [](const QRectF& r, int a) { return a == 0 ? r.left() : r.top(); };
    const auto hi = [](const QRectF& r, int a) { return a == 0 ? r.right() : r.bottom(); };
    const auto on = [](QPointF p, int a) { return a == 0 ? p.x() : p.y(); };
    // Far more than the rounding of the exact checks on a page's coordinates, far less than
    // anything a page shows.
    constexpr double sure = 1e-6;
    // The room the ink must keep clear, shrunk by the margin: what meets it meets the room
    // whatever the rounding.
    const auto roomFor = [&](double keep) {
        return ink.translated(offset).adjusted(-keep + sure, -keep + sure, keep - sure, keep - sure);
    };
    QRectF room = roomFor(clearance);
    double band0 = lo(room, across), band1 = hi(room, across);
    double m0 = lo(room, axis), m1 = hi(room, axis);
    // The room moved by u along the axis spans [m0 + u, m1 + u]; it meets [from, to] there
    // for u in [from - m1, to - m0], that is s = sign * u.
    const auto meetsFor = [&](double from, double to) {
        double sFrom = sign > 0 ? from - m1 : m0 - to, sTo = sign > 0 ? to - m0 : m1 - from;
        sFrom += sure, sTo -= sure;
        if (sFrom <= sTo)
            stretches.emplace_back(sFrom, sTo);
    };
    for (const QRectF& n : numbers)
        if (n.width() > 0 && n.height() > 0 && band0 < hi(n, across) && lo(n, across) < band1)
            meetsFor(lo(n, axis), hi(n, axis));
    for (std::size_t j = 0; j < edges.size(); ++j) {
        const auto& [a, b] = edges[j];
        room = roomFor(clearance + extraOf(j));
        band0 = lo(room, across), band1 = hi(room, across);
        m0 = lo(room, axis), m1 = hi(room, axis);
        // The part of the edge within the room's band across the axis.
        double t0 = 0, t1 = 1;
        const double start = on(a, across), rise = on(b, across) - start;
        if (rise == 0) {
            if (start < band0 || start > band1)
                continue;
        } else {
            const double ta = (band0 - start) / rise, tb = (band1 - start) / rise;
            t0 = std::max(t0, std::min(ta, tb));
            t1 = std::min(t1, std::max(ta, tb));
            if (t0 > t1)
                continue;
        }
        const double p0 = on(a, axis) + t0 * (on(b, axis) - on(a, axis));
        const double p1 = on(a, axis) + t1 * (on(b, axis) - on(a, axis));
        meetsFor(std::min(p0, p1), std::max(p0, p1));
    }
    return stretches;
}

bool frmPerimeterArea::PlaceClear(int k, const NumberRoom& room)
{
    Label* l = side(k);
    if (!l)
        return true;
    const double left = l->left(), top = l->top();
    const int first = static_cast<int>(std::ceil(room.alongMin / kNumberStep - 1e-9));
    const int last = static_cast<int>(std::floor(room.alongMax / kNumberStep + 1e-9));
    const int far = std::max(0, static_cast<int>(std::floor(room.awayMax / kNumberStep + 1e-9)));
    // Places by their number of steps from the first one, nearest first: one with room to
    // spare, else, where the arm is too narrow for that, the nearest that stands clear.
    const int most = std::max({-first, last, 0}) + far;
    // Each place is judged by the ink the number would have there; it moves once, to the
    // place found. Nothing else moves meanwhile. One walk over the places serves both
    // clearances: a place without the room to spare may still be the nearest that stands
    // clear, and a place that does not stand clear has no room to spare either.
    if (!l->visible())
        return true;
    NumberObstacles obstacles = ObstaclesFor(k);
    const Label::InkPlaces ink = l->inkPlaces();
    const QMarginsF printed = PrintedInkReach(l->caption(), l->font());
    std::optional<QPointF> nearestClear;
    // Per row of places (steps away from the side), the stretches along it where the
    // number surely runs into an obstacle, worked out when the walk first comes to the
    // row: a place there does not stand clear and needs no closer look.
    const QRectF home = ink.at(left, top).marginsAdded(printed);
    std::vector<std::optional<std::vector<std::pair<double, double>>>> inWay(static_cast<std::size_t>(far) + 1);
    const auto surelyInWayAt = [&](int i, int out) {
        auto& row = inWay[static_cast<std::size_t>(out)];
        if (!row)
            row = obstacles.surelyInWay(home, kNumberClearance, room.along, room.away * (out * kNumberStep));
        const double s = i * kNumberStep;
        return std::any_of(row->begin(), row->end(),
                           [s](const std::pair<double, double>& r) { return s >= r.first && s <= r.second; });
    };
    const auto roomyAt = [&](double x, double y) {
        const QRectF at = ink.at(x, y).marginsAdded(printed);
        if (!obstacles.keptClearBy(at, kNumberClearance) || !NumberBySide(k, at))
            return false;
        if (obstacles.keptClearBy(at, kRoomyNumberClearance))
            return true;
        if (!nearestClear)
            nearestClear = QPointF(x, y);
        return false;
    };
    const auto moveTo = [&](double x, double y) {
        l->move(x, y);
        return true;
    };
    if (roomyAt(left, top))
        return moveTo(left, top);
    for (int reach = 1; reach <= most; ++reach) {
        for (int out = 0; out <= std::min(reach, far); ++out) {
            const int slide = reach - out;
            for (int i : {slide, -slide}) {
                if (i < first || i > last || (i == -slide && slide == 0))
                    continue;
                if (surelyInWayAt(i, out))
                    continue;
                const QPointF by = (room.along * i + room.away * out) * kNumberStep;
                if (roomyAt(left + by.x(), top + by.y()))
                    return moveTo(left + by.x(), top + by.y());
            }
        }
    }
    if (nearestClear)
        return moveTo(nearestClear->x(), nearestClear->y());
    l->move(left, top);
    return false;
}

bool frmPerimeterArea::NumbersStandClear() const
{
    // Every visible number's ink and the edges gathered once; each number is judged against
    // the others'.
    NumberObstacles all = ObstaclesFor(0);
    for (std::size_t k = 0; k < all.numbers.size(); ++k)
        if (!all.keptClearBy(all.numbers[k], kNumberClearance, k))
            return false;
    for (int k = 1; k <= 4; ++k)
        if (const Label* l = side(k); l && l->visible() && !NumberBySide(k, l->ink()))
            return false;
    return true;
}

void frmPerimeterArea::NameSides(const std::vector<std::vector<int>>& edges)
{
    m_namedEdges.fill(0);
    for (std::size_t k = 0; k < edges.size() && k + 1 < m_namedEdges.size(); ++k)
        for (int j : edges[k])
            m_namedEdges[k + 1] |= 1u << (j - 1);
}

bool frmPerimeterArea::NumberBySide(int k, const QRectF& ink) const
{
    if (!m_bySide)
        return true;
    const auto bySide = [&](const QRectF& at) {
        double own = std::numeric_limits<double>::infinity(), other = own;
        for (int j = 1; j <= 6; ++j) {
            const Line* e = edge(j);
            if (!e || !e->visible())
                continue;
            const double d = SegmentToBox(QPointF(e->x1(), e->y1()), QPointF(e->x2(), e->y2()), at);
            double& nearest = (m_namedEdges[static_cast<std::size_t>(k)] >> (j - 1)) & 1u ? own : other;
            nearest = std::min(nearest, d);
        }
        return std::isinf(own) || own + kSideMargin <= other;
    };
    // As the page shows it and as the printer sets it: a size the printer sets a little
    // smaller than twice the canvas's draws the number's ink nearer its top left.
    const Label* l = side(k);
    if (!bySide(ink))
        return false;
    if (PrintedLabelSize(l->fontSize()) == 2 * l->fontSize())
        return true;
    const QRectF shown = l->ink();
    const QRectF set = PrintedTextInk(l->caption(), l->font()).translated(l->left(), l->top());
    return bySide(set.translated(ink.topLeft() - shown.topLeft()));
}

QRectF frmPerimeterArea::CellRoom()
{
    const Shape* c = cell();
    const auto& page = WS().Page();
    return QRectF(c->left(), c->top(), c->width(), c->height())
        .intersected(QRectF(page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth, page.sngWrkSpcHeight));
}

void frmPerimeterArea::PlaceInCell(const std::function<void(double, double, double, double)>& place)
{
    const QRectF room = CellRoom();
    const double x = room.left(), y = room.top(), width = room.width(), height = room.height();
    double dx = 0, dy = 0, w = width, h = height;
    for (int attempt = 0; attempt < 40; ++attempt) {
        for (int k = 1; k <= 6; ++k)
            edge(k)->setVisible(false);
        // The box on whole units (worksheet files keep line ends so).
        const double left = std::ceil(x + dx - 1e-9), top = std::ceil(y + dy - 1e-9);
        const double roomWidth = std::max(w - (left - x - dx), 1.0), roomHeight = std::max(h - (top - y - dy), 1.0);
        m_lastPlace = {left - x, top - y, roomWidth, roomHeight, m_growth};
        place(left, top, roomWidth, roomHeight);
        const QRectF r = FigureExtent();
        const double outLeft = x - r.left(), outRight = r.right() - (x + width);
        const double outTop = y - r.top(), outBottom = r.bottom() - (y + height);
        if (outLeft <= 0.01 && outRight <= 0.01 && outTop <= 0.01 && outBottom <= 0.01)
            return;
        // What reaches out narrows the room; what reaches out at the left or top moves the
        // figure in as well; by whole units, as the box stands and measures.
        const auto step = [](double out) { return std::ceil(out - 0.01); };
        if (outLeft > 0.01)
            dx += step(outLeft), w -= step(outLeft);
        if (outRight > 0.01)
            w -= step(outRight);
        if (outTop > 0.01)
            dy += step(outTop), h -= step(outTop);
        if (outBottom > 0.01)
            h -= step(outBottom);
    }
}

void frmPerimeterArea::BuildRectangle()
{
    const int p = 1 + DrawBelow(2);
    const double r = Rnd(), r2 = Rnd();
    const int size = SizeOption();
    const int c = size == Small ? 4 + DrawBelow(5) : 1 + DrawBelow(3);
    const int m = size == Large ? 2 + DrawBelow(3) : 1;
    const int places = DecimalPlaces();
    const QString unit = GetUnitText();
    // The height gives either upright side, the width either level one.
    NameSides({{3, 4}, {1, 2}});
    FitInCell([&](double L, double T, double W, double H) {
        const double w = GrownLength(std::floor(p == 1 ? 0.3 * W * r + 0.7 * W : 0.7 * W * r + 0.3 * W), W);
        const double h = GrownLength(std::floor(p == 1 ? 0.6 * H * r2 + 0.4 * H : 0.3 * H * r2 + 0.7 * H), H);
        box()->move(L, T, w, h);
        edge(1)->setPoints(L, T, L + w, T);
        edge(2)->setPoints(L, T + h, L + w, T + h);
        edge(3)->setPoints(L, T, L, T + h);
        edge(4)->setPoints(L + w, T, L + w, T + h);
        for (int k = 1; k <= 4; ++k)
            edge(k)->setVisible(true);
        WriteSides({std::floor(h / c) * m, std::floor(w / c) * m}, places, unit);
        Label* height = side(1);
        Label* width = side(2);
        height->move(L + 1.5, T + h / 2 - height->height() / 2);
        width->move(L + w / 2 - width->width() / 2, TopOnEdge(*width, T + h, *edge(2)));
        // A figure too low for its height to stand nearer its upright sides than its level
        // ones inside takes it outside, left of its left side.
        if (!NumberBySide(1, height->ink()))
            height->setLeft(L - height->width() - 1.5);
        // A figure too low for both numbers inside takes its width under the bottom edge.
        if (!NumbersStandClear())
            width->setTop(TopBelowEdge(*width, T + h, *edge(2)));
    });
    WriteAnswer(Rectangle, unit);
}

void frmPerimeterArea::BuildTriangle()
{
    const int p = 1 + DrawBelow(2);
    const double r = Rnd(), r2 = Rnd();
    const int size = SizeOption();
    const double e = size == Small ? 0.25 : size == Medium ? 0.5 : 1.0;
    const int kind = DrawBelow(3);
    const int places = DecimalPlaces();
    const QString unit = GetUnitText();
    // The height gives the upright side (an isosceles triangle's line from its apex), the
    // base the level one, the third number a slanting side.
    if (kind == 0)
        NameSides({{3}, {2}, {1}});
    else if (kind == 1)
        NameSides({{4}, {2}, {1}});
    else
        NameSides({{4}, {2}, {1, 3}});
    FitInCell([&](double L, double T, double W, double H) {
        const double w = GrownLength(std::floor(p == 1 ? 0.3 * W * r + 0.7 * W : 0.7 * W * r + 0.3 * W), W);
        const double h = GrownLength(std::floor(p == 1 ? 0.6 * H * r2 + 0.4 * H : 0.3 * H * r2 + 0.7 * H), H);
        box()->move(L, T, w, h);
        const double a = std::floor(h * e);
        const double b = std::floor(w * e);
        // The third side of the drawn shape, rounded to a whole number (halves to even).
        const double s = RoundHalfEven(kind < 2 ? std::sqrt(b * b + a * a) : std::sqrt((b / 2) * (b / 2) + a * a));
        edge(2)->setPoints(L, T + h, L + w, T + h);
        edge(2)->setVisible(true);
        if (kind == 0) {
            edge(3)->setPoints(L, T, L, T + h);
            edge(1)->setPoints(L, T, L + w, T + h);
            edge(3)->setVisible(true);
        } else if (kind == 1) {
            edge(4)->setPoints(L + w, T, L + w, T + h);
            edge(1)->setPoints(L, T + h, L + w, T);
            edge(4)->setVisible(true);
        } else {
            edge(1)->setPoints(L, T + h, L + w / 2, T);
            edge(3)->setPoints(L + w / 2, T, L + w, T + h);
            edge(4)->setPoints(L + w / 2, T, L + w / 2, T + h);
            edge(3)->setVisible(true);
            edge(4)->setVisible(true);
        }
        edge(1)->setVisible(true);
        WriteSides({a, b, s}, places, unit);
        Label* height = side(1);
        Label* base = side(2);
        Label* third = side(3);
        if (kind == 0) {
            height->move(L + 1.5, T + h / 2);
            base->move(L + w / 2 - base->width() / 2, TopBelowEdge(*base, T + h, *edge(2)));
            third->move(L + w / 2, T + h / 2 - 9);
        } else if (kind == 1) {
            height->move(L + w - height->width() - 1.5, T + h / 2);
            base->move(L + w / 2 - base->width() / 2, TopBelowEdge(*base, T + h, *edge(2)));
            third->move(L + w / 2 - third->width(), T + h / 2 - 9);
        } else {
            height->move(L + w / 2 + 1.5, T + h / 2);
            base->move(L + w / 2 - base->width() - 1.5, TopBelowEdge(*base, T + h, *edge(2)));
            third->move(L + w / 4 - third->width(), T + h / 2 - 9);
        }
        // A right triangle too narrow for its height inside takes it outside its upright
        // side; the number of the slanting side rises clear of it.
        if (kind < 2 && !NumberStandsClear(1))
            height->setLeft(kind == 0 ? L - height->width() - 1.5 : L + w + 1.5);
        // One too low for it to stand nearer its upright side than its base takes it outside,
        // beside the middle of that side.
        if (kind < 2 && !NumberBySide(1, height->ink()))
            height->move(kind == 0 ? L - height->width() - 1.5 : L + w + 1.5, T + h / 2 - height->height() / 2);
        // An isosceles triangle's height number goes down its line, where the triangle is
        // wider, but stays above the base.
        if (kind == 2)
            PlaceClear(1, {QPointF(0, 1), 0, T + h - height->top() - height->height(), QPointF(1, 0), 0});
        for (int step = 0; step < 40 && !NumberStandsClear(3); ++step)
            third->setTop(third->top() - 1);
    });
    WriteAnswer(kind < 2 ? RightTriangle : IsoscelesTriangle, unit);
}

void frmPerimeterArea::BuildLShape()
{
    const int q = 1 + DrawBelow(2);
    const double r = Rnd(), r2 = Rnd();
    const double nCut = DrawBelow(2) == 0 ? 0.4 : 0.6;
    const double mCut = DrawBelow(2) == 0 ? 0.6 : 0.4;
    const int o = DrawBelow(2);
    const int size = SizeOption();
    const int c = size == Small ? 4 + DrawBelow(5) : 1 + DrawBelow(3);
    const int m = size == Large ? 2 + DrawBelow(3) : 1;
    const int places = DecimalPlaces();
    const QString unit = GetUnitText();
    // A length over the divisor, in single precision, to the nearest whole number (halves
    // to even).
    const auto scaled = [c](double length) {
        return RoundHalfEven(static_cast<double>(static_cast<float>(length) / static_cast<float>(c)));
    };
    // The whole height and width give the outer upright and level sides that run the whole
    // way, the notch's the inner upright (linVQuad5) and level (linVQuad6) ones.
    if (o == 0)
        NameSides({{3}, {2}, {5}, {6}});
    else
        NameSides({{4}, {1}, {5}, {6}});
    FitInCell([&](double L, double T, double W, double H) {
        const double w = GrownLength(std::floor(q == 1 ? 0.5 * W * r + 0.5 * W : 0.2 * W * r + 0.8 * W), W);
        const double h = GrownLength(std::floor(q == 1 ? 0.5 * H * r2 + 0.5 * H : 0.2 * H * r2 + 0.8 * H), H);
        const double N = nCut * w, M = mCut * h;
        box()->move(L, T, w, h);
        if (o == 0) {
            edge(1)->setPoints(L, T, L + N, T);
            edge(2)->setPoints(L, T + h, L + w, T + h);
            edge(3)->setPoints(L, T, L, T + h);
            edge(4)->setPoints(L + w, T + M, L + w, T + h);
            edge(5)->setPoints(L + N, T, L + N, T + M);
            edge(6)->setPoints(L + N, T + M, L + w, T + M);
        } else {
            edge(1)->setPoints(L, T, L + w, T);
            edge(2)->setPoints(L + N, T + h, L + w, T + h);
            edge(3)->setPoints(L, T, L, T + M);
            edge(4)->setPoints(L + w, T, L + w, T + h);
            edge(5)->setPoints(L + N, T + M, L + N, T + h);
            edge(6)->setPoints(L, T + M, L + N, T + M);
        }
        for (int k = 1; k <= 6; ++k)
            edge(k)->setVisible(true);
        const double notchHeight = o == 0 ? M : h - M;
        const double notchWidth = o == 0 ? w - N : N;
        WriteSides({scaled(h) * m, scaled(w) * m, scaled(notchHeight) * m, scaled(notchWidth) * m}, places,
                   unit);
        Label* height = side(1);
        Label* width = side(2);
        Label* third = side(3);
        Label* fourth = side(4);
        const Line* upright = edge(5);
        const Line* level = edge(6);
        const double uprightMiddle = (upright->y1() + upright->y2()) / 2;
        const double levelMiddle = level->x1() + (level->x2() - level->x1()) / 2;
        // The room of a number beside a side that runs from `from` to `to` (down an upright
        // side, across a level one).
        const auto along = [](const Label* l, bool upright, double from, double to, QPointF away, double awayMax) {
            const double middle = upright ? l->top() + l->height() / 2 : l->left() + l->width() / 2;
            return NumberRoom{upright ? QPointF(0, 1) : QPointF(1, 0), from - middle, to - middle, away,
                              std::max(0.0, awayMax)};
        };
        // A number that finds no clear place by its side where it stands first tries the
        // other side of its edge: outside the figure for the whole height and width, in the
        // other arm or the notch for the notch's numbers. Where neither has room, it stays
        // where it stood first.
        const auto placeEither = [&](int k, const NumberRoom& room, QPointF other,
                                     const std::function<NumberRoom(const Label*)>& otherRoom) {
            if (PlaceClear(k, room) || !m_bySide)
                return;
            Label* l = side(k);
            const QPointF first(l->left(), l->top());
            l->move(other.x(), other.y());
            if (!PlaceClear(k, otherRoom(l)))
                l->move(first.x(), first.y());
        };
        const auto middleOf = [](const Label* l, double along) { return along - l->height() / 2; };
        const auto centreOf = [](const Label* l, double along) { return along - l->width() / 2; };
        if (o == 0) {
            height->move(L + 1.5, T + h / 2 - height->height() / 2);
            width->move(L + w / 2 - width->width() / 2, T + h - width->height() + 0.75);
            third->move(upright->x1() + 1.5, uprightMiddle - third->height() / 2);
            fourth->move(levelMiddle - fourth->width() / 2 - 3, level->y1());
            // Each number that touches an edge or another number slides along its side, its
            // middle beside it, or steps away from it within the arm it stands in.
            placeEither(1, along(height, true, T, T + h, {1, 0}, N - 3 - height->width()),
                        {L - height->width() - 1.5, middleOf(height, T + h / 2)},
                        [&](const Label* l) { return along(l, true, T, T + h, {-1, 0}, 0); });
            placeEither(2, along(width, false, L, L + w, {0, -1}, h - M - width->height()),
                        {centreOf(width, L + w / 2), TopBelowEdge(*width, T + h, *edge(2))},
                        [&](const Label* l) { return along(l, false, L, L + w, {0, 1}, 0); });
            placeEither(3, along(third, true, T, T + M, {1, 0}, w - N - 3 - third->width()),
                        {upright->x1() - third->width() - 1.5, middleOf(third, uprightMiddle)},
                        [&](const Label* l) { return along(l, true, T, T + M, {-1, 0}, N - 3 - l->width()); });
            placeEither(4, along(fourth, false, L + N, L + w, {0, 1}, h - M - fourth->height()),
                        {centreOf(fourth, levelMiddle), TopAboveEdge(*fourth, level->y1(), *level)},
                        [&](const Label* l) { return along(l, false, L + N, L + w, {0, -1}, M - l->height()); });
        } else {
            height->move(L + w - height->width() - 0.75, T + h / 2 - height->height() / 2);
            width->move(L + w / 2, T);
            third->move(upright->x1() - third->width() - 0.75, uprightMiddle - third->height() / 2);
            fourth->move(levelMiddle - fourth->width() / 2 - 3, level->y1() - fourth->height() + 0.75);
            placeEither(1, along(height, true, T, T + h, {-1, 0}, w - N - 3 - height->width()),
                        {L + w + 1.5, middleOf(height, T + h / 2)},
                        [&](const Label* l) { return along(l, true, T, T + h, {1, 0}, 0); });
            placeEither(2, along(width, false, L, L + w, {0, 1}, M - width->height()),
                        {centreOf(width, L + w / 2), TopAboveEdge(*width, T, *edge(1))},
                        [&](const Label* l) { return along(l, false, L, L + w, {0, -1}, 0); });
            placeEither(3, along(third, true, T + M, T + h, {-1, 0}, N - 3 - third->width()),
                        {upright->x1() + 1.5, middleOf(third, uprightMiddle)},
                        [&](const Label* l) { return along(l, true, T + M, T + h, {1, 0}, w - N - 3 - l->width()); });
            placeEither(4, along(fourth, false, L, L + N, {0, -1}, M - fourth->height()),
                        {centreOf(fourth, levelMiddle), TopBelowEdge(*fourth, level->y1(), *level)},
                        [&](const Label* l) { return along(l, false, L, L + N, {0, 1}, h - M - l->height()); });
        }
    });
    WriteAnswer(LShape, unit);
}

void frmPerimeterArea::FinalLayout()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    // Each answer line holds the widest answer the options give in the cells, at the size
    // the answers print.
    const QString widest = n >= 1 ? WidestAnswer(Shape1[1].width(), Shape1[1].height(), lblAnswer[1].font()) : QString();
    const auto answerRoom = [&](const Label& answer) { return std::max(answer.width(), textWidth(widest, answer.font())); };
    const auto place = [&] {
        const double numberWidth = n >= 1 ? lblNumber[1].width() : 0;
        for (int i = 1; i <= n; ++i) {
            const Label& number = lblNumber[i];
            Label& answer = lblAnswer[i];
            answer.move(number.left() + number.width() / 2 + kAnswerStart, number.top());
            Line& line = ALine[i];
            const double x = number.left() + kLineStart * numberWidth;
            // Under the answer, its figures a point of paper above the line's printed stroke.
            const double y = RuleBelowText(answer.top() + answer.height(), answer, line);
            line.setPoints(x, y, std::max(x + kLineLength, answer.left() + answerRoom(answer)), y);
            line.setVisible(true);
        }
    };
    runStep("FinalLayout", [&] { ShowPerRowNote(); });
    // Laid out for another font or other lines, the figures stay as they are and their
    // numbers are placed again, to stand clear of the lines as they now print (a figure whose
    // numbers cannot is drawn again in its cell from the same draws). The program's own random
    // sequence goes on as it stood. Where a figure cannot hold its numbers even so, the page
    // is drawn anew, cells and all, as a new page setup draws it.
    runStep("FinalLayout", [&] {
        if (!m_figureDraws || m_placedFor == PlacedFor())
            return;
        {
            const RandomSource running = rng();
            rng() = *m_figureDraws;
            m_replacing = true;
            m_replaceFailed = false;
            struct Done {
                frmPerimeterArea& form;
                RandomSource running;
                ~Done() { form.m_replacing = false, rng() = running; }
            } done{*this, running};
            BuildFigures();
        }
        if (m_replaceFailed) {
            const bool answersShown = n >= 1 && lblAnswer[1].visible();
            ClearControls();
            LayoutQuestionCells();
            m_figureDraws = rng();
            BuildFigures();
            if (answersShown)
                Answers();
        }
        m_placedFor = PlacedFor();
    });
    // Answers too long for their figure's cell are set smaller: the widest the options give
    // as well as those on the page.
    runStep("FinalLayout", [&] {
        // The numbers do not change with the answers' size: they are set up once.
        picWorksheet()->cls();
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, page.intQuestionsPerRow, page.intNumbering,
                             WS().Font().lngColor);
        // Each answer, and the line it is written on, stands above its figure's cell too: its
        // figures a point of paper from the printed top side of a figure standing at the
        // cell's top, the line a point from it.
        FitBySize(ArrayLabels({lblAnswer}), [&] {
            place();
            for (int i = 1; i <= n; ++i) {
                const Label& answer = lblAnswer[i];
                const Shape& c = Shape1[i];
                if (answer.left() + answerRoom(answer) > c.left() + c.width() + 0.01)
                    return false;
                const Line* top = m_edges[0].at(i);
                const Line& line = ALine[i];
                const double topInk = top ? RuleInkWidth(*top) / 2 : 0;
                if (top && NumberInk(answer).bottom() + TextRoomFromRule(*top) > c.top() + 0.01)
                    return false;
                if (line.y1() + RuleInkWidth(line) / 2 + 0.5 + topInk > c.top() + 0.01)
                    return false;
            }
            return true;
        });
    });
    // New figures go to the middle of the question area with their numbers, by whole units.
    runStep("FinalLayout", [&] { m_block.centre(*this, questionArrays(), [this] { FinalLayout(); }); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
