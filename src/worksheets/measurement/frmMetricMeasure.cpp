/*
 * Draws metric conversion questions within one kind of unit and works out each answer from the
 * texts shown on the page. The panel's settings are gathered into a plain DrawOptions, which the
 * static Draw turns into numbers and unit pairs for the base form through the overrides. Unit
 * symbols tie the parts together: they are the tree's keys, the units of a question and the input
 * of PrefixIndex, whose result counts powers of ten. The litre format changes those symbols, so
 * the tree has to be relabelled before new questions are drawn from it.
 */
#include "worksheets/measurement/frmMetricMeasure.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

// Volume nodes 18..24 in the two symbol formats.
struct VolumeUnit {
    const char* lower;
    const char* upper;
    const char* name;
};
constexpr VolumeUnit kVolume[7] = {{"ml", "mL", "millilitre"}, {"cl", "cL", "centilitre"}, {"dl", "dL", "decilitre"},
                                   {"l", "L", "litre"},        {"dal", "daL", "decalitre"},  {"hl", "hL", "hectolitre"},
                                   {"kl", "kL", "kilolitre"}};
// Counted from 1 in the order TreeRows builds: Length 1 with units 2 to 8, Mass 9 with 10 to 16,
// Volume 17 with 18 to 24. Adding or moving a row there shifts this number.
constexpr int kFirstVolumeNode = 18;

QString volumeKey(int k, int format) { return QString::fromLatin1(format == 1 ? kVolume[k].upper : kVolume[k].lower); }
QString volumeText(int k, int format)
{
    return volumeKey(k, format) + QStringLiteral(" - ") + QString::fromLatin1(kVolume[k].name);
}

// Units of each kind, smallest prefix first.
constexpr const char* kPrefixes[7] = {"m", "c", "d", "", "da", "h", "k"};
// Runs parallel to kPrefixes, and kVolume keeps the same order. Index 3 is the plain unit, with no
// prefix.
constexpr const char* kPrefixNames[7] = {"milli", "centi", "deci", "", "deca", "hecto", "kilo"};

}  // namespace

int frmMetricMeasure::PrefixIndex(const QString& unit)
{
    // Lower case on both sides lets one table serve both litre formats, since "mL" and "ml" give
    // the same index.
    const QString u = unit.toLower();
    for (const char* base : {"m", "g", "l"}) {
        for (int k = 0; k < 7; ++k)
            if (u == QString::fromLatin1(kPrefixes[k]) + QString::fromLatin1(base))
                return k;
    }
    return -1;
}

QString frmMetricMeasure::AnswerFor(const QString& first, const QString& from, const QString& to)
{
    const int b = PrefixIndex(from);
    const int a = PrefixIndex(to);
    // Both units of one kind: the same last letter (metre, gram or litre).
    if (a < 0 || b < 0 || from.right(1).toLower() != to.right(1).toLower() || !IsNumeric(first))
        return QString();
    const Decimal x = CDec(QVariant(first));
    // The decimal point moves by the prefix difference: exact, with every decimal it gives.
    const int shift = b - a;
    // One index step is a factor of ten. From km to cm the shift is 6 - 1 = 5, so 2 becomes 2 *
    // 100000; from mm to m it is 0 - 3 = -3, so 350 is multiplied by a Decimal 1 with three
    // decimal places, 0.001. Multiplying in Decimal both ways avoids a division and binary
    // rounding.
    const Decimal v = shift >= 0 ? x * Decimal(static_cast<long long>(std::pow(10, shift)))
                                 : x * Decimal::fromParts(false, 1, -shift);
    return FormatExact(v);
}

namespace {
const double kPlaceValues[6] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001};
}  // namespace

double frmMetricMeasure::Decimals(const std::vector<int>& decimals)
{
    // Draw calls this for each question, so the source is reseeded after that question's number is
    // drawn and before its direction and units are.
    rng().reseedFromClock();
    // A vector shorter than six entries is allowed: boxes beyond its end count as unchecked.
    const int k = DrawCheckedIndex(
        0, 5, [&](int i) { return i < static_cast<int>(decimals.size()) && decimals[static_cast<std::size_t>(i)] == 1; },
        0);
    return kPlaceValues[std::clamp(k, 0, 5)];
}

std::vector<ConversionQuestion> frmMetricMeasure::Draw(const DrawOptions& options, int n)
{
    // A conversion needs two different units, so kinds with fewer are left out here and the draws
    // below can rely on a list of at least two.
    std::vector<int> usable;
    for (int g = 0; g < 3; ++g)
        if (options.kinds[static_cast<std::size_t>(g)].size() >= 2)
            usable.push_back(g);
    if (usable.empty() || n < 1)
        return {};
    processScratch().lstReserved.clear();
    std::vector<ConversionQuestion> out(static_cast<std::size_t>(n));
    for (ConversionQuestion& q : out) {
        const double x = GetRandomNumber(options.low, options.high, true);
        q.first = FormatDecimalNumber(QVariant(x), Decimals(options.decimals));
        // Direction 0 always goes up and 2 tosses for each question; any other value goes down.
        q.smallToLarge = options.direction == 0 || (options.direction == 2 && DrawBelow(2) == 0);
        const QStringList& list =
            options.kinds[static_cast<std::size_t>(usable[static_cast<std::size_t>(DrawBelow(int(usable.size())))])];
        const int d = static_cast<int>(list.size());
        // h stops at d - 2, so there is always a larger unit at h + 1. The lists must run from the
        // smallest prefix up, or the direction comes out wrong.
        const int h = DrawBelow(d - 1);
        if (q.smallToLarge) {
            q.firstUnit = list[h];
            // With three units and h = 0 this picks index 1 or 2; with h = 1 only index 2 is left.
            // The answer's unit is therefore always larger than the first.
            q.answerUnit = list[h + 1 + DrawBelow(d - 1 - h)];
        } else {
            q.firstUnit = list[h + 1];
            // The mirror case: the first unit is at h + 1 and the answer's at 0 to h, so the two
            // can never be the same.
            q.answerUnit = list[DrawBelow(h + 1)];
        }
    }
    return out;
}

std::vector<UnitTreeRow> frmMetricMeasure::TreeRows(int symbolFormat)
{
    std::vector<UnitTreeRow> rows;
    const struct {
        const char* key;
        const char* base;
        const char* name;
    } kinds[2] = {{"Length", "m", "metre"}, {"Mass", "g", "gram"}};
    for (const auto& kind : kinds) {
        rows.push_back({true, QString::fromLatin1(kind.key), QString::fromLatin1(kind.key), QString()});
        for (int k = 0; k < 7; ++k) {
            const QString symbol = QString::fromLatin1(kPrefixes[k]) + QString::fromLatin1(kind.base);
            rows.push_back({false, symbol,
                            symbol + QStringLiteral(" - ") + QString::fromLatin1(kPrefixNames[k]) +
                                QString::fromLatin1(kind.name),
                            QString()});
        }
    }
    rows.push_back({true, QStringLiteral("Volume"), QStringLiteral("Volume"), QString()});
    for (int k = 0; k < 7; ++k)
        rows.push_back({false, volumeKey(k, symbolFormat), volumeText(k, symbolFormat), QString()});
    return rows;
}

frmMetricMeasure::frmMetricMeasure(const WorksheetTypeInfo& type, QWidget* parent)
    : ConversionForm(type,
                     ConversionPanel{7, true, QStringLiteral("Select units for length, mass, and volume."), TreeRows(0)},
                     parent)
{
    TreeView* tree = Units().tree();
    // Checking a unit checks its kind (also while the window loads).
    tree->onNodeCheck = [](TreeView&, TreeNode& node) {
        // Only a checked unit acts on its kind. The click handler below unchecks the units of a
        // closed kind, and that must not check the kind again.
        if (node.parent() && node.checked())
            node.parent()->setChecked(true);
    };
    // A checked kind opens; an unchecked one closes with its units unchecked.
    tree->onClick = [this](TreeView&) {
        runStep("tvUnits_Click", [&] {
            // The handler is not told which node was clicked, so it brings every kind into line
            // with its check mark.
            for (int k = 1; k <= Units().kindCount(); ++k) {
                TreeNode* kind = Units().kind(k);
                kind->setExpanded(kind->checked());
                if (!kind->checked())
                    for (TreeNode* unit : Units().units(k))
                        unit->setChecked(false);
            }
        });
    };

    Frame* format = AddFrame(QStringLiteral("Frame1"), fraTab(1), QStringLiteral("Symbol Format"), 120, 560, 2500, 900);
    AddOptionGroup(QStringLiteral("optSymbolFormat"), format, {QStringLiteral("Litre = l"), QStringLiteral("Litre = L")},
                   {}, 0);
    optSymbolFormat = Bind<OptionButton>(u"optSymbolFormat");
    for (int k = 0; k < 2; ++k) {
        // While a worksheet loads, setting an option must not draw new questions over the saved
        // ones; LoadSavedWorksheet relabels the tree itself. Otherwise the relabelling comes
        // first, because Generate takes its unit symbols from the tree.
        optSymbolFormat[k].onClick = [this](OptionButton&) {
            if (App().IsLoading)
                return;
            runStep("ApplySymbolFormat", [&] { ApplySymbolFormat(); });
            runStep("Generate", [&] { Generate(); });
        };
    }
    BindOne<Frame>(u"fraNumbering").move(120, 1600, 2500, 1200);
    // Two labels of the page that nothing uses (worksheet files keep them).
    AddPageLabel(QStringLiteral("lblSecondNum"), 1, QString());
    AddPageLabel(QStringLiteral("lblThirdNum"), 1, QString());
}

int frmMetricMeasure::SymbolFormat() const { return optSymbolFormat[1].value() ? 1 : 0; }

void frmMetricMeasure::ApplySymbolFormat()
{
    const int format = SymbolFormat();
    for (int k = 0; k < 7; ++k)
        Units().Relabel(kFirstVolumeNode + k, volumeKey(k, format), volumeText(k, format));
}

frmMetricMeasure::DrawOptions frmMetricMeasure::CurrentDrawOptions() const
{
    DrawOptions o;
    // Units() is not available on a const object; the cast is used here only to read the checked
    // keys. Kinds count from 0 in DrawOptions but from 1 in the tree.
    auto& units = const_cast<frmMetricMeasure*>(this)->Units();
    for (int g = 0; g < 3; ++g)
        o.kinds[static_cast<std::size_t>(g)] = units.CountingKeys(g + 1);
    o.direction = DirectionChoice();
    o.decimals = DecimalFlags();
    o.low = CDbl(txtRange(0)->text());
    o.high = CDbl(txtRange(1)->text());
    return o;
}

void frmMetricMeasure::LoadWorksheetSettings()
{
    // A new worksheet converts millimetres and centimetres.
    Units().CheckNodes({1, 2, 3});
}

void frmMetricMeasure::LoadSavedWorksheet()
{
    // The base class has to restore the options first, since the relabelling below reads the
    // symbol format from them.
    ConversionForm::LoadSavedWorksheet();
    // The volume units as the restored symbol format writes them.
    runStep("ApplySymbolFormat", [&] { ApplySymbolFormat(); });
}

void frmMetricMeasure::LoadControls()
{
    lblFirstUnit(1)->setCaption(QString());
    lblAnswerUnit(1)->setCaption(QString());
    ConversionForm::LoadControls();
}

void frmMetricMeasure::ClearControls()
{
    // With its unit captions empty a question has no answer either: PrefixIndex gives -1 for empty
    // text, and AnswerFor then returns an empty string.
    ConversionForm::ClearControls();
    for (int i = 1; i <= kElements; ++i) {
        lblFirstUnit(i)->setCaption(QString());
        lblAnswerUnit(i)->setCaption(QString());
    }
}

std::vector<ConversionQuestion> frmMetricMeasure::DrawQuestions(int n) { return Draw(CurrentDrawOptions(), n); }

void frmMetricMeasure::WriteDirection(int i, bool smallToLarge)
{
    SetTagValue(lblAnswerNum(i), QStringLiteral("Direction"), smallToLarge ? QStringLiteral("Up") : QStringLiteral("Down"));
}

QString frmMetricMeasure::AnswerText(int i)
{
    // Reads the captions rather than the drawn question, so the answer follows whatever number and
    // units the page shows.
    return AnswerFor(lblFirstNum(i)->caption(), lblFirstUnit(i)->caption(), lblAnswerUnit(i)->caption());
}

std::vector<QStringList> frmMetricMeasure::CountingUnits() const
{
    const DrawOptions o = CurrentDrawOptions();
    return {o.kinds.begin(), o.kinds.end()};
}

QStringList frmMetricMeasure::WidestFirstNumbers(const QString&, const QString&, bool) const
{
    // The units and direction are ignored because the first number is drawn from the same range
    // and decimals whatever they are. Each checked decimal box adds its own writing of each of the
    // range's widest values.
    const DrawOptions o = CurrentDrawOptions();
    QStringList texts;
    for (int k = 0; k < 6 && k < static_cast<int>(o.decimals.size()); ++k)
        if (o.decimals[static_cast<std::size_t>(k)] == 1)
            for (double x : WidestRangeValues(o.low, o.high))
                texts << FormatDecimalNumber(QVariant(x), kPlaceValues[k]);
    return texts;
}

}  // namespace tv
