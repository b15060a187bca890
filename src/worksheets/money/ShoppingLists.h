#pragma once
// The item list and the name list of the Money: Shopping worksheet, and their files: plain
// Windows-1252 text, one entry a line, the cells of a line separated by "|". Item lines are
// use mark | singular | plural | low price | high price, name lines name | gender. Lines end
// with a carriage return; reading also takes line feeds and CR LF pairs. A line whose
// singular (or name) is blank is dropped.
//
// No cell ever holds "|", a carriage return or a line feed (they would shift the fields of
// the line when the list is read back): they become blanks wherever a cell is set.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "lib/FileDisk.h"

namespace tv {

struct ItemRow {
    bool used = true;
    QString singular, plural;
    QString low, high;  // price texts: only their digits count, as cents
};

struct NameRow {
    QString name;
    QString gender;  // "m" gives he, him, his; any other text she, her, her; blank he
};

// A cell text with "|", CR and LF turned into blanks.
QString CleanListCell(const QString& text);

// Cents from a price text: its figures as a whole number (*$1.25* is 125, *1.5* is 15,
// *25c*, *25 cents* and *25e* are 25), in whatever locale it was written. Blanks, points,
// commas, letters and currency signs may stand before and after the figures. No amount of
// money: a text with no figure or more than nine ($9,999,999.99), one with anything but a
// point, comma, apostrophe or blank between its figures ("1e308", "5-6"), or with a minus
// sign or a bracket ("-5", "(5)"). The sheet and the item list editor both read prices so.
std::optional<long long> PriceCents(const QString& text);
// A number of cents as the locale's currency text with exactly two decimals: $1.25.
QString PriceText(long long cents);
// A price as a list keeps it: an amount of money rewritten as currency text from its
// digits, any other text as it stands (never a made-up price).
QString ListPriceText(const QString& text);
// Whether both prices of the row are amounts of money. A row whose prices are not is never
// drawn: no price is made up for it.
bool HasMoneyPrices(const ItemRow& row);

// What a name may hold on a page: an item's singular and plural (the editor's limit), a
// person's name (the name box's limit). A longer name in a list file is cut to what fits,
// at a word break where there is one, and ends in an ellipsis; the item-list editor says
// which names are longer.
inline constexpr QChar kEllipsis = u'\u2026';  // the end of a shortened name
inline constexpr int kMaxItemNameLength = 50;
inline constexpr int kMaxPersonNameLength = 30;
QString NameOnPage(const QString& name, int most);
// Whether the row's singular or plural is longer than an item name may be.
bool HasLongName(const ItemRow& row);
// Whether a list text is printable: it holds no control character (a list of random bytes
// has them). A row with a name that is not is never drawn.
bool IsPrintableText(const QString& text);
// Whether the name and the gender of a name row are printable text.
bool HasPrintableName(const NameRow& row);
// Whether the singular and the plural of an item row are printable text.
bool HasPrintableNames(const ItemRow& row);
// Whether an item row can go into a price box as it stands: its prices are amounts of money
// and its names printable text.
bool IsDrawableItem(const ItemRow& row);

// The lines of an item list (numbered from 1) that worksheets leave out, and why.
struct LeftOutItems {
    std::vector<int> noPrice;  // prices that are no amounts of money
    std::vector<int> noText;   // a singular or plural that is no printable text

    bool empty() const { return noPrice.empty() && noText.empty(); }
    // How many lines are left out; a line with both faults counts once.
    int lines() const;
    // Why, one clause a fault: "the prices of line 3 are not amounts of money", "the names of
    // lines 4 and 5 are not printable text". `list` (" of the item list") follows the line
    // numbers of the first clause.
    QStringList reasons(const QString& list = QString()) const;
    // What the teacher corrects: "the prices", "the names" or "the prices and names".
    QString toCorrect() const;
};
// The item lines worksheets leave out: of all lines, or of those in use only.
LeftOutItems LeftOutItemsOf(const std::vector<ItemRow>& rows, bool usedOnly);

// The texts the item file writes for a checked and an unchecked use mark; an empty or any
// other field reads as unchecked.
inline const QString kUsedMark = QStringLiteral("True");
inline const QString kUnusedMark = QStringLiteral("False");

std::vector<ItemRow> ParseItemList(const QString& text);
// Whether the text of an item list file is no item list: not blank, yet not one line of it
// reads as an item (a singular after a use mark of "True" or "False", or after no mark with
// printable names and prices that are amounts of money). Random bytes and files of other
// kinds are not.
bool IsForeignItemListText(const QString& text);
std::vector<NameRow> ParseNameList(const QString& text);
QString ItemListText(const std::vector<ItemRow>& rows);
QString NameListText(const std::vector<NameRow>& rows);

// Why a file that was read is no item list (IsForeignItemListText), as the worksheet and the
// item list editor tell it.
QString NotAnItemListText();
// Reading: a missing, unreadable or oversized file gives an empty list and *read says
// which; so does a file that is no item list, which *read calls unreadable with
// NotAnItemListText() as the reason, and *foreign tells apart. Prices that are amounts of
// money come back rewritten as currency text; others as they stand, so that nothing of the
// file is lost.
std::vector<ItemRow> ReadItemList(const QString& path, FileReadResult* read = nullptr, bool* foreign = nullptr);
std::vector<NameRow> ReadNameList(const QString& path, FileReadResult* read = nullptr);
// Writing: whole or not at all.
FileWriteResult WriteItemList(const QString& path, const std::vector<ItemRow>& rows);
FileWriteResult WriteNameList(const QString& path, const std::vector<NameRow>& rows);

// The copies beside the program (never written by the editors) and the option paths.
QString DefaultItemListPath();
QString DefaultNameListPath();

}  // namespace tv
