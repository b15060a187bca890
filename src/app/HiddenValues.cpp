#include "app/HiddenValues.h"

#include <QWidget>

#include "app/Utilities.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

void SetupHiddenValues(ElementHost& host, const HiddenValueArrays& arrays, int n, Long hiddenColor,
                       Long questionColor, int mode, int marker, bool vertical, bool draw)
{
    // Every marker starts hidden.
    const int lines = host.ubound(arrays.answerLines);
    for (int i = 1; i <= lines; ++i) {
        if (Element* l = host.find(arrays.answerLines, i))
            l->setVisible(false);
        if (Element* b = host.find(arrays.hideBoxes, i))
            b->setVisible(false);
    }

    const double widest = GetMaxWidth(host, arrays.answers, n);

    for (int i = 1; draw && i <= n; ++i) {
        auto* answer = host.get<Label>(arrays.answers, i);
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
        auto* first = host.get<Label>(arrays.first, i);
        auto* second = host.get<Label>(arrays.second, i);
        auto* answer = host.get<Label>(arrays.answers, i);
        for (Label* l : {first, second, answer}) {
            if (l) {
                l->setForeColor(questionColor);
                l->setVisible(true);
            }
        }
        if (!answer)
            continue;
        auto* line = host.get<Line>(arrays.answerLines, i);
        auto* box = host.get<Shape>(arrays.hideBoxes, i);
        const Element* op = host.find(arrays.operators, i);
        const bool division = op && GetTagValue(*op, QStringLiteral("Operation")) == QLatin1String("Division");
        const QString which = GetTagValue(*answer, QStringLiteral("Hidden"));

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
