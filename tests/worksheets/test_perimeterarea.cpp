// Perimeter and Area: answers against an exact computation of the test's own from the side
// labels, side numbers against the drawn lengths by the sizes' scales, figures kept in their
// cells, the options, the page on every paper and files.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "exact_numbers.h"
#include "layout_check.h"
#include "lib/runtime/NumberLocale.h"
#include "measure_fixture.h"
#include "page_output.h"
#include "support/every_type.h"
#include "worksheets/page_check.h"
#include "worksheets/measurement/frmPerimeterArea.h"

namespace test_perimeterarea {

using namespace tv;
using namespace tv::test;

namespace {

using AreaWindow = MeasureWindow<frmPerimeterArea>;
constexpr const char* kClass = "frmPerimeterArea";
using F = frmPerimeterArea;

const QStringList kArrays{"lblNumber", "lblAnswer", "ALine", "lblFirstNum", "lblSecondNum", "lblThirdNum",
                          "lblFourthNum", "linVQuad1", "linVQuad2", "linVQuad3", "linVQuad4", "linVQuad5", "linVQuad6"};

// The answer the test expects from side numbers (exact), the unit text and the options.
QString expectedAnswer(int activity, int figure, const std::vector<Exact>& n, const QString& unit, bool decimals)
{
    Exact p, a;
    auto add = [](Exact x, Exact y) {
        while (x.scale < y.scale)
            x.m *= 10, ++x.scale;
        while (y.scale < x.scale)
            y.m *= 10, ++y.scale;
        return Exact{x.m + y.m, x.scale};
    };
    auto mul = [](Exact x, Exact y) { return Exact{x.m * y.m, x.scale + y.scale}; };
    auto neg = [](Exact x) { return Exact{-x.m, x.scale}; };
    switch (figure) {
    case F::Rectangle:
        p = times(add(n[0], n[1]), 2);
        a = mul(n[0], n[1]);
        break;
    case F::RightTriangle:
        p = add(add(n[0], n[1]), n[2]);
        a = times(mul(n[0], n[1]), 1, 2);
        break;
    case F::IsoscelesTriangle:
        p = add(n[1], times(n[2], 2));
        a = times(mul(n[0], n[1]), 1, 2);
        break;
    default:
        p = times(add(n[0], n[1]), 2);
        a = add(mul(n[0], n[1]), neg(mul(n[2], n[3])));
        break;
    }
    // At least one decimal with decimals (and for a triangle's area), else none; every
    // decimal the exact value has.
    auto text = [](Exact v, int least) {
        QString t = groupedText(v);
        const int have = t.contains(u'.') ? int(t.size() - t.indexOf(u'.') - 1) : 0;
        if (have < least)
            t += (have == 0 ? QStringLiteral(".") : QString()) + QString(least - have, u'0');
        return t;
    };
    const bool triangle = figure == F::RightTriangle || figure == F::IsoscelesTriangle;
    const QString u = unit.isEmpty() ? QString() : unit.right(2);
    const QString sq = u.isEmpty() ? QString() : QStringLiteral("\u00B2");
    const QString P = "P=" + text(p, decimals ? 1 : 0) + u;
    const QString A = "A=" + text(a, decimals || triangle ? 1 : 0) + u + sq;
    return activity == F::Perimeter ? P : activity == F::Area ? A : P + " " + A;
}

}  // namespace

TEST(PerimeterAreaAnswers, WorkedExamples)
{
    struct Case {
        int activity;
        int figure;
        QStringList sides;
        bool unit;
        bool decimals;
        const char* answer;
    };
    const Case cases[] = {
        {F::Perimeter, F::Rectangle, {"15 mm", "8 mm"}, true, false, "P=46mm"},
        {F::Area, F::Rectangle, {"15 mm", "8 mm"}, true, false, "A=120mm\u00B2"},
        {F::PerimeterAndArea, F::Rectangle, {"7 m", "5 m"}, true, false, "P=24 m A=35 m\u00B2"},
        {F::PerimeterAndArea, F::Rectangle, {"7 mm", "5 mm"}, true, false, "P=24mm A=35mm\u00B2"},
        {F::Perimeter, F::Rectangle, {"7", "5"}, false, false, "P=24"},
        {F::Area, F::Rectangle, {"7", "5"}, false, false, "A=35"},  // no squared sign without a unit
        {F::PerimeterAndArea, F::Rectangle, {"7", "5"}, false, false, "P=24 A=35"},
        {F::Area, F::Rectangle, {"0.23 cm", "0.47 cm"}, true, true, "A=0.1081cm\u00B2"},
        {F::Area, F::Rectangle, {"0.2 cm", "0.3 cm"}, true, true, "A=0.06cm\u00B2"},
        {F::Area, F::Rectangle, {"0.2", "0.3"}, false, true, "A=0.06"},
        {F::PerimeterAndArea, F::Rectangle, {"2 km", "4 km"}, true, true, "P=12.0km A=8.0km\u00B2"},
        {F::PerimeterAndArea, F::Rectangle, {"120 yd", "95 yd"}, true, false, "P=430yd A=11,400yd\u00B2"},
        {F::Area, F::RightTriangle, {"4 in", "6 in", "7 in"}, true, false, "A=12.0in\u00B2"},
        {F::Perimeter, F::RightTriangle, {"3", "4", "5"}, false, false, "P=12"},
        {F::PerimeterAndArea, F::RightTriangle, {"0.3", "0.4", "0.5"}, false, true, "P=1.2 A=0.06"},
        {F::PerimeterAndArea, F::IsoscelesTriangle, {"4 ft", "6 ft", "5 ft"}, true, false, "P=16ft A=12.0ft\u00B2"},
        {F::Area, F::IsoscelesTriangle, {"0.23", "0.47", "1"}, false, true, "A=0.05405"},
        {F::Area, F::RightTriangle, {"5", "7", "9"}, false, false, "A=17.5"},
        {F::PerimeterAndArea, F::LShape, {"10 mi", "8 mi", "4 mi", "3 mi"}, true, false, "P=36mi A=68mi\u00B2"},
        {F::Perimeter, F::Rectangle, {"x mm", "8 mm"}, true, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(F::AnswerFor(c.activity, c.figure, c.sides, c.unit, c.decimals), QString::fromUtf8(c.answer))
            << c.sides.join(",").toStdString();
    ScopedNumberLocale german(NumberLocale::german());
    EXPECT_EQ(F::AnswerFor(F::PerimeterAndArea, F::Rectangle, {"2,3 mm", "1,5 mm"}, true, true),
              QString::fromUtf8("P=7,6mm A=3,45mm\u00B2"));
}

namespace {

struct Seg {
    double x1, y1, x2, y2;
    bool visible;
    double length() const { return std::hypot(x2 - x1, y2 - y1); }
    bool level() const { return std::abs(y2 - y1) < 1e-9; }
    bool upright() const { return std::abs(x2 - x1) < 1e-9; }
};

// The figure a question shows, told from its drawn edges.
int figureOf(const std::vector<Seg>& e)
{
    int shown = 0;
    for (const Seg& s : e)
        shown += s.visible;
    if (shown == 6)
        return F::LShape;
    if (shown == 3)
        return F::RightTriangle;
    return e[0].level() ? F::Rectangle : F::IsoscelesTriangle;
}

// The answer key as the printer draws it on the paper's printable area.
std::vector<PrintOp> printedKey(WorksheetForm& form, int paper)
{
    form.Answers();
    const PrintedSheet sheet = printedSheet(paper);
    RecordingSurface surface(sheet.paperWidthPoints * 20, sheet.printable);
    PrintRoutines(PrintSourceOf(form)->printPage(), surface);
    return surface.ops;
}

// True when the segment a-b, drawn `reach` wide on each side, comes into the box: their
// bounds overlap and the box's corners lie on both sides of the segment's line (the box
// grown by the reach stands for the stroke's).
bool strokeMeets(QPointF a, QPointF b, double reach, const QRectF& ink)
{
    const QRectF box = ink.adjusted(-reach, -reach, reach, reach);
    if (std::max(a.x(), b.x()) < box.left() || std::min(a.x(), b.x()) > box.right() ||
        std::max(a.y(), b.y()) < box.top() || std::min(a.y(), b.y()) > box.bottom())
        return false;
    int above = 0, below = 0;
    for (const QPointF c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const double side = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
        above += side >= 0;
        below += side <= 0;
    }
    return above > 0 && below > 0;
}

// Where the printed side numbers run into other ink: each number's glyphs against every
// other text's, every line's stroke and every ring's, with half a point of paper between
// (the first few faults found; empty when none).
QStringList numbersRunningIntoInk(WorksheetForm& form, int paper)
{
    const std::vector<PrintOp> ops = printedKey(form, paper);
    constexpr double gap = 0.5;
    QStringList faults;
    // The printed texts of the side numbers: a label's caption at twice its canvas place,
    // less the sheet's border.
    std::vector<std::size_t> numbers;
    for (int i = 1; i <= form.WS().Page().intQuestions; ++i) {
        for (const char* name : {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"}) {
            const Label* l = form.host().get<Label>(QString::fromLatin1(name), i);
            if (!l->visible())
                continue;
            const QPointF at(2 * l->left() - QtPrintDevice::kPdfBorder, 2 * l->top());
            const auto op = std::find_if(ops.begin(), ops.end(), [&](const PrintOp& o) {
                return o.kind == PrintOp::Kind::Text && o.text == l->caption() && std::abs(o.p1.x() - at.x()) < 0.01 &&
                       std::abs(o.p1.y() - at.y()) < 0.01;
            });
            if (op == ops.end())
                faults << QStringLiteral("%1 of question %2 is not printed").arg(QLatin1String(name)).arg(i);
            else
                numbers.push_back(std::size_t(op - ops.begin()));
        }
    }
    const auto fault = [&](const PrintOp& text, const QRectF& ink, const QString& what) {
        if (faults.size() < 5)
            faults << QStringLiteral("\"%1\" (%2,%3 %4x%5) runs into %6")
                          .arg(text.text)
                          .arg(ink.left(), 0, 'f', 2)
                          .arg(ink.top(), 0, 'f', 2)
                          .arg(ink.width(), 0, 'f', 2)
                          .arg(ink.height(), 0, 'f', 2)
                          .arg(what);
    };
    std::vector<QRectF> inks(ops.size());
    for (std::size_t o = 0; o < ops.size(); ++o)
        if (ops[o].kind == PrintOp::Kind::Text && !ops[o].text.trimmed().isEmpty())
            inks[o] = printedTextInk(ops[o]);
    for (std::size_t t : numbers) {
        const PrintOp& text = ops[t];
        const QRectF ink = inks[t];
        for (std::size_t o = 0; o < ops.size(); ++o) {
            const PrintOp& other = ops[o];
            switch (other.kind) {
            case PrintOp::Kind::Text:
                if (o != t && !inks[o].isNull() && ink.adjusted(-gap, -gap, gap, gap).intersects(inks[o]))
                    fault(text, ink, QStringLiteral("\"%1\"").arg(other.text));
                break;
            case PrintOp::Kind::Line:
                if (strokeMeets(other.p1, other.p2, other.penPoints / 2 + gap, ink))
                    fault(text, ink,
                          QStringLiteral("the line %1,%2 to %3,%4").arg(other.p1.x()).arg(other.p1.y()).arg(other.p2.x()).arg(other.p2.y()));
                break;
            case PrintOp::Kind::Arc: {
                // A ring: the box's nearest and farthest points from its centre on either
                // side of its stroke.
                const QPointF c = other.rect.center();
                const double r = other.rect.width() / 2, reach = other.penPoints / 2 + gap;
                const double nx = std::clamp(c.x(), ink.left(), ink.right()), ny = std::clamp(c.y(), ink.top(), ink.bottom());
                const double fx = std::max(std::abs(c.x() - ink.left()), std::abs(c.x() - ink.right()));
                const double fy = std::max(std::abs(c.y() - ink.top()), std::abs(c.y() - ink.bottom()));
                if (std::hypot(c.x() - nx, c.y() - ny) < r + reach && std::hypot(fx, fy) > r - reach)
                    fault(text, ink, QStringLiteral("a ring"));
                break;
            }
            case PrintOp::Kind::Picture:
                if (ink.intersects(other.rect))
                    fault(text, ink, QStringLiteral("a picture"));
                break;
            }
        }
    }
    return faults;
}

struct SweepSet {
    const char* name;
    int activity;
    int size;
    bool decimals;
    std::vector<int> units;
    std::vector<int> shapes;
    int count;
};

class PerimeterAreaSweep : public ::testing::TestWithParam<std::tuple<SweepSet, int>> {};

const char* const kUnitTexts[8] = {" mm", " cm", " m", " km", " in", " ft", " yd", " mi"};

}  // namespace

// Seeded pages: each figure's answer is the test's own exact computation from its side
// labels; each side number is its drawn length by the size's divisor or scale (and the
// Large multiplier and the decimals factor); every figure and its numbers stay inside the
// figure's cell; all sides of a figure carry one of the checked units.
TEST_P(PerimeterAreaSweep, AnswersAndSidesMatchTheDrawing)
{
    const SweepSet& set = std::get<0>(GetParam());
    const int paper = std::get<1>(GetParam());
    AreaWindow w(kClass, paper);
    SeededRandom seed(9100 + set.size * 10 + set.activity);
    App().IsLoading = true;
    w->txtQuestions()->setText(QString::number(set.count));
    w.get<OptionButton>("optActivity", set.activity)->setValue(true);
    w.get<OptionButton>("optNumbers", set.size)->setValue(true);
    w.check("chkDecimals")->setValue(set.decimals ? vbChecked : vbUnchecked);
    for (int k = 0; k < 8; ++k)
        w.check("chkUnits", k)->setValue(std::count(set.units.begin(), set.units.end(), k) ? vbChecked : vbUnchecked);
    for (int k = 0; k < 3; ++k)
        w.check("chkShapes", k)->setValue(std::count(set.shapes.begin(), set.shapes.end(), k) ? vbChecked : vbUnchecked);
    App().IsLoading = false;
    std::vector<int> divisors = set.size == F::Small ? std::vector<int>{4, 5, 6, 7, 8} : std::vector<int>{1, 2, 3};
    const std::vector<int> multipliers = set.size == F::Large ? std::vector<int>{2, 3, 4} : std::vector<int>{1};
    const std::vector<int> places = set.decimals ? std::vector<int>{1, 2} : std::vector<int>{0};
    std::set<int> figuresSeen;
    for (int page = 0; page < sweepPages(); ++page) {
        w->Generate();
        ASSERT_EQ(w.n(), set.count);
        for (int i = 1; i <= set.count; ++i) {
            SCOPED_TRACE(QStringLiteral("page %1 question %2: %3 | %4 | %5 | %6 -> %7")
                             .arg(page).arg(i)
                             .arg(w.caption("lblFirstNum", i), w.caption("lblSecondNum", i), w.caption("lblThirdNum", i),
                                  w.caption("lblFourthNum", i), w.caption("lblAnswer", i))
                             .toStdString());
            std::vector<Seg> e;
            for (int k = 1; k <= 6; ++k) {
                const Line* l = w.line(QStringLiteral("linVQuad%1").arg(k), i);
                e.push_back({l->x1(), l->y1(), l->x2(), l->y2(), l->visible()});
            }
            const int figure = figureOf(e);
            figuresSeen.insert(figure);
            const int sides = figure == F::Rectangle ? 2 : figure == F::LShape ? 4 : 3;
            const char* names[4] = {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"};
            // One unit for the figure, a checked one.
            const QString first = w.caption(names[0], i);
            QString unit;
            for (int k : set.units)
                if (first.endsWith(QLatin1String(kUnitTexts[k])) && QString(kUnitTexts[k]).size() > unit.size())
                    unit = QLatin1String(kUnitTexts[k]);
            ASSERT_EQ(unit.isEmpty(), set.units.empty());
            std::vector<Exact> n;
            for (int k = 0; k < sides; ++k) {
                const QString text = w.caption(names[k], i);
                ASSERT_TRUE(text.endsWith(unit));
                const std::optional<Exact> x = readExact(text.left(text.size() - unit.size()));
                ASSERT_TRUE(x);
                n.push_back(*x);
                EXPECT_TRUE(w.shown(names[k], i));
            }
            for (int k = sides; k < 4; ++k)
                EXPECT_FALSE(w.shown(names[k], i));
            EXPECT_EQ(w.caption("lblAnswer", i), expectedAnswer(set.activity, figure, n, unit, set.decimals));

            // The numbers from the drawing: some divisor, multiplier and decimals factor
            // give every side number of the figure.
            double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
            for (const Seg& s : e)
                if (s.visible) {
                    top = std::min({top, s.y1, s.y2}), bottom = std::max({bottom, s.y1, s.y2});
                    left = std::min({left, s.x1, s.x2}), right = std::max({right, s.x1, s.x2});
                }
            // Lengths as drawn, to a millionth of a unit (the coordinates carry sums' residue).
            const auto measured = [](double v) { return std::round(v * 1e6) / 1e6; };
            const double h = measured(bottom - top), wd = measured(right - left);
            auto matches = [&](const std::vector<double>& whole) {
                for (int d : places) {
                    bool all = true;
                    for (int k = 0; k < sides && all; ++k)
                        all = trimmed(n[static_cast<std::size_t>(k)]) == trimmed(Exact{static_cast<i128>(whole[static_cast<std::size_t>(k)]), d});
                    if (all)
                        return true;
                }
                return false;
            };
            bool found = false;
            if (figure == F::Rectangle) {
                for (int c : divisors)
                    for (int m : multipliers)
                        found = found || matches({std::floor(h / c) * m, std::floor(wd / c) * m});
            } else if (figure == F::LShape) {
                const double notchHeight = measured(e[4].length()), notchWidth = measured(e[5].length());
                auto r = [](double len, int c) { return std::nearbyint(double(float(len) / float(c))); };
                for (int c : divisors)
                    for (int m : multipliers)
                        found = found || matches({r(h, c) * m, r(wd, c) * m, r(notchHeight, c) * m, r(notchWidth, c) * m});
            } else {
                const double scale = set.size == F::Small ? 0.25 : set.size == F::Medium ? 0.5 : 1;
                const double a = std::floor(h * scale), b = std::floor(wd * scale);
                const double s = std::nearbyint(figure == F::RightTriangle ? std::hypot(a, b) : std::hypot(a, b / 2));
                found = matches({a, b, s});
            }
            EXPECT_TRUE(found) << "drawn " << wd << " by " << h;

            // Inside the figure's cell.
            const Shape* cell = w.get<Shape>("Shape1", i);
            auto inside = [&](double x, double y) {
                return x >= cell->left() - 0.01 && x <= cell->left() + cell->width() + 0.01 && y >= cell->top() - 0.01 &&
                       y <= cell->top() + cell->height() + 0.01;
            };
            for (const Seg& s : e)
                if (s.visible) {
                    EXPECT_TRUE(inside(s.x1, s.y1) && inside(s.x2, s.y2));
                }
            // An isosceles triangle's height number stands inside the triangle, right of the
            // height line, its baseline above the base, where it reads as the height.
            if (figure == F::IsoscelesTriangle) {
                const Label* l = w.label(names[0], i);
                EXPECT_TRUE(l->left() > e[3].x1 && l->top() >= top && l->top() + fontAscent(l->font()) <= bottom)
                    << l->left() << "," << l->top() << " " << l->width() << "x" << l->height();
            }
            for (int k = 0; k < sides; ++k) {
                const Label* l = w.label(names[k], i);
                EXPECT_TRUE(inside(l->left(), l->top()) && inside(l->left() + l->width(), l->top() + l->height()))
                    << names[k];
            }
        }
        // Every side number of the key, as printed, stands clear of every edge, ring and
        // other text, however low or narrow its figure.
        const QStringList crossings = numbersRunningIntoInk(*w.form, paper);
        ASSERT_TRUE(crossings.isEmpty()) << "page " << page << ":\n" << crossings.join(u'\n').toStdString();
    }
    EXPECT_EQ(figuresSeen.size(), set.shapes.size() == 3 ? 4u : figuresSeen.size());
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    OptionSets, PerimeterAreaSweep,
    ::testing::Combine(::testing::Values(SweepSet{"SmallWholeAllUnits", F::PerimeterAndArea, F::Small, false, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2}, 12},
                      SweepSet{"MediumDecimalsMetric", F::PerimeterAndArea, F::Medium, true, {0, 1, 2, 3}, {0, 1, 2}, 12},
                      SweepSet{"LargeDecimalsUS", F::Area, F::Large, true, {4, 5, 6, 7}, {0, 1, 2}, 9},
                      SweepSet{"LargeWholeNoUnit", F::PerimeterAndArea, F::Large, false, {}, {0, 1, 2}, 6},
                      SweepSet{"SmallDecimalsNoUnitTriangles", F::Perimeter, F::Small, true, {}, {1}, 12},
                      SweepSet{"MediumWholeLShapes", F::Area, F::Medium, false, {2}, {2}, 4}),
                       ::testing::Values(Letter, A4, Legal)),
    [](const ::testing::TestParamInfo<std::tuple<SweepSet, int>>& info) {
        const int paper = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + (paper == A4 ? "A4" : paper == Legal ? "Legal" : "Letter");
    });

// The search for a side number's place passes over the stretches of a slide that
// surelyInWay finds in the way: each must be in the way by the exact check, and every place
// in the way with room to spare must lie in one, for slides either way along both axes, with
// edges that print wider keeping numbers farther.
TEST(PerimeterAreaNumberSearch, StretchesInTheWayMatchTheExactCheck)
{
    F::NumberObstacles obstacles;
    obstacles.numbers = {QRectF(30, 10, 8, 5), QRectF(-20, -4, 6, 4), QRectF(5, 5, 0, 0)};  // the last prints nothing
    obstacles.edges = {{QPointF(0, 0), QPointF(40, 30)},    // slanting
                       {QPointF(-10, 20), QPointF(-10, 40)},  // upright
                       {QPointF(-30, 35), QPointF(25, 35)},   // level
                       {QPointF(12, -12), QPointF(12, -12)}};  // a point
    obstacles.edgeExtra = {0, 0.6, 0.25, 0};
    const QRectF ink(2, 14, 6.5, 4.25);
    constexpr double clearance = 0.75;
    int inWay = 0;
    for (QPointF along : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        for (QPointF offset : {QPointF(0, 0), QPointF(0, 17.5), QPointF(-13, -3), QPointF(9.25, 21)}) {
            const auto stretches = obstacles.surelyInWay(ink, clearance, along, offset);
            for (int k = -1400; k <= 1400; ++k) {
                const double s = k * 0.05;
                const QRectF moved = ink.translated(offset + along * s);
                const bool listed = std::any_of(stretches.begin(), stretches.end(),
                                                [s](const auto& r) { return s >= r.first && s <= r.second; });
                SCOPED_TRACE(testing::Message() << "along " << along.x() << "," << along.y() << " offset "
                                                << offset.x() << "," << offset.y() << " s " << s);
                if (listed) {
                    EXPECT_FALSE(obstacles.keptClearBy(moved, clearance));
                }
                // In the way even with a little less clearance: surely in the way.
                if (!obstacles.keptClearBy(moved, clearance - 1e-4)) {
                    EXPECT_TRUE(listed);
                }
                inWay += listed;
            }
        }
    }
    EXPECT_GT(inWay, 1000);
    EXPECT_TRUE(obstacles.surelyInWay(ink, clearance, QPointF(0.6, 0.8), QPointF()).empty());  // along no axis
}

// ---- The window ------------------------------------------------------------------------

TEST(PerimeterAreaWindow, NewSheetAndOptions)
{
    AreaWindow w(kClass);
    ASSERT_EQ(w.n(), 6);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(w.caption("lblFirstNum", i).endsWith(" mm"));
        EXPECT_TRUE(w.caption("lblAnswer", i).startsWith("P=") && w.caption("lblAnswer", i).endsWith("mm"));
        EXPECT_TRUE(w.shown("linVQuad4", i) && !w.shown("linVQuad5", i));  // rectangles
        EXPECT_FALSE(w.shown("lblAnswer", i));
        EXPECT_TRUE(w.shown("ALine", i));
        EXPECT_FALSE(w.shown("Shape1", i) || w.shown("Shape2", i));
    }
    EXPECT_EQ(w.get<OptionButton>("optNumbers", 1)->toolTipText(), "Medium unit numbers.");
    EXPECT_EQ(w.check("chkUnits", 5)->toolTipText(), "Sets US/Imperial units.");
    EXPECT_EQ(w.check("chkShapes", 2)->caption(), "L Shapes");

    // Every unit box unchecked: bare numbers.
    w.check("chkUnits", 0)->click();
    EXPECT_EQ(w.check("chkUnits", 0)->value(), vbUnchecked);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(w.caption("lblFirstNum", i).contains(u' ')) << w.caption("lblFirstNum", i).toStdString();
    // The last shape box stays checked.
    w.check("chkShapes", 0)->click();
    EXPECT_EQ(w.check("chkShapes", 0)->value(), vbChecked);
    // Questions per row by count: 1 for one, 2 up to eight, 3 up to twelve; by hand.
    for (auto [count, perRow] : {std::pair{1, 1}, {2, 2}, {8, 2}, {9, 3}, {12, 3}}) {
        w->txtQuestions()->setText(QString::number(count));
        w->Generate();
        EXPECT_EQ(w->WS().Page().intQuestionsPerRow, perRow) << count;
    }
    // By hand, as many as the columns and rows hold: each answer line runs 70 from beside its
    // number, so four columns of 65 would run each line into the next question's number; eight
    // rows are too low for a figure with its numbers, so one per row takes two.
    w->txtQuestions()->setText("8");
    w.check("chkQuestionsPerRow")->click();
    for (auto [asked, perRow] : {std::pair{1, 2}, {3, 3}, {4, 3}, {9, 3}}) {
        w.box("txtQuestionsPerRow")->setText(QString::number(asked));
        w->Generate();
        EXPECT_EQ(w->WS().Page().intQuestionsPerRow, perRow) << asked;
        EXPECT_EQ(w.box("txtQuestionsPerRow")->text(), QString::number(asked));
    }
    // The count box: an emptied box is 1, 15 is 12.
    w->txtQuestions()->setText("");
    EXPECT_EQ(w->txtQuestions()->text(), "1");
    w->txtQuestions()->setText("15");
    EXPECT_EQ(w->txtQuestions()->text(), "12");
}

// Another numbering lays the same figures out again; header and page-setup changes draw
// new ones.
TEST(PerimeterAreaWindow, RelayoutKeepsFiguresRedrawMakesNew)
{
    AreaWindow w(kClass);
    auto figures = [&] {
        QString all;
        for (int i = 1; i <= 6; ++i)
            all += w.caption("lblFirstNum", i) + w.caption("lblSecondNum", i) + w.caption("lblAnswer", i) + ";";
        return all;
    };
    const QString first = figures();
    w.select("optNumbering", 2);
    EXPECT_EQ(figures(), first);
    EXPECT_EQ(w.caption("lblNumber", 2), "4");  // by column: 1 2 3 down the first column
    w->AdjustLayout();
    const QString second = figures();
    EXPECT_NE(second, first);
    w->ReloadWorksheet();
    EXPECT_NE(figures(), second);
}

// A new line width or font lays the page out again with the same figures, numbers and
// answers: only where the numbers stand changes, so that they stand clear of the lines as
// they print (the places the earlier lines and size gave them may stand on the sides). The program's random sequence goes on as if the page had not been laid out again.
TEST(PerimeterAreaWindow, NewLinesOrFontPlaceTheNumbersAgainOnTheSameFigures)
{
    struct Change {
        const char* what;
        int lineWidth;
        const char* fontSize;
    };
    for (const Change& c : {Change{"lines 16 wide", 16, nullptr}, Change{"font \"20\"", 0, "20"}}) {
        SCOPED_TRACE(c.what);
        TypeWindow w(QString::fromLatin1(kClass), Letter, 31);
        WorksheetForm& f = *w.form();
        const auto figures = [](WorksheetForm& form) {
            QStringList all;
            for (int i = 1; i <= form.WS().Page().intQuestions; ++i) {
                for (const QString& name : kArrays) {
                    if (const auto* l = form.host().get<Line>(name, i); l && l->visible() && name != "ALine")
                        all << QStringLiteral("%1 %2,%3 %4,%5").arg(name).arg(l->x1()).arg(l->y1()).arg(l->x2()).arg(l->y2());
                    if (const auto* l = form.host().get<Label>(name, i); l && l->visible() && name != "lblNumber")
                        all << name + QLatin1Char(' ') + l->caption();
                }
            }
            return all.join(u'\n').toStdString();
        };
        f.Answers();
        const std::string before = figures(f);
        const RandomSource running = rng();
        if (c.lineWidth) {
            f.WS().Lines().intPrintWidth = static_cast<Integer>(c.lineWidth);
            f.WS().Lines().intBorderWidth = 3;
            ApplyLineSettings(f);
        } else {
            f.WS().Font().sngSize = GetScreenFontSize(QString::fromLatin1(c.fontSize));
            ApplyFontSettings(f);
        }
        f.FinalLayout();
        f.Answers();
        EXPECT_EQ(figures(f), before);
        const QStringList faults = page_check::pageFaults(f, printedSheet(Letter));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        RandomSource expected = running;
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(rng().next(), expected.next());
    }
}

TEST(PerimeterAreaWindow, FileKeepsFiguresAndAnswers)
{
    AreaWindow w(kClass);
    App().IsLoading = true;
    w->txtQuestions()->setText("9");
    for (int k = 0; k < 3; ++k)
        w.check("chkShapes", k)->setValue(vbChecked);
    w.check("chkDecimals")->setValue(vbChecked);
    App().IsLoading = false;
    w.select("optActivity", 2);
    const std::unique_ptr<frmPerimeterArea> opened = w.saveAndOpen();
    EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(",").toStdString();
    ASSERT_EQ(opened->WS().Page().intQuestions, 9);
    for (int i = 1; i <= 9; ++i) {
        for (const char* name : {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum", "lblAnswer"})
            EXPECT_EQ(opened->host().get<Label>(name, i)->caption(), w.caption(name, i));
        for (int k = 1; k <= 6; ++k) {
            const Line* a = w.line(QStringLiteral("linVQuad%1").arg(k), i);
            const Line* b = opened->host().get<Line>(QStringLiteral("linVQuad%1").arg(k), i);
            EXPECT_EQ(a->visible(), b->visible());
            // The file keeps line ends in whole units: boxes stand on them, a triangle's
            // apex or an L shape's notch may move half a unit.
            EXPECT_NEAR(a->x1(), b->x1(), 0.5);
            EXPECT_NEAR(a->x2(), b->x2(), 0.5);
            EXPECT_NEAR(a->y2(), b->y2(), 0.5) << i << " edge " << k << " visible " << a->visible() << " number top " << w.label("lblNumber", i)->top() << " / " << opened->host().get<Label>("lblNumber", i)->top();
        }
        EXPECT_FALSE(opened->host().get<Label>("lblAnswer", i)->visible());
    }
}

// Twelve figures of the largest numbers with both answers stay apart and inside the
// question area on every paper, answers shown.
TEST(PerimeterAreaWindow, FullPagesFit)
{
    for (int paper : {Letter, A4, Legal}) {
        SCOPED_TRACE(paper);
        AreaWindow w(kClass, paper);
        App().IsLoading = true;
        w->txtQuestions()->setText("12");
        for (int k = 0; k < 3; ++k)
            w.check("chkShapes", k)->setValue(vbChecked);
        for (int k = 0; k < 8; ++k)
            w.check("chkUnits", k)->setValue(vbChecked);
        w.check("chkDecimals")->setValue(vbChecked);
        w.get<OptionButton>("optNumbers", 2)->setValue(true);
        App().IsLoading = false;
        w.select("optActivity", 2);
        for (int page = 0; page < 40; ++page) {
            w->Generate();
            w->Answers();
            ASSERT_TRUE(QuestionsApartAndInside(*w.form, kArrays)) << "page " << page;
        }
        savePage(w, QStringLiteral("perimeterarea_%1").arg(paper));
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

// The side numbers of a page stand in one size: the largest at which every figure's numbers
// stand clear, at the widest options with one and with nine figures asked per row, over
// several pages on every paper, a page whose L shape needs its numbers smaller too: the
// smaller size is the whole page's.
TEST(PerimeterAreaWindow, ThePagesSideNumbersStandInOneSize)
{
    for (const PaperSheet& paper : Papers()) {
        for (int perRow : {1, 9}) {
            for (std::uint64_t seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(std::string(paper.name) + ", " + std::to_string(perRow) + " per row, page " +
                             std::to_string(seed));
                TypeWindow w(QString::fromLatin1(kClass), paper.code, kWindowSeed + seed);
                ASSERT_TRUE(w.form());
                w.generateAtMaximum(true, perRow);
                std::set<double> sizes;
                for (int i = 1; i <= w.form()->WS().Page().intQuestions; ++i)
                    for (const char* name : {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"})
                        if (const Label* l = w.form()->host().get<Label>(QString::fromLatin1(name), i); l->visible())
                            sizes.insert(l->fontSize());
                EXPECT_EQ(sizes.size(), 1u);
            }
        }
    }
}

// Each side number stands nearer a side it names than any other side of its figure, as the
// printer draws the key, so that a pupil can tell which length it gives: L shapes of the
// widest options on every paper over several pages (an L's notch width among them, which
// stands near the height's number and the top side). Moved above the top side, the notch
// width is found away from its own.
TEST(PerimeterAreaWindow, EachSideNumberStandsByItsOwnSide)
{
    for (const PaperSheet& paper : Papers()) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(paper.name) + ", page " + std::to_string(seed));
            TypeWindow w(QString::fromLatin1(kClass), paper.code, 300 + seed);
            WorksheetForm& f = *w.form();
            {
                const LoadingGuard loading;
                WidestOptions().at(QString::fromLatin1(kClass))(f);
                lastOnly(f, QStringLiteral("chkShapes"));
            }
            w.generateAtMaximum(false);
            f.Answers();
            const QStringList faults = page_check::sideNumbersAwayFromTheirSides(page_check::WholePage(f, printedSheet(paper.code)));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            if (seed > 1)
                continue;
            Label* notch = f.host().get<Label>(QStringLiteral("lblFourthNum"), 1);
            const Line* top = f.host().get<Line>(QStringLiteral("linVQuad1"), 1);
            notch->move((top->x1() + top->x2()) / 2 - notch->width() / 2, top->y1() - notch->height() - 1);
            const QStringList moved = page_check::sideNumbersAwayFromTheirSides(page_check::WholePage(f, printedSheet(paper.code)));
            ASSERT_EQ(moved.size(), 1);
            EXPECT_TRUE(moved.front().contains(QStringLiteral("lblFourthNum(1)"))) << moved.front().toStdString();
        }
    }
}

}  // namespace test_perimeterarea
