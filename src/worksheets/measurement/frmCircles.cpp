/*
 * Makes a page of circle problems and their answers. Questions draws a length text for each
 * question into lblFirstNum and a measure into the picture's tag, and ComputeCircleAnswers then
 * reads both back to write lblAnswer. FinalLayout reads the tags again to choose the picture and
 * to place the length on it, so caption and tag are the state the steps share. m_unitsInUse has to
 * match the captions, because it decides whether AnswerFor cuts a unit off the text.
 */
#include "worksheets/measurement/frmCircles.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Utilities.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "worksheets/measurement/FigureUnits.h"
#include "worksheets/measurement/GeometryPictures.h"

namespace tv {

namespace {

// Questions writes this tag; ComputeCircleAnswers and FinalLayout turn it back into a measure
// through MeasureOf.
const QString kMeasureTag = QStringLiteral("MEASURE");
const QString kSquared = QStringLiteral("\u00B2");

}  // namespace

// ---- Answers ------------------------------------------------------------------------------

QString frmCircles::MeasureName(int measure)
{
    switch (measure) {
    case geometry::RadiusLeft:
        return QStringLiteral("RadiusLeft");
    case geometry::RadiusRight:
        return QStringLiteral("RadiusRight");
    case geometry::Diameter:
        return QStringLiteral("Diameter");
    default:
        return QString();
    }
}

// Tries the measures from RadiusLeft to Diameter against MeasureName, so a new measure needs a
// name there and a place inside that range. An empty or unknown tag matches none and gives -1.
int frmCircles::MeasureOf(const QString& name)
{
    for (int m = geometry::RadiusLeft; m <= geometry::Diameter; ++m)
        if (name == MeasureName(m))
            return m;
    return -1;
}

// The three ranges meet without overlapping: 2 to 20, 21 to 70, 71 to 150. They bound the whole
// number drawn, before Questions shifts its decimal point.
int frmCircles::LowestLength(int size) { return size == Large ? 71 : size == Medium ? 21 : 2; }
int frmCircles::HighestLength(int size) { return size == Large ? 150 : size == Medium ? 70 : 20; }

// A diameter of "15" without units gives radius 7.5, so C = 2 * 7.5 * 3.14 = 47.1 and A = 56.25 *
// 3.14 = 176.625. Any measure other than Diameter takes the length as the radius.
QString frmCircles::AnswerFor(int activity, int measure, const QString& lengthText, bool unitsInUse)
{
    // Number and unit: the unit is the text's last two characters (" m" keeps its blank).
    const QString number = (unitsInUse ? lengthText.left(lengthText.size() - 2) : lengthText).trimmed();
    // "7  m" splits into "7" and " m"; "12  cm" into "12" and "cm". The trim above removes the
    // blanks left on the number, and the blank kept in " m" also keeps the unit from counting as
    // empty.
    const QString unit = unitsInUse ? lengthText.right(2) : QString();
    if (number.isEmpty() || !IsNumeric(number))
        return QString();
    // Decimal arithmetic keeps 3.14 and the halving exact, so rounding happens only when Format
    // cuts the result to three decimals: radius 1.23 has area 4.750506, written 4.751.
    const Decimal length = CDec(QVariant(number));
    const Decimal pi = Decimal::fromParts(false, 314, 2);
    const Decimal radius = measure == geometry::Diameter ? length * Decimal::fromParts(false, 5, 1) : length;
    const Decimal circumference = Decimal(2) * radius * pi;
    const Decimal area = radius * radius * pi;
    const auto text = [&](const QString& name, const Decimal& value, const QString& sign) {
        QString t = name + Format(value, u"###,##0.0##");
        // A bare square sign would read as the number squared: it goes with a unit only.
        if (!unit.isEmpty())
            t += QLatin1Char(' ') + unit + sign;
        return t;
    };
    switch (activity) {
    case Circumference:
        return text(QStringLiteral("C="), circumference, QString());
    case Area:
        return text(QStringLiteral("A="), area, kSquared);
    default:
        return text(QStringLiteral("C="), circumference, QString()) + QLatin1Char(' ') +
               text(QStringLiteral("A="), area, kSquared);
    }
}

// ---- The window ---------------------------------------------------------------------------

frmCircles::frmCircles(const WorksheetTypeInfo& type, QWidget* parent)
    : PictureCellForm(type, kMaxQuestions, QStringLiteral("imgCircle"), parent)
{
    // ---- Settings ----
    AddOptionGroup(QStringLiteral("optActivity"),
                   AddFrame(QStringLiteral("fraActivities"), fraTab(0), QStringLiteral("Activities"), 60, 120, 2600, 1200),
                   {QStringLiteral("Circumference"), QStringLiteral("Area"), QStringLiteral("Circumference and Area")},
                   {QStringLiteral("Circumference only."), QStringLiteral("Area only."),
                    QStringLiteral("Circumference and Area.")},
                   0);
    AddFigureUnitsFrame(*this, AddFrame(QStringLiteral("fraUnits"), fraTab(0), QStringLiteral("Units"), 60, 1420, 2675, 2950));
    // Controls are bound by name, so these lines have to follow the calls that add them.
    optActivity = Bind<OptionButton>(u"optActivity");
    optNumbers = Bind<OptionButton>(u"optNumbers");
    chkUnits = Bind<CheckBox>(u"chkUnits");
    chkDecimals = &BindOne<CheckBox>(u"chkDecimals", 0);

    // ---- Options ----
    AddNumberingOptions();

    // ---- Page ----
    AddPageLabel(QStringLiteral("lblFirstNum"), 1, QString());
    lblFirstNum = Bind<Label>(u"lblFirstNum");
}

int frmCircles::ActivityOption() const
{
    for (int k = 0; k < 3; ++k)
        if (optActivity[k].value())
            return k;
    return Circumference;
}

int frmCircles::SizeOption() const
{
    for (int k = 0; k < 3; ++k)
        if (optNumbers[k].value())
            return k;
    return Small;
}

int frmCircles::DefaultQuestionsPerRow()
{
    // Up to 2 questions stand one to a row, 3 to 6 two to a row, and more than 6 three to a row.
    const int n = WS().Page().intQuestions;
    return n <= 2 ? 1 : n <= 6 ? 2 : 3;
}

// Makes kElements (16) of each element, more than the kMaxQuestions (12) that are filled.
// ClearControls has to cover the same count.
void frmCircles::LoadControls()
{
    LoadCellArrays(kElements);
    LoadArrays({lblFirstNum}, kElements);
}

void frmCircles::ClearControls()
{
    ClearCells(kElements);
    ShowArrays({lblFirstNum}, kElements, false);
}

void frmCircles::PreLayoutHook() { LayoutCells(std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions)); }

void frmCircles::AdjustLayout()
{
    // The page stays hidden while it is rebuilt; the last step of FinalLayout shows it again.
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    runStep("Generate", [&] { Generate(); });
}

// ---- Generating -----------------------------------------------------------------------------

void frmCircles::Questions()
{
    ClearAnswers();
    const auto unitChecked = [this](int k) { return chkUnits[k].value() == vbChecked; };
    // Settled before any caption is made: the captions below get a unit, and AnswerFor strips one,
    // by this same flag.
    m_unitsInUse = false;
    for (int k = 0; k < 8; ++k)
        m_unitsInUse = m_unitsInUse || unitChecked(k);
    processScratch().lstReserved.clear();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    const int size = SizeOption();
    const bool decimals = chkDecimals->value() == vbChecked;
    for (int i = 1; i <= n; ++i) {
        runStep("Questions", [&] {
            const auto whole = static_cast<long long>(GetRandomNumber(LowestLength(size), HighestLength(size), true));
            const int places = DrawFigureDecimalPlaces(decimals);
            // Plain number text: 150 as tenths is 15, as hundredths 1.5.
            QString text = CStr(QVariant::fromValue(Decimal(whole) * Decimal::fromParts(false, 1, places)));
            // A unit is drawn only when at least one box is checked, so the draw has a unit to
            // choose from.
            if (m_unitsInUse)
                text += QLatin1Char(' ') + DrawFigureUnitText(unitChecked);
            lblFirstNum[i].setCaption(text);
        });
    }
    for (int i = 1; i <= n; ++i) {
        runStep("Questions", [&] {
            // Scales the random number to 0, 1 or 2, for example 0.5 to 1; the cap keeps a draw
            // that reaches 1 from giving 3.
            const int measure = std::min(2, static_cast<int>(std::floor(3 * static_cast<double>(rng().next()))));
            SetTagValue(&picture[i], kMeasureTag, MeasureName(measure));
            BindPicture(picture[i], geometry::CirclePictureName(measure));
        });
    }
    // Has to come after both loops, since each answer needs the caption from the first and the tag
    // from the second.
    ComputeCircleAnswers(n);
}

void frmCircles::ComputeCircleAnswers(int n)
{
    const int activity = ActivityOption();
    for (int i = 1; i <= n; ++i) {
        runStep("ComputeAnswers", [&] {
            const int measure = MeasureOf(GetTagValue(&picture[i], kMeasureTag));
            lblAnswer[i].setCaption(AnswerFor(activity, measure, lblFirstNum[i].caption(), m_unitsInUse));
        });
    }
}

// ---- Layout -------------------------------------------------------------------------------

void frmCircles::FinalLayout()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    runStep("FinalLayout", [&] { PlaceNumbersAndAnswers(n); });
    // Each picture from its tag (a worksheet file keeps the tag, not the picture), and its
    // length just above the centre: over the radius it marks, or over the middle of the
    // diameter; all lengths in the largest size in which each stays inside its circle.
    runStep("FinalLayout", [&] {
        for (int i = 1; i <= n; ++i)
            if (const int measure = MeasureOf(GetTagValue(&picture[i], kMeasureTag)); measure >= 0)
                BindPicture(picture[i], geometry::CirclePictureName(measure));
        // The check also places the labels, so positions follow the label widths at the size being
        // tried. The loop goes on after a length that is too wide, so the later ones are still
        // placed.
        FitBySize(ArrayLabels({lblFirstNum}), [&] {
            bool fits = true;
            for (int i = 1; i <= n; ++i) {
                const Image& image = picture[i];
                const int measure = MeasureOf(GetTagValue(&image, kMeasureTag));
                // A picture without a known measure has its length neither placed nor shown here,
                // and it does not hold back the size of the others.
                if (measure < 0)
                    continue;
                Label& length = lblFirstNum[i];
                const double radius = image.width() * geometry::kCircleRadiusShare;
                // With a radius of 40, a length on the diameter may be 74 wide and one on a radius
                // 38, which leaves a margin at the circle's edge.
                const double room = measure == geometry::Diameter ? 2 * radius - 6 : radius - 2;
                fits = fits && length.width() <= room;
                const double cx = image.left() + image.width() / 2, cy = image.top() + image.height() / 2;
                // With the centre at 100 and a text 30 wide, the left edge is 70 for RadiusLeft,
                // 100 for RadiusRight and 85 for Diameter.
                const double left = measure == geometry::RadiusLeft    ? cx - length.width()
                                    : measure == geometry::RadiusRight ? cx
                                                                       : cx - length.width() / 2;
                length.move(left, cy - 0.75 - length.height());
                length.setVisible(true);
            }
            return fits;
        });
    });
    runStep("FinalLayout", [&] { CentreCells(); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
