#pragma once
// The main window's start-up data, shutdown storage and the pieces of its commands that do
// not need the window itself: operator glyphs, the default data files, the recent-file list
// pruning, line widths, and the hand-over to the file, printing and header/footer dialogs.

#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace tv {

// ---- Program folder ------------------------------------------------------------------------
// The folder of the executable (where lists, templates, quotations and help ship). Tests may
// point it elsewhere; "" restores the executable's folder.
QString ProgramFolder();
void setProgramFolder(const QString& folder);

// ---- Operator glyphs -------------------------------------------------------------------------
struct OperatorGlyphs {
    QString TimesSign;
    QString MinusSign;
    QString DivisionSign;
};
// The glyphs of a character choice (0 the code-page signs, 1 "x" "-" and the Unicode
// division sign, 2 "x" "-" "/") and a horizontal division style (1 is always ":").
OperatorGlyphs GlyphsFor(int alternateChrs, int horizDivisionStyle);
// Sets App().TimesSign, MinusSign and DivisionSign from the preferences.
void SetOperatorGlyphs();

// ---- Default data files ----------------------------------------------------------------------
// Makes the file empty (and its folder, one level) when it can; a failure is silent.
void CreateEmptyFile(const QString& path);
// The five default data files: each program-folder copy is created empty when missing, and a
// blank path option takes the per-user copy when it exists, else the program-folder copy
// (the custom quotations stay blank). Paths already held are kept.
void CheckDataFiles();

// ---- Lines -------------------------------------------------------------------------------------
// The on-screen width of a printed line width: 1 for 2 to 6, 2 for 8 to 12, 3 for 14 and 16.
int BorderWidthForPrintWidth(int printWidth);

// ---- Product web site ---------------------------------------------------------------------------
inline constexpr const char* kWebSiteAddress = "https://www.brindlecote.example";
// Opens a document or address in the user's default program for it; a result above 32 means
// success. Tests install a sink that records the document instead.
long StartDoc(const QString& document);
using StartDocSink = std::function<long(const QString& document)>;
StartDocSink setStartDocSink(StartDocSink sink);

// ---- Commands that hand over to other parts of the program ------------------------------------
// Each command of the main window that opens another area's work goes through one of these.
// The defaults call the worksheet file, printing and header/footer code where it exists; a
// dialog that does not exist yet says so in a plain message.
struct MainCommandServices {
    std::function<void()> openWorksheet;
    std::function<void()> saveWorksheet;
    std::function<void()> saveWorksheetAs;
    std::function<void(QWidget* owner)> showPrintDialog;
    std::function<void(QWidget* owner)> showPageSetupDialog;
    std::function<void(QWidget* owner)> showHeaderFooterDialog;
};
MainCommandServices& MainServices();
// The message for a dialog that is not part of this version yet.
void ShowNotAvailable(const QString& what);

}  // namespace tv
