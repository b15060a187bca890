/*
 * Draws the catalogue's coins as vector art and hands the drawings out by currency and slot.
 * CoinPictureSets::picture() loads a currency's set on first use: loadSet() has artOf() turn each
 * coin side into paths and colours, guided by lookOf(), and registers a callback that runs
 * paintCoin(). Shapes are laid out in a unit square, so one drawing serves every size. The loaded
 * sets live in one static array shared by the CoinPictureSets methods; releasing a set empties its
 * entry, and the next request fills it again.
 */
#include "worksheets/money/CoinPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "worksheets/money/CoinCatalogue.h"

namespace tv {

namespace {

// ---- Metals and shapes ----------------------------------------------------------------

enum class Metal { Copper, Silver, Gold };

struct MetalColours {
    QColor face;  // light enough for a dark numeral to stand out, also on a grey printout
    QColor rim;
};

MetalColours colours(Metal m)
{
    switch (m) {
    case Metal::Copper:
        return {QColor(0xEE, 0xC4, 0xA6), QColor(0x9A, 0x50, 0x2A)};
    case Metal::Gold:
        return {QColor(0xF5, 0xE0, 0x96), QColor(0x9C, 0x7A, 0x1E)};
    case Metal::Silver:
        break;
    }
    // Silver leaves the switch and is returned here, so that every path through the function
    // returns a value.
    return {QColor(0xE6, 0xE8, 0xEC), QColor(0x6E, 0x75, 0x7E)};
}

// How one coin looks: its metal (and the metal of its centre when it is made of two), the
// number of flat sides of its edge (0 for round) and what it says.
struct CoinLook {
    Metal metal = Metal::Silver;
    bool twoMetals = false;
    // Shows only when twoMetals is set.
    Metal centre = Metal::Silver;
    int sides = 0;
    QString numeral;
    QString unit;
    QString shortValue;  // the value with its sign, small on the emblem side: 25¢, $2, 5c
};

// The coin's edge in the unit square: a circle or a polygon with slightly rounded sides.
QPainterPath edgePath(int sides, double radius)
{
    QPainterPath path;
    if (sides < 3) {
        path.addEllipse(QPointF(0.5, 0.5), radius, radius);
        return path;
    }
    // Flat sides of equal width; the corners stay on the circle.
    for (int k = 0; k <= sides; ++k) {
        // Starts at the top, as y grows downwards, and turns 360 / sides degrees a step, 30 for 12
        // sides. The last step, k == sides, comes back to the first corner.
        const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * k / sides;
        const QPointF p(0.5 + radius * std::cos(a), 0.5 + radius * std::sin(a));
        if (k == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Text as an outline fitted into the box (kept in proportion, centred), so that it is
// drawn the same at every size on screen and on paper.
QPainterPath textPath(const QString& text, const QRectF& box)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // The size only sets the scale of the raw outline; the fit below cancels it.
    font.setPixelSize(100);
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF r = raw.boundingRect();
    // Text without any outline has no extent, and the divisions below would be by zero.
    if (r.isEmpty())
        return raw;
    // The tighter side decides: an outline of 120 by 70 in a box of 0.50 by 0.32 gets min(0.00417,
    // 0.00457) = 0.00417 and fills the width.
    const double scale = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    // QTransform applies the last call first: the outline's centre moves to the origin, is scaled
    // there and then goes to the box's centre. In another order the text would land off centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(raw);
}

// ---- Emblems, one per currency, in a box of the unit square ---------------------------

QPointF inBox(const QRectF& b, double fx, double fy) { return {b.left() + fx * b.width(), b.top() + fy * b.height()}; }

// Walks 2 * points corners, the even ones at half the box and the odd ones at inner times that.
// With 5 points and inner 0.42 the corners are 36 degrees apart, at radii 0.5 and 0.21 by turns.
QPainterPath star(const QRectF& b, int points, double inner)
{
    QPainterPath p;
    for (int k = 0; k < 2 * points; ++k) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * k / points;
        const double r = (k % 2 ? inner : 1.0) / 2;
        const QPointF q = inBox(b, 0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
        if (k == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

QPainterPath tree(const QRectF& b)
{
    QPainterPath p;
    // Each row is one triangle: top y, bottom y and half width, as fractions of the box.
    const double tiers[3][3] = {{0.0, 0.38, 0.30}, {0.22, 0.64, 0.40}, {0.44, 0.86, 0.50}};
    for (const auto& t : tiers) {
        QPainterPath tier;
        tier.moveTo(inBox(b, 0.5, t[0]));
        tier.lineTo(inBox(b, 0.5 + t[2], t[1]));
        tier.lineTo(inBox(b, 0.5 - t[2], t[1]));
        tier.closeSubpath();
        // The tiers overlap: the first ends at 0.38, the second starts at 0.22. A QPainterPath
        // fills by the odd-even rule by default, so merely adding them would leave the overlaps
        // blank; united() merges them.
        p = p.united(tier);
    }
    QPainterPath trunk;
    trunk.addRect(QRectF(inBox(b, 0.42, 0.84), inBox(b, 0.58, 1.0)));
    return p.united(trunk);
}

QPainterPath shield(const QRectF& b)
{
    QPainterPath outer;
    outer.moveTo(inBox(b, 0.08, 0.0));
    outer.lineTo(inBox(b, 0.92, 0.0));
    outer.lineTo(inBox(b, 0.92, 0.45));
    outer.cubicTo(inBox(b, 0.92, 0.78), inBox(b, 0.65, 0.92), inBox(b, 0.5, 1.0));
    outer.cubicTo(inBox(b, 0.35, 0.92), inBox(b, 0.08, 0.78), inBox(b, 0.08, 0.45));
    outer.closeSubpath();
    // A chevron cut out of it.
    QPainterPath chevron;
    chevron.moveTo(inBox(b, 0.2, 0.62));
    chevron.lineTo(inBox(b, 0.5, 0.32));
    chevron.lineTo(inBox(b, 0.8, 0.62));
    chevron.lineTo(inBox(b, 0.8, 0.78));
    chevron.lineTo(inBox(b, 0.5, 0.48));
    chevron.lineTo(inBox(b, 0.2, 0.78));
    chevron.closeSubpath();
    // The chevron becomes a real hole, so the coin's face shows through when the emblem is filled.
    return outer.subtracted(chevron);
}

QPainterPath sun(const QRectF& b)
{
    QPainterPath p;
    p.addEllipse(inBox(b, 0.5, 0.5), b.width() * 0.22, b.height() * 0.22);
    for (int k = 0; k < 8; ++k) {
        // w is half the angle of a ray's base, in radians. The base corners lie at radius 0.30 and
        // the disc ends at 0.22, which leaves a gap round the disc.
        const double a = 2 * std::numbers::pi * k / 8, w = 0.16;
        QPainterPath ray;
        ray.moveTo(inBox(b, 0.5 + 0.30 * std::cos(a - w), 0.5 + 0.30 * std::sin(a - w)));
        ray.lineTo(inBox(b, 0.5 + 0.50 * std::cos(a), 0.5 + 0.50 * std::sin(a)));
        ray.lineTo(inBox(b, 0.5 + 0.30 * std::cos(a + w), 0.5 + 0.30 * std::sin(a + w)));
        ray.closeSubpath();
        p = p.united(ray);
    }
    return p;
}

QPainterPath waves(const QRectF& b)
{
    QPainterPath p;
    for (int k = 0; k < 3; ++k) {
        // The bands start at 0.22, 0.50 and 0.78. Each swings about 0.06 above its y and reaches
        // about 0.18 below it, less than the 0.28 step allows, so they never overlap and addPath()
        // is enough.
        const double y = 0.22 + 0.28 * k;
        QPainterPath band;
        band.moveTo(inBox(b, 0.0, y));
        band.cubicTo(inBox(b, 0.25, y - 0.2), inBox(b, 0.25, y + 0.2), inBox(b, 0.5, y));
        band.cubicTo(inBox(b, 0.75, y - 0.2), inBox(b, 0.75, y + 0.2), inBox(b, 1.0, y));
        band.lineTo(inBox(b, 1.0, y + 0.12));
        // The lower edge runs back from right to left with the upper edge's control points in
        // reverse, 0.12 further down, which keeps the band equally thick.
        band.cubicTo(inBox(b, 0.75, y + 0.32), inBox(b, 0.75, y - 0.08), inBox(b, 0.5, y + 0.12));
        band.cubicTo(inBox(b, 0.25, y + 0.32), inBox(b, 0.25, y - 0.08), inBox(b, 0.0, y + 0.12));
        band.closeSubpath();
        p.addPath(band);
    }
    return p;
}

QPainterPath diamond(const QRectF& b)
{
    QPainterPath p;
    p.moveTo(inBox(b, 0.5, 0.0));
    p.lineTo(inBox(b, 0.85, 0.5));
    p.lineTo(inBox(b, 0.5, 1.0));
    p.lineTo(inBox(b, 0.15, 0.5));
    p.closeSubpath();
    return p;
}

// The case numbers are catalogue indexes. Reordering the currencies there means changing these,
// and the number tests in unitWord(), lookOf() and oneSided(), as well.
QPainterPath emblem(int currency, const QRectF& box)
{
    switch (currency) {
    case 0:
        return star(box, 5, 0.42);
    case 1:
        return tree(box);
    case 2:
        return shield(box);
    case 3:
        return sun(box);
    case 4:
        return waves(box);
    case 5:
        return star(box, 4, 0.36);
    default:
        return diamond(box);
    }
}

// ---- What each coin is made of ---------------------------------------------------------

QString unitWord(int currency, int cents)
{
    // From 100 up the word names the whole unit, singular at exactly 100: 50 gives PENCE, 100
    // POUND and 200 POUNDS.
    if (currency == 2)
        return cents == 1 ? QStringLiteral("PENNY") : cents < 100 ? QStringLiteral("PENCE")
               : cents == 100 ? QStringLiteral("POUND") : QStringLiteral("POUNDS");
    if (currency == 5)
        return cents < 100 ? (cents == 1 ? QStringLiteral("EURO CENT") : QStringLiteral("EURO CENTS"))
                           : (cents == 100 ? QStringLiteral("EURO") : QStringLiteral("EUROS"));
    return cents == 1 ? QStringLiteral("CENT") : cents < 100 ? QStringLiteral("CENTS")
           : cents == 100 ? QStringLiteral("DOLLAR") : QStringLiteral("DOLLARS");
}

CoinLook lookOf(int currency, const CoinEntry& coin)
{
    CoinLook look;
    // 25 gives "25" and 200 gives "2"; the unit word tells 2 cents from 2 dollars. The integer
    // division relies on values from 100 up being multiples of 100, as they are in the catalogue.
    look.numeral = QString::number(coin.cents < 100 ? coin.cents : coin.cents / 100);
    look.unit = unitWord(currency, coin.cents);
    const bool whole = coin.cents >= 100;
    const QString centSign = currency == 0 || currency == 1 ? QStringLiteral(u"\u00A2") : QStringLiteral("c");
    if (currency == 5)
        look.shortValue = whole ? look.numeral + QStringLiteral(u"\u20AC") : look.numeral + centSign;
    else
        look.shortValue = whole ? QStringLiteral("$") + look.numeral : look.numeral + centSign;
    const int c = coin.cents;
    const bool small = c <= 2 || (currency == 5 && c == 5);
    // The general rule: small coins copper, 100 and up gold, the rest silver. The exceptions below
    // must come after it, or it would undo them.
    look.metal = small ? Metal::Copper : c >= 100 ? Metal::Gold : Metal::Silver;
    if (currency == 5 && c >= 10 && c <= 50)
        look.metal = Metal::Gold;
    if (currency == 4 && c == 10)
        look.metal = Metal::Copper;
    // The largest coin of some currencies is made of two metals.
    const bool twoMetals = (currency == 1 || currency == 6) ? c == 200 : (currency == 2 || currency == 5) && c >= 100;
    // Replaces the metal chosen above, which now means the outer ring: 200 gets a silver ring
    // round gold, 100 a gold ring round silver.
    if (twoMetals) {
        look.twoMetals = true;
        look.metal = c == 200 ? Metal::Silver : Metal::Gold;
        look.centre = c == 200 ? Metal::Gold : Metal::Silver;
    }
    if ((currency == 2 && (c == 20 || c == 50)))
        look.sides = 7;
    if ((currency == 2 && c == 100) || (currency == 3 && c == 50))
        look.sides = 12;
    return look;
}

// The set shows one side in both slots of a coin.
bool oneSided(int currency) { return currency == 2 || currency == 4 || currency == 6; }

// ---- Drawing ----------------------------------------------------------------------------

struct CoinArt {
    // All paths are in the unit square. The ink holds emblem and texts together, as they share one
    // dark colour; centre stays empty for a coin of one metal.
    QPainterPath edge, innerRing, centre, beads, ink;
    MetalColours outer, core;
    bool twoMetals = false;
};

CoinArt artOf(int currency, const CoinEntry& coin, bool obverse)
{
    const CoinLook look = lookOf(currency, coin);
    CoinArt art;
    art.outer = colours(look.metal);
    art.core = colours(look.centre);
    art.twoMetals = look.twoMetals;
    // Radius 0.48 plus half of paintCoin()'s 0.03 rim pen reaches 0.495, just inside the unit
    // square; a larger radius could paint outside the target.
    art.edge = edgePath(look.sides, 0.48);
    art.innerRing = edgePath(look.sides, 0.41);
    if (look.twoMetals)
        art.centre.addEllipse(QPointF(0.5, 0.5), 0.31, 0.31);
    // A ring of small beads inside the rim.
    const int beads = 40;
    for (int k = 0; k < beads; ++k) {
        const double a = 2 * std::numbers::pi * k / beads;
        // On a round coin the beads lie 0.436 to 0.454 from the centre, between the inner ring at
        // 0.41 and the edge at 0.48.
        art.beads.addEllipse(QPointF(0.5 + 0.445 * std::cos(a), 0.5 + 0.445 * std::sin(a)), 0.009, 0.009);
    }
    // For a one-sided currency both slots take the else branch and so show the value side.
    if (obverse && !oneSided(currency)) {
        // Heads: the currency's emblem large, the value small beneath it.
        art.ink.addPath(emblem(currency, QRectF(0.30, 0.17, 0.40, 0.40)));
        art.ink.addPath(textPath(look.shortValue, QRectF(0.33, 0.62, 0.34, 0.17)));
    } else {
        // The value side: the numeral large above the unit word, a small emblem on top.
        const double numeralWidth = look.numeral.size() > 1 ? 0.50 : 0.30;
        // "25" gets a box from x = 0.25 to 0.75, "5" one from 0.35 to 0.65. The boxes of numeral,
        // word and emblem don't overlap, which matters because overlapping shapes in the one ink
        // path would blank each other out.
        art.ink.addPath(textPath(look.numeral, QRectF(0.5 - numeralWidth / 2, 0.22, numeralWidth, 0.32)));
        art.ink.addPath(textPath(look.unit, QRectF(0.23, 0.60, 0.54, 0.10)));
        // Below the word, so that nothing above a numeral 1 makes it read as an i.
        if (currency != 6)
            art.ink.addPath(emblem(currency, QRectF(0.445, 0.76, 0.11, 0.10)));
    }
    return art;
}

void paintCoin(QPainter& p, const QRectF& target, const CoinArt& art)
{
    // Fits the largest centred square: in a target of 60 by 40 the side is 40 and the coin starts
    // 10 from the left. After scaling, pen widths are fractions of that side too. The painter's
    // transform, pen and brush are not put back here.
    const double side = std::min(target.width(), target.height());
    p.translate(target.center().x() - side / 2, target.center().y() - side / 2);
    p.scale(side, side);
    QPen rim(art.outer.rim, 0.03);
    rim.setJoinStyle(Qt::RoundJoin);
    p.setPen(rim);
    p.setBrush(art.outer.face);
    // The order matters, since each fill covers what is beneath it: face, centre, ring, beads and
    // last the ink.
    p.drawPath(art.edge);
    if (art.twoMetals) {
        p.setPen(QPen(art.core.rim, 0.012));
        p.setBrush(art.core.face);
        p.drawPath(art.centre);
    }
    p.setPen(QPen(art.outer.rim, 0.012));
    p.setBrush(Qt::NoBrush);
    p.drawPath(art.innerRing);
    // Beads and ink are filled without an outline, which would thicken such small shapes.
    p.setPen(Qt::NoPen);
    p.setBrush(art.outer.rim);
    p.drawPath(art.beads);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawPath(art.ink);
}

// Registers the drawings of a currency under their names (once) and returns its slots'
// pictures, index 0 unused.
std::vector<PictureRef> loadSet(const CurrencyCoins& currency)
{
    // Slots without a coin keep a default PictureRef: USD has 12 slots, but its 5 coins fill only
    // 1 to 10.
    std::vector<PictureRef> bySlot(static_cast<std::size_t>(currency.slotCount()) + 1);
    for (const CoinEntry& coin : currency.coins) {
        for (bool obverse : {true, false}) {
            const int slot = obverse ? CurrencyCoins::obverseSlot(coin.code) : CurrencyCoins::reverseSlot(coin.code);
            const QString name = CoinPictureName(currency, slot);
            // A name that is already registered is used as it is, so its art isn't built a second
            // time.
            if (!FindPicture(name)) {
                const CoinArt art = artOf(currency.index, coin, obverse);
                // The callback keeps its own copy of art, because the local one ends with this
                // block.
                RegisterPicture(name, QSizeF(36, 36), [art](QPainter& p, const QRectF& r) { paintCoin(p, r, art); });
            }
            bySlot[static_cast<std::size_t>(slot)] = FindPicture(name);
        }
    }
    return bySlot;
}

// Entry i belongs to catalogue index i. The array is sized by kCurrencyCount but CurrencyAt() goes
// by the table's length, so the two must change together.
std::array<std::vector<PictureRef>, kCurrencyCount>& loadedSets()
{
    static std::array<std::vector<PictureRef>, kCurrencyCount> sets;
    return sets;
}

}  // namespace

QString CoinPictureName(const CurrencyCoins& currency, int slot)
{
    // Replaces the prefix of the picture set's name: "frmCurrencyUSD" with slot 3 gives
    // "CoinUSD3".
    return QStringLiteral("Coin") + currency.pictureSet.mid(QStringLiteral("frmCurrency").size()) + QString::number(slot);
}

// Loads the whole set on the first request for any valid slot. The checks come first, so a bad
// currency or slot gives nullptr and loads nothing.
PictureRef CoinPictureSets::picture(int currency, int slot)
{
    const CurrencyCoins* c = CurrencyAt(currency);
    if (!c || slot < 1 || slot > c->slotCount())
        return nullptr;
    auto& set = loadedSets()[static_cast<std::size_t>(currency)];
    if (set.empty())
        set = loadSet(*c);
    return set[static_cast<std::size_t>(slot)];
}

// Works because loadSet() returns at least 13 entries, the unused index 0 included, so an empty
// vector can only mean not loaded.
bool CoinPictureSets::isLoaded(int currency)
{
    return currency >= 0 && currency < kCurrencyCount && !loadedSets()[static_cast<std::size_t>(currency)].empty();
}

// Drops only the references held in this array and unregisters no names; an index out of range is
// ignored.
void CoinPictureSets::release(int currency)
{
    if (currency >= 0 && currency < kCurrencyCount)
        loadedSets()[static_cast<std::size_t>(currency)].clear();
}

void CoinPictureSets::releaseAll()
{
    for (auto& set : loadedSets())
        set.clear();
}

}  // namespace tv
