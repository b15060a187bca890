#pragma once
// The shopping word problems of the Money: Shopping worksheet: the eighteen templates (ids
// 1000 to 1017, each with its list text), the price box drawn from the item list, and the
// builders that write a problem and its answer about the priced items. Money is held as
// exact fixed-point amounts with four decimals (sums and quantity times price exact, a
// product with a rate rounded to four places, halves to even); every amount a problem or
// an answer shows is written in the locale's currency form with exactly two decimals.

#include <QString>
#include <QStringList>
#include <vector>

#include "lib/runtime/Currency.h"
#include "worksheets/money/ShoppingLists.h"

namespace tv {

struct ShoppingTemplate {
    int id;
    QString listText;
};
// The eighteen templates in list order.
const std::vector<ShoppingTemplate>& ShoppingTemplates();

struct PricedItem {
    QString singular, plural;
    long long cents = 0;
    QString priceText;  // as the price box shows it
};

// The rates of one generation as the tax and discount boxes hold them (digits).
struct ShoppingRates {
    QString tax = QStringLiteral("5");
    QString discount = QStringLiteral("20");
};

struct ShoppingProblem {
    QString question;
    QString answer;
};

// A person of the name list with the pronouns of its gender.
struct Person {
    QString name, he, him, his;
};
Person PersonOf(const NameRow& row);

// Eight items drawn from the rows in use, in random order, each priced from its range (low
// up to one cent below high) and rounded down to the step in cents (0 becoming one step;
// a step of 0 leaves the price as drawn). Empty when fewer than eight rows are in use.
std::vector<PricedItem> DrawPriceBox(const std::vector<ItemRow>& items, int stepCents);

// Builds one problem of the template from the priced items, the names and the rates.
ShoppingProblem BuildShoppingProblem(int id, const std::vector<PricedItem>& box, const std::vector<NameRow>& names,
                                     const ShoppingRates& rates);

// An amount in the locale's currency form with exactly two decimals (halves of a cent
// away from zero).
QString MoneyText(const Currency& amount);
// The amount a discount leaves and the amount with tax, rounded to four places (halves to
// even).
Currency Discounted(const Currency& amount, int discountPercent);
Currency Taxed(const Currency& amount, int taxPercent);
// What is paid for a change problem: the next five (the sum rounded to whole units, halves
// to even, down to a multiple of five, plus five) or the next ten.
Currency PaidNextFive(const Currency& sum);
Currency PaidNextTen(const Currency& sum);

}  // namespace tv
