#pragma once
// Texts for header label 5: the built-in riddle and quotation tables and the user's
// custom quotations, kept in a plain text file of one entry per line.

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace tv {

// The built-in tables, in their fixed order (defined in RiddleTables.cpp).
// Riddles: 141 riddles and short jokes, 7 knock-knock jokes ("Knock, knock. Who's
// there?"), 10 tongue twisters ("Tongue Twister: "). Quotations: "text - attribution".
inline constexpr int kRiddleCount = 158;
inline constexpr int kQuotationCount = 102;
std::span<const char* const> RiddleTable();
std::span<const char* const> QuotationTable();

// The index Int(count x r) that a draw r in [0, 1) picks among count entries; never
// count itself, however close r comes to 1. count <= 0 gives 0.
int DrawIndex(int count, float r);

// One text at random; each reseeds the program's random source from the clock first.
QString GetRandomRiddle();
QString GetRandomQuotation();
// One loaded custom quotation, or "" when none is loaded (never loaded, or an empty
// file). The spare empty entry at the end of the list is never drawn. The first time a line
// that was cut to what a header text holds, or left without characters no page prints or no
// worksheet file keeps, is drawn after a load, the teacher is told which lines of the file
// are longer (LongQuoteLinesText) and which hold such characters.
QString GetRandomCustomQuote();

// The program-wide custom quotations. After a load of a file of n lines, entries 0 to
// n - 1 hold the lines in file order and entry n is an empty spare; before any load
// the list is empty.
QStringList& CustomQuotes();

// (Re)loads CustomQuotes from the file named by the custom quotation path option:
// a blank path loads nothing; a path whose file does not exist is set to "" and the
// list keeps what it held; otherwise the list becomes the file's lines plus the spare,
// each line as a page shows it (CleanHeaderText: without its control characters and the
// characters a worksheet file cannot keep, held to what a header text holds). The file itself
// is left as it is.
// The program calls the first form, on App().OptionSettings.CustomQuotesPath.
void OpenCustomQuotes();
void OpenCustomQuotes(QString& customQuotesPath);

// What the teacher is told of quotations and riddles longer than a header text holds: the
// limit alone, and with it the longer lines (numbered from 1) of a file, which `file` names
// ("this file", or the custom quotation file by its path) and of which worksheets take only
// the first part.
QString QuoteLimitText();
QString LongQuoteLinesText(const std::vector<int>& lines, const QString& file);

// The custom quotation file format, shared with the custom quotation editor: plain
// text, one entry per line, no header, no escaping. Reading accepts lines ended by
// CR LF, LF or CR; a final line end adds no entry; blank lines are entries. Text is
// UTF-8 when the bytes are valid UTF-8, else Windows-1252 (the format's code page).
// A file that is no quotation file (IsForeignQuoteFile) gives no lines.
enum class QuoteFileStatus { Ok, NotFound, ReadError, TooLarge, NotQuotations };
QuoteFileStatus ReadCustomQuoteFile(const QString& path, QStringList& lines);
// Whether the bytes of a file are no quotation file (a program, a picture, a worksheet file,
// random bytes, text in UTF-16): they begin with the mark of UTF-16 text, or control
// characters other than blanks and line ends make more than one character in twenty of a
// file that is not UTF-8, or one in four of one that is. A few stray control characters in
// a line of text do not make a file one.
bool IsForeignQuoteFile(const QByteArray& bytes);
// What the teacher is told of a quotation file that is far too large or no quotation file,
// by the worksheets' loading and by the quotation editor alike.
QString QuoteFileReadMessage(const QString& path, QuoteFileStatus status);
QStringList ParseCustomQuoteText(const QByteArray& bytes);
// Writes one entry per line, each ended by CR LF, in Windows-1252 when every
// character has a code there, else in UTF-8. The write is atomic: on failure the old
// file stays whole, false is returned and errorText (when given) says why.
bool WriteCustomQuoteFile(const QString& path, const QStringList& lines, QString* errorText = nullptr);
QByteArray FormatCustomQuoteText(const QStringList& lines);

}  // namespace tv
