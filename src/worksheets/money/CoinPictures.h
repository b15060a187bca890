#pragma once
// The coin pictures of the Counting Coins worksheet: drawings of our own, one per picture
// slot of each currency's set (slot 2c - 1 the obverse of coin c, slot 2c its reverse). A
// coin shows its rim, its metal, a clear value numeral and a simple emblem of its
// currency; the value side adds the unit word. Obverse and reverse differ for USD, CAD,
// AUD and EUR; the GBP, NZD and Generic sets show the value side in both slots of a coin.
//
// The drawings go through the picture provider under the names CoinPictureName gives.
// A currency's set is loaded when a page first asks it for a picture and released when
// the page's coins have taken theirs; an image keeps its picture after the release.

#include <QString>

#include "platform/page/Pictures.h"

namespace tv {

struct CurrencyCoins;

// "Coin" + the set's suffix + the slot: "CoinUSD3", "CoinGEN18".
QString CoinPictureName(const CurrencyCoins& currency, int slot);

// The picture sets of the seven currencies.
class CoinPictureSets {
public:
    // The picture of slot `slot` of the currency's set, loading the set first when it is
    // not loaded; nullptr for an empty slot (USD 11 and 12) or a slot or currency out of
    // range.
    static PictureRef picture(int currency, int slot);
    static bool isLoaded(int currency);
    // Releases the set's pictures (images that show them keep theirs).
    static void release(int currency);
    static void releaseAll();
};

}  // namespace tv
