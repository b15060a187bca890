#pragma once
// The answer key of a worksheet window as the page check sees it: what a recording printer
// draws, as the boxes its ink covers, drawn whole or a question at a time, and which page
// element drew each ink.

#include <QRectF>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "platform/page/Drawing.h"
#include "print/PrintRoutines.h"
#include "support/every_type.h"
#include "worksheets/page_output.h"

namespace tv::test::page_check {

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
inline std::vector<QPointF> arcPoints(const QRectF& ellipse, double startDeg, double sweepDeg)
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
inline QRectF arcPath(const QRectF& ellipse, double startDeg, double sweepDeg)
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

inline std::vector<Ink> inkOf(const std::vector<PrintOp>& ops)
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

inline QString describe(const QRectF& r)
{
    return QStringLiteral("(%1,%2 to %3,%4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

// Boxes that share more than a hair of area.
inline bool meet(const QRectF& a, const QRectF& b)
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

inline bool printsText(const Element* e)
{
    const auto* l = dynamic_cast<const Label*>(e);
    return l && l->visible() && !l->caption().trimmed().isEmpty() &&
           !(l->foreColor() == kVbWhite && l->backStyle() == BackStyle::Transparent);
}

inline bool isNumber(const Element* e)
{
    return e->name() == QLatin1String("lblNumber") && GetTagValue(e, QStringLiteral("Draw")) == QLatin1String("Circle");
}

// The elements the printed page shows.
inline std::vector<Element*> shownOnPage(WorksheetForm& form, const PrintPage& page)
{
    std::vector<Element*> onPage;
    for (Element* e : form.host().elements())
        if (e->container() == page.page && e->visible())
            onPage.push_back(e);
    return onPage;
}

// Draws the page with only the elements `shown` lets through visible (the others hidden for
// the time of it).
inline std::vector<Ink> printOnly(const PrintPage& page, const std::vector<Element*>& onPage, const PrintedSheet& sheet,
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
inline std::vector<Question> printQuestions(WorksheetForm& form, const PrintedSheet& sheet, std::vector<Ink>& joining)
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

inline bool inside(const QRectF& box, const QRectF& area)
{
    const double slack = 0.01;
    return box.left() >= area.left() - slack && box.top() >= area.top() - slack && box.right() <= area.right() + slack &&
           box.bottom() <= area.bottom() + slack;
}

// ---- Texts clear of the lines, ink inside the margins -------------------------------------

inline double pointToBox(QPointF p, const QRectF& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// How far the segment a-b passes from the box: 0 when it meets it.
inline double segmentToBox(QPointF a, QPointF b, const QRectF& r) { return SegmentToBox(a, b, r); }

inline bool isRule(const Ink& i)
{
    return i.op.kind == PrintOp::Kind::Line || (i.op.kind == PrintOp::Kind::Arc && std::abs(i.op.sweepDeg) < 360);
}

// How far the path of a line or an arc passes from the box.
inline double pathToBox(const Ink& rule, const QRectF& box)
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
inline double clearance(const Ink& text, const Ink& rule)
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
        if (op.kind == PrintOp::Kind::Picture)
            return dynamic_cast<const Image*>(&e) && near(op.rect.left(), X(e.left())) && near(op.rect.top(), 2 * e.top());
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


// The answer key printed whole, as it stands, with the page elements that drew it.
struct WholePage {
    WholePage(WorksheetForm& f, const PrintedSheet& sheet)
        : form(f),
          source(PrintSourceOf(f)),
          page(source->printPage()),
          onPage(shownOnPage(f, page)),
          ink(printOnly(page, onPage, sheet, [](const Element*) { return true; })),
          h((sheet.paperWidthPoints - sheet.printable.width()) / 2),
          elements(onPage, h)
    {
    }

    // The element that drew the ink, and its name as a fault names it (question 3's
    // lblAnswer(3), the page's linHdrFtr(1)).
    std::pair<const Element*, QString> who(const Ink& i) const
    {
        const Element* e = elements.of(i);
        const int q = e ? QuestionOf(form, *e) : 0;
        const QString owner = q > 0 ? QStringLiteral("question %1's ").arg(q) : q == 0 ? QStringLiteral("the page's ") : QString();
        return std::pair(e, owner + PageElements::nameOf(e));
    }

    WorksheetForm& form;
    std::unique_ptr<PrintSource> source;
    PrintPage page;
    std::vector<Element*> onPage;
    std::vector<Ink> ink;
    double h;
    PageElements elements;
};

// Whether the window is of one of the classes named.
inline bool ofType(const WorksheetForm& form, const std::vector<const char*>& types)
{
    return std::any_of(types.begin(), types.end(),
                       [&](const char* type) { return form.typeInfo().className == QLatin1String(type); });
}

// Whether the element's name is the pattern's (its "#" standing for a number, given back).
inline bool namedBy(const QString& name, const char* pattern, QString& number)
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

}  // namespace tv::test::page_check
