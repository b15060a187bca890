/*
 * Tests placed questions for collisions and works out row spacing and a shrink factor, working
 * from its arguments alone. QuestionsFit merges each question's parts and ink into whole boxes,
 * uses those to pass over distant pairs, and looks part by part only where they come close; it
 * stops at the first conflict. An empty box or circle meets nothing, so a question without parts
 * needs no filtering beforehand. RowShifts and FitScale both measure with boxWithCircle and only
 * return numbers, so the caller has to move or resize the questions before asking again.
 */
#include "app/QuestionFit.h"

#include <algorithm>

#include "platform/page/Drawing.h"

namespace tv {

void FitBox::add(double left, double top, double right, double bottom)
{
    // The first addition replaces the zero coordinates; taking the minimum with them would stretch
    // the box to the page's origin.
    if (!any) {
        *this = of(left, top, right, bottom);
        return;
    }
    l = std::min(l, left), t = std::min(t, top), r = std::max(r, right), b = std::max(b, bottom);
}

void FitBox::add(const FitBox& other)
{
    if (other.any) {
        add(other.l, other.t, other.r, other.b);
        // Comes after the add above, which resets ink to 0 when this box was empty.
        ink = std::max(ink, other.ink);
    }
}

FitBox FitBox::inked() const
{
    // The result carries an ink of 0, so inking it again does not grow it twice.
    return any ? of(l - ink, t - ink, r + ink, b + ink) : *this;
}

bool FitBox::overlaps(const FitBox& o, double slack) const
{
    return any && o.any && l < o.r - slack && o.l < r - slack && t < o.b - slack && o.t < b - slack;
}

bool CircleMeets(const FitCircle& c, const FitBox& box, double clearance)
{
    if (!c.any || !box.any)
        return false;
    // Clamping the centre to the box gives the box's nearest point, and 0 across when the centre
    // lies between its sides. A circle of radius 4 at (10, 10) and a box whose corner is at (13,
    // 14) are 5 apart: clear with a clearance of 0.75 (reach 4.75), met with 1.5 (reach 5.5).
    const double dx = c.x - std::clamp(c.x, box.l, box.r);
    const double dy = c.y - std::clamp(c.y, box.t, box.b);
    const double reach = c.r + clearance;
    return dx * dx + dy * dy < reach * reach;
}

bool CirclesMeet(const FitCircle& a, const FitCircle& b)
{
    if (!a.any || !b.any)
        return false;
    const double dx = a.x - b.x, dy = a.y - b.y, reach = a.r + a.ink + b.r + b.ink;
    return dx * dx + dy * dy < reach * reach;
}

bool CircleCrowds(const FitCircle& c, const FitBox& part)
{
    if (!c.any || !part.any)
        return false;
    const FitBox box = part.inked();
    if (CircleMeets(c, box, kFitRowGap))
        return true;
    const bool level = box.t < c.y + c.r && box.b > c.y - c.r;
    // The gap on whichever side the box stands, negative when the two overlap across. A circle at
    // x 20 with radius 5 and a box ending at 13 give 2, under kFitAcrossGap, so they crowd if
    // level.
    const double across = std::max(box.l - (c.x + c.r), (c.x - c.r) - box.r);
    return level && across < kFitAcrossGap;
}

namespace {

// What one part's ink of a question allows another question's ink, the line's first.
bool lineCrowds(const FitInk& line, const FitInk& other)
{
    if (line.box.overlaps(other.box, kFitSlack))
        return true;
    // Only texts get the extra room; another line or drawing is judged by the box overlap above
    // alone.
    return other.kind == FitInk::Kind::Text &&
           SegmentToBox(line.a, line.b, other.box.rect()) < line.textRoom - kFitSlack;
}

// The box within which another question's ink is looked at part by part: the ink's box,
// grown by a line's text room.
FitBox reachOf(const std::vector<FitInk>& ink)
{
    FitBox reach;
    for (const FitInk& i : ink) {
        reach.add(i.box);
        if (i.kind == FitInk::Kind::Line)
            reach.add(std::min(i.a.x(), i.b.x()) - i.textRoom, std::min(i.a.y(), i.b.y()) - i.textRoom,
                      std::max(i.a.x(), i.b.x()) + i.textRoom, std::max(i.a.y(), i.b.y()) + i.textRoom);
    }
    return reach;
}

FitBox boxOf(const std::vector<FitInk>& ink)
{
    FitBox box;
    for (const FitInk& i : ink)
        box.add(i.box);
    return box;
}

}  // namespace

bool InkCrowds(const std::vector<FitInk>& a, const std::vector<FitInk>& b)
{
    for (const FitInk& i : a) {
        for (const FitInk& j : b) {
            // Either of the two may be the line, so both orders are tried; a pair without a line
            // passes through.
            if (i.kind == FitInk::Kind::Line && lineCrowds(i, j))
                return true;
            if (j.kind == FitInk::Kind::Line && lineCrowds(j, i))
                return true;
        }
    }
    return false;
}

FitBox FitQuestion::box() const
{
    FitBox out;
    for (const FitBox& p : parts)
        out.add(p);
    return out;
}

FitBox FitQuestion::boxWithCircle() const
{
    FitBox out = box();
    // A circle without parts leaves the box empty, so such a question adds nothing to its row.
    if (out.any)
        out.add(circle.box());
    return out;
}

bool QuestionsFit(const std::vector<FitQuestion>& questions, const QRectF& area, bool circles, bool printed)
{
    const double left = area.left() - kFitSlack, top = area.top() - kFitSlack;
    const double right = area.right() + kFitSlack, bottom = area.bottom() + kFitSlack;
    std::vector<FitBox> boxes, inks, reaches;
    boxes.reserve(questions.size());
    inks.reserve(questions.size());
    reaches.reserve(questions.size());
    for (const FitQuestion& q : questions) {
        const FitBox inside = printed ? q.printedBox() : q.box();
        if (inside.any && (inside.l < left || inside.t < top || inside.r > right || inside.b > bottom))
            return false;
        // Pushed for empty questions too, so that one index serves questions, boxes, inks and
        // reaches alike.
        boxes.push_back(q.box());
        inks.push_back(boxOf(q.ink));
        reaches.push_back(reachOf(q.ink));
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        const FitBox& p = boxes[a];
        if (!p.any)
            continue;
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            if (p.overlaps(boxes[b], kFitSlack))
                return false;
            // The ink part by part where one question's reaches the other's.
            if ((reaches[a].overlaps(inks[b], 0) || reaches[b].overlaps(inks[a], 0)) &&
                InkCrowds(questions[a].ink, questions[b].ink))
                return false;
        }
        // Runs over all questions, not just the later ones: a's parts against c's ring is a
        // different test from c's parts against a's ring.
        for (std::size_t c = 0; c < questions.size(); ++c) {
            const FitCircle& ring = questions[c].circle;
            if (c == a)
                continue;
            // Apart at the least: no part of a question and no number circle on another
            // question's number circle.
            if (CirclesMeet(ring, questions[a].circle))
                return false;
            // Without `circles` only real contact with the printed ring counts, not the wider gaps
            // of CircleCrowds.
            if (!circles) {
                for (const FitBox& part : questions[a].parts) {
                    if (CircleMeets(ring, part.inked(), ring.ink))
                        return false;
                }
                continue;
            }
            // A question's parts keep clear of every other question's number circle.
            if (!CircleCrowds(ring, p))
                continue;
            // The whole box holds every part and the largest ink, so when it is clear all parts
            // are. When it is not, the ring may still stand in a gap between parts.
            for (const FitBox& part : questions[a].parts) {
                if (CircleCrowds(ring, part))
                    return false;
            }
        }
    }
    return true;
}

namespace {

// How far row r's questions reach above (<= 0) and below (>= 0) its number top.
struct RowReach {
    double above = 0, below = 0;
};

std::vector<RowReach> rowReaches(const std::vector<FitQuestion>& questions, const std::vector<double>& rowTops,
                                 int perRow)
{
    std::vector<RowReach> reach(rowTops.size());
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const std::size_t r = q / static_cast<std::size_t>(perRow);
        // Questions come in row order, so all later ones are past the last row as well.
        if (r >= rowTops.size())
            break;
        const FitBox box = questions[q].boxWithCircle();
        if (!box.any)
            continue;
        // With a number top of 100 and a box from 92 to 130, above becomes -8 and below 30.
        reach[r].above = std::min(reach[r].above, box.t - rowTops[r]);
        reach[r].below = std::max(reach[r].below, box.b - rowTops[r]);
    }
    return reach;
}

}  // namespace

std::vector<double> RowShifts(const std::vector<FitQuestion>& questions, const std::vector<double>& rowTops,
                              int perRow, double areaTop, double areaBottom)
{
    const std::size_t rows = rowTops.size();
    std::vector<double> shifts(rows, 0.0);
    // Also keeps perRow from being 0 in the division of rowReaches.
    if (perRow < 1 || rows < 1 || questions.empty())
        return shifts;
    const std::vector<RowReach> reach = rowReaches(questions, rowTops, perRow);
    // Rows packed, then the room left over shared out after each row. A first row whose
    // questions reach above its numbers (a fraction's numerator, a box round a hidden first
    // term) comes down far enough to keep them inside the question area, a lone row too.
    const double firstTop = std::max(rowTops[0], areaTop - reach[0].above);
    // With areaTop 50, a number top of 52 and above -8, firstTop is 58 and the row comes down by
    // 6.
    shifts[0] = firstTop - rowTops[0];
    if (rows < 2)
        return shifts;
    double packedBottom = firstTop + reach[0].below;
    for (std::size_t r = 1; r < rows; ++r)
        packedBottom += reach[r].below - reach[r].above;
    const double spare = areaBottom - packedBottom;
    // Dividing by the number of rows leaves one share under the last row. If that is too tight,
    // the share is given up: 4 rows with 2.7 to spare get 0.9 instead of 0.675. The floor of
    // kFitRowGap can push the last row past areaBottom.
    double gap = spare / static_cast<double>(rows);
    if (gap < kFitRowGap)
        gap = std::max(kFitRowGap, spare / static_cast<double>(rows - 1));
    double y = firstTop;
    for (std::size_t r = 1; r < rows; ++r) {
        // From number top to number top: 58 + 30 below + gap 2 + 8 above gives 98. A row standing
        // at 120 then gets -22 and moves up.
        y += reach[r - 1].below + gap - reach[r].above;
        shifts[r] = y - rowTops[r];
    }
    return shifts;
}

double FitScale(const std::vector<FitQuestion>& questions, int perRow, const QRectF& area)
{
    if (perRow < 1 || questions.empty())
        return 1;
    // Each row's height and width as the questions stand.
    double height = 0, widest = 0;
    for (std::size_t first = 0; first < questions.size(); first += static_cast<std::size_t>(perRow)) {
        FitBox row;
        for (std::size_t q = first; q < std::min(questions.size(), first + static_cast<std::size_t>(perRow)); ++q)
            row.add(questions[q].boxWithCircle());
        if (!row.any)
            continue;
        // The gap is counted after the last row too: two rows 40 high make 81.5, and an area 65.2
        // high gives 0.8.
        height += row.b - row.t + kFitRowGap;
        widest = std::max(widest, row.r - row.l);
    }
    double scale = height > 0 ? area.height() / height : 1;
    if (widest > 0)
        scale = std::min(scale, area.width() / widest);
    return scale;
}

}  // namespace tv
