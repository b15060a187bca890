#pragma once
// The page check's look at the header and the footer as the printer draws them: every row of
// the header a gap below the lines of the row above (the instructions further below the
// riddle), the two fields of a row and the footer's texts apart across, none of them below
// the size "8", the question area below the header's last line, the footer's texts under
// their rule and above the bottom margin, and the header and footer together on no more than
// half the paper's height.

#include "platform/page/Fonts.h"
#include "platform/page/TextMetrics.h"
#include "print/PrintRoutines.h"
#include "worksheets/page_ink.h"

namespace tv::test::page_check {

// The gaps the header and footer keep (points on paper): between the rows of the header,
// between the riddle and the instructions, between two texts side by side, and between the
// header's last line and the question area (12 units below the rows as they are reckoned,
// with the instructions standing their extra gap lower than the reckoning: 9.75 units).
constexpr double kHeaderRowGap = 3;
constexpr double kInstructionsGap = 10.5;
constexpr double kTextsApart = 12;
constexpr double kAreaBelowHeader = 19.5;

// The box of one printed line of text: from where it starts, as wide as its characters
// advance and as tall as a line of its font.
inline QRectF printedLineBox(const PrintOp& op)
{
    return QRectF(op.p1, QSizeF(textWidth(op.text, op.font), lineHeight(op.font)));
}

inline QStringList headerAndFooterFaults(const WholePage& whole)
{
    const auto& p = whole.form.WS().Page();
    std::map<int, std::vector<const Ink*>> lines;  // the printed lines of each lblHdrFtr
    const Ink* footerRule = nullptr;
    for (const Ink& i : whole.ink) {
        const Element* e = whole.elements.of(i);
        if (!e || !e->inArray())
            continue;
        if (i.op.kind == PrintOp::Kind::Text && e->name() == QLatin1String("lblHdrFtr"))
            lines[e->index()].push_back(&i);
        else if (i.op.kind == PrintOp::Kind::Line && e->name() == QLatin1String("linHdrFtr") && e->index() == 3)
            footerRule = &i;
    }
    // Printed text above or below the question area that no element owns is a line of a
    // header or footer text printed away from its label.
    for (const Ink& i : whole.ink)
        if (i.op.kind == PrintOp::Kind::Text &&
            (i.box.bottom() <= 2 * p.sngWrkSpcTop || i.box.top() >= 2 * (p.sngWrkSpcTop + p.sngWrkSpcHeight)) &&
            !whole.elements.of(i))
            return {QStringLiteral("%1 %2 belongs to no element of the page").arg(i.what, describe(i.box))};
    QStringList faults;
    auto name = [](int k) { return QStringLiteral("lblHdrFtr(%1)").arg(k); };
    auto boxOf = [&](int k) {
        QRectF box;
        for (const Ink* i : lines[k])
            box = box.united(printedLineBox(i->op));
        return box;
    };
    const double least = PrintedLabelSize(FittingFontSizes(8).back());
    for (const auto& [k, printed] : lines)
        for (const Ink* i : printed)
            if (i->op.font.size < least - 1e-6)
                faults << QStringLiteral("%1 %2 prints at %3 pt, below %4")
                              .arg(name(k), i->what)
                              .arg(i->op.font.size)
                              .arg(least);
    // Side by side: the fields of a row, the footer's texts. They are placed on the canvas,
    // whose places the printer doubles; measured in the printed font they may come out a
    // hair wider.
    auto apartAcross = [&](int a, int b) {
        for (const Ink* x : lines[a])
            for (const Ink* y : lines[b]) {
                const QRectF bx = printedLineBox(x->op), by = printedLineBox(y->op);
                if (bx.top() >= by.bottom() || by.top() >= bx.bottom())
                    continue;
                const double gap = std::max(by.left() - bx.right(), bx.left() - by.right());
                if (gap < kTextsApart - 0.05)
                    faults << QStringLiteral("%1 %2 %3 stands %4 pt from %5 %6 %7 (at least %8 pt wanted)")
                                  .arg(name(a), x->what, describe(bx))
                                  .arg(gap, 0, 'f', 2)
                                  .arg(name(b), y->what, describe(by))
                                  .arg(kTextsApart);
            }
    };
    apartAcross(0, 1);
    apartAcross(2, 3);
    apartAcross(7, 8);
    apartAcross(8, 9);
    apartAcross(7, 9);
    // Down the header: each row below every line of the rows above it.
    const std::vector<std::vector<int>> rows = {{0, 1}, {2, 3}, {4}, {5}, {6}};
    double above = -1;  // the foot of the lowest row so far
    int aboveRow = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QRectF box;
        for (int k : rows[r])
            box = box.united(boxOf(k));
        if (box.isNull())
            continue;
        const double want = rows[r] == std::vector<int>{6} && aboveRow == 3 ? kInstructionsGap : kHeaderRowGap;
        if (aboveRow >= 0 && box.top() - above < want - 0.01)
            faults << QStringLiteral("the header row of %1 starts %2 pt below the lines of the row above (at least %3 pt wanted)")
                          .arg(name(rows[r].front()))
                          .arg(box.top() - above, 0, 'f', 2)
                          .arg(want);
        above = std::max(above, box.bottom());
        aboveRow = static_cast<int>(r);
    }
    if (above >= 0 && 2 * p.sngWrkSpcTop - above < kAreaBelowHeader - 0.01)
        faults << QStringLiteral("the question area starts %1 pt below the header's last line (at least %2 pt wanted)")
                      .arg(2 * p.sngWrkSpcTop - above, 0, 'f', 2)
                      .arg(kAreaBelowHeader);
    // The footer: its lines under its rule (their ink clear of its stroke, as the look at lines
    // asks), above the bottom margin.
    const double bottom = 2 * (p.sngPaperHeight - p.sngBMargin);
    // The header and the footer together take at most half the paper's height: from the top
    // margin down to the header's last line, and from the footer's rule or first line down to
    // the bottom margin.
    double footerTop = bottom;
    if (footerRule)
        footerTop = std::min(footerTop, footerRule->path.top());
    for (int k : {7, 8, 9})
        if (const QRectF box = boxOf(k); !box.isNull())
            footerTop = std::min(footerTop, box.top());
    const double taken = (above >= 0 ? above - 2 * p.sngTMargin : 0) + (bottom - footerTop);
    if (taken > p.sngPaperHeight + 0.01)
        faults << QStringLiteral("the header and footer take %1 pt of the paper's %2 pt, more than half")
                      .arg(taken, 0, 'f', 2)
                      .arg(2 * p.sngPaperHeight);
    for (int k : {7, 8, 9}) {
        const QRectF box = boxOf(k);
        if (box.isNull())
            continue;
        if (footerRule && box.top() < footerRule->path.bottom() - 0.01)
            faults << QStringLiteral("%1 %2 reaches above the footer's rule %3").arg(name(k), describe(box), describe(footerRule->box));
        if (box.bottom() > bottom + 0.01)
            faults << QStringLiteral("%1 %2 reaches past the bottom margin at %3").arg(name(k), describe(box)).arg(bottom);
    }
    return faults;
}

}  // namespace tv::test::page_check
