#pragma once
// Fraction arithmetic of the tests' own (plain long long with std::gcd, nothing of the
// program's), readers of a fraction page's terms, and the check that a question's answer
// term holds the exact result in mixed form and lowest terms.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <numeric>
#include <optional>

#include "window_fixture.h"

#include "app/AppState.h"
#include "app/Utilities.h"
#include "platform/page/PageElements.h"

#include "support/sweep.h"

namespace tv::test {

// n / d with d > 0, in lowest terms.
struct Q {
    long long n = 0, d = 1;
    static Q make(long long n, long long d)
    {
        if (d < 0)
            n = -n, d = -d;
        const long long g = std::gcd(n < 0 ? -n : n, d);
        return g > 1 ? Q{n / g, d / g} : Q{n, d};
    }
    friend Q operator+(Q a, Q b) { return make(a.n * b.d + b.n * a.d, a.d * b.d); }
    friend Q operator-(Q a, Q b) { return make(a.n * b.d - b.n * a.d, a.d * b.d); }
    friend Q operator*(Q a, Q b) { return make(a.n * b.n, a.d * b.d); }
    friend Q operator/(Q a, Q b) { return make(a.n * b.d, a.d * b.n); }
    friend bool operator==(Q a, Q b) { return a.n == b.n && a.d == b.d; }
};

// A caption as a whole number: digit groups of the English locale dropped; "" reads 0.
inline long long wholeOf(const QString& caption)
{
    bool ok = false;
    const long long v = caption.isEmpty() ? 0 : QString(caption).remove(QLatin1Char(',')).toLongLong(&ok);
    EXPECT_TRUE(caption.isEmpty() || ok) << caption.toStdString();
    return v;
}

template <class W>
Label* part(const W& w, const char* array, int k, int i)
{
    return w.label(QString::fromLatin1(array) + QString::number(k), i);
}

// The value term k of question i shows: whole + numerator / denominator.
template <class W>
Q termValue(const W& w, int k, int i)
{
    const long long whole = wholeOf(part(w, "lblWhlNum", k, i)->caption());
    const long long n = wholeOf(part(w, "lblNum", k, i)->caption());
    const long long d = wholeOf(part(w, "lblDen", k, i)->caption());
    return Q::make(whole * d + n, d);
}

// The answer term k of question i holds `expected` as a whole part and a proper fraction in
// lowest terms (the absent parts "0"), and Answers shows exactly its non-zero parts.
// A whole number with its digits grouped by threes, English style.
inline QString grouped(long long v)
{
    QString digits = QString::number(v < 0 ? -v : v);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return v < 0 ? QStringLiteral("-") + digits : digits;
}

template <class W>
void expectAnswer(const W& w, int k, int i, Q expected, bool groupedWhole = false)
{
    ASSERT_GE(expected.n, 0);
    const QString whole = part(w, "lblWhlNum", k, i)->caption();
    const QString n = part(w, "lblNum", k, i)->caption();
    const QString d = part(w, "lblDen", k, i)->caption();
    const long long ew = expected.n / expected.d, en = expected.n % expected.d;
    EXPECT_EQ(whole, groupedWhole ? grouped(ew) : QString::number(ew)) << "question " << i;
    EXPECT_EQ(n, QString::number(en)) << "question " << i;
    EXPECT_EQ(d, QString::number(en ? expected.d : 0)) << "question " << i;
    const bool fraction = en != 0;
    EXPECT_EQ(part(w, "lblNum", k, i)->visible(), fraction);
    EXPECT_EQ(part(w, "lblDen", k, i)->visible(), fraction);
    EXPECT_EQ(w.line(QStringLiteral("lin") + QString::number(k), i)->visible(), fraction);
    EXPECT_EQ(part(w, "lblWhlNum", k, i)->visible(), ew != 0 || !fraction);
}

// A shown answer line of a question set out on one line runs at least 3 past the end of
// the answer term k it underlines, however long the answer.
template <class W>
void expectAnswerOnItsLine(const W& w, int k, int i)
{
    const Line* line = w.line(QStringLiteral("ALine"), i);
    if (!line || !line->visible())
        return;
    double right = std::max(line->x1(), line->x2()) - 3;
    for (const char* array : {"lblWhlNum", "lblNum", "lblDen"})
        if (const Label* l = part(w, array, k, i); l->visible()) {
            EXPECT_LE(l->left() + l->width(), right) << "question " << i << " " << array;
        }
}

// A shown answer line of a question set out in a column spans the answer term k written
// over it: the whole part, the figures and the bar between them.
template <class W>
void expectAnswerOverItsLine(const W& w, int k, int i)
{
    const Line* line = w.line(QStringLiteral("ALine"), i);
    if (!line || !line->visible())
        return;
    const double left = std::min(line->x1(), line->x2()), right = std::max(line->x1(), line->x2());
    for (const char* array : {"lblWhlNum", "lblNum", "lblDen"})
        if (const Label* l = part(w, array, k, i); l->visible()) {
            EXPECT_GE(l->left(), left) << "question " << i << " " << array;
            EXPECT_LE(l->left() + l->width(), right) << "question " << i << " " << array;
        }
    if (const Line* bar = w.line(QStringLiteral("lin%1").arg(k), i); bar && bar->visible()) {
        EXPECT_LE(std::max(bar->x1(), bar->x2()), right) << "question " << i << " lin" << k;
    }
}

inline int formatOf(const Element* number) { return GetTagValue(number, QStringLiteral("Format")).toInt(); }

// Sets option controls without the new worksheet each click would make.
template <class W>
void quietly(W&, const std::function<void()>& change)
{
    App().IsLoading = true;
    change();
    App().IsLoading = false;
}

// Checks every box of the denominators panel (25 or 29 boxes).
template <class W>
void checkEveryDenominator(W& w, int boxes)
{
    quietly(w, [&] {
        for (int k = 0; k < boxes; ++k)
            w.check(QStringLiteral("chkDenominator"), k)->setValue(vbChecked);
    });
}

// The name of a sweep case: the option set's name and the paper.
inline std::string sweepName(const char* set, int paper)
{
    return std::string(set) + (paper == Letter ? "Letter" : paper == A4 ? "A4" : "Legal");
}

}  // namespace tv::test
