/*
 * Draws conversion questions between US units of weight, length, liquid and dry measure, and works
 * out their answers. The unit tree and the table of unit pairs share short unit tags, which are
 * also the texts read back from the page labels. CurrentDrawOptions takes a snapshot of the
 * controls, Draw turns it into questions, and AnswerText later computes each answer from what the
 * page shows. Numbers are handled as Decimal so that remainders and rounding are decided on
 * decimal values. The remainder option affects both sides: which first numbers are drawn and how
 * answers are written.
 */
#include "worksheets/measurement/frmUSMeasure.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

// Number texts of exact values: grouped with every decimal the value has, or plain.
QString grouped(const Decimal& v) { return FormatExact(v); }
QString plain(const Decimal& v) { return CStr(QVariant::fromValue(v)); }

// 10 to the power -k.
Decimal placeValue(int k) { return Decimal::fromParts(false, 1, k); }

// The parse result is used without a test, so every factor in the table must be a valid decimal
// text.
Decimal factor(const char* text) { return *Decimal::fromString(QString::fromLatin1(text)); }

}  // namespace

// The order of the rows carries meaning. Kinds are addressed by their position among the kinds,
// LoadWorksheetSettings checks nodes by number, and Draw relies on the units of a kind running
// from smallest to largest. Keys differ for every row, but tags need not: liquid and dry pints
// both carry "pt", and so share their pint-to-quart entry in the pair table.
std::vector<UnitTreeRow> frmUSMeasure::TreeRows()
{
    auto kind = [](const char* key, const char* text) {
        return UnitTreeRow{true, QString::fromLatin1(key), QString::fromLatin1(text), QString()};
    };
    auto unit = [](const char* key, const char* text, const char* tag) {
        return UnitTreeRow{false, QString::fromLatin1(key), QString::fromLatin1(text), QString::fromLatin1(tag)};
    };
    return {kind("Weight", "Weights"),          unit("oz", "ounce", "oz"),
            unit("lb", "pound", "lb"),          unit("tn", "ton", "tn"),
            kind("Linear", "Linear Measures"),  unit("in", "inch", "in"),
            unit("ft", "foot", "ft"),           unit("yd", "yard", "yd"),
            unit("rd", "rod", "rd"),            unit("mi", "mile", "mi"),
            kind("Liquid", "Liquid Measures"),  unit("liq oz", "ounce", "liq oz"),
            unit("c", "cup", "c"),              unit("pt", "pint", "pt"),
            unit("qt", "quart", "qt"),          unit("gal", "gallon", "gal"),
            kind("Dry", "Dry Measures"),        unit("dry pt", "pint", "pt"),
            unit("dry qt", "quart", "qt"),      unit("pk", "peck", "pk"),
            unit("bu", "bushel", "bu")};
}

// One row for each two units of a kind, smaller unit first, with the factor telling how many of
// the smaller make one of the larger. The whole and part texts are what answers print, so "liq oz"
// is written as " oz" in a remainder. The table is built on the first call and not changed
// afterwards, which keeps the pointers from FindPair valid. A unit added to the tree needs a row
// here with every other unit of its kind.
const std::vector<frmUSMeasure::UnitPair>& frmUSMeasure::Pairs()
{
    static const std::vector<UnitPair> pairs = [] {
        struct Row {
            const char* smaller;
            const char* larger;
            const char* f;
            const char* whole;
            const char* part;
            bool grouped;
        };
        const Row rows[] = {
            {"oz", "lb", "16", " lb", " oz", false},        {"oz", "tn", "32000", " tn", " oz", false},
            {"lb", "tn", "2000", " tn", " lb", false},      {"in", "ft", "12", " ft", " in", true},
            {"in", "yd", "36", " yd", " in", true},         {"in", "rd", "198", " rd", " in", true},
            {"in", "mi", "63360", " mi", " in", true},      {"ft", "yd", "3", " yd", " ft", false},
            {"ft", "rd", "16.5", " rd", " ft", false},      {"ft", "mi", "5280", " mi", " ft", false},
            {"yd", "rd", "5.5", " rd", " yd", false},       {"yd", "mi", "1760", " mi", " yd", false},
            {"rd", "mi", "320", " mi", " rd", false},       {"liq oz", "c", "8", " c", " oz", false},
            {"liq oz", "pt", "16", " pt", " oz", false},    {"liq oz", "qt", "32", " qt", " oz", false},
            {"liq oz", "gal", "128", " gal", " oz", false}, {"c", "pt", "2", " pt", "  c", false},
            {"c", "qt", "4", " qt", "  c", false},          {"c", "gal", "16", " gal", "  c", false},
            {"pt", "qt", "2", " qt", " pt", false},         {"pt", "gal", "8", " gal", " pt", false},
            {"qt", "gal", "4", " gal", " qt", false},       {"pt", "pk", "16", " pk", " pt", false},
            {"pt", "bu", "64", " bu", " pt", false},        {"qt", "pk", "8", " pk", " qt", false},
            {"qt", "bu", "32", " bu", " qt", false},        {"pk", "bu", "4", " bu", " pk", true},
        };
        std::vector<UnitPair> out;
        for (const Row& r : rows)
            out.push_back({QString::fromLatin1(r.smaller), QString::fromLatin1(r.larger), factor(r.f),
                           QString::fromLatin1(r.whole), QString::fromLatin1(r.part), r.grouped});
        return out;
    }();
    return pairs;
}

// Matches the pair in either order: "ft" to "in" finds the in/ft row and reports false. Without a
// match the result is null and the caller's flag keeps its value; the flag pointer itself may be
// null.
const frmUSMeasure::UnitPair* frmUSMeasure::FindPair(const QString& from, const QString& to, bool* smallToLarge)
{
    for (const UnitPair& p : Pairs()) {
        if (p.smaller == from && p.larger == to) {
            if (smallToLarge)
                *smallToLarge = true;
            return &p;
        }
        if (p.larger == from && p.smaller == to) {
            if (smallToLarge)
                *smallToLarge = false;
            return &p;
        }
    }
    return nullptr;
}

QString frmUSMeasure::AnswerFor(const QString& first, const QString& from, const QString& to, int mode)
{
    bool smallToLarge = true;
    const UnitPair* pair = FindPair(from, to, &smallToLarge);
    // Units that form no pair, or a first number that is not numeric, give an empty answer.
    if (!pair || !IsNumeric(first))
        return QString();
    const Decimal x = CDec(QVariant(first));
    const Decimal& f = pair->factor;
    if (mode == DecimalRemainders) {
        // Rounded to four decimals, an exact half going to the even neighbour.
        if (smallToLarge) {
            // 1 liq oz is 0.03125 qt and becomes 0.0312, while 3 liq oz is 0.09375 qt and becomes
            // 0.0938.
            const Decimal v = (x / f).roundHalfEven(4);
            return (pair->groupedDecimal ? grouped(v) : plain(v)) + QLatin1Char(' ') + to;
        }
        return grouped((x * f).roundHalfEven(4)) + QLatin1Char(' ') + to;
    }
    // Going to a smaller unit leaves no remainder, so both other modes write the plain product
    // without rounding: 2.5 rd is 41.25 ft.
    if (!smallToLarge)
        return grouped(x * f) + pair->partText;
    // Whole larger units and what is left in smaller units, decimals and all: 0.57 ft is
    // 0 yd 0.57 ft.
    const Decimal whole = (x / f).floor();
    // 40 in gives 3 whole feet and 40 - 36 = 4 in left, written "3 ft 4 in".
    const Decimal rest = x - whole * f;
    // Without remainders the first numbers are whole multiples of the factor; a number
    // edited on the page that leaves a remainder still gets it written.
    if (mode == NoRemainders && rest.isZero())
        return plain(whole) + pair->wholeText;
    // With remainders wanted, a zero rest is written too: 36 in is "3 ft 0 in" here, but "3 ft"
    // without remainders.
    return plain(whole) + pair->wholeText + QLatin1Char(' ') + plain(rest) + pair->partText;
}

std::vector<ConversionQuestion> frmUSMeasure::Draw(const DrawOptions& options, int n)
{
    // A kind with fewer than two checked units cannot form a question and is passed over. When no
    // kind is left the result is empty, so callers cannot count on getting n questions.
    std::vector<int> usable;
    for (int c = 0; c < 4; ++c)
        if (options.kinds[static_cast<std::size_t>(c)].size() >= 2)
            usable.push_back(c);
    if (usable.empty() || n < 1)
        return {};
    std::vector<ConversionQuestion> out(static_cast<std::size_t>(n));

    // Directions of all questions first.
    for (ConversionQuestion& q : out)
        q.smallToLarge = options.direction == 0 || (options.direction == 2 && DrawBelow(2) == 0);

    // Only the first six flags can be set, one for each decimals box; the seventh stays 0.
    std::array<int, 7> flags{};
    for (int k = 0; k < 6 && k < static_cast<int>(options.decimals.size()); ++k)
        flags[static_cast<std::size_t>(k)] = options.decimals[static_cast<std::size_t>(k)] == 1 ? 1 : 0;

    // Units: a kind with two counting units at least, then the smaller unit over all but
    // the largest and the larger one over the units above it.
    for (ConversionQuestion& q : out) {
        const QStringList& list =
            options.kinds[static_cast<std::size_t>(usable[static_cast<std::size_t>(DrawBelow(int(usable.size())))])];
        const int d = static_cast<int>(list.size());
        // With four units, low is 0 to 2; a low of 1 then leaves 2 or 3 for high. The two units
        // required above keep both draws from being asked for a number below zero choices, and
        // high always lies above low.
        const int low = DrawBelow(d - 1);
        const int high = low + 1 + DrawBelow(d - 1 - low);
        // The direction only decides which of the two units is given and which is asked for.
        q.firstUnit = list[q.smallToLarge ? low : high];
        q.answerUnit = list[q.smallToLarge ? high : low];
    }

    // Numbers: whole numbers of the range, each times a place value of a checked box.
    std::vector<double> values(static_cast<std::size_t>(n) + 1, 0);
    GetNumbers(Bound(options.low), Bound(options.high), values, static_cast<qint16>(n));
    for (int i = 1; i <= n; ++i) {
        ConversionQuestion& q = out[static_cast<std::size_t>(i - 1)];
        const double p = GetRandomPlaceValue(flags);
        // Turns the place value back into its number of decimals: 0.01 gives 2 and 1 gives 0.
        // Rounding is needed because the logarithm may fall just beside the whole number.
        const int k = std::clamp(static_cast<int>(std::lround(-std::log10(p))), 0, 6);
        q.first = FirstNumberText(Decimal::fromDouble(values[static_cast<std::size_t>(i)]), k, q.firstUnit,
                                  q.answerUnit, q.smallToLarge, options.mode);
    }
    return out;
}

// Makes the first number from a drawn whole number v: 57 with two decimals becomes 0.57. When no
// remainders are wanted and the question goes to a larger unit, v is instead lowered to a multiple
// of the factor and k is ignored, so 50 in asked in feet becomes 48.
QString frmUSMeasure::FirstNumberText(const Decimal& v, int k, const QString& from, const QString& to,
                                      bool smallToLarge, int mode)
{
    bool upward = false;
    const UnitPair* pair = FindPair(from, to, &upward);
    if (mode == NoRemainders && smallToLarge && pair && upward) {
        Decimal m = (v / pair->factor).floor();
        // A number below the factor would become 0, so one whole larger unit is taken instead: 7
        // in becomes 12 in. The result can therefore lie above the range in the boxes.
        if (m.isZero())
            m = Decimal(1);
        return grouped(m * pair->factor);
    }
    return grouped(v * placeValue(k));
}

frmUSMeasure::frmUSMeasure(const WorksheetTypeInfo& type, QWidget* parent)
    : ConversionForm(type,
                     ConversionPanel{6, false,
                                     QStringLiteral("Select units for weight and  linear, liquid and dry measures"),
                                     TreeRows()},
                     parent)
{
    // A node's expanded state follows its check state, also while the window loads.
    Units().tree()->onNodeCheck = [](TreeView&, TreeNode& node) { node.setExpanded(node.checked()); };
    // The captions must keep the order of the mode values, because RemainderOption returns the
    // index of the chosen button as the mode.
    AddOptionGroup(QStringLiteral("optRemainder"),
                   AddFrame(QStringLiteral("frmRemainder"), fraTab(1), QStringLiteral("Remainder Options"), 120, 560,
                            2500, 1200),
                   {QStringLiteral("Remainders"), QStringLiteral("No Remainders"), QStringLiteral("Decimal Remainders")},
                   {QStringLiteral("Remainders are in standard format."), QStringLiteral("No remainders."),
                    QStringLiteral("Remainders are in decimal format.")},
                   0);
    optRemainder = Bind<OptionButton>(u"optRemainder");
    // Moved below the remainder frame, which ends at 1760.
    BindOne<Frame>(u"fraNumbering").move(120, 1900, 2500, 1200);
    // A list of the panel that nothing fills or reads (worksheet files keep it).
    auto* prefixes = host().add<ListBox>(QStringLiteral("lstPrefixes"), fraTab(1));
    prefixes->move(0, 0, 100, 100);
    prefixes->setVisible(false);
}

int frmUSMeasure::RemainderOption() const
{
    for (int k = 0; k < 3; ++k)
        if (optRemainder[k].value())
            return k;
    // With no button selected, standard remainders apply.
    return Remainders;
}

frmUSMeasure::DrawOptions frmUSMeasure::CurrentDrawOptions() const
{
    DrawOptions o;
    // Tree kinds 1..4 are Weights, Linear, Liquid and Dry; the draws number Linear first.
    const int treeKind[4] = {2, 1, 3, 4};
    // The cast is there only to reach the unit panel from a const method; the checked units are
    // read and nothing is changed.
    auto& units = const_cast<frmUSMeasure*>(this)->Units();
    for (int c = 0; c < 4; ++c)
        o.kinds[static_cast<std::size_t>(c)] = units.CountingTags(treeKind[c]);
    o.direction = DirectionChoice();
    o.decimals = DecimalFlags();
    o.low = txtRange(0)->text();
    o.high = txtRange(1)->text();
    o.mode = RemainderOption();
    return o;
}

// Nodes count from 1 in the order of TreeRows, so these are Weights, ounce and pound. Two checked
// units are the least that Draw needs to make a question.
void frmUSMeasure::LoadWorksheetSettings()
{
    // A new worksheet converts ounces and pounds.
    Units().CheckNodes({1, 2, 3});
}

void frmUSMeasure::ClearControls()
{
    // After the base class has cleared its own controls, the tags of the number labels are emptied
    // as well, which drops the directions WriteDirection stored there.
    ConversionForm::ClearControls();
    for (int i = 1; i <= kElements; ++i)
        lblNumber(i)->setTag(QString());
}

std::vector<ConversionQuestion> frmUSMeasure::DrawQuestions(int n) { return Draw(CurrentDrawOptions(), n); }

void frmUSMeasure::WriteDirection(int i, bool smallToLarge)
{
    // "<" marks a question from the smaller to the larger unit, ">" the reverse.
    SetTagValue(lblNumber(i), QStringLiteral("Direction"), smallToLarge ? QStringLiteral("<") : QStringLiteral(">"));
}

std::vector<QStringList> frmUSMeasure::CountingUnits() const
{
    // The lists keep the order used for drawing, with Linear before Weights, not the order of the
    // tree.
    const DrawOptions o = CurrentDrawOptions();
    return {o.kinds.begin(), o.kinds.end()};
}

// Collects candidate first numbers for one unit pair, for each checked decimals box. They pass
// through FirstNumberText just as drawn numbers do, so they have the same form as those on the
// page. With no box checked the list is empty.
QStringList frmUSMeasure::WidestFirstNumbers(const QString& from, const QString& to, bool smallToLarge) const
{
    const DrawOptions o = CurrentDrawOptions();
    // A bound that is not numeric counts as 1.
    const double low = IsNumeric(o.low) ? CDbl(o.low) : 1, high = IsNumeric(o.high) ? CDbl(o.high) : 1;
    std::vector<double> values = WidestRangeValues(Int(low), Int(high));
    const UnitPair* pair = FindPair(from, to);
    QStringList texts;
    for (int k = 0; k < 6 && k < static_cast<int>(o.decimals.size()); ++k) {
        if (o.decimals[static_cast<std::size_t>(k)] != 1)
            continue;
        // A fresh copy for each number of decimals, so that a value added for one does not carry
        // over to the next.
        std::vector<double> drawn = values;
        // The widest remainder: one step of the last decimal short of the factor, below the
        // top of the range.
        if (pair && !values.empty()) {
            const Decimal top = Decimal::fromDouble(values.back()) * placeValue(k);
            const Decimal step = placeValue(k);
            // With a factor of 12, a top value of 500 and one decimal, the top is 50.0, the last
            // multiple below it 48, and the result 47.9, which leaves a remainder of 11.9.
            const Decimal below = (top / pair->factor).floor() * pair->factor - step;
            // Back to the scale of the drawn whole numbers, 47.9 becoming 479, because
            // FirstNumberText applies the place value again. A value outside the range is dropped,
            // as happens when the top is smaller than the factor.
            const double v = (below / step).toDouble();
            // A factor with a half can give a fraction: with 16.5 and a top of 50 the value is
            // 48.5, and 48 is used.
            if (v >= values.front() && v <= values.back())
                drawn.push_back(std::floor(v));
        }
        for (double v : drawn)
            texts << FirstNumberText(Decimal::fromDouble(v), k, from, to, smallToLarge, o.mode);
    }
    return texts;
}

QString frmUSMeasure::AnswerText(int i)
{
    // Everything is read from the labels as they stand, so a number edited on the page gets an
    // answer that matches it, in the remainder mode selected at that moment.
    return AnswerFor(lblFirstNum(i)->caption(), lblFirstUnit(i)->caption(), lblAnswerUnit(i)->caption(),
                     RemainderOption());
}

}  // namespace tv
