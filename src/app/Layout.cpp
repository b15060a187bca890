#include "app/Layout.h"

#include <QWidget>

#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/Controls.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "platform/page/PagePainter.h"
#include "platform/page/TextMetrics.h"
#include "print/PrinterSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tv {

namespace {

template <class T>
T* at(const std::vector<T*>& v, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : nullptr;
}

// The ink of a one-line label's caption where the label stands; empty for no caption.
QRectF labelInk(const Label& label)
{
    if (label.caption().isEmpty())
        return {};
    return textInk(label.caption(), label.font()).translated(label.left(), label.top());
}

// Width of a number text from the end of its whole part on: from its decimal separator,
// or from the blank before a remainder ("35 r13"); 0 for a whole number.
double fractionWidth(const Label& label)
{
    const QString& text = label.caption();
    qsizetype end = text.indexOf(NumberLocale::current().decimalSeparator);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (end < 0 || (blank >= 0 && blank < end))
        end = blank;
    return end < 0 ? 0.0 : textWidth(text.mid(end), label.font());
}

}  // namespace

void ValidateTextBoxRange(const ElementArray<TextBox>& boxes, int count, double minimum, double maximum, int first)
{
    const QString minText = NumberText(minimum);
    const QString maxText = NumberText(maximum);
    for (int i = first; i < first + count; ++i) {
        TextBox* box = boxes.at(i);
        if (!box)
            continue;
        const QString trimmed = box->text().trimmed();
        if (trimmed.isEmpty() || trimmed == QLatin1String("-"))
            box->setText(minimum <= 0 ? QStringLiteral("1") : minText);
        const QString text = box->text();
        const bool numeric = IsNumeric(text);
        const double value = numeric ? CDbl(text) : 0;
        if (minimum > 0 && (!numeric || value < minimum)) {
            box->setText(minText);
            continue;
        }
        if (maximum > 0 && ((numeric && value > maximum) || (minimum <= 0 && !numeric)))
            box->setText(maxText);
    }
}

void LayoutVerticalProblem(double x, double y, Label* first, Label* second, Label* sign, Label* answer, Line* rule,
                           Line* answerLine)
{
    if (!first || !second || !sign)
        return;
    // The column is as wide as its widest row: the first value, the sign with the second
    // value, or an answer wider than both (a product such as 168,696 under 6,248 x 27).
    // The sign stays at x and every row ends at the same right edge, so the rule under the
    // second value also spans the answer.
    const double top = answer ? std::max(first->width(), answer->width()) : first->width();
    const double right = top >= second->width() + 1.5 * sign->width() ? x + top
                                                                       : x + 1.5 * sign->width() + second->width();
    sign->setLeft(x);
    first->setLeft(right - first->width());
    second->setLeft(right - second->width());
    first->setTop(y);
    second->setTop(first->top() + first->height() - 0.75);
    sign->setTop(second->top());

    // The rule and the answer line stand under the figures above them, a point of paper
    // clear of them in small print too.
    const double ruleY = rule ? RuleBelowText(second->top() + second->height(), *second, *rule)
                              : second->top() + second->height();
    const double ruleX1 = sign->left() - 0.75;
    const double ruleX2 = second->right() + 0.75;
    if (rule)
        rule->setPoints(ruleX1, ruleY, ruleX2, ruleY);
    if (answer) {
        answer->setTop(rule ? TextBelowRule(ruleY + 0.75, *answer, *rule) : ruleY + 0.75);
        answer->setLeft(first->right() - answer->width());
        if (answerLine) {
            const double ly = RuleBelowText(answer->top() + answer->height(), *answer, *answerLine);
            answerLine->setPoints(ruleX1 - 1.5, ly, ruleX2 + 1.5, ly);
        }
    }
    first->setVisible(true);
    second->setVisible(true);
    sign->setVisible(true);
    if (rule)
        rule->setVisible(true);
}

namespace {

// Where a line under an answer written across ends at the least: under the whole of the
// answer and of the widest answer the options give.
double answerLineEnd(const Label& answer, double answerRoom)
{
    return answer.left() + std::max(answer.width(), answerRoom);
}

}  // namespace

void LayoutHorizontalProblem(double x, double y, Label* first, Label* second, Label* sign, Label* answer,
                             Label* equals, Line* answerLine, int perRow, double width, double answerRoom)
{
    if (!first || !second || !sign || !equals || !answer)
        return;
    const double g = equals->width() / 2;
    for (Label* l : {first, sign, second, equals, answer})
        l->setTop(y);
    first->setLeft(x);
    sign->setLeft(first->right() + g);
    second->setLeft(sign->right() + g);
    equals->setLeft(second->right() + g);
    answer->setLeft(equals->right() + g);
    if (answerLine && perRow != 0) {
        const double ly = RuleBelowText(answer->top() + answer->height() - 0.75, *answer, *answerLine);
        // A long answer (many decimals, money) in a narrow cell keeps its whole line under it.
        answerLine->setPoints(answer->left(), ly, std::max(x + width / perRow - 18, answerLineEnd(*answer, answerRoom)),
                              ly);
    }
    first->setVisible(true);
    second->setVisible(true);
    sign->setVisible(true);
    equals->setVisible(true);
}

void AlignAnswerColumns(const std::vector<HorizontalAnswer>& questions, int perRow, double answerRoom)
{
    if (perRow < 1)
        return;
    for (int c = 0; c < perRow; ++c) {
        double x = -std::numeric_limits<double>::infinity();
        for (std::size_t k = std::size_t(c); k < questions.size(); k += std::size_t(perRow))
            if (questions[k].equals)
                x = std::max(x, questions[k].equals->left());
        for (std::size_t k = std::size_t(c); k < questions.size(); k += std::size_t(perRow)) {
            const HorizontalAnswer& q = questions[k];
            if (!q.equals || !q.answer)
                continue;
            const double dx = x - q.equals->left();
            q.equals->setLeft(x);
            q.answer->setLeft(q.answer->left() + dx);
            if (q.answerLine)
                q.answerLine->setPoints(q.answer->left(), q.answerLine->y1(),
                                        std::max(q.answerLine->x2(), answerLineEnd(*q.answer, answerRoom)),
                                        q.answerLine->y2());
        }
    }
}

void LayoutDivisionCurve(double x, double y, Label* dividend, Label* divisor, Label* quotient, Line* bar,
                         Label* equals)
{
    if (!dividend || !divisor || !quotient || !bar || !equals)
        return;
    divisor->setLeft(x);
    quotient->setTop(y);
    const double barStart = divisor->right() + equals->width() / 2;
    // The bar stands a point of paper below the quotient's ink and the dividend as far
    // below the bar, in small print too.
    const double barY = RuleBelowInk(quotient->top() + quotient->height(), *quotient, *bar);
    bar->setPoints(barStart, barY, barStart, barY);
    dividend->setTop(TextBelowRule(barY + 0.75, *dividend, *bar));
    divisor->setTop(dividend->top());
    dividend->setLeft(barStart + 0.8 * equals->width());
    if (quotient->width() > dividend->width()) {
        // A quotient with more places than the dividend (993 / 28 = 35.464, or 35 r13)
        // keeps its figures over the dividend's places: the ends of the two whole parts one
        // above the other, the quotient's decimals or remainder running on to the right and
        // the bar running on over them.
        const double left = dividend->right() - fractionWidth(*dividend) - (quotient->width() - fractionWidth(*quotient));
        quotient->setLeft(std::max(left, dividend->left()));
    } else {
        quotient->setLeft(dividend->right() - quotient->width());
    }
    bar->setPoints(barStart, barY, std::max(dividend->right(), quotient->right()) + 0.75, barY);
    dividend->setVisible(true);
    divisor->setVisible(true);
    bar->setVisible(true);
}

void LayoutDivisionLines(double x, double y, Label* dividend, Label* divisor, Label* quotient, Line* bar,
                         Line* vertical, Label* /*equals*/)
{
    if (!dividend || !divisor || !quotient || !bar || !vertical)
        return;
    dividend->move(x, y);
    divisor->setTop(y);
    const double vx = dividend->right() + 1.5;
    // The bar a point of paper below the ink of the dividend and divisor beside it, the
    // quotient as far below the bar.
    const double vy2 = RuleBelowInk(RuleBelowInk(dividend->top() + dividend->height(), *dividend, *bar), *divisor, *bar);
    vertical->setPoints(vx, y, vx, vy2);
    bar->setPoints(vx, vy2, vx + quotient->width() + 2.25, vy2);
    divisor->setLeft(vx + 1.5);
    quotient->move(divisor->left(), TextBelowRule(vy2, *quotient, *bar));
    dividend->setVisible(true);
    divisor->setVisible(true);
    bar->setVisible(true);
    vertical->setVisible(true);
}

void LayoutStackedFraction(Line* bar, Label* numerator, Label* denominator, double x, double y, bool centred)
{
    if (!bar || !numerator || !denominator)
        return;
    const double w = numerator->width() > denominator->width() ? numerator->width() : denominator->width();
    const double start = centred ? x - w / 2 - 0.75 : x;
    const double end = start + w + 1.5;
    bar->setPoints(start, y, end, y);
    numerator->setTop(numerator->fontSize() > 6 ? y - numerator->height() + 0.75 : y - numerator->height());
    denominator->setTop(y);
    const double middle = start + (end - start) / 2;
    numerator->setLeft(middle - numerator->width() / 2);
    denominator->setLeft(middle - denominator->width() / 2);
}

QRectF StackedFractionInk(const Line& bar, const Label& numerator, const Label& denominator)
{
    QRectF ink = QRectF(QPointF(std::min(bar.x1(), bar.x2()), bar.y1()), QPointF(std::max(bar.x1(), bar.x2()), bar.y1()));
    for (const QRectF& figures : {labelInk(numerator), labelInk(denominator)}) {
        if (figures.isEmpty())
            continue;
        ink.setLeft(std::min(ink.left(), figures.left()));
        ink.setRight(std::max(ink.right(), figures.right()));
        ink.setTop(std::min(ink.top(), figures.top()));
        ink.setBottom(std::max(ink.bottom(), figures.bottom()));
    }
    return ink;
}

double LayoutStackedFractionInBox(Line* bar, Label* numerator, Label* denominator, const QRectF& box, double clearance,
                                  double barGap, double pad)
{
    if (!bar || !numerator || !denominator)
        return 0;
    const double y = box.top() + box.height() / 2;
    LayoutStackedFraction(bar, numerator, denominator, box.left() + box.width() / 2, y, true);
    const double roomAbove = y - box.top() - clearance, roomBelow = box.bottom() - clearance - y;
    // Each label closes up on the bar as far as its figures need, and the bar lets it.
    const QRectF top = labelInk(*numerator), foot = labelInk(*denominator);
    if (!top.isEmpty() && y - top.top() > roomAbove)
        numerator->setTop(numerator->top() + std::max(0.0, std::min(y - top.top() - roomAbove, y - barGap - top.bottom())));
    if (!foot.isEmpty() && foot.bottom() - y > roomBelow)
        denominator->setTop(denominator->top() - std::max(0.0, std::min(foot.bottom() - y - roomBelow, foot.top() - y - barGap)));
    const QRectF ink = StackedFractionInk(*bar, *numerator, *denominator);
    double over = ink.width() / std::max(box.width() - 2 * pad, 0.01);
    over = std::max(over, (y - ink.top()) / std::max(roomAbove, 0.01));
    over = std::max(over, (ink.bottom() - y) / std::max(roomBelow, 0.01));
    // Figures closed up to the very edge of their room fit, whatever the rounding says.
    return over <= 1 + 1e-9 ? std::min(over, 1.0) : over;
}

void LayoutShapeGrid(double x, double y, double width, double height, int count, int perRow, int rows,
                     const std::vector<Shape*>& inner, const std::vector<Shape*>& cells)
{
    if (perRow <= 0 || rows <= 0)
        return;
    const double cellW = width / perRow;
    const double cellH = height / rows;
    for (int i = 1; i <= count; ++i) {
        Shape* cell = at(cells, i);
        if (!cell)
            break;
        cell->setHeight(cellH);
        cell->setWidth(cellW);
        if (i == 1) {
            cell->move(x, y);
        } else if (i <= perRow) {
            cell->move(at(cells, i - 1)->left() + cellW, y);
        } else {
            Shape* above = at(cells, i - perRow);
            cell->move(above->left(), above->top() + cellH);
        }
        if (Shape* in = at(inner, i)) {
            const double side = cell->width() < cell->height() ? 0.9 * cell->width() : 0.85 * cell->height();
            in->move(cell->left() + (cell->width() - side) / 2, cell->top() + 3.75, side, side);
        }
    }
}

double RulePrintedWidth(const OutlinedElement& rule)
{
    // The fitting asks for the pens of a page's rules at every placing it tries, and the
    // rules of a page share a few tags: the pen of each of the last few tags is read from
    // its text once (the pen is the tag's alone).
    struct Known {
        QString tag;
        double width = 0;
        bool any = false;
    };
    thread_local std::array<Known, 4> known;
    thread_local std::size_t next = 0;
    const QString& tag = rule.tag();
    for (const Known& k : known)
        if (k.any && k.tag == tag)
            return k.width;
    bool ok = false;
    const double dots = GetTagValue(rule, QStringLiteral("PrintWidth")).toDouble(&ok);
    const double width = PrinterSurface::pixelsToPoints(ok && dots >= 0 ? dots : kDefaultPrintWidth) / 2;
    known[next] = {tag, width, true};
    next = (next + 1) % known.size();
    return width;
}

double RuleInkWidth(const Line& rule) { return std::max(rule.borderWidth() * kCanvasPixel, RulePrintedWidth(rule)); }

int NearestPerRowThatHolds(int asked, int most, const std::function<bool(int)>& holds, int count)
{
    if (asked >= 1 && holds(asked))
        return asked;
    for (int p = count >= 1 ? std::min(asked - 1, count + 1) : asked - 1; p >= 1; --p)
        if (holds(p))
            return p;
    for (int p = std::max(asked, 0) + 1; p <= most; ++p)
        if (holds(p))
            return p;
    return 0;
}

std::vector<double> WidestRangeValues(double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    const double lo = std::min(low, high), hi = std::max(low, high);
    std::vector<double> values;
    for (double v : {lo, lo + 1, hi - 1, hi})
        if (v >= lo && v <= hi && std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
    return values;
}

ShownElements::ShownElements(const std::vector<Element*>& elements)
{
    for (Element* e : elements)
        keep(e);
}

ShownElements::ShownElements(const std::vector<ElementArray<>>& arrays, int n)
{
    for (const ElementArray<>& array : arrays)
        for (int i = 1; i <= n; ++i)
            keep(array.at(i));
}

void ShownElements::keep(Element* e)
{
    if (!e || std::any_of(m_kept.begin(), m_kept.end(), [e](const Kept& k) { return k.element == e; }))
        return;
    Kept k{e, QString(), e->tag(), e->visible(), false, 0};
    if (const auto* l = dynamic_cast<const Label*>(e))
        k.caption = l->caption(), k.wordWrap = l->wordWrap(), k.width = l->width();
    m_kept.push_back(std::move(k));
}

void ShownElements::putBack() const
{
    for (const Kept& k : m_kept) {
        if (auto* l = dynamic_cast<Label*>(k.element)) {
            l->setCaption(k.caption);
            l->setWordWrap(k.wordWrap);
            if (k.wordWrap)
                l->setWidth(k.width);
        }
        k.element->setTag(k.tag);
        k.element->setVisible(k.visible);
    }
}

QString WidestFigures(const QString& text, const PageFont& font)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return text;
    // The last font's widest figure is kept: a page asks for it question after question.
    static thread_local PageFont lastFont;
    static thread_local QChar lastWidest;
    if (lastWidest.isNull() || !(lastFont == font)) {
        QChar widest = u'0';
        double width = 0;
        for (char16_t d = u'0'; d <= u'9'; ++d)
            if (const double w = textWidth(QString(QChar(d)), font); w > width)
                width = w, widest = QChar(d);
        lastFont = font;
        lastWidest = widest;
    }
    const QChar widest = lastWidest;
    QString written = text;
    for (QChar& c : written)
        if (c >= u'0' && c <= u'9')
            c = widest;
    return written;
}

double TextRoomFromRule(const OutlinedElement& rule)
{
    // Half a unit is a point of paper. The printer's outline of a glyph, measured at twice
    // the canvas's size, passes the canvas's by half a hundredth of a unit at most.
    return std::max(RulePrintedWidth(rule) / 2 + 0.5, rule.borderWidth() * kCanvasPixel / 2) + 0.005;
}

QRectF PrintedTextInk(const QString& text, const PageFont& font)
{
    PageFont printed = font;
    printed.size = PrintedLabelSize(font.size) / 2;
    return textInk(text, printed);
}

QMarginsF PrintedInkReach(const QString& text, const PageFont& font)
{
    if (PrintedLabelSize(font.size) == 2 * font.size)
        return {};
    const QRectF shown = textInk(text, font);
    const QRectF set = PrintedTextInk(text, font);
    return QMarginsF(std::max(0.0, shown.left() - set.left()), std::max(0.0, shown.top() - set.top()),
                     std::max(0.0, set.right() - shown.right()), std::max(0.0, set.bottom() - shown.bottom()));
}

double RuleBelowText(double y, const Label& text, const Line& rule)
{
    const double foot = textInk(QStringLiteral("0123456789"), text.font()).bottom();
    return std::max(y, text.top() + foot + TextRoomFromRule(rule));
}

double RuleBelowInk(double y, const Label& text, const Line& rule)
{
    double foot = text.top() + textInk(QStringLiteral("0123456789"), text.font()).bottom();
    if (!text.caption().trimmed().isEmpty())
        foot = std::max(foot, text.ink().bottom());
    return std::max(y, foot + TextRoomFromRule(rule));
}

double TextBelowRule(double y, const Label& text, const Line& rule)
{
    double head = textInk(QStringLiteral("0123456789"), text.font()).top();
    if (!text.caption().isEmpty())
        head = std::min(head, textInk(text.caption(), text.font()).top());
    return std::max(y, std::max(rule.y1(), rule.y2()) + TextRoomFromRule(rule) - head);
}

double NumberColumnStep(const Label& row, double overlap, const QString& characters)
{
    return std::max(row.height() - overlap, textInk(characters, row.font()).height() + 0.25);
}

void CircleLabels(PictureBox* canvas, const std::vector<Label*>& labels, int count, double size)
{
    const double r = size / 2 + 0.75;
    for (int i = 1; i <= count; ++i) {
        Label* l = at(labels, i);
        if (!l)
            continue;
        if (canvas)
            canvas->drawCircle(l->left() + l->width() / 2, l->top() + l->height() / 2 - 0.75, r, l->foreColor());
        SetTagValue(*l, QStringLiteral("Draw"), QStringLiteral("Circle"));
        SetTagValue(*l, QStringLiteral("Radius"), NumberText(r));
    }
}

void LayoutNumberGrid(double x, double y, double width, double height, int count, int perRow, int rows,
                      const std::vector<Label*>& labels)
{
    if (perRow <= 0 || rows <= 0)
        return;
    for (int i = 1; i <= count; ++i) {
        Label* l = at(labels, i);
        if (!l)
            continue;
        l->setAlignment(Alignment::Left);
        l->setFontSize(3.75);
        l->setCaption(QStringLiteral("8"));
        if (i == 1) {
            l->move(x + 2.25, y);
        } else if (i <= perRow) {
            if (Label* prev = at(labels, i - 1))
                l->move(prev->left() + width / perRow + 2.25, y);
        } else if (Label* above = at(labels, i - perRow)) {
            l->move(above->left(), above->top() + height / rows);
        }
    }
}

void LayoutSquareGrid(double cellSize, double areaWidth, double x, double y, int& rows, int& columns, int& count,
                      const std::vector<Shape*>& cells, const std::vector<Label*>& labels)
{
    columns = static_cast<int>(RoundHalfEven(areaWidth / (cellSize - 0.6)));
    rows = static_cast<int>(RoundHalfEven(columns / 2.0));
    count = rows * columns;
    for (int i = 1; i <= count; ++i) {
        Shape* cell = at(cells, i);
        if (!cell)
            break;
        cell->setWidth(cellSize);
        cell->setHeight(cellSize);
        if (i == 1)
            cell->move(x, y);
        else if (i <= columns)
            cell->move(at(cells, i - 1)->left() + at(cells, i - 1)->width() - 0.75, at(cells, 1)->top());
        else
            cell->move(at(cells, i - columns)->left(), at(cells, i - columns)->top() + at(cells, i - columns)->height() - 0.75);
        if (Label* l = at(labels, i)) {
            l->move(cell->left() + (cell->width() - l->width()) / 2 - 0.75,
                    cell->top() + (cell->height() - l->height()) / 2 + 0.75);
        }
    }
}

}  // namespace tv
