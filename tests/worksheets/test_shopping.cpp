// Money: Shopping: the item and name list files, the price box, and over many seeded pages
// per option set every problem's answer against an exact computation written here from the
// items, quantities and rates the problem names (sum, discount then tax, change); the
// template deal-out, pronouns, the messages, the answer key, the layout on every paper and
// saved pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/AppState.h"
#include "layout_check.h"
#include "lib/Win1252.h"
#include "lib/runtime/NumberLocale.h"
#include "page_output.h"
#include "platform/controls/ListGrid.h"
#include "support/sweep.h"
#include "tables_fixture.h"
#include "worksheets/money/ShoppingLists.h"
#include "worksheets/money/ShoppingProblems.h"
#include "worksheets/money/frmMoneyShopping.h"

namespace test_shopping {

using namespace tv;
using namespace tv::test;

namespace {
using Window = TablesWindow<frmMoneyShopping>;

struct TestItem {
    const char* singular;
    const char* plural;
    long long low, high;
};
const TestItem kItems[] = {
    {"pencil", "pencils", 25, 75},       {"eraser", "erasers", 30, 90},     {"ruler", "rulers", 99, 199},
    {"notebook", "notebooks", 149, 349}, {"orange", "oranges", 39, 99},     {"kite", "kites", 799, 1999},
    {"umbrella", "umbrellas", 599, 1499}, {"backpack", "backpacks", 1499, 3499}, {"yo-yo", "yo-yos", 149, 399},
    {"globe", "globes", 1999, 3999},
};

QString dollars(long long cents)
{
    QString whole = QString::number(cents / 100);
    for (int k = int(whole.size()) - 3; k > 0; k -= 3)
        whole.insert(k, QLatin1Char(','));
    return QStringLiteral("$%1.%2").arg(whole).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(win1252::encode(text));
}

// A window whose lists are files of the test's own.
struct ShopWindow : Window {
    QTemporaryDir lists;
    explicit ShopWindow(std::uint64_t seed = 1, int paper = Letter, int items = 10,
                        const QString& names = QStringLiteral("Kim|f\rLee|m\rAlex|\rMo|M"))
        : Window("frmMoneyShopping", seed, paper)
    {
        QStringList lines;
        for (int i = 0; i < items; ++i)
            lines << QStringLiteral("True|%1|%2|%3|%4").arg(kItems[i].singular, kItems[i].plural, dollars(kItems[i].low),
                                                             dollars(kItems[i].high));
        App().OptionSettings.ListItemsPath = lists.filePath("items.txt");
        App().OptionSettings.ListNamesPath = lists.filePath("names.txt");
        writeFile(App().OptionSettings.ListItemsPath, lines.join('\r'));
        writeFile(App().OptionSettings.ListNamesPath, names);
        messages.clear();
    }
    void checkTemplates(const std::set<int>& ids) const
    {
        ListGrid* grid = form->templateGrid();
        for (int row = 0; row < grid->rows(); ++row)
            grid->setCellChecked(row, 1, ids.count(grid->cellData(row, 2).toInt()) ? flexChecked : flexUnchecked);
    }
};

long long halfEvenDiv(long long a, long long b)  // a / b rounded, halves to even (a, b > 0)
{
    const long long q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 == 1))
        return q + 1;
    return q;
}

const QRegularExpression& cached(const QString& pattern)
{
    static std::map<QString, QRegularExpression> all;
    auto it = all.find(pattern);
    if (it == all.end())
        it = all.emplace(pattern, QRegularExpression(pattern)).first;
    return it->second;
}

// The problem's answer worked out here from what its text names: returns the expected
// answer text and which template family it belongs to.
struct Worked {
    QString answer;
    int group = -1;
    bool kinds = false;
};

Worked work(const QString& q, const std::map<QString, long long>& bySingular, const std::map<QString, long long>& byPlural,
            int tax, int discount)
{
    Worked w;
    static const QStringList quantityWords = {"two", "three", "four", "five"};
    long long cents = 0;
    int pieces = 0;
    for (const auto& [singular, price] : bySingular) {
        const QRegularExpression& re = cached(QStringLiteral("\\b(a|an) %1\\b(?!s)").arg(QRegularExpression::escape(singular)));
        for (auto it = re.globalMatch(q); it.hasNext();) {
            const auto m = it.next();
            const bool vowel = QStringLiteral("aeiou").contains(singular[0]);
            EXPECT_EQ(m.captured(1), vowel ? "an" : "a") << q.toStdString();
            cents += price;
            ++pieces;
        }
    }
    int kinds = 0;
    for (const auto& [plural, price] : byPlural) {
        const QRegularExpression& re =
            cached(QStringLiteral("\\b(two|three|four|five) %1\\b").arg(QRegularExpression::escape(plural)));
        for (auto it = re.globalMatch(q); it.hasNext();) {
            const auto m = it.next();
            cents += (quantityWords.indexOf(m.captured(1)) + 2) * price;
            ++kinds;
        }
    }
    EXPECT_TRUE((pieces >= 2 && pieces <= 4 && kinds == 0) || (kinds >= 1 && kinds <= 3 && pieces == 0)) << q.toStdString();
    w.kinds = kinds > 0;
    const bool hasTax = q.contains("sales tax");
    const bool hasDiscount = q.contains("discount") || q.contains("off the regular price") || q.contains("reduced by");
    if (hasTax) {
        EXPECT_TRUE(q.contains(QStringLiteral("%1%").arg(tax)) || q.contains(QStringLiteral(" percent sales tax")) ||
                    q.contains(QStringLiteral("sales tax of ")) || q.contains("sales tax is") || q.contains("sales tax was"))
            << q.toStdString();
    }
    // Amounts in ten-thousandths.
    long long amount = cents * 100;
    if (hasDiscount)
        amount = cents * (100 - discount);
    if (hasTax)
        amount = halfEvenDiv(amount * (100 + tax), 100);
    static const QRegularExpression paidRe("\\$([\\d,]+)\\.(\\d\\d)");
    const auto paid = paidRe.match(q);
    if (paid.hasMatch()) {
        const long long p = QString(paid.captured(1)).remove(',').toLongLong() * 100 + paid.captured(2).toLongLong();
        // Next five (halves to even) or next ten above the sum.
        const long long units = halfEvenDiv(cents, 100);
        const long long five = (units / 5 * 5 + 5) * 100, ten = (cents / 100 / 10 * 10 + 10) * 100;
        EXPECT_TRUE(p == five || p == ten) << q.toStdString();
        EXPECT_GT(p, cents);
        amount = (p - cents) * 100;
        w.group = 2;
    }
    // To cents, halves away from zero.
    const long long answerCents = (amount + 50) / 100;
    w.answer = dollars(answerCents);
    if (w.group < 0)
        w.group = hasTax && hasDiscount ? 7 : hasTax ? 3 : hasDiscount ? 5 : 0;
    return w;
}

std::map<QString, long long> boxPrices(const Window& w, bool plural)
{
    std::map<QString, long long> out;
    for (int k = 1; k <= 8; ++k) {
        const QString caption = w.caption("lblItem", k);
        const QString singular = caption.section(" = ", 0, 0);
        const QString price = caption.section(" = ", 1);
        static const QRegularExpression re("^\\$(\\d+)\\.(\\d\\d)$");
        const auto m = re.match(price);
        EXPECT_TRUE(m.hasMatch()) << caption.toStdString();
        const long long cents = m.captured(1).toLongLong() * 100 + m.captured(2).toLongLong();
        for (const TestItem& it : kItems)
            if (singular == it.singular) {
                EXPECT_GE(cents, it.low);
                EXPECT_LE(cents, std::max(it.low, it.high - 1));
                out[plural ? QString(it.plural) : singular] = cents;
            }
    }
    EXPECT_EQ(out.size(), 8u);
    return out;
}

void sweep(const std::set<int>& ids, const QString& tax, const QString& discount, int questions, std::uint64_t seed,
           int pages)
{
    ScopedNumberLocale us(NumberLocale::english());
    ShopWindow w(seed);
    w.checkTemplates(ids);
    w.box("txtTax")->setText(tax);
    w.box("txtDiscount")->setText(discount);
    w.box("txtQuestions")->setText(QString::number(questions));
    std::map<int, int> seen;
    for (int page = 0; page < Sweep(pages); ++page) {
        if (page == 0)
            w->Generate();
        else
            w->Questions();
        const auto singular = boxPrices(w, false), plural = boxPrices(w, true);
        for (int i = 1; i <= questions; ++i) {
            const QString q = w.caption("lblQuestion", i);
            const Worked expected = work(q, singular, plural, tax.toInt(), discount.toInt());
            ASSERT_EQ(w.caption("lblAnswer", i), expected.answer) << q.toStdString();
            ++seen[expected.group * 2 + expected.kinds];
            ASSERT_FALSE(q.contains('{')) << q.toStdString();
        }
    }
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("; ").toStdString();
    EXPECT_GE(seen.size(), std::min<std::size_t>(ids.size(), 2));
}

// Whether a text holds a control character (NUL, BEL, escape ...), as random bytes do.
bool HoldsControlCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A list file written over the one the settings name.
void WriteListFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

TEST(ShoppingLists, FilesRoundTripAndCellsNeverShiftFields)
{
    QTemporaryDir dir;
    ScopedNumberLocale us(NumberLocale::english());
    // A file of the program's own: read and written again, byte for byte ("€" included).
    const QString items = QStringLiteral(u"True|cr\u00E8me br\u00FBl\u00E9e|cr\u00E8mes|$1.25|$2.00\r"
                                         u"False|euro coin \u20AC|euro coins \u20AC|$0.05|$0.10");
    const QString path = dir.filePath("items.txt");
    writeFile(path, items);
    const auto rows = ReadItemList(path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].used);
    EXPECT_FALSE(rows[1].used);
    EXPECT_EQ(rows[1].singular, QStringLiteral(u"euro coin \u20AC"));
    const QString again = dir.filePath("again.txt");
    ASSERT_TRUE(WriteItemList(again, rows).ok);
    QFile a(path), b(again);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    // Awkward files: LF and CRLF line ends, blank singulars and names dropped, extra "|"
    // kept in the last cell, short lines, prices from their digits only (2 is 2 cents; more
    // than nine digits is no price, and stays as it was written), an empty use mark
    // unchecked.
    const auto parsed = ParseItemList("True|a|as|1.5|2\n|b|bs|1|2\r\n True |   |x|1|2\rTrue|c|cs|$1,000.00|12345678901|x|y\rd");
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[0].low, "$0.15");
    EXPECT_EQ(parsed[0].high, "$0.02");
    EXPECT_FALSE(parsed[1].used);
    EXPECT_EQ(parsed[2].low, "$1,000.00");
    EXPECT_EQ(parsed[2].high, "12345678901 x y");
    EXPECT_FALSE(HasMoneyPrices(parsed[2]));
    EXPECT_TRUE(HasMoneyPrices(parsed[0]));
    for (const char* notMoney : {"12345678901", "$99999999999.99", "$abc", "nan", "", "."})
        EXPECT_FALSE(PriceCents(notMoney).has_value()) << notMoney;
    EXPECT_EQ(PriceCents("$9,999,999.99"), 999999999);
    EXPECT_EQ(PriceCents("$0.00"), 0);
    EXPECT_FALSE(parsed[2].used && parsed[2].singular != "c");
    // Cells that hold "|", CR or LF are written with blanks, so the list reads back the same.
    const std::vector<NameRow> names = {{"Ann|Marie", "f"}, {"Bo\rB", "m\n"}};
    const QString text = NameListText(names);
    const auto back = ParseNameList(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "Ann Marie");
    EXPECT_EQ(back[1].name, "Bo B");
    EXPECT_EQ(back[1].gender, "m ");
    // In a comma-decimal locale the digits are read the same.
    ScopedNumberLocale de(NumberLocale::german());
    EXPECT_EQ(PriceText(*PriceCents("$1.25")), QStringLiteral(u"1,25 \u20AC"));
}

TEST(Shopping, PriceBoxStepsAndTheEightItems)
{
    ScopedNumberLocale us(NumberLocale::english());
    std::vector<ItemRow> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back({true, QStringLiteral("i%1").arg(i), QStringLiteral("is%1").arg(i), "$2.50", "$2.99"});
    SeededRandom seeded(3);
    for (auto [step, expected] : std::vector<std::pair<int, long long>>{{100, 200}, {0, -1}}) {
        for (int round = 0; round < 50; ++round) {
            const auto box = DrawPriceBox(rows, step);
            ASSERT_EQ(box.size(), 8u);
            std::set<QString> names;
            for (const PricedItem& it : box) {
                names.insert(it.singular);
                if (expected > 0)
                    ASSERT_EQ(it.cents, expected);
                else
                    ASSERT_TRUE(it.cents >= 250 && it.cents <= 298) << it.cents;
            }
            ASSERT_EQ(names.size(), 8u);
        }
    }
    // 20 to 80 cents rounded down to a dollar is 0: one step.
    for (ItemRow& r : rows)
        r.low = "$0.20", r.high = "$0.80";
    for (const PricedItem& it : DrawPriceBox(rows, 100))
        EXPECT_EQ(it.priceText, "$1.00");
    // Low equal to high: that price.
    for (ItemRow& r : rows)
        r.low = r.high = "$1.37";
    for (const PricedItem& it : DrawPriceBox(rows, 5))
        EXPECT_EQ(it.cents, 135);
    rows[0].used = false;
    EXPECT_TRUE(DrawPriceBox(rows, 1).empty());
}

TEST(Shopping, AmountsAndPronouns)
{
    ScopedNumberLocale us(NumberLocale::english());
    // The worked example: 1.75 less 20% is 1.40, with 5% tax 1.47.
    EXPECT_EQ(MoneyText(Taxed(Discounted(Currency::fromDecimal(*Decimal::fromString(u"1.75")), 20), 5)), "$1.47");
    const struct {
        const char16_t* sum;
        const char* five;
        const char* ten;
    } change[] = {{u"9.99", "$15.00", "$10.00"}, {u"12.49", "$15.00", "$20.00"}, {u"14.60", "$20.00", "$20.00"},
                  {u"20.00", "$25.00", "$30.00"}, {u"12.50", "$15.00", "$20.00"}, {u"13.50", "$15.00", "$20.00"}};
    for (const auto& c : change) {
        const Currency sum = Currency::fromDecimal(*Decimal::fromString(c.sum));
        EXPECT_EQ(MoneyText(PaidNextFive(sum)), c.five) << QString::fromUtf16(c.sum).toStdString();
        EXPECT_EQ(MoneyText(PaidNextTen(sum)), c.ten);
    }
    EXPECT_EQ(PersonOf({"Kim", "f"}).his, "her");
    EXPECT_EQ(PersonOf({"Mo", "M"}).he, "she");
    EXPECT_EQ(PersonOf({"Alex", "  "}).him, "him");
    EXPECT_EQ(PersonOf({"Lee", "m"}).his, "his");
}

// A name longer than a page holds is cut at a word break and ends in an ellipsis; names
// shortened for a crowded page keep telling their items apart.
TEST(Shopping, NamesAreCutToWhatAPageHolds)
{
    const QString sixty = "extra large box of washable coloured markers for the classroom";
    EXPECT_EQ(NameOnPage("pencil", 50), "pencil");
    EXPECT_EQ(NameOnPage(QString(50, 'a'), 50), QString(50, 'a'));
    EXPECT_EQ(NameOnPage(sixty, 50), QStringLiteral(u"extra large box of washable coloured markers for\u2026"));
    EXPECT_EQ(NameOnPage(QString(60, 'b'), 50), QString(49, 'b') + QChar(0x2026));
    const QString person = PersonOf({QString("Anna ").repeated(20), "f"}).name;
    EXPECT_LE(person.size(), 30);
    EXPECT_TRUE(person.endsWith(QStringLiteral(u"Anna\u2026"))) << person.toStdString();

    // A name cut when it was read, shortened again for a crowded page, carries one ellipsis.
    for (int length : {8, 12, 20, 40})
        for (const QString& name : ShortenedNames({NameOnPage(sixty, 50), person, NameOnPage(QString(60, 'b'), 50)}, length))
            EXPECT_EQ(name.count(QChar(0x2026)), 1) << length << ": " << name.toStdString();

    const std::vector<QString> names = {"box of crayons with 24 colours", "box of crayons with 64 colours",
                                        "box of crayons with 24 colours", "pencil", sixty};
    const std::vector<QString> shortened = ShortenedNames(names, 12);
    EXPECT_EQ(shortened[3], "pencil");
    EXPECT_EQ(shortened[0], shortened[2]);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_LT(shortened[i].size(), names[i].size() + (names[i].size() <= 12 ? 1 : 0)) << i;
        for (std::size_t j = 0; j < names.size(); ++j)
            if (names[i] != names[j]) {
                EXPECT_NE(shortened[i], shortened[j]) << i << " " << j;
            }
    }
}

TEST(Shopping, TotalsOverManyPages) { sweep({1000, 1001}, "5", "20", 10, 701, 1000); }
TEST(Shopping, PersonsAndChangeOverManyPages) { sweep({1002, 1003, 1004, 1005}, "5", "20", 12, 702, 1000); }
TEST(Shopping, TaxOverManyPages) { sweep({1006, 1007, 1008, 1009}, "8", "15", 12, 703, 1000); }
TEST(Shopping, DiscountOverManyPages) { sweep({1010, 1011, 1012, 1013}, "0", "35", 12, 704, 1000); }
TEST(Shopping, DiscountAndTaxOverManyPages) { sweep({1014, 1015, 1016, 1017}, "7", "25", 20, 705, 1000); }

// Items in use whose prices are not amounts of money ("$abc", "nan", more figures than a
// price holds) never reach the price box or an answer: no price is made up for them. The
// teacher is told once which lines were left out, and again when the list changes.
TEST(Shopping, PricesThatAreNoMoneyAreLeftOutAndNamedOnce)
{
    ScopedNumberLocale us(NumberLocale::english());
    ShopWindow w(31, Letter, 8);
    w.checkTemplates({1000, 1001, 1004, 1005});
    QStringList good;
    for (int i = 0; i < 8; ++i)
        good << QStringLiteral("True|%1|%2|%3|%4").arg(kItems[i].singular, kItems[i].plural, dollars(kItems[i].low),
                                                        dollars(kItems[i].high));
    const QStringList bad = {"True|doll|dolls|$abc|$2.00", "True|drum|drums|nan|nan", "False|flag|flags|x|y",
                             "True|bike|bikes|$1.00|$99999999999.99"};
    writeFile(App().OptionSettings.ListItemsPath, (good + bad).join('\r'));
    const QString told = "The prices of lines 9, 10 and 12 of the item list are not amounts of money, so those items "
                         "are left out of the price box. Use Edit Item List to correct them.";
    for (int page = 0; page < Sweep(200); ++page) {
        w->Generate();
        const auto singular = boxPrices(w, false), plural = boxPrices(w, true);
        for (int i = 1; i <= w.n(); ++i) {
            const QString q = w.caption("lblQuestion", i);
            ASSERT_EQ(w.caption("lblAnswer", i), work(q, singular, plural, 5, 20).answer) << q.toStdString();
        }
    }
    EXPECT_EQ(w.messages, QStringList{told});

    // Another list, one whose box cannot be filled: told how many items can be used.
    writeFile(App().OptionSettings.ListItemsPath, (good.mid(0, 7) + bad.mid(0, 1)).join('\r'));
    w.messages.clear();
    w->Generate();
    EXPECT_EQ(w.messages, QStringList{"Only 7 of the 8 items selected from the items list can be used: the prices of "
                                      "line 8 are not amounts of money, and at least 8 items are needed. Use Edit Item "
                                      "List to correct the prices or to select more items."});
}

// Prices as people write them are read by their figures, whatever the locale: letters,
// blanks and currency signs may stand around the figures. A minus sign, a bracket, anything
// but a point, comma, apostrophe or blank between the figures, or more than nine figures
// make a price no money.
TEST(ShoppingLists, PricesAreReadAsPeopleWriteThem)
{
    const std::vector<std::pair<QString, std::optional<long long>>> cases = {
        // Written by hand.
        {"25c", 25},
        {"50p", 50},
        {"5 cents", 5},
        {"60 pence", 60},
        {"$1.25 each", 125},
        {"5e", 5},
        {"5E", 5},
        {"e5", 5},
        {"5 eggs", 5},
        {QStringLiteral(u"5¢"), 5},
        {QStringLiteral(u"£0.50"), 50},
        {"$.99", 99},
        {"1'234.50", 123450},
        {"999999999", 999999999},
        // Written in a locale's currency format.
        {"$1.25", 125},
        {QStringLiteral(u"1,25 \u20AC"), 125},
        {"kr 12,50", 1250},
        {"$1,234.50", 123450},
        {"2", 2},
        {"US$ 1.25", 125},
        {"CHF 5.00", 500},
        {"12,50 kr.", 1250},
        {"1.25 USD", 125},
        {QStringLiteral(u"R$\u00A01,25"), 125},
        {QStringLiteral(u"1\u00A0234,50 z\u0142"), 123450},
        // No money.
        {"-5", std::nullopt},
        {"5-", std::nullopt},
        {"$-1.25", std::nullopt},
        {QStringLiteral(u"\u22125"), std::nullopt},
        {"(5)", std::nullopt},
        {"($1.25)", std::nullopt},
        {"1e308", std::nullopt},
        {"1.2e3", std::nullopt},
        {"5-6", std::nullopt},
        {"2 for $5", std::nullopt},
        {"5%", std::nullopt},
        {"$", std::nullopt},
        {"nan", std::nullopt},
        {"", std::nullopt},
        {"$99999999999", std::nullopt},
        {"1234567890", std::nullopt},
    };
    for (const NumberLocale& locale : {NumberLocale::english(), NumberLocale::german()}) {
        ScopedNumberLocale in(locale);
        for (const auto& [text, cents] : cases)
            EXPECT_EQ(PriceCents(text), cents) << text.toStdString() << " in " << locale.currencySymbol.toStdString();
    }
}

// A list written by hand, its prices as people write them, gives pages whose prices lie in
// the ranges the list gives, without a word.
TEST(Shopping, HandWrittenPricesAreReadByTheirFigures)
{
    ScopedNumberLocale us(NumberLocale::english());
    ShopWindow w(43);
    w.checkTemplates({1000, 1001});
    const char* const prices[][2] = {
        {"25c", "75c"},           {"30 cents", "90 cents"},   {"99p", "$1.99 each"}, {"$1.49 each", "$3.49 each"},
        {"39 pence", "99 pence"}, {"7.99 dollars", "19.99"},  {"USD 5.99", "14.99 USD"},
        {"\xA3" "14.99", "\xA3" "34.99"}, {"1.49 $", "3.99$"},     {"19.99E", "39.99e"},
    };
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("True|%1|%2|%3|%4")
                     .arg(kItems[i].singular, kItems[i].plural, QString::fromLatin1(prices[i][0]),
                          QString::fromLatin1(prices[i][1]));
    writeFile(App().OptionSettings.ListItemsPath, lines.join('\r'));
    for (int page = 0; page < 20; ++page) {
        w->Generate();
        const auto singular = boxPrices(w, false), plural = boxPrices(w, true);
        for (int i = 1; i <= w.n(); ++i) {
            const QString q = w.caption("lblQuestion", i);
            ASSERT_EQ(w.caption("lblAnswer", i), work(q, singular, plural, 5, 20).answer) << q.toStdString();
        }
    }
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("; ").toStdString();
}

// Prices that have figures but are no amounts of money ("-5", "1e308", "5-6") are left out
// as "$abc" is. With eight items selected of which three have such prices, the teacher is
// told how many can be used and that eight are needed.
TEST(Shopping, NegativeAndExponentPricesAreNoMoney)
{
    ScopedNumberLocale us(NumberLocale::english());
    ShopWindow w(41, Letter, 8);
    w.checkTemplates({1000, 1001});
    QStringList good;
    for (int i = 0; i < 8; ++i)
        good << QStringLiteral("True|%1|%2|%3|%4").arg(kItems[i].singular, kItems[i].plural, dollars(kItems[i].low),
                                                        dollars(kItems[i].high));
    const QStringList bad = {"True|glue stick|glue sticks|-5|-5", "True|stapler|staplers|1e308|1e308",
                             "True|doll|dolls|$abc|$2.00"};
    writeFile(App().OptionSettings.ListItemsPath, (good + bad.mid(0, 2) + QStringList{"True|bead|beads|5-6|$0.50"}).join('\r'));
    for (int page = 0; page < 20; ++page) {
        w->Generate();
        const auto singular = boxPrices(w, false), plural = boxPrices(w, true);
        for (int i = 1; i <= w.n(); ++i) {
            const QString q = w.caption("lblQuestion", i);
            ASSERT_EQ(w.caption("lblAnswer", i), work(q, singular, plural, 5, 20).answer) << q.toStdString();
        }
    }
    EXPECT_EQ(w.messages, QStringList{"The prices of lines 9, 10 and 11 of the item list are not amounts of money, so "
                                      "those items are left out of the price box. Use Edit Item List to correct them."});

    // Eight selected, five of them usable: the page keeps what it showed.
    writeFile(App().OptionSettings.ListItemsPath, (good.mid(0, 5) + bad).join('\r'));
    const QString before = w.caption("lblQuestion", 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        w.messages.clear();
        w->Generate();
        EXPECT_EQ(w.messages, QStringList{"Only 5 of the 8 items selected from the items list can be used: the prices "
                                          "of lines 6, 7 and 8 are not amounts of money, and at least 8 items are "
                                          "needed. Use Edit Item List to correct the prices or to select more items."});
        EXPECT_EQ(w.caption("lblQuestion", 1), before);
    }
}

// A name list line that is not printable text (random bytes: NUL and other control
// characters) never reaches a problem, and the teacher is told once which lines were left
// out; a list of nothing else gives no page.
TEST(Shopping, NamesThatAreNoTextAreLeftOutAndNamedOnce)
{
    ScopedNumberLocale us(NumberLocale::english());
    QFile fixture(QStringLiteral(TV_TEST_DATA_DIR "/lists/names_random_bytes.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray junk = fixture.readAll();
    ASSERT_TRUE(junk.contains('\0'));
    const auto writeNames = [](const QByteArray& bytes) { WriteListFile(App().OptionSettings.ListNamesPath, bytes); };
    ShopWindow w(43);
    w.checkTemplates({1002, 1003, 1004, 1005});
    w.box("txtQuestions")->setText("20");
    writeNames("Kim|f\r" + junk + "\rLee|m");
    const std::vector<NameRow> rows = ReadNameList(App().OptionSettings.ListNamesPath);
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 1; i + 1 < rows.size(); ++i)
        ASSERT_TRUE(HoldsControlCharacters(rows[i].name + rows[i].gender)) << i;
    for (int page = 0; page < 20; ++page) {
        w->Generate();
        for (int i = 1; i <= w.n(); ++i) {
            const QString q = w.caption("lblQuestion", i);
            EXPECT_FALSE(HoldsControlCharacters(q)) << q.toStdString();
            EXPECT_TRUE(q.contains("Kim") || q.contains("Lee")) << q.toStdString();
        }
    }
    EXPECT_EQ(w.messages, QStringList{"The names of lines 2, 3, 4 and 5 of the name list are not printable text, so "
                                      "those names are left out of the problems. Use Edit Name List to correct them."});

    writeNames(junk);
    const QString before = w.caption("lblQuestion", 1);
    w.messages.clear();
    w->Generate();
    EXPECT_EQ(w.messages, QStringList{"The names of lines 1, 2, 3 and 4 of the name list are not printable text, so "
                                      "no name is left for the problems. Use Edit Name List to correct them."});
    EXPECT_EQ(w.caption("lblQuestion", 1), before);
}

// An item line whose singular or plural is not printable text (random bytes: NUL and other
// control characters) never reaches the price box or a problem. The teacher is told once
// which lines were left out, in one box with the prices that are no money, and how many
// items can be used when too few are left.
TEST(Shopping, ItemNamesThatAreNoTextAreLeftOutWithBadPrices)
{
    ScopedNumberLocale us(NumberLocale::english());
    QFile fixture(QStringLiteral(TV_TEST_DATA_DIR "/lists/items_random_names.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // Glue stick and map are sound; the singular, the plural or both of lines 2 to 5 are
    // not, line 4 has no price either, and line 5 (wholly random) is not in use.
    const QList<QByteArray> junk = fixture.readAll().split('\r');
    ASSERT_EQ(junk.size(), 6);
    QList<QByteArray> good;
    for (int i = 0; i < 8; ++i)
        good << win1252::encode(QStringLiteral("True|%1|%2|%3|%4")
                                    .arg(kItems[i].singular, kItems[i].plural, dollars(kItems[i].low),
                                         dollars(kItems[i].high)));
    const auto writeItems = [](const QList<QByteArray>& lines) {
        WriteListFile(App().OptionSettings.ListItemsPath, lines.join('\r'));
    };
    std::set<QString> drawable = {"glue stick", "map"};
    for (int i = 0; i < 8; ++i)
        drawable.insert(kItems[i].singular);

    ShopWindow w(47);
    w.checkTemplates({1000, 1001, 1002, 1003});
    w.box("txtQuestions")->setText("20");
    writeItems(good + junk);
    std::set<QString> seen;
    for (int page = 0; page < Sweep(100); ++page) {
        w->Generate();
        for (int k = 1; k <= 8; ++k) {
            const QString singular = w.caption("lblItem", k).section(" = ", 0, 0);
            ASSERT_TRUE(drawable.count(singular)) << singular.toStdString();
            seen.insert(singular);
        }
        for (int i = 1; i <= w.n(); ++i)
            ASSERT_FALSE(HoldsControlCharacters(w.caption("lblQuestion", i))) << w.caption("lblQuestion", i).toStdString();
    }
    EXPECT_EQ(seen, drawable);
    EXPECT_EQ(w.messages, QStringList{"The prices of line 12 of the item list are not amounts of money and the names "
                                      "of lines 10, 11 and 12 are not printable text, so those items are left out of "
                                      "the price box. Use Edit Item List to correct them."});

    const QString before = w.caption("lblQuestion", 1);
    for (const auto& [lines, message] : std::vector<std::pair<QList<QByteArray>, QString>>{
             {good.mid(0, 4) + junk,
              "Only 6 of the 9 items selected from the items list can be used: the prices of line 8 are not amounts of "
              "money, the names of lines 6, 7 and 8 are not printable text, and at least 8 items are needed. Use Edit "
              "Item List to correct the prices and names or to select more items."},
             {good.mid(0, 7) + junk.mid(1, 1),
              "Only 7 of the 8 items selected from the items list can be used: the names of line 8 are not printable "
              "text, and at least 8 items are needed. Use Edit Item List to correct the names or to select more "
              "items."},
         }) {
        writeItems(lines);
        w.messages.clear();
        w->Generate();
        EXPECT_EQ(w.messages, QStringList{message});
        EXPECT_EQ(w.caption("lblQuestion", 1), before);
    }
    writeItems(good + junk.mid(2, 1));
    w.messages.clear();
    w->Generate();
    EXPECT_EQ(w.messages, QStringList{"The names of line 9 of the item list are not printable text, so that item is "
                                      "left out of the price box. Use Edit Item List to correct them."});
}

// A file that is no item list (random bytes, notes of another kind) is named as one that
// cannot be read, not as a list with too few items; the page keeps what it showed. A list
// written by hand without use marks is still a list.
TEST(Shopping, AFileThatIsNoItemListIsNamedAsUnreadable)
{
    ScopedNumberLocale us(NumberLocale::english());
    QFile fixture(QStringLiteral(TV_TEST_DATA_DIR "/lists/items_random_bytes.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray junk = fixture.readAll();
    for (const auto& [bytes, foreign] : std::vector<std::pair<QByteArray, bool>>{
             {junk, true},
             {"Shopping notes\r\nmilk, bread\r\n", true},
             {"?|\x01\x02|\x03|-5|x\r", true},
             {"", false},
             {" \r\n", false},
             {"|pencil|pencils|$0.25|$0.75", false},
             {"False|kite|kites|x|y", false}})
        EXPECT_EQ(IsForeignItemListText(win1252::decode(bytes)), foreign) << bytes.toHex().toStdString();

    ShopWindow w(53);
    w.checkTemplates({1000, 1001});
    w->Generate();
    const QString before = w.caption("lblQuestion", 1);
    WriteListFile(App().OptionSettings.ListItemsPath, junk);
    w.messages.clear();
    w->Generate();
    EXPECT_EQ(w.messages,
              QStringList{DataFileReadMessage(
                  App().OptionSettings.ListItemsPath, FileReadStatus::Unreadable,
                  "It is not an item list: none of its lines holds an item's use mark, singular, plural, low price and "
                  "high price, separated by \"|\". Use Edit Item List to open or make an item list.")});
    EXPECT_EQ(w.caption("lblQuestion", 1), before);
}

TEST(Shopping, NewWindowTemplatesMessagesAndTheAnswerKey)
{
    ScopedNumberLocale us(NumberLocale::english());
    ShopWindow w(9);
    w->Generate();
    EXPECT_EQ(w.n(), 10);
    EXPECT_EQ(w->CheckedTemplateIds(), (std::vector<int>{1000, 1001}));
    EXPECT_EQ(w.get<ComboBox>("cboRound")->text(), ".01");
    EXPECT_EQ(w.box("txtTax")->text(), "5");
    EXPECT_EQ(w.box("txtDiscount")->text(), "20");
    EXPECT_EQ(w->templateGrid()->rows(), 18);
    EXPECT_EQ(w->templateGrid()->cellData(17, 2).toInt(), 1017);
    // Two templates over twenty problems alternate in one order.
    w.checkTemplates({1004, 1010});
    w.box("txtQuestions")->setText("20");
    w->Generate();
    // (A change problem names what is paid.)
    for (int i = 3; i <= 20; ++i)
        EXPECT_EQ(w.caption("lblQuestion", i).contains('$'), w.caption("lblQuestion", i - 2).contains('$'));
    EXPECT_NE(w.caption("lblQuestion", 1).contains('$'), w.caption("lblQuestion", 2).contains('$'));
    // Blank rate boxes become 5.
    w.box("txtTax")->setText("");
    w.box("txtDiscount")->setText("");
    w->Generate();
    EXPECT_EQ(w.box("txtTax")->text(), "5");
    EXPECT_EQ(w.box("txtDiscount")->text(), "5");
    // The key follows the page's problems, also after every template was unchecked.
    w.checkTemplates({});
    w->Answers();
    EXPECT_TRUE(w.shown("lblAnswer", 1));
    EXPECT_TRUE(w.label("lblAnswer", 1)->caption().startsWith("$"));
    // A generation with no template checked leaves the price box alone on the page.
    w->Generate();
    EXPECT_FALSE(w->HasProblems());
    EXPECT_FALSE(w.shown("lblQuestion", 1));
    EXPECT_TRUE(w.shown("lblItem", 8));
    w->Answers();
    EXPECT_FALSE(w.shown("lblAnswer", 1));
    EXPECT_TRUE(w.messages.isEmpty());
    // The messages of lists that cannot make a page; the page keeps what it showed.
    w.checkTemplates({1000});
    w->Generate();
    const QString before = w.caption("lblQuestion", 1);
    for (auto [items, names, message] :
         std::vector<std::tuple<QString, QString, QString>>{
             {"", "Kim|f", "There are no items in the item list. Please add some items."},
             {"True|a|as|1|2", "", "There are no names in the name list. Please add some names."},
             {"True|a|as|1|2\rTrue|b|bs|1|2\rFalse|c|cs|1|2", "Kim|f",
              "At least 8 items must be selected from the items list."}}) {
        writeFile(App().OptionSettings.ListItemsPath, items);
        writeFile(App().OptionSettings.ListNamesPath, names);
        w.messages.clear();
        w->Generate();
        EXPECT_EQ(w.messages, QStringList{message});
        EXPECT_EQ(w.caption("lblQuestion", 1), before);
        EXPECT_TRUE(w.shown("lblQuestion", 1));
    }
    // A list far too large to be one (sparse: it takes no disk space) is named with its
    // reason, not called empty, and is not read.
    writeFile(App().OptionSettings.ListNamesPath, "Kim|f");
    {
        QFile huge(App().OptionSettings.ListItemsPath);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(512) * 1024 * 1024));
    }
    w.messages.clear();
    w->Generate();
    EXPECT_EQ(w.messages, QStringList{DataFileReadMessage(App().OptionSettings.ListItemsPath, FileReadStatus::TooLarge)});
    EXPECT_EQ(w.caption("lblQuestion", 1), before);
}

TEST(Shopping, LayoutKeepsLongProblemsApartOnEveryPaper)
{
    ScopedNumberLocale us(NumberLocale::english());
    for (int paper : {Letter, A4, Legal}) {
        SCOPED_TRACE(paper);
        ShopWindow w(17, paper);
        w.checkTemplates({1016, 1017, 1005});
        w.box("txtQuestions")->setText("20");
        w->Generate();
        w->Answers();
        EXPECT_TRUE(QuestionsApartAndInside(*w.form, {"lblNumber", "lblQuestion", "lblAnswer", "ALine"}, 20));
        const double boxBottom = w.line("linHorizontal", 5)->y1();
        EXPECT_NEAR(boxBottom - w.line("linHorizontal", 1)->y1(), 32, 1e-9);  // names of one line
        double lineLength = -1;
        for (int i = 1; i <= 20; ++i) {
            EXPECT_GE(w.label("lblNumber", i)->top(), boxBottom);
            const Line* l = w.line("ALine", i);
            if (lineLength < 0)
                lineLength = l->x2() - l->x1();
            EXPECT_NEAR(l->x2() - l->x1(), lineLength, 1e-9);
            EXPECT_GE(lineLength, 36 - 1e-9);
            const Label* q = w.label("lblQuestion", i);
            EXPECT_GE(q->left(), l->x2());
        }
        for (int k = 1; k <= 8; ++k) {
            const Element* cell = w->host().find("Shape1", k);
            const Label* item = w.label("lblItem", k);
            EXPECT_NEAR(item->left(), cell->left() + 6, 1e-9);
            EXPECT_LE(item->left() + item->width(), cell->left() + cell->width());
        }
        if (paper == Letter)
            savePage(w, "shopping");
    }
}

TEST(Shopping, SavedPageComesBackWithItsChoices)
{
    ScopedNumberLocale us(NumberLocale::english());
    ShopWindow w(23);
    w.checkTemplates({1003, 1014});
    w.get<ComboBox>("cboRound")->setListIndex(2);
    w->Generate();
    Open<frmMoneyShopping>& opened = w.reopen();
    EXPECT_EQ(opened.CheckedTemplateIds(), (std::vector<int>{1003, 1014}));
    EXPECT_EQ(opened.host().get<ComboBox>("cboRound")->listIndex(), 2);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(opened.host().get<Label>("lblQuestion", i)->caption(), w.caption("lblQuestion", i));
        EXPECT_EQ(opened.host().get<Label>("lblAnswer", i)->caption(), w.caption("lblAnswer", i));
        EXPECT_FALSE(opened.host().get<Label>("lblAnswer", i)->visible());
    }
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(opened.host().get<Label>("lblItem", k)->caption(), w.caption("lblItem", k));
    // Every price of a ".10" box is a multiple of ten cents.
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(w.caption("lblItem", k).endsWith("0")) << w.caption("lblItem", k).toStdString();
}

}  // namespace test_shopping
