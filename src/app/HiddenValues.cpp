#include "app/HiddenValues.h"

#include <QWidget>

#include "app/Utilities.h"
#include "lib/runtime/Random.h"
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

// Answer line just under a value, or a box around it.
void markValue(Label* value, Line* line, Shape* box, int marker)
{
    if (marker == MarkerLine && line) {
        const double y = value->top() + value->height() - 0.75;
        line->setPoints(value->left() - 2.25, y, value->left() + value->width() + 2.25, y);
        line->setVisible(true);
    } else if (marker == MarkerBox && box) {
        box->move(value->left() - 2.25, value->top(), value->width() + 4.5, value->height() - 0.75);
        box->setVisible(true);
    }
}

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
};

// A box over a term of a problem written across. `figures` is how wide the box's inside
// is; `inset` how far it starts before the term. The terms after the box move right until
// it clears the sign or equals sign that follows, and the term moves right (with those after
// it) until the box clears the sign before it.
void boxAcross(const Problem& p, Label* hidden, double figures, double inset)
{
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
        const double need = before->left() + before->width() + kBoxClearance - (hidden->left() - inset);
        if (need > 0)
            moveRightOnItsLine(hidden == p.second ? std::initializer_list<Label*>{p.second, p.equals, p.answer}
                                                  : std::initializer_list<Label*>{p.answer},
                               need);
    }
    const double left = hidden->left() - inset;
    const double width = figures + 2 * inset;
    Label* after = hidden == p.first ? p.sign : hidden == p.second ? p.equals : nullptr;
    if (after && after->visible() && !onItsLine({after}).empty()) {
        const double need = left + width + kBoxClearance - after->left();
        if (need > 0)
            moveRightOnItsLine(hidden == p.first ? std::initializer_list<Label*>{p.sign, p.second, p.equals, p.answer}
                                                 : std::initializer_list<Label*>{p.equals, p.answer},
                               need);
    }
    p.box->move(left, hidden->top(), width, hidden->height() - 0.75);
    p.box->setVisible(true);
}

// A box over a term of a stacked problem: it ends `inset` past the column's right edge
// and reaches left by its figures. When it would cross the sign beside the second value,
// or reach further left than the sign's own column, the figures move right and the rule
// and answer line are lengthened with them.
void boxInColumn(const Problem& p, Label* hidden, double inset)
{
    const double width = boxFigures(hidden) + 2 * inset;
    const double right = hidden->left() + hidden->width() + inset;
    double limit = -std::numeric_limits<double>::infinity();
    if (p.sign)
        limit = hidden == p.second ? p.sign->left() + p.sign->width() + kBoxClearance : p.sign->left() - inset;
    const double need = limit - (right - width);
    if (need > 0) {
        moveRight({p.first, p.second, p.answer}, need);
        for (Line* l : {p.rule, p.answerLine})
            if (l)
                l->setPoints(l->x1(), l->y1(), l->x2() + need, l->y2());
    }
    const double boxRight = hidden->left() + hidden->width() + inset;
    p.box->move(boxRight - width, hidden->top(), width, hidden->height() - 0.75);
    p.box->setVisible(true);
    // The rule under a boxed second value reaches as far as the box.
    if (hidden == p.second && p.rule && p.rule->x2() < boxRight)
        p.rule->setPoints(p.rule->x1(), p.rule->y1(), boxRight, p.rule->y2());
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

        if (marker == MarkerBox && box && !(vertical && division)) {
            const Problem p{first, second, answer, arrays.operators.at(i),
                            arrays.equals.at(i),
                            arrays.rules.at(i), line, box};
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
                box->move(answer->left() - 1.5, answer->top(), answer->width() + 4.5, answer->height() - 0.75);
                box->setVisible(true);
                if (!vertical)
                    box->setWidth(widest + 3);
            }
        } else if (which == QLatin1String("1") && first) {
            first->setVisible(false);
            first->setForeColor(hiddenColor);
            markValue(first, line, box, marker);
        } else if (which == QLatin1String("2") && second) {
            second->setVisible(false);
            second->setForeColor(hiddenColor);
            markValue(second, line, box, marker);
            // In a column the problem rule already lies under the second value; only the
            // divisor of a long division stands apart.
            if (marker == MarkerLine && line && vertical && !division)
                line->setVisible(false);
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
