#pragma once
// The page check: what is wrong with a worksheet window's answer key as the printer draws it.

#include "platform/page/Fonts.h"
#include "worksheets/page_axes_check.h"
#include "worksheets/page_ink.h"
#include "worksheets/page_header_check.h"
#include "worksheets/page_key_check.h"
#include "worksheets/page_lines_check.h"
#include "worksheets/page_range_check.h"
#include "worksheets/page_sides_check.h"
#include "worksheets/page_texts_check.h"

namespace tv::test::page_check {

// The tallest empty band across a question's ink (0 when its ink is all of a piece from top
// to foot), and where it is.
inline std::pair<double, double> widestGapIn(const Question& q)
{
    std::vector<std::pair<double, double>> spans;
    for (const std::vector<Ink>* part : {&q.ink, &q.ring})
        for (const Ink& i : *part)
            spans.emplace_back(i.box.top(), i.box.bottom());
    std::sort(spans.begin(), spans.end());
    double gap = 0, at = 0;
    for (std::size_t k = 1; k < spans.size(); ++k) {
        if (spans[k].first - spans[k - 1].second > gap)
            gap = spans[k].first - spans[k - 1].second, at = spans[k - 1].second;
        spans[k].second = std::max(spans[k].second, spans[k - 1].second);
    }
    return {gap, at};
}

// Where the page sets its questions out in rows (the types with "Questions Per Row:"): each
// question stands together, no empty band across it taller than the question is wide (a
// figure far above its answer line reads as another question's); and it stands inside its
// own row, no ink of it lower than ink of a later row that stands in the same place across.
inline QStringList rowFaults(WorksheetForm& form, const std::vector<Question>& questions)
{
    const int perRow = form.WS().Page().intQuestionsPerRow;
    if (!TypeWindow::hasPerRowBox(form) || perRow < 1)
        return {};
    QStringList faults;
    for (const Question& q : questions) {
        if (q.number < 1 || q.ink.empty())
            continue;
        double left = std::numeric_limits<double>::infinity(), right = -left;
        for (const Ink& i : q.ink)
            left = std::min(left, i.box.left()), right = std::max(right, i.box.right());
        const auto [gap, at] = widestGapIn(q);
        if (gap > right - left)
            faults << QStringLiteral("question %1 stands apart: an empty band %2 pt tall below %3, across ink %4 pt wide")
                          .arg(q.number)
                          .arg(gap, 0, 'f', 2)
                          .arg(at, 0, 'f', 2)
                          .arg(right - left, 0, 'f', 2);
    }
    auto rowOf = [&](const Question& q) { return (q.number - 1) / perRow; };
    for (const Question& a : questions) {
        for (const Question& b : questions) {
            if (a.number < 1 || rowOf(b) <= rowOf(a))
                continue;
            for (const std::vector<Ink>* x : {&a.ink, &a.ring})
                for (const std::vector<Ink>* y : {&b.ink, &b.ring})
                    for (const Ink& i : *x)
                        for (const Ink& j : *y)
                            if (i.box.left() < j.box.right() && j.box.left() < i.box.right() && !meet(i.box, j.box) &&
                                i.box.top() > j.box.bottom())
                                faults << QStringLiteral("question %1 (row %2): %3 %4 stands below question %5's %6 %7 "
                                                         "of a later row")
                                              .arg(a.number)
                                              .arg(rowOf(a) + 1)
                                              .arg(i.what, describe(i.box))
                                              .arg(b.number)
                                              .arg(j.what, describe(j.box));
        }
    }
    return faults;
}

// Every question prints at no size below "8", the least a question is printed at: a smaller
// one is hard to read on the sheet. A question's largest text stands at "8" at least; a
// smaller text beside it (an exponent, a root's index) is meant so. Where the page sets its
// questions out in rows (the types with "Questions Per Row:"), they also print at one size: a
// page mixing sizes reads as questions of different weight, so each part of the questions (an
// array of their texts, the numbers apart) prints at one size in every question.
inline QStringList sizeFaults(const WholePage& whole)
{
    const bool rows = TypeWindow::hasPerRowBox(whole.form);
    const double least = PrintedLabelSize(GetScreenFontSize(QStringLiteral("8")));
    std::map<QString, std::map<int, double>> sizes;  // part, question: its largest print size
    std::map<int, double> largest;                   // question: its largest print size
    for (const Ink& i : whole.ink) {
        if (i.op.kind != PrintOp::Kind::Text)
            continue;
        const Element* e = whole.elements.of(i);
        const int q = e ? QuestionOf(whole.form, *e) : 0;
        if (q < 1 || e->name() == QLatin1String("lblNumber"))
            continue;
        for (double* size : {&sizes[e->name()][q], &largest[q]})
            *size = std::max(*size, i.op.font.size);
    }
    QStringList faults;
    for (const auto& [q, size] : largest)
        if (size < least - 0.01)
            faults << QStringLiteral("question %1 prints at %2 pt, below the least size %3 pt")
                          .arg(q)
                          .arg(size, 0, 'f', 2)
                          .arg(least, 0, 'f', 2);
    const auto bySize = [](const auto& a, const auto& b) { return a.second < b.second; };
    for (const auto& [part, of] : rows ? sizes : decltype(sizes){}) {
        const auto [small, large] = std::minmax_element(of.begin(), of.end(), bySize);
        if (large->second - small->second > 0.01)
            faults << QStringLiteral("the questions' %1 print at more than one size: question %2's at %3 pt, "
                                     "question %4's at %5 pt")
                          .arg(part)
                          .arg(small->first)
                          .arg(small->second, 0, 'f', 2)
                          .arg(large->first)
                          .arg(large->second, 0, 'f', 2);
    }
    return faults;
}

// Where the questions of the page stand as printed, what a layout at a print size and a
// number per row decides: every question prints something, all of it inside the question
// area; its number's ring on the sheet with the figures inside its stroke; as many texts as
// it shows labels; the lines joining questions inside the area; and no ink of one question
// meeting another's (or the page's own). `questions` (where given) takes the questions as
// printed.
inline QStringList placementFaults(WorksheetForm& form, const PrintedSheet& sheet,
                                   std::vector<Question>* printed = nullptr)
{
    QStringList faults;
    const auto& p = form.WS().Page();
    const double h = (sheet.paperWidthPoints - sheet.printable.width()) / 2;
    const QRectF area(2 * p.sngWrkSpcLeft - h, 2 * p.sngWrkSpcTop, 2 * p.sngWrkSpcWidth, 2 * p.sngWrkSpcHeight);
    const QRectF paper(QPointF(0, 0), sheet.printable);
    std::vector<Ink> joining;
    const std::vector<Question> questions = printQuestions(form, sheet, joining);
    if (questions.size() < 2)
        return {QStringLiteral("the page has no questions")};
    for (const Question& q : questions) {
        if (q.number == 0)
            continue;
        const QString who = QStringLiteral("question %1").arg(q.number);
        if (q.ink.empty())
            faults << who + QStringLiteral(" prints nothing");
        int texts = 0;
        for (const Ink& i : q.ink) {
            texts += i.what.startsWith(QLatin1String("text")) ? 1 : 0;
            if (!inside(i.path, area))
                faults << QStringLiteral("%1: %2 %3 outside the question area %4").arg(who, i.what, describe(i.box), describe(area));
        }
        for (const Ink& i : q.ring) {
            if (!inside(i.path, paper))
                faults << QStringLiteral("%1: the number's ring %2 off the printable sheet").arg(who, describe(i.box));
            // The figures stand inside the ring's stroke: every corner of their outline.
            const double pen = (i.box.width() - i.path.width()) / 2;
            const double room = i.path.width() / 2 - pen;
            for (const Ink& f : q.figures)
                for (const QPointF& corner : {f.box.topLeft(), f.box.topRight(), f.box.bottomLeft(), f.box.bottomRight()})
                    if (std::hypot(corner.x() - i.path.center().x(), corner.y() - i.path.center().y()) > room + 0.01)
                        faults << QStringLiteral("%1: %2 %3 crosses its ring %4").arg(who, f.what, describe(f.box), describe(i.box));
        }
        if (texts < q.labels)
            faults << QStringLiteral("%1 shows %2 labels but prints %3 texts").arg(who).arg(q.labels).arg(texts);
    }
    for (const Ink& i : joining)
        if (!inside(i.path, area))
            faults << QStringLiteral("a line joining questions: %1 outside the question area %2").arg(describe(i.box), describe(area));
    for (std::size_t a = 0; a < questions.size(); ++a) {
        for (std::size_t b = a + 1; b < questions.size(); ++b) {
            for (const std::vector<Ink>* x : {&questions[a].ink, &questions[a].ring}) {
                for (const std::vector<Ink>* y : {&questions[b].ink, &questions[b].ring}) {
                    for (const Ink& i : *x)
                        for (const Ink& j : *y)
                            if (meet(i.box, j.box))
                                faults << QStringLiteral("%1: %2 %3 runs into %4: %5 %6")
                                              .arg(a == 0 ? QStringLiteral("the page's own") : QStringLiteral("question %1").arg(a),
                                                   i.what, describe(i.box), QStringLiteral("question %1").arg(b), j.what,
                                                   describe(j.box));
                }
            }
        }
    }
    if (printed)
        *printed = questions;
    return faults;
}

// What is wrong with the page, the first few faults found (empty when nothing is).
inline QStringList pageFaults(WorksheetForm& form, const PrintedSheet& sheet)
{
    std::vector<Question> questions;
    QStringList faults = placementFaults(form, sheet, &questions);
    if (questions.size() < 2)
        return faults;
    faults += rowFaults(form, questions);
    const WholePage whole(form, sheet);
    faults += textsOnTexts(whole) + textsOnTheirRings(whole) + textsOnLinesAndPastTheMargins(whole) +
              linesOnClockNumerals(whole) + clockNumeralsTooSmall(whole) + punctuationAlone(whole) +
              numbersApartFromUnits(whole) + sizeFaults(whole) + headerAndFooterFaults(whole) +
              sideNumbersAwayFromTheirSides(whole) + answersPastTheirLines(whole) + axisLabelsOffTheirStep(whole) +
              keyNumberFaults(whole);
    // The first few, and how many more.
    if (faults.size() > 6) {
        const qsizetype more = faults.size() - 6;
        faults = faults.mid(0, 6) << QStringLiteral("... and %1 more").arg(more);
    }
    return faults;
}

// The options a page is checked at: the defaults, the widest, and the widest once more with

}  // namespace tv::test::page_check
