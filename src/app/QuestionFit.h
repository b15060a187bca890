#pragma once
// The geometry of keeping a page's questions apart, as pure functions over boxes and
// circles (page units). A question is the boxes of its parts (the labels and lines that
// show, or may show once Answers runs) and the circle drawn around its number, if any.
// The worksheet window gathers these from its elements, asks the functions below, and
// moves its elements by what they answer.

#include <QPointF>
#include <QRectF>
#include <vector>

namespace tv {

// A box grown by what is added to it; empty until the first addition.
struct FitBox {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    // How far the part's ink reaches past the box on every side (half a line's stroke): what
    // a number circle beside it is kept clear of. A box grown by additions takes the most.
    double ink = 0;

    static FitBox of(double left, double top, double right, double bottom) { return {true, left, top, right, bottom}; }
    void add(double left, double top, double right, double bottom);
    void add(const FitBox& other);
    // The box with its ink.
    FitBox inked() const;
    QRectF rect() const { return any ? QRectF(l, t, r - l, b - t) : QRectF(); }
    // True when the two boxes overlap by more than `slack` both ways.
    bool overlaps(const FitBox& other, double slack) const;
};

// The circle around a question's number, with how far its printed ring reaches past the
// circle on either side (half its pen).
struct FitCircle {
    bool any = false;
    double x = 0, y = 0, r = 0;
    double ink = 0;
    FitBox box() const { return any ? FitBox::of(x - r, y - r, x + r, y + r) : FitBox{}; }
};

// True when the box comes nearer to the circle than `clearance`.
bool CircleMeets(const FitCircle& circle, const FitBox& box, double clearance);
// True when two circles' rings overlap as printed (their ink counted).
bool CirclesMeet(const FitCircle& a, const FitCircle& b);
// True when the box, with its ink, comes nearer to another question's number circle than it
// may: within kFitRowGap, or level with the circle and within kFitAcrossGap of it across.
bool CircleCrowds(const FitCircle& circle, const FitBox& box);

// What a part of a question prints, as the paper takes it: a text's glyphs, a line's path
// with its stroke (half of it past the path on every side, round ends too), or the box of
// anything else it draws.
struct FitInk {
    enum class Kind { Text, Line, Other };
    Kind kind = Kind::Other;
    FitBox box;  // the ink's box
    // A line: its path, and how near another question's text may come to the path (a point
    // of paper from its ink).
    QPointF a, b;
    double textRoom = 0;
};

// True when the ink of two questions comes nearer than the paper allows: a line of either
// on any ink of the other, or within its text room of one of the other's texts. Texts
// against texts and boxes against boxes are the question boxes' to keep apart.
bool InkCrowds(const std::vector<FitInk>& a, const std::vector<FitInk>& b);

struct FitQuestion {
    std::vector<FitBox> parts;
    FitCircle circle;
    // What its parts print (those that show, or may show once Answers runs).
    std::vector<FitInk> ink;
    // What of it must stand inside the question area, as the printed page takes it: each
    // text's ink (a label's box reaches below its glyphs, and a line of it may be the last
    // thing in the area), the box of every other part, a number's circle across. Where it is
    // not given, the parts' box.
    FitBox printed;
    // The box around the parts (without the circle).
    FitBox box() const;
    // The box around the parts and the circle.
    FitBox boxWithCircle() const;
    // What must stand inside the question area: `printed`, or the parts' box.
    FitBox printedBox() const { return printed.any ? printed : box(); }
};

// The room a question needs clear of every other question's number circle (a figure
// touching a ring reads as part of it), and the least gap between two rows.
inline constexpr double kFitRowGap = 0.75;
// The room a question keeps from a number circle beside it, level with it in a row: the
// end of one question so near the next one's number reads as if the number belonged to it.
inline constexpr double kFitAcrossGap = 3;
// What the comparisons forgive (rounding of positions): a hundredth of a point of paper.
inline constexpr double kFitSlack = 0.005;

// True when every question's parts stand inside the area (with `printed`, what each question
// prints: printedBox), no question's box runs into another's nor its ink crowds another's
// (InkCrowds), and, with `circles`, no part of a question crowds another question's number
// circle (CircleCrowds; its own circle may stand beside it).
bool QuestionsFit(const std::vector<FitQuestion>& questions, const QRectF& area, bool circles, bool printed = false);

// Rows spaced by their real heights. Question q (0 based) stands in row q / perRow, whose
// number labels stand at rowTops[row]. Each row takes its tallest question (circles
// included) and an equal share of what is left down to areaBottom, at least kFitRowGap;
// returns how far each row moves down. The first row (a lone row too) stays, unless its
// questions reach above areaTop: then it comes down until they are inside.
std::vector<double> RowShifts(const std::vector<FitQuestion>& questions, const std::vector<double>& rowTops,
                              int perRow, double areaTop, double areaBottom);

// How much the questions must shrink to fit the area, from one placing of them: the
// smaller of the area's height over the rows packed one under the other (each row its
// tallest question) and the area's width over the widest row. 1 or more when they fit as
// they stand; a guide for the first size to try, not a promise.
double FitScale(const std::vector<FitQuestion>& questions, int perRow, const QRectF& area);

}  // namespace tv
