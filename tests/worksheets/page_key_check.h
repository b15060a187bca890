#pragma once
// The page check's look at the numbers of the answer key: an answer is right to its last
// digit. Where a type states its answers exactly (ExactAnswers()), each printed answer is
// its stated text; every other number an answer prints carries no residue of a floating
// computation: no long run of 9s at the end of its decimals (87,480.9999999999 for 87,481)
// and no long run of 0s before a last stray digit (2.5000000001 for 2.5), unless the exact
// value has it: the question's own numbers hold its digits in the same places, or the answer
// is one of them times a power of ten (999.9999 mm is exactly 0.9999999 m).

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

// A residue in the decimals of a number text: what it is (empty where there is none) and the
// decimal it starts at (0 for the first).
struct Residue {
    QString why;
    int from = -1;
};

// The residue of one number text of an answer.
inline Residue residueIn(const QString& number, const QString& point)
{
    const qsizetype at = number.indexOf(point);
    if (at < 0)
        return {};
    const QString decimals = number.mid(at + point.size());
    const bool nonZeroBefore = number.left(at).contains(QRegularExpression(QStringLiteral("[1-9]")));
    static const QRegularExpression nines(QStringLiteral("9{%1,}\\d{0,2}$").arg(kResidueRun));
    static const QRegularExpression zeros(QStringLiteral("([1-9]\\d*?)?(0{%1,}[1-9]\\d?)$").arg(kResidueRun));
    if (const QRegularExpressionMatch m = nines.match(decimals); m.hasMatch())
        return {QStringLiteral("ends in a run of 9s"), int(m.capturedStart())};
    const QRegularExpressionMatch z = zeros.match(decimals);
    if (z.hasMatch() && (nonZeroBefore || !z.captured(1).isEmpty()))
        return {QStringLiteral("ends in a run of 0s and a stray digit"), int(z.capturedStart(2))};
    return {};
}

// A number text's digits by place: place 0 the units, 1 the tens, -1 the tenths; 0 at a
// place the text does not reach.
struct DigitPlaces {
    QString digits;
    int decimals = 0;

    DigitPlaces(const QString& text, const NumberLocale& loc)
    {
        QString t = text;
        t.remove(loc.groupSeparator);
        const qsizetype at = t.indexOf(loc.decimalSeparator);
        decimals = at < 0 ? 0 : int(t.size() - at - loc.decimalSeparator.size());
        digits = t.remove(loc.decimalSeparator);
    }
    QChar at(int place) const
    {
        const qsizetype k = digits.size() - decimals - 1 - place;
        return k >= 0 && k < digits.size() ? digits.at(k) : QLatin1Char('0');
    }
    // The digits without the 0s that only place them: the same for a number and the number
    // times any power of ten.
    QString significant() const
    {
        static const QRegularExpression ends(QStringLiteral("^0+|0+$"));
        return QString(digits).remove(ends);
    }
};

// Whether the exact value of the answer has the residue it prints: a number of the question
// holds the same digits in the same places from the run's start to the answer's last decimal
// (a rounding, a place value or the number itself), or it is the answer's number times a power
// of ten (999.9999 mm is exactly 0.9999999 m). A question's number with nines elsewhere (at the
// widest ranges, 999,999,999,999) excuses nothing.
inline bool exactValueHas(const QString& number, const Residue& residue, const QStringList& given,
                          const NumberLocale& loc)
{
    const DigitPlaces answer(number, loc);
    for (const QString& other : given) {
        const DigitPlaces q(other, loc);
        bool samePlaces = true;
        for (int place = -(residue.from + 1); place >= -answer.decimals && samePlaces; --place)
            samePlaces = q.at(place) == answer.at(place);
        if (samePlaces || (!answer.significant().isEmpty() && q.significant() == answer.significant()))
            return true;
    }
    return false;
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
        // The numbers of the question's other texts, which may come through to the answer.
        const int q = QuestionOf(form, *e);
        QStringList given;
        for (const auto& [other, otherText] : printed)
            if (other != e && q > 0 && QuestionOf(form, *other) == q)
                for (auto m = numbers.globalMatch(otherText); m.hasNext();)
                    given << m.next().captured();
        for (auto m = numbers.globalMatch(text); m.hasNext();) {
            const QString number = m.next().captured();
            const Residue residue = residueIn(number, loc.decimalSeparator);
            if (!residue.why.isEmpty() && !exactValueHas(number, residue, given, loc))
                faults << QStringLiteral("question %1's %2 prints \"%3\": %4 %5 that no exact answer has")
                              .arg(QuestionOf(form, *e))
                              .arg(PageElements::nameOf(e), text, number, residue.why);
        }
    }
    return faults;
}

}  // namespace tv::test::page_check
