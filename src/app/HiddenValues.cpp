#include "app/HiddenValues.h"

#include <QWidget>
#include <QtMath>

#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/runtime/Random.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>
#include <limits>

namespace tv {

namespace {

// Clear space between a box and the sign or equals sign beside it.
constexpr double kBoxClearance = 1.5;

// The figures a box must take: the hidden term, and at least three figures of its size.
double boxFigures(const Label* value) { return std::max(value->width(), textWidth(QStringLiteral("000"), value->font())); }

void moveRight(std::initializer_list<Label*> labels, double d)
{
    for (Label* l : labels)
        if (l)
            l->setLeft(l->left() + d);
}

void lower(std::initializer_list<Label*> labels, std::initializer_list<Line*> lines, double d)
{
    if (d <= 0)
        return;
    for (Label* l : labels)
        if (l)
            l->setTop(l->top() + d);
    for (Line* l : lines)
        if (l)
            l->setPoints(l->x1(), l->y1() + d, l->x2(), l->y2() + d);
}

// The ink of a text of that font from the label's top left, as the canvas paints it and as
// the printer sets it (the printer's size is not always twice the canvas's, and the glyphs of
// a smaller printed size stand a little higher under the label's top).
QRectF inkOf(const QString& text, const PageFont& font)
{
    const QRectF ink = textInk(text, font);
    return ink.isEmpty() ? ink : ink.marginsAdded(PrintedInkReach(text, font));
}

QRectF inkOf(const Label& l) { return inkOf(l.caption(), l.font()).translated(l.left(), l.top()); }

// The ink of a term as it stands on the page: across, its own characters; up and down, those
// and the figures and commas of any number of its size, so that the marks of terms of one
// size stand alike.
QRectF termInk(const Label& value)
{
    const QRectF figures = inkOf(QStringLiteral("0123456789,"), value.font());
    QRectF ink = inkOf(value.caption(), value.font());
    if (ink.isEmpty())
        ink = QRectF(0, figures.top(), 0, figures.height());
    ink.setTop(std::min(ink.top(), figures.top()));
    ink.setBottom(std::max(ink.bottom(), figures.bottom()));
    return ink.translated(value.left(), value.top());
}

// The box round a term, given the room across its figures are to take (`left`, `width`):
// from the term's top down to its foot less 0.75, widened and heightened wherever the term's
// ink (the tails of its commas too) would come within a point of paper of a side.
QRectF boxRound(const Label& value, const Shape& box, double left, double width)
{
    const double room = TextRoomFromRule(box);
    const QRectF ink = termInk(value);
    return QRectF(QPointF(std::min(left, ink.left() - room), std::min(value.top(), ink.top() - room)),
                  QPointF(std::max(left + width, ink.right() + room),
                          std::max(value.top() + value.height() - 0.75, ink.bottom() + room)));
}

void placeBox(Shape& box, const QRectF& frame)
{
    box.move(frame.left(), frame.top(), frame.width(), frame.height());
    box.setVisible(true);
}

// The space kept between a box and a rule that runs along its top or bottom: a point of
// paper between their printed pens.
double boxToRule(const Shape& box, const Line& rule) { return TextRoomFromRule(box) + RuleInkWidth(rule) / 2; }

// The terms of one problem and what marks them.
struct Problem {
    Label* first = nullptr;
    Label* second = nullptr;
    Label* answer = nullptr;
    Label* sign = nullptr;
    Label* equals = nullptr;
    Line* rule = nullptr;
    Line* answerLine = nullptr;
    Shape* box = nullptr;

    // The shown texts of the problem other than `term`.
    std::vector<const Label*> others(const Label* term) const
    {
        std::vector<const Label*> shown;
        for (const Label* l : {first, second, answer, sign, equals})
            if (l && l != term && l->visible() && !l->caption().isEmpty())
                shown.push_back(l);
        return shown;
    }
};

// A stacked problem's rows below its marked first value (the mark's foot at `markFoot`) move
// down until the figures of the next row stand `room` below the mark, and the rule and the
// answer with them (the answer's line too, unless it is the mark).
void clearTheRowBelow(const Problem& p, const Label* term, const Element* mark, double markFoot, double room)
{
    if (term == p.first && p.second) {
        double top = termInk(*p.second).top();
        if (p.sign && p.sign->visible() && !p.sign->caption().isEmpty())
            top = std::min(top, inkOf(*p.sign).top());
        lower({p.second, p.sign, p.answer}, {p.rule, mark == p.answerLine ? nullptr : p.answerLine}, markFoot + room - top);
    }
}

// A problem written across on two lines: the terms on the line below `term` move down until
// their ink stands `room` below `markFoot`, the foot of the mark under or round the term, and
// the answer's line with the answer (unless that line is the mark).
void clearTheLineBelow(const Problem& p, const Label* term, const Element* mark, double markFoot, double room)
{
    const auto under = [&](const Label* l) { return l->top() >= term->top() + term->height() / 2; };
    double need = 0;
    bool answerBelow = false;
    for (Label* l : {p.first, p.sign, p.second, p.equals, p.answer}) {
        if (!l || l == term || !l->visible() || l->caption().isEmpty() || !under(l))
            continue;
        need = std::max(need, markFoot + room - inkOf(*l).top());
        answerBelow = answerBelow || l == p.answer;
    }
    if (need <= 0)
        return;
    for (Label* l : {p.first, p.sign, p.second, p.equals, p.answer})
        if (l && l != term && under(l))
            l->setTop(l->top() + need);
    if (answerBelow && p.answerLine && mark != p.answerLine)
        p.answerLine->setPoints(p.answerLine->x1(), p.answerLine->y1() + need, p.answerLine->x2(),
                                p.answerLine->y2() + need);
}

// A line under a term: level a point of paper below the foot of its figures (as an answer
// is written on its line), from a little before the term to a little after it, its ends a
// point clear of the texts beside the term. In a stacked problem the rows below move down
// clear of it, and in a problem written across on two lines the line below does.
void lineUnder(const Problem& p, Label* value, Line* line, bool stacked, bool across)
{
    const double room = TextRoomFromRule(*line);
    const double y = RuleBelowText(value->top() + value->height() - 0.75, *value, *line);
    double x1 = value->left() - 2.25, x2 = value->right() + 2.25;
    const double middle = value->left() + value->width() / 2;
    for (const Label* other : p.others(value)) {
        const QRectF ink = inkOf(*other);
        if (ink.top() > y + room || ink.bottom() < y - room)
            continue;
        if (ink.left() >= middle)
            x2 = std::min(x2, std::max(ink.left() - room, value->right()));
        else
            x1 = std::max(x1, std::min(ink.right() + room, value->left()));
    }
    line->setPoints(x1, y, x2, y);
    line->setVisible(true);
    if (stacked)
        clearTheRowBelow(p, value, line, y, room);
    else if (across)
        clearTheLineBelow(p, value, line, y, room);
}

// A box over a term of a problem written across. `figures` is how wide the box's inside
// is; `inset` how far it starts before the term. The terms after the box move right until
// it clears the sign or equals sign that follows, and the term moves right (with those after
// it) until the box clears the sign before it.
void boxAcross(const Problem& p, Label* hidden, double figures, double inset)
{
    // How far the box reaches before the term, and how wide it is, its ink clear of the term's.
    const QRectF frame = boxRound(*hidden, *p.box, hidden->left() - inset, figures + 2 * inset);
    const double reach = hidden->left() - frame.left();
    const double width = frame.width();
    // A problem set on two lines moves only the terms on the hidden term's line.
    const auto onItsLine = [&](std::initializer_list<Label*> labels) {
        std::vector<Label*> level;
        for (Label* l : labels)
            if (l && l->top() < hidden->top() + hidden->height() && hidden->top() < l->top() + l->height())
                level.push_back(l);
        return level;
    };
    const auto moveRightOnItsLine = [&](std::initializer_list<Label*> labels, double d) {
        for (Label* l : onItsLine(labels))
            l->setLeft(l->left() + d);
    };
    Label* before = hidden == p.second ? p.sign : hidden == p.answer ? p.equals : nullptr;
    if (before && before->visible() && !onItsLine({before}).empty()) {
        const double need = before->left() + before->width() + kBoxClearance - (hidden->left() - reach);
        if (need > 0)
            moveRightOnItsLine(hidden == p.second ? std::initializer_list<Label*>{p.second, p.equals, p.answer}
                                                  : std::initializer_list<Label*>{p.answer},
                               need);
    }
    const double left = hidden->left() - reach;
    Label* after = hidden == p.first ? p.sign : hidden == p.second ? p.equals : nullptr;
    if (after && after->visible() && !onItsLine({after}).empty()) {
        const double need = left + width + kBoxClearance - after->left();
        if (need > 0)
            moveRightOnItsLine(hidden == p.first ? std::initializer_list<Label*>{p.sign, p.second, p.equals, p.answer}
                                                 : std::initializer_list<Label*>{p.equals, p.answer},
                               need);
    }
    // On a problem set on two lines, the line under the box moves down clear of it.
    const double room = TextRoomFromRule(*p.box);
    clearTheLineBelow(p, hidden, p.box, frame.bottom(), room);
    // And a box on the lower line moves down, with the terms on its line, clear of the line above.
    const auto over = [&](const Label* l) { return l->top() + l->height() / 2 <= hidden->top(); };
    double drop = 0;
    for (Label* l : {p.first, p.sign, p.second, p.equals, p.answer})
        if (l && l != hidden && l->visible() && !l->caption().isEmpty() && over(l))
            drop = std::max(drop, inkOf(*l).bottom() + room - frame.top());
    if (drop > 0) {
        for (Label* l : {p.first, p.sign, p.second, p.equals, p.answer})
            if (l && (l == hidden || !over(l)))
                l->setTop(l->top() + drop);
        if (p.answerLine && p.answer && !over(p.answer))
            p.answerLine->setPoints(p.answerLine->x1(), p.answerLine->y1() + drop, p.answerLine->x2(),
                                    p.answerLine->y2() + drop);
    }
    placeBox(*p.box, QRectF(left, frame.top() + drop, width, frame.height()));
}

// A box over a term of a stacked problem: it ends `inset` past the column's right edge
// and reaches left by its figures. When it would cross the sign beside the second value,
// or reach further left than the sign's own column, the figures move right and the rule
// and answer line are lengthened with them. The rows below the box move down until they
// clear it, and a box under the rule keeps clear of it.
void boxInColumn(const Problem& p, Label* hidden, double inset)
{
    const double figures = boxFigures(hidden) + 2 * inset;
    const QRectF first = boxRound(*hidden, *p.box, hidden->right() + inset - figures, figures);
    const double reach = first.right() - hidden->right();
    const double width = first.width();
    double limit = -std::numeric_limits<double>::infinity();
    if (p.sign)
        limit = hidden == p.second ? p.sign->left() + p.sign->width() + kBoxClearance : p.sign->left() - inset;
    const double need = limit - (hidden->right() + reach - width);
    if (need > 0) {
        moveRight({p.first, p.second, p.answer}, need);
        for (Line* l : {p.rule, p.answerLine})
            if (l)
                l->setPoints(l->x1(), l->y1(), l->x2() + need, l->y2());
    }
    const double room = TextRoomFromRule(*p.box);
    const auto frame = [&] { return boxRound(*hidden, *p.box, hidden->right() + reach - width, width); };
    if (hidden == p.second && p.first)
        lower({p.second, p.sign, p.answer}, {p.rule, p.answerLine}, termInk(*p.first).bottom() + room - frame().top());
    if (hidden == p.answer && p.rule)
        lower({p.answer}, {p.answerLine}, p.rule->y1() + boxToRule(*p.box, *p.rule) - frame().top());
    if (hidden == p.second && p.rule)
        lower({p.answer}, {p.rule, p.answerLine}, frame().bottom() + boxToRule(*p.box, *p.rule) - p.rule->y1());
    clearTheRowBelow(p, hidden, p.box, frame().bottom(), room);
    const QRectF box = frame();
    placeBox(*p.box, box);
    // The rule under a boxed second value reaches as far as the box.
    if (hidden == p.second && p.rule && p.rule->x2() < box.right())
        p.rule->setPoints(p.rule->x1(), p.rule->y1(), box.right(), p.rule->y2());
}

// A box round a term of a long division written in a column, `inset` before the term and
// `width` wide: the bar keeps clear of it, the texts under the bar moving down, and so does
// the bracket's curve between the divisor and the dividend, the bar and the texts on and
// under it moving right.
void boxInDivision(const Problem& p, Label* hidden, double inset, double width)
{
    const auto frame = [&] { return boxRound(*hidden, *p.box, hidden->left() - inset, width); };
    Line* bar = p.rule && p.rule->visible() ? p.rule : nullptr;
    if (bar) {
        const double gap = boxToRule(*p.box, *bar);
        const double y = bar->y1();
        std::vector<Label*> below;
        for (Label* l : {p.first, p.second, p.answer})
            if (l && l->top() + l->height() / 2 > y)
                below.push_back(l);
        const bool under = hidden->top() + hidden->height() / 2 > y;
        const double need = under ? y + gap - frame().top() : frame().bottom() + gap - y;
        if (need > 0) {
            for (Label* l : below)
                l->setTop(l->top() + need);
            if (!under)
                bar->setPoints(bar->x1(), y + need, bar->x2(), y + need);
        }
        if (GetTagValue(*bar, QStringLiteral("DivisionCurve")) == QLatin1String("True") && p.first && p.second) {
            // The curve runs from just right of the bar's start, round to the left and back.
            const BracketGeometry g = DivisionBracketGeometry(p.first->fontSize());
            const double pen = TextRoomFromRule(*p.box) + RuleInkWidth(*bar) / 2;
            const double curveRight = bar->x1() - g.dx + g.radius;
            const double curveLeft = bar->x1() - g.dx + g.radius * std::min(std::cos(qDegreesToRadians(g.fromDeg)), std::cos(qDegreesToRadians(g.toDeg)));
            const double shift = hidden == p.second ? frame().right() + pen - curveLeft
                                 : hidden == p.first ? curveRight + pen - frame().left()
                                                     : 0;
            if (shift > 0) {
                moveRight({p.first, p.answer}, shift);
                bar->setPoints(bar->x1() + (hidden == p.second ? shift : 0), bar->y1(), bar->x2() + shift, bar->y2());
            }
        }
    }
    placeBox(*p.box, frame());
}

}  // namespace

void SetupHiddenValues(const HiddenValueArrays& arrays, int n, Long hiddenColor, Long questionColor, int mode,
                       int marker, bool vertical, bool draw)
{
    // Every marker starts hidden.
    const int lines = arrays.answerLines.ubound();
    for (int i = 1; i <= lines; ++i) {
        if (Element* l = arrays.answerLines.at(i))
            l->setVisible(false);
        if (Element* b = arrays.hideBoxes.at(i))
            b->setVisible(false);
    }

    const double widest = GetMaxWidth(arrays.answers, n);

    for (int i = 1; draw && i <= n; ++i) {
        auto* answer = arrays.answers.at(i);
        if (!answer)
            continue;
        int hidden = mode;
        if (mode == HideRandom)
            hidden = static_cast<int>(std::floor(3 * rng().next()));
        if (hidden < 0 || hidden > 2)
            hidden = 0;
        SetTagValue(*answer, QStringLiteral("Hidden"), QString::number(hidden));
    }

    for (int i = 1; i <= n; ++i) {
        auto* first = arrays.first.at(i);
        auto* second = arrays.second.at(i);
        auto* answer = arrays.answers.at(i);
        for (Label* l : {first, second, answer}) {
            if (l) {
                l->setForeColor(questionColor);
                l->setVisible(true);
            }
        }
        if (!answer)
            continue;
        auto* line = arrays.answerLines.at(i);
        auto* box = arrays.hideBoxes.at(i);
        const Element* op = arrays.operators.at(i);
        const bool division = op && GetTagValue(*op, QStringLiteral("Operation")) == QLatin1String("Division");
        const QString which = GetTagValue(*answer, QStringLiteral("Hidden"));

        const Problem p{first, second, answer, arrays.operators.at(i), arrays.equals.at(i), arrays.rules.at(i), line, box};
        if (marker == MarkerBox && box && !(vertical && division)) {
            Label* hidden = which == QLatin1String("1") ? first : which == QLatin1String("2") ? second : answer;
            if (!hidden)
                continue;
            hidden->setVisible(false);
            hidden->setForeColor(hiddenColor);
            const bool isAnswer = hidden == answer;
            if (vertical)
                boxInColumn(p, hidden, isAnswer ? 1.5 : 2.25);
            else if (isAnswer)
                boxAcross(p, hidden, std::max(widest, boxFigures(answer)), 1.5);
            else
                boxAcross(p, hidden, boxFigures(hidden), 2.25);
            continue;
        }

        if (which == QLatin1String("0")) {
            answer->setVisible(false);
            answer->setForeColor(hiddenColor);
            if (marker == MarkerLine && line) {
                line->setVisible(true);
                if (mode != HideAnswer && !vertical)
                    line->setPoints(answer->left() - 1.5, line->y1(), answer->left() + widest + 3, line->y2());
                else if (vertical && division)
                    line->setVisible(false);
            } else if (marker == MarkerBox && box) {
                boxInDivision(p, answer, 1.5, vertical ? answer->width() + 4.5 : widest + 3);
            }
        } else if ((which == QLatin1String("1") && first) || (which == QLatin1String("2") && second)) {
            Label* value = which == QLatin1String("1") ? first : second;
            value->setVisible(false);
            value->setForeColor(hiddenColor);
            if (marker == MarkerLine && line) {
                // In a column the problem rule already lies under the second value; only the
                // divisor of a long division stands apart.
                if (!(value == second && vertical && !division))
                    lineUnder(p, value, line, vertical && !division, !vertical);
            } else if (marker == MarkerBox && box) {
                boxInDivision(p, value, 2.25, value->width() + 4.5);
            }
        }
    }
}

HiddenValueControls AddHiddenValuesFrame(ElementHost& host, Element* tab, int top, const QStringList& markTips,
                                         const std::function<void()>& relayout)
{
    auto* fra = host.add<Frame>(QStringLiteral("fraHiddenValues"), tab);
    fra->setCaption(QStringLiteral("Hidden Values"));
    fra->move(120, top, 2500, 1600);
    HiddenValueControls controls;
    controls.list = host.addAt<ComboBox>(QStringLiteral("cboHideValues"), 0, fra, vbComboDropdownList);
    for (const char* item : {"Answer", "1st Value", "2nd Value", "Random"})
        controls.list->addItem(QString::fromLatin1(item));
    controls.list->setToolTipText(QStringLiteral("Select value to be hidden."));
    controls.list->move(120, 280, 2200, 315);
    controls.list->onClick = [relayout](ComboBox&) { relayout(); };
    const QString captions[] = {QStringLiteral("Lines"), QStringLiteral("Boxes"), QStringLiteral("Blank")};
    for (int i = 0; i < 3; ++i) {
        auto* opt = host.addAt<OptionButton>(QStringLiteral("optLineBox"), i, fra);
        opt->setCaption(captions[i]);
        opt->setToolTipText(markTips.value(i));
        opt->move(120, 300 + (i + 1) * 300, 2200, 280);
    }
    controls.marks = host.array<OptionButton>(QStringLiteral("optLineBox"));
    controls.marks[0].setValue(true);
    for (int i = 0; i < 3; ++i)
        controls.marks[i].onClick = [relayout](OptionButton&) { relayout(); };
    return controls;
}

int HiddenValueControls::mode() const { return list ? std::clamp(list->listIndex(), 0, 3) : HideAnswer; }

int HiddenValueControls::marker() const
{
    for (int m = 0; m < 3; ++m)
        if (const OptionButton* opt = marks.at(m); opt && opt->value())
            return m;
    return MarkerLine;
}

}  // namespace tv
