// Standing the question block in the middle of the question area.

#include "app/QuestionBlock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/WorksheetForm.h"
#include "platform/page/PageElements.h"

namespace tv {

void LowerElement(Element& e, double dy)
{
    if (dy == 0)
        return;
    if (auto* line = dynamic_cast<Line*>(&e))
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

bool HiddenElementMovesWithBlock(const Element& e, double areaTop, double areaBottom)
{
    double top = e.top(), bottom = e.top() + e.height();
    if (const auto* line = dynamic_cast<const Line*>(&e))
        top = std::min(line->y1(), line->y2()), bottom = std::max(line->y1(), line->y2());
    return top >= areaTop && bottom <= areaBottom;
}

namespace {

// How far up and down an element of the block reaches: a line between its ends, a number
// drawn in a circle to the circle's edge, anything else its box.
std::pair<double, double> blockReachOf(const Element& e)
{
    if (const auto* line = dynamic_cast<const Line*>(&e))
        return {std::min(line->y1(), line->y2()), std::max(line->y1(), line->y2())};
    double top = e.top(), bottom = e.top() + e.height();
    const double r = e.tagValue(u"Draw") == QLatin1String("Circle") ? e.tagValue(u"Radius").toDouble() : 0;
    if (r > 0) {
        const double middle = e.top() + e.height() / 2;
        top = std::min(top, middle - r), bottom = std::max(bottom, middle + r);
    }
    return {top, bottom};
}

}  // namespace

void CentreQuestionBlock(WorksheetForm& form)
{
    PictureBox* page = form.picWorksheet();
    if (!page)
        return;
    const clsPage& p = form.WS().Page();
    const std::vector<ElementArray<>> answers = form.AnswerArrays();
    // The page's own elements keep their places.
    const std::vector<ElementArray<>>& apart = form.PageOwnArrays();
    std::vector<Element*> block, hidden;
    double top = 0, bottom = 0;
    bool any = false;
    for (Element* e : form.host().elements()) {
        if (e->container() != page || AnyArrayHolds(apart, e))
            continue;
        const bool ofQuestion = e->inArray() && e->index() >= 1 && e->index() <= p.intQuestions;
        const bool answer = ofQuestion && AnyArrayHolds(answers, e);
        if (!e->visible() && !answer) {
            if (ofQuestion && HiddenElementMovesWithBlock(*e, p.sngWrkSpcTop, p.sngWrkSpcTop + p.sngWrkSpcHeight))
                hidden.push_back(e);
            continue;
        }
        block.push_back(e);
        const auto [t, b] = blockReachOf(*e);
        top = any ? std::min(top, t) : t;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    }
    if (!any)
        return;
    const double areaTop = p.sngWrkSpcTop;
    const double areaBottom = p.sngWrkSpcTop + p.sngWrkSpcHeight;
    // The middle of the room the block has to move in; a block taller than the area (a
    // number's ring reaching above it) has none and stays.
    const double drop = CentringDrop(top, bottom, areaTop, areaBottom);
    if (bottom - top > areaBottom - areaTop || drop == 0)
        return;
    for (const std::vector<Element*>* moved : {&block, &hidden})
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

}  // namespace tv
