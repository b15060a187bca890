#include "app/SoundSettings.h"

#include "app/HeaderFooter.h"
#include "app/WorksheetDefaults.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/Fonts.h"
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

// The most questions of a page of the type.
int mostQuestions(const TypeLimits& type) { return type.maxQuestions > 0 ? type.maxQuestions : int(kMostOwnQuestions); }

// The new page's value where it is sound itself, else the nearest sound value to it.
double newPageMargin(float margin) { return within(margin, kLeastMargin, kMostMargin, kLeastMargin); }

using NumberField = std::variant<Integer*, Long*, Single*>;

// What a setting of the table decides besides its own value, and where else it is kept.
enum SettingRole : unsigned {
    kOwnValue = 0,
    // The questions saved with another value cannot be shown as saved.
    kDecidesQuestions = 1,
    // The header, the footer and the question area stand on it.
    kPlacesPage = 2,
    // The per-type defaults in the settings keep it too.
    kTypeDefault = 4,
};

// One number a worksheet file keeps, with the value the program writes nearest to any value
// it may hold (the value itself when the program writes it).
struct SoundSetting {
    const char* setting;  // as the teacher knows it
    NumberField (*field)(clsWorkSheetSettings&);
    double (*nearest)(double v, const Limits& limits);
    unsigned roles = kOwnValue;
};

// In the order the teacher is told them, after the paper (which the margins stand on); the
// question area, which stands on both, comes last.
const SoundSetting kSoundSettings[] = {
    {"margins", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().sngLMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.LMargin)); },
     kPlacesPage},
    {"margins", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().sngRMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.RMargin)); },
     kPlacesPage},
    {"margins", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().sngTMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.TMargin)); },
     kPlacesPage},
    {"margins", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().sngBMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.BMargin)); },
     kPlacesPage},
    // The canvas sizes of the print sizes; no size at all (none above 0, or no number: the
    // settings read it as 0) is the type's own.
    {"font size", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Font().sngSize; },
     [](double v, const Limits& l) {
         return double(std::isfinite(v) && v > 0 ? NearestScreenFontSize(v) : l.type.startFontSize);
     },
     kTypeDefault},
    {"font colour", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Font().lngColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }, kTypeDefault},
    // A type with a count box holds its fewest to its most questions; one without decides its
    // own count, which a new set of questions gives again.
    {"number of questions", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().intQuestions; },
     [](double v, const Limits& l) {
         const WholeRange range = QuestionCountRange(l.type);
         return l.type.maxQuestions > 0 ? within(v, range.least, range.most, std::max(range.least, 1))
                                        : withinOr(v, range.least, range.most, 0);
     },
     kDecidesQuestions},
    // The number per row the page is laid out in, as the "Questions Per Row:" box takes it; the
    // layout decides it again where it lays out rows, and a type without rows keeps 0.
    {"questions per row", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().intQuestionsPerRow; },
     [](double v, const Limits& l) {
         const WholeRange range = QuestionsPerRowRange(l.type);
         return withinOr(v, range.least, range.most, 0);
     }},
    {"rows of questions", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().intRowsPerPage; },
     [](double v, const Limits& l) { return withinOr(v, 0, mostQuestions(l.type), 0); }},
    // "No Numbering", "By Row", "By Column".
    {"numbering", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().intNumbering; },
     [](double v, const Limits&) { return within(v, 0, 2, 1); }, kTypeDefault},
    // Lines: 1 to 3 on the screen, 2 to 16 points printed.
    {"line width", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Lines().intBorderWidth; },
     [](double v, const Limits&) { return within(v, 1, 3, 1); }, kTypeDefault},
    {"line width", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Lines().intPrintWidth; },
     [](double v, const Limits&) { return within(v, 2, 16, 4); }, kTypeDefault},
    {"line colour", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Lines().lngColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }, kTypeDefault},
    // The header and footer.
    {"date field", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().intDateField; },
     [](double v, const Limits&) { return within(v, 0, 3, 1); }, kTypeDefault},
    {"header and footer lines",
     [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().intLineStyle; },
     [](double v, const Limits&) { return within(v, 1, 3, 1); }, kTypeDefault},
    {"header and footer lines",
     [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().intLinePrintWidth; },
     [](double v, const Limits&) { return within(v, 2, 16, 4); }, kTypeDefault},
    {"header and footer lines",
     [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().lngLineColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }, kTypeDefault},
    {"header and footer colour",
     [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().lngFontColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }, kTypeDefault},
};

double valueOf(const NumberField& f)
{
    return std::visit([](auto* v) { return double(*v); }, f);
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

// Holds the settings of the table that have every one of `roles` to their sound values; names
// those reset and notes what they decide.
void keepTableSound(clsWorkSheetSettings& ws, const Limits& limits, unsigned roles, SoundSettingsResult& result)
{
    for (const SoundSetting& s : kSoundSettings) {
        if ((s.roles & roles) != roles)
            continue;
        const NumberField field = s.field(ws);
        const double v = valueOf(field);
        const double sound = s.nearest(v, limits);
        if (v == sound)
            continue;
        setValue(field, sound);
        AddResetSettings(result.reset, {QString::fromLatin1(s.setting)});
        result.countReset = result.countReset || (s.roles & kDecidesQuestions);
        result.pageReset = result.pageReset || (s.roles & kPlacesPage);
    }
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
    keepTableSound(ws, Limits{type, newPage}, kOwnValue, result);
    // After the paper and the margins, which bound it.
    result.questionAreaReset = keepQuestionAreaSound(pg);
    if (result.questionAreaReset)
        AddResetSettings(result.reset, {QStringLiteral("question area")});
    return result;
}

QStringList KeepDefaultsSound(clsWorkSheetSettings& ws, const TypeLimits& type)
{
    SoundSettingsResult result;
    const PrintSettingsRecord newPage;
    keepTableSound(ws, Limits{type, newPage}, kTypeDefault, result);
    for (int k = 0; k <= 9; ++k) {
        Single& size = ws.HdrFtr().Labels(k).sngFontSize;
        const float sound = SoundHeaderTextSize(size, DefaultHeaderSize(k));
        if (sound != size) {
            size = sound;
            AddResetSettings(result.reset, {QStringLiteral("header and footer text sizes")});
        }
    }
    return result.reset;
}

}  // namespace tv
