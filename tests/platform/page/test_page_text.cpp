#include <gtest/gtest.h>

#include "page_test_fonts.h"

#include "platform/page/TextMetrics.h"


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
