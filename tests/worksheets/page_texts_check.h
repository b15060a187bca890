#pragma once
// The page check's look at texts: no two texts' ink touch anywhere on the page, inside one
// question as well as between questions and among the page's own texts. Two texts touch
// where the outlines of two of their characters meet. No wrapped line holds punctuation
// alone or ends in a number whose unit starts the next line.

#include <QFontMetricsF>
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
        const double x = metrics.horizontalAdvance(op.text.left(k));
        boxes.emplace_back(op.p1.x() + (x + glyph.left()) / kMeasureScale, baseline + glyph.top() / kMeasureScale,
                           glyph.width() / kMeasureScale, glyph.height() / kMeasureScale);
    }
    return boxes;
}

// Where the two texts' characters touch: the box the first two that meet share (empty when
// none do).
inline QRectF whereTextsTouch(const Ink& a, const Ink& b)
{
    if (!meet(a.box, b.box))
        return QRectF();
    const std::vector<QRectF> first = characterInk(a.op), second = characterInk(b.op);
    for (const QRectF& x : first)
        for (const QRectF& y : second)
            if (meet(x, y))
                return x.intersected(y);
    return QRectF();
}

// Every two texts on the page whose characters touch.
inline QStringList textsOnTexts(const WholePage& whole)
{
    std::vector<const Ink*> texts;
    for (const Ink& i : whole.ink)
        if (i.op.kind == PrintOp::Kind::Text && !i.op.text.trimmed().isEmpty())
            texts.push_back(&i);
    // Swept from left to right: only texts that overlap across can touch.
    std::sort(texts.begin(), texts.end(), [](const Ink* a, const Ink* b) { return a->box.left() < b->box.left(); });
    QStringList faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size() && texts[j]->box.left() < texts[i]->box.right(); ++j) {
            const QRectF touch = whereTextsTouch(*texts[i], *texts[j]);
            if (touch.isEmpty())
                continue;
            const QString aName = whole.who(*texts[i]).second;
            const QString bName = whole.who(*texts[j]).second;
            faults << QStringLiteral("%1 %2 %3 touches %4 %5 %6, in %7")
                          .arg(aName, texts[i]->what, describe(texts[i]->box), bName, texts[j]->what,
                               describe(texts[j]->box), describe(touch));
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
