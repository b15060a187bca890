/*
 * Checks the conversion between print font sizes, kept as text, and the smaller canvas sizes,
 * along with stored-size parsing, character set numbers and the font list. Sizes the table lacks
 * fall back to the pair 16 and 8.25.
 */
#include <gtest/gtest.h>

#include "platform/page/Fonts.h"

using namespace tv;

TEST(PlatformFonts, SizeTableMapsBothWays)
{
    const struct { const char* print; float screen; } table[] = {
        {"8", 3.75f}, {"9", 4.5f}, {"10", 5.25f}, {"12", 6.0f}, {"14", 6.75f}, {"16", 8.25f},
        {"18", 9.0f}, {"20", 9.75f}, {"22", 11.25f}, {"24", 12.0f}, {"26", 12.75f},
    };
    for (const auto& row : table) {
        EXPECT_EQ(GetScreenFontSize(row.print), row.screen) << row.print;
        EXPECT_EQ(GetPrintFontSize(row.screen), row.print) << row.screen;
        // A stored print size reads back as its canvas size.
        EXPECT_DOUBLE_EQ(ParseFontSizeSetting(QString::fromLatin1(row.print)), row.screen) << row.print;
    }
    EXPECT_EQ(GetScreenFontSize("15"), 8.25f);
    EXPECT_EQ(GetScreenFontSize(" 16"), 8.25f);
    EXPECT_EQ(GetPrintFontSize(8.0f), "16");
    // 8 and 9 convert through the table but are not offered in the list.
    EXPECT_EQ(FillComboFontSize(), QStringList({"10", "12", "14", "16", "18", "20", "22", "24", "26"}));
}

TEST(PlatformFonts, ParseStoredSizes)
{
    // A print size in the table wins over reading the number as a canvas size: 9 gives 4.5,
    // although 9 is also the canvas size of 18. 8.25 is no print size, so it stays as it is.
    const struct { const char* stored; double expected; } cases[] = {
        {"18", 9}, {"9", 4.5}, {"8.25", 8.25}, {"8,25", 8.25}, {"24pt", 12}, {"12", 6},
        {"11.25", 11.25}, {"", 8.25}, {"garbage", 8.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseFontSizeSetting(QString::fromLatin1(c.stored)), c.expected) << c.stored;
    EXPECT_DOUBLE_EQ(ParseFontSizeSetting(9.0), 4.5);
    EXPECT_DOUBLE_EQ(ParseFontSizeSetting(12.75), 12.75);
}

TEST(PlatformFonts, CharacterSets)
{
    EXPECT_EQ(SetCharSet("Western"), 0);
    EXPECT_EQ(SetCharSet("Cyrillic"), 204);
    // Names match by exact case, so this one gets 0, as an unknown name does.
    EXPECT_EQ(SetCharSet("cyrillic"), 0);
    EXPECT_EQ(SetCharSet("Central European"), 238);
    EXPECT_EQ(SetCharSet("Hebrew"), 177);
    EXPECT_EQ(SetCharSet("Klingon"), 0);
}

TEST(PlatformFonts, FontListOffersTheStandInFamilies)
{
    const QStringList fonts = GetEnumeratedFonts();
    ASSERT_TRUE(fonts.contains("Liberation Sans"));
    EXPECT_TRUE(fonts.contains("Arial"));
    EXPECT_TRUE(fonts.contains("Times New Roman"));
    EXPECT_TRUE(fonts.contains("Liberation Serif"));
    // A family must be listed once, not repeated.
    EXPECT_EQ(fonts.count("Arial"), 1);
}
