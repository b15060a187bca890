#include "app/SoundSettings.h"

#include "app/HeaderFooter.h"
#include "app/Preferences.h"
#include "app/Settings.h"
#include "app/WorksheetDefaults.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/Fonts.h"
#include "platform/page/TextMetrics.h"
#include "print/PageSetupDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// The settings a row of the table finds its value in: a worksheet's, or the program's own.
struct Held {
    clsWorkSheetSettings* ws = nullptr;
    OptionSettingsRecord* options = nullptr;
    PrintSettingsRecord* print = nullptr;
};

// What a setting of the table decides besides its own value, and where else it is kept.
enum SettingRole : unsigned {
    kOwnValue = 0,
    // The questions saved with another value cannot be shown as saved.
    kDecidesQuestions = 1,
    // The header, the footer and the question area stand on it.
    kPlacesPage = 2,
    // The per-type defaults in the settings keep it too.
    kTypeDefault = 4,
    // A preference of the program, kept in the settings only (no worksheet file holds it).
    kProgramWide = 8,
};

double storedFontSize(const QVariant& stored) { return StoredFontSize(RegistryToText(stored, QString())); }

// One number a worksheet file or the settings keep, with the value the program writes nearest
// to any value it may hold (the value itself when the program writes it).
struct SoundSetting {
    const char* setting;  // as the teacher knows it
    NumberField (*field)(const Held&);
    double (*nearest)(double v, const Limits& limits);
    unsigned roles = kOwnValue;
    // Where the settings keep it: below the type's key for a type's default, below the
    // program's root for a preference.
    const char* stored = nullptr;
    // The number a stored text gives; NaN for one that gives none.
    double (*read)(const QVariant& stored) = RegistryToNumber;
};

// In the order the teacher is told them, after the paper (which the margins stand on); the
// question area, which stands on both, comes last. The preferences follow, in the order the
// settings are read at start-up.
const SoundSetting kSoundSettings[] = {
    {"margins", [](const Held& h) -> NumberField { return &h.ws->Page().sngLMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.LMargin)); },
     kPlacesPage},
    {"margins", [](const Held& h) -> NumberField { return &h.ws->Page().sngRMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.RMargin)); },
     kPlacesPage},
    {"margins", [](const Held& h) -> NumberField { return &h.ws->Page().sngTMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.TMargin)); },
     kPlacesPage},
    {"margins", [](const Held& h) -> NumberField { return &h.ws->Page().sngBMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.BMargin)); },
     kPlacesPage},
    // The canvas sizes of the print sizes; no size at all (none above 0, or no number: the
    // settings read it as 0) is the type's own.
    {"font size", [](const Held& h) -> NumberField { return &h.ws->Font().sngSize; },
     [](double v, const Limits& l) {
         return double(std::isfinite(v) && v > 0 ? NearestScreenFontSize(v) : l.type.startFontSize);
     },
     kTypeDefault, "Font\\Size", storedFontSize},
    {"font colour", [](const Held& h) -> NumberField { return &h.ws->Font().lngColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }, kTypeDefault, "Font\\Color"},
    // A type with a count box holds its fewest to its most questions; one without decides its
    // own count, which a new set of questions gives again.
    {"number of questions", [](const Held& h) -> NumberField { return &h.ws->Page().intQuestions; },
     [](double v, const Limits& l) {
         const WholeRange range = QuestionCountRange(l.type);
         return l.type.maxQuestions > 0 ? within(v, range.least, range.most, std::max(range.least, 1))
                                        : withinOr(v, range.least, range.most, 0);
     },
     kDecidesQuestions},
    // The number per row the page is laid out in, as the "Questions Per Row:" box takes it; the
    // layout decides it again where it lays out rows, and a type without rows keeps 0.
    {"questions per row", [](const Held& h) -> NumberField { return &h.ws->Page().intQuestionsPerRow; },
     [](double v, const Limits& l) {
         const WholeRange range = QuestionsPerRowRange(l.type);
         return withinOr(v, range.least, range.most, 0);
     }},
    {"rows of questions", [](const Held& h) -> NumberField { return &h.ws->Page().intRowsPerPage; },
     [](double v, const Limits& l) { return withinOr(v, 0, mostQuestions(l.type), 0); }},
    // "No Numbering", "By Row", "By Column".
    {"numbering", [](const Held& h) -> NumberField { return &h.ws->Page().intNumbering; },
     [](double v, const Limits&) { return within(v, 0, 2, 1); }, kTypeDefault, "Page\\Numbering"},
    // Lines: 1 to 3 on the screen, 2 to 16 points printed.
    {"line width", [](const Held& h) -> NumberField { return &h.ws->Lines().intBorderWidth; },
     [](double v, const Limits&) { return within(v, 1, 3, 1); }, kTypeDefault, "Lines\\BorderWidth"},
    {"line width", [](const Held& h) -> NumberField { return &h.ws->Lines().intPrintWidth; },
     [](double v, const Limits&) { return within(v, 2, 16, 4); }, kTypeDefault, "Lines\\PrintWidth"},
    {"line colour", [](const Held& h) -> NumberField { return &h.ws->Lines().lngColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }, kTypeDefault, "Lines\\Color"},
    // The header and footer.
    {"header picture", [](const Held& h) -> NumberField { return &h.ws->HdrFtr().Picture().blnVisible; },
     [](double v, const Limits&) { return yesNo(v, true); }, kTypeDefault, "HdrFtr\\Picture\\Visible"},
    {"header picture", [](const Held& h) -> NumberField { return &h.ws->HdrFtr().Picture().blnLeft; },
     [](double v, const Limits&) { return yesNo(v, false); }, kTypeDefault, "HdrFtr\\Picture\\Left"},
    {"automatic date", [](const Held& h) -> NumberField { return &h.ws->HdrFtr().General().blnAutoDate; },
     [](double v, const Limits&) { return yesNo(v, false); }, kTypeDefault, "HdrFtr\\General\\AutoDate"},
    {"automatic riddle or quotation",
     [](const Held& h) -> NumberField { return &h.ws->HdrFtr().General().blnAutoQuote; },
     [](double v, const Limits&) { return yesNo(v, true); }, kTypeDefault, "HdrFtr\\General\\AutoQuote"},
    {"date field", [](const Held& h) -> NumberField { return &h.ws->HdrFtr().General().intDateField; },
     [](double v, const Limits&) { return within(v, 0, 3, 1); }, kTypeDefault, "HdrFtr\\General\\DateField"},
    {"header and footer lines",
     [](const Held& h) -> NumberField { return &h.ws->HdrFtr().General().intLineStyle; },
     [](double v, const Limits&) { return within(v, 1, 3, 1); }, kTypeDefault, "HdrFtr\\General\\LineStyle"},
    {"header and footer lines",
     [](const Held& h) -> NumberField { return &h.ws->HdrFtr().General().intLinePrintWidth; },
     [](double v, const Limits&) { return within(v, 2, 16, 4); }, kTypeDefault, "HdrFtr\\General\\LinePrintWidth"},
    {"header and footer lines",
     [](const Held& h) -> NumberField { return &h.ws->HdrFtr().General().lngLineColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }, kTypeDefault,
     "HdrFtr\\General\\LineColor"},
    {"header and footer colour",
     [](const Held& h) -> NumberField { return &h.ws->HdrFtr().General().lngFontColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }, kTypeDefault,
     "HdrFtr\\General\\FontColor"},
    // The preferences: each takes one of its choices, else its default.
    {"black-and-white printing", [](const Held& h) -> NumberField { return &h.print->BWPrinting; },
     [](double v, const Limits&) { return yesNo(v, PrintSettingsRecord{}.BWPrinting); }, kProgramWide,
     "Printing\\BWPrinting"},
    {"startup position", [](const Held& h) -> NumberField { return &h.options->Cascade; },
     [](double v, const Limits&) { return yesNo(v, OptionSettingsRecord{}.Cascade); }, kProgramWide,
     "Options\\Cascade"},
    {"tips at start-up", [](const Held& h) -> NumberField { return &h.options->ShowTips; },
     [](double v, const Limits&) { return yesNo(v, OptionSettingsRecord{}.ShowTips); }, kProgramWide,
     "Options\\ShowTips"},
    {"alternate characters", [](const Held& h) -> NumberField { return &h.options->AlternateChrs; },
     [](double v, const Limits&) { return choice(v, 2, OptionSettingsRecord{}.AlternateChrs); }, kProgramWide,
     "Options\\AlternateChrs"},
    {"division (horizontal)", [](const Held& h) -> NumberField { return &h.options->HorizDivisionStyle; },
     [](double v, const Limits&) { return choice(v, 1, OptionSettingsRecord{}.HorizDivisionStyle); }, kProgramWide,
     "Options\\HorizDivisionStyle"},
    {"division (vertical)", [](const Held& h) -> NumberField { return &h.options->VertDivisionStyle; },
     [](double v, const Limits&) { return choice(v, 1, OptionSettingsRecord{}.VertDivisionStyle); }, kProgramWide,
     "Options\\VertDivisionStyle"},
    {"answer colour", [](const Held& h) -> NumberField { return &h.options->AnswerColor; },
     [](double v, const Limits&) { return choice(v, 2, OptionSettingsRecord{}.AnswerColor); }, kProgramWide,
     "Options\\AnswerColor"},
    // Kept and written back, not applied: any size a panel can have.
    {"explorer panel", [](const Held& h) -> NumberField { return &h.options->PanelPosition; },
     [](double v, const Limits&) { return panelSize(v, OptionSettingsRecord{}.PanelPosition); }, kProgramWide,
     "Options\\Panel\\PanelPosition"},
    {"explorer panel", [](const Held& h) -> NumberField { return &h.options->PanelWidth; },
     [](double v, const Limits&) { return panelSize(v, OptionSettingsRecord{}.PanelWidth); }, kProgramWide,
     "Options\\Panel\\PanelWidth"},
    {"explorer panel", [](const Held& h) -> NumberField { return &h.options->PanelVisible; },
     [](double v, const Limits&) { return yesNo(v, OptionSettingsRecord{}.PanelVisible); }, kProgramWide,
     "Options\\Panel\\PanelVisible"},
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

}  // namespace

QStringList KeepPrintSettingsSound(PrintSettingsRecord& p)
{
    QStringList reset;
    const PrintSettingsRecord defaults;
    clsPage pg;
    pg.intPaperSize = static_cast<Integer>(std::clamp(p.PaperSize, -32768, 32767));
    pg.sngPaperWidth = p.PaperWidth;
    pg.sngPaperHeight = p.PaperHeight;
    if (pg.intPaperSize != p.PaperSize || keepPaperSound(pg, defaults)) {
        p.PaperSize = pg.intPaperSize;
        p.PaperWidth = pg.sngPaperWidth;
        p.PaperHeight = pg.sngPaperHeight;
        reset << QStringLiteral("paper");
    }
    bool margins = false;
    for (auto [margin, otherwise] : {std::pair{&p.LMargin, defaults.LMargin}, std::pair{&p.RMargin, defaults.RMargin},
                                     std::pair{&p.TMargin, defaults.TMargin}, std::pair{&p.BMargin, defaults.BMargin}}) {
        const float sound = static_cast<float>(within(*margin, kLeastMargin, kMostMargin, otherwise));
        if (!(sound == *margin)) {
            *margin = sound;
            margins = true;
        }
    }
    if (margins)
        reset << QStringLiteral("margins");
    return reset;
}

void AddResetSettings(QStringList& list, const QStringList& names)
{
    for (const QString& name : names)
        if (!name.isEmpty() && !list.contains(name, Qt::CaseInsensitive))
            list << name;
}

namespace {

// The header editor's sizes, print sizes "8" to "24".
constexpr double kLeastHeaderTextSize = 3.75;
constexpr double kMostHeaderTextSize = 12;

// Holds the settings of the table that have every one of `roles` (and are preferences exactly
// when `roles` asks for those) to their sound values; names those reset and notes what they
// decide. With `stored`, a value the settings hold is judged as they hold it (a number its
// field cannot take, a text that is no number), and a value they do not hold as its field has
// it.
void keepTableSound(const Held& held, const Limits& limits, unsigned roles, const StoredValue* stored,
                    SoundSettingsResult& result)
{
    for (const SoundSetting& s : kSoundSettings) {
        if ((s.roles & roles) != roles || (s.roles & kProgramWide) != (roles & kProgramWide))
            continue;
        const NumberField field = s.field(held);
        double v = valueOf(field);
        if (stored && s.stored)
            if (const QVariant text = (*stored)(QString::fromLatin1(s.stored)); RegistryValuePresent(text))
                v = s.read(text);
        setValue(field, s.nearest(v, limits));
        if (valueOf(field) == heldAs(field, v))
            continue;
        AddResetSettings(result.reset, {QString::fromLatin1(s.setting)});
        result.countReset = result.countReset || (s.roles & kDecidesQuestions);
        result.pageReset = result.pageReset || (s.roles & kPlacesPage);
    }
}

// A font this computer does not have draws in another: the default font takes its place, and
// the teacher is told which font stood there and which is used.
void keepFontSound(QString& name, const char* setting, QStringList& reset)
{
    const QString& used = App().DefaultFontName;
    if (isFontInstalled(name) || used.isEmpty() || name.compare(used, Qt::CaseInsensitive) == 0)
        return;
    AddResetSettings(reset, {QStringLiteral("%1 \"%2\" (not on this computer: \"%3\" is used in its place)")
                                 .arg(QLatin1String(setting), name, used)});
    name = used;
}

}  // namespace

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
    return !v || std::abs(*v) < 1e15;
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
    keepTableSound(Held{&ws}, Limits{type, newPage}, kOwnValue, nullptr, result);
    // After the paper and the margins, which bound it.
    result.questionAreaReset = keepQuestionAreaSound(pg);
    if (result.questionAreaReset)
        AddResetSettings(result.reset, {QStringLiteral("question area")});
    return result;
}

QStringList KeepDefaultsSound(clsWorkSheetSettings& ws, const TypeLimits& type, const StoredValue& stored)
{
    SoundSettingsResult result;
    const PrintSettingsRecord newPage;
    keepFontSound(ws.Font().strName, "font", result.reset);
    keepTableSound(Held{&ws}, Limits{type, newPage}, kTypeDefault, &stored, result);
    for (int k = 0; k <= 9; ++k) {
        clsHeaderFooterLabels& label = ws.HdrFtr().Labels(k);
        double size = label.sngFontSize;
        if (const QVariant text = stored(QStringLiteral("HdrFtr\\Labels\\FontSize%1").arg(k)); RegistryValuePresent(text))
            size = storedFontSize(text);
        label.sngFontSize = SoundHeaderTextSize(size, DefaultHeaderSize(k));
        if (label.sngFontSize != heldAs(&label.sngFontSize, size))
            AddResetSettings(result.reset, {QStringLiteral("header and footer text sizes")});
        if (const QVariant text = stored(QStringLiteral("HdrFtr\\Labels\\Visible%1").arg(k)); RegistryValuePresent(text)) {
            const double shown = RegistryToNumber(text);
            const double sound = yesNo(shown, DefaultHeaderVisible(k));
            label.blnVisible = sound != 0;
            if (sound != shown)
                AddResetSettings(result.reset, {QStringLiteral("header and footer fields shown")});
        }
    }
    clsHeaderFooterGeneral& general = ws.HdrFtr().General();
    keepFontSound(general.strFontName, "header and footer font", result.reset);
    if (!QuoteTypes().contains(general.strQuoteType)) {
        general.strQuoteType = QStringLiteral("Riddle");
        AddResetSettings(result.reset, {QStringLiteral("riddle or quotation")});
    }
    return result.reset;
}

QStringList KeepProgramSettingsSound(OptionSettingsRecord& options, PrintSettingsRecord& print,
                                     const StoredValue& stored)
{
    SoundSettingsResult result;
    const TypeLimits noType;
    keepTableSound(Held{nullptr, &options, &print}, Limits{noType, print}, kProgramWide, &stored, result);
    // The script box offers its scripts only; any other text is the first, "Western".
    if (!ScriptNames().contains(options.CharSet)) {
        options.CharSet = ScriptNames().front();
        AddResetSettings(result.reset, {QStringLiteral("script")});
    }
    options.CharSetNumber = SetCharSet(options.CharSet);
    for (std::size_t i = 1; i <= 20; ++i) {
        const QVariant text = stored(QStringLiteral("Options\\Panel\\ExpandedNode%1").arg(i));
        if (!RegistryValuePresent(text))
            continue;
        const double expanded = RegistryToNumber(text);
        options.ExpandedNode[i] = int(yesNo(expanded, false));
        if (options.ExpandedNode[i] != expanded)
            AddResetSettings(result.reset, {QStringLiteral("explorer categories")});
    }
    return result.reset;
}

}  // namespace tv
