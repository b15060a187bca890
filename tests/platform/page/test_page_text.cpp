#include <gtest/gtest.h>

#include "page_test_fonts.h"

#include "platform/page/TextMetrics.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <random>


using tv::PageFont;

TEST(PageText, MeasuresDesignWidthsIndependentOfHinting)
{
    // Design advance of a digit in Liberation Sans is 1139/2048 em.
    EXPECT_NEAR(tv::textWidth("0000", liberationSans(8.25)), 18.35, 0.01);
    EXPECT_NEAR(tv::textWidth("0000", liberationSans(16.5)), 36.71, 0.01);
    // Doubling the size doubles every width exactly (the printed page is the screen page x2).
    for (const char* t : {"1234", "Name:", "The quick brown fox", "7 + 8 ="}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(tv::textWidth(t, liberationSans(16.5)), 2 * tv::textWidth(t, liberationSans(8.25)), 0.01);
        EXPECT_NEAR(tv::textWidth(t, liberationSans(16.5, true)), 2 * tv::textWidth(t, liberationSans(8.25, true)), 0.01);
    }
    EXPECT_EQ(tv::textWidth("", liberationSans(8.25)), 0.0);
}

// A caption changed where it stands is measured anew, however its width was found last.
TEST(PageText, ChangedTextIsMeasuredAnew)
{
    const PageFont font = liberationSans(8.25);
    for (int round = 0; round < 8; ++round)  // the glyph memory learns the font on the way
        tv::textWidth(QStringLiteral("1, 2, 3, 4, 6, 12"), font);
    QString caption = QStringLiteral("1, 2, 3, 4, 6, 12");
    const double before = tv::textWidth(caption, font);
    EXPECT_TRUE(tv::textSurelyWider(caption, font, before - 1));
    caption[0] = QLatin1Char('W');
    caption[3] = QLatin1Char('M');
    EXPECT_EQ(tv::textWidth(caption, font), tv::textWidth(QString(caption.constData(), caption.size()), font));
    EXPECT_GT(tv::textWidth(caption, font), before);
    caption.truncate(5);
    EXPECT_EQ(tv::textWidth(caption, font), tv::textWidth(QStringLiteral("W, M,"), font));

    // Wrapped, where the line breaks may fall is found anew too.
    QString words = QStringLiteral("one two three four five six seven");
    const double room = tv::textWidth(QStringLiteral("one two three"), font);
    const std::vector<tv::TextLine> first = tv::wrapText(words, font, room);
    for (qsizetype i = words.size() - 2; i > 0; --i)  // every blank one place on
        if (words[i] == QLatin1Char(' '))
            std::swap(words[i], words[i + 1]);
    const std::vector<tv::TextLine> again = tv::wrapText(words, font, room);
    const std::vector<tv::TextLine> fresh = tv::wrapText(QString(words.constData(), words.size()), font, room);
    ASSERT_EQ(again.size(), fresh.size());
    for (std::size_t k = 0; k < again.size(); ++k)
        EXPECT_EQ(again[k].text, fresh[k].text);
    EXPECT_NE(again.front().text, first.front().text);
}

TEST(PageText, LineHeightIsAscentPlusDescent)
{
    // Liberation Sans: ascent 0.905 em, descent 0.212 em.
    EXPECT_NEAR(tv::lineHeight(liberationSans(8.25)), 1.117 * 8.25, 0.02);
    EXPECT_NEAR(tv::fontAscent(liberationSans(8.25)), 0.905 * 8.25, 0.02);
    EXPECT_NEAR(tv::lineHeight(liberationSans(16.5)), 2 * tv::lineHeight(liberationSans(8.25)), 0.02);
}

TEST(PageText, SubstitutesClassicFamilies)
{
    tv::registerFontSubstitutions();
    PageFont arial = liberationSans(8.25);
    arial.name = "Arial";
    EXPECT_NEAR(tv::textWidth("Hello 123", arial), tv::textWidth("Hello 123", liberationSans(8.25)), 1e-9);
    PageFont times = liberationSans(8.25);
    times.name = "Times New Roman";
    PageFont serif = liberationSans(8.25);
    serif.name = "Liberation Serif";
    EXPECT_NEAR(tv::textWidth("Hello 123", times), tv::textWidth("Hello 123", serif), 1e-9);
    EXPECT_TRUE(tv::isFontInstalled("Arial"));
    EXPECT_TRUE(tv::isFontInstalled("liberation sans"));
    EXPECT_FALSE(tv::isFontInstalled("No Such Family 42"));
    EXPECT_FALSE(tv::isFontInstalled(""));
}

TEST(PageText, WrapsAtWordsAndHardBreaks)
{
    const PageFont f = liberationSans(8.25);
    const double word = tv::textWidth("aaaa", f);
    const double two = tv::textWidth("aaaa aaaa", f);
    // Room for two words but not three.
    auto lines = tv::wrapText("aaaa aaaa aaaa aaaa aaaa", f, two + 0.01);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "aaaa aaaa");
    EXPECT_EQ(lines[1].text, "aaaa aaaa");
    EXPECT_EQ(lines[2].text, "aaaa");
    EXPECT_NEAR(lines[0].width, two, 0.01);
    EXPECT_NEAR(lines[2].width, word, 0.01);

    // Hard breaks of every kind, with and without wrapping; blank lines stay.
    for (double w : {0.0, 1000.0}) {
        lines = tv::wrapText("one\r\ntwo\nthree\r\rfive", f, w);
        ASSERT_EQ(lines.size(), 5u) << w;
        EXPECT_EQ(lines[2].text, "three");
        EXPECT_EQ(lines[3].text, "");
        EXPECT_EQ(lines[3].width, 0.0);
    }
    // A word wider than the width is broken inside the word, never lost.
    lines = tv::wrapText("1234567890", f, tv::textWidth("1234", f) + 0.01);
    QString joined;
    for (const auto& l : lines) {
        EXPECT_LE(l.width, tv::textWidth("1234", f) + 0.01);
        joined += l.text;
    }
    EXPECT_EQ(joined, "1234567890");
    EXPECT_EQ(lines.size(), 3u);

    const auto ext = tv::measureText("a\nbb\nc", f);
    EXPECT_EQ(ext.lines, 3);
    EXPECT_NEAR(ext.width, tv::textWidth("bb", f), 1e-9);
    EXPECT_NEAR(ext.height, 3 * tv::lineHeight(f), 1e-9);
    EXPECT_EQ(tv::measureText("", f).lines, 1);
}

TEST(PageText, WrappedWidthsMatchSingleLineWidths)
{
    // The wrapping routine and the single-line measure agree, so an auto-sized label wrapped
    // to its own width keeps its lines.
    const PageFont f = liberationSans(9.75, true);
    for (const char* t : {"Fractions of Whole Numbers", "1/2 + 3/4 = ", "AVAVAV WAW"}) {
        const double w = tv::textWidth(QString(t).trimmed(), f);
        const auto lines = tv::wrapText(t, f, w + 1e-6);
        ASSERT_EQ(lines.size(), 1u) << t;
        EXPECT_NEAR(lines[0].width, w, 1e-3) << t;
    }
}

namespace {

// What Qt itself measures for a text in a page font, straight from the measuring font: the
// width and ink of one line, and the lines of a wrapped paragraph.
struct QtMeasure {
    QFont font;
    QFontMetricsF metrics;
    explicit QtMeasure(const PageFont& f) : font(tv::measuringFont(f)), metrics(font, tv::measuringDevice())
    {
        font.setUnderline(false);
    }
    double width(const QString& t) const { return metrics.horizontalAdvance(t) / tv::kMeasureScale; }
    QRectF ink(const QString& t) const
    {
        const QRectF r = metrics.tightBoundingRect(t);
        const double s = tv::kMeasureScale;
        return {r.x() / s, metrics.ascent() / s + r.y() / s, r.width() / s, r.height() / s};
    }
    std::vector<tv::TextLine> wrap(const QString& para, double room) const
    {
        QTextLayout layout(para, font, tv::measuringDevice());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(room * tv::kMeasureScale);
        layout.endLayout();
        std::vector<tv::TextLine> out;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            QString part = para.mid(line.textStart(), line.textLength());
            if (i + 1 < layout.lineCount())
                while (!part.isEmpty() && part.back().isSpace())
                    part.chop(1);
            out.push_back({part, line.naturalTextWidth() / tv::kMeasureScale});
        }
        return out;
    }
};

bool onlyPunctuation(const QString& line)
{
    const QString t = line.trimmed();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isPunct() || c.isSpace(); });
}

bool sameBox(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

}  // namespace

// A wrapped line never holds punctuation alone: the word before it comes down with it, and
// with a mark before it the word before that, as long as the line above keeps a word.
TEST(PageText, PunctuationKeepsAWordOnItsLine)
{
    const PageFont f = liberationSans(16.5);
    const struct {
        const char* text;
        const char* fitsOneLine;  // the widest first line the width takes
        std::vector<const char*> lines;
    } cases[] = {
        // The mark's word comes down, and the number to its unit.
        {"What time will it be in 3 hr 3 min ?", "What time will it be in 3 hr 3 min",
         {"What time will it be in 3 hr", "3 min ?"}},
        {"Was it 3 hr ago , ?", "Was it 3 hr ago ,", {"Was it 3 hr", "ago , ?"}},
        {"aaaa aaaa aaaa aaaa .", "aaaa aaaa", {"aaaa aaaa", "aaaa", "aaaa ."}},
        // A word that fills its line alone keeps it: the mark has nothing to join.
        {"Supercalifragilistic ?", "Supercalifragilistic", {"Supercalifragilistic", "?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::vector<tv::TextLine> lines = tv::wrapText(text, f, tv::textWidth(c.fitsOneLine, f) + 0.01);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, QString::fromLatin1(c.lines[i]));
            EXPECT_NEAR(lines[i].width, tv::textWidth(lines[i].text, f), 1e-9);
            EXPECT_TRUE(sameBox(tv::lineInk(text, lines[i], f), tv::textInk(lines[i].text, f))) << i;
        }
    }
}

// A number keeps the unit after it on its line: where the break would fall between them the
// number comes down, and the rest of the sentence wraps again from it. A number alone on
// its line or too wide to share one with its unit, a word that is no unit after a number and
// a number that ends a sentence stay as Qt wraps them.
TEST(PageText, ANumberKeepsItsUnitOnItsLine)
{
    const PageFont f = liberationSans(16.5);
    const struct {
        const char* text;
        const char* fitsOneLine;  // the widest first line the width takes
        std::vector<const char*> lines;
    } cases[] = {
        {"What time will it be in 17 hr 46 min ?", "What time will it be in 17 hr 46", {"What time will it be in 17 hr", "46 min ?"}},
        // The mark's word comes down first, then the number to its unit.
        {"What time will it be in 17 hr 46 min ?", "What time will it be in 17 hr 46 min",
         {"What time will it be in 17 hr", "46 min ?"}},
        {"What time was it 23 hr 5 min ago?", "What time was it 23", {"What time was it", "23 hr 5 min ago?"}},
        {"Change 1,250.75 km\u00b2 to m\u00b2.", "Change 1,250.75", {"Change", "1,250.75 km\u00b2 to", "m\u00b2."}},
        {"It starts at 12:30 PM today", "It starts at 12:30", {"It starts at", "12:30 PM today"}},
        // Too narrow for the number beside its unit: the rest wraps again from the number.
        {"aaaa 12 kg bbbb", "aaaa 12", {"aaaa", "12 kg", "bbbb"}},
        {"1250 km", "1250", {"1250", "km"}},
        {"5 8 kg", "5 8", {"5 8", "kg"}},
        {"She has 12 apples", "She has 12", {"She has 12", "apples"}},
        {"Which three? 1, 2 and 3.", "Which three? 1, 2", {"Which three? 1, 2", "and 3."}},
        {"It is 25 \u00b0C now", "It is 25", {"It is", "25 \u00b0C", "now"}},
        {"He is 12. Then", "He is 12.", {"He is 12.", "Then"}},
        {"Add = 12 cm", "Add = 12", {"Add =", "12 cm"}},
        // The line above would hold punctuation alone.
        {"= 12 cm", "= 12", {"= 12", "cm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const double room = tv::textWidth(QString::fromUtf8(c.fitsOneLine), f) + 0.01;
        const std::vector<tv::TextLine> lines = tv::wrapText(text, f, room);
        QStringList got;
        for (const tv::TextLine& line : lines)
            got << line.text;
        QStringList want;
        for (const char* line : c.lines)
            want << QString::fromUtf8(line);
        ASSERT_EQ(got.join(u'|').toStdString(), want.join(u'|').toStdString());
        for (const tv::TextLine& line : lines) {
            EXPECT_LE(line.width, room) << line.text.toStdString();
            EXPECT_TRUE(sameBox(tv::lineInk(text, line, f), tv::textInk(line.text, f))) << line.text.toStdString();
        }
    }
    // A hard break between a number and a short word stays.
    const std::vector<tv::TextLine> hard = tv::wrapText(QStringLiteral("Row 12\nkg"), f, 1000);
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[0].text, QStringLiteral("Row 12"));
}

// Widths, ink boxes and wrapped lines are found from remembered glyphs and pairs where they
// serve; to the last bit they must be what Qt measures for the whole text. Faces with
// ligatures (DejaVu Sans joins "fi") and texts with signs, money and spaces are among them.
TEST(PageText, RememberedGlyphsMeasureAsQtDoes)
{
    const QString pageChars = QStringLiteral("0123456789 ,.-=+/()?$%:;'\"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                             "abcdefghijklmnopqrstuvwxyz fi ffl \u00D7\u00F7\u00A2\u00A3\u00B0\u00B1\u00B2"
                                             "\u00E9\u00A0\u2013\u2212\u20AC\u2026");
    std::mt19937 rng(20261215);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (const char* family : {"Liberation Sans", "Times New Roman", "DejaVu Sans"}) {
        for (int style = 0; style < 4; ++style) {
            int wrapped = 0;
            for (int k = 0; k < 1500; ++k) {
                PageFont f;
                f.name = family;
                f.bold = style & 1;
                f.italic = style & 2;
                f.size = std::vector<double>{1.5, 3.75, 6, 7.5, 8.25, 12, 16.5, 2.25}[pick(8)];
                const QtMeasure qt(f);
                QString text;
                const int length = 1 + pick(24);
                for (int i = 0; i < length; ++i)
                    text += pageChars[pick(int(pageChars.size()))];
                SCOPED_TRACE(QString("%1 %2 %3 \"%4\"").arg(family).arg(style).arg(f.size).arg(text).toStdString());
                ASSERT_EQ(tv::textWidth(text, f), qt.width(text));
                ASSERT_TRUE(sameBox(tv::textInk(text, f), qt.ink(text)));
                const double room = qt.width(text) * (0.3 + 0.9 * pick(100) / 100.0);
                const std::vector<tv::TextLine> lines = tv::wrapText(text, f, room);
                const std::vector<tv::TextLine> expected = qt.wrap(text, room);
                auto dump = [&] {
                    std::string d = "room " + std::to_string(room) + ":";
                    for (const auto& l : lines) d += " [" + l.text.toStdString() + "|" + std::to_string(l.width) + "]";
                    d += " vs";
                    for (const auto& l : expected) d += " [" + l.text.toStdString() + "|" + std::to_string(l.width) + "]";
                    return d;
                };
                SCOPED_TRACE(dump());
                // Where Qt parts a number from its unit, the number comes down to it and the
                // paragraph is wrapped again from there (PageText.ANumberKeepsItsUnitOnItsLine):
                // the lines from the one it left on are the program's own.
                std::size_t same = 0;
                while (same < lines.size() && same < expected.size() && lines[same].text == expected[same].text)
                    ++same;
                const auto word = [](const QString& line, int k) { return line.section(' ', k, k, QString::SectionSkipEmpty); };
                const bool numberCameDown = same + 1 < lines.size() && same < expected.size() &&
                                            expected[same].text.startsWith(lines[same].text) &&
                                            tv::breakPartsNumberFromUnit(word(lines[same + 1].text, 0), word(lines[same + 1].text, 1));
                if (!numberCameDown) {
                    ASSERT_EQ(lines.size(), expected.size());
                }
                // Where Qt leaves punctuation alone on a line, the line above gives it a word
                // (PageText.PunctuationKeepsAWordOnItsLine): those lines are the program's own.
                std::vector<bool> ownLines(lines.size(), numberCameDown);
                std::fill_n(ownLines.begin(), numberCameDown ? same : 0, false);
                for (std::size_t i = 1; i < lines.size() && !numberCameDown; ++i)
                    if (onlyPunctuation(expected[i].text) && lines[i].text != expected[i].text)
                        ownLines[i - 1] = ownLines[i] = true;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    if (ownLines[i])
                        continue;
                    ASSERT_EQ(lines[i].text, expected[i].text);
                    ASSERT_EQ(lines[i].width, expected[i].width);
                    // Each line's ink, from the glyphs laid out for the whole paragraph.
                    if (!lines[i].text.trimmed().isEmpty()) {
                        ASSERT_TRUE(sameBox(tv::lineInk(text, lines[i], f), qt.ink(lines[i].text))) << i;
                    }
                }
                wrapped += lines.size() > 1;
            }
            EXPECT_GT(wrapped, 300) << family << style;
        }
    }
    // Lines of a text of several paragraphs are inked as their own characters.
    const PageFont sans = liberationSans(8.25);
    const QString paragraphs = QStringLiteral("1, 2, 3, 4, 6, 12\r\nAVAVA WAWAW, 7");
    for (const tv::TextLine& line : tv::wrapText(paragraphs, sans, tv::textWidth(QStringLiteral("1, 2, 3"), sans))) {
        EXPECT_EQ(line.start, -1);
        EXPECT_TRUE(sameBox(tv::lineInk(paragraphs, line, sans), QtMeasure(sans).ink(line.text))) << line.text.toStdString();
    }

    // The joined pair measures as the ligature it prints.
    PageFont dejaVu;
    dejaVu.name = "DejaVu Sans";
    for (const char* t : {"fi", "ffi", "office", "fl 12"})
        EXPECT_TRUE(sameBox(tv::textInk(t, dejaVu), QtMeasure(dejaVu).ink(t))) << t;
}
