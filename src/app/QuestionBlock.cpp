// Standing the question block in the middle of the question area.

#include "app/QuestionBlock.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/AppState.h"
#include "app/WorksheetForm.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"

namespace tv {

namespace {

// The element as a line (or label), or nullptr: told by its kind, for a page of many
// elements asks for it of each, and a cast asks far more.
template <class E>
auto* lineOf(E& e)
{
    using L = std::conditional_t<std::is_const_v<E>, const Line, Line>;
    return e.kind() == ElementKind::Line ? static_cast<L*>(&e) : nullptr;
}
const Label* labelOf(const Element& e) { return e.kind() == ElementKind::Label ? static_cast<const Label*>(&e) : nullptr; }

}  // namespace

void LowerElement(Element& e, double dy)
{
    if (dy == 0)
        return;
    if (auto* line = lineOf(e))
        line->setPoints(line->x1(), line->y1() + dy, line->x2(), line->y2() + dy);
    else
        e.setTop(e.top() + dy);
}

double CentringDrop(double top, double bottom, double areaTop, double areaBottom)
{
    // A difference between the two bands smaller than this is left as it is.
    constexpr double slack = 0.25;
    const double drop = ((areaBottom - bottom) - (top - areaTop)) / 2;
    return std::abs(drop) <= slack ? 0 : drop;
}

double CentringDropWithin(double top, double bottom, double areaTop, double areaBottom)
{
    return bottom - top > areaBottom - areaTop ? 0 : CentringDrop(top, bottom, areaTop, areaBottom);
}

std::pair<double, double> BlockReachOf(const Element& e)
{
    if (const auto* line = lineOf(e))
        return {std::min(line->y1(), line->y2()), std::max(line->y1(), line->y2())};
    double top = e.top(), bottom = e.top() + e.height();
    const double r = e.tagValue(u"Draw") == QLatin1String("Circle") ? e.tagValue(u"Radius").toDouble() : 0;
    if (r > 0) {
        const double middle = e.top() + e.height() / 2;
        top = std::min(top, middle - r), bottom = std::max(bottom, middle + r);
    }
    return {top, bottom};
}

bool HiddenElementMovesWithBlock(const Element& e, double areaTop, double areaBottom)
{
    double top = e.top(), bottom = e.top() + e.height();
    if (const auto* line = lineOf(e))
        top = std::min(line->y1(), line->y2()), bottom = std::max(line->y1(), line->y2());
    return top >= areaTop && bottom <= areaBottom;
}

namespace {

// How far up and down an element of the block reaches as it prints: a label to its glyphs
// (nothing when it prints nothing) and its number's ring, anything else as BlockReachOf.
std::optional<std::pair<double, double>> printedReachOf(const Element& e)
{
    const auto* label = labelOf(e);
    if (!label)
        return BlockReachOf(e);
    const QRectF glyphs = label->ink();
    std::optional<std::pair<double, double>> reach;
    if (!glyphs.isEmpty())
        reach = std::pair{glyphs.top(), glyphs.bottom()};
    const double r = e.tagValue(u"Draw") == QLatin1String("Circle") ? e.tagValue(u"Radius").toDouble() : 0;
    if (r > 0) {
        const double middle = e.top() + e.height() / 2;
        reach = reach ? std::pair{std::min(reach->first, middle - r), std::max(reach->second, middle + r)}
                      : std::pair{middle - r, middle + r};
    }
    return reach;
}

// How far up and down a drawing reaches: a line between its ends, a circle to its edge, an
// arc to its ends and the tops of the circle it passes, a text its line's height.
std::pair<double, double> drawnReachOf(const DrawnGraphic& g)
{
    switch (g.kind) {
    case DrawnGraphic::Kind::Line:
        return {std::min(g.p1.y(), g.p2.y()), std::max(g.p1.y(), g.p2.y())};
    case DrawnGraphic::Kind::Ellipse:
        return {g.box.top(), g.box.bottom()};
    case DrawnGraphic::Kind::Arc: {
        const double cy = g.box.center().y(), ry = g.box.height() / 2;
        const double from = std::min(g.startAngle, g.startAngle + g.sweepAngle);
        const double to = std::max(g.startAngle, g.startAngle + g.sweepAngle);
        const auto yAt = [&](double degrees) { return cy - ry * std::sin(degrees * M_PI / 180); };
        double top = std::min(yAt(from), yAt(to)), bottom = std::max(yAt(from), yAt(to));
        // The arc passes the circle's top at 90 degrees and its foot at 270, once a turn.
        const auto passes = [&](double at) { return std::ceil((from - at) / 360) * 360 + at <= to; };
        if (passes(90))
            top = cy - ry;
        if (passes(270))
            bottom = cy + ry;
        return {top, bottom};
    }
    case DrawnGraphic::Kind::Text:
        return {g.p1.y(), g.p1.y() + lineHeight(g.font)};
    }
    return {g.p1.y(), g.p1.y()};
}

// The elements of the window's page that make its question block, with how far they reach;
// `asPrinted`, to the ink of its labels and with what is drawn on the page.
struct QuestionBlockParts {
    std::vector<Element*> block, hidden;
    double top = 0, bottom = 0;
    bool any = false;

    void reach(double t, double b)
    {
        top = any ? std::min(top, t) : t;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    }
};

QuestionBlockParts questionBlockOf(WorksheetForm& form, const PictureBox* page, bool asPrinted = false)
{
    const clsPage& p = form.WS().Page();
    // What Answers may show counts in the block, shown or not, as the fitting counts it.
    const std::vector<ElementArray<>> answers = form.FitAnswerArrays();
    // The page's own elements keep their places.
    const std::vector<ElementArray<>>& apart = form.PageOwnArrays();
    QuestionBlockParts parts;
    for (Element* e : form.host().elements()) {
        const bool ofQuestion = e->inArray() && e->index() >= 1 && e->index() <= p.intQuestions;
        // A hidden element of no question counts nowhere, whatever its array: a page of
        // many hidden elements (unused grid lines and dots) is passed over cheaply.
        if (e->container() != page || (!ofQuestion && !e->visible()) || AnyArrayHolds(apart, e))
            continue;
        const bool answer = ofQuestion && AnyArrayHolds(answers, e);
        if (!e->visible() && !answer) {
            if (ofQuestion && HiddenElementMovesWithBlock(*e, p.sngWrkSpcTop, p.sngWrkSpcTop + p.sngWrkSpcHeight))
                parts.hidden.push_back(e);
            continue;
        }
        parts.block.push_back(e);
        if (const auto reach = asPrinted ? printedReachOf(*e) : BlockReachOf(*e))
            parts.reach(reach->first, reach->second);
    }
    if (asPrinted)
        for (const DrawnGraphic& g : page->graphics()) {
            const auto [t, b] = drawnReachOf(g);
            parts.reach(t, b);
        }
    return parts;
}

// The drop that stands a block reaching from `top` to `bottom` in the middle of the window's
// question area (CentringDropWithin).
double areaCentringDrop(WorksheetForm& form, double top, double bottom)
{
    const clsPage& p = form.WS().Page();
    return CentringDropWithin(top, bottom, p.sngWrkSpcTop, p.sngWrkSpcTop + p.sngWrkSpcHeight);
}

}  // namespace

std::optional<std::pair<double, double>> QuestionBlockReach(WorksheetForm& form)
{
    const PictureBox* page = form.picWorksheet();
    if (!page)
        return std::nullopt;
    const QuestionBlockParts parts = questionBlockOf(form, page);
    if (!parts.any)
        return std::nullopt;
    return std::pair{parts.top, parts.bottom};
}

double QuestionBlockDrop(WorksheetForm& form)
{
    const auto reach = QuestionBlockReach(form);
    return reach ? areaCentringDrop(form, reach->first, reach->second) : 0;
}

double WholeUnitCentringDrop(WorksheetForm& form, double top)
{
    return RoundHalfEven(top + QuestionBlockDrop(form)) - top;
}

void CentreQuestionBlock(WorksheetForm& form)
{
    PictureBox* page = form.picWorksheet();
    if (!page)
        return;
    const QuestionBlockParts parts = questionBlockOf(form, page);
    if (!parts.any)
        return;
    const double drop = areaCentringDrop(form, parts.top, parts.bottom);
    if (drop == 0)
        return;
    for (const std::vector<Element*>* moved : {&parts.block, &parts.hidden})
        for (Element* e : *moved)
            LowerElement(*e, drop);
    std::vector<DrawnGraphic> drawn = page->graphics();
    page->cls();
    for (DrawnGraphic& g : drawn) {
        g.p1.ry() += drop;
        g.p2.ry() += drop;
        g.box.translate(0, drop);
        page->addGraphic(g);
    }
}

double WholeUnitDrop(double drop) { return drop > 0 ? std::ceil(drop - 0.5) : std::floor(drop + 0.5); }

void FigureBlock::centre(WorksheetForm& form, const std::vector<ElementArray<>>& figures,
                         const std::function<void()>& layOut)
{
    const PictureBox* page = form.picWorksheet();
    if (!std::exchange(m_placed, false) || App().IsOpeningFile || !page)
        return;
    const QuestionBlockParts parts = questionBlockOf(form, page, true);
    if (!parts.any)
        return;
    const double drop = WholeUnitDrop(areaCentringDrop(form, parts.top, parts.bottom));
    if (drop == 0)
        return;
    const int questions = form.WS().Page().intQuestions;
    for (const ElementArray<>& array : figures)
        for (int i = 1; i <= questions; ++i)
            if (Element* e = array.at(i))
                LowerElement(*e, drop);
    layOut();
}

}  // namespace tv
