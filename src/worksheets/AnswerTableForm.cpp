#include "worksheets/AnswerTableForm.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include <QVarLengthArray>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/DigitForm.h"
#include "platform/controls/Controls.h"
#include "platform/page/Drawing.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/PanelParts.h"
#include "worksheets/tables/TableLayout.h"

namespace tv {

namespace {

// The size of the column heads.
constexpr double kHeaderSize = 6.75;
// A list starts this far in from its cell's left side.
constexpr double kListInset = 3;
// The question numbers' strip left of the table, and the first column's width.
constexpr double kNumberStrip = 9;
constexpr double kFirstColumn = 24;
// Below the smallest print size a text still too big shrinks by this factor at a time,
// down to this size at the least.
constexpr double kShrinkStep = 0.95;
constexpr double kSmallestSize = 0.5;
// Labels stacked in one cell stand closer than their boxes by this share of a line: their
// boxes hold room above the figures and below the commas that the printed text never uses.
constexpr double kStackOverlap = 0.15;
// At the least print size, where the table's rows leave no room to spare, stacked labels
// close up further: half a point of paper from one's ink (its commas) to the next's figures.
constexpr double kStackInkGap = 0.25 + 0.005;
// The least print size ("8").
double leastPrintSize()
{
    static const double least = GetScreenFontSize(QStringLiteral("8"));
    return least;
}
// The ink of a label as the printer sets it (page units, where it stands): its ink on the
// canvas, and the part of a unit its printed outline reaches further.
QRectF printedInk(const Label& l)
{
    const QRectF ink = l.ink();
    if (ink.isEmpty())
        return ink;
    const QMarginsF reach = PrintedInkReach(l.caption().simplified(), l.font());
    return ink.marginsAdded(reach);
}
// The printer steps a wrapped text down by its own line pitch, measured at the printed size:
// each line below the first may stand lower on paper than on the canvas by up to this much.
constexpr double kPrintedLineDrift = 0.01;
// The height a row keeps for its circled question number (radius 3, standing 0.75 below
// the row's middle).
constexpr double kNumberCircleRoom = 2 * (3 + 0.75);

// The sizes a cell's text tries, largest first: the worksheet's size and the smaller print
// sizes, then smaller in proportion.
std::vector<double> answerCellSizes(double start)
{
    std::vector<double> sizes = FittingFontSizes(start);
    while (sizes.back() * kShrinkStep >= kSmallestSize)
        sizes.push_back(sizes.back() * kShrinkStep);
    return sizes;
}

// The family's window values of a table page: no answer lines, per-row or numbering
// options; the numbers of the first column (and the second numbers of pairs) edited in
// place, an empty entry only closing the editor.
NumerationForm::WindowValues windowValues(const AnswerTableForm::TableValues& t)
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = t.maxQuestions;
    v.rangeLow = t.rangeLow;
    v.rangeHigh = t.rangeHigh;
    v.adjustGenerates = t.adjustGenerates;
    v.answerLineOption = false;
    v.layoutOptions = false;
    v.editableArrays = {QStringLiteral("lblFirstNum")};
    if (t.pairs)
        v.editableArrays << QStringLiteral("lblSecondNum");
    v.editorMaxLength = t.editorLength;
    v.commitRule = NumerationForm::CommitRule::Plain;
    return v;
}

}  // namespace

// The labels of one cell stacked top to bottom at one size: where each label's top stands
// below the first's and how far down the stack's ink reaches from there. The fitting tries
// a cell at many sizes, in several passes over the table; what a size gives a cell is
// remembered for the rest of the layout, and the labels are set only to the size they keep.
struct AnswerTableForm::StackMemo {
    struct Figures {
        bool fits = false;  // every line fits across
        bool oneLineEach = false;  // every label stands on one line
        double inkTop = 0, inkBottom = 0;
        std::vector<double> tops;
    };
    // Keyed by the cell's first label, the size, the room across and whether lists wrap:
    // captions and fonts stand still while a layout fits the table.
    std::map<std::tuple<const Label*, double, double, bool>, Figures> figures;

    // The labels of each question row's cells (row i at i - 1), which stand still too.
    using Cells = std::array<std::vector<Label*>, 3>;
    std::vector<Cells> rows;
    const Cells& cells(int i) const { return rows[static_cast<std::size_t>(i - 1)]; }

    // The sizes a cell tries from each start.
    const std::vector<double>& sizesFrom(double start)
    {
        auto it = sizes.find(start);
        if (it == sizes.end())
            it = sizes.emplace(start, answerCellSizes(start)).first;
        return it->second;
    }
    std::map<double, std::vector<double>> sizes;
};

class AnswerTableForm::CellStack {
public:
    CellStack(const std::vector<Label*>& labels, double roomAcross, bool wrap, StackMemo& memo)
        : m_labels(labels), m_roomAcross(roomAcross), m_wrap(wrap), m_memo(memo)
    {
    }

    // The figures of the stack at `size`; returns whether every line fits across.
    bool trySize(double size)
    {
        const auto key = std::make_tuple(m_labels.front(), size, m_roomAcross, m_wrap);
        auto it = m_memo.figures.find(key);
        if (it == m_memo.figures.end()) {
            setLabels(size);
            it = m_memo.figures.emplace(key, m_own).first;
        }
        m_figures = &it->second;
        m_figuresAt = size;
        return m_figures->fits;
    }

    // Whether the stack's ink is surely taller than `room` at `size`, judged from the size
    // tried last without setting the labels: texts that keep their lines scale with the size.
    // Texts that do not wrap keep them at any size; wrapped lists only while each stands on
    // one line, and at a smaller size, where it surely still fits across (the sizes tried
    // stand a twentieth apart at least).
    // The measuring font's line height is a whole pixel and each glyph's box is rounded by
    // part of one (a pixel is a hundredth of a point), so the judgement allows a few pixels
    // at either size and a fiftieth besides.
    bool surelyTallerThan(double size, double room) const
    {
        return m_figuresAt > 0 && inkFloor(*m_figures, m_figuresAt, size) > room;
    }

    // The least ink height the stack surely has at `size`, from the figures the layout holds
    // for it: those of that size, else those of the nearest larger size that can judge it
    // (as above); 0 when none can.
    double knownInkFloor(double size) const
    {
        const Label* first = m_labels.front();
        const auto end = m_memo.figures.end();
        for (auto it = m_memo.figures.lower_bound(std::make_tuple(first, size, -std::numeric_limits<double>::infinity(), false));
             it != end && std::get<0>(it->first) == first; ++it) {
            const auto& [label, at, room, wrap] = it->first;
            if (room != m_roomAcross || wrap != m_wrap)
                continue;
            if (at == size)
                return it->second.fits ? it->second.inkBottom - it->second.inkTop : std::numeric_limits<double>::infinity();
            if (const double floor = inkFloor(it->second, at, size); floor >= 0)
                return floor;
        }
        return 0;
    }

    // Sets every label to `size` (a list wrapped within the room across, other texts on one
    // line) and stacks them.
    void setLabels(double size)
    {
        if (m_labelsAt == size)
            return;
        m_labelsAt = size;
        double widest = 0;
        bool oneLineEach = true;
        for (Label* l : m_labels) {
            if (l->wordWrap())
                l->setWordWrap(false);
            if (l->fontSize() != size)
                l->setFontSize(size);
            if (m_wrap) {
                WrapWithin(l, m_roomAcross, QString());
                widest = std::max(widest, l->widestLine());
            } else {
                widest = std::max(widest, l->width());
            }
            oneLineEach = oneLineEach && l->lineCount() == 1;
        }
        stack();
        m_own.fits = widest <= m_roomAcross;
        m_own.oneLineEach = oneLineEach;
        m_figures = &m_own;
        m_figuresAt = size;
    }

    double inkTop() const { return m_figures->inkTop; }
    double inkHeight() const { return m_figures->inkBottom - m_figures->inkTop; }
    double top(std::size_t k) const { return m_figures->tops[k]; }

private:
    // The least ink height figures found at `at` allow at `size`; negative when they cannot
    // judge that size.
    double inkFloor(const StackMemo::Figures& f, double at, double size) const
    {
        if (m_wrap && !(f.oneLineEach && size <= 0.98 * at))
            return -1;
        // Labels stacked closer at the least size than above it.
        if (m_labels.size() > 1 && closeUp(size) != closeUp(at))
            return -1;
        const double predicted = (f.inkBottom - f.inkTop) * size / at;
        const double slack = predicted * (0.02 + 0.04 / size + 0.04 / at) + 0.05;
        return predicted - slack;
    }

    void stack()
    {
        bool any = false;
        double y = 0;
        StackMemo::Figures& f = m_own;
        f.tops.assign(m_labels.size(), 0);
        // The foot of the ink of the label above, where it stands (none yet).
        std::optional<double> footAbove;
        for (std::size_t k = 0; k < m_labels.size(); ++k) {
            const Label* l = m_labels[k];
            const QRectF ink = printedInk(*l);
            if (k > 0) {
                y -= kStackOverlap * lineHeight(l->font());
                if (closeUp(l->fontSize()) && footAbove && !ink.isEmpty())
                    y = std::min(y, *footAbove + kStackInkGap - (ink.top() - l->top()));
            }
            f.tops[k] = y;
            if (!ink.isEmpty()) {
                const double drift = std::max(l->lineCount() - 1, 0) * kPrintedLineDrift;
                footAbove = y + ink.bottom() - l->top() + drift;
                const double t = y + ink.top() - l->top(), b = *footAbove;
                f.inkTop = any ? std::min(f.inkTop, t) : t;
                f.inkBottom = any ? std::max(f.inkBottom, b) : b;
                any = true;
            }
            y += l->height();
        }
        // Nothing prints: nothing to fit.
        if (!any)
            f.inkTop = f.inkBottom = 0;
    }

    static bool closeUp(double size) { return size <= leastPrintSize() + 1e-6; }

    const std::vector<Label*>& m_labels;
    double m_roomAcross;
    bool m_wrap;
    StackMemo& m_memo;
    // The figures of the size tried last: the stack's own, or those the memo holds.
    StackMemo::Figures m_own;
    const StackMemo::Figures* m_figures = &m_own;
    // The size this stack last set its labels to, and the size its figures are of (none yet).
    double m_labelsAt = -1;
    double m_figuresAt = -1;
};

double AnswerTableForm::RoomAcross(const Element& cell, CellAlign align)
{
    return std::max(cell.width() - (align == CellAlign::Left ? kListInset : kTableCellPad) - kTableCellPad, 1.0);
}

double AnswerTableForm::CellNeed(const std::vector<Label*>& labels, const Element& cell, CellAlign align, bool wrap,
                                 double size, double gap, StackMemo& memo)
{
    CellStack stack(labels, RoomAcross(cell, align), wrap, memo);
    if (!stack.trySize(size))
        return std::numeric_limits<double>::infinity();
    // A hair more than the ink, so that the row fits it however its rules add up.
    return stack.inkHeight() + 2 * gap + 1e-6;
}

double AnswerTableForm::CellNeedFloor(const std::vector<Label*>& labels, const Element& cell, CellAlign align,
                                      bool wrap, double size, double gap, StackMemo& memo)
{
    return CellStack(labels, RoomAcross(cell, align), wrap, memo).knownInkFloor(size) + 2 * gap;
}

double AnswerTableForm::PlaceInCell(const std::vector<Label*>& labels, const Element& cell, CellAlign align, bool wrap,
                                    double start, double gap, StackMemo& memo, bool place)
{
    if (labels.empty())
        return start;
    const double left = align == CellAlign::Left ? kListInset : kTableCellPad;
    const double roomDown = std::max(cell.height() - 2 * gap, 0.0);
    CellStack stack(labels, RoomAcross(cell, align), wrap, memo);
    // A size at which the captions, each one line a paragraph, are already taller than the
    // cell cannot fit however they wrap: it is passed over without measuring a caption. The
    // ink of a stack is shorter than its boxes by less than one line at either end.
    QVarLengthArray<int, 4> hardLines;
    for (const Label* l : labels)
        hardLines.push_back(hardLineCount(l->caption()));
    auto tooTall = [&](double size) {
        double least = 0;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            const Label* l = labels[k];
            PageFont font = l->font();
            font.size = size;
            const double pitch = lineHeight(font);
            least += l->autoSize() ? hardLines[k] * pitch : l->height();
            // Closed up, a label's figures and the next's stand at least half a line apart.
            least -= (k > 0 ? (size <= leastPrintSize() + 1e-6 ? 0.5 : kStackOverlap) : 0) * pitch;
            if (k == 0)
                least -= pitch;
        }
        return least > roomDown;
    };
    double size = start;
    for (double s : memo.sizesFrom(start)) {
        size = s;
        if (!tooTall(s) && !stack.surelyTallerThan(s, roomDown) && stack.trySize(s) && stack.inkHeight() <= roomDown)
            break;
    }
    if (!place)
        return size;
    // The labels stand at the size found (the smallest tried when nothing fits).
    stack.setLabels(size);
    // The ink centred down the cell.
    const double y = cell.top() + cell.height() / 2 - (2 * stack.inkTop() + stack.inkHeight()) / 2;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        Label* l = labels[k];
        const double x = align == CellAlign::Left ? cell.left() + left : cell.left() + cell.width() / 2 - l->width() / 2;
        l->move(x, y + stack.top(k));
    }
    return size;
}

AnswerTableForm::AnswerTableForm(const WorksheetTypeInfo& type, TableValues table, QWidget* parent)
    : NumerationForm(type, windowValues(table), parent), m_table(std::move(table))
{
    for (int i = 0; i < 2; ++i)
        txtRange(i)->setMaxLength(m_table.rangeLength);
    txtQuestions()->setMaxLength(3);
    if (m_table.pairs) {
        Frame* activities =
            AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 60, 1200, 2600, 900);
        AddOptionGroup(QStringLiteral("optActivity"), activities, m_table.activities, m_table.activityTips, 0);
        optActivity = Bind<OptionButton>(u"optActivity");
    }
    AddPanelText(fraTab(1), kNoOptionsText, 120, 240, 2500, 800, true);

    AddQuestionLabel(QStringLiteral("lblFirstNum"), QStringLiteral("0"));
    if (m_table.pairs)
        AddQuestionLabel(QStringLiteral("lblSecondNum"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblAnswer"), QString());
    AddQuestionLabel(QStringLiteral("lblAnswer2"), QString());
    if (m_table.pairs)
        AddQuestionLabel(QStringLiteral("lblAnswer3"), QString());
    AddQuestionLine(QStringLiteral("linVertical"));
    AddQuestionLine(QStringLiteral("linHorizontal"));
    host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet())->setVisible(false);
    AddPageLabel(QStringLiteral("lblHeader"), 1, m_table.headers.value(0))->setVisible(true);

    lblFirstNum = Bind<Label>(u"lblFirstNum");
    lblAnswer = Bind<Label>(u"lblAnswer");
    lblAnswer2 = Bind<Label>(u"lblAnswer2");
    if (m_table.pairs) {
        lblSecondNum = Bind<Label>(u"lblSecondNum");
        lblAnswer3 = Bind<Label>(u"lblAnswer3");
    }
    linVertical = Bind<Line>(u"linVertical");
    linHorizontal = Bind<Line>(u"linHorizontal");
    Shape1 = Bind<Shape>(u"Shape1");
    lblHeader = Bind<Label>(u"lblHeader");
}

bool AnswerTableForm::PairActivity() const
{
    return m_table.pairs && optActivity.at(1) && optActivity[1].value();
}

int AnswerTableForm::Columns() const { return m_table.pairs && !PairActivity() ? 2 : 3; }

int AnswerTableForm::rowCount() { return std::clamp<int>(WS().Page().intQuestions, 0, maxQuestions()) + 1; }

const Shape& AnswerTableForm::Cell(int r, int c) const { return Shape1[(r - 1) * Columns() + c]; }

std::vector<ElementArray<>> AnswerTableForm::rowArrays() const
{
    std::vector<ElementArray<>> arrays{lblNumber, lblFirstNum};
    if (m_table.pairs)
        arrays.push_back(lblSecondNum);
    arrays.push_back(lblAnswer);
    arrays.push_back(lblAnswer2);
    if (m_table.pairs)
        arrays.push_back(lblAnswer3);
    arrays.push_back(linVertical);
    arrays.push_back(linHorizontal);
    return arrays;
}

std::vector<ElementArray<>> AnswerTableForm::answerArrays() const
{
    if (m_table.pairs && !PairActivity())
        return {lblAnswer};
    if (m_table.pairs)
        return {lblAnswer, lblAnswer2, lblAnswer3};
    return {lblAnswer, lblAnswer2};
}

// ---- Numbers and answers ------------------------------------------------------------------

qint64 AnswerTableForm::largest() const
{
    qint64 most = 1;
    for (int k = 0; k < m_table.editorLength; ++k)
        most *= 10;
    return most - 1;
}

QString AnswerTableForm::Grouped(qint64 x)
{
    // What FormatDecimalNumber writes for a whole number, without reading its own text back.
    return DigitForm::fromDecimal(Decimal(static_cast<long long>(x))).format(NumberPattern(0), NumberLocale::current());
}

std::optional<qint64> AnswerTableForm::RowNumber(const Label& label) const
{
    const std::optional<Decimal> value = ShownValue(label.caption());
    if (!value || !value->isInteger() || value->isNegative() || *value > Decimal(static_cast<long long>(largest())))
        return std::nullopt;
    return value->toInt64();
}

void AnswerTableForm::NewQuestions()
{
    const int n = std::min<int>(WS().Page().intQuestions, maxQuestions());
    // Bounds as the boxes give them, kept to the numbers a row takes; a low above the high
    // is drawn as the random source's formula takes it.
    const double most = static_cast<double>(largest());
    const double low = UsedWholeNumber(txtRange(0), 0, most);
    const double high = UsedWholeNumber(txtRange(1), 0, most);
    processScratch().lstReserved.clear();
    const bool pairs = PairActivity();
    for (int i = 1; i <= n; ++i) {
        lblFirstNum[i].setCaption(Grouped(static_cast<qint64>(GetRandomNumber(low, high, true))));
        if (pairs)
            lblSecondNum[i].setCaption(Grouped(static_cast<qint64>(GetRandomNumber(low, high, true))));
    }
}

void AnswerTableForm::ComputeAnswers()
{
    for (int i = 1; i <= std::min<int>(WS().Page().intQuestions, maxQuestions()); ++i)
        runStep("ComputeRow", [&] { ComputeRow(i); });
}

void AnswerTableForm::ComputePairRow(int i, bool regroup, const std::function<QString(qint64)>& list,
                                     const std::function<QString(qint64, qint64)>& common)
{
    auto numberOf = [&](Label& label) {
        const std::optional<qint64> x = RowNumber(label);
        if (x && regroup)
            label.setCaption(Grouped(*x));
        return x;
    };
    const std::optional<qint64> x = numberOf(lblFirstNum[i]);
    lblAnswer[i].setCaption(x ? list(*x) : QString());
    if (!PairActivity()) {
        lblAnswer2[i].setCaption(QString());
        lblAnswer3[i].setCaption(QString());
        return;
    }
    const std::optional<qint64> y = numberOf(lblSecondNum[i]);
    lblAnswer2[i].setCaption(y ? list(*y) : QString());
    lblAnswer3[i].setCaption(x && y ? common(*x, *y) : QString());
}

// ---- Paths --------------------------------------------------------------------------------

void AnswerTableForm::LoadControls()
{
    for (const ElementArray<Label>* answers : {&lblAnswer, &lblAnswer2, &lblAnswer3}) {
        if (Element* answer = answers->at(1))
            SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));
    }
    LoadArrays(rowArrays(), elements());
    LoadArrays({Shape1}, 3 * elements());
    LoadArrays({lblHeader}, 4);
}

void AnswerTableForm::ClearControls() { ShowArrays(rowArrays(), elements(), false); }

void AnswerTableForm::Answers()
{
    const int n = std::min<int>(WS().Page().intQuestions, maxQuestions());
    runStep("Answers", [&] { ShowArrays(answerArrays(), n, true); });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

// Every answer of every row goes, whatever the activity showed.
void AnswerTableForm::ClearAnswersExtra()
{
    std::vector<ElementArray<>> all{lblAnswer, lblAnswer2};
    if (m_table.pairs)
        all.push_back(lblAnswer3);
    ShowArrays(all, elements(), false);
}

// ---- Layout -------------------------------------------------------------------------------

void AnswerTableForm::DrawTable(const std::vector<double>& heights)
{
    clsPage& page = WS().Page();
    page.intQuestionsPerRow = 1;
    const double width = page.sngWrkSpcWidth - kNumberStrip;
    const double third = Columns() == 3 ? m_table.thirdColumn : 0;
    std::vector<double> widths{kFirstColumn, width - kFirstColumn - third};
    if (third > 0)
        widths.push_back(third);
    // Rules of another count or activity go; the table's own are shown again.
    ShowArrays({linVertical, linHorizontal}, elements(), false);
    DrawGridColumns(width, page.sngWrkSpcHeight, page.sngWrkSpcLeft + kNumberStrip, page.sngWrkSpcTop, rowCount(),
                    Columns(), widths, linVertical, linHorizontal, Shape1,
                    heights.size() == static_cast<std::size_t>(rowCount()) ? heights : std::vector<double>{});
}

std::array<std::vector<Label*>, 3> AnswerTableForm::RowCells(int i) const
{
    if (!m_table.pairs)
        return {{{&lblFirstNum[i]}, {&lblAnswer[i]}, {&lblAnswer2[i]}}};
    if (!PairActivity())
        return {{{&lblFirstNum[i]}, {&lblAnswer[i]}, {}}};
    return {{{&lblFirstNum[i], &lblSecondNum[i]}, {&lblAnswer[i], &lblAnswer2[i]}, {&lblAnswer3[i]}}};
}

AnswerTableForm::TableSizes AnswerTableForm::PlaceTexts(double gap, StackMemo& memo)
{
    const int n = rowCount() - 1;
    const int columns = Columns();
    const double size = WS().Font().sngSize;
    TableSizes sizes;
    sizes.columns = {size, size, size};
    for (int c = 1; c <= 4; ++c) {
        Label& head = lblHeader[c];
        head.setCaption(m_table.headers.value(c - 1));
        head.setVisible(c <= columns);
        // Centred across its cell and, by its ink (the capitals stand low in the label), down it.
        if (c <= columns)
            sizes.headers[c - 1] = PlaceInCell({&head}, Cell(1, c), CellAlign::Centred, false, kHeaderSize, gap, memo);
    }
    // Each cell at the largest size that fits it; then the numbers and the single answers
    // of the third column all take the smallest size of their column, so that a longer
    // number does not stand smaller than its neighbours (they are placed once that is known).
    for (int i = 1; i <= n; ++i) {
        const StackMemo::Cells& cells = memo.cells(i);
        for (int c = 1; c <= columns; ++c) {
            const bool list = c == 2;
            sizes.columns[c - 1] =
                std::min(sizes.columns[c - 1], PlaceInCell(cells[c - 1], Cell(i + 1, c), list ? CellAlign::Left : CellAlign::Centred,
                                                           list, size, gap, memo, list));
        }
        for (Label* number : cells[0])
            number->setVisible(true);
    }
    for (int i = 1; i <= n; ++i) {
        const StackMemo::Cells& cells = memo.cells(i);
        for (int c : {1, 3})
            if (c <= columns)
                PlaceInCell(cells[c - 1], Cell(i + 1, c), CellAlign::Centred, false, std::min(sizes.columns[c - 1], size), gap,
                            memo);
    }
    return sizes;
}

std::vector<double> AnswerTableForm::RowHeightsByTexts(const TableSizes& even, double gap, StackMemo& memo)
{
    const int rows = rowCount();
    const int columns = Columns();
    const double height = WS().Page().sngWrkSpcHeight;
    // The header row needs its heads at the sizes they stand in.
    double headNeed = 0;
    for (int c = 1; c <= columns; ++c)
        headNeed = std::max(headNeed, CellNeed({&lblHeader[c]}, Cell(1, c), CellAlign::Centred, false,
                                               even.headers[c - 1], gap, memo));
    // Every row keeps the room its numbers and single answer need at `size` too, but never
    // below the least print size (and at most the size of their column now): a list may
    // stand smaller than that on a page of the longest lists, the numbers a pupil works from
    // may not. They stand at one size down the table, so every row keeps the room the
    // tallest of them needs, and rows whose lists are short stand at one height. Each cell's
    // need is as `cellNeed` gives it (CellNeed, or CellNeedFloor for a floor).
    auto numbersNeed = [&](double size, auto cellNeed) {
        double need = kNumberCircleRoom;
        for (int i = 1; i < rows; ++i) {
            const StackMemo::Cells& cells = memo.cells(i);
            for (int c : {1, 3})
                if (c <= columns)
                    need = std::max(need, cellNeed(cells[c - 1], Cell(i + 1, c), CellAlign::Centred, false,
                                                   std::min(std::max(size, leastPrintSize()), even.columns[c - 1]), gap,
                                                   memo));
        }
        return need;
    };
    // What row i needs for its lists at `size`, and at least `floor`.
    auto needOf = [&](int i, double size, double floor, auto cellNeed) {
        return std::max(floor, cellNeed(memo.cells(i)[1], Cell(i + 1, 2), CellAlign::Left, true, size, gap, memo));
    };
    // Whether the rows surely overflow the table at `size`, judged from what the layout has
    // measured so far: each floor is at most its need, so floors that overflow prove it.
    auto surelyOverflows = [&](double size) {
        const double floor = numbersNeed(size, CellNeedFloor);
        double total = headNeed;
        for (int i = 1; i < rows; ++i)
            if ((total += needOf(i, size, floor, CellNeedFloor)) > height)
                return true;
        return false;
    };
    // Whether every row's need at `size` fits the table's height together, with the needs
    // (the rows after the one that overflows are not measured: no need is negative).
    auto needsFit = [&](double size, std::vector<double>& needs) {
        needs.assign(1, headNeed);
        const double floor = numbersNeed(size, CellNeed);
        double total = headNeed;
        for (int i = 1; i < rows; ++i) {
            needs.push_back(needOf(i, size, floor, CellNeed));
            total += needs.back();
            if (total > height)
                return false;
        }
        return true;
    };
    // The largest size at which every row's texts fit the table together (the sizes are
    // tried by halves; a larger size never needs less). Only the sizes above the smallest
    // list's are tried: no other lifts it.
    const std::vector<double>& sizes = memo.sizesFrom(WS().Font().sngSize);
    const std::size_t lifting = static_cast<std::size_t>(
        std::find_if(sizes.begin(), sizes.end(), [&](double s) { return s <= even.columns[1]; }) - sizes.begin());
    std::size_t lo = 0, hi = lifting;  // no size before lo fits; hi is the first that does
    std::vector<double> needs, atMid;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (!surelyOverflows(sizes[mid]) && needsFit(sizes[mid], atMid)) {
            hi = mid;
            std::swap(needs, atMid);
        } else {
            lo = mid + 1;
        }
    }
    // No size lifts the smallest list: the rows stay even.
    if (rows < 2 || hi == lifting)
        return {};
    // The header row its need, every question row its need, and the rows that need less
    // all one height, sharing what is left.
    std::vector<double> sorted(needs.begin() + 1, needs.end());
    std::sort(sorted.begin(), sorted.end());
    double rest = height - needs[0];
    double level = sorted.back();
    for (std::size_t k = sorted.size(); k-- > 0;) {
        // The rows of the k + 1 smallest needs stand at one height unless the tallest of
        // them needs more.
        const double share = rest / static_cast<double>(k + 1);
        if (share >= sorted[k]) {
            level = share;
            break;
        }
        rest -= sorted[k];
    }
    std::vector<double> heights{needs[0]};
    for (std::size_t k = 1; k < needs.size(); ++k)
        heights.push_back(std::max(needs[k], level));
    return heights;
}

void AnswerTableForm::FinalLayout()
{
    const clsPage& page = WS().Page();
    const int n = rowCount() - 1;
    runStep("FinalLayout", [&] { FollowQuestionFont(); });
    runStep("DrawTable", [&] { DrawTable(); });
    // Room kept between a text's ink and the middle of the rules above and below it.
    const double gap = TextRoomFromRule(linHorizontal[1]);
    // The rows share the table evenly while every list stands at a readable size at least;
    // otherwise each row takes the height its texts need at the largest size the table
    // holds, and the rows that need less share what is left.
    runStep("FinalLayout", [&] {
        StackMemo memo;
        for (int i = 1; i <= n; ++i)
            memo.rows.push_back(RowCells(i));
        const TableSizes even = PlaceTexts(gap, memo);
        if (even.columns[1] >= FittingFontSizes(WS().Font().sngSize).back() - 1e-6)
            return;
        const std::vector<double> heights = RowHeightsByTexts(even, gap, memo);
        if (heights.empty()) {
            PlaceTexts(gap, memo);
            return;
        }
        DrawTable(heights);
        PlaceTexts(gap, memo);
    });
    // The numbers, styled first so that each is centred on its row at its own size; the
    // circles drawn round them once they stand.
    runStep("SetupQuestionNumbers", [&] {
        SetupQuestionNumbers(optNumberings(), nullptr, lblNumber, n, 1, NumberingByRow, WS().Font().lngColor);
        for (int i = 1; i <= n; ++i) {
            Label& number = lblNumber[i];
            const Shape& cell = Cell(i + 1, 1);
            number.move(page.sngWrkSpcLeft + 3 - number.width() / 2,
                        cell.top() + cell.height() / 2 - number.height() / 2 + 0.75);
        }
        picWorksheet()->cls();
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, 1, NumberingByRow, WS().Font().lngColor);
    });
    // The other activity's numbers and answers never show.
    runStep("FinalLayout", [&] {
        if (m_table.pairs && !PairActivity())
            ShowArrays({lblSecondNum, lblAnswer2, lblAnswer3}, elements(), false);
    });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
