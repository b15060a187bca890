/*
 * Builds the fixed table of seven currencies and their coins and answers lookups in it. One helper
 * turns each row of literals into a CurrencyCoins. The table is made on the first call of
 * CoinCatalogue() and then shared read-only, so the pointers that CurrencyAt() gives into it stay
 * good until the program ends.
 */
#include "worksheets/money/CoinCatalogue.h"

#include <algorithm>

namespace tv {

namespace {

// Each coin comes as {caption, {cents, size}}. The texts are read as Latin-1, so a character
// outside that set, such as the euro sign, can't be used in them.
CurrencyCoins currency(int index, const char* code, const char* frame, const char* tip, double largest,
                       std::vector<std::pair<const char*, std::pair<int, double>>> coins)
{
    CurrencyCoins c;
    c.index = index;
    c.code = QString::fromLatin1(code);
    c.frameCaption = QString::fromLatin1(frame);
    c.tip = QString::fromLatin1(tip);
    // Index 6 has the code "Generic" but GEN in its names, giving chkGEN and frmCurrencyGEN; the
    // others use their code, as in chkUSD.
    const QString suffix = index == 6 ? QStringLiteral("GEN") : c.code;
    c.checkArray = QStringLiteral("chk") + suffix;
    c.pictureSet = QStringLiteral("frmCurrency") + suffix;
    c.largestDiameter = largest;
    int n = 0;
    // The code comes from the position, so a coin put in mid-list shifts the codes of those after
    // it, and with them their picture slots.
    for (const auto& [caption, valueSize] : coins)
        c.coins.push_back({++n, valueSize.first, valueSize.second, QString::fromLatin1(caption)});
    return c;
}

}  // namespace

const CoinEntry* CurrencyCoins::coin(int code) const
{
    // The range test comes before the cast, as a code of 0 would otherwise wrap to a huge index.
    return code >= 1 && code <= count() ? &coins[static_cast<std::size_t>(code - 1)] : nullptr;
}

// USD's 5 coins need 10 slots and are raised to 12; 6 coins give 12, 8 give 16 and 9 give 18.
int CurrencyCoins::slotCount() const { return std::max(2 * count(), 12); }

const std::vector<CurrencyCoins>& CoinCatalogue()
{
    // A row's first argument must equal its position: CurrencyAt() goes by position, the picture
    // code also by the index field.
    static const std::vector<CurrencyCoins> all = {
        currency(0, "USD", "United States", "Unisted States", 43,
                 {{"1 Cent", {1, 0.64}}, {"5 Cents", {5, 0.70}}, {"10 Cents", {10, 0.60}}, {"25 Cents", {25, 0.80}},
                  {"50 Cents", {50, 1.00}}}),
        currency(1, "CAD", "Canada", "Canada", 40,
                 {{"1 Cent", {1, 0.70}}, {"5 Cents", {5, 0.78}}, {"10 Cents", {10, 0.65}}, {"25 Cents", {25, 0.86}},
                  {"1 Dollar", {100, 0.96}}, {"2 Dollars", {200, 1.00}}}),
        currency(2, "GBP", "Great Britain", "Great Britain", 40.5,
                 {{"1 Penny", {1, 0.71}}, {"2 Pence", {2, 0.91}}, {"5 Pence", {5, 0.63}}, {"10 Pence", {10, 0.86}},
                  {"20 Pence", {20, 0.75}}, {"50 Pence", {50, 0.96}}, {"1 Pound", {100, 0.79}},
                  {"2 Pounds", {200, 1.00}}}),
        currency(3, "AUD", "Australia", "Australia", 45,
                 {{"5 Cent", {5, 0.62}}, {"10 Cents", {10, 0.75}}, {"20 Cents", {20, 0.90}}, {"50 Cents", {50, 1.00}},
                  {"1 Dollar", {100, 0.78}}, {"2 Dollars", {200, 0.66}}}),
        currency(4, "NZD", "New Zealand", "New Zealand", 45,
                 {{"5 Cents", {5, 0.61}}, {"10 Cents", {10, 0.74}}, {"20 Cents", {20, 0.90}}, {"50 Cents", {50, 1.00}},
                  {"1 Dollar", {100, 0.72}}, {"2 Dollars", {200, 0.83}}}),
        currency(5, "EUR", "European Common Union", "Europe", 37,
                 {{".01", {1, 0.63}}, {".02", {2, 0.73}}, {".05", {5, 0.82}}, {".10", {10, 0.77}}, {".20", {20, 0.86}},
                  {".50", {50, 0.94}}, {"1.00", {100, 0.90}}, {"2.00", {200, 1.00}}}),
        currency(6, "Generic", "Generic", "Generic", 40,
                 {{"1 Cent", {1, 0.60}}, {"2 Cents", {2, 0.65}}, {"5 Cents", {5, 0.70}}, {"10 Cents", {10, 0.75}},
                  {"20 Cents", {20, 0.80}}, {"25 Cents", {25, 0.85}}, {"50 Cents", {50, 0.90}},
                  {"1 Dollar", {100, 0.95}}, {"2 Dollars", {200, 1.00}}}),
    };
    return all;
}

const CurrencyCoins* CurrencyAt(int index)
{
    const auto& all = CoinCatalogue();
    return index >= 0 && index < static_cast<int>(all.size()) ? &all[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace tv
