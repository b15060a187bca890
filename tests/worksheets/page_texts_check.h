#pragma once
// The page check's look at texts: every two texts' ink half a point apart anywhere on the
// page, inside one question as well as between questions and among the page's own texts
// (measured between the outlines of their characters; TextAllowances() says which texts are
// set nearer, never touching), every text standing in a ring (a question's number) half a
// point inside the ring's stroke, and no wrapped line holding punctuation alone or ending in
// a number whose unit starts the next line.

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>
#include <map>

#include "worksheets/page_ink.h"

namespace tv::test::page_check {

// The outline of each character of a printed text, where it prints (points of the printable
// area); blanks have none.
inline std::vector<QRectF> characterInk(const PrintOp& op)
{
    const QFontMetricsF metrics(measuringFont(op.font), measuringDevice());
    const double baseline = op.p1.y() + fontAscent(op.font);
    std::vector<QRectF> boxes;
    for (qsizetype k = 0; k < op.text.size(); ++k) {
        const QRectF glyph = metrics.tightBoundingRect(op.text.mid(k, 1));
        if (glyph.isEmpty())
            continue;
        // Where the character starts as the text is laid out, kerned against the one before
        // it (Arial sets "11" closer than two 1s set apart).
        const double x = metrics.horizontalAdvance(op.text.left(k + 1)) - metrics.horizontalAdvance(op.text.mid(k, 1));
        boxes.emplace_back(op.p1.x() + (x + glyph.left()) / kMeasureScale, baseline + glyph.top() / kMeasureScale,
                           glyph.width() / kMeasureScale, glyph.height() / kMeasureScale);
    }
    return boxes;
}

// Two texts' ink stands at least this far apart (points), half a point of paper: nearer, a
// comma or a point of one reads as touching the figures of the other.
inline constexpr double kClearOfTexts = 0.5;

// How far apart two boxes stand (0 where they meet).
inline double boxGap(const QRectF& a, const QRectF& b)
{
    const double dx = std::max({b.left() - a.right(), a.left() - b.right(), 0.0});
    const double dy = std::max({b.top() - a.bottom(), a.top() - b.bottom(), 0.0});
    return std::hypot(dx, dy);
}

// Where the two texts' characters come nearest, if nearer than kClearOfTexts: the box round
// the two characters, and how far apart they stand (an empty box when no two are so near).
inline std::pair<QRectF, double> whereTextsCrowd(const Ink& a, const Ink& b)
{
    const double clear = kClearOfTexts - 0.01;
    if (boxGap(a.box, b.box) >= clear)
        return {QRectF(), 0};
    const std::vector<QRectF> first = characterInk(a.op), second = characterInk(b.op);
    QRectF where;
    double nearest = clear;
    for (const QRectF& x : first)
        for (const QRectF& y : second)
            if (const double gap = boxGap(x, y); gap < nearest)
                nearest = gap, where = x.united(y);
    return {where, nearest};
}

// Two texts of one question meant to stand nearer each other than kClearOfTexts, though
// never touching: the window classes, the element arrays of the two, which pairs of them
// (`pair`, given the two elements side by side on one line) and why.
struct TextAllowance {
    std::vector<const char*> types;
    std::vector<const char*> texts;
    std::function<bool(const Element&, const Element&)> pair;
    const char* reason;
};

inline const std::vector<TextAllowance>& TextAllowances()
{
    const auto setTogether = [](const Element& a, const Element& b) {
        const auto joins = [](const Element& e) {
            const auto* l = dynamic_cast<const Label*>(&e);
            if (!l)
                return false;
            const QString c = l->caption().trimmed();
            return c == QLatin1String("(") || c == QLatin1String(")") || l->tag() == QLatin1String("Exp") ||
                   (c.size() == 1 && c.front().isLetter());
        };
        return joins(a) || joins(b);
    };
    static const std::vector<TextAllowance> allowances = {
        {{"frmAlgebraEquations", "frmMultipleOperations"},
         {"lbl1"},
         setTogether,
         "a term is written as one word: a bracket against what it holds, a number against its letter "
         "(5x) or its bracket (5(x + 2)), an exponent against what it raises"},
    };
    return allowances;
}

inline bool textsAllowedNear(const WholePage& whole, const Ink& a, const Ink& b)
{
    const Element* x = whole.elements.of(a);
    const Element* y = whole.elements.of(b);
    if (!x || !y || QuestionOf(whole.form, *x) != QuestionOf(whole.form, *y) ||
        a.box.bottom() <= b.box.top() || b.box.bottom() <= a.box.top())
        return false;
    QString number;
    const auto named = [&](const Element& e, const TextAllowance& t) {
        return std::any_of(t.texts.begin(), t.texts.end(), [&](const char* n) { return namedBy(e.name(), n, number); });
    };
    return std::any_of(TextAllowances().begin(), TextAllowances().end(), [&](const TextAllowance& t) {
        return ofType(whole.form, t.types) && named(*x, t) && named(*y, t) && t.pair(*x, *y);
    });
}

// Every two texts on the page whose characters come nearer than kClearOfTexts.
inline QStringList textsOnTexts(const WholePage& whole)
{
    std::vector<const Ink*> texts;
    for (const Ink& i : whole.ink)
        if (i.op.kind == PrintOp::Kind::Text && !i.op.text.trimmed().isEmpty())
            texts.push_back(&i);
    // Swept from left to right: only texts that come near across can crowd each other.
    std::sort(texts.begin(), texts.end(), [](const Ink* a, const Ink* b) { return a->box.left() < b->box.left(); });
    QStringList faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double reach = texts[i]->box.right() + kClearOfTexts;
        for (std::size_t j = i + 1; j < texts.size() && texts[j]->box.left() < reach; ++j) {
            const auto [where, gap] = whereTextsCrowd(*texts[i], *texts[j]);
            if (where.isNull() || (gap > 0.01 && textsAllowedNear(whole, *texts[i], *texts[j])))
                continue;
            const QString aName = whole.who(*texts[i]).second;
            const QString bName = whole.who(*texts[j]).second;
            faults << QStringLiteral("%1 %2 %3 stands %4 pt from %5 %6 %7 (at least %8 pt wanted), in %9")
                          .arg(aName, texts[i]->what, describe(texts[i]->box))
                          .arg(gap, 0, 'f', 2)
                          .arg(bName, texts[j]->what, describe(texts[j]->box))
                          .arg(kClearOfTexts)
                          .arg(describe(where));
        }
    }
    return faults;
}

// ---- Texts inside circles -------------------------------------------------------------------

// A text's figures stand at least this far inside a ring drawn round them (points): nearer,
// they read as touching it.
inline constexpr double kClearOfRings = 0.5;

// The outline of a printed text's glyphs, where it prints (points of the printable area).
inline QPainterPath printedOutline(const PrintOp& op)
{
    return textOutline(op.text, op.font).translated(op.p1);
}

// How far the text's outline stands inside the circle's stroke (negative where it reaches
// into the stroke or past it).
inline double roomInsideCircle(const Ink& text, const Ink& circle)
{
    const QRectF ring = circle.op.rect.normalized();
    const QPointF c = ring.center();
    const double inner = ring.width() / 2 - circle.op.penPoints / 2;
    double farthest = 0;
    for (const QPolygonF& polygon : printedOutline(text.op).toFillPolygons())
        for (const QPointF& p : polygon)
            farthest = std::max(farthest, std::hypot(p.x() - c.x(), p.y() - c.y()));
    return inner - farthest;
}

// Every text standing in a circle the page prints (its ink's middle inside the ring: a
// question's number in its ring) whose outline comes nearer the ring's stroke than
// kClearOfRings, or reaches past it.
inline QStringList textsOnTheirRings(const WholePage& whole)
{
    QStringList faults;
    for (const Ink& circle : whole.ink) {
        if (circle.op.kind != PrintOp::Kind::Arc || std::abs(circle.op.sweepDeg) < 360)
            continue;
        const QRectF ring = circle.op.rect.normalized();
        for (const Ink& t : whole.ink) {
            if (t.op.kind != PrintOp::Kind::Text || t.op.text.trimmed().isEmpty())
                continue;
            const QPointF middle = t.box.center();
            if (std::hypot(middle.x() - ring.center().x(), middle.y() - ring.center().y()) >= ring.width() / 2)
                continue;
            const double room = roomInsideCircle(t, circle);
            if (room < kClearOfRings - 0.01)
                faults << QStringLiteral("%1 %2 %3 stands %4 pt inside %5 %6 %7 (at least %8 pt wanted)")
                              .arg(whole.who(t).second, t.what, describe(t.box))
                              .arg(room, 0, 'f', 2)
                              .arg(whole.who(circle).second, circle.what, describe(circle.box))
                              .arg(kClearOfRings);
        }
    }
    return faults;
}

// Whether a printed line holds nothing but punctuation (and blanks).
inline bool onlyPunctuation(const QString& line)
{
    const QString text = line.trimmed();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPunct() || c.isSpace(); });
}

// Every line of a text of several lines that holds only punctuation: a "?" or "." wrapped
// away from its words stands alone, as if it were an answer or a text of its own.
inline QStringList punctuationAlone(const WholePage& whole)
{
    QStringList faults;
    for (const Ink& t : whole.ink) {
        if (t.op.kind != PrintOp::Kind::Text || !onlyPunctuation(t.op.text))
            continue;
        const auto [e, name] = whole.who(t);
        const auto* label = dynamic_cast<const Label*>(e);
        const auto* box = dynamic_cast<const PageTextBox*>(e);
        const QString caption = label ? label->caption() : box ? box->text() : QString();
        if (caption.trimmed() != t.op.text.trimmed())
            faults << QStringLiteral("%1 %2 %3 holds only punctuation, apart from the rest of \"%4\"")
                          .arg(name, t.what, describe(t.box), caption);
    }
    return faults;
}

// Every two lines of one text where the upper ends in a number and the lower starts with
// its unit ("... 17 hr 46" over "min ?"), the caption holding them apart by blanks only: a
// wrapped line that parts them leaves a bare number, to be read as an answer or a count.
inline QStringList numbersApartFromUnits(const WholePage& whole)
{
    std::map<const Element*, std::vector<const Ink*>> lines;
    for (const Ink& t : whole.ink)
        if (t.op.kind == PrintOp::Kind::Text && !t.op.text.trimmed().isEmpty())
            if (const Element* e = whole.who(t).first)
                lines[e].push_back(&t);
    QStringList faults;
    for (auto& [e, texts] : lines) {
        if (texts.size() < 2)
            continue;
        const auto* label = dynamic_cast<const Label*>(e);
        const auto* box = dynamic_cast<const PageTextBox*>(e);
        const QString caption = label ? label->caption() : box ? box->text() : QString();
        std::sort(texts.begin(), texts.end(), [](const Ink* a, const Ink* b) { return a->op.p1.y() < b->op.p1.y(); });
        for (std::size_t k = 1; k < texts.size(); ++k) {
            const QString upper = texts[k - 1]->op.text.trimmed(), lower = texts[k]->op.text.trimmed();
            if (!breakPartsNumberFromUnit(upper, lower))
                continue;
            const QString number = upper.section(QLatin1Char(' '), -1);
            const QString unit = lower.section(QLatin1Char(' '), 0, 0);
            const QRegularExpression together(QRegularExpression::escape(number) + QStringLiteral(" +") +
                                              QRegularExpression::escape(unit));
            if (together.match(caption).hasMatch())
                faults << QStringLiteral("%1 %2 %3 ends in the number \"%4\", parted from its unit \"%5\" on the next line")
                              .arg(whole.who(*texts[k - 1]).second, texts[k - 1]->what, describe(texts[k - 1]->box), number,
                                   unit);
        }
    }
    return faults;
}

}  // namespace tv::test::page_check
