#include "app/SoundSettings.h"

#include "app/HeaderFooter.h"
#include "app/Preferences.h"
#include "app/Settings.h"
#include "app/WorksheetDefaults.h"
#include "lib/FileDisk.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/Fonts.h"
#include "platform/page/TextMetrics.h"
#include "print/PageSetupDialog.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace tv {

namespace {

// Margins as Page Setup takes them: 0.25 to 2 inches.
constexpr double kLeastMargin = 9;
constexpr double kMostMargin = 72;
// Colours are red, green and blue in the low three bytes.
constexpr double kLargestColour = 0xFFFFFF;
// The most questions a page of a type without a count box holds: a times table of 13 by 13.
constexpr double kMostOwnQuestions = 169;
// The most questions a type that decides its number per row itself stands across.
constexpr int kMostOwnPerRow = 10;
// How near a stored measure of the question area must come to the one it follows from.
constexpr double kAreaTolerance = 0.5;
// The header editor's sizes, print sizes "8" to "24".
constexpr double kLeastHeaderTextSize = 3.75;
constexpr double kMostHeaderTextSize = 12;
// The explorer categories the panel shows (the values beyond them are written as "0").
constexpr int kExplorerCategories = 13;

struct Limits {
    const TypeLimits& type;
    const PrintSettingsRecord& newPage;
};

// The sound value nearest to v within [low, high]; `otherwise` for a value that is no number.
double within(double v, double low, double high, double otherwise)
{
    return std::isfinite(v) ? std::clamp(v, low, high) : otherwise;
}

// v itself within [low, high], else `otherwise`: for counts a page follows (questions a type
// decides itself, its rows), where the nearest bound is no count the page would take.
double withinOr(double v, double low, double high, double otherwise)
{
    return std::isfinite(v) && v >= low && v <= high ? v : otherwise;
}

// One of the choices 0 to `last` of a group of option buttons, else `otherwise`: no choice is
// nearer another than the default.
double choice(double v, int last, double otherwise)
{
    return std::isfinite(v) && v >= 0 && v <= last && v == std::floor(v) ? v : otherwise;
}

// A colour of red, green and blue; any other number is the type's own colour, black (the
// nearest colour to one past white would be white, which hides what it draws).
double colour(double v) { return withinOr(v, 0, kLargestColour, 0); }

// A size of the explorer panel (kept and written back, not applied): any a panel can have.
double panelSize(double v, float otherwise)
{
    return withinOr(v, 0, std::numeric_limits<float>::max(), otherwise);
}

// A Boolean as the program writes it: -1 (true) or 0, else `otherwise`.
double yesNo(double v, bool otherwise)
{
    return v == -1 || v == 0 ? v : (otherwise ? -1 : 0);
}

// The most questions of a page of the type.
int mostQuestions(const TypeLimits& type) { return type.maxQuestions > 0 ? type.maxQuestions : int(kMostOwnQuestions); }

// The new page's value where it is sound itself, else the nearest sound value to it.
double newPageMargin(float margin) { return within(margin, kLeastMargin, kMostMargin, kLeastMargin); }

using NumberField = std::variant<Integer*, Long*, Single*, bool*>;
using Field = std::variant<Integer*, Long*, Single*, bool*, QString*>;

// The settings a row of the table finds its value in: a worksheet's, or the program's own.
struct Held {
    clsWorkSheetSettings* ws = nullptr;
    OptionSettingsRecord* options = nullptr;
    PrintSettingsRecord* print = nullptr;
};

// Where a value is kept, and what it decides besides its own value.
enum SettingRole : unsigned {
    // A worksheet file keeps it (in its settings).
    kInFile = 1,
    // The per-type defaults in the settings keep it.
    kTypeDefault = 2,
    // A preference or printing default of the program, kept in the settings only.
    kProgramWide = 4,
    // The questions saved with another value cannot be shown as saved.
    kDecidesQuestions = 8,
    // The header, the footer and the question area stand on it.
    kPlacesPage = 16,
};

// How a text setting is held to what the program writes.
enum class TextRule {
    Plain,     // any text
    Font,      // a font this computer has, else the default font
    QuoteKind, // a riddle or quotation kind the header editor offers, else the default
    Script,    // a script Preferences offers, else the default
    DataFile,  // a file that is there, else none
};

// One value a worksheet file or the settings keep (see SoundSettings.h). A number takes the
// value the program writes nearest to any value it may hold (the value itself when the
// program writes it); a text is held by its rule.
struct SoundSetting {
    const char* setting;  // as the teacher knows it
    Field (*field)(const Held&, int index);
    unsigned roles = 0;
    // Numbers: the sound value nearest to v.
    double (*nearest)(double v, const Limits&, int index) = nullptr;
    // Where the settings keep it, below the program's root or the type's key ("%1" stands for
    // the index, first to last), and what a value they do not hold gives (none: the field keeps
    // what it has).
    const char* stored = nullptr;
    int first = 0, last = 0;
    std::optional<double> (*missing)(int index) = nullptr;
    QString (*missingText)(int index) = nullptr;
    // Texts: how one is held to what the program writes.
    TextRule rule = TextRule::Plain;
    // Font sizes are kept as print sizes ("14"), not canvas sizes.
    bool printSize = false;
    // What the settings are given for a value (the explorer keeps categories it has not).
    double (*written)(double v, int index) = nullptr;
    // A program-wide value: the writer that writes it.
    ProgramValues writer = ProgramValues::Options;
};

// What a value the settings do not hold gives: a fixed number, or a Boolean as it is written.
template <int V>
std::optional<double> fixed(int)
{
    return V;
}
template <bool V>
std::optional<double> fixedYesNo(int)
{
    return V ? -1.0 : 0.0;
}
std::optional<double> asWritten(bool b) { return b ? -1.0 : 0.0; }

// In the order the teacher is told them. A file's values: after the paper (which the margins
// stand on) and before the question area, which stands on both; a type's defaults in the
// order they are read; the program's own in the order the settings are read at start-up.
const SoundSetting kSoundSettings[] = {
    // ---- A worksheet file's page -------------------------------------------------------------
    {.setting = "margins",
     .field = [](const Held& h, int) -> Field { return &h.ws->Page().sngLMargin; },
     .roles = kInFile | kPlacesPage,
     .nearest = [](double v, const Limits& l, int) {
         return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.LMargin));
     }},
    {.setting = "margins",
     .field = [](const Held& h, int) -> Field { return &h.ws->Page().sngRMargin; },
     .roles = kInFile | kPlacesPage,
     .nearest = [](double v, const Limits& l, int) {
         return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.RMargin));
     }},
    {.setting = "margins",
     .field = [](const Held& h, int) -> Field { return &h.ws->Page().sngTMargin; },
     .roles = kInFile | kPlacesPage,
     .nearest = [](double v, const Limits& l, int) {
         return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.TMargin));
     }},
    {.setting = "margins",
     .field = [](const Held& h, int) -> Field { return &h.ws->Page().sngBMargin; },
     .roles = kInFile | kPlacesPage,
     .nearest = [](double v, const Limits& l, int) {
         return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.BMargin));
     }},
    // ---- A type's defaults, and those of them a file keeps too -------------------------------
    {.setting = "font",
     .field = [](const Held& h, int) -> Field { return &h.ws->Font().strName; },
     .roles = kTypeDefault,
     .stored = "Font\\Name",
     .missingText = [](int) { return QStringLiteral("Arial"); },
     .rule = TextRule::Font},
    // The canvas sizes of the print sizes; no size at all (none above 0, or no number) is the
    // type's own.
    {.setting = "font size",
     .field = [](const Held& h, int) -> Field { return &h.ws->Font().sngSize; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits& l, int) {
         return double(std::isfinite(v) && v > 0 ? NearestScreenFontSize(v) : l.type.startFontSize);
     },
     .stored = "Font\\Size",
     .printSize = true},
    {.setting = "font colour",
     .field = [](const Held& h, int) -> Field { return &h.ws->Font().lngColor; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return colour(v); },
     .stored = "Font\\Color"},
    // A type with a count box holds its fewest to its most questions; one without decides its
    // own count, which a new set of questions gives again.
    {.setting = "number of questions",
     .field = [](const Held& h, int) -> Field { return &h.ws->Page().intQuestions; },
     .roles = kInFile | kDecidesQuestions,
     .nearest = [](double v, const Limits& l, int) {
         const WholeRange range = QuestionCountRange(l.type);
         return l.type.maxQuestions > 0 ? within(v, range.least, range.most, std::max(range.least, 1))
                                        : withinOr(v, range.least, range.most, 0);
     }},
    // The number per row the page is laid out in, as the "Questions Per Row:" box takes it; the
    // layout decides it again where it lays out rows, and a type without rows keeps 0.
    {.setting = "questions per row",
     .field = [](const Held& h, int) -> Field { return &h.ws->Page().intQuestionsPerRow; },
     .roles = kInFile,
     .nearest = [](double v, const Limits& l, int) {
         const WholeRange range = QuestionsPerRowRange(l.type);
         return withinOr(v, range.least, range.most, 0);
     }},
    {.setting = "rows of questions",
     .field = [](const Held& h, int) -> Field { return &h.ws->Page().intRowsPerPage; },
     .roles = kInFile,
     .nearest = [](double v, const Limits& l, int) { return withinOr(v, 0, mostQuestions(l.type), 0); }},
    // "No Numbering", "By Row", "By Column".
    {.setting = "numbering",
     .field = [](const Held& h, int) -> Field { return &h.ws->Page().intNumbering; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return within(v, 0, 2, 1); },
     .stored = "Page\\Numbering",
     .missing = fixed<1>},
    // Lines: 1 to 3 on the screen, 2 to 16 points printed.
    {.setting = "line width",
     .field = [](const Held& h, int) -> Field { return &h.ws->Lines().intBorderWidth; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return within(v, 1, 3, 1); },
     .stored = "Lines\\BorderWidth",
     .missing = fixed<1>},
    {.setting = "line width",
     .field = [](const Held& h, int) -> Field { return &h.ws->Lines().intPrintWidth; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return within(v, 2, 16, 4); },
     .stored = "Lines\\PrintWidth",
     .missing = fixed<4>},
    {.setting = "line colour",
     .field = [](const Held& h, int) -> Field { return &h.ws->Lines().lngColor; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return colour(v); },
     .stored = "Lines\\Color",
     .missing = fixed<0>},
    // The header and footer.
    {.setting = "header picture",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().Picture().blnVisible; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, true); },
     .stored = "HdrFtr\\Picture\\Visible",
     .missing = fixedYesNo<true>},
    {.setting = "header picture",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().Picture().blnLeft; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, false); },
     .stored = "HdrFtr\\Picture\\Left",
     .missing = fixedYesNo<false>},
    {.setting = "header picture",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().Picture().strPath; },
     .roles = kTypeDefault,
     .stored = "HdrFtr\\Picture\\Path",
     .missingText = [](int) { return DefaultHeaderPicturePath(); }},
    {.setting = "header and footer font",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().strFontName; },
     .roles = kTypeDefault,
     .stored = "HdrFtr\\General\\Font",
     .missingText = [](int) { return QStringLiteral("Arial"); },
     .rule = TextRule::Font},
    {.setting = "header and footer colour",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().lngFontColor; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return colour(v); },
     .stored = "HdrFtr\\General\\FontColor",
     .missing = fixed<0>},
    {.setting = "header and footer lines",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().lngLineColor; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return colour(v); },
     .stored = "HdrFtr\\General\\LineColor",
     .missing = fixed<0>},
    {.setting = "header and footer lines",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().intLineStyle; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return within(v, 1, 3, 1); },
     .stored = "HdrFtr\\General\\LineStyle",
     .missing = fixed<1>},
    {.setting = "header and footer lines",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().intLinePrintWidth; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return within(v, 2, 16, 4); },
     .stored = "HdrFtr\\General\\LinePrintWidth",
     .missing = fixed<4>},
    // The header and footer texts (label 7's caption is the program's footer notice, whatever
    // the settings hold).
    {.setting = "header and footer texts",
     .field = [](const Held& h, int i) -> Field { return &h.ws->HdrFtr().Labels(i).strCaption; },
     .roles = kTypeDefault,
     .stored = "HdrFtr\\Labels\\Caption%1",
     .last = 9,
     .missingText = DefaultHeaderCaption},
    {.setting = "header and footer fields shown",
     .field = [](const Held& h, int i) -> Field { return &h.ws->HdrFtr().Labels(i).blnVisible; },
     .roles = kTypeDefault,
     .nearest = [](double v, const Limits&, int i) { return yesNo(v, DefaultHeaderVisible(i)); },
     .stored = "HdrFtr\\Labels\\Visible%1",
     .last = 9,
     .missing = [](int i) { return asWritten(DefaultHeaderVisible(i)); }},
    {.setting = "header and footer text sizes",
     .field = [](const Held& h, int i) -> Field { return &h.ws->HdrFtr().Labels(i).sngFontSize; },
     .roles = kTypeDefault,
     .nearest = [](double v, const Limits&, int i) { return double(SoundHeaderTextSize(v, DefaultHeaderSize(i))); },
     .stored = "HdrFtr\\Labels\\FontSize%1",
     .last = 9,
     .missing = [](int i) -> std::optional<double> { return DefaultHeaderSize(i); },
     .printSize = true},
    {.setting = "automatic date",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().blnAutoDate; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, false); },
     .stored = "HdrFtr\\General\\AutoDate",
     .missing = fixedYesNo<false>},
    {.setting = "automatic riddle or quotation",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().blnAutoQuote; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, true); },
     .stored = "HdrFtr\\General\\AutoQuote",
     .missing = fixedYesNo<true>},
    {.setting = "riddle or quotation",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().strQuoteType; },
     .roles = kTypeDefault,
     .stored = "HdrFtr\\General\\QuoteType",
     .missingText = [](int) { return QStringLiteral("Riddle"); },
     .rule = TextRule::QuoteKind},
    {.setting = "date field",
     .field = [](const Held& h, int) -> Field { return &h.ws->HdrFtr().General().intDateField; },
     .roles = kInFile | kTypeDefault,
     .nearest = [](double v, const Limits&, int) { return within(v, 0, 3, 1); },
     .stored = "HdrFtr\\General\\DateField",
     .missing = fixed<1>},
    // ---- The program's own: printing ---------------------------------------------------------
    // The paper is held to one Page Setup offers with its sides together (ReadProgramSettings);
    // each value alone only to a number its field holds.
    {.setting = "paper",
     .field = [](const Held& h, int) -> Field { return &h.print->PaperSize; },
     .roles = kProgramWide | kPlacesPage,
     .nearest = [](double v, const Limits&, int) {
         return std::nearbyint(withinOr(v, -32768, 32767, PrintSettingsRecord{}.PaperSize));
     },
     .stored = "Printing\\PaperSize",
     .missing = [](int) -> std::optional<double> { return PrintSettingsRecord{}.PaperSize; },
     .writer = ProgramValues::PageSetup},
    {.setting = "paper",
     .field = [](const Held& h, int) -> Field { return &h.print->PaperWidth; },
     .roles = kProgramWide | kPlacesPage,
     .nearest = [](double v, const Limits&, int) { return panelSize(v, PrintSettingsRecord{}.PaperWidth); },
     .stored = "Printing\\PaperWidth",
     .missing = [](int) -> std::optional<double> { return PrintSettingsRecord{}.PaperWidth; },
     .writer = ProgramValues::PageSetup},
    {.setting = "paper",
     .field = [](const Held& h, int) -> Field { return &h.print->PaperHeight; },
     .roles = kProgramWide | kPlacesPage,
     .nearest = [](double v, const Limits&, int) { return panelSize(v, PrintSettingsRecord{}.PaperHeight); },
     .stored = "Printing\\PaperHeight",
     .missing = [](int) -> std::optional<double> { return PrintSettingsRecord{}.PaperHeight; },
     .writer = ProgramValues::PageSetup},
    {.setting = "margins",
     .field = [](const Held& h, int) -> Field { return &h.print->LMargin; },
     .roles = kProgramWide | kPlacesPage,
     .nearest = [](double v, const Limits&, int) {
         return within(v, kLeastMargin, kMostMargin, PrintSettingsRecord{}.LMargin);
     },
     .stored = "Printing\\LMargin",
     .missing = [](int) -> std::optional<double> { return PrintSettingsRecord{}.LMargin; },
     .writer = ProgramValues::PageSetup},
    {.setting = "margins",
     .field = [](const Held& h, int) -> Field { return &h.print->RMargin; },
     .roles = kProgramWide | kPlacesPage,
     .nearest = [](double v, const Limits&, int) {
         return within(v, kLeastMargin, kMostMargin, PrintSettingsRecord{}.RMargin);
     },
     .stored = "Printing\\RMargin",
     .missing = [](int) -> std::optional<double> { return PrintSettingsRecord{}.RMargin; },
     .writer = ProgramValues::PageSetup},
    {.setting = "margins",
     .field = [](const Held& h, int) -> Field { return &h.print->TMargin; },
     .roles = kProgramWide | kPlacesPage,
     .nearest = [](double v, const Limits&, int) {
         return within(v, kLeastMargin, kMostMargin, PrintSettingsRecord{}.TMargin);
     },
     .stored = "Printing\\TMargin",
     .missing = [](int) -> std::optional<double> { return PrintSettingsRecord{}.TMargin; },
     .writer = ProgramValues::PageSetup},
    {.setting = "margins",
     .field = [](const Held& h, int) -> Field { return &h.print->BMargin; },
     .roles = kProgramWide | kPlacesPage,
     .nearest = [](double v, const Limits&, int) {
         return within(v, kLeastMargin, kMostMargin, PrintSettingsRecord{}.BMargin);
     },
     .stored = "Printing\\BMargin",
     .missing = [](int) -> std::optional<double> { return PrintSettingsRecord{}.BMargin; },
     .writer = ProgramValues::PageSetup},
    {.setting = "black-and-white printing",
     .field = [](const Held& h, int) -> Field { return &h.print->BWPrinting; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, PrintSettingsRecord{}.BWPrinting); },
     .stored = "Printing\\BWPrinting",
     .missing = [](int) { return asWritten(PrintSettingsRecord{}.BWPrinting); },
     .writer = ProgramValues::BlackAndWhite},
    // ---- The program's own: the preferences, each one of its choices, else its default -------
    {.setting = "startup position",
     .field = [](const Held& h, int) -> Field { return &h.options->Cascade; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, OptionSettingsRecord{}.Cascade); },
     .stored = "Options\\Cascade",
     .missing = [](int) { return asWritten(OptionSettingsRecord{}.Cascade); }},
    // The footer notice (the start-up reader holds it to what its dialog takes).
    {.setting = "footer notice",
     .field = [](const Held& h, int) -> Field { return &h.options->CopyrightText; },
     .roles = kProgramWide,
     .stored = "Options\\CR",
     .missingText = [](int) { return QString::fromUtf8(kDefaultCopyrightText); },
     .writer = ProgramValues::Notice},
    {.setting = "tips at start-up",
     .field = [](const Held& h, int) -> Field { return &h.options->ShowTips; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, OptionSettingsRecord{}.ShowTips); },
     .stored = "Options\\ShowTips",
     .missing = [](int) { return asWritten(OptionSettingsRecord{}.ShowTips); }},
    {.setting = "alternate characters",
     .field = [](const Held& h, int) -> Field { return &h.options->AlternateChrs; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return choice(v, 2, OptionSettingsRecord{}.AlternateChrs); },
     .stored = "Options\\AlternateChrs",
     .missing = [](int) -> std::optional<double> { return OptionSettingsRecord{}.AlternateChrs; }},
    {.setting = "script",
     .field = [](const Held& h, int) -> Field { return &h.options->CharSet; },
     .roles = kProgramWide,
     .stored = "Options\\CharSet",
     .missingText = [](int) { return OptionSettingsRecord{}.CharSet; },
     .rule = TextRule::Script},
    {.setting = "division (horizontal)",
     .field = [](const Held& h, int) -> Field { return &h.options->HorizDivisionStyle; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return choice(v, 1, OptionSettingsRecord{}.HorizDivisionStyle); },
     .stored = "Options\\HorizDivisionStyle",
     .missing = [](int) -> std::optional<double> { return OptionSettingsRecord{}.HorizDivisionStyle; }},
    {.setting = "division (vertical)",
     .field = [](const Held& h, int) -> Field { return &h.options->VertDivisionStyle; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return choice(v, 1, OptionSettingsRecord{}.VertDivisionStyle); },
     .stored = "Options\\VertDivisionStyle",
     .missing = [](int) -> std::optional<double> { return OptionSettingsRecord{}.VertDivisionStyle; }},
    {.setting = "answer colour",
     .field = [](const Held& h, int) -> Field { return &h.options->AnswerColor; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return choice(v, 2, OptionSettingsRecord{}.AnswerColor); },
     .stored = "Options\\AnswerColor",
     .missing = [](int) -> std::optional<double> { return OptionSettingsRecord{}.AnswerColor; }},
    // The explorer panel: kept and written back, not applied (any size a panel can have).
    {.setting = "explorer panel",
     .field = [](const Held& h, int) -> Field { return &h.options->PanelPosition; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return panelSize(v, OptionSettingsRecord{}.PanelPosition); },
     .stored = "Options\\Panel\\PanelPosition",
     .missing = [](int) -> std::optional<double> { return OptionSettingsRecord{}.PanelPosition; },
     .writer = ProgramValues::Panel},
    {.setting = "explorer panel",
     .field = [](const Held& h, int) -> Field { return &h.options->PanelWidth; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return panelSize(v, OptionSettingsRecord{}.PanelWidth); },
     .stored = "Options\\Panel\\PanelWidth",
     .missing = [](int) -> std::optional<double> { return OptionSettingsRecord{}.PanelWidth; },
     .writer = ProgramValues::Panel},
    {.setting = "explorer panel",
     .field = [](const Held& h, int) -> Field { return &h.options->PanelVisible; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, OptionSettingsRecord{}.PanelVisible); },
     .stored = "Options\\Panel\\PanelVisible",
     .missing = [](int) { return asWritten(OptionSettingsRecord{}.PanelVisible); },
     .writer = ProgramValues::Panel},
    {.setting = "explorer categories",
     .field = [](const Held& h, int i) -> Field { return &h.options->ExpandedNode[static_cast<std::size_t>(i)]; },
     .roles = kProgramWide,
     .nearest = [](double v, const Limits&, int) { return yesNo(v, false); },
     .stored = "Options\\Panel\\ExpandedNode%1",
     .first = 1,
     .last = 20,
     .missing = fixedYesNo<false>,
     .written = [](double v, int i) { return i <= kExplorerCategories ? v : 0.0; },
     .writer = ProgramValues::Panel},
    // The data files, each kept only while it is there.
    {.setting = "custom quotations file",
     .field = [](const Held& h, int) -> Field { return &h.options->CustomQuotesPath; },
     .roles = kProgramWide,
     .stored = "Options\\CustomQuotesPath",
     .missingText = [](int) { return QString(); },
     .rule = TextRule::DataFile},
    {.setting = "name list file",
     .field = [](const Held& h, int) -> Field { return &h.options->ListNamesPath; },
     .roles = kProgramWide,
     .stored = "Options\\ListNamesPath",
     .missingText = [](int) { return QString(); },
     .rule = TextRule::DataFile},
    {.setting = "item list file",
     .field = [](const Held& h, int) -> Field { return &h.options->ListItemsPath; },
     .roles = kProgramWide,
     .stored = "Options\\ListItemsPath",
     .missingText = [](int) { return QString(); },
     .rule = TextRule::DataFile},
    {.setting = "multiple operations templates file",
     .field = [](const Held& h, int) -> Field { return &h.options->MultipleOpsPath; },
     .roles = kProgramWide,
     .stored = "Options\\MultipleOpsPath",
     .missingText = [](int) { return QString(); },
     .rule = TextRule::DataFile},
    {.setting = "equation templates file",
     .field = [](const Held& h, int) -> Field { return &h.options->AlgebraEquationsPath; },
     .roles = kProgramWide,
     .stored = "Options\\AlgebraEquationsPath",
     .missingText = [](int) { return QString(); },
     .rule = TextRule::DataFile},
};

// A Boolean reads as the settings write it: -1 for true.
double valueOf(const NumberField& f)
{
    return std::visit(
        [](auto* v) {
            if constexpr (std::is_same_v<decltype(v), bool*>)
                return *v ? -1.0 : 0.0;
            else
                return double(*v);
        },
        f);
}

// The value v as a field of its kind holds it unchanged (a fraction of a whole number is not).
double heldAs(const NumberField& f, double v)
{
    return std::holds_alternative<Single*>(f) ? double(static_cast<float>(v)) : v;
}

void setValue(const NumberField& f, double v)
{
    std::visit([v](auto* field) { *field = static_cast<std::remove_pointer_t<decltype(field)>>(v); }, f);
}

// The number field of a row's field (none for a text).
std::optional<NumberField> numberField(const Field& f)
{
    return std::visit(
        [](auto* v) -> std::optional<NumberField> {
            if constexpr (std::is_same_v<decltype(v), QString*>)
                return std::nullopt;
            else
                return NumberField(v);
        },
        f);
}

// The paper of a code (nullptr for a code Page Setup does not offer).
const PaperChoice* paperOf(int code)
{
    for (const PaperChoice& p : PaperChoices())
        if (p.code == code)
            return &p;
    return nullptr;
}

// The code of the paper with these sides, upright or turned across; 0 for none.
int paperWithSides(float width, float height)
{
    for (const PaperChoice& p : PaperChoices())
        if ((width == p.width && height == p.height) || (width == p.height && height == p.width))
            return p.code;
    return 0;
}

// The paper: one that Page Setup offers, with its own sides (turned across or not). A code
// no paper has takes the paper of the sides, else the new page's; sides no paper has take
// the paper of the code, upright.
bool keepPaperSound(clsPage& pg, const PrintSettingsRecord& newPage)
{
    bool reset = false;
    if (!paperOf(pg.intPaperSize)) {
        const int bySides = paperWithSides(pg.sngPaperWidth, pg.sngPaperHeight);
        pg.intPaperSize = static_cast<Integer>(bySides ? bySides : paperOf(newPage.PaperSize) ? newPage.PaperSize : 1);
        reset = true;
    }
    if (!paperWithSides(pg.sngPaperWidth, pg.sngPaperHeight)) {
        const PaperChoice* paper = paperOf(pg.intPaperSize);
        pg.sngPaperWidth = paper->width;
        pg.sngPaperHeight = paper->height;
        reset = true;
    }
    return reset;
}

// The question area: it starts below the header, so below the top margin, and its middle
// across lies between the side margins; its height reaches no further down than 24 above the
// bottom margin, and it has a height unless a header as tall as the page left it none (such
// a header pushes the area below the paper's foot, so the bounds of its top and middle down
// are wide). Any other is set to the printable area below the top margin until the header
// gives the area again. (Its left, width and right follow the paper and margins at every
// set-up.)
bool keepQuestionAreaSound(clsPage& pg)
{
    const double reach = 4.0 * std::max(pg.sngPaperWidth, pg.sngPaperHeight);
    const auto near = [reach](double v, double low) { return std::isfinite(v) && v >= low && v <= reach; };
    // The area reaches from its top to 24 above the bottom margin (a type with an answer bank
    // ends it higher, above the bank); one of no height at all stands only under a header as
    // tall as the page.
    clsPage whole = pg;
    SetQuestionAreaFrom(whole, pg.sngWrkSpcTop);
    const double full = whole.sngWrkSpcHeight;
    const double height = pg.sngWrkSpcHeight;
    const bool heightFits = height > 0 ? height <= full + kAreaTolerance : std::abs(height - full) <= kAreaTolerance;
    if (near(pg.sngWrkSpcTop, pg.sngTMargin) && near(pg.sngWrkSpcHeight, -reach) && near(pg.sngWrkSpcCenterH, -reach) &&
        near(pg.sngWrkSpcCenterW, pg.sngLMargin) && pg.sngWrkSpcCenterW <= pg.sngPaperWidth - pg.sngRMargin &&
        heightFits)
        return false;
    SetQuestionAreaAcross(pg);
    SetQuestionAreaFrom(pg, pg.sngTMargin);
    return true;
}

// The rows that have every one of `roles`.
template <class Each>
void forRows(unsigned roles, const Each& each)
{
    for (const SoundSetting& s : kSoundSettings)
        if ((s.roles & roles) == roles)
            each(s);
}

// A row's value path for index i ("HdrFtr\Labels\FontSize3").
QString valuePath(const SoundSetting& s, int i)
{
    QString path = QString::fromLatin1(s.stored);
    path.replace(QLatin1String("%1"), QString::number(i));
    return path;
}

// Holds the file values of the table to their sound values; names those reset and notes what
// they decide.
void keepFileValuesSound(const Held& held, const Limits& limits, SoundSettingsResult& result)
{
    forRows(kInFile, [&](const SoundSetting& s) {
        const NumberField field = *numberField(s.field(held, 0));
        const double v = valueOf(field);
        setValue(field, s.nearest(v, limits, 0));
        if (valueOf(field) == heldAs(field, v))
            return;
        AddResetSettings(result.reset, {QString::fromLatin1(s.setting)});
        result.countReset = result.countReset || (s.roles & kDecidesQuestions);
        result.pageReset = result.pageReset || (s.roles & kPlacesPage);
    });
}

// Holds a text to its rule; returns whether it was reset (a data file no longer there is
// named in `gone` instead).
bool keepTextSound(const SoundSetting& s, QString& text, int index, StoredSettingsRead& read)
{
    switch (s.rule) {
    case TextRule::Plain:
        return false;
    case TextRule::Font: {
        // A font this computer does not have draws in another: the default font takes its
        // place, and the teacher is told which font stood there and which is used.
        const QString& used = App().DefaultFontName;
        if (isFontInstalled(text) || used.isEmpty() || text.compare(used, Qt::CaseInsensitive) == 0)
            return false;
        AddResetSettings(read.reset, {QStringLiteral("%1 \"%2\" (not on this computer: \"%3\" is used in its place)")
                                          .arg(QLatin1String(s.setting), text, used)});
        text = used;
        return true;
    }
    case TextRule::QuoteKind:
    case TextRule::Script:
        if ((s.rule == TextRule::QuoteKind ? QuoteTypes() : ScriptNames()).contains(text))
            return false;
        text = s.missingText(index);
        AddResetSettings(read.reset, {QString::fromLatin1(s.setting)});
        return true;
    case TextRule::DataFile:
        if (text.isEmpty() || FileExists(text))
            return false;
        if (!text.trimmed().isEmpty())
            read.gone << QStringLiteral("%1 \"%2\"").arg(QLatin1String(s.setting), QDir::toNativeSeparators(text));
        text.clear();
        return true;
    }
    return false;
}

// Reads the stored values of the rows of `role` below `key` into the settings `held` holds,
// each once: a value missing gives the row's default (or leaves the field, where the row has
// none); a number is held to the values the program writes (one that is no number takes the
// type's own); a text is held to its rule.
StoredSettingsRead readStored(const Held& held, const Limits& limits, unsigned role, const QString& key)
{
    StoredSettingsRead read;
    forRows(role, [&](const SoundSetting& s) {
        for (int i = s.first; i <= s.last; ++i) {
            const QString path = valuePath(s, i);
            const QVariant stored = ReadStoredValue(key, path);
            const bool present = RegistryValuePresent(stored);
            const Field field = s.field(held, i);
            bool reset = false;
            if (auto* text = std::get_if<QString*>(&field)) {
                **text = present ? RegistryToText(stored, QString()) : s.missingText(i);
                reset = keepTextSound(s, **text, i, read);
            } else if (const NumberField number = *numberField(field); !present) {
                if (s.missing)
                    if (const std::optional<double> v = s.missing(i))
                        setValue(number, *v);
            } else {
                const double v = s.printSize ? StoredFontSize(RegistryToText(stored, QString())) : RegistryToNumber(stored);
                setValue(number, s.nearest(v, limits, i));
                reset = valueOf(number) != heldAs(number, v);
                if (reset)
                    AddResetSettings(read.reset, {QString::fromLatin1(s.setting)});
            }
            if (!reset)
                continue;
            read.values << path;
            read.pageReset = read.pageReset || (s.roles & kPlacesPage);
        }
    });
    return read;
}

// The text a row's value is kept in.
QString storedText(const SoundSetting& s, const Field& field, int i)
{
    if (const auto* text = std::get_if<QString*>(&field))
        return **text;
    const NumberField number = *numberField(field);
    const double v = s.written ? s.written(valueOf(number), i) : valueOf(number);
    if (std::holds_alternative<bool*>(number))
        return RegistryText(v != 0);
    if (std::holds_alternative<Single*>(number))
        return s.printSize ? GetPrintFontSize(static_cast<float>(v)) : RegistryText(static_cast<float>(v));
    return RegistryText(static_cast<int>(v));
}

// Writes the values of the rows of `role` that `wanted` takes below `key`, in one write.
template <class Wanted>
void writeStored(const Held& held, unsigned role, const QString& key, const Wanted& wanted)
{
    const RegistryWriteBatch batch;
    forRows(role, [&](const SoundSetting& s) {
        for (int i = s.first; i <= s.last; ++i) {
            const QString path = valuePath(s, i);
            if (!wanted(s, path))
                continue;
            const qsizetype cut = path.lastIndexOf(u'\\');
            SetRegistryKeyValue(key + u'\\' + path.left(cut), path.mid(cut + 1), storedText(s, s.field(held, i), i));
        }
    });
}

}  // namespace

void AddResetSettings(QStringList& list, const QStringList& names)
{
    for (const QString& name : names)
        if (!name.isEmpty() && !list.contains(name, Qt::CaseInsensitive))
            list << name;
}

WholeRange QuestionCountRange(const TypeLimits& type)
{
    return {std::max(type.leastQuestions, 0), mostQuestions(type)};
}

WholeRange QuestionsPerRowRange(const TypeLimits& type)
{
    return {0, type.perRowBox ? mostQuestions(type) : kMostOwnPerRow};
}

bool SoundBoxNumber(const QString& text)
{
    const std::optional<double> v = NumberOrInfinity(text);
    return !v || std::abs(*v) < std::pow(10.0, kMostBoxFigures);
}

float SoundHeaderTextSize(double size, float otherwise)
{
    if (!std::isfinite(size) || size <= 0)
        return otherwise;
    return NearestScreenFontSize(std::clamp(size, kLeastHeaderTextSize, kMostHeaderTextSize));
}

SoundSettingsResult KeepSettingsSound(clsWorkSheetSettings& ws, const TypeLimits& type,
                                      const PrintSettingsRecord& newPage)
{
    SoundSettingsResult result;
    clsPage& pg = ws.Page();
    if (keepPaperSound(pg, newPage)) {
        AddResetSettings(result.reset, {QStringLiteral("paper size")});
        result.pageReset = true;
    }
    keepFileValuesSound(Held{&ws}, Limits{type, newPage}, result);
    // After the paper and the margins, which bound it.
    result.questionAreaReset = keepQuestionAreaSound(pg);
    if (result.questionAreaReset)
        AddResetSettings(result.reset, {QStringLiteral("question area")});
    return result;
}

StoredSettingsRead ReadTypeDefaults(clsWorkSheetSettings& ws, const TypeLimits& type, const QString& typeKey)
{
    const PrintSettingsRecord newPage;
    return readStored(Held{&ws}, Limits{type, newPage}, kTypeDefault, typeKey);
}

void WriteTypeDefaults(clsWorkSheetSettings& ws, const QString& typeKey)
{
    writeStored(Held{&ws}, kTypeDefault, typeKey, [](const SoundSetting&, const QString&) { return true; });
}

StoredSettingsRead ReadProgramSettings(OptionSettingsRecord& options, PrintSettingsRecord& print,
                                       const QString& rootKey)
{
    const TypeLimits noType;
    StoredSettingsRead read =
        readStored(Held{nullptr, &options, &print}, Limits{noType, print}, kProgramWide, rootKey);
    // New worksheets are laid out on this paper: one that is no paper Page Setup offers with
    // its own sides is not used.
    clsPage pg;
    pg.intPaperSize = static_cast<Integer>(print.PaperSize);
    pg.sngPaperWidth = print.PaperWidth;
    pg.sngPaperHeight = print.PaperHeight;
    if (keepPaperSound(pg, PrintSettingsRecord{})) {
        print.PaperSize = pg.intPaperSize;
        print.PaperWidth = pg.sngPaperWidth;
        print.PaperHeight = pg.sngPaperHeight;
        read.reset.prepend(QStringLiteral("paper"));
        read.reset.removeDuplicates();
        for (const char* value : {"Printing\\PaperSize", "Printing\\PaperWidth", "Printing\\PaperHeight"})
            if (!read.values.contains(QLatin1String(value)))
                read.values << QString::fromLatin1(value);
        read.pageReset = true;
    }
    return read;
}

void WriteProgramSettings(OptionSettingsRecord options, PrintSettingsRecord print, const QString& rootKey,
                          ProgramValues which)
{
    writeStored(Held{nullptr, &options, &print}, kProgramWide, rootKey,
                [which](const SoundSetting& s, const QString&) { return s.writer == which; });
}

void WriteProgramValues(OptionSettingsRecord options, PrintSettingsRecord print, const QString& rootKey,
                        const QStringList& valuePaths)
{
    if (valuePaths.isEmpty())
        return;
    writeStored(Held{nullptr, &options, &print}, kProgramWide, rootKey,
                [&valuePaths](const SoundSetting&, const QString& path) { return valuePaths.contains(path); });
}

bool SoundSettingsValue(const QString& storeKey)
{
    // The store keys of the table: the program's own by their groups, a type's below
    // "Worksheets/<key>/".
    static const auto keys = [] {
        std::pair<QSet<QString>, QSet<QString>> found;
        for (const SoundSetting& s : kSoundSettings) {
            if (!s.stored)
                continue;
            for (int i = s.first; i <= s.last; ++i) {
                QString path = valuePath(s, i);
                path.replace(u'\\', u'/');
                ((s.roles & kProgramWide) ? found.first : found.second).insert(path);
            }
        }
        return found;
    }();
    const QLatin1String worksheets("Worksheets/");
    if (!storeKey.startsWith(worksheets))
        return keys.first.contains(storeKey);
    const QString rest = storeKey.mid(worksheets.size());
    const qsizetype slash = rest.indexOf(u'/');
    if (slash <= 0)
        return false;
    // A type's key is printable ASCII.
    for (QChar c : rest.left(slash))
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return keys.second.contains(rest.mid(slash + 1));
}

}  // namespace tv
