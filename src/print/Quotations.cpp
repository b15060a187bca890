#include "print/Quotations.h"

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/HeaderFooter.h"
#include "app/Utilities.h"
#include "lib/FileDisk.h"
#include "lib/Strings.h"
#include "lib/Win1252.h"
#include "lib/runtime/Random.h"
#include "platform/controls/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

// Windows-1252 bytes for the text, or false when some character has no code there.
bool encodeCp1252(const QString& text, QByteArray& out)
{
    for (QChar ch : text) {
        if (ch.isSurrogate() || (win1252::fromUnicode(ch.unicode()) == '?' && ch != QLatin1Char('?')))
            return false;
    }
    out = win1252::encode(text);
    return true;
}

QString decodeQuoteLine(const QByteArray& line, bool utf8)
{
    return utf8 ? QString::fromUtf8(line) : win1252::decode(line);
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

// The custom quotations as last loaded, in one piece that a load replaces whole: the entries,
// and the lines of their file (numbered from 1) that a page shows otherwise than the file has
// them (those longer than a header text holds, held cut; those holding characters no page
// prints, held without them), and whether a page has told of them since the load.
struct LoadedQuotes {
    QStringList entries;
    QString path;
    std::vector<int> cut;
    std::vector<int> cleaned;
    std::vector<int> unkept;  // lines holding characters a worksheet file cannot keep
    QStringList notKept;      // those characters
    bool told = false;
};

// No quotation file holds more control characters (other than blanks and line ends) than one
// in this many characters: of a file read as Windows-1252, and of one in UTF-8.
constexpr qsizetype kControlShareOfBytes = 20;
constexpr qsizetype kControlShareOfUtf8 = 4;

bool holds(const std::vector<int>& lines, int line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

LoadedQuotes& loadedQuotes()
{
    static LoadedQuotes loaded;
    return loaded;
}

QString pick(std::span<const char* const> table)
{
    RandomSource& source = rng();
    source.reseedFromClock();
    return QString::fromUtf8(table[DrawIndex(static_cast<int>(table.size()), source.next())]);
}

}  // namespace

int DrawIndex(int count, float r)
{
    if (count <= 0)
        return 0;
    // Int(count x r), taken in double so that r just below 1 can never round up to count.
    const auto k = static_cast<int>(std::floor(static_cast<double>(count) * static_cast<double>(r)));
    if (k < 0)
        return 0;
    return k >= count ? count - 1 : k;
}

QString GetRandomRiddle() { return pick(RiddleTable()); }

QString GetRandomQuotation() { return pick(QuotationTable()); }

QStringList& CustomQuotes() { return loadedQuotes().entries; }

QString GetRandomCustomQuote()
{
    LoadedQuotes& loaded = loadedQuotes();
    // The highest index n is the spare empty entry; a list never filled (no entries)
    // or filled from an empty file (n = 0) has nothing to draw.
    const auto n = static_cast<int>(loaded.entries.size()) - 1;
    if (n <= 0)
        return QString();
    RandomSource& source = rng();
    source.reseedFromClock();
    const int k = DrawIndex(n, source.next());
    // What this draw gives is taken before any message: a load while the message shows (the
    // quotation editor saving, say) gives the next draw its list, never this one.
    const QString drawn = loaded.entries.at(k);
    // A page that shows a line otherwise than its file has it says so, once for the file as it
    // was loaded, naming each such line of the file.
    if (!loaded.told && (holds(loaded.cut, k + 1) || holds(loaded.cleaned, k + 1) || holds(loaded.unkept, k + 1))) {
        loaded.told = true;
        const QString file =
            QStringLiteral("the custom quotation file \"%1\"").arg(QDir::toNativeSeparators(loaded.path));
        QStringList told;
        if (!loaded.cut.empty())
            told << LongQuoteLinesText(loaded.cut, file);
        if (!loaded.cleaned.empty())
            told << QStringLiteral("%1 of %2 %3 characters no page prints, such as tabs: worksheets leave them out.")
                        .arg(CapitalizeFirstLetter(LineNumbersText(loaded.cleaned)), file,
                             loaded.cleaned.size() == 1 ? QStringLiteral("holds") : QStringLiteral("hold"));
        if (!loaded.unkept.empty())
            told << QStringLiteral("In %1 of %2, ").arg(LineNumbersText(loaded.unkept), file) +
                        win1252::notKeptText(loaded.notKept);
        MsgBox(told.join(QLatin1Char(' ')), vbInformation);
    }
    return drawn;
}

QString QuoteLimitText()
{
    return QStringLiteral("A quotation or riddle holds at most %1 characters.").arg(kMaxHeaderTextLength);
}

QString LongQuoteLinesText(const std::vector<int>& lines, const QString& file)
{
    return QuoteLimitText() + QStringLiteral(" %1 of %2 %3 longer: worksheets take only the first %4 characters.")
                                  .arg(CapitalizeFirstLetter(LineNumbersText(lines)), file,
                                       lines.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                                  .arg(kMaxHeaderTextLength);
}

QStringList ParseCustomQuoteText(const QByteArray& raw)
{
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const bool utf8 = isValidUtf8(bytes);

    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(decodeQuoteLine(bytes.mid(start, i - start), utf8));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;  // CR LF ends one line
        start = i + 1;
    }
    if (start < size)
        lines.append(decodeQuoteLine(bytes.mid(start), utf8));  // last line without a line end
    return lines;
}

bool IsForeignQuoteFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // Text holds a stray control character here and there (a line may hold a few). Other data
    // holds one in about every eight bytes, and is seldom UTF-8; text in UTF-16 read as bytes
    // is half NULs.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const bool utf8 = isValidUtf8(body);
    const QString text = decodeQuoteLine(body, utf8);
    const auto controls = std::count_if(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && !c.isSpace();
    });
    return controls > 1 && controls * (utf8 ? kControlShareOfUtf8 : kControlShareOfBytes) > text.size();
}

QString QuoteFileReadMessage(const QString& path, QuoteFileStatus status)
{
    if (status == QuoteFileStatus::NotQuotations)
        return DataFileReadMessage(path, FileReadStatus::Unreadable,
                                   QStringLiteral("It is not a quotation file: such a file is plain text, in "
                                                  "Windows-1252 or UTF-8, with one quotation or riddle a line."));
    return DataFileReadMessage(path, FileReadStatus::TooLarge);
}

QuoteFileStatus ReadCustomQuoteFile(const QString& path, QStringList& lines)
{
    lines.clear();
    const FileReadResult read = ReadWholeFile(path);
    switch (read.status) {
    case FileReadStatus::Ok:
        if (IsForeignQuoteFile(read.bytes))
            return QuoteFileStatus::NotQuotations;
        lines = ParseCustomQuoteText(read.bytes);
        return QuoteFileStatus::Ok;
    case FileReadStatus::NotFound:
        return QFileInfo::exists(path) ? QuoteFileStatus::ReadError : QuoteFileStatus::NotFound;
    case FileReadStatus::Unreadable:
        return QuoteFileStatus::ReadError;
    case FileReadStatus::TooLarge:
        return QuoteFileStatus::TooLarge;
    }
    return QuoteFileStatus::ReadError;
}

QByteArray FormatCustomQuoteText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    QByteArray bytes;
    if (!encodeCp1252(text, bytes))
        bytes = text.toUtf8();
    return bytes;
}

bool WriteCustomQuoteFile(const QString& path, const QStringList& lines, QString* errorText)
{
    const FileWriteResult written = WriteWholeFile(path, FormatCustomQuoteText(lines));
    if (!written.ok && errorText)
        *errorText = written.systemReason;
    return written.ok;
}

void OpenCustomQuotes(QString& customQuotesPath)
{
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("OpenCustomQuotes"));
    if (customQuotesPath.trimmed().isEmpty())
        return;
    if (!QFileInfo(customQuotesPath).isFile()) {
        customQuotesPath.clear();
        return;
    }

    QStringList lines;
    QuoteFileStatus status = ReadCustomQuoteFile(customQuotesPath, lines);
    if (status == QuoteFileStatus::NotFound) {
        // The file vanished after the existence test: leave an empty file in its place.
        QFile empty(customQuotesPath);
        if (empty.open(QIODevice::WriteOnly))
            empty.close();
        status = ReadCustomQuoteFile(customQuotesPath, lines);
    }
    // A file that cannot be read gives no entries, only the spare; one far too large to be a
    // quotation file, or one that is no quotation file at all, is worth a word.
    if (status == QuoteFileStatus::TooLarge || status == QuoteFileStatus::NotQuotations)
        MsgBox(QuoteFileReadMessage(customQuotesPath, status), vbExclamation);
    if (status != QuoteFileStatus::Ok)
        lines.clear();
    // A page shows a line without the characters no page prints, and what a header text holds
    // of it; the file keeps the line whole. The editor tells of longer lines, and the first
    // page that shows a line so changed tells of them all.
    LoadedQuotes loaded{{}, customQuotesPath, {}, {}, {}, {}, false};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const CleanedHeaderText clean = CleanHeaderText(lines[i]);
        lines[i] = clean.text;
        const int line = static_cast<int>(i) + 1;
        if (clean.unprintable)
            loaded.cleaned.push_back(line);
        if (clean.cut)
            loaded.cut.push_back(line);
        if (!clean.notKept.isEmpty())
            loaded.unkept.push_back(line);
        for (const QString& ch : clean.notKept)
            if (!loaded.notKept.contains(ch))
                loaded.notKept << ch;
    }
    lines.append(QString());
    loaded.entries = std::move(lines);
    loadedQuotes() = std::move(loaded);
}

void OpenCustomQuotes() { OpenCustomQuotes(App().OptionSettings.CustomQuotesPath); }

}  // namespace tv
