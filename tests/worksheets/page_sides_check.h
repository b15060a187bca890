#pragma once
// The page check's look at the numbers written beside a figure's sides: each stands nearer a
// side it names than any other side of its figure, as the printer draws them, so that a
// pupil can tell which side it gives.

#include "worksheets/page_ink.h"

namespace tv::test::page_check {

inline QStringList sideNumbersAwayFromTheirSides(const WholePage& whole)
{
    const std::vector<SideNumber> sides = SideNumbers(whole.form);
    if (sides.empty())
        return {};
    std::map<const Element*, QRectF> texts;
    std::map<const Element*, const Ink*> lines;
    for (const Ink& i : whole.ink) {
        const Element* e = whole.elements.of(i);
        if (!e)
            continue;
        if (i.op.kind == PrintOp::Kind::Text)
            texts[e] = texts[e].isNull() ? i.box : texts[e].united(i.box);
        else if (i.op.kind == PrintOp::Kind::Line && dynamic_cast<const Line*>(e))
            lines[e] = &i;
    }
    // The nearest of the sides to the number's ink (points), and which it is.
    const auto nearest = [&](const std::vector<const Line*>& of, const QRectF& box) {
        std::pair<double, const Line*> best{std::numeric_limits<double>::infinity(), nullptr};
        for (const Line* l : of)
            if (const auto it = lines.find(l); it != lines.end())
                best = std::min(best, std::pair{pathToBox(*it->second, box), l});
        return best;
    };
    QStringList faults;
    for (const SideNumber& s : sides) {
        const auto text = texts.find(s.number);
        if (text == texts.end())
            continue;
        const auto [own, ownSide] = nearest(s.own, text->second);
        const auto [other, otherSide] = nearest(s.others, text->second);
        if (!ownSide)
            faults << QStringLiteral("question %1's %2 \"%3\" names no side the page prints")
                          .arg(s.question)
                          .arg(PageElements::nameOf(s.number), s.number->caption());
        else if (otherSide && own >= other)
            faults << QStringLiteral("question %1's %2 \"%3\" %4 stands %5 pt from its side %6 but %7 pt from %8")
                          .arg(s.question)
                          .arg(PageElements::nameOf(s.number), s.number->caption(), describe(text->second))
                          .arg(own, 0, 'f', 2)
                          .arg(PageElements::nameOf(ownSide))
                          .arg(other, 0, 'f', 2)
                          .arg(PageElements::nameOf(otherSide));
    }
    return faults;
}

}  // namespace tv::test::page_check
