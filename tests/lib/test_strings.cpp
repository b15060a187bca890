/*
 * Checks the text helpers for letter case, replacing, counting, filtering, delimited fields and
 * control characters. Each call gets a literal input and is compared with an exact result, so the
 * tests share no state and can run in any order. Many rows fix results that a rewrite could easily
 * change, such as overlapping matches or a field number past the end.
 */
#include <gtest/gtest.h>

#include "lib/Strings.h"

using namespace tv;

// Mode 1 gives lower case, 2 upper case and 3 a capital at each word start with the rest lowered.
// In mode 3 a letter after a non-letter starts a word, so a digit, apostrophe or hyphen brings a
// capital: "3rd" becomes "3Rd".
TEST(LibStrings, CaseConvertModes)
{
    EXPECT_EQ(CaseConvert("HELLO world", 3), "Hello World");
    EXPECT_EQ(CaseConvert("o'neil smith", 3), "O'Neil Smith");
    EXPECT_EQ(CaseConvert("3rd street", 3), "3Rd Street");
    EXPECT_EQ(CaseConvert("jean-luc", 3), "Jean-Luc");
    // Letters from "à" upwards count as letters: no capital after them.
    EXPECT_EQ(CaseConvert(QString::fromUtf8("ÉCOLE émile"), 3), QString::fromUtf8("École Émile"));
    EXPECT_EQ(CaseConvert("MiXeD", 1), "mixed");
    EXPECT_EQ(CaseConvert("MiXeD", 2), "MIXED");
    // An unknown mode gives empty text, not the input.
    EXPECT_EQ(CaseConvert("HELLO world", 7), "");
    EXPECT_EQ(CaseConvert("", 3), "");
}

// The last argument asks for a case-sensitive search when true.
TEST(LibStrings, ReplaceStringComparisonAndNoRescan)
{
    EXPECT_EQ(ReplaceString("a and b and c", "and", "or", true), "a or b or c");
    EXPECT_EQ(ReplaceString("a AND b and c", "and", "or", true), "a AND b or c");
    EXPECT_EQ(ReplaceString("a AND b and c", "and", "or", false), "a or b or c");
    // Each replacement is passed over, not searched again: three letters become six, where a
    // rescan would find new matches without end.
    EXPECT_EQ(ReplaceString("aaa", "a", "aa", true), "aaaaaa");
    EXPECT_EQ(ReplaceString("n+n", "n", "", true), "+");
    EXPECT_EQ(ReplaceString("abc", "", "x", true), "abc");  // must not loop
}

TEST(LibStrings, CountingAndFiltering)
{
    EXPECT_EQ(CountOccurrences("n+n=2n", "n"), 3);
    // Matches may overlap: "aa" is found at the first and at the second letter.
    EXPECT_EQ(CountOccurrences("aaa", "aa"), 2);
    EXPECT_EQ(CountOccurrences("abc", ""), 0);
    // The decimal point goes too, so the result is a run of digits and not the amount.
    EXPECT_EQ(GetDigitsOnly("$12.50"), "1250");
    EXPECT_EQ(GetDigitsOnly("24pt"), "24");
    EXPECT_EQ(StripChars("1,234", ","), "1234");
    // With two characters given nothing is removed, although ",2" occurs in the text. The argument
    // acts neither as a set of characters nor as a substring.
    EXPECT_EQ(StripChars("1,234", ",2"), "1,234");
    EXPECT_EQ(CapitalizeFirstLetter("apples"), "Apples");
    EXPECT_EQ(CapitalizeFirstLetter(""), "");
    EXPECT_EQ(CountWords("  two  words "), 2);
    // Only blanks part words here; a tab does not.
    EXPECT_EQ(CountWords("tab\tjoined"), 1);
    EXPECT_EQ(CountWords(""), 0);
    EXPECT_FALSE(ContainsAlpha("-123"));
    // The name is narrower than the result: a point or a blank counts too, while digits and a
    // minus do not.
    EXPECT_TRUE(ContainsAlpha("1.5"));
    EXPECT_TRUE(ContainsAlpha("1 2"));
    EXPECT_FALSE(ContainsAlpha(""));
}

TEST(LibStrings, DelimitedFields)
{
    struct Case { const char* text; int n; const char* expected; };
    // Fields are numbered from 1.
    const Case cases[] = {
        {"a,b,c", 1, "a"}, {"a,b,c", 2, "b"}, {"a,b,c", 3, "c"},
        {",b", 1, ",b"},       // a delimiter in first place does not end the first field
        {"a,,c", 2, ""},       // empty field
        {"a,b", 3, "a"},       // past the last field starts again from the first
        {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDelimitedWord(c.text, c.n, ","), c.expected) << c.text << " field " << c.n;
    EXPECT_EQ(GetDelimitedWord("a|b", 2, "|x"), "b");  // only the first character delimits
    EXPECT_EQ(CountDelimitedWords("a,b,c", ","), 3);
    // Empty text still counts as one field.
    EXPECT_EQ(CountDelimitedWords("", ","), 1);
}

TEST(LibStrings, ControlCharactersAreLeftOutWordsKeptApart)
{
    // The input is a QString because a NUL would end a plain C string early.
    struct Case { QString text; const char* expected; };
    const Case cases[] = {
        {QStringLiteral("Unit") + QChar(0) + QStringLiteral("7"), "Unit7"},                // NUL leaves nothing
        {QStringLiteral("A") + QChar(27) + QStringLiteral("[2J B"), "A[2J B"},             // nor does ESC
        {QStringLiteral("Week\r\n3"), "Week 3"},                                           // a line break parts words
        {QStringLiteral("Week\r\n\t3"), "Week 3"},                                         // with one blank
        {QStringLiteral("Week \r\n 3"), "Week  3"},                                        // the text's own stay
        {QStringLiteral("\r\nTitle\n\n"), "Title"},                                        // none at the ends
        {QStringLiteral("Caf") + QChar(0xE9) + QChar(0x85) + QStringLiteral("ok"), "Caf\u00e9 ok"},  // C1 line end
        {QStringLiteral("Na") + QChar(0x81) + QStringLiteral("me"), "Name"},               // C1 code
        {QStringLiteral("plain text"), "plain text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutControlCharacters(c.text), QString::fromUtf8(c.expected)) << c.text.toStdString();
        // The check must be true exactly where cleaning changes the text, so the expected value
        // comes from comparing the two columns.
        EXPECT_EQ(HasControlCharacter(c.text), c.text != QString::fromUtf8(c.expected)) << c.text.toStdString();
    }
}
