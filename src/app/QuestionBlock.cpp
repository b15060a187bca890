// Standing the question block in the middle of the question area.

#include "app/QuestionBlock.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/WorksheetForm.h"
#include "lib/runtime/Conversions.h"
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

double CentringDropWithin(double top, double bottom, double areaTop, double areaBottom)
{
    return bottom - top > areaBottom - areaTop ? 0 : CentringDrop(top, bottom, areaTop, areaBottom);
}

std::pair<double, double> BlockReachOf(const Element& e)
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

bool HiddenElementMovesWithBlock(const Element& e, double areaTop, double areaBottom)
{
    double top = e.top(), bottom = e.top() + e.height();
    if (const auto* line = dynamic_cast<const Line*>(&e))
        top = std::min(line->y1(), line->y2()), bottom = std::max(line->y1(), line->y2());
    return top >= areaTop && bottom <= areaBottom;
}

namespace {

// The page's own elements, which keep their places.
bool standsApartFromTheBlock(const Element& e)
{
    static const QStringList apart = {QStringLiteral("lblHdrFtr"),       QStringLiteral("linHdrFtr"),
                                      QStringLiteral("picImageContainer"), QStringLiteral("imgAnswerKey1"),
                                      QStringLiteral("imgAnswerKey2"),     QStringLiteral("lblAnswerBank"),
                                      QStringLiteral("linAnswerBank"),     QStringLiteral("picChange"),
                                      QStringLiteral("lblNotAvailable")};
    return apart.contains(e.name());
}

// The elements of the window's page that make its question block, with how far they reach.
struct QuestionBlockParts {
    std::vector<Element*> block, hidden;
    double top = 0, bottom = 0;
    bool any = false;
};

QuestionBlockParts questionBlockOf(WorksheetForm& form, const PictureBox* page)
{
    const clsPage& p = form.WS().Page();
    const std::vector<ElementArray<>> answers = form.AnswerArrays();
    const auto isAnswer = [&](const Element* e) {
        return std::any_of(answers.begin(), answers.end(),
                           [&](const ElementArray<>& a) { return a.at(e->index()) == e; });
    };
    QuestionBlockParts parts;
    for (Element* e : form.host().elements()) {
        if (e->container() != page || standsApartFromTheBlock(*e))
            continue;
        const bool ofQuestion = e->inArray() && e->index() >= 1 && e->index() <= p.intQuestions;
        const bool answer = ofQuestion && isAnswer(e);
        if (!e->visible() && !answer) {
            if (ofQuestion && HiddenElementMovesWithBlock(*e, p.sngWrkSpcTop, p.sngWrkSpcTop + p.sngWrkSpcHeight))
                parts.hidden.push_back(e);
            continue;
        }
        parts.block.push_back(e);
        const auto [t, b] = BlockReachOf(*e);
        parts.top = parts.any ? std::min(parts.top, t) : t;
        parts.bottom = parts.any ? std::max(parts.bottom, b) : b;
        parts.any = true;
    }
    return parts;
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
    if (!reach)
        return 0;
    const clsPage& p = form.WS().Page();
    return CentringDropWithin(reach->first, reach->second, p.sngWrkSpcTop, p.sngWrkSpcTop + p.sngWrkSpcHeight);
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
    const clsPage& p = form.WS().Page();
    const double drop =
        CentringDropWithin(parts.top, parts.bottom, p.sngWrkSpcTop, p.sngWrkSpcTop + p.sngWrkSpcHeight);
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

}  // namespace tv
