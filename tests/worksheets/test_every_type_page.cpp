// The page check over every built worksheet type: with its default options and with its
// widest ones (also at nine questions per row, where the type has "Questions Per Row:"),
// each at its maximum question count, on Letter, A4 and Legal, the answer key
// as the printer draws it (a recording printer's text boxes, lines, circles and pictures)
// keeps every question's ink inside the question area and apart from every other
// question's ink, prints every label of every question (none dropped off the page), keeps
// every text's ink a point clear of every line the page prints (rules, grids, cell sides,
// boxes, answer lines; Allowances() says which texts are meant to stand closer, and how) and
// prints nothing past the page's margins.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "platform/page/Drawing.h"
#include "print/PrintRoutines.h"
#include "support/every_type.h"
#include "worksheets/measurement/frmGraphPaper4.h"
#include "worksheets/measurement/frmTime2.h"
#include "worksheets/money/frmMoneyCoinCount.h"
#include "worksheets/page_output.h"
#include "worksheets/tables/frmCircleDrills.h"
#include "worksheets/window_fixture.h"

namespace tv::test::test_every_type_page {
namespace {

// One thing the printer drew, as the box its ink covers (points of the printable area), and
// the box of its path: a rule or ring laid on an edge of the question area keeps its path
// on the edge, with half its stroke beyond it.
struct Ink {
    QRectF box;
    QString what;
    QRectF path;
    PrintOp op;  // what the printer was asked to draw
};

// The points along the part of the ellipse an arc draws (angles counter-clockwise from 3
// o'clock, as a painter takes them), close enough together to stand for its stroke.
std::vector<QPointF> arcPoints(const QRectF& ellipse, double startDeg, double sweepDeg)
{
    const int steps = 180;
    const double sweep = std::clamp(sweepDeg, -360.0, 360.0);
    std::vector<QPointF> points;
    for (int k = 0; k <= steps; ++k) {
        const double a = (startDeg + sweep * k / steps) * M_PI / 180;
        points.emplace_back(ellipse.center().x() + ellipse.width() / 2 * std::cos(a),
                            ellipse.center().y() - ellipse.height() / 2 * std::sin(a));
    }
    return points;
}

// The box of the part of the ellipse an arc draws.
QRectF arcPath(const QRectF& ellipse, double startDeg, double sweepDeg)
{
    if (std::abs(sweepDeg) >= 360)
        return ellipse;
    // Spanned by hand: QRectF::united passes over boxes without size, as a point's is.
    const std::vector<QPointF> points = arcPoints(ellipse, startDeg, sweepDeg);
    double left = points[0].x(), top = points[0].y(), right = left, bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

std::vector<Ink> inkOf(const std::vector<PrintOp>& ops)
{
    std::vector<Ink> ink;
    for (const PrintOp& op : ops) {
        switch (op.kind) {
        case PrintOp::Kind::Text:
        {
            const QRectF box = printedTextInk(op);
            ink.push_back({box, QStringLiteral("text \"%1\"").arg(op.text), box, op});
        }
            break;
        case PrintOp::Kind::Line: {
            const double pen = op.penPoints / 2;
            const QRectF path = QRectF(op.p1, op.p2).normalized();
            ink.push_back({path.adjusted(-pen, -pen, pen, pen), QStringLiteral("line"), path, op});
            break;
        }
        case PrintOp::Kind::Arc: {
            const double pen = op.penPoints / 2;
            const QRectF path = arcPath(op.rect.normalized(), op.startDeg, op.sweepDeg);
            ink.push_back({path.adjusted(-pen, -pen, pen, pen), op.sweepDeg >= 360 ? QStringLiteral("circle") : QStringLiteral("arc"), path, op});
            break;
        }
        case PrintOp::Kind::Picture:
            ink.push_back({op.rect.normalized(), QStringLiteral("picture"), op.rect.normalized(), op});
            break;
        }
    }
    return ink;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1,%2 to %3,%4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

// Boxes that share more than a hair of area.
bool meet(const QRectF& a, const QRectF& b)
{
    const double slack = 0.01;
    return a.left() < b.right() - slack && b.left() < a.right() - slack && a.top() < b.bottom() - slack &&
           b.top() < a.bottom() - slack;
}

struct Question {
    int number = 0;       // 0: the page's own elements (header, footer, answer bank)
    int labels = 0;       // visible labels with something to print
    std::vector<Ink> ink; // everything but the ring around the question's number
    std::vector<Ink> ring;
    std::vector<Ink> figures; // the number's own text, which its ring must hold
};

bool printsText(const Element* e)
{
    const auto* l = dynamic_cast<const Label*>(e);
    return l && l->visible() && !l->caption().trimmed().isEmpty() &&
           !(l->foreColor() == kVbWhite && l->backStyle() == BackStyle::Transparent);
}

bool isNumber(const Element* e)
{
    return e->name() == QLatin1String("lblNumber") && GetTagValue(e, QStringLiteral("Draw")) == QLatin1String("Circle");
}

// The elements the printed page shows.
std::vector<Element*> shownOnPage(WorksheetForm& form, const PrintPage& page)
{
    std::vector<Element*> onPage;
    for (Element* e : form.host().elements())
        if (e->container() == page.page && e->visible())
            onPage.push_back(e);
    return onPage;
}

// Draws the page with only the elements `shown` lets through visible (the others hidden for
// the time of it).
std::vector<Ink> printOnly(const PrintPage& page, const std::vector<Element*>& onPage, const PrintedSheet& sheet,
                           const std::function<bool(const Element*)>& shown)
{
    for (Element* e : onPage)
        e->setVisible(shown(e));
    RecordingSurface surface(sheet.paperWidthPoints * 20, sheet.printable);
    PrintRoutines(page, surface);
    for (Element* e : onPage)
        e->setVisible(true);
    return inkOf(surface.ops);
}

// The page's own elements and each question drawn on their own. A circled number is drawn
// apart from the rest of its question: its figures belong to the question, its ring may
// reach past the question area (the numbers stand at the area's top and left edges).
std::vector<Question> printQuestions(WorksheetForm& form, const PrintedSheet& sheet, std::vector<Ink>& joining)
{
    std::unique_ptr<PrintSource> source = PrintSourceOf(form);
    const PrintPage page = source->printPage();
    const std::vector<Element*> onPage = shownOnPage(form, page);
    std::map<const Element*, int> owner;
    for (Element* e : onPage)
        owner[e] = QuestionOf(form, *e);
    int n = 0;
    for (const auto& [e, q] : owner)
        n = std::max(n, q);
    std::vector<Question> questions(std::size_t(std::max(n, 0) + 1));
    joining = printOnly(page, onPage, sheet, [&](const Element* e) { return owner[e] == kJoinsQuestions; });
    for (int q = 0; q <= n; ++q) {
        Question& question = questions[std::size_t(q)];
        question.number = q;
        for (Element* e : onPage)
            question.labels += owner[e] == q && printsText(e) ? 1 : 0;
        question.ink = printOnly(page, onPage, sheet, [&](const Element* e) { return owner[e] == q && (q == 0 || !isNumber(e)); });
        if (q == 0)
            continue;
        for (const Ink& i : printOnly(page, onPage, sheet, [&](const Element* e) { return owner[e] == q && isNumber(e); }))
        {
            (i.what.startsWith(QLatin1String("circle")) ? question.ring : question.ink).push_back(i);
            if (i.what.startsWith(QLatin1String("text")))
                question.figures.push_back(i);
        }
    }
    return questions;
}

bool inside(const QRectF& box, const QRectF& area)
{
    const double slack = 0.01;
    return box.left() >= area.left() - slack && box.top() >= area.top() - slack && box.right() <= area.right() + slack &&
           box.bottom() <= area.bottom() + slack;
}

// ---- Texts clear of the lines, ink inside the margins -------------------------------------

double pointToBox(QPointF p, const QRectF& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

double pointToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// How far the segment a-b passes from the box: 0 when it meets it.
double segmentToBox(QPointF a, QPointF b, const QRectF& r)
{
    if (SegmentMeetsBox(a, b, r))
        return 0;
    double d = std::min(pointToBox(a, r), pointToBox(b, r));
    for (const QPointF& c : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()})
        d = std::min(d, pointToSegment(c, a, b));
    return d;
}

bool isRule(const Ink& i)
{
    return i.op.kind == PrintOp::Kind::Line || (i.op.kind == PrintOp::Kind::Arc && std::abs(i.op.sweepDeg) < 360);
}

// How far the path of a line or an arc passes from the box.
double pathToBox(const Ink& rule, const QRectF& box)
{
    if (rule.op.kind == PrintOp::Kind::Line)
        return segmentToBox(rule.op.p1, rule.op.p2, box);
    const std::vector<QPointF> points = arcPoints(rule.op.rect.normalized(), rule.op.startDeg, rule.op.sweepDeg);
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t k = 1; k < points.size(); ++k)
        d = std::min(d, segmentToBox(points[k - 1], points[k], box));
    return d;
}

// A text's ink stands at least this far from a line's (points), about the width of a rule:
// closer, the two read as touching on the printed page.
constexpr double kClearOfLines = 1.0;

// How far the text's ink stands from the rule's stroke (negative where they overlap).
double clearance(const Ink& text, const Ink& rule)
{
    return pathToBox(rule, text.box) - rule.op.penPoints / 2;
}

// The page elements as the printer draws them, to tell which one drew an ink: a label or
// text box by where its lines start, a line by its ends, a shape by its sides, a number's
// ring by its middle, and a figure that a line draws (a division bracket's curve, an angle)
// by the nearest line with a figure. The places the printer starts them at are looked up
// first; a page of many elements is searched through only for what they miss.
class PageElements {
public:
    PageElements(const std::vector<Element*>& onPage, double h) : m_onPage(onPage), m_h(h)
    {
        for (const Element* e : onPage) {
            if (dynamic_cast<const TextElement*>(e)) {
                m_starts.emplace(key(QPointF(X(e->left()), 2 * e->top())), e);
                if (GetTagValue(e, QStringLiteral("Draw")) == QLatin1String("Circle"))
                    m_starts.emplace(key(middle(*e)), e);
            } else if (const auto* l = dynamic_cast<const Line*>(e)) {
                const QPointF a(X(l->x1()), 2 * l->y1()), b(X(l->x2()), 2 * l->y2());
                m_lines.emplace(key(a, b), e);
                m_lines.emplace(key(b, a), e);
            } else if (dynamic_cast<const Shape*>(e)) {
                const double left = X(e->left()), top = 2 * e->top();
                const double right = X(e->left() + e->width()), bottom = 2 * (e->top() + e->height());
                for (const auto& [a, b] : {std::pair{QPointF(left, top), QPointF(right, top)},
                                           std::pair{QPointF(left, top), QPointF(left, bottom)},
                                           std::pair{QPointF(right, top), QPointF(right, bottom)},
                                           std::pair{QPointF(left, bottom), QPointF(right, bottom)}})
                    m_lines.emplace(key(a, b), e);
            }
        }
    }

    const Element* of(const Ink& ink) const
    {
        const PrintOp& op = ink.op;
        if (op.kind == PrintOp::Kind::Text || isRing(op)) {
            const auto [from, to] = m_starts.equal_range(key(isRing(op) ? op.rect.center() : op.p1));
            for (auto it = from; it != to; ++it)
                if (drew(*it->second, ink))
                    return it->second;
        } else if (op.kind == PrintOp::Kind::Line) {
            const auto [from, to] = m_lines.equal_range(key(op.p1, op.p2));
            if (from != to)
                return from->second;
        }
        const Element* figure = nullptr;
        double nearest = std::numeric_limits<double>::infinity();
        for (const Element* e : m_onPage) {
            if (drew(*e, ink))
                return e;
            const auto* l = dynamic_cast<const Line*>(e);
            if (l && op.kind != PrintOp::Kind::Text && GetTagValue(e, QStringLiteral("GraphicsPrint")) == QLatin1String("True")) {
                const double d = std::min(pointToBox(QPointF(X(l->x1()), 2 * l->y1()), ink.box),
                                          pointToBox(QPointF(X(l->x2()), 2 * l->y2()), ink.box));
                if (d < nearest)
                    nearest = d, figure = e;
            }
        }
        return figure;
    }

    // The element as the page's code names it: lblAnswer(3), picWorksheet.
    static QString nameOf(const Element* e)
    {
        if (!e)
            return QStringLiteral("(no element)");
        return e->inArray() ? QStringLiteral("%1(%2)").arg(e->name()).arg(e->index()) : e->name();
    }

private:
    using Key = std::array<qint64, 4>;
    static qint64 grid(double v) { return std::llround(v * 1000); }
    static Key key(QPointF a, QPointF b = QPointF()) { return {grid(a.x()), grid(a.y()), grid(b.x()), grid(b.y())}; }
    static bool isRing(const PrintOp& op) { return op.kind == PrintOp::Kind::Arc && std::abs(op.sweepDeg) >= 360; }
    double X(double x) const { return 2 * x - m_h; }
    QPointF middle(const Element& e) const { return QPointF(X(e.left() + e.width() / 2), 2 * (e.top() + e.height() / 2)); }
    static bool near(double a, double b) { return std::abs(a - b) < 1e-6; }
    static bool same(QPointF a, QPointF b) { return near(a.x(), b.x()) && near(a.y(), b.y()); }
    static QString captionOf(const TextElement& t)
    {
        if (const auto* l = dynamic_cast<const Label*>(&t))
            return l->caption();
        return static_cast<const PageTextBox&>(t).text();
    }

    // Whether the element printed the ink, as the printer draws it.
    bool drew(const Element& e, const Ink& ink) const
    {
        const PrintOp& op = ink.op;
        if (op.kind == PrintOp::Kind::Text) {
            // A text's first line prints at the element's top; the further lines of a caption
            // of several below it, within the element.
            const auto* t = dynamic_cast<const TextElement*>(&e);
            return t && near(op.p1.x(), X(e.left())) && captionOf(*t).contains(op.text.trimmed()) &&
                   (near(op.p1.y(), 2 * e.top()) ||
                    (captionOf(*t) != op.text && op.p1.y() > 2 * e.top() && op.p1.y() < 2 * (e.top() + e.height())));
        }
        if (isRing(op))
            return GetTagValue(&e, QStringLiteral("Draw")) == QLatin1String("Circle") && same(op.rect.center(), middle(e));
        if (op.kind != PrintOp::Kind::Line)
            return false;
        if (const auto* l = dynamic_cast<const Line*>(&e)) {
            const QPointF a(X(l->x1()), 2 * l->y1()), b(X(l->x2()), 2 * l->y2());
            return (same(op.p1, a) && same(op.p2, b)) || (same(op.p1, b) && same(op.p2, a));
        }
        if (dynamic_cast<const Shape*>(&e)) {
            const QRectF r(QPointF(X(e.left()), 2 * e.top()), QPointF(X(e.left() + e.width()), 2 * (e.top() + e.height())));
            const QRectF path = QRectF(op.p1, op.p2).normalized();
            return ((near(path.left(), r.left()) || near(path.left(), r.right())) && near(path.top(), r.top()) &&
                    (near(path.bottom(), r.bottom()) || near(path.bottom(), r.top()))) ||
                   (near(path.top(), r.bottom()) && near(path.left(), r.left()) && near(path.right(), r.right()));
        }
        return false;
    }

    const std::vector<Element*>& m_onPage;
    double m_h;
    std::multimap<Key, const Element*> m_starts, m_lines;
};

// How a text and a line of its own question that belong together may stand closer than
// kClearOfLines.
enum class Meeting {
    // Written on the line: the line runs level at the text's baseline or below it, so that
    // only the tails of letters and commas reach down to it.
    OnItsLine,
    // Set close to the line it belongs with (a fraction's term over or under its bar, a
    // root's index in the crook of its radical), its ink clear of the line's stroke.
    CloseBy,
    // The line runs through the middle of the text: it joins texts through their middles.
    ThroughItsMiddle,
};

// Texts and lines (by their element arrays; "#" stands for a term's number, the same in
// the text's name as in the line's) of the window classes named that belong together, the
// one way they meet, and why.
struct Allowance {
    std::vector<const char*> types;
    std::vector<const char*> texts;
    std::vector<const char*> lines;
    Meeting meeting;
    const char* reason;
};

// The texts meant to stand closer to a line than kClearOfLines.
const std::vector<Allowance>& Allowances()
{
    static const std::vector<Allowance> allowances = {
        {{"frmAddition", "frmAddSubRegroup", "frmAdvancedOps", "frmAdvancedOpsCurrency", "frmBasicOps",
          "frmBasicOpsMatching", "frmQuickFacts", "frmNumberProblems", "frmPlaceValue", "frmExpandedNotation",
          "frmComparing", "frmOrdering", "frmRomanNumerals", "frmRounding", "frmRoots", "frmExponents", "frmScNotation",
          "frmFractionsSimple", "frmFractionsDecimals", "frmPercentNumbers", "frmUSMeasure", "frmMetricMeasure",
          "frmPerimeterArea", "frmAngles", "frmMoneyWords", "frmMoneyShopping"},
         {"lblAnswer", "lblAnswerNum", "lblAnswerUnit"},
         {"ALine"},
         Meeting::OnItsLine,
         "an answer is written on its answer line"},
        {{"frmAlgebraEquations", "frmMultipleOperations"},
         {"lblAnswer"},
         {"linAns"},
         Meeting::OnItsLine,
         "an answer is written on its answer line"},
        {{"frmPolygons"}, {"lblAnswer"}, {"linAnswer"}, Meeting::OnItsLine, "an answer is written on its answer line"},
        {{"frmFractionsAddSub", "frmFractionsMixedOps", "frmFractionsMultDiv"},
         {"lblDen3"},
         {"ALine"},
         Meeting::OnItsLine,
         "the answer's fraction stands on its answer line, its denominator lowest"},
        {{"frmFractionsWholeNum", "frmFractionsWholeDiv"},
         {"lblDen2"},
         {"ALine"},
         Meeting::OnItsLine,
         "the answer's fraction stands on its answer line, its denominator lowest"},
        {{"frmExponents"}, {"lblDen1"}, {"ALine"}, Meeting::OnItsLine,
         "a unit fraction answer stands on its answer line, its denominator lowest"},
        {{"frmBeforeAfter"},
         {"lblFirstNum", "lblThirdNum"},
         {"Line1", "Line2"},
         Meeting::OnItsLine,
         "the numbers before and after are written on their blanks"},
        {{"frmBasicOpsMatching"},
         {"lblThirdNum", "lblFourthNum"},
         {"linLine"},
         Meeting::OnItsLine,
         "the letter and its answer are written on the answer's line"},
        {{"frmPlaceValue"}, {"lblFirstNum"}, {"linLine"}, Meeting::OnItsLine, "the digit asked about is underlined"},
        {{"frmAddition", "frmAddSubRegroup", "frmAdvancedOps", "frmAdvancedOpsCurrency", "frmBasicOps", "frmQuickFacts"},
         {"lblFirstNum", "lblLastNum", "lblOperand"},
         {"linLine"},
         Meeting::OnItsLine,
         "the last number of a column sum and its sign are written on the sum's bar"},
        {{"frmFractionsAddSub", "frmFractionsMixedOps", "frmFractionsMultDiv", "frmFractionsWholeNum",
          "frmFractionsWholeDiv", "frmFractionsCompare", "frmFractionsEquivalent", "frmFractionsSimple",
          "frmFractionsDecimals", "frmExponents"},
         {"lblNum#", "lblDen#"},
         {"lin#"},
         Meeting::CloseBy,
         "a fraction's terms stand close over and under their own bar"},
        {{"frmPercentConversions"},
         {"lblNumerator", "lblDenominator"},
         {"linLine"},
         Meeting::CloseBy,
         "a fraction's terms stand close over and under their own bar"},
        {{"frmRoots"},
         {"lblRoot"},
         {"linSqrRoot2", "linSqrRoot3"},
         Meeting::CloseBy,
         "a root's index sits in the crook of its radical sign"},
        {{"frmSecretTrail"},
         {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum", "lblSixthNum"},
         {"BuildLine#"},
         Meeting::ThroughItsMiddle,
         "the key's trail joins the numbers on it through their middles, down to the sum"},
    };
    return allowances;
}

// Ink meant to reach past the page's margins: the element arrays of the window classes named,
// the kind of ink, and why. The ink's middle stays inside the margins.
struct MarginAllowance {
    std::vector<const char*> types;
    const char* element;
    const char* ink;
    const char* reason;
};

const std::vector<MarginAllowance>& MarginAllowances()
{
    static const std::vector<MarginAllowance> allowances = {
        {{"frmAngles", "frmCircleDrills", "frmCounting", "frmFractionLines", "frmMoneyCoinCount", "frmNumberLines",
          "frmTime1", "frmTime2"},
         "lblNumber",
         "circle",
         "these pages stand each question number on the question area's left edge, the page's left margin: "
         "the ring round it reaches into the margin"},
    };
    return allowances;
}

bool allowedPastTheMargins(WorksheetForm& form, const Element* e, const Ink& ink, const QRectF& margins)
{
    return e && margins.contains(ink.path.center()) &&
           std::any_of(MarginAllowances().begin(), MarginAllowances().end(), [&](const MarginAllowance& a) {
               return e->name() == QLatin1String(a.element) && ink.what == QLatin1String(a.ink) &&
                      std::any_of(a.types.begin(), a.types.end(),
                                  [&](const char* type) { return form.typeInfo().className == QLatin1String(type); });
           });
}

// Whether the element's name is the pattern's (its "#" standing for a number, given back).
bool namedBy(const QString& name, const char* pattern, QString& number)
{
    const QLatin1String p(pattern);
    if (!p.endsWith(QLatin1Char('#')))
        return name == p;
    const QLatin1String stem = p.chopped(1);
    if (!name.startsWith(stem) || name.size() == stem.size())
        return false;
    number = name.mid(stem.size());
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
}

bool meets(Meeting how, const Ink& text, const Ink& rule)
{
    const bool level = rule.op.kind == PrintOp::Kind::Line && std::abs(rule.op.p1.y() - rule.op.p2.y()) < 0.01;
    switch (how) {
    case Meeting::OnItsLine:
        return level && rule.path.top() >= text.op.p1.y() + fontAscent(text.op.font) - 0.01;
    case Meeting::CloseBy:
        return clearance(text, rule) > 0.01;
    case Meeting::ThroughItsMiddle: {
        const QRectF& b = text.box;
        return pathToBox(rule, b.adjusted(b.width() / 4, b.height() / 4, -b.width() / 4, -b.height() / 4)) == 0;
    }
    }
    return false;
}

bool allowed(WorksheetForm& form, const Element* text, const Element* line, const Ink& t, const Ink& r)
{
    if (!text || !line || QuestionOf(form, *text) != QuestionOf(form, *line))
        return false;
    for (const Allowance& a : Allowances()) {
        if (std::none_of(a.types.begin(), a.types.end(),
                         [&](const char* type) { return form.typeInfo().className == QLatin1String(type); }))
            continue;
        for (const char* textName : a.texts) {
            for (const char* lineName : a.lines) {
                QString textNumber, lineNumber;
                if (namedBy(text->name(), textName, textNumber) && namedBy(line->name(), lineName, lineNumber) &&
                    (textNumber.isEmpty() || lineNumber.isEmpty() || textNumber == lineNumber) && meets(a.meeting, t, r))
                    return true;
            }
        }
    }
    return false;
}

// The page printed whole (the answer key as it stands): every text whose ink touches a line
// or an arc it prints (the type's rules, grids, cell borders and boxes, the header's and
// footer's rules; not the rings of the question numbers, which the check of the questions
// takes), where the table of allowances does not say they are meant to meet; and every ink
// that reaches past the page's margins (a rule's path, the half of its stroke beyond a
// margin it runs along allowed).
QStringList textsOnLinesAndPastTheMargins(WorksheetForm& form, const PrintedSheet& sheet)
{
    std::unique_ptr<PrintSource> source = PrintSourceOf(form);
    const PrintPage page = source->printPage();
    const std::vector<Element*> onPage = shownOnPage(form, page);
    const std::vector<Ink> ink = printOnly(page, onPage, sheet, [](const Element*) { return true; });
    const double h = (sheet.paperWidthPoints - sheet.printable.width()) / 2;
    const PageElements elements(onPage, h);
    auto who = [&](const Ink& i) {
        const Element* e = elements.of(i);
        const int q = e ? QuestionOf(form, *e) : 0;
        const QString owner = q > 0 ? QStringLiteral("question %1's ").arg(q) : q == 0 ? QStringLiteral("the page's ") : QString();
        return std::pair(e, owner + PageElements::nameOf(e));
    };
    QStringList faults;
    std::vector<const Ink*> rules;
    for (const Ink& i : ink)
        if (isRule(i))
            rules.push_back(&i);
    for (const Ink& t : ink) {
        if (t.op.kind != PrintOp::Kind::Text)
            continue;
        const QRectF room = t.box.adjusted(-kClearOfLines, -kClearOfLines, kClearOfLines, kClearOfLines);
        for (const Ink* r : rules) {
            if (!meet(room, r->box) || clearance(t, *r) >= kClearOfLines - 0.01)
                continue;
            const auto [text, textName] = who(t);
            const auto [line, lineName] = who(*r);
            if (allowed(form, text, line, t, *r))
                continue;
            faults << QStringLiteral("%1 %2 %3 stands %4 pt from %5 %6 %7 (at least %8 pt wanted), in %9")
                          .arg(textName, t.what, describe(t.box))
                          .arg(clearance(t, *r), 0, 'f', 2)
                          .arg(lineName, r->what, describe(r->box))
                          .arg(kClearOfLines)
                          .arg(describe(room.intersected(r->box)));
        }
    }
    const auto& p = form.WS().Page();
    const QRectF margins(QPointF(2 * p.sngLMargin - h, 2 * p.sngTMargin),
                         QPointF(2 * (p.sngPaperWidth - p.sngRMargin) - h, 2 * (p.sngPaperHeight - p.sngBMargin)));
    for (const Ink& i : ink) {
        if (inside(i.op.kind == PrintOp::Kind::Text || i.op.kind == PrintOp::Kind::Picture ? i.box : i.path, margins))
            continue;
        const auto [e, name] = who(i);
        if (!allowedPastTheMargins(form, e, i, margins))
            faults << QStringLiteral("%1 %2 %3 reaches past the margins %4").arg(name, i.what, describe(i.box), describe(margins));
    }
    return faults;
}

// What is wrong with the page, the first few faults found (empty when nothing is).
QStringList pageFaults(WorksheetForm& form, const PrintedSheet& sheet)
{
    QStringList faults;
    const auto& p = form.WS().Page();
    const double h = (sheet.paperWidthPoints - sheet.printable.width()) / 2;
    const QRectF area(2 * p.sngWrkSpcLeft - h, 2 * p.sngWrkSpcTop, 2 * p.sngWrkSpcWidth, 2 * p.sngWrkSpcHeight);
    const QRectF paper(QPointF(0, 0), sheet.printable);
    std::vector<Ink> joining;
    const std::vector<Question> questions = printQuestions(form, sheet, joining);
    if (questions.size() < 2)
        return {QStringLiteral("the page has no questions")};
    int more = 0;
    auto fault = [&](const QString& text) {
        if (faults.size() < 6)
            faults << text;
        else
            ++more;
    };
    for (const Question& q : questions) {
        if (q.number == 0)
            continue;
        const QString who = QStringLiteral("question %1").arg(q.number);
        if (q.ink.empty())
            fault(who + QStringLiteral(" prints nothing"));
        int texts = 0;
        for (const Ink& i : q.ink) {
            texts += i.what.startsWith(QLatin1String("text")) ? 1 : 0;
            if (!inside(i.path, area))
                fault(QStringLiteral("%1: %2 %3 outside the question area %4").arg(who, i.what, describe(i.box), describe(area)));
        }
        for (const Ink& i : q.ring) {
            if (!inside(i.path, paper))
                fault(QStringLiteral("%1: the number's ring %2 off the printable sheet").arg(who, describe(i.box)));
            // The figures stand inside the ring's stroke: every corner of their outline.
            const double pen = (i.box.width() - i.path.width()) / 2;
            const double room = i.path.width() / 2 - pen;
            for (const Ink& f : q.figures)
                for (const QPointF& corner : {f.box.topLeft(), f.box.topRight(), f.box.bottomLeft(), f.box.bottomRight()})
                    if (std::hypot(corner.x() - i.path.center().x(), corner.y() - i.path.center().y()) > room + 0.01)
                        fault(QStringLiteral("%1: %2 %3 crosses its ring %4").arg(who, f.what, describe(f.box), describe(i.box)));
        }
        if (texts < q.labels)
            fault(QStringLiteral("%1 shows %2 labels but prints %3 texts").arg(who).arg(q.labels).arg(texts));
    }
    for (const Ink& i : joining)
        if (!inside(i.path, area))
            fault(QStringLiteral("a line joining questions: %1 outside the question area %2").arg(describe(i.box), describe(area)));
    for (std::size_t a = 0; a < questions.size(); ++a) {
        for (std::size_t b = a + 1; b < questions.size(); ++b) {
            for (const std::vector<Ink>* x : {&questions[a].ink, &questions[a].ring}) {
                for (const std::vector<Ink>* y : {&questions[b].ink, &questions[b].ring}) {
                    for (const Ink& i : *x)
                        for (const Ink& j : *y)
                            if (meet(i.box, j.box))
                                fault(QStringLiteral("%1: %2 %3 runs into %4: %5 %6")
                                          .arg(a == 0 ? QStringLiteral("the page's own") : QStringLiteral("question %1").arg(a),
                                               i.what, describe(i.box), QStringLiteral("question %1").arg(b), j.what,
                                               describe(j.box)));
                }
            }
        }
    }
    for (const QString& f : textsOnLinesAndPastTheMargins(form, sheet))
        fault(f);
    if (more > 0)
        faults << QStringLiteral("... and %1 more").arg(more);
    return faults;
}

// The options a page is checked at: the defaults, the widest, and the widest once more with
// the most and with the fewest questions per row the teacher can ask for.
struct Variant {
    const char* name;
    bool widest;
    int perRow;
};

const std::vector<Variant>& Variants()
{
    static const std::vector<Variant> variants = {
        {", default options", false, 0}, {", widest options", true, 0}, {", widest options, 9 per row", true, 9},
        {", widest options, 1 per row", true, 1}};
    return variants;
}

class EveryTypePage : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryTypePage, QuestionsStayApartAndInsideOnEveryPaper)
{
    const QString className = QString::fromStdString(GetParam());
    std::uint64_t seed = 0;
    for (const PaperSheet& paper : Papers()) {
        for (const Variant& variant : Variants()) {
            SCOPED_TRACE(std::string(paper.name) + variant.name);
            TypeWindow w(className, paper.code, variant.perRow > 0 ? 100 + seed : ++seed);
            ASSERT_TRUE(w.form());
            if (variant.perRow > 0 && !TypeWindow::hasPerRowBox(*w.form()))
                continue;
            w.generateAtMaximum(variant.widest, variant.perRow);
            w.form()->Answers();
            const QStringList faults = pageFaults(*w.form(), printedSheet(paper.code));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();
        }
    }
}

std::string typeName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Built, EveryTypePage, ::testing::ValuesIn(BuiltTypeClasses()), typeName);

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The answer keys the page check looks at, as PDF files to look at as a teacher would: every
// built type, or those named in TV_RENDER_TYPES (comma-separated window classes), at each
// of the page check's options on Letter, A4 and Legal.
TEST(EveryTypePageRender, AnswerKeysToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    const QStringList named = QString::fromLocal8Bit(qgetenv("TV_RENDER_TYPES")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const std::string& type : BuiltTypeClasses()) {
        const QString className = QString::fromStdString(type);
        if (!named.isEmpty() && !named.contains(className))
            continue;
        for (const PaperSheet& paper : Papers()) {
            for (const Variant& variant : Variants()) {
                TypeWindow w(className, paper.code);
                ASSERT_TRUE(w.form());
                if (variant.perRow > 0 && !TypeWindow::hasPerRowBox(*w.form()))
                    continue;
                w.generateAtMaximum(variant.widest, variant.perRow);
                w.form()->Answers();
                const QString options = !variant.widest ? QStringLiteral("default")
                                        : variant.perRow > 0 ? QStringLiteral("widest-%1-per-row").arg(variant.perRow)
                                                             : QStringLiteral("widest");
                const QString base =
                    QStringLiteral("%1/%2_%3_%4_").arg(dir, className, QString::fromLatin1(paper.name), options);
                printPdfs(*w.form(), base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
            }
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// Expanded Notation's longest answers: twelve-figure numbers in words, thirty of them two to a
// row, wrap within their questions and keep apart and inside the question area.
TEST(ExpandedNotationPage, LongWordsWrapInsideTheirQuestions)
{
    std::uint64_t seed = 40;
    for (const PaperSheet& paper : Papers()) {
        for (int activity : {0, 1}) {
            SCOPED_TRACE(std::string(paper.name) + (activity ? ", words to standard" : ", standard to words"));
            TypeWindow w(QStringLiteral("frmExpandedNotation"), paper.code, ++seed);
            ASSERT_TRUE(w.form());
            {
                App().IsLoading = true;
                option(*w.form(), n("optActivity"), activity);
                range(*w.form(), n("txtRange"), n("100000000000"), n("999999999999"));
                check(*w.form(), n("chkQuestionsPerRow"), 0);
                text(*w.form(), n("txtQuestionsPerRow"), 0, n("2"));
                TypeWindow::setMaximumCount(*w.form());
                App().IsLoading = false;
            }
            w.form()->Generate();
            w.form()->Answers();
            if (renderDirSet())
                printPdfs(*w.form(), QStringLiteral("%1/expanded_words_%2_%3_sheet.pdf").arg(QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")), QString::fromLatin1(paper.name)).arg(activity),
                          QStringLiteral("%1/expanded_words_%2_%3_key.pdf").arg(QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")), QString::fromLatin1(paper.name)).arg(activity));
            const QStringList faults = pageFaults(*w.form(), printedSheet(paper.code));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The numeration types that ask "question = answer" on an answer line: with default and
// widest options on every paper, each answer line runs under the whole of its answer (every
// part of it shown in the answer colour), and the questions of one column start in line
// whether their question numbers have one figure or two.
TEST(NumerationAnswerLines, RunUnderTheWholeAnswerAndQuestionsStartInLine)
{
    const char* types[] = {"frmPlaceValue", "frmRomanNumerals", "frmRounding", "frmRoots", "frmExponents", "frmScNotation"};
    for (const char* type : types) {
        for (const PaperSheet& paper : Papers()) {
            for (bool widest : {false, true}) {
                SCOPED_TRACE(std::string(type) + " on " + paper.name + (widest ? ", widest" : ", default"));
                TypeWindow w(QString::fromLatin1(type), paper.code);
                ASSERT_TRUE(w.form());
                w.generateAtMaximum(widest);
                w.form()->Answers();
                ElementHost& host = w.form()->host();
                const int n = w.form()->WS().Page().intQuestions;
                std::map<long, double> columnStarts;
                for (int i = 1; i <= n; ++i) {
                    const Line* line = host.get<Line>(QStringLiteral("ALine"), i);
                    ASSERT_TRUE(line);
                    double answerRight = 0;
                    for (Element* e : host.elements()) {
                        auto* label = dynamic_cast<Label*>(e);
                        if (label && label->index() == i && label->visible() &&
                            GetTagValue(label, QStringLiteral("AnswerColor")) == QStringLiteral("True"))
                            answerRight = std::max(answerRight, label->left() + label->width());
                    }
                    EXPECT_GT(answerRight, 0) << "question " << i << " shows no answer";
                    EXPECT_GE(line->x2() + 1e-6, answerRight) << "question " << i;
                    const Label* number = host.get<Label>(QStringLiteral("lblNumber"), i);
                    const Label* first = host.get<Label>(QStringLiteral("lblFirstNum"), i);
                    const long column = std::lround(2 * (number->left() + number->width() / 2));
                    if (type == std::string("frmRoots"))
                        continue;  // the radical's index stands in front of its number
                    auto [it, added] = columnStarts.emplace(column, first->left());
                    if (!added)
                        EXPECT_NEAR(first->left(), it->second, 0.01) << "question " << i;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The band the question block's ink leaves above and below itself in the question area
// (points). The block is everything printed but the header and footer, the answer bank and
// the answer-key mark: the questions with their rings, and what stands with them (a table's
// heads). Shopping's price box stands at the top of the question area over every problem, like
// an answer bank at its foot: there the problems stand in the middle of the room 9 units below it.
struct Bands {
    double above = 0, below = 0;
};

Bands blockBands(WorksheetForm& form, const PrintedSheet& sheet)
{
    static const QStringList apart = {QStringLiteral("lblHdrFtr"),      QStringLiteral("linHdrFtr"),
                                      QStringLiteral("picImageContainer"), QStringLiteral("imgAnswerKey1"),
                                      QStringLiteral("lblAnswerBank"),  QStringLiteral("linAnswerBank")};
    const bool shopping = form.typeInfo().className == QLatin1String("frmMoneyShopping");
    const auto& p = form.WS().Page();
    std::unique_ptr<PrintSource> source = PrintSourceOf(form);
    const PrintPage page = source->printPage();
    const std::vector<Element*> onPage = shownOnPage(form, page);
    auto priceBox = [&](const Element* e) { return shopping && QuestionOf(form, *e) == 0 && !apart.contains(e->name()); };
    double areaTop = 2 * p.sngWrkSpcTop;
    if (shopping)
        for (const Ink& i : printOnly(page, onPage, sheet, priceBox))
            areaTop = std::max(areaTop, i.box.bottom() + 18);
    double top = 1e18, bottom = -1e18;
    for (const Ink& i : printOnly(page, onPage, sheet, [&](const Element* e) { return !apart.contains(e->name()) && !priceBox(e); }))
        top = std::min(top, i.box.top()), bottom = std::max(bottom, i.box.bottom());
    return {top - areaTop, 2 * (p.sngWrkSpcTop + p.sngWrkSpcHeight) - bottom};
}

// The bands are balanced: within 4.5 points of each other (a little over two units of the page,
// about what a line of figures leaves below its baseline: the block is placed by its labels'
// boxes, the bands are measured to the ink), or both within that where the block fills the
// area (a number's ring may then reach a little above it).
void expectBalanced(const Bands& bands)
{
    const double tolerance = 4.5;
    const bool fills = std::max(bands.above, bands.below) <= tolerance;
    EXPECT_TRUE(fills || std::abs(bands.above - bands.below) <= tolerance)
        << "above " << bands.above << ", below " << bands.below;
}

class EveryTypeBlock : public ::testing::TestWithParam<std::string> {};

// With the answers shown, the band above the block and the band below it are balanced: at
// the count a new window starts with, and at the maximum count with the default and the
// widest options.
TEST_P(EveryTypeBlock, StandsInTheMiddleOfTheQuestionArea)
{
    const QString className = QString::fromStdString(GetParam());
    std::uint64_t seed = 100;
    for (const PaperSheet& paper : Papers()) {
        for (int count = 0; count < 3; ++count) {
            const char* what[] = {", the starting count", ", the maximum count", ", the maximum count, widest options"};
            SCOPED_TRACE(std::string(paper.name) + what[count]);
            TypeWindow w(className, paper.code, ++seed);
            ASSERT_TRUE(w.form());
            if (count > 0)
                w.generateAtMaximum(count == 2);
            w.form()->Answers();
            expectBalanced(blockBands(*w.form(), printedSheet(paper.code)));
            // Laid out again as it stands (a new print size, numbering or page set-up does
            // this): the whole block keeps together in the middle.
            if (count == 2) {
                w.form()->AdjustLayout();
                w.form()->Answers();
                expectBalanced(blockBands(*w.form(), printedSheet(paper.code)));
                const QStringList faults = pageFaults(*w.form(), printedSheet(paper.code));
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Built, EveryTypeBlock, ::testing::ValuesIn(BuiltTypeClasses()), typeName);

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// A page laid out in the middle of its question area keeps there when it is laid out again:
// after the in-place editor commits a question's number (the same number, so the questions
// keep their sizes and stand where they stood), after AdjustLayout, and after a reload (a new
// riddle in the header may move the question area; the block keeps to its middle).
TEST(EveryTypeBlock, KeepsItsPlaceWhenEditedAdjustedOrReloaded)
{
    struct Case {
        const char* type;
        const char* edited;
    };
    for (const Case& c : {Case{"frmAddSubRegroup", "lblFirstNum"}, Case{"frmMetricMeasure", "lblFirstNum"},
                          Case{"frmOrdering", "lblFirstNum"}}) {
        SCOPED_TRACE(c.type);
        TypeWindow w(QString::fromLatin1(c.type), 1, 7);
        ASSERT_TRUE(w.form());
        WorksheetForm& form = *w.form();
        w.generateAtMaximum(false);
        auto numberTops = [&] {
            std::vector<double> tops;
            for (int i = 1; const Label* number = form.host().get<Label>(QStringLiteral("lblNumber"), i); ++i)
                if (i <= form.WS().Page().intQuestions)
                    tops.push_back(number->top());
            return tops;
        };
        auto expectCentred = [&](const char* after) {
            SCOPED_TRACE(after);
            form.Answers();
            expectBalanced(blockBands(form, printedSheet(1)));
        };
        expectCentred("generating");
        const std::vector<double> placed = numberTops();
        Label* edited = form.host().get<Label>(QString::fromLatin1(c.edited), 3);
        ASSERT_TRUE(edited && form.txtChange() && form.cmdChange());
        form.ShowChangeBox(edited, 12);
        form.txtChange()->setText(edited->caption());
        form.cmdChange()->click();
        EXPECT_EQ(numberTops(), placed);
        expectCentred("editing");
        form.AdjustLayout();
        EXPECT_EQ(numberTops(), placed);
        expectCentred("adjusting");
        form.ReloadWorksheet();
        expectCentred("reloading");
    }
}

// A page whose figures keep the places their questions were made with goes down by whole
// units to stand in the middle (the first figure's top on a whole unit), and an opened file
// lays its labels out again from the figures it keeps: the question block comes back from
// the file as it was saved, on every paper (their question areas start at other fractions
// of a unit), at the most questions with the widest options, on several pages.
template <class Form>
void expectBlockComesBackFromAFile(const char* className)
{
    SCOPED_TRACE(className);
    for (const PaperSheet& paper : Papers()) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(paper.name) + ", page " + std::to_string(seed));
            FormWindow<Form> w(className, paper.code, false, seed);
            {
                const LoadingGuard loading;
                if (const auto widest = WidestOptions().find(QString::fromLatin1(className)); widest != WidestOptions().end())
                    widest->second(*w);
                TypeWindow::setMaximumCount(*w);
            }
            w->Generate();
            const auto opened = w.saveAndOpen();
            ASSERT_TRUE(opened);
            for (const Element* e : w->host().elements()) {
                if (e->container() != w->picWorksheet() || e->name().endsWith(QLatin1String("HdrFtr")))
                    continue;
                const Element* o = opened->host().find(e->name(), e->index());
                ASSERT_TRUE(o) << e->name().toStdString();
                const ElementRecord saved = ElementToRecord(*e), back = ElementToRecord(*o);
                EXPECT_TRUE(saved == back) << e->name().toStdString() << "(" << e->index() << ") top " << saved.top
                                           << " / " << back.top << ", y " << saved.y1 << " / " << back.y1;
            }
        }
    }
}

TEST(EveryTypeBlock, FiguresPlacedWithTheQuestionsComeBackFromAFileAsSaved)
{
    expectBlockComesBackFromAFile<frmMoneyCoinCount>("frmMoneyCoinCount");
    expectBlockComesBackFromAFile<frmTime2>("frmTime2");
    expectBlockComesBackFromAFile<frmCircleDrills>("frmCircleDrills");
    expectBlockComesBackFromAFile<frmGraphPaper4>("frmGraphPaper4");
}

// The types that place their lines and grids themselves place them again in the middle of
// the new question area when the page is set up on other paper and the window reloads (the
// trails keep their numbers and paths; the lines their settings).
TEST(EveryTypeBlock, StandsInTheMiddleAgainOnOtherPaper)
{
    for (const char* type : {"frmNumberLines", "frmFractionLines", "frmAcrossDowns", "frmSecretTrail"}) {
        SCOPED_TRACE(type);
        const PaperSheet& letter = Papers()[0];
        const PaperSheet& legal = Papers()[2];
        TypeWindow w(QString::fromLatin1(type), letter.code, 11);
        ASSERT_TRUE(w.form());
        w.generateAtMaximum(true);
        auto& ps = App().PrintSettings;
        ps.PaperSize = legal.code, ps.PaperWidth = legal.width, ps.PaperHeight = legal.height;
        w.form()->ReloadWorksheet();
        w.form()->Answers();
        expectBalanced(blockBands(*w.form(), printedSheet(legal.code)));
    }
}

// The types whose figures are placed with their questions stand them in the middle when they
// place them, never later: a file whose questions stand higher than the middle (an older
// page, moved here by hand by an even number of units, so that no place rounds otherwise)
// opens with them where it has them, and laid out again (a new numbering) they stay there;
// a reload places them again. (Time Passages is not among them: its first clocks never
// stand above the question area, where such a file would put them.)
TEST(EveryTypeBlock, FiguresOfAnOpenedFileKeepTheirPlaces)
{
    for (const char* type : {"frmPolygons", "frmCircles", "frmAngles", "frmMeasuringShapes", "frmPerimeterArea",
                             "frmMoneyCoinCount", "frmCircleDrills", "frmGraphPaper4"}) {
        SCOPED_TRACE(type);
        TypeWindow w(QString::fromLatin1(type), 1, 9);
        ASSERT_TRUE(w.form());
        WorksheetForm& form = *w.form();
        w.generateAtMaximum(false);
        WorksheetFileRecord record = BuildWorksheetRecord(form.host(), form.WS());
        ASSERT_TRUE(record.elements);
        std::map<std::pair<QString, int>, ElementRecord> moved;
        for (ElementRecord& r : *record.elements) {
            const Element* e = form.host().find(r.name, r.index);
            if (!e || e->container() != form.picWorksheet() || QuestionOf(form, *e) < 1)
                continue;
            if (dynamic_cast<const Line*>(e))
                r.y1 -= 6, r.y2 -= 6;
            else
                r.top -= 6;
            moved[{r.name, r.index}] = r;
        }
        ASSERT_FALSE(moved.empty());
        SetOpenedWorksheetRecord(record);
        App().IsOpeningFile = true;
        std::unique_ptr<WorksheetForm> opened(ProgramCatalogue().create(form.typeInfo()));
        opened->Form_Load();
        App().IsOpeningFile = false;
        opened->Form_Activate();
        auto expectKept = [&](const char* after) {
            SCOPED_TRACE(after);
            for (const auto& [key, r] : moved) {
                const Element* e = opened->host().find(key.first, key.second);
                ASSERT_TRUE(e);
                const ElementRecord now = ElementToRecord(*e);
                EXPECT_EQ(std::tie(now.top, now.y1, now.y2), std::tie(r.top, r.y1, r.y2))
                    << key.first.toStdString() << "(" << key.second << ")";
            }
        };
        expectKept("opening");
        opened->FinalLayout();
        expectKept("laying out again");
        // Reloaded, the figures are placed again, in the middle.
        opened->ReloadWorksheet();
        opened->Answers();
        expectBalanced(blockBands(*opened, printedSheet(1)));
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The header's text rows and the rules under them: no header text's ink meets a rule's pen,
// as the printer draws them (at least a quarter point apart) and as the screen paints them
// (at least a pixel apart at four pixels to the unit). A title's descenders once stood on the
// rule under it.
bool isHeaderText(const Element* e) { return e->name() == QLatin1String("lblHdrFtr") && e->index() <= 6; }
bool isHeaderRule(const Element* e) { return e->name() == QLatin1String("linHdrFtr") && e->index() <= 2; }

QStringList printedHeaderFaults(WorksheetForm& form, const PrintedSheet& sheet)
{
    std::unique_ptr<PrintSource> source = PrintSourceOf(form);
    const PrintPage page = source->printPage();
    const std::vector<Element*> onPage = shownOnPage(form, page);
    const std::vector<Ink> texts = printOnly(page, onPage, sheet, isHeaderText);
    const std::vector<Ink> rules = printOnly(page, onPage, sheet, isHeaderRule);
    QStringList faults;
    if (texts.empty() || rules.empty())
        faults << QStringLiteral("the header prints %1 texts and %2 rules").arg(texts.size()).arg(rules.size());
    const double apart = 0.25;
    for (const Ink& t : texts)
        for (const Ink& r : rules)
            if (meet(t.box.adjusted(-apart, -apart, apart, apart), r.box))
                faults << QStringLiteral("printed %1 %2 meets the rule %3").arg(t.what, describe(t.box), describe(r.box));
    return faults;
}

// The canvas's header painted at `scale` pixels to the unit: the header texts alone, and the
// rules alone.
QStringList paintedHeaderFaults(WorksheetForm& form)
{
    const double scale = 4;
    const PictureBox* canvas = form.picWorksheet();
    const QSize size(int(std::ceil(canvas->width() * scale)), int(std::ceil(form.WS().Page().sngWrkSpcTop * scale)));
    auto paint = [&](bool (*which)(const Element*)) {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        for (const Element* e : form.host().elements())
            if (e->container() == canvas && e->visible() && which(e))
                paintElement(p, form.host(), e, scale);
        return img;
    };
    const QImage texts = paint(isHeaderText);
    const QImage rules = paint(isHeaderRule);
    auto inked = [](const QImage& img, int x, int y) {
        return y >= 0 && y < img.height() && img.pixel(x, y) != qRgb(255, 255, 255);
    };
    QStringList faults;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (inked(rules, x, y) && (inked(texts, x, y - 1) || inked(texts, x, y) || inked(texts, x, y + 1))) {
                faults << QStringLiteral("painted text meets a rule at (%1, %2)").arg(x / scale).arg(y / scale);
                return faults;
            }
    return faults;
}

class EveryTypeHeader : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryTypeHeader, TextStandsClearOfTheRulesOnEveryPaper)
{
    const QString className = QString::fromStdString(GetParam());
    for (const PaperSheet& paper : Papers()) {
        SCOPED_TRACE(paper.name);
        TypeWindow w(className, paper.code);
        ASSERT_TRUE(w.form());
        w.form()->Answers();
        const QStringList faults = printedHeaderFaults(*w.form(), printedSheet(paper.code)) + paintedHeaderFaults(*w.form());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Built, EveryTypeHeader, ::testing::ValuesIn(BuiltTypeClasses()), typeName);

// Headers a teacher makes: a title long enough to wrap, the largest sizes with the widest
// rules, and fields whose texts hang below the line; the question area starts below them all.
TEST(EveryTypeHeader, TeachersHeadersStandClearOfTheirRules)
{
    const QString longTitle = QStringLiteral("Long Division: Sharing Equally among Groups, Jugs, Bags and Piggy Banks "
                                             "before the Spring Quiz");
    struct Case {
        const char* what;
        QString title;
        float titleSize, fieldSize;
        int screenPen, printPen;
        QString field;
    };
    const Case cases[] = {
        {"a long title", longTitle, 9.75f, 6, 1, 4, QStringLiteral("Name:")},
        {"a long title at the largest size, widest rules", longTitle, 12, 12, 3, 16, QStringLiteral("Name:")},
        {"fields that hang below the line", QStringLiteral("Math Challenge"), 9.75f, 12, 3, 16,
         QStringLiteral("Group (July, pg. 9):")},
    };
    for (const Case& c : cases) {
        for (const PaperSheet& paper : Papers()) {
            SCOPED_TRACE(std::string(c.what) + " on " + paper.name);
            TypeWindow w(QStringLiteral("frmAddition"), paper.code);
            ASSERT_TRUE(w.form());
            WorksheetForm& form = *w.form();
            clsHdrFtr& h = form.WS().HdrFtr();
            h.Labels(4).strCaption = c.title;
            h.Labels(4).sngFontSize = c.titleSize;
            for (int i = 0; i <= 3; ++i) {
                h.Labels(i).strCaption = c.field;
                h.Labels(i).sngFontSize = c.fieldSize;
                h.Labels(i).blnVisible = true;
            }
            h.General().intLineStyle = static_cast<Integer>(c.screenPen);
            h.General().intLinePrintWidth = static_cast<Integer>(c.printPen);
            SetupHdrFtr(form);
            form.AdjustLayout();
            form.Answers();
            const Label* title = form.host().get<Label>(QStringLiteral("lblHdrFtr"), 4);
            ASSERT_TRUE(title);
            if (c.title == longTitle)
                EXPECT_GT(title->lines().size(), 1u);
            const QStringList faults = printedHeaderFaults(form, printedSheet(paper.code)) + paintedHeaderFaults(form);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            const QStringList page = pageFaults(form, printedSheet(paper.code));
            EXPECT_TRUE(page.isEmpty()) << page.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// Money: Shopping with item names longer than a name may hold (60 characters and 3,000, in
// a list of ordinary ones) and a list of nothing but the longest names (wide letters): on
// every paper at the most problems, with the default and the widest options, the price box
// keeps its texts inside their cells and clear of its rules, and the problems keep apart
// and inside the question area, above the footer.
TEST(ShoppingPage, LongItemNamesStayInsideTheBoxAndThePage)
{
    QTemporaryDir dir;
    const QString sixty = QStringLiteral("extra large box of washable coloured markers for the classroom");
    QString huge;
    while (huge.size() < 3000)
        huge += QStringLiteral("very ");
    huge = huge.left(3000);
    QStringList ordinary{QStringLiteral("True|") + sixty + u'|' + sixty + QStringLiteral("es|$1.00|$9.99"),
                         QStringLiteral("True|") + huge + u'|' + huge + QStringLiteral("|$0.50|$0.99")};
    for (const char* item : {"pencil", "eraser", "ruler", "notebook", "glue stick", "marker", "folder", "kite"})
        ordinary << QStringLiteral("True|%1|%1s|$0.25|$4.99").arg(QString::fromLatin1(item));
    QStringList widest;
    for (int i = 0; i < 10; ++i)
        widest << QStringLiteral("True|%1|%2|$1,000.00|$9,999.99")
                      .arg(QString(48, u'W') + QString::number(10 + i), QString(47, u'M') + QString::number(10 + i) + u's');
    const struct {
        const char* name;
        QStringList lines;
    } lists[] = {{"long names among ordinary ones", ordinary}, {"only the widest names", widest}};
    std::uint64_t seed = 70;
    for (const auto& list : lists) {
        const QString path = dir.filePath(QStringLiteral("items%1.txt").arg(seed));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(list.lines.join(u'\r').toLatin1());
        }
        for (const PaperSheet& paper : Papers()) {
            for (bool widestOptions : {false, true}) {
                SCOPED_TRACE(std::string(list.name) + " on " + paper.name + (widestOptions ? ", widest" : ", default"));
                TypeWindow w(QStringLiteral("frmMoneyShopping"), paper.code, ++seed);
                ASSERT_TRUE(w.form());
                WorksheetForm& form = *w.form();
                App().OptionSettings.ListItemsPath = path;
                w.generateAtMaximum(widestOptions);
                form.Answers();
                if (renderDirSet()) {
                    const QString base = QStringLiteral("%1/shopping_long_%2_%3_%4_")
                                             .arg(QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")))
                                             .arg(seed)
                                             .arg(QString::fromLatin1(paper.name), widestOptions ? "widest" : "default");
                    printPdfs(form, base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
                }
                const PrintedSheet sheet = printedSheet(paper.code);
                const QStringList faults = pageFaults(form, sheet);
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();

                // The price box: every text inside its cell, clear of every rule of the box.
                const double h = (sheet.paperWidthPoints - sheet.printable.width()) / 2;
                const std::unique_ptr<PrintSource> source = PrintSourceOf(form);
                const PrintPage page = source->printPage();
                const std::vector<Element*> onPage = shownOnPage(form, page);
                const std::vector<Ink> rules = printOnly(page, onPage, sheet, [](const Element* e) {
                    return e->name() == QLatin1String("linVertical") || e->name() == QLatin1String("linHorizontal");
                });
                ElementHost& host = form.host();
                for (int k = 1; k <= 8; ++k) {
                    const Element* item = host.find(QStringLiteral("lblItem"), k);
                    const Element* cell = host.find(QStringLiteral("Shape1"), k);
                    const QRectF box(2 * cell->left() - h, 2 * cell->top(), 2 * cell->width(), 2 * cell->height());
                    for (const Ink& i : printOnly(page, onPage, sheet, [&](const Element* e) { return e == item; })) {
                        EXPECT_TRUE(inside(i.box, box)) << k << ": " << i.what.toStdString() << describe(i.box).toStdString()
                                                        << " outside its cell " << describe(box).toStdString();
                        for (const Ink& r : rules)
                            EXPECT_FALSE(meet(i.box, r.box)) << k << ": " << i.what.toStdString() << " on a rule "
                                                             << describe(r.box).toStdString();
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page
