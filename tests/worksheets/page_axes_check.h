#pragma once
// The page check's look at numbered axes: the labels an axis shows stand at one regular step
// from its 0 and reach within a step of both its ends, so that the axis reads as a scale; a
// number left out here and there (judged alone for the room beside its grid) leaves a gap a
// pupil reads as a break in the scale.

#include <numeric>

#include "worksheets/page_ink.h"

namespace tv::test::page_check {

inline QStringList axisLabelsOffTheirStep(const WholePage& whole)
{
    QStringList faults;
    for (const NumberedAxis& axis : NumberedAxes(whole.form)) {
        const int n = static_cast<int>(axis.labels.size());
        std::vector<int> shown;
        for (int i = 0; i < n; ++i)
            if (axis.labels[static_cast<std::size_t>(i)]->visible() &&
                !axis.labels[static_cast<std::size_t>(i)]->caption().trimmed().isEmpty())
                shown.push_back(i);
        if (shown.empty())
            continue;
        // The step: the greatest that every label shown stands a whole number of from the
        // origin (from the first label shown where the axis has no 0).
        const int origin = axis.origin >= 0 ? axis.origin : shown.front();
        int step = 0;
        for (int i : shown)
            step = std::gcd(step, std::abs(i - origin));
        QStringList missing;
        for (int i = 0; i < n; ++i) {
            const bool onStep = step > 0 ? (i - origin) % step == 0 : i == origin;
            if (!onStep || std::binary_search(shown.begin(), shown.end(), i) || (i == axis.origin && axis.originElsewhere))
                continue;
            // With the origin alone shown, the step is longer than the axis: nothing is missing.
            if (step > 0 || i == axis.origin)
                missing << QStringLiteral("%1 \"%2\"").arg(PageElements::nameOf(axis.labels[static_cast<std::size_t>(i)]),
                                                          axis.labels[static_cast<std::size_t>(i)]->caption());
        }
        if (!missing.isEmpty())
            faults << QStringLiteral("the axis %1 shows %2 labels, not all of those at %3 from its %4: %5 left out")
                          .arg(axis.name)
                          .arg(shown.size())
                          .arg(step > 1 ? QStringLiteral("every %1th line").arg(step) : QStringLiteral("every line"))
                          .arg(axis.origin >= 0 ? QStringLiteral("0") : QStringLiteral("first label"))
                          .arg(missing.join(QStringLiteral(", ")));
    }
    return faults;
}

}  // namespace tv::test::page_check
