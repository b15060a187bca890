#pragma once
// What the seeded sweeps of the numeration windows share: their count and range boxes,
// and the names of the cases of an option set on each paper in a point-decimal and a
// comma-decimal locale.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "window_fixture.h"

#include "app/AppState.h"
#include "lib/runtime/NumberLocale.h"

#include "support/sweep.h"

namespace tv::test {

// The "Range" boxes of a numeration window, and its count box too.
template <class Window>
void SetRange(Window& w, const char* low, const char* high)
{
    w.box(QStringLiteral("txtRange"), 0)->setText(QString::fromLatin1(low));
    w.box(QStringLiteral("txtRange"), 1)->setText(QString::fromLatin1(high));
}
template <class Window>
void SetCountAndRange(Window& w, int count, const char* low, const char* high)
{
    w.box(QStringLiteral("txtQuestions"))->setText(QString::number(count));
    SetRange(w, low, high);
}

// Checks exactly the boxes of the group name(0..last) that `checked` names, without a
// generation for each: the boxes to check go first, so that one always stays checked.
template <class Window>
void SetChecks(Window& w, const QString& name, const std::set<int>& checked, int last)
{
    const LoadingGuard loading;
    for (int k : checked)
        w.check(name, k)->setValue(vbChecked);
    for (int k = 0; k <= last; ++k)
        if (!checked.count(k))
            w.check(name, k)->setValue(vbUnchecked);
}

// The "Decimals" boxes of 0..last likewise.
template <class Window>
void SetDecimals(Window& w, const std::set<int>& checked, int last)
{
    SetChecks(w, QStringLiteral("chkDecimals"), checked, last);
}

// A sweep case: option set, paper, comma-decimal locale.
using SweepCase = std::tuple<int, int, bool>;

// The option sets 0..sets-1 on Letter, A4 and Legal in both locales.
inline auto SweepCases(int sets)
{
    return ::testing::Combine(::testing::Range(0, sets), ::testing::Values(int(Letter), int(A4), int(Legal)),
                              ::testing::Bool());
}

// A whole number's digits grouped by threes with the locale's separator, written here on
// its own to check the pages against.
inline QString GroupedDigits(unsigned long long n, const NumberLocale& loc)
{
    const QString digits = QString::number(n);
    QString out;
    for (qsizetype k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0)
            out += loc.groupSeparator;
        out += digits.at(k);
    }
    return out;
}

// "<set name><paper><Point|Comma>".
template <class OptionSets>
std::string SweepCaseName(const OptionSets& sets, const ::testing::TestParamInfo<SweepCase>& info)
{
    const int paper = std::get<1>(info.param);
    const char* name = paper == Letter ? "Letter" : paper == A4 ? "A4" : "Legal";
    return std::string(sets[std::get<0>(info.param)].name) + name + (std::get<2>(info.param) ? "Comma" : "Point");
}

}  // namespace tv::test
