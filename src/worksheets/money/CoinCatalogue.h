#pragma once
// The coins of the Counting Coins worksheet: seven currencies, each with its coins in a
// fixed order (code 1 upwards) and, per coin, its value in cents (pence for pounds), its
// diameter as a fraction of the currency's base diameter and the caption of its check box
// on the option panel. Built into the program; nothing of it is stored.
//
// A coin's code c fixes its check box (element c - 1 of the currency's array), its
// pictures (slot 2c - 1 the obverse, slot 2c the reverse) and the draw that picks it
// (c - 1).

#include <QString>
#include <vector>

namespace tv {

struct CoinEntry {
    int code = 0;       // 1 to the currency's number of coins
    int cents = 0;      // 1 to 200
    double size = 0;    // diameter as a fraction of the base diameter
    QString caption;    // the check box's caption
};

struct CurrencyCoins {
    int index = 0;             // the currency's option button optCurrency(index)
    QString code;              // "USD" ... caption of its option button
    QString frameCaption;      // caption of its frame fraCurrency(index)
    QString tip;               // tooltip of its option button
    QString checkArray;        // "chkUSD" ...
    QString pictureSet;        // "frmCurrencyUSD" ...
    double largestDiameter = 0;  // page units; caps the base diameter
    std::vector<CoinEntry> coins;

    int count() const { return static_cast<int>(coins.size()); }
    // The coin of that code; nullptr outside 1..count().
    const CoinEntry* coin(int code) const;
    // Picture slots of a coin.
    static int obverseSlot(int code) { return 2 * code - 1; }
    static int reverseSlot(int code) { return 2 * code; }
    // Slots of the currency's picture set (every set has room for one coin more than
    // USD's five: 12, 16 or 18).
    int slotCount() const;
};

constexpr int kCurrencyCount = 7;

// The seven currencies, index 0 (USD) to 6 (Generic).
const std::vector<CurrencyCoins>& CoinCatalogue();
// The currency of that index; nullptr outside 0..6.
const CurrencyCoins* CurrencyAt(int index);

}  // namespace tv
