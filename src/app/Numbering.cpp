#include "app/Numbering.h"

#include <QPainterPath>
#include <QWidget>

#include "app/AppState.h"
#include "app/Utilities.h"
#include "lib/Shuffle.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "print/PrinterSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tv {

namespace {

constexpr double kNumberSize = 3.75;
constexpr double kCircleRadius = 3;
// Room between a number's figures and the ink of its ring (half a point of paper), and the
// least size the figures are set in to keep it.
constexpr double kCircleMargin = 0.25;
constexpr double kSmallestNumberSize = 2.5;

// Whether the number's figures, in the middle of the ring as the ring stands round its
// label's box, keep kCircleMargin inside the ink of the printed ring (to a hundredth of a
// point). The corners of the figures' box are asked first; where one comes too near (the
// box of "100" is wider than its height), the outline of the figures.
bool figuresClearOfRing(const QString& text, const PageFont& font)
{
    const double inside = kCircleRadius - NumberRingInkReach() - kCircleMargin + 0.005;
    const QRectF ink = textInk(text, font);
    const QPointF middle(textWidth(text, font) / 2, lineHeight(font) / 2);
    const auto within = [&](const QPointF& p) { return std::hypot(p.x() - middle.x(), p.y() - middle.y()) <= inside; };
    if (within(ink.topLeft()) && within(ink.topRight()) && within(ink.bottomLeft()) && within(ink.bottomRight()))
        return true;
    for (const QPolygonF& polygon : textOutline(text, font).toFillPolygons())
        for (const QPointF& p : polygon)
            if (!within(p))
                return false;
    return true;
}

constexpr int kBankColumns = 5;
// The least room between two columns of the answer bank.
constexpr double kBankGap = 2.25;

// Captions in reading order (by row) or running down the columns.
std::vector<int> numberCaptions(int n, int perRow, int mode)
{
    std::vector<int> caption(static_cast<std::size_t>(n + 1), 0);
    if (mode == NumberingByColumn && perRow > 0) {
        int k = 0;
        for (int c = 1; c <= perRow; ++c)
            for (int i = c; i <= n; i += perRow)
                caption[static_cast<std::size_t>(i)] = ++k;
    } else {
        for (int i = 1; i <= n; ++i)
            caption[static_cast<std::size_t>(i)] = i;
    }
    return caption;
}

void styleAndCaption(const ElementArray<Label>& numbers, int n, int perRow, int mode)
{
    const std::vector<int> caption = numberCaptions(n, perRow, mode);
    for (int i = 1; i <= n; ++i) {
        auto* l = numbers.at(i);
        if (!l)
            continue;
        const QString text = QString::number(caption[static_cast<std::size_t>(i)]);
        PageFont f = l->font();
        f.size = kNumberSize;
        f.bold = true;
        // A number of three figures is set a little smaller, so that it stands inside the
        // ring like the others (the ring keeps its size, and the rows their room).
        while (f.size > kSmallestNumberSize && !figuresClearOfRing(text, f))
            f.size -= 0.25;
        l->setFont(f);
        l->setCaption(text);
        l->setVisible(mode != NumberingNone);
    }
}

void circlesAndOption(const ElementArray<OptionButton>& numbering, PictureBox* canvas,
                      const ElementArray<Label>& numbers, int n, int mode, Long questionColor)
{
    if (mode != NumberingNone) {
        for (int i = 1; i <= n; ++i) {
            auto* l = numbers.at(i);
            if (!l)
                continue;
            if (canvas)
                canvas->drawCircle(l->left() + l->width() / 2, l->top() + l->height() / 2, kCircleRadius,
                                   questionColor);
            SetTagValue(*l, QStringLiteral("Draw"), QStringLiteral("Circle"));
            SetTagValue(*l, QStringLiteral("Radius"), QStringLiteral("3"));
        }
    }
    // Selecting the option from code must not lay the page out again.
    const SyncingControlsGuard syncing;
    if (OptionButton* opt = numbering.at(mode))
        opt->setValue(true);
}

}  // namespace

// The ring prints with a pen of kNumberRingPrintWidth printer pixels; a page unit is two points.
double NumberRingInkReach() { return PrinterSurface::pixelsToPoints(kNumberRingPrintWidth) / 2 / 2; }

void SetupQuestionNumbers(const ElementArray<OptionButton>& numbering, PictureBox* canvas,
                          const ElementArray<Label>& numbers, int n, int perRow, int mode, Long questionColor)
{
    styleAndCaption(numbers, n, perRow, mode);
    circlesAndOption(numbering, canvas, numbers, n, mode, questionColor);
}

void ArrangeQuestionNumbers(const ElementArray<OptionButton>& numbering, PictureBox* canvas,
                            const ElementArray<Label>& numbers, int n, int perRow, int mode, double left, double top,
                            double width, double height, int rows, Long questionColor)
{
    styleAndCaption(numbers, n, perRow, mode);
    for (int i = 1; i <= n; ++i) {
        auto* l = numbers.at(i);
        if (!l)
            continue;
        l->setAlignment(Alignment::Left);
        if (i == 1) {
            l->move(left + 3 - l->width() / 2, top);
        } else if (i <= perRow) {
            if (auto* prev = numbers.at(i - 1))
                l->move(prev->left() + width / perRow - l->width() / 2 + 1.5, top);
        } else if (auto* above = numbers.at(i - perRow)) {
            if (rows != 0)
                l->move(above->left() + above->width() / 2 - l->width() / 2, above->top() + height / rows);
        }
    }
    circlesAndOption(numbering, canvas, numbers, n, mode, questionColor);
}

namespace {

// The bank's entries in `columns` columns, the count k running down each column.
void captionBank(const AnswerBankArrays& bank, const QStringList& texts, int n, int columns)
{
    int k = 0;
    for (int c = 1; c <= columns; ++c) {
        for (int j = c; j <= n; j += columns) {
            ++k;
            if (Label* l = bank.labels.at(j))
                l->setCaption(QStringLiteral("A%1=%2").arg(k).arg(texts[k - 1]));
        }
    }
}

// The left edges of the bank's columns: each a fifth of the width further on and 2.25 more,
// or, where a column's widest entry would reach the next column or past the question area's
// right edge, the columns spread over the width by their widest entries, the room left over
// shared between them. Empty where the entries do not fit across the width in this many
// columns with kBankGap between them.
std::vector<double> bankColumnLefts(const AnswerBankArrays& bank, const clsPage& page, int n, int columns)
{
    std::vector<double> widest(static_cast<std::size_t>(columns), 0);
    for (int j = 1; j <= n; ++j)
        if (const Label* l = bank.labels.at(j))
            widest[static_cast<std::size_t>((j - 1) % columns)] =
                std::max({widest[static_cast<std::size_t>((j - 1) % columns)], l->width(),
                          textInk(l->caption(), l->font()).right()});
    const double left = page.sngWrkSpcLeft + 2.25;
    const double right = page.sngWrkSpcLeft + page.sngWrkSpcWidth;
    std::vector<double> lefts;
    for (int c = 0; c < columns; ++c)
        lefts.push_back(left + c * (page.sngWrkSpcWidth / kBankColumns + 2.25));
    bool fits = true;
    for (std::size_t c = 0; c < lefts.size(); ++c) {
        const double end = c + 1 < lefts.size() ? lefts[c + 1] - kBankGap : right;
        fits = fits && lefts[c] + widest[c] <= end;
    }
    if (fits && columns == kBankColumns)
        return lefts;
    double entries = 0;
    for (double w : widest)
        entries += w;
    const double gap = columns > 1 ? (right - left - entries) / (columns - 1) : 0;
    if (entries > right - left || (columns > 1 && gap < kBankGap))
        return {};
    lefts.assign(1, left);
    for (std::size_t c = 1; c < widest.size(); ++c)
        lefts.push_back(lefts[c - 1] + widest[c - 1] + gap);
    return lefts;
}

}  // namespace

void SetupAnswerBank(const AnswerBankArrays& bank, const Line* footerRule, const clsPage& page, int n)
{
    if (n < 1 || !bank.labels.bound())
        return;
    std::vector<int> order(static_cast<std::size_t>(n + 2), 0);
    for (int i = 1; i <= n; ++i)
        order[static_cast<std::size_t>(i)] = i;
    ShuffleNumbers(order);

    QStringList texts;
    for (int k = 1; k <= n; ++k) {
        const Label* answer = bank.answers.at(order[static_cast<std::size_t>(k)]);
        texts.append(answer ? answer->caption() : QString());
    }
    for (int j = 1; j <= n; ++j)
        bank.labels.load(j);
    for (int j = 1; j <= n; ++j) {
        if (Label* l = bank.labels.at(j)) {
            l->setFontSize(5.25);
            l->setVisible(true);
        }
    }
    // Five columns, or as many fewer as the widest entries need to stand side by side
    // inside the question area.
    int columns = kBankColumns;
    std::vector<double> lefts;
    for (; columns >= 1; --columns) {
        captionBank(bank, texts, n, columns);
        lefts = bankColumnLefts(bank, page, n, columns);
        if (!lefts.empty() || columns == 1)
            break;
    }
    columns = std::max(columns, 1);

    Label* first = bank.labels.at(1);
    if (!first || !footerRule)
        return;
    const int d = (n + columns - 1) / columns;
    const double blockHeight = d * (first->height() + 1.5);
    const double top = footerRule->y1() - blockHeight - 1.5;
    for (int j = 1; j <= n; ++j) {
        Label* l = bank.labels.at(j);
        if (!l)
            continue;
        const std::size_t c = static_cast<std::size_t>((j - 1) % columns);
        l->move(c < lefts.size() ? lefts[c] : page.sngWrkSpcLeft + 2.25, top + (j - 1) / columns * (blockHeight / d));
    }
    if (Line* rule = bank.rule.at(1)) {
        rule->setPoints(page.sngWrkSpcLeft, top - 2.25, page.sngWrkSpcLeft + page.sngWrkSpcWidth, top - 2.25);
        rule->setVisible(true);
    }
}

void LayoutFractionAnswerLines(int show, const ElementArray<Line>& answerLines, const ElementArray<Label>& equals,
                               const ElementArray<Label>& numbers, double workSpaceWidth, int perRow, int n,
                               bool vertical, const ElementArray<Line>& bars)
{
    for (int i = 1; i <= n; ++i) {
        Line* line = answerLines.at(i);
        const Label* eq = equals.at(i);
        if (!line)
            continue;
        if (!vertical) {
            const Label* number = numbers.at(i);
            if (eq && number && perRow != 0) {
                const double y = eq->top() + 1.4 * eq->height();
                line->setPoints(eq->left() + 3, y, number->left() + workSpaceWidth / perRow - 6, y);
            }
        } else if (const Line* bar = bars.at(i); bar && eq) {
            const double y = bar->y1() + 1.9 * eq->height();
            line->setPoints(bar->x1(), y, bar->x2(), y);
        }
        if (show == 1)
            line->setVisible(true);
        else if (show == 0)
            line->setVisible(false);
    }
}

}  // namespace tv
