/*
 * Turns list files into rows and back, and decides which rows a worksheet can use. Reading goes
 * from the bytes through Windows-1252 text and parseCells to the rows; writing takes the same way
 * back through joinLines. The format has one row per line with "|" between the cells, and cells
 * are cleaned of both separators in either direction. Prices are kept as text, and PriceCents is
 * the one place that decides whether such a text is an amount. The tests on rows build on it, and
 * LeftOutItemsOf turns their results into line numbers for messages.
 */
#include "worksheets/money/ShoppingLists.h"

#include <algorithm>
#include <iterator>

#include "app/MainCommands.h"
#include "app/Utilities.h"
#include "lib/Strings.h"
#include "lib/Win1252.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/NumberLocale.h"

namespace tv {

namespace {

// The lines of a list file and the cells of each: at most `fields` cells, a line with more
// "|" than that keeps the rest in its last cell (with blanks for the extra "|").
std::vector<QStringList> parseCells(const QString& text, int fields)
{
    QString t = text;
    // The pair is replaced first; otherwise each CR LF would become two line ends with an empty
    // line between them.
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    std::vector<QStringList> lines;
    for (const QString& line : t.split(QLatin1Char('\r'))) {
        QStringList cells = line.split(QLatin1Char('|'));
        // With two fields, "Ann|f|x" gives three cells; the third is taken out and joined to the
        // second, leaving "Ann" and "f x".
        while (cells.size() > fields) {
            cells[fields - 1] += QLatin1Char(' ') + cells.takeAt(fields);
        }
        // Short lines are filled up, so callers may index every field without a check. An empty
        // text still gives one line, made of empty cells.
        while (cells.size() < fields)
            cells << QString();
        lines.push_back(cells);
    }
    return lines;
}

// Cells are cleaned again because rows from the grid come here directly. Lines are joined by a
// carriage return with none after the last, and no rows give an empty text.
QString joinLines(const std::vector<QStringList>& lines)
{
    QStringList out;
    for (const QStringList& cells : lines) {
        QStringList clean;
        for (const QString& c : cells)
            clean << CleanListCell(c);
        out << clean.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char('\r'));
}

}  // namespace

// Replaces character by character, so the length stays the same: "a|b" becomes "a b".
QString CleanListCell(const QString& text)
{
    QString t = text;
    for (QChar& c : t)
        if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return t;
}

// Reads the figures as a count of cents and ignores where the point stands: "1.25" is 125, but "5"
// is 5 cents and "1.5" is 15. No figures, or more than nine, give no amount.
std::optional<long long> PriceCents(const QString& text)
{
    const QString digits = GetDigitsOnly(text);
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Positions of the first and last figure. In "kr 12,50" they are 3 and 7, so the letters lie
    // outside; in "1e308" they are 0 and 4, and the "e" falls between.
    const qsizetype first = std::find_if(text.begin(), text.end(), isDigit) - text.begin();
    const qsizetype last = text.size() - 1 - (std::find_if(text.rbegin(), text.rend(), isDigit) - text.rbegin());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c) || c == u'.' || c == u',' || c.isSpace())
            continue;
        // Between the figures only a point, a comma, an apostrophe or a blank: "1e308" and
        // "5-6" are no amounts. Around them the letters and signs people write with a price
        // ("25c", "60 pence", "$1.25 each", "5e", "kr 12,50"), but never a minus sign or a
        // bracket ("-5", "(5)").
        const bool between = i > first && i < last;
        // An apostrophe passes only between figures; outside them it is neither a letter nor a
        // currency sign and the text is refused.
        if (between ? c != u'\'' : !c.isLetter() && c.category() != QChar::Symbol_Currency)
            return std::nullopt;
    }
    return digits.toLongLong();
}

// Two decimals are forced whatever the locale says, because PriceCents reads the figures back as
// cents: 125 written without decimals would be "1" and return as 1 cent.
QString PriceText(long long cents)
{
    NumberLocale locale = NumberLocale::current();
    locale.currencyDigits = 2;
    return CurrencyText(Decimal(cents) / Decimal(100), locale);
}

bool HasMoneyPrices(const ItemRow& row) { return PriceCents(row.low) && PriceCents(row.high); }

// Shortens to most - 1 characters plus the ellipsis, at a blank if that keeps at least half. With
// most 10, "orange juice box" is cut to "orange ju" and then "orange"; "red apple pies" stays "red
// apple", as its blank at 3 is below 5.
QString NameOnPage(const QString& name, int most)
{
    if (name.size() <= most)
        return name;
    QString cut = name.left(most - 1);
    const qsizetype blank = cut.lastIndexOf(QLatin1Char(' '));
    if (blank >= most / 2)
        cut.truncate(blank);
    // Several blanks in a row leave some behind at the cut, which would stand before the ellipsis.
    while (cut.endsWith(QLatin1Char(' ')))
        cut.chop(1);
    return cut + kEllipsis;
}

bool IsPrintableText(const QString& text) { return !HasControlCharacter(text); }

bool HasPrintableName(const NameRow& row) { return IsPrintableText(row.name) && IsPrintableText(row.gender); }

bool HasPrintableNames(const ItemRow& row) { return IsPrintableText(row.singular) && IsPrintableText(row.plural); }

// Joins the same two tests that LeftOutItemsOf reports one by one; a new condition belongs in both
// places.
bool IsDrawableItem(const ItemRow& row) { return HasMoneyPrices(row) && HasPrintableNames(row); }

// Counts a line with both faults once: prices {2, 5} and names {5} give 2. std::set_union needs
// sorted input, which LeftOutItemsOf provides by adding lines in rising order.
int LeftOutItems::lines() const
{
    std::vector<int> both;
    std::set_union(noPrice.begin(), noPrice.end(), noText.begin(), noText.end(), std::back_inserter(both));
    return static_cast<int>(both.size());
}

// The list text is put into the first reason only, so a sentence joined from two reasons does not
// repeat it.
QStringList LeftOutItems::reasons(const QString& list) const
{
    QStringList out;
    if (!noPrice.empty())
        out << QStringLiteral("the prices of ") + LineNumbersText(noPrice) + (out.isEmpty() ? list : QString()) +
                   QStringLiteral(" are not amounts of money");
    if (!noText.empty())
        out << QStringLiteral("the names of ") + LineNumbersText(noText) + (out.isEmpty() ? list : QString()) +
                   QStringLiteral(" are not printable text");
    return out;
}

// Meant for a result that is not empty; with no fault at all it would still answer "the prices".
QString LeftOutItems::toCorrect() const
{
    if (noText.empty())
        return QStringLiteral("the prices");
    return noPrice.empty() ? QStringLiteral("the names") : QStringLiteral("the prices and names");
}

// Lines count from 1 over all rows, including those usedOnly skips: if the first row is unused and
// the second has a bad price, the line is 2. Blank lines of the file are not counted, as parsing
// has dropped them.
LeftOutItems LeftOutItemsOf(const std::vector<ItemRow>& rows, bool usedOnly)
{
    LeftOutItems out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (usedOnly && !rows[i].used)
            continue;
        const int line = static_cast<int>(i) + 1;
        if (!HasMoneyPrices(rows[i]))
            out.noPrice.push_back(line);
        if (!HasPrintableNames(rows[i]))
            out.noText.push_back(line);
    }
    return out;
}

// A name of exactly the limit is not long.
bool HasLongName(const ItemRow& row)
{
    return row.singular.size() > kMaxItemNameLength || row.plural.size() > kMaxItemNameLength;
}

// Gives readable prices one form, so "125" and "1.25" end as the same text. Anything else is kept,
// apart from separators, so that the user can correct it.
QString ListPriceText(const QString& text)
{
    const std::optional<long long> cents = PriceCents(text);
    return cents ? PriceText(*cents) : CleanListCell(text);
}

std::vector<ItemRow> ParseItemList(const QString& text)
{
    std::vector<ItemRow> rows;
    for (const QStringList& c : parseCells(text, 5)) {
        // Without a singular name there is no item; this also passes over empty lines and the one
        // after a final line end.
        if (c[1].trimmed().isEmpty())
            continue;
        // Only the used mark, in capitals or not, makes an item used; any other text in the first
        // cell counts as unused.
        rows.push_back({c[0].trimmed().compare(kUsedMark, Qt::CaseInsensitive) == 0, CleanListCell(c[1]),
                        CleanListCell(c[2]), ListPriceText(c[3]), ListPriceText(c[4])});
    }
    return rows;
}

// Looks for a single line that proves the text to be an item list and stops there. A blank text is
// an empty list, not a foreign one. "Hello|world" has a second cell but no mark, so it proves
// nothing.
bool IsForeignItemListText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    for (const QStringList& c : parseCells(text, 5)) {
        if (c[1].trimmed().isEmpty())
            continue;
        const QString mark = c[0].trimmed();
        if (mark.compare(kUsedMark, Qt::CaseInsensitive) == 0 || mark.compare(kUnusedMark, Qt::CaseInsensitive) == 0)
            return false;
        // A line written by hand may leave the mark out; it is an item when the rest is one.
        if (mark.isEmpty() && IsDrawableItem({false, CleanListCell(c[1]), CleanListCell(c[2]), c[3], c[4]}))
            return false;
    }
    return true;
}

// A missing gender does not drop the row: "Ann" alone gives the name with an empty gender.
std::vector<NameRow> ParseNameList(const QString& text)
{
    std::vector<NameRow> rows;
    for (const QStringList& c : parseCells(text, 2)) {
        if (c[0].trimmed().isEmpty())
            continue;
        rows.push_back({CleanListCell(c[0]), CleanListCell(c[1])});
    }
    return rows;
}

QString ItemListText(const std::vector<ItemRow>& rows)
{
    std::vector<QStringList> lines;
    for (const ItemRow& r : rows)
        lines.push_back({r.used ? kUsedMark : kUnusedMark, r.singular, r.plural, r.low, r.high});
    return joinLines(lines);
}

QString NameListText(const std::vector<NameRow>& rows)
{
    std::vector<QStringList> lines;
    for (const NameRow& r : rows)
        lines.push_back({r.name, r.gender});
    return joinLines(lines);
}

QString NotAnItemListText()
{
    return QStringLiteral("It is not an item list: none of its lines holds an item's use mark, singular, plural, low "
                          "price and high price, separated by \"|\".");
}

// Both output pointers may be null. A foreign file is reported as Unreadable with its own reason,
// and the separate flag lets a caller tell it from a file that could not be read.
std::vector<ItemRow> ReadItemList(const QString& path, FileReadResult* read, bool* foreign)
{
    FileReadResult result = ReadWholeFile(path);
    std::vector<ItemRow> rows;
    bool notAList = false;
    if (result.ok()) {
        const QString text = win1252::decode(result.bytes);
        notAList = IsForeignItemListText(text);
        if (notAList) {
            result.status = FileReadStatus::Unreadable;
            result.systemReason = NotAnItemListText();
        } else {
            rows = ParseItemList(text);
        }
    }
    if (foreign)
        *foreign = notAList;
    if (read) {
        // The rows are made by now, so the raw bytes are dropped and the caller gets the status
        // alone.
        result.bytes.clear();
        *read = std::move(result);
    }
    return rows;
}

// Unlike ReadItemList it refuses no text: each line with something in its first cell becomes a
// name.
std::vector<NameRow> ReadNameList(const QString& path, FileReadResult* read)
{
    FileReadResult result = ReadWholeFile(path);
    std::vector<NameRow> rows;
    if (result.ok())
        rows = ParseNameList(win1252::decode(result.bytes));
    if (read) {
        result.bytes.clear();
        *read = std::move(result);
    }
    return rows;
}

// Encodes with the same code page ReadItemList decodes with; the two have to change together.
FileWriteResult WriteItemList(const QString& path, const std::vector<ItemRow>& rows)
{
    return WriteWholeFile(path, win1252::encode(ItemListText(rows)));
}

FileWriteResult WriteNameList(const QString& path, const std::vector<NameRow>& rows)
{
    return WriteWholeFile(path, win1252::encode(NameListText(rows)));
}

// The editor's tables hold the addresses of these two functions, so the program folder is asked
// for at the call and not when the tables are built.
QString DefaultItemListPath() { return ProgramFolder() + QStringLiteral("/Lists/itemlist.txt"); }
QString DefaultNameListPath() { return ProgramFolder() + QStringLiteral("/Lists/namelist.txt"); }

}  // namespace tv
