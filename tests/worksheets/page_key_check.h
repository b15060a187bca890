#pragma once
// The page check's look at the numbers of the answer key: an answer is right to its last
// digit. Where a type states its answers exactly (ExactAnswers()), each printed answer is
// its stated text; every other number an answer prints carries no residue of a floating
// computation: no long run of 9s at the end of its decimals (87,480.9999999999 for 87,481)
// and no long run of 0s before a last stray digit (2.5000000001 for 2.5), unless the
// question's own numbers hold such a run (999.9999 mm is exactly 0.9999999 m).

#include <QRegularExpression>
#include <map>
#include <set>

#include "lib/runtime/NumberLocale.h"
#include "worksheets/page_ink.h"
#include "worksheets/page_lines_check.h"

namespace tv::test::page_check {

// A run this long of 9s, or of 0s before a last digit or two, in the decimals of a printed
// answer is taken for a residue: an exact value drawn with such a run is far rarer than one
// wrong by the last bit of a double.
inline constexpr int kResidueRun = 7;

// What is wrong with one number text of an answer (empty when nothing is).
inline QString residueIn(const QString& number, const QString& point)
{
    const qsizetype at = number.indexOf(point);
    if (at < 0)
        return {};
    const QString decimals = number.mid(at + point.size());
    const bool nonZeroBefore = number.left(at).contains(QRegularExpression(QStringLiteral("[1-9]")));
    static const QRegularExpression nines(QStringLiteral("9{%1,}\\d{0,2}$").arg(kResidueRun));
    static const QRegularExpression zeros(QStringLiteral("([1-9]\\d*)?0{%1,}[1-9]\\d?$").arg(kResidueRun));
    if (nines.match(decimals).hasMatch())
        return QStringLiteral("ends in a run of 9s");
    const QRegularExpressionMatch z = zeros.match(decimals);
    if (z.hasMatch() && (nonZeroBefore || !z.captured(1).isEmpty()))
        return QStringLiteral("ends in a run of 0s and a stray digit");
    return {};
}

// The longest run of the digit in the text, its group and decimal separators left out.
inline int longestRunOf(QChar digit, const QString& text, const NumberLocale& loc)
{
    QString digits = text;
    digits.remove(loc.groupSeparator).remove(loc.decimalSeparator);
    int run = 0, longest = 0;
    for (const QChar c : digits) {
        run = c == digit ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

inline QStringList keyNumberFaults(const WholePage& whole)
{
    WorksheetForm& form = whole.form;
    QStringList faults;
    std::map<const Element*, QString> printed;
    for (const Ink& t : whole.ink)
        if (t.op.kind == PrintOp::Kind::Text)
            if (const Element* e = whole.elements.of(t))
                printed[e] += t.op.text;
    const NumberLocale& loc = NumberLocale::current();
    const QRegularExpression numbers(QStringLiteral("\\d(?:[\\d%1]*\\d)?(?:%2\\d+)?")
                                         .arg(QRegularExpression::escape(loc.groupSeparator),
                                              QRegularExpression::escape(loc.decimalSeparator)));
    std::set<const Element*> stated;
    for (const ExactAnswer& a : ExactAnswers(form)) {
        const auto it = printed.find(a.answer);
        if (!a.answer || it == printed.end())
            continue;
        stated.insert(a.answer);
        if (it->second.trimmed() != a.text)
            faults << QStringLiteral("question %1's %2 prints \"%3\", its exact answer is \"%4\"")
                          .arg(QuestionOf(form, *a.answer))
                          .arg(PageElements::nameOf(a.answer), it->second, a.text);
    }
    for (const auto& [e, text] : printed) {
        if (!isAnswer(form, *e) || stated.count(e))
            continue;
        // The question's other texts: a run they hold may come through to the answer exactly.
        const int q = QuestionOf(form, *e);
        QString given;
        for (const auto& [other, otherText] : printed)
            if (other != e && q > 0 && QuestionOf(form, *other) == q)
                given += QLatin1Char(' ') + otherText;
        for (auto m = numbers.globalMatch(text); m.hasNext();) {
            const QString number = m.next().captured();
            const QString why = residueIn(number, loc.decimalSeparator);
            const QChar digit = why.contains(QLatin1String("9s")) ? QLatin1Char('9') : QLatin1Char('0');
            if (!why.isEmpty() && longestRunOf(digit, given, loc) < kResidueRun)
                faults << QStringLiteral("question %1's %2 prints \"%3\": %4 %5 that no exact answer has")
                              .arg(QuestionOf(form, *e))
                              .arg(PageElements::nameOf(e), text, number, why);
        }
    }
    return faults;
}

}  // namespace tv::test::page_check
