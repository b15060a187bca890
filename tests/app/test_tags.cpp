/*
 * Checks the helpers that keep small key and value pairs inside an element's tag text, plus a few
 * for letters, articles, row counts and widths. A tag is a run of |KEY=value items: SetTagValue
 * upper-cases the key and replaces or appends an item, and GetTagValue reads one back. Both match
 * a key by prefix and act on the last match, so several cases are about which item is hit.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/Utilities.h"
#include "platform/page/Element.h"

namespace {
// The smallest concrete element. cloneForLoad returns a blank one, so it does not carry the tag
// over itself.
class TagElement : public tv::Element {
public:
    QString typeName() const override { return QStringLiteral("Label"); }
    std::unique_ptr<tv::Element> cloneForLoad() const override { return std::make_unique<TagElement>(); }
};

// One row for both tag tests: start is the tag before the call. The reading test leaves value null
// and never uses it.
struct TagCase {
    const char* start;
    const char* key;
    const char* value;
    const char* expected;
};
}  // namespace

TEST(TagsUtilities, SetTagValueWritesReplacesAndAppends)
{
    const TagCase cases[] = {
        {"", "Print", "True", "|PRINT=True"},                       // first item: leading separator
        {"|PRINT=True", "print", "Rectangle", "|PRINT=Rectangle"},  // same key in other case replaces
        {"|PRINT=True", "Group", "HdrFtr", "|PRINT=True|GROUP=HdrFtr"},
        {"|A=1|B=2", "a", "3", "|A=3|B=2"},  // replaced in place, order kept
        {"|ANSWERCOLOR=True", "Answer", "x", "|ANSWER=x"},  // prefix match acts on the longer key
        {"|PRINTWIDTH=4|PRINT=True", "Print", "R", "|PRINTWIDTH=4|PRINT=R"},  // the last match wins
        {"|PRINT=True|PRINTWIDTH=4", "Print", "R", "|PRINT=True|PRINT=R"},
        {"Exp", "Hidden", "1", "Exp|HIDDEN=1"},  // a plain tag keeps its text before the item
        {"", "Angle", "", "|ANGLE="},
    };
    for (const auto& c : cases) {
        TagElement e;
        e.setTag(QString::fromUtf8(c.start));
        const QString r = tv::SetTagValue(e, QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(e.tag(), QString::fromUtf8(c.expected)) << c.start << " " << c.key;
        EXPECT_EQ(r, e.tag());
    }
}

TEST(TagsUtilities, GetTagValueMatchesByPrefixLastWins)
{
    // The key Print also matches PRINTWIDTH, so the order of the items decides between 8 and True.
    const TagCase cases[] = {
        {"", "Print", nullptr, ""},
        {"|ANSWERCOLOR=True", "Answer", nullptr, "True"},
        {"|ANSWERCOLOR=True", "answercolor", nullptr, "True"},
        {"Exp", "Group", nullptr, ""},
        {"Exp", "Exp", nullptr, "Exp"},  // an item without "=" is returned whole
        {"|ANGLE=", "Angle", nullptr, ""},
        {"|EXPR=a=b|X=1", "Expr", nullptr, "a=b"},  // everything after the first "="
        {"|PRINT=True|PRINTWIDTH=8", "Print", nullptr, "8"},
        {"|PRINTWIDTH=8|PRINT=True", "Print", nullptr, "True"},
        {"|GROUP=HdrFtr", "Grp", nullptr, ""},
        {"|MIXEDNUMBER1=True|MIXEDNUMBER2=False", "MixedNumber", nullptr, "False"},
    };
    for (const auto& c : cases) {
        TagElement e;
        e.setTag(QString::fromUtf8(c.start));
        EXPECT_EQ(tv::GetTagValue(e, QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << c.start << " " << c.key;
    }
    // A null element must throw; an empty text would look like a key that is absent.
    tv::Element* none = nullptr;
    EXPECT_THROW(tv::GetTagValue(none, "Print"), std::invalid_argument);
}

TEST(TagsUtilities, LoadedElementsInheritTemplateTag)
{
    tv::ElementHost host;
    auto* t = host.addAt<TagElement>("lblAnswer", 1, nullptr);
    // Written to element 1 before element 5 is loaded, so the loaded element can only have it from
    // there.
    tv::SetTagValue(t, "AnswerColor", "True");
    auto* e = host.load("lblAnswer", 5);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(tv::GetTagValue(e, "AnswerColor"), "True");
}

TEST(TagsUtilities, LettersArticlesRowsAndWidths)
{
    // Capitals end at 26 and small letters run from 28 to 41: 41 is 13 past 28, and n is 13 past
    // a. Positions 0, 42 and -3 give an empty text.
    const std::pair<int, const char*> letters[] = {{1, "A"}, {26, "Z"}, {28, "a"}, {41, "n"}, {0, ""}, {42, ""}, {-3, ""}};
    for (auto [pos, text] : letters)
        EXPECT_EQ(tv::GetLetter(pos), QString::fromUtf8(text)) << pos;
    // Position 27 differs from both neighbours.
    EXPECT_NE(tv::GetLetter(27), tv::GetLetter(26));
    EXPECT_NE(tv::GetLetter(27), tv::GetLetter(28));
    EXPECT_FALSE(tv::GetLetter(27).isEmpty());

    // The first letter is compared as written, so apple takes an but Apple takes a.
    const std::pair<const char*, const char*> articles[] = {
        {"apple", "an"}, {"Apple", "a"}, {"", "a"}, {"umbrella", "an"}, {"pear", "a"}, {"8", "a"}};
    for (auto [w, a] : articles)
        EXPECT_EQ(tv::GetArticle(QString::fromUtf8(w)), QString::fromUtf8(a)) << w;

    // Count, items per row, rows. The division rounds up, so 25 / 4 gives 7 and -5 / 4 = -1.25
    // gives -1. Zero items per row gives 0 instead of dividing.
    const int rows[][3] = {{25, 4, 7}, {24, 4, 6}, {5, 0, 0}, {1, 3, 1}, {0, 4, 0}, {-5, 4, -1}};
    for (const auto& r : rows)
        EXPECT_EQ(tv::GetRowCount(r[0], r[1]), r[2]) << r[0] << "/" << r[1];

    tv::ElementHost host;
    host.addAt<TagElement>("lblNum", 1, nullptr)->setWidth(10);
    host.load("lblNum", 2)->setWidth(30);
    host.load("lblNum", 4)->setWidth(20);  // 3 is missing and skipped
    const tv::ElementArray<> numbers = host.array(QStringLiteral("lblNum"));
    // The second argument is the highest index looked at: up to 4 the widths are 10, 30 and 20, up
    // to 1 only 10, and up to 0 there is none.
    EXPECT_EQ(tv::GetMaxWidth(numbers, 4), 30);
    EXPECT_EQ(tv::GetMaxWidth(numbers, 1), 10);
    EXPECT_EQ(tv::GetMaxWidth(numbers, 0), 0);
}

TEST(TagsUtilities, SuccessiveWritesKeepEveryItemReadable)
{
    // One tag written again and again: after each write the whole text and every key read back.
    struct Step {
        const char* key;
        const char* value;
        const char* text;
    };
    // The UTF-8 bytes are split from the letters after them because b and B are hex digits and
    // would join the \x escape. No key here is a prefix of another, so the last-match rule does
    // not disturb the read-back.
    const Step steps[] = {
        {"Width", "10", "|WIDTH=10"},
        {"Print", "True", "|WIDTH=10|PRINT=True"},
        {"width", "7", "|WIDTH=7|PRINT=True"},          // shorter: the item after it moves left
        {"Width", "12345", "|WIDTH=12345|PRINT=True"},  // longer: it moves right
        {"Note", "a|B=2", "|WIDTH=12345|PRINT=True|NOTE=a|B=2"},  // a value that makes two items
        {"b", "3", "|WIDTH=12345|PRINT=True|NOTE=a|B=3"},
        {"Print", "True", "|WIDTH=12345|PRINT=True|NOTE=a|B=3"},  // the same value again
        {"\xc3\xbc" "ber", "1", "|WIDTH=12345|PRINT=True|NOTE=a|B=3|\xc3\x9c" "BER=1"},
        {"\xc3\x9c" "BER", "2", "|WIDTH=12345|PRINT=True|NOTE=a|B=3|\xc3\x9c" "BER=2"},
        {"Width", "", "|WIDTH=|PRINT=True|NOTE=a|B=3|\xc3\x9c" "BER=2"},
    };
    TagElement e;
    // Mirrors the tag by upper-case key. NOTE is set back to a, because its value ends at the next
    // separator; try_emplace adds B=2 once and leaves the later 3 alone.
    std::map<QString, QString> written;
    for (const Step& s : steps) {
        tv::SetTagValue(e, QString::fromUtf8(s.key), QString::fromUtf8(s.value));
        EXPECT_EQ(e.tag(), QString::fromUtf8(s.text)) << s.key;
        written[QString::fromUtf8(s.key).toUpper()] = QString::fromUtf8(s.value);
        // The item a value with "|" split off reads as its own key.
        if (written.count("NOTE"))
            written["NOTE"] = QStringLiteral("a"), written.try_emplace(QStringLiteral("B"), QStringLiteral("2"));
        for (const auto& [key, value] : written)
            EXPECT_EQ(tv::GetTagValue(e, key.toLower()), value) << "after " << s.key << ": " << key.toStdString();
    }
}
