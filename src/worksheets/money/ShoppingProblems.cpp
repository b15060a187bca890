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

QString rateWords(const QString& digits)
{
    return NumberToWords(Val(digits), QString()).trimmed() + QStringLiteral(" percent");
}

// The sentences: the opening for "x items" (ITEMS follows) and for "x multiple items"
// (KINDS follows), and the endings of each; {HE}, {HIM}, {HIS}, {PAID}, {T} and {D} are
// filled in.
struct Sentences {
    const char* itemsOpening;
    const char* kindsOpening;
    std::vector<const char*> itemsEndings;
    std::vector<const char*> kindsEndings;
};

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
    return all[static_cast<std::size_t>(std::clamp(group, 0, 8))];
}

}  // namespace

const std::vector<ShoppingTemplate>& ShoppingTemplates()
{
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
    if (g.isEmpty() || row.gender == QLatin1String("m"))
        return {row.name, QStringLiteral("he"), QStringLiteral("him"), QStringLiteral("his")};
    return {row.name, QStringLiteral("she"), QStringLiteral("her"), QStringLiteral("her")};
}

std::vector<PricedItem> DrawPriceBox(const std::vector<ItemRow>& items, int stepCents)
{
    std::vector<int> used;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].used)
            used.push_back(static_cast<int>(i));
    if (used.size() < 8)
        return {};
    ShuffleArray(used);
    std::vector<PricedItem> box;
    for (int k = 0; k < 8; ++k) {
        const ItemRow& row = items[static_cast<std::size_t>(used[static_cast<std::size_t>(k)])];
        const long long low = PriceCents(row.low), high = PriceCents(row.high);
        long long price = static_cast<long long>(static_cast<double>(high - low) * rng().next()) + low;
        if (stepCents > 0) {
            price = stepCents * (price / stepCents);
            if (price == 0)
                price = stepCents;
        }
        box.push_back({row.singular, row.plural, price, PriceText(price)});
    }
    return box;
}

QString MoneyText(const Currency& amount)
{
    NumberLocale locale = NumberLocale::current();
    locale.currencyDigits = 2;
    return CurrencyText(amount.toDecimal(), locale);
}

Currency Discounted(const Currency& amount, int discountPercent)
{
    // Currency products keep four places, halves to even.
    return amount - amount * Currency::fromDecimal(Decimal(discountPercent) / Decimal(100));
}

Currency Taxed(const Currency& amount, int taxPercent)
{
    return amount * Currency::fromDecimal(Decimal(100 + taxPercent) / Decimal(100));
}

Currency PaidNextFive(const Currency& sum)
{
    const Decimal whole = sum.toDecimal().roundHalfEven(0);
    const long long units = whole.toInt64();
    return Currency(units / 5 * 5 + 5);
}

Currency PaidNextTen(const Currency& sum)
{
    const long long tens = sum.toDecimal().floor().toInt64() / 10;
    return Currency(tens * 10 + 10);
}

ShoppingProblem BuildShoppingProblem(int id, const std::vector<PricedItem>& box, const std::vector<NameRow>& names,
                                     const ShoppingRates& rates)
{
    rng().reseedFromClock();
    const int group = (id - 1000) / 2;
    const bool kinds = (id - 1000) % 2 == 1;
    const bool person = group == 1 || group == 2 || group == 4 || group == 6 || group == 8;
    Person who;
    if (person && !names.empty())
        who = PersonOf(names[static_cast<std::size_t>(DrawBelow(static_cast<int>(names.size())))]);

    // The items of the problem: the first k of a random order of the eight.
    std::vector<double> order(9, 0.0);
    GetNumbers(Bound(1), Bound(8), order, 8);
    auto item = [&](int k) -> const PricedItem& {
        const int at = std::clamp(static_cast<int>(order[static_cast<std::size_t>(k + 1)]), 1, 8);
        return box[static_cast<std::size_t>(std::min<int>(at, static_cast<int>(box.size())) - 1)];
    };
    QString phrase;
    Currency sum;
    if (!kinds) {
        const int k = DrawBelow(3) + 2;
        for (int i = 0; i < k; ++i) {
            const PricedItem& it = item(i);
            if (i > 0)
                phrase += i < k - 1 ? QStringLiteral(", ") : (k == 2 ? QStringLiteral(" and ") : QStringLiteral(", and "));
            phrase += GetArticle(it.singular) + QLatin1Char(' ') + it.singular;
            sum = sum + Currency::fromRaw(it.cents * (Currency::kScale / 100));
        }
    } else {
        const int k = DrawBelow(3) + 1;
        int quantities[3];
        for (int& q : quantities)
            q = DrawBelow(4) + 2;
        for (int i = 0; i < k; ++i) {
            const PricedItem& it = item(i);
            if (i > 0)
                phrase += i < k - 1 ? QStringLiteral(",") : (k == 2 ? QStringLiteral(" and") : QStringLiteral(", and"));
            phrase += QLatin1Char(' ') + NumberToWords(quantities[i], QString()).trimmed() + QLatin1Char(' ') + it.plural;
            sum = sum + Currency(quantities[i]) * Currency::fromRaw(it.cents * (Currency::kScale / 100));
        }
    }

    const bool discount = group == 5 || group == 6 || group == 7 || group == 8;
    const bool tax = group == 3 || group == 4 || group == 7 || group == 8;
    const QString D = DrawBelow(2) == 0 ? rates.discount.trimmed() + QLatin1Char('%') : rateWords(rates.discount);
    const QString T = DrawBelow(2) == 0 ? rates.tax.trimmed() + QLatin1Char('%') : rateWords(rates.tax);
    Currency amount = sum;
    if (discount)
        amount = Discounted(amount, static_cast<int>(Val(rates.discount)));
    if (tax)
        amount = Taxed(amount, static_cast<int>(Val(rates.tax)));
    QString paid;
    if (group == 2) {
        const Currency p = DrawBelow(2) == 0 ? PaidNextFive(sum) : PaidNextTen(sum);
        paid = MoneyText(p);
        amount = p - sum;
    }

    const Sentences& s = sentencesOf(group);
    const auto& endings = kinds ? s.kindsEndings : s.itemsEndings;
    QString text = QString::fromLatin1(kinds ? s.kindsOpening : s.itemsOpening) + phrase +
                   QString::fromLatin1(endings[static_cast<std::size_t>(DrawBelow(static_cast<int>(endings.size())))]);
    text.replace(QLatin1String("{NAME}"), who.name);
    text.replace(QLatin1String("{HE}"), who.he);
    text.replace(QLatin1String("{HIM}"), who.him);
    text.replace(QLatin1String("{HIS}"), who.his);
    text.replace(QLatin1String("{PAID}"), paid);
    text.replace(QLatin1String("{T}"), T);
    text.replace(QLatin1String("{D}"), D);
    return {text, MoneyText(amount)};
}

}  // namespace tv
