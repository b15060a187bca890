/*
 * Builds shopping word problems in three stages. DrawPriceBox picks and prices eight rows of the
 * item list, DrawShoppingProblem makes the random choices of one problem about them and works out
 * its answer, and ShoppingProblemText turns that draw into a sentence without drawing again. A
 * draw refers to items by their place in the box, so the box passed for the text must keep the
 * order of the one drawn from. The template id ties the stages together: half its distance from
 * 1000 picks a row of the sentence table, its parity picks single items or several kinds.
 */
#include "worksheets/money/ShoppingProblems.h"

#include <algorithm>
#include <array>

#include "app/Utilities.h"
#include "lib/NumberWords.h"
#include "lib/RandomNumbers.h"
#include "lib/Shuffle.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/Random.h"

namespace tv {

namespace {

// The trim takes off blanks around the number words, so that exactly one blank stands before
// "percent".
QString rateWords(const QString& digits)
{
    return NumberToWords(Val(digits), QString()).trimmed() + QStringLiteral(" percent");
}

// The sentences: the opening for "x items" (ITEMS follows) and for "x multiple items"
// (KINDS follows), and the endings of each; {HE}, {HIM}, {HIS}, {PAID}, {T} and {D} are
// filled in.
struct Sentences {
    // Ends in a blank because the phrase that follows starts with an article. kindsOpening ends
    // without one, since ShoppingProblemText puts a blank before each quantity.
    const char* itemsOpening;
    const char* kindsOpening;
    // An ending brings its own punctuation or blank, as it is joined straight onto the last item.
    // ShoppingDraw::ending is a place in this list or in kindsEndings, depending on the form of
    // the template.
    std::vector<const char*> itemsEndings;
    std::vector<const char*> kindsEndings;
};

// Rows stand in the order of the template pairs: row 0 serves ids 1000 and 1001, row 8 serves 1016
// and 1017. The rows that hold {NAME}, {PAID}, {T} and {D} must agree with the group numbers
// tested in DrawShoppingProblem, or a sentence would speak of a tax that its answer leaves out.
const Sentences& sentencesOf(int group)
{
    static const std::array<Sentences, 9> all = {{
        {"What is the total cost of ", "What is the total cost of", {"?"}, {"?"}},
        {"If {NAME} wanted to buy ", "{NAME} wants to buy",
         {", how much would it cost {HIM}?", ", how much would {HE} have to pay?", ", how much money would {HE} need?"},
         {". How much will it cost {HIM}?", ". How much will {HE} have to pay?", ". How much money will {HE} need?"}},
        {"If {NAME} buys ", "{NAME} purchases",
         {", what will {HIS} change be if {HE} pays {PAID}?", ", how much change will {HE} get back from {PAID}?",
          ", how much money will {HE} get back if {HE} pays {PAID}?",
          ", and if {HE} had {PAID}, how much money will {HE} have left?"},
         {". What will {HIS} change be if {HE} pays {PAID}?", ". How much change will {HE} get back from {PAID}?",
          ". How much money will {HE} get back if {HE} pays {PAID}?",
          ". If {HE} had {PAID}, how much money will {HE} have left?"}},
        {"What is the total cost of ", "What is the total cost of",
         {" if there is a {T} sales tax?", " if the sales tax is {T}?"},
         {" if there is a {T} sales tax?", " if the sales tax is {T}?"}},
        {"If {NAME} wanted to buy ", "{NAME} purchases",
         {", how much would it cost {HIM} if {HE} also had to pay a {T} sales tax?",
          ", how much would {HE} have to pay if there was a {T} sales tax?",
          ", how much money would {HE} need if the sales tax was {T}?"},
         {". How much would it cost {HIM} if {HE} also had to pay a {T} sales tax?",
          ". How much would {HE} have to pay if there was a {T} sales tax?",
          ". How much money would {HE} need if the sales tax was {T}?"}},
        {"What is the total cost of ", "What is the total cost of",
         {" if there is a {D} discount?", " if the items are on sale for {D} off the regular price?"},
         {" if there is a {D} discount?", " if the items are on sale for {D} off the regular price?"}},
        {"If {NAME} wanted to buy ", "{NAME} purchases",
         {", how much would it cost {HIM} if there was a {D} discount?",
          ", how much would {HE} have to pay if the items were on sale for {D} off the regular price?",
          ", how much money would {HE} need if the items were reduced by {D}?"},
         {". How much would it cost {HIM} if there was a {D} discount?",
          ". How much would {HE} have to pay if the items were on sale for {D} off the regular price?",
          ". How much money would {HE} need if the items were reduced by {D}?"}},
        {"What is the total cost of ", "What is the total cost of",
         {" if there is a {D} discount as well as a {T} sales tax?",
          " if the items are on sale for {D} off the regular price and there is a sales tax of {T}?"},
         {" if there is a {D} discount as well as a {T} sales tax?",
          " if the items are on sale for {D} off the regular price and there is a sales tax of {T}?"}},
        {"If {NAME} wanted to buy ", "{NAME} purchases",
         {", how much would it cost {HIM} if there was a {D} discount as well as a {T} sales tax?",
          ", how much would {HE} have to pay if the items were on sale for {D} off the regular price and there was a "
          "sales tax of {T}?",
          ", how much money would {HE} need if the items were reduced by {D} and there was also a {T} sales tax?"},
         {". How much would it cost {HIM} if there was a {D} discount and a {T} sales tax?",
          ". How much would {HE} have to pay if those items were on sale for {D} off the regular price and there was a "
          "sales tax of {T}?",
          ". How much money would {HE} need if the items were reduced by {D} and {HE} had to pay a {T} sales tax?"}},
    }};
    // A group outside the table falls to the nearest row: id 1020 gives group 10 and so row 8.
    return all[static_cast<std::size_t>(std::clamp(group, 0, 8))];
}

}  // namespace

const std::vector<ShoppingTemplate>& ShoppingTemplates()
{
    // Ids come in pairs, the even one for single items and the odd one for several kinds, and the
    // group is computed from them. A new template therefore also needs a row in sentencesOf, a
    // wider clamp there and its group in the tests of DrawShoppingProblem.
    static const std::vector<ShoppingTemplate> all = {
        {1000, QStringLiteral("What is the total cost of x items?")},
        {1001, QStringLiteral("What is the total cost of x multiple items?")},
        {1002, QStringLiteral("If n wanted to buy x items, how much would it cost?")},
        {1003, QStringLiteral("n wants to purchase x multiple items. How much will it cost?")},
        {1004, QStringLiteral("If n buys x items, how much change?")},
        {1005, QStringLiteral("n purchases x multiple items. How much change?")},
        {1006, QStringLiteral("What is the total cost of x items with sales tax?")},
        {1007, QStringLiteral("What is the total cost of x multiple items with sales tax?")},
        {1008, QStringLiteral("If n wanted to buy x items, how much would it cost with tax?")},
        {1009, QStringLiteral("n purchases x multiple items. How much will it cost with tax?")},
        {1010, QStringLiteral("What is the total cost of x items with discount?")},
        {1011, QStringLiteral("What is the total cost of x multiple items with discount?")},
        {1012, QStringLiteral("If n wanted to buy x items, how much would it cost with discount?")},
        {1013, QStringLiteral("n purchases x multiple items. How much will it cost with discount?")},
        {1014, QStringLiteral("What is the total cost of x items with discount and tax?")},
        {1015, QStringLiteral("What is the total cost of x multiple items with discount and tax?")},
        {1016, QStringLiteral("If n wanted to buy x items, how much would it cost with discount and tax?")},
        {1017, QStringLiteral("n purchases x multiple items. How much will it cost with discount and tax?")},
    };
    return all;
}

Person PersonOf(const NameRow& row)
{
    const QString g = row.gender.trimmed();
    const QString name = NameOnPage(row.name, kMaxPersonNameLength);
    // Blank is judged after trimming, but "m" is compared as it stands, so "M" and "m " take the
    // she forms.
    if (g.isEmpty() || row.gender == QLatin1String("m"))
        return {name, QStringLiteral("he"), QStringLiteral("him"), QStringLiteral("his")};
    return {name, QStringLiteral("she"), QStringLiteral("her"), QStringLiteral("her")};
}

std::vector<PricedItem> DrawPriceBox(const std::vector<ItemRow>& items, int stepCents)
{
    // Places in items, so that the shuffle leaves the list itself in order and the first eight
    // places afterwards are eight different rows.
    std::vector<int> used;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].used && IsDrawableItem(items[i]))
            used.push_back(static_cast<int>(i));
    if (used.size() < 8)
        return {};
    ShuffleArray(used);
    std::vector<PricedItem> box;
    for (int k = 0; k < 8; ++k) {
        const ItemRow& row = items[static_cast<std::size_t>(used[static_cast<std::size_t>(k)])];
        // IsDrawableItem has already asked for money in both prices, so the fallback of 0 is not
        // expected to be used.
        const long long low = PriceCents(row.low).value_or(0), high = PriceCents(row.high).value_or(0);
        // The cast cuts off the fraction: a range of 100 to 200 with a random number of 0.379
        // gives 37 + 100 = 137. Equal prices give low.
        long long price = static_cast<long long>(static_cast<double>(high - low) * rng().next()) + low;
        if (stepCents > 0) {
            // Whole division rounds down: 137 with a step of 25 becomes 5 * 25 = 125. A price
            // below one step, such as 20, would come out as 0 and is lifted to 25, so that no item
            // is free.
            price = stepCents * (price / stepCents);
            if (price == 0)
                price = stepCents;
        }
        box.push_back({NameOnPage(row.singular, kMaxItemNameLength), NameOnPage(row.plural, kMaxItemNameLength),
                       price, PriceText(price)});
    }
    return box;
}

std::vector<QString> ShortenedNames(const std::vector<QString>& names, int length)
{
    // The result is at most keep characters long, ellipsis included: a third of them from the end
    // of the name and the rest from its beginning. With keep 10 that is 6 characters, the ellipsis
    // and 3 characters.
    const auto shorten = [](const QString& name, int keep) {
        if (name.size() <= keep)
            return name;
        // A name already cut when its list was read has lost its end: it keeps its beginning
        // and the one ellipsis it has.
        if (name.endsWith(kEllipsis)) {
            QString head = name.left(std::max(keep - 1, 1));
            // Blanks in front of the ellipsis go, but one character stays in any case.
            while (head.size() > 1 && head.endsWith(u' '))
                head.chop(1);
            return head + kEllipsis;
        }
        const int tail = keep / 3;
        return name.left(std::max(keep - tail - 1, 1)) + kEllipsis + name.right(tail);
    };
    // Each name has its own allowance, so that only names that clash grow. Two is the least that
    // holds a character and the ellipsis.
    std::vector<int> keep(names.size(), std::max(length, 2));
    std::vector<QString> out(names.size());
    // Repeats until no two different names read alike. "red apple pie" and "red angle pie" with 6
    // both give "red…ie"; they grow together until 10 gives "red ap…pie" and "red an…pie". The
    // loop ends because a name is written whole once its allowance reaches its length, and
    // different whole names cannot clash.
    for (bool alike = true; alike;) {
        for (std::size_t i = 0; i < names.size(); ++i)
            out[i] = shorten(names[i], keep[i]);
        alike = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                // The full names are compared too: a name that is in the list twice would
                // otherwise read alike for ever and the loop would not end.
                if (out[i] == out[j] && names[i] != names[j]) {
                    alike = true;
                    ++keep[i];
                    ++keep[j];
                }
            }
        }
    }
    return out;
}

QString MoneyText(const Currency& amount)
{
    // A copy, so that setting two decimals does not touch the current locale.
    NumberLocale locale = NumberLocale::current();
    locale.currencyDigits = 2;
    return CurrencyText(amount.toDecimal(), locale);
}

// The rounded discount is subtracted: 1.25 at 15 percent is 1.25 - 0.1875 = 1.0625. The places
// beyond the cent are kept for a tax that may follow.
Currency Discounted(const Currency& amount, int discountPercent)
{
    // Currency products keep four places, halves to even.
    return amount - amount * Currency::fromDecimal(Decimal(discountPercent) / Decimal(100));
}

Currency Taxed(const Currency& amount, int taxPercent)
{
    // One product holds both amount and tax: 5 percent multiplies by 1.05, so 1.0625 gives
    // 1.115625, kept as 1.1156.
    return amount * Currency::fromDecimal(Decimal(100 + taxPercent) / Decimal(100));
}

Currency PaidNextFive(const Currency& sum)
{
    // Rounding comes before the division: 12.35 gives 12 and pays 15, while 14.60 gives 15 and
    // pays 20. For a sum of zero or more the payment is thus larger than the sum, and there is
    // change to work out.
    const Decimal whole = sum.toDecimal().roundHalfEven(0);
    const long long units = whole.toInt64();
    return Currency(units / 5 * 5 + 5);
}

Currency PaidNextTen(const Currency& sum)
{
    // Rounds down instead: 19.60 pays 20, and 20.00 pays 30, so change is left here too.
    const long long tens = sum.toDecimal().floor().toInt64() / 10;
    return Currency(tens * 10 + 10);
}

ShoppingDraw DrawShoppingProblem(int id, const std::vector<PricedItem>& box, const std::vector<NameRow>& names,
                                 const ShoppingRates& rates)
{
    rng().reseedFromClock();
    ShoppingDraw d;
    d.id = id;
    // Id 1009 gives 9 / 2 = 4 with a remainder of 1: group 4 in its several-kinds form, with a
    // person and a sales tax.
    const int group = (id - 1000) / 2;
    const bool kinds = (id - 1000) % 2 == 1;
    // The groups whose sentences contain {NAME}. With an empty name list d.who stays blank.
    const bool person = group == 1 || group == 2 || group == 4 || group == 6 || group == 8;
    if (person && !names.empty())
        d.who = PersonOf(names[static_cast<std::size_t>(DrawBelow(static_cast<int>(names.size())))]);

    // The items of the problem: the first k of a random order of the eight.
    std::vector<double> order(9, 0.0);
    // Slot 0 of order is not used; item(k) reads slot k + 1. Taking the items from one random
    // order keeps a problem from naming the same item twice.
    GetNumbers(Bound(1), Bound(8), order, 8);
    const int last = std::max(static_cast<int>(box.size()), 1);
    auto item = [&](int k) {
        // Both limits keep the place inside a box of fewer than eight items. For an empty box the
        // place is 0, which price counts as no money.
        const int at = std::clamp(static_cast<int>(order[static_cast<std::size_t>(k + 1)]), 1, 8);
        return std::min(at, last) - 1;
    };
    auto price = [&](int at) {
        return at < static_cast<int>(box.size()) ? Currency::fromRaw(box[std::size_t(at)].cents * (Currency::kScale / 100))
                                                 : Currency();
    };
    Currency sum;
    if (!kinds) {
        // Two to four single items. The other branch takes one to three kinds with two to five of
        // each, so that the plural names fit.
        const int k = DrawBelow(3) + 2;
        for (int i = 0; i < k; ++i) {
            d.items.push_back(item(i));
            sum = sum + price(d.items.back());
        }
    } else {
        const int k = DrawBelow(3) + 1;
        int quantities[3];
        // Three quantities are drawn whatever k is; only the first k are used.
        for (int& q : quantities)
            q = DrawBelow(4) + 2;
        for (int i = 0; i < k; ++i) {
            d.items.push_back(item(i));
            d.quantities.push_back(quantities[i]);
            sum = sum + Currency(quantities[i]) * price(d.items.back());
        }
    }

    const bool discount = group == 5 || group == 6 || group == 7 || group == 8;
    const bool tax = group == 3 || group == 4 || group == 7 || group == 8;
    // Each rate gets its own draw between digits and words, even if the sentence has no place for
    // it.
    d.discount = DrawBelow(2) == 0 ? rates.discount.trimmed() + QLatin1Char('%') : rateWords(rates.discount);
    d.tax = DrawBelow(2) == 0 ? rates.tax.trimmed() + QLatin1Char('%') : rateWords(rates.tax);
    // The discount comes off first and the tax goes on what is left: 10.00 with 20 and 5 percent
    // gives 8.00 and then 8.40.
    Currency amount = sum;
    if (discount)
        amount = Discounted(amount, static_cast<int>(Val(rates.discount)));
    if (tax)
        amount = Taxed(amount, static_cast<int>(Val(rates.tax)));
    // The answer here is the change: a sum of 12.35 is paid with 15 or 20 and leaves 2.65 or 7.65.
    if (group == 2) {
        const Currency p = DrawBelow(2) == 0 ? PaidNextFive(sum) : PaidNextTen(sum);
        d.paid = MoneyText(p);
        amount = p - sum;
    }
    const Sentences& s = sentencesOf(group);
    d.ending = DrawBelow(static_cast<int>((kinds ? s.kindsEndings : s.itemsEndings).size()));
    d.answer = MoneyText(amount);
    return d;
}

QString ShoppingProblemText(const ShoppingDraw& d, const std::vector<PricedItem>& box, const QString& person)
{
    const int group = (d.id - 1000) / 2;
    const bool kinds = (d.id - 1000) % 2 == 1;
    auto item = [&](std::size_t i) -> PricedItem {
        const int at = d.items[i];
        // A place outside the box gives an item with blank names.
        return at >= 0 && at < static_cast<int>(box.size()) ? box[std::size_t(at)] : PricedItem{};
    };
    const std::size_t k = d.items.size();
    QString phrase;
    for (std::size_t i = 0; i < k; ++i) {
        const PricedItem it = item(i);
        if (!kinds) {
            // Two items are joined by "and" alone, three or more by commas with one before the
            // "and" as well. These joints carry their own blanks; those of the kinds branch end
            // without one, as each quantity brings its own.
            if (i > 0)
                phrase += i < k - 1 ? QStringLiteral(", ") : (k == 2 ? QStringLiteral(" and ") : QStringLiteral(", and "));
            phrase += GetArticle(it.singular) + QLatin1Char(' ') + it.singular;
        } else {
            if (i > 0)
                phrase += i < k - 1 ? QStringLiteral(",") : (k == 2 ? QStringLiteral(" and") : QStringLiteral(", and"));
            // A draw with too few quantities falls back to 2, which still suits the plural.
            const int quantity = i < d.quantities.size() ? d.quantities[i] : 2;
            phrase += QLatin1Char(' ') + NumberToWords(quantity, QString()).trimmed() + QLatin1Char(' ') + it.plural;
        }
    }
    const Sentences& s = sentencesOf(group);
    const auto& endings = kinds ? s.kindsEndings : s.itemsEndings;
    QString text = QString::fromLatin1(kinds ? s.kindsOpening : s.itemsOpening) + phrase +
                   QString::fromLatin1(endings[static_cast<std::size_t>(std::clamp(d.ending, 0, int(endings.size()) - 1))]);
    // The name comes from the caller, so that a shortened one can be written, while the pronouns
    // come from the draw.
    text.replace(QLatin1String("{NAME}"), person);
    text.replace(QLatin1String("{HE}"), d.who.he);
    text.replace(QLatin1String("{HIM}"), d.who.him);
    text.replace(QLatin1String("{HIS}"), d.who.his);
    text.replace(QLatin1String("{PAID}"), d.paid);
    text.replace(QLatin1String("{T}"), d.tax);
    text.replace(QLatin1String("{D}"), d.discount);
    return text;
}

}  // namespace tv
