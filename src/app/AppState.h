#pragma once
// The program-wide state: every record and flag that more than one window reads lives
// here, in one object. Each field says who fills it and who may change it; everybody else
// only reads it.
//
//   tv::App().OptionSettings.ShowTips, tv::App().IsLoading, ...
//
// Tests may reset the whole state with `tv::App() = tv::AppState{};`.

#include <QPointer>
#include <QString>
#include <QVariant>
#include <array>
#include <map>
#include <vector>

namespace tv {

class WorksheetForm;

// Folders the program reads and writes. Filled once at start-up (Startup: InitDataFolders)
// and not changed later. Paths use the system's separators; a folder that cannot be
// obtained is the empty text and the derived paths are built from it all the same.
struct DataFoldersRecord {
    QString MyDocsPath;       // the user's documents folder; the two logs live here
    QString AppDataPath;      // the user's application-data folder
    QString MakerDataPath;    // AppDataPath + "/Brindlecote"
    QString ProductDataPath;  // MakerDataPath + "/Dodarorevav Tallyvale"
    QString ListsPath;        // ProductDataPath + "/Lists"
    QString TemplatesPath;    // ProductDataPath + "/Templates"
    QString TempPath;         // the temporary folder, with a trailing separator
};

// Preferences. Read at start-up by QueryRegistrySettings (app/Settings), changed in memory by
// Preferences, the copyright dialog and the Worksheet Explorer, written when the main window
// closes. The member initialisers are the defaults of a fresh store.
struct OptionSettingsRecord {
    bool Cascade = true;
    QString CopyrightText;  // footer notice; default: kDefaultCopyrightText (app/Settings.h)
    bool ShowTips = true;
    std::array<QString, 16> MRUFiles;  // scratch list of the recent-file update; empty between updates
    int AlternateChrs = 0;             // 0 to 2: minus, times and division glyphs
    int HorizDivisionStyle = 0;
    int VertDivisionStyle = 0;         // 0 curved long-division bracket, 1 straight lines
    int AnswerColor = 0;               // 0 red, 1 black, 2 the worksheet's font colour
    float PanelPosition = 2475;
    float PanelWidth = 2475;
    std::array<int, 21> ExpandedNode{};  // 1..20 used: -1 expanded, 0 collapsed
    bool PanelVisible = true;
    QString CharSet = QStringLiteral("Western");
    int CharSetNumber = 0;
    QString CustomQuotesPath;
    QString ListNamesPath;
    QString ListItemsPath;
    QString AlgebraEquationsPath;
    QString MultipleOpsPath;
};

// Printing defaults, lengths in page units (1/36 inch). Read at start-up, written by the
// Page Setup dialog (paper, margins) and the Print dialog (BWPrinting).
struct PrintSettingsRecord {
    int PaperSize = 1;  // 1 Letter, 5 Legal, 9 A4
    float PaperWidth = 306;
    float PaperHeight = 396;
    float LMargin = 18;
    float TMargin = 18;
    float RMargin = 18;
    float BMargin = 27;
    bool BWPrinting = false;
};

struct AppState {
    DataFoldersRecord DataFolders;       // owner: Startup (once)
    OptionSettingsRecord OptionSettings;  // owner: Settings reader; dialogs change it in memory
    PrintSettingsRecord PrintSettings;    // owner: Settings reader; Page Setup and Print dialogs

    // Registry root below the user's branch; set by Startup. Settings groups are built below it.
    QString RegistryRoot;

    // Flags. Option and dialog handlers ignore their own events while IsLoading is set;
    // IsSyncingControls guards controls that code is setting (font boxes, numbering options).
    bool IsLoading = false;
    bool IsSyncingControls = false;
    bool IsOpeningFile = false;           // a worksheet file is being opened
    bool IsApplyingHeaderFooter = false;  // the header/footer dialog re-applies the header
    bool IsTracing = false;               // trace log; no option sets it

    QString HelpTopic;  // page of the help file to show ("<title>.htm")
    QString HelpFile;   // the help file: program folder + "/Tvale.chm"; set by Startup

    // The command line as started: the arguments after the program joined by blanks (a path
    // with blanks typed without quotes arrives whole). Set by Startup; CommandLinePathFrom
    // (app/SingleInstance.h) turns it into a path.
    QString CommandLine;

    // A file to open instead of asking the user: set by the command line and by a hand-over
    // from a second start (OpenFromCommandLine), or by the recent-file menu (OpenFromMRU).
    // OpenWorksheet clears the flag it used.
    bool OpenFromCommandLine = false;
    QString CommandLinePath;
    bool OpenFromMRU = false;
    QString MRUFilePath;

    // Operator glyphs chosen in Preferences (set by the main window from AlternateChrs; the
    // initial values are those of choice 0); "+" is fixed.
    QString MinusSign = QStringLiteral("\u2013");
    QString TimesSign = QStringLiteral("\u00D7");
    QString DivisionSign = QStringLiteral("\u00F7");

    // "Arial" when installed, else "Times New Roman" when installed, else empty (main window load).
    QString DefaultFontName;

    // ---- Worksheet framework state (owned by the worksheet framework) --------------------
    // The worksheet window that menus, dialogs, keys, printing, registry and file code act
    // on: set when a window loads, at each activation and when it closes.
    QPointer<WorksheetForm> CurrentWorksheetForm;
    // Per window class ("frmAddition"): windows made since start-up (only grows), and the
    // windows by slot: slot n holds the n-th window, slot 0 stays empty, slots are never
    // reused. Kept by LoadNewWorksheet (app/Catalogue).
    std::map<QString, int> WorksheetCount;
    std::map<QString, std::vector<QPointer<WorksheetForm>>> WorksheetInstances;
    // ---------------------------------------------------------------------------------------
};

// The one program-wide state object.
inline AppState& App()
{
    static AppState s;
    return s;
}

// Sets a flag of the program state for one scope and puts back what it held when the scope
// ends, also when an exception leaves it.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag, bool value = true) : m_flag(flag), m_previous(flag) { flag = value; }
    // Leaves `after` in the flag in place of what it held.
    ScopedFlag(bool& flag, bool value, bool after) : m_flag(flag), m_previous(after) { flag = value; }
    ~ScopedFlag() { m_flag = m_previous; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

// IsLoading for one scope: option handlers ignore the clicks that code raises meanwhile.
struct LoadingGuard : ScopedFlag {
    LoadingGuard() : ScopedFlag(App().IsLoading) {}
};
// IsSyncingControls for one scope: controls that code is setting ignore their own events.
struct SyncingControlsGuard : ScopedFlag {
    SyncingControlsGuard() : ScopedFlag(App().IsSyncingControls) {}
};

}  // namespace tv
