#include "app/SoundSettings.h"

#include "app/HeaderFooter.h"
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
// The most questions a page stands across (the "Questions Per Row" box takes one figure; a
// type's own choice takes at most 10).
constexpr double kMostPerRow = 10;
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
double mostQuestions(const TypeLimits& type) { return type.maxQuestions > 0 ? type.maxQuestions : kMostOwnQuestions; }

// The new page's value where it is sound itself, else the nearest sound value to it.
double newPageMargin(float margin) { return within(margin, kLeastMargin, kMostMargin, kLeastMargin); }

using NumberField = std::variant<Integer*, Long*, Single*>;

// One number a worksheet file keeps, with the value the program writes nearest to any value
// it may hold (the value itself when the program writes it).
struct SoundSetting {
    const char* setting;  // as the teacher knows it
    NumberField (*field)(clsWorkSheetSettings&);
    double (*nearest)(double v, const Limits& limits);
    // The questions saved with another value cannot be shown as saved.
    bool decidesQuestions = false;
    // The header, the footer and the question area stand on it.
    bool placesPage = false;
};

// In the order the teacher is told them, after the paper (which the margins stand on); the
// question area, which stands on both, comes last.
const SoundSetting kSoundSettings[] = {
    {"margins", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().sngLMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.LMargin)); },
     false, true},
    {"margins", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().sngRMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.RMargin)); },
     false, true},
    {"margins", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().sngTMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.TMargin)); },
     false, true},
    {"margins", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().sngBMargin; },
     [](double v, const Limits& l) { return within(v, kLeastMargin, kMostMargin, newPageMargin(l.newPage.BMargin)); },
     false, true},
    // The canvas sizes of the print sizes; no size at all (none above 0, or no number: the
    // settings read it as 0) is the type's own.
    {"font size", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Font().sngSize; },
     [](double v, const Limits& l) {
         return double(std::isfinite(v) && v > 0 ? NearestScreenFontSize(v) : l.type.startFontSize);
     }},
    {"font colour", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Font().lngColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }},
    // A type with a count box holds its fewest to its most questions; one without decides its
    // own count, which a new set of questions gives again.
    {"number of questions", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().intQuestions; },
     [](double v, const Limits& l) {
         const double least = std::max(l.type.leastQuestions, 0);
         return l.type.maxQuestions > 0 ? within(v, least, l.type.maxQuestions, std::max(least, 1.0))
                                        : withinOr(v, 0, kMostOwnQuestions, 0);
     },
     true},
    // The rows the page is laid out in: the layout decides them again where it lays out rows;
    // a type without rows keeps 0.
    {"questions per row", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().intQuestionsPerRow; },
     [](double v, const Limits&) { return withinOr(v, 0, kMostPerRow, 0); }},
    {"questions per row", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().intRowsPerPage; },
     [](double v, const Limits& l) { return withinOr(v, 0, mostQuestions(l.type), 0); }},
    // "No Numbering", "By Row", "By Column".
    {"numbering", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Page().intNumbering; },
     [](double v, const Limits&) { return within(v, 0, 2, 1); }},
    // Lines: 1 to 3 on the screen, 2 to 16 points printed.
    {"line width", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Lines().intBorderWidth; },
     [](double v, const Limits&) { return within(v, 1, 3, 1); }},
    {"line width", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Lines().intPrintWidth; },
     [](double v, const Limits&) { return within(v, 2, 16, 4); }},
    {"line colour", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.Lines().lngColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }},
    // The header and footer.
    {"date field", [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().intDateField; },
     [](double v, const Limits&) { return within(v, 0, 3, 1); }},
    {"header and footer lines",
     [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().intLineStyle; },
     [](double v, const Limits&) { return within(v, 1, 3, 1); }},
    {"header and footer lines",
     [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().intLinePrintWidth; },
     [](double v, const Limits&) { return within(v, 2, 16, 4); }},
    {"header and footer lines",
     [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().lngLineColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }},
    {"header and footer colour",
     [](clsWorkSheetSettings& ws) -> NumberField { return &ws.HdrFtr().General().lngFontColor; },
     [](double v, const Limits&) { return within(v, 0, kLargestColour, 0); }},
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

SoundSettingsResult KeepSettingsSound(clsWorkSheetSettings& ws, const TypeLimits& type,
                                      const PrintSettingsRecord& newPage)
{
    SoundSettingsResult result;
    clsPage& pg = ws.Page();
    if (keepPaperSound(pg, newPage)) {
        AddResetSettings(result.reset, {QStringLiteral("paper size")});
        result.pageReset = true;
    }
    const Limits limits{type, newPage};
    for (const SoundSetting& s : kSoundSettings) {
        const NumberField field = s.field(ws);
        const double v = valueOf(field);
        const double sound = s.nearest(v, limits);
        if (v == sound)
            continue;
        setValue(field, sound);
        AddResetSettings(result.reset, {QString::fromLatin1(s.setting)});
        result.countReset = result.countReset || s.decidesQuestions;
        result.pageReset = result.pageReset || s.placesPage;
    }
    // After the paper and the margins, which bound it.
    result.questionAreaReset = keepQuestionAreaSound(pg);
    if (result.questionAreaReset)
        AddResetSettings(result.reset, {QStringLiteral("question area")});
    return result;
}

}  // namespace tv
