// Graph Paper and Graph Paper by 4: the grids, dots, thick axes and labels where the layout
// rules put them (computed here from the question area), the label size that keeps every
// label clear of the printed lines and of each other, the box corrections, reloading, and
// the page that comes back from a worksheet file.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRectF>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "platform/page/TextMetrics.h"
#include "page_output.h"
#include "print/PrintRoutines.h"
#include "support/beep_counter.h"
#include "worksheets/measurement/frmGraphPaper.h"
#include "worksheets/measurement/frmGraphPaper4.h"
#include "worksheets/window_fixture.h"

namespace tv::test::test_graphpaper {
namespace {

enum Mode { Line_ = 0, Bar = 1, XY = 2, None = 3 };

struct Settings {
    const char* name;
    bool four;  // Graph Paper by 4
    Mode mode;
    int rows, columns;
    bool dots = false;
    bool letters = false;   // both axes
    bool descend = false;   // both axes
    int startX = 0, startY = 0, stepX = 1, stepY = 1;
    bool mirror = false;
    bool showX = true, showY = true;
    bool xyLines = false;
};

// Letters of an axis: "A" to "Z", "AA", then "a" to "n".
QString letters(int n)
{
    return n <= 26 ? QString(QChar(u'A' + n - 1)) : n == 27 ? QStringLiteral("AA") : QString(QChar(u'a' + n - 28));
}

// How far a label's ink keeps from the ink of every line and dot: a point on paper.
constexpr double kClearance = 0.5;

// The names of the element arrays of grid g (0-based).
struct Names {
    QString h, v, dots, y, x, yMirror, xMirror;
};
Names namesOf(bool four, int g)
{
    if (!four)
        return {"LineHorizontal", "LineVertical", "imgDot", "lblYCoord", "lblXCoord", "lblYCoordMirror", "lblXCoordMirror"};
    const QString n = QString::number(g + 1);
    return {"linHQuad" + n, "linVQuad" + n, "imgDot" + n, "lblHQuad" + n, "lblVQuad" + n, "lblHQuad" + n + "Mirror",
            "lblVQuad" + n + "Mirror"};
}

// The grid rectangles: a quarter inch inside the question area, or the four quadrants, each
// less the room its labels take beside it (the same on each side of every grid), all as far
// lower as the first one's top line stands (they go down or up together to stand with their
// labels in the middle of the question area, and stay inside it).
std::vector<QRectF> regionsOf(WorksheetForm& f, bool four)
{
    const auto& p = f.WS().Page();
    const QMarginsF room = dynamic_cast<GraphPaperForm&>(f).LabelRoom();
    const double drop =
        f.host().element<Line>(four ? "linHQuad1" : "LineHorizontal", 1).y1() - (p.sngWrkSpcTop + 9 + room.top());
    EXPECT_GE(drop, -9);
    EXPECT_LE(drop, four ? 13.5 : 9);
    if (!four)
        return {QRectF(p.sngWrkSpcLeft + 9, p.sngWrkSpcTop + 9 + drop, p.sngWrkSpcWidth - 18, p.sngWrkSpcHeight - 18)
                    .marginsRemoved(room)};
    const double w = p.sngWrkSpcWidth / 2 - 27, h = p.sngWrkSpcHeight / 2 - 27;
    const double cw = p.sngWrkSpcLeft + p.sngWrkSpcWidth / 2, ch = p.sngWrkSpcTop + p.sngWrkSpcHeight / 2 + drop;
    const double top = p.sngWrkSpcTop + 9 + drop;
    return {QRectF(p.sngWrkSpcLeft + 9, top, w, h).marginsRemoved(room), QRectF(cw + 13.5, top, w, h).marginsRemoved(room),
            QRectF(p.sngWrkSpcLeft + 9, ch + 13.5, w, h).marginsRemoved(room),
            QRectF(cw + 13.5, ch + 13.5, w, h).marginsRemoved(room)};
}

void apply(WorksheetForm& f, const Settings& s)
{
    const LoadingGuard loading;
    auto& host = f.host();
    host.element<OptionButton>("optCoordinates", s.mode).setValue(true);
    host.element<TextBox>("txtLines", 0).setText(QString::number(s.rows));
    host.element<TextBox>("txtLines", 1).setText(QString::number(s.columns));
    host.element<OptionButton>("optDotsLines", s.dots ? 1 : 0).setValue(true);
    host.element<CheckBox>("chkMirrorCoordinates").setValue(s.mirror ? vbChecked : vbUnchecked);
    host.element<CheckBox>("chkXY").setValue(s.xyLines ? vbChecked : vbUnchecked);
    for (const char* a : {"X", "Y"}) {
        const QString axis = QString::fromLatin1(a);
        host.element<OptionButton>("opt" + axis + "NumbersLetters", s.letters ? 1 : 0).setValue(true);
        host.element<OptionButton>("opt" + axis + "AscendDescend", s.descend ? 1 : 0).setValue(true);
        const bool x = axis == "X";
        host.element<TextBox>("txtStartAt" + axis).setText(QString::number(x ? s.startX : s.startY));
        host.element<TextBox>("txtIncrement" + axis).setText(QString::number(x ? s.stepX : s.stepY));
        host.element<CheckBox>("chk" + axis + "Show").setValue((x ? s.showX : s.showY) ? vbChecked : vbUnchecked);
    }
}

// Half a line's printed width in page units: printer dots at 300 per inch, 36 units per inch.
double halfInk(int dots) { return dots * 36.0 / 300.0 / 2; }

struct Expected {
    QString caption;
    double left, top;  // with the label's own width and height
    bool yAxis;        // a Y label or its mirror
    int rank;          // lines (rows, columns) from the axis's first label, or from 0
};

// The steps a crowded axis may be labelled at where none of at most 10 lines keeps both its
// ends.
const std::set<int> kSteps = {2, 5, 10, 20, 40};

// What a check of a page found: every how many lines each axis is labelled (0: it shows no
// label), and whether its labels keep both its ends.
struct Found {
    int stepY = 0, stepX = 0;
    bool endsY = false, endsX = false;
    bool atEdges = false;  // a coordinate plane labelled along the grid's edges
};

// What the page must show, checked element by element: the lines and dots, the grids giving
// room only beside labels, and the labels at one regular step per axis from its origin (its
// 0, else its first label), the same in every grid: each where its placement puts it, none
// left out, all at one size, clear of the lines and dots and of each other (along an edge a
// blank's width apart, so that neighbours read apart).
void checkPageInto(WorksheetForm& f, const Settings& s, Found& found)
{
    const int R = s.rows, C = s.columns;
    const int maxLines = (s.four ? 25 : 40) + 1;
    const auto& lines = f.WS().Lines();
    const bool axes = s.mode == XY || s.xyLines;
    const auto& page = f.WS().Page();
    const QRectF area(page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth, page.sngWrkSpcHeight);
    const std::vector<QRectF> regions = regionsOf(f, s.four);
    std::vector<QRectF> ink;
    // The ink of every label shown, row by row of labels (array by array), in order along it.
    struct LabelBox {
        QRectF ink;
        QString who, row;
    };
    std::vector<LabelBox> labelBoxes;
    std::set<double> sizes;
    // The grids give room only on the sides their labels stand on.
    const QMarginsF given = dynamic_cast<GraphPaperForm&>(f).LabelRoom();
    const bool edgeLabels = s.mode == Line_ || s.mode == Bar || s.mode == XY;
    EXPECT_TRUE(given.left() >= 0 && given.top() >= 0 && given.right() >= 0 && given.bottom() >= 0);
    if (!edgeLabels || !s.showY) {
        EXPECT_EQ(given.left(), 0);
    }
    if (!edgeLabels || !s.showX) {
        EXPECT_EQ(given.bottom(), 0);
    }
    if (!s.mirror || s.mode == XY || !s.showY) {
        EXPECT_EQ(given.right(), 0);
    }
    if (!s.mirror || s.mode == XY || !s.showX) {
        EXPECT_EQ(given.top(), 0);
    }
    // The lines from an axis's first label to its last and its origin, for each axis (X, Y).
    struct Span {
        int first = 0, last = 0, origin = 0;
    };
    std::array<Span, 2> spans;
    std::array<std::set<int>, 2> ranksShown;  // X, Y; the same in every grid
    for (std::size_t g = 0; g < regions.size(); ++g) {
        SCOPED_TRACE("grid " + std::to_string(g + 1));
        const Names n = namesOf(s.four, int(g));
        const QRectF r = regions[g];
        const double cw = r.width() / C, rh = r.height() / R;
        auto X = [&](int k) { return r.left() + (k - 1) * cw; };
        auto Y = [&](int k) { return r.top() + (k - 1) * rh; };
        auto widthOf = [&](bool vertical, int k) {
            const bool axis = axes && k == (vertical ? C : R) / 2 + 1;
            return axis ? lines.intBorderWidth + 10 : lines.intPrintWidth;
        };
        for (int k = 1; k <= maxLines; ++k) {
            const Line& v = f.host().element<Line>(n.v, k);
            const Line& h = f.host().element<Line>(n.h, k);
            if (k <= C + 1) {
                EXPECT_NEAR(v.x1(), X(k), 1e-3);
                EXPECT_NEAR(v.x2(), X(k), 1e-3);
                EXPECT_NEAR(v.y1(), r.top(), 1e-3);
                EXPECT_NEAR(v.y2(), r.bottom(), 1e-3);
                EXPECT_EQ(GetTagValue(&v, "PrintWidth"), QString::number(widthOf(true, k))) << "vertical " << k;
                // Labels stand clear of the lines in the dot style too.
                ink.push_back(QRectF(X(k), r.top(), 0, r.height()).adjusted(-halfInk(widthOf(true, k)), -halfInk(widthOf(true, k)), halfInk(widthOf(true, k)), halfInk(widthOf(true, k))));
            }
            if (k <= R + 1) {
                EXPECT_NEAR(h.y1(), Y(k), 1e-3);
                EXPECT_NEAR(h.y2(), Y(k), 1e-3);
                EXPECT_NEAR(h.x1(), r.left(), 1e-3);
                EXPECT_NEAR(h.x2(), r.right(), 1e-3);
                EXPECT_EQ(GetTagValue(&h, "PrintWidth"), QString::number(widthOf(false, k))) << "horizontal " << k;
                ink.push_back(QRectF(r.left(), Y(k), r.width(), 0).adjusted(-halfInk(widthOf(false, k)), -halfInk(widthOf(false, k)), halfInk(widthOf(false, k)), halfInk(widthOf(false, k))));
            }
            EXPECT_EQ(v.visible(), !s.dots && k <= C + 1) << "vertical " << k;
            EXPECT_EQ(h.visible(), !s.dots && k <= R + 1) << "horizontal " << k;
            if (axes && !s.dots && (k == C / 2 + 1)) {
                EXPECT_EQ(v.borderWidth(), 2);
            }
        }
        for (int i = 1; i <= maxLines * maxLines; ++i) {
            const Image& d = f.host().element<Image>(n.dots, i);
            const int row = (i - 1) / (C + 1), col = (i - 1) % (C + 1);
            const bool shown = s.dots && i <= (C + 1) * (R + 1);
            ASSERT_EQ(d.visible(), shown) << "dot " << i;
            if (!shown)
                continue;
            ASSERT_NEAR(d.left(), X(col + 1), 1e-3) << "dot " << i;
            ASSERT_NEAR(d.top(), Y(row + 1), 1e-3) << "dot " << i;
            ink.push_back(QRectF(d.left(), d.top(), d.width(), d.height()));
        }

        // The labels the options ask for, each where it stands when shown.
        std::map<std::pair<QString, int>, Expected> want;
        auto place = [&](const QString& array, int k, const QString& caption, bool show, bool yAxis, int rank,
                         const std::function<std::pair<double, double>(double, double)>& at) {
            if (!show)
                return;
            const Label& l = f.host().element<Label>(array, k);
            const auto [left, top] = at(l.width(), l.height());
            want[{array, k}] = {caption, left, top, yAxis, rank};
        };
        const double hpV1 = halfInk(widthOf(true, 1)), hpVC = halfInk(widthOf(true, C + 1));
        const double hpH1 = halfInk(widthOf(false, 1)), hpHR = halfInk(widthOf(false, R + 1));
        const int va = C / 2 + 1, ha = R / 2 + 1;
        // A coordinate plane numbers its lines beside its axes or, where the numbers do not
        // fit in the cells, along the edges: the 0 of the X axis shows only there, the Y
        // axis's stands centred on its line there, below it beside the axes.
        if (s.mode == XY && g == 0) {
            const Label& xZero = f.host().element<Label>(n.x, va);
            const Label& yZero = f.host().element<Label>(n.y, ha);
            found.atEdges = xZero.visible() || (yZero.visible() && std::abs(yZero.top() + yZero.height() / 2 - Y(ha)) < 1e-3);
        }
        if (s.mode == XY && !found.atEdges) {
            const double gap = 1;  // beside the lines
            // Below their lines: the top of a "0" (the highest figure) a point clear of the
            // line's ink, or of the dots (0.75 high from the crossings).
            const PageFont font = f.host().element<Label>(n.y, 1).font();
            const double zeroTop =
                fontAscent(font) + QFontMetricsF(measuringFont(font), measuringDevice()).tightBoundingRect("0").top() / 100;
            auto below = [&](int k) {
                return Y(k) + std::max(halfInk(widthOf(false, k)), s.dots ? 0.75 : 0.0) + kClearance - zeroTop;
            };
            for (int k = 1; k <= R; ++k)
                place(n.y, k, QString::number((R / 2 - (k - 1)) * s.stepY), s.showY, true, std::abs(k - ha),
                      [&](double w, double) { return std::pair(X(va) - halfInk(widthOf(true, va)) - gap - w, below(k)); });
            for (int k = 2; k <= C + 1; ++k)
                place(n.x, k, QString::number((k - 1 - C / 2) * s.stepX), s.showX && k != va, false, std::abs(k - va),
                      [&](double w, double) { return std::pair(X(k) - halfInk(widthOf(true, k)) - gap - w, below(ha)); });
        } else if (s.mode != None) {
            const bool bar = s.mode == Bar;
            const int nY = bar ? R : R + 1, nX = bar ? C : C + 1;
            for (int k = 1; k <= nY; ++k) {
                // Ascending Y counts up from the bottom label, descending from the top one;
                // a coordinate plane from its axis.
                const int j = s.descend ? k : nY - k + 1;
                const QString caption = s.mode == XY ? QString::number((R / 2 - (k - 1)) * s.stepY)
                                        : s.letters  ? letters(j)
                                                     : QString::number(s.startY + (j - 1) * s.stepY);
                // Counted from the label reading 0, else from the first.
                const bool zero = !s.letters && s.startY <= 0 && -s.startY % s.stepY == 0 && -s.startY / s.stepY < nY;
                const int origin = s.mode == XY ? ha : zero ? 1 - s.startY / s.stepY : 1;
                const int rank = std::abs((s.mode == XY ? k : j) - origin);
                spans[1] = s.mode == XY ? Span{1, R + 1, ha} : Span{1, nY, origin};
                const double middle = bar ? Y(k) + rh / 2 : Y(k);
                auto at = [&](double w, double h) { return std::pair(r.left() - hpV1 - 3 - w, middle - h / 2); };
                place(n.y, k, caption, s.showY, true, rank, at);
                place(n.yMirror, k, caption, s.showY && s.mirror && s.mode != XY, true, rank, [&](double, double) {
                    return std::pair(r.right() + hpVC + 3, middle - f.host().element<Label>(n.y, k).height() / 2);
                });
            }
            for (int k = 1; k <= nX; ++k) {
                // Ascending X counts up from the left, descending from the right.
                const int j = s.descend ? nX - k + 1 : k;
                const QString caption = s.mode == XY ? QString::number((k - 1 - C / 2) * s.stepX)
                                        : s.letters  ? letters(j)
                                                     : QString::number(s.startX + (j - 1) * s.stepX);
                const bool zero = !s.letters && s.startX <= 0 && -s.startX % s.stepX == 0 && -s.startX / s.stepX < nX;
                const int origin = s.mode == XY ? va : zero ? 1 - s.startX / s.stepX : 1;
                const int rank = std::abs((s.mode == XY ? k : j) - origin);
                spans[0] = s.mode == XY ? Span{1, C + 1, va} : Span{1, nX, origin};
                const double middle = bar ? X(k) + cw / 2 : X(k);
                place(n.x, k, caption, s.showX, false, rank,
                      [&](double w, double) { return std::pair(middle - w / 2, r.bottom() + hpHR + 3); });
                place(n.xMirror, k, caption, s.showX && s.mirror && s.mode != XY, false, rank, [&](double, double h) {
                    return std::pair(middle - f.host().element<Label>(n.x, k).width() / 2, r.top() - hpH1 - 1.5 - h);
                });
            }
        }
        // Every how many lines each axis is labelled: the least rank other than 0 that shows.
        std::array<std::set<int>, 2> ranks;
        for (const auto& [key, e] : want)
            if (f.host().element<Label>(key.first, key.second).visible())
                ranks[e.yAxis].insert(e.rank);
        for (int axis : {0, 1}) {
            int& step = axis ? found.stepY : found.stepX;
            const auto first = std::find_if(ranks[axis].begin(), ranks[axis].end(), [](int rank) { return rank > 0; });
            step = first == ranks[axis].end() ? 0 : *first;
            // A step that keeps both ends of the axis (the lines from its origin to either end
            // whole steps), or one of the steps of a crowded axis.
            const Span& span = spans[axis];
            const bool ends = step > 0 && (span.origin - span.first) % step == 0 && (span.last - span.origin) % step == 0;
            (axis ? found.endsY : found.endsX) = ends;
            EXPECT_TRUE(step == 0 || (ends && step <= 10) || kSteps.count(step)) << (axis ? "Y" : "X") << " step " << step;
            if (step == 0 && !ranks[axis].empty())
                step = 1;
            if (g == 0)
                ranksShown[axis] = ranks[axis];
            EXPECT_EQ(ranks[axis], ranksShown[axis]) << (axis ? "Y" : "X") << " labels differ from the first grid's";
        }
        for (const QString& array : {n.y, n.x, n.yMirror, n.xMirror}) {
            for (int k = 1; k <= maxLines; ++k) {
                const Label& l = f.host().element<Label>(array, k);
                const auto it = want.find({array, k});
                const int step = it == want.end() ? 0 : it->second.yAxis ? found.stepY : found.stepX;
                // The first label (0 on a coordinate plane) always; the others at the step.
                const bool atStep = it != want.end() && (it->second.rank == 0 || (step > 0 && it->second.rank % step == 0));
                if (!atStep) {
                    EXPECT_FALSE(l.visible()) << array.toStdString() << k;
                    continue;
                }
                if (!l.visible()) {
                    ADD_FAILURE() << array.toStdString() << k << " \"" << it->second.caption.toStdString() << "\" left out";
                    continue;
                }
                EXPECT_EQ(l.caption(), it->second.caption) << array.toStdString() << k;
                EXPECT_NEAR(l.left(), it->second.left, 1e-3) << array.toStdString() << k;
                EXPECT_NEAR(l.top(), it->second.top, 1e-3) << array.toStdString() << k;
                sizes.insert(l.fontSize());
                // The glyphs' ink, measured at a hundred times the size from the baseline.
                const QRectF glyphs = QFontMetricsF(measuringFont(l.font()), measuringDevice()).tightBoundingRect(l.caption());
                labelBoxes.push_back({QRectF(l.left() + glyphs.left() / 100, l.top() + fontAscent(l.font()) + glyphs.top() / 100,
                                             glyphs.width() / 100, glyphs.height() / 100),
                                      array + QString::number(k), array});
            }
        }
    }
    // One size for every label, from the worksheet's size down to that of print size "8"
    // and never below.
    EXPECT_LE(sizes.size(), 1u);
    const double worksheetSize = f.WS().Font().sngSize;
    const std::set<double> ladder = {12.75, 12.0, 11.25, 9.75, 9.0, 8.25, 6.75, 6.0, 5.25, 4.5, 3.75};
    for (double size : sizes)
        EXPECT_TRUE(ladder.count(size) && size <= worksheetSize + 1e-9) << size;
    // Every label inside the question area, a point clear of the printed lines and dots,
    // and of the other labels; along an edge, where no line stands between them, neighbours
    // in a row of labels a blank's width apart.
    double apart = kClearance;
    if (!sizes.empty() && (s.mode != XY || found.atEdges)) {
        PageFont font = f.host().element<Label>(namesOf(s.four, 0).y, 1).font();
        font.size = *sizes.begin();
        apart = std::max(apart, QFontMetricsF(measuringFont(font), measuringDevice()).horizontalAdvance(' ') / 100);
    }
    const QRectF& room = area;
    auto meet = [](const QRectF& a, const QRectF& b) {
        return a.left() < b.right() - 1e-6 && b.left() < a.right() - 1e-6 && a.top() < b.bottom() - 1e-6 &&
               b.top() < a.bottom() - 1e-6;
    };
    for (std::size_t a = 0; a < labelBoxes.size(); ++a) {
        const LabelBox& one = labelBoxes[a];
        const QRectF& box = one.ink;
        EXPECT_TRUE(box.left() >= room.left() - 1e-6 && box.right() <= room.right() + 1e-6 &&
                    box.top() >= room.top() - 1e-6 && box.bottom() <= room.bottom() + 1e-6)
            << one.who.toStdString() << " outside";
        for (const QRectF& i : ink)
            ASSERT_FALSE(meet(box.adjusted(-kClearance, -kClearance, kClearance, kClearance), i))
                << one.who.toStdString() << " on the grid's ink";
        for (std::size_t b = a + 1; b < labelBoxes.size(); ++b) {
            const LabelBox& other = labelBoxes[b];
            const double least = b == a + 1 && other.row == one.row ? apart : kClearance;
            const double across = std::max(other.ink.left() - box.right(), box.left() - other.ink.right());
            const double down = std::max(other.ink.top() - box.bottom(), box.top() - other.ink.bottom());
            ASSERT_TRUE(std::max(across, down) >= least - 1e-3)
                << one.who.toStdString() << " and " << other.who.toStdString() << ": " << across << " apart across, "
                << down << " down, not " << least;
        }
    }
}

Found checkPage(WorksheetForm& f, const Settings& s)
{
    Found found;
    checkPageInto(f, s, found);
    return found;
}

// A window of the settings' type on a paper, the settings applied and generated.
template <class Body>
void withWindow(const Settings& s, int paper, Body&& body)
{
    if (s.four) {
        FormWindow<frmGraphPaper4> w("frmGraphPaper4", paper);
        apply(*w, s);
        w->Generate();
        body(*w, w);
    } else {
        FormWindow<frmGraphPaper> w("frmGraphPaper", paper);
        apply(*w, s);
        w->Generate();
        body(*w, w);
    }
}

const Settings kCases[] = {
    {"default lines", false, None, 10, 10},
    {"XY 10 x 10", false, XY, 10, 10},
    {"XY 1 x 1", false, XY, 1, 1},
    {"XY 9 columns, step 3", false, XY, 10, 9, false, false, false, 0, 0, 3, 3},
    {"XY dense", false, XY, 40, 40},
    {"dots with XY lines and Line labels", false, Line_, 12, 8, true, false, false, 0, 0, 1, 1, false, true, true, true},
    {"XY dots", false, XY, 14, 14, true},
    {"letters past 26", false, Line_, 30, 35, false, true},
    {"letters, bar, descending", false, Bar, 5, 5, false, true, true},
    {"mirrored bar", false, Bar, 6, 9, false, false, false, 5, 7, 2, 3, true},
    {"mirrored lines, dense", false, Line_, 40, 40, false, false, false, 0, 0, 1, 1, true},
    {"descending from -3 by 3", false, Line_, 10, 10, false, false, true, -3, -3, 3, 3},
    {"X hidden, mirrored", false, Line_, 10, 10, false, false, false, 0, 0, 1, 1, true, false, true},
    {"mirror ignored in XY", false, XY, 8, 8, false, false, false, 0, 0, 1, 1, true},
    {"four: default", true, None, 10, 10},
    {"four: mirrored lines", true, Line_, 8, 6, false, false, false, 0, 0, 1, 1, true},
    {"four: XY 25 x 25", true, XY, 25, 25},
    {"four: XY 10 x 10 dots", true, XY, 10, 10, true},
    {"four: letters 25, descending bar", true, Bar, 25, 25, false, true, true, 0, 0, 1, 1, true},
    {"four: lines 25 x 25 mirrored", true, Line_, 25, 25, false, false, false, 0, 0, 1, 1, true},
};

class GraphPaperPages : public ::testing::TestWithParam<int> {};

TEST_P(GraphPaperPages, LinesDotsAndLabelsStandWhereTheRulesPutThem)
{
    const Settings& s = kCases[GetParam()];
    for (int paper : {Letter, A4, Legal}) {
        SCOPED_TRACE(std::string(s.name) + ", paper " + std::to_string(paper));
        withWindow(s, paper, [&](GraphPaperForm& f, auto&) {
            EXPECT_EQ(f.rows(), s.rows);
            EXPECT_EQ(f.columns(), s.columns);
            checkPage(f, s);
            EXPECT_TRUE(f.failedSteps().isEmpty()) << f.failedSteps().join(", ").toStdString();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphPaperPages, ::testing::Range(0, int(std::size(kCases))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             QString name = QString::fromLatin1(kCases[info.param].name);
                             name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                             return name.toStdString();
                         });

// Sparse grids keep the worksheet's own size. Where one label per line cannot stand clear
// at size "8", an axis is labelled at a regular step from its origin, in every quadrant
// alike: one that keeps both its ends where a step of up to 10 lines does (0 to 25 every
// 5th), else every 2nd, 5th, 10th... line (-12 to 13 every 2nd from 0); no label is left
// out. A coordinate plane too dense for its numbers in the cells numbers its lines along the
// grid's edges. The step each crowded page takes on each paper (Y, then X):
TEST(GraphPaperLabels, CrowdedAxesTakeARegularStep)
{
    withWindow({"XY", false, XY, 10, 10}, Letter, [](GraphPaperForm& f, auto&) {
        EXPECT_EQ(f.host().element<Label>("lblYCoord", 1).fontSize(), f.WS().Font().sngSize);
    });
    struct Steps {
        int y, x;
        bool operator==(const Steps&) const = default;
    };
    const struct {
        Settings s;
        Steps letter, a4, legal;
    } cases[] = {
        {{"four: XY 20 x 20", true, XY, 20, 20}, {1, 1}, {1, 2}, {1, 1}},
        {{"four: XY 25 x 25", true, XY, 25, 25}, {1, 2}, {1, 2}, {1, 2}},
        {{"XY 40 x 40", false, XY, 40, 40}, {1, 1}, {1, 2}, {1, 1}},
        {{"four: lines 25 x 25 mirrored", true, Line_, 25, 25, false, false, false, 0, 0, 1, 1, true}, {1, 5}, {1, 5}, {1, 5}},
    };
    for (const auto& c : cases) {
        for (const auto& [paper, steps] : {std::pair{Letter, c.letter}, {A4, c.a4}, {Legal, c.legal}}) {
            SCOPED_TRACE(std::string(c.s.name) + ", paper " + std::to_string(paper));
            withWindow(c.s, paper, [&](GraphPaperForm& f, auto&) {
                const Found found = checkPage(f, c.s);
                EXPECT_EQ((Steps{found.stepY, found.stepX}), steps) << found.stepY << ", " << found.stepX;
                EXPECT_EQ(found.atEdges, c.s.mode == XY);
            });
        }
    }
}

// Numbers wider than the quarter inch beside the grid (three figures, a minus sign) are all
// shown: the grid is drawn that much narrower, or lower, on the side they stand on, and
// only there. A bar graph up to 200 shows its Y axis in one regular step (each number judged
// alone would show 0 to 90 and 110). Where no regular step keeps both ends of a crowded axis (-12 to 13),
// it keeps its 0.
TEST(GraphPaperLabels, WideNumbersTakeRoomFromTheGrid)
{
    const struct {
        Settings s;
        bool roomLeft, roomRight;
    } cases[] = {
        {{"Y from 0 by 10", false, Line_, 20, 20, false, false, false, 0, 0, 1, 10}, true, false},
        {{"Y from -10 by 5, mirrored", false, Line_, 30, 40, false, false, false, 0, -10, 1, 5, true}, true, true},
        {{"plane by 10", false, XY, 40, 40, false, false, false, 0, 0, 1, 10}, true, false},
        // The mirrored numbers fit in the half inch right of the quadrants.
        {{"four: from -99 by 99, mirrored bars", true, Bar, 20, 20, false, false, true, -99, -99, 99, 99, true}, true, false},
        {{"four: plane by 10", true, XY, 25, 25, false, false, false, 0, 0, 10, 10}, true, false},
    };
    for (const auto& c : cases) {
        for (int paper : {Letter, A4, Legal}) {
            SCOPED_TRACE(std::string(c.s.name) + ", paper " + std::to_string(paper));
            withWindow(c.s, paper, [&](GraphPaperForm& f, auto&) {
                const Found found = checkPage(f, c.s);
                EXPECT_EQ(f.LabelRoom().left() > 0, c.roomLeft);
                EXPECT_EQ(f.LabelRoom().right() > 0, c.roomRight);
                // Every axis of a line graph keeps both its ends (and its 0).
                if (c.s.mode == Line_) {
                    EXPECT_TRUE(found.endsY && found.endsX) << found.stepY << ", " << found.stepX;
                }
                EXPECT_TRUE(f.failedSteps().isEmpty()) << f.failedSteps().join(", ").toStdString();
            });
        }
    }
}

// Lettered axes take the letters of every lettered list: "A" to "Z", "AA", then "a" to "n"
// up to the 41st line, none repeated along an axis.
TEST(GraphPaperLabels, LettersPastZGoOnInSmallLetters)
{
    withWindow({"letters", false, Line_, 40, 40, false, true}, Letter, [](GraphPaperForm& f, auto&) {
        // Y ascends from the bottom label (41), X from the left one (1).
        const auto y = [&](int position) { return f.host().element<Label>("lblYCoord", 42 - position).caption(); };
        const auto x = [&](int position) { return f.host().element<Label>("lblXCoord", position).caption(); };
        for (const auto& [position, letter] : {std::pair{1, "A"}, {26, "Z"}, {27, "AA"}, {28, "a"}, {29, "b"}, {41, "n"}}) {
            EXPECT_EQ(y(position), QString::fromLatin1(letter)) << position;
            EXPECT_EQ(x(position), QString::fromLatin1(letter)) << position;
        }
        for (const char* array : {"lblYCoord", "lblXCoord"}) {
            std::set<QString> seen;
            for (int k = 1; k <= 41; ++k)
                EXPECT_TRUE(seen.insert(f.host().element<Label>(array, k).caption()).second) << array << k;
        }
    });
}

// As printed, on every paper, at the widest options and on other dense grids: every label
// in the question area, never below the printed size of "8", and its ink a point clear of
// every line's and dot's ink and of every other label's.
TEST(GraphPaperLabels, PrintedLabelsStandClearOfTheLines)
{
    // The settings, and how many labels at least each paper keeps: an axis of 41 lines
    // labelled at least every 5th has 9 labels, one of 26 lines 6, in every quadrant.
    const std::pair<Settings, std::size_t> cases[] = {
        {{"widest", false, XY, 40, 40}, 2 * 9},
        {{"four: widest", true, XY, 25, 25}, 4 * 2 * 6},
        {{"dense mirrored letters", false, Line_, 40, 40, false, true, false, 0, 0, 1, 1, true}, 4 * 9},
        {{"dense bar from -99", false, Bar, 40, 40, false, false, false, -99, -99, 1, 1}, 2 * 8},
        {{"four: dense XY dots with lines", true, XY, 25, 25, true, false, false, 0, 0, 1, 1, false, true, true, true}, 4 * 2 * 6},
    };
    for (const auto& [s, least] : cases) {
        for (int paper : {Letter, A4, Legal}) {
            SCOPED_TRACE(std::string(s.name) + ", paper " + std::to_string(paper));
            withWindow(s, paper, [&](GraphPaperForm& f, auto&) {
                f.Answers();
                const PrintedSheet sheet = printedSheet(paper);
                const double h = (sheet.paperWidthPoints - sheet.printable.width()) / 2;
                const auto& p = f.WS().Page();
                const QRectF area(2 * p.sngWrkSpcLeft - h, 2 * p.sngWrkSpcTop, 2 * p.sngWrkSpcWidth, 2 * p.sngWrkSpcHeight);
                RecordingSurface surface(sheet.paperWidthPoints * 20, sheet.printable);
                PrintRoutines(PrintSourceOf(f)->printPage(), surface);
                std::vector<QRectF> ink;
                std::vector<const PrintOp*> texts;
                for (const PrintOp& op : surface.ops) {
                    if (op.kind == PrintOp::Kind::Line && area.contains(op.p1))
                        ink.push_back(QRectF(op.p1, op.p2).normalized().adjusted(-op.penPoints / 2, -op.penPoints / 2,
                                                                                  op.penPoints / 2, op.penPoints / 2));
                    else if (op.kind == PrintOp::Kind::Picture && area.contains(op.rect.topLeft()))
                        ink.push_back(op.rect.normalized());
                    else if (op.kind == PrintOp::Kind::Text && area.contains(printedTextInk(op).center()))
                        texts.push_back(&op);
                }
                EXPECT_GE(texts.size(), least);
                const double apart = 2 * kClearance - 0.01;  // points, less rounding
                std::vector<QRectF> boxes;
                for (const PrintOp* t : texts) {
                    const QRectF box = printedTextInk(*t);
                    EXPECT_GE(t->font.size, 2 * 3.75 - 1e-9) << t->text.toStdString();
                    EXPECT_TRUE(area.contains(box)) << t->text.toStdString();
                    for (const QRectF& i : ink)
                        ASSERT_FALSE(box.adjusted(-apart, -apart, apart, apart).intersects(i))
                            << "\"" << t->text.toStdString() << "\" near the line or dot at " << i.x() << ", " << i.y();
                    for (const QRectF& other : boxes)
                        ASSERT_FALSE(box.adjusted(-apart, -apart, apart, apart).intersects(other))
                            << "\"" << t->text.toStdString() << "\" near another label at " << other.x() << ", " << other.y();
                    boxes.push_back(box);
                }
            });
        }
    }
}

// The boxes correct what is typed: Graph Paper keeps Rows and Columns in 1..40 and reads a
// blank as 1; Graph Paper by 4 keeps them in 1..25, reads a blank as 25 and beeps.
TEST(GraphPaperBoxes, CorrectionsAsTyped)
{
    {
        FormWindow<frmGraphPaper> w("frmGraphPaper");
        BeepCounter beeps;
        TextBox* rows = w.box("txtLines", 0);
        for (auto [typed, kept] : {std::pair{"0", "1"}, {"55", "40"}, {"", "1"}, {"17", "17"}}) {
            rows->setText(QString::fromLatin1(typed));
            EXPECT_EQ(rows->text(), QString::fromLatin1(kept)) << typed;
        }
        w.box("txtIncrementX")->setText("");
        EXPECT_EQ(w.box("txtIncrementX")->text(), "1");
        w.box("txtIncrementY")->setText("0");
        EXPECT_EQ(w.box("txtIncrementY")->text(), "1");
        w.box("txtStartAtX")->setText("-");
        EXPECT_EQ(w.box("txtStartAtX")->text(), "0");
        w.box("txtStartAtY")->setText("-12");
        EXPECT_EQ(w.box("txtStartAtY")->text(), "-12");
        EXPECT_EQ(beeps.beeps, 0);
        EXPECT_EQ(w.box("txtLines", 1)->maxLength(), 2);
        EXPECT_EQ(w.box("txtStartAtX")->maxLength(), 3);
    }
    {
        FormWindow<frmGraphPaper4> w("frmGraphPaper4");
        TextBox* rows = w.box("txtLines", 0);
        for (auto [typed, kept] : {std::pair{"30", "25"}, {"", "25"}, {"0", "1"}}) {
            BeepCounter beeps;
            rows->setText(QString::fromLatin1(typed));
            EXPECT_EQ(rows->text(), QString::fromLatin1(kept)) << typed;
            EXPECT_EQ(beeps.beeps, 1) << typed;
        }
        // Start At has no correction as typed: Generate makes a blank or lone "-" 1, and a
        // text that is still no number counts as 0.
        const Settings s{"line", true, Line_, 4, 4};
        apply(*w, s);
        w.box("txtStartAtY")->setText("");
        w.box("txtStartAtX")->setText("1-2");
        w->Generate();
        EXPECT_EQ(w.box("txtStartAtY")->text(), "1");
        EXPECT_EQ(w.label("lblHQuad3", 5)->caption(), "1");
        EXPECT_EQ(w.label("lblHQuad3", 1)->caption(), "5");
        EXPECT_EQ(w.box("txtStartAtX")->text(), "1-2");
        EXPECT_EQ(w.label("lblVQuad2", 1)->caption(), "0");
        EXPECT_EQ(w.label("lblVQuad2", 5)->caption(), "4");
    }
}

// Default options: the new sheet is a 10 x 10 solid grid with no labels, and option clicks
// draw again at once (the text boxes wait for Generate).
TEST(GraphPaperWindow, NewSheetAndClicks)
{
    FormWindow<frmGraphPaper> w("frmGraphPaper");
    checkPage(*w, {"default", false, None, 10, 10});
    w.box("txtLines", 0)->setText("20");
    EXPECT_FALSE(w.line("LineHorizontal", 12)->visible());
    w.get<OptionButton>("optCoordinates", 0)->click();
    EXPECT_TRUE(w.line("LineHorizontal", 21)->visible());
    checkPage(*w, {"line", false, Line_, 20, 10});
    w.get<OptionButton>("optXOptions", 1)->click();
    EXPECT_FALSE(w.get<Frame>("fraPanel", 0)->visible());
    EXPECT_TRUE(w.get<Frame>("fraPanel", 1)->visible());
    w->Answers();
    ASSERT_TRUE(w->imgAnswerKey1());
    EXPECT_TRUE(w->imgAnswerKey1()->visible() || (w->imgAnswerKey2() && w->imgAnswerKey2()->visible()));
    w->ClearAnswers();
    EXPECT_FALSE(w->imgAnswerKey1()->visible());
}

// A page set-up change draws the grid from the boxes as they stand and leaves nothing of a
// larger grid behind; a font change labels the last drawing again, clear of the lines.
TEST(GraphPaperWindow, ReloadAndFontChangeKeepThePageWhole)
{
    const Settings big{"big", false, Line_, 20, 20, false, false, false, 0, 0, 1, 1, true};
    withWindow(big, Letter, [&](GraphPaperForm& f, auto& w) {
        w.box("txtLines", 0)->setText("5");
        w.box("txtLines", 1)->setText("6");
        f.ReloadWorksheet();
        checkPage(f, {"small", false, Line_, 5, 6, false, false, false, 0, 0, 1, 1, true});
        f.WS().Font().sngSize = 12.75f;
        ApplyFontSettings(f);
        f.FinalLayout();
        checkPage(f, {"small", false, Line_, 5, 6, false, false, false, 0, 0, 1, 1, true});
    });
}

// A saved sheet opens as it was, and knows its grid: a later layout labels the same grid.
TEST(GraphPaperWindow, OpenedFileKeepsItsGrid)
{
    for (bool four : {false, true}) {
        const Settings s{"xy", four, XY, 12, 14, true, false, false, 0, 0, 1, 2};
        withWindow(s, Letter, [&](GraphPaperForm& f, auto& w) {
            auto file = w.saveAndOpen();
            GraphPaperForm* opened = file.get();
            EXPECT_EQ(opened->rows(), 12);
            EXPECT_EQ(opened->columns(), 14);
            const Names n = namesOf(four, 0);
            for (const QString& array : {n.y, n.x, n.dots}) {
                for (int k = 1; k <= 15 * 13; ++k) {
                    const Element* a = f.host().find(array, k);
                    const Element* b = opened->host().find(array, k);
                    if (!a)
                        break;
                    ASSERT_TRUE(b);
                    EXPECT_EQ(a->visible(), b->visible()) << array.toStdString() << k;
                    EXPECT_NEAR(a->left(), b->left(), 0.5) << array.toStdString() << k;
                    EXPECT_NEAR(a->top(), b->top(), 0.5) << array.toStdString() << k;
                }
            }
            opened->FinalLayout();
            EXPECT_EQ(opened->host().element<Label>(n.y, 1).caption(), "12");
            EXPECT_TRUE(opened->host().element<Label>(n.y, 12).visible());
            EXPECT_FALSE(opened->host().element<Label>(n.y, 13).visible());
            EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(", ").toStdString();
        });
    }
}

// Pages to look at: sparse, dense and coordinate-plane grids of both types, on every paper.
TEST(GraphPaperRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    const Settings pages[] = {
        {"gp_sparse_line_mirror", false, Line_, 6, 8, false, false, false, 0, 0, 1, 1, true},
        {"gp_dense_line_letters", false, Line_, 40, 40, false, true, false, 0, 0, 1, 1, true},
        {"gp_xy_10", false, XY, 10, 10},
        {"gp_xy_20", false, XY, 20, 20},
        {"gp_xy_25", false, XY, 25, 25},
        {"gp_xy_40", false, XY, 40, 40},
        {"gp_xy_40_dots", false, XY, 40, 40, true},
        {"gp_bar_desc", false, Bar, 8, 12, false, false, true, 10, 10, 5, 5},
        {"gp4_line_mirror", true, Line_, 8, 6, false, false, false, 0, 0, 1, 1, true},
        {"gp4_xy_20", true, XY, 20, 20},
        {"gp4_xy_25", true, XY, 25, 25},
        {"gp4_line_20_mirror", true, Line_, 20, 20, false, false, false, 0, 0, 1, 1, true},
        {"gp4_xy_10_dots", true, XY, 10, 10, true},
        {"gp4_line_25_mirror", true, Line_, 25, 25, false, false, false, 0, 0, 1, 1, true},
    };
    for (const Settings& s : pages)
        for (const auto& [paper, name] : {std::pair{Letter, "_Letter"}, {A4, "_A4"}, {Legal, "_Legal"}})
            withWindow(s, paper, [&](GraphPaperForm&, auto& w) { w.savePage(dir, QString::fromLatin1(s.name) + name); });
    // The option panel, its two tabs and the Y Options frame.
    FormWindow<frmGraphPaper> w("frmGraphPaper");
    w->resize(w->sizeHint());
    w->show();
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/gp_panel_%1.png").arg(tab));
    }
    w->tabControls()->setTab(0);
    w.template get<OptionButton>("optXOptions", 1)->click();
    w->picControlPanel()->widget()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/gp_panel_y.png"));
}

}  // namespace
}  // namespace tv::test::test_graphpaper
