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

// A person of the name list (the name cut to what it may hold) with the pronouns of its
// gender.
struct Person {
    QString name, he, him, his;
};
Person PersonOf(const NameRow& row);

// Eight items drawn from the rows in use that can be drawn (prices that are amounts of
// money, names that are printable text), in random order, each priced from its range (low
// up to one cent below high) and rounded down to the step in cents (0 becoming one step; a
// step of 0 leaves the price as drawn), its names cut to what a name may hold. Empty when
// fewer than eight such rows are in use.
std::vector<PricedItem> DrawPriceBox(const std::vector<ItemRow>& items, int stepCents);

// One problem as drawn from the priced items, the names and the rates: all that is random
// about it and its answer. Its text follows from the draw and the names of the box, so that
// it can be written again with the names shortened.
struct ShoppingDraw {
    int id = 1000;
    Person who;
    std::vector<int> items;       // places in the box (from 0), in the order the problem names them
    std::vector<int> quantities;  // "x multiple items": the quantity of each kind
    int ending = 0;               // the phrasing chosen
    QString discount, tax, paid;  // the rate texts and the amount paid, as the problem writes them
    QString answer;
};
ShoppingDraw DrawShoppingProblem(int id, const std::vector<PricedItem>& box, const std::vector<NameRow>& names,
                                 const ShoppingRates& rates);
// The problem's text with the names of `box` (the box it was drawn from, or the same with
// names shortened) and the person's name `person`.
QString ShoppingProblemText(const ShoppingDraw& draw, const std::vector<PricedItem>& box, const QString& person);

// Names shortened for a page with little room: a name longer than `length` keeps its first
// and its last characters around an ellipsis (a name that ends in the ellipsis of an earlier
// cut keeps its first characters and that ellipsis); where two different names would then
// read alike, both keep more, so that each shortened name still tells its item.
std::vector<QString> ShortenedNames(const std::vector<QString>& names, int length);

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
