#pragma once
// The check that a laid-out page keeps its questions apart: the box around each question's
// visible labels and lines (call it with the answers shown, so that they count; a number
// drawn as a circle spans its circle across) must lie
// inside the question area and must not meet the box of any other question; none of its
// elements may come within half a point of the circle drawn around another question's
// number. Measured here from the elements themselves, independently of the layout's own
// bookkeeping.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Utilities.h"
#include "app/WorksheetForm.h"
#include "platform/page/PageElements.h"

namespace tv::test {

struct QuestionBox {
    int question = 0;
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The circle around question i's number, as the printer draws it from the label's tag.
struct NumberRing {
    bool drawn = false;
    double cx = 0, cy = 0, radius = 0;
};

inline NumberRing numberRing(const ElementHost& host, int i)
{
    NumberRing ring;
    const Element* e = host.find(QStringLiteral("lblNumber"), i);
    if (!e || !e->visible() || GetTagValue(e, QStringLiteral("Draw")) != QLatin1String("Circle"))
        return ring;
    ring.drawn = true;
    ring.cx = e->left() + e->width() / 2;
    ring.cy = e->top() + e->height() / 2;
    ring.radius = GetTagValue(e, QStringLiteral("Radius")).toDouble();
    return ring;
}

// What element `name` of question i covers: its box, except that a number drawn as a circle
// spans the ring across, since its figures are printed inside the ring. (Up and down the
// ring reaches past the number's line; the ring check below keeps others clear of it.)
inline QuestionBox elementBox(const ElementHost& host, const QString& name, const Element* e, int i)
{
    QuestionBox box{i, true, e->left(), e->top(), e->left() + e->width(), e->top() + e->height()};
    if (name == QLatin1String("lblNumber")) {
        const NumberRing ring = numberRing(host, i);
        if (ring.drawn)
            box.left = ring.cx - ring.radius, box.right = ring.cx + ring.radius;
    }
    return box;
}

// The box of question i over the visible elements of `arrays`.
inline QuestionBox questionBox(const ElementHost& host, const QStringList& arrays, int i)
{
    QuestionBox box;
    box.question = i;
    for (const QString& name : arrays) {
        const Element* e = host.find(name, i);
        if (!e || !e->visible())
            continue;
        const QuestionBox part = elementBox(host, name, e, i);
        const double l = part.left, t = part.top, r = part.right, b = part.bottom;
        if (!box.any) {
            box.left = l, box.top = t, box.right = r, box.bottom = b;
            box.any = true;
            continue;
        }
        box.left = std::min(box.left, l), box.top = std::min(box.top, t);
        box.right = std::max(box.right, r), box.bottom = std::max(box.bottom, b);
    }
    return box;
}

// True when the box comes within `clearance` of the ring: the nearest point of the box to
// the centre lies within the radius and the clearance.
inline bool ringInside(const NumberRing& ring, const QuestionBox& b, double clearance)
{
    if (!ring.drawn || !b.any)
        return false;
    const double nx = std::max(b.left, std::min(ring.cx, b.right));
    const double ny = std::max(b.top, std::min(ring.cy, b.bottom));
    return std::hypot(ring.cx - nx, ring.cy - ny) < ring.radius + clearance;
}

inline QString describe(const QuestionBox& b)
{
    return QStringLiteral("question %1 (%2,%3 to %4,%5)")
        .arg(b.question)
        .arg(b.left, 0, 'f', 2)
        .arg(b.top, 0, 'f', 2)
        .arg(b.right, 0, 'f', 2)
        .arg(b.bottom, 0, 'f', 2);
}

// Every question 1..n of the form inside the question area (unless `inside` is false) and
// apart from every other one. `arrays` names the element arrays of one question.
// With `circles` false the number circles of the others are not looked at.
inline ::testing::AssertionResult QuestionsApartAndInside(WorksheetForm& form, const QStringList& arrays,
                                                          bool inside = true, bool circles = true)
{
    const auto& page = form.WS().Page();
    const double slack = 0.01;
    const double left = page.sngWrkSpcLeft, top = page.sngWrkSpcTop;
    const double right = left + page.sngWrkSpcWidth, bottom = top + page.sngWrkSpcHeight;
    std::vector<QuestionBox> boxes;
    for (int i = 1; i <= page.intQuestions; ++i) {
        const QuestionBox b = questionBox(form.host(), arrays, i);
        if (!b.any)
            return ::testing::AssertionFailure() << "question " << i << " shows nothing";
        if (inside && (b.left < left - slack || b.top < top - slack || b.right > right + slack || b.bottom > bottom + slack))
            return ::testing::AssertionFailure()
                   << qPrintable(describe(b)) << " outside the question area " << left << "," << top << " to " << right
                   << "," << bottom;
        boxes.push_back(b);
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t c = a + 1; c < boxes.size(); ++c) {
            const QuestionBox& p = boxes[a];
            const QuestionBox& q = boxes[c];
            if (p.left < q.right - slack && q.left < p.right - slack && p.top < q.bottom - slack &&
                q.top < p.bottom - slack)
                return ::testing::AssertionFailure() << qPrintable(describe(p)) << " runs into " << qPrintable(describe(q));
        }
    }
    // Each visible element on its own against the circles of the other questions: half a
    // point clear at least, or a figure reads as touching the ring.
    if (!circles)
        return ::testing::AssertionSuccess();
    const double ringClearance = 0.5;
    std::vector<NumberRing> rings(std::size_t(page.intQuestions) + 1);
    bool anyRing = false;
    for (int j = 1; j <= page.intQuestions; ++j) {
        rings[std::size_t(j)] = numberRing(form.host(), j);
        anyRing = anyRing || rings[std::size_t(j)].drawn;
    }
    for (int i = 1; anyRing && i <= page.intQuestions; ++i) {
        for (const QString& name : arrays) {
            const Element* e = form.host().find(name, i);
            if (!e || !e->visible())
                continue;
            const QuestionBox part = elementBox(form.host(), name, e, i);
            for (int j = 1; j <= page.intQuestions; ++j) {
                if (j != i && ringInside(rings[std::size_t(j)], part, ringClearance))
                    return ::testing::AssertionFailure() << qPrintable(name) << " of " << qPrintable(describe(part))
                                                         << " runs into the number circle of question " << j;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tv::test
