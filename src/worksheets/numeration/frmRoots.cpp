/*
 * Builds a page of root questions, fills them with random numbers, works out the answers and draws
 * each radical sign. NewQuestions stores a question's degree as a tag on lblNumber and its number
 * as the caption of lblFirstNum; ComputeAnswers reads just those two back, so the answers can be
 * made again at any time. ReadyToGenerate checks the range before numbers are drawn, using the
 * same rangeEnds and powerBases as NewQuestions, so a range that passes has bases to draw from.
 * PlaceQuestion positions the labels from left to right and then fits the four strokes around the
 * number.
 */
#include "worksheets/numeration/frmRoots.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/MathGeneral.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/Rounding.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {

// The tag key of a question's degree on lblNumber(i). NewQuestions and PutWidestQuestions write
// it, ComputeAnswers reads it.
const QString kRootTag = QStringLiteral("Root");

// The order matters: the place in this list plus one is the part number that linSqrRoot takes, and
// PlaceQuestion gives each part its own stroke (1 the bar, 2 the long stroke, 3 the short one, 4
// the tick).
const QStringList& radicalArrays()
{
    static const QStringList arrays = {QStringLiteral("linSqrRoot1"), QStringLiteral("linSqrRoot2"),
                                       QStringLiteral("linSqrRoot3"), QStringLiteral("linSqrRoot4")};
    return arrays;
}

NumerationForm::WindowValues rootsValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("20");
    v.maxQuestions = 40;
    v.questionArrays = QStringList{QStringLiteral("lblFirstNum"), QStringLiteral("lblRoot"),
                                   QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer"), QStringLiteral("ALine")} +
                       radicalArrays();
    v.shownArrays = QStringList{QStringLiteral("lblFirstNum"), QStringLiteral("lblRoot"), QStringLiteral("lblEqualSign")} +
                    radicalArrays();
    v.defaultPerRow = 2;
    // The same 1 and 1000 stand in rangeEnds and PutWidestQuestions; a new default range has to be
    // changed in all three places.
    v.rangeLow = QStringLiteral("1");
    v.rangeHigh = QStringLiteral("1000");
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    // lblRoot is left out, since PlaceQuestion sizes the index itself from the size of the number.
    v.sizedArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer")};
    return v;
}

// The root of the given degree as the answers take it: the square root, or the power
// with the exponent 1/degree.
double root(double x, int degree) { return degree == 2 ? std::sqrt(x) : std::pow(x, 1.0 / degree); }

}  // namespace

frmRoots::frmRoots(const WorksheetTypeInfo& type, QWidget* parent) : NumerationForm(type, rootsValues(), parent)
{
    chkNoDecimals = AddGenerateCheckBox(QStringLiteral("chkNoDecimals"), 0, fraTab(0), QStringLiteral("No Decimals"),
                                        QStringLiteral("No decimals in answer."), 120, 1200, 2400, 300);
    Frame* roots = AddFrame(QStringLiteral("fraRoots"), fraTab(0), QStringLiteral("Roots"), 60, 1600, 2600, 1900);
    // Box k stands for degree k + 2, from 0 for the square root to 4 for the sixth. NewQuestions,
    // ReadyToGenerate and PutWidestQuestions all count on this order.
    chkRoots = AddCheckGroup(QStringLiteral("chkRoots"), 0, roots,
                             {QStringLiteral("Square Root"), QStringLiteral("Cube Root"), QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6")},
                             QStringLiteral("Root"), 0, 1);

    AddPanelText(fraTab(1), QStringLiteral("Round Answers:"), 120, 2250, 2400, 260);
    cboRoundDecimals = host().addAt<ComboBox>(QStringLiteral("cboRoundDecimals"), 0, fraTab(1), vbComboDropdownList);
    ComboBox* round = cboRoundDecimals;
    for (const char* item : {"Do Not Round", "1 Decimal Place", "2 Decimal Places", "3 Decimal Places",
                             "4 Decimal Places", "5 Decimal Places", "6 Decimal Places"})
        round->addItem(QString::fromLatin1(item));
    round->setToolTipText(QStringLiteral("Number of decimals to round answer to."));
    round->move(120, 2510, 2400, 330);
    // Selected before onClick is set, so that building the window cannot start Generate.
    round->setListIndex(0);
    // A new rounding choice runs the whole Generate step and not just the answers. While IsLoading
    // is set, the choice is taken over without generating.
    round->onClick = [this](ComboBox&) {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };

    AddQuestionLabel(QStringLiteral("lblFirstNum"), QStringLiteral("0"));
    AddQuestionLabel(QStringLiteral("lblRoot"), QString());
    AddQuestionLabel(QStringLiteral("lblEqualSign"), QStringLiteral("="));
    AddQuestionLabel(QStringLiteral("lblAnswer"), QStringLiteral("0"));
    AddQuestionLine(QStringLiteral("ALine"));
    for (const QString& name : radicalArrays())
        AddQuestionLine(name);
    // Binding goes by name, so it follows the calls that add the labels and lines under these
    // names.
    lblFirstNum = Bind<Label>(u"lblFirstNum");
    lblRoot = Bind<Label>(u"lblRoot");
    lblEqualSign = Bind<Label>(u"lblEqualSign");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
    for (std::size_t k = 0; k < m_radical.size(); ++k)
        m_radical[k] = Bind<Line>(radicalArrays().at(static_cast<int>(k)));
    BindWindowValues();
}

// Parts count from 1 and the array from 0. A part outside 1 to 4 makes at() throw instead of
// reaching past the array.
Line* frmRoots::linSqrRoot(int part, int i) const { return &m_radical.at(static_cast<std::size_t>(part - 1))[i]; }

// The rounding choice of a new sheet; an opened file keeps its own.
void frmRoots::LoadWorksheetSettings() { cboRoundDecimals->setListIndex(0); }

// ---- Generator ----------------------------------------------------------------------------

void frmRoots::ClearControls()
{
    NumerationForm::ClearControls();
    // Goes up to maxQuestions and not just the present count, so that questions beyond a smaller
    // page keep no old degree.
    for (int i = 1; i <= maxQuestions(); ++i)
        lblNumber[i].setTag(QString());
}

void frmRoots::NewQuestions()
{
    const int n = WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        // The index drawn among the ticked boxes, 0 to 4, becomes a degree of 2 to 6: index 1 is a
        // cube root. The degree is settled here first, because the second loop needs it to pick a
        // perfect power.
        const int degree = DrawCheckedIndex(0, 4, [this](int k) { return IsChecked(chkRoots, k); }, 0) + 2;
        SetTagValue(&lblNumber[i], kRootTag, QString::number(degree));
        lblRoot[i].setCaption(degree == 2 ? QString() : QString::number(degree));
    }
    processScratch().lstReserved.clear();
    const auto [low, high] = rangeEnds();
    const bool perfect = chkNoDecimals->value() == vbChecked;
    // The bases of each degree; ReadyToGenerate has held every root ticked to a range with
    // its powers.
    std::array<std::pair<double, double>, 7> bases{};
    // Indexed by the degree itself, hence seven places with 0 and 1 unused. For 1 to 1,000 the
    // bases are 1 to 31 for squares (31 squared is 961), 1 to 10 for cubes, 1 to 5 for fourth
    // powers and 1 to 3 for fifth and sixth powers. A degree without powers gets 0 and 0, which
    // matters only for roots that are not ticked.
    for (int degree = 2; perfect && degree <= 6; ++degree)
        bases[std::size_t(degree)] = powerBases(low, high, degree).value_or(std::pair{0.0, 0.0});
    for (int i = 1; i <= n; ++i) {
        double x = 0;
        if (perfect) {
            // The clamp keeps the index inside bases whatever the tag holds.
            const int degree = std::clamp(GetTagValue(&lblNumber[i], kRootTag).toInt(), 2, 6);
            const auto [least, most] = bases[std::size_t(degree)];
            // The base is drawn, not the number, so the root is whole by construction: base 7
            // under a cube root shows 343.
            x = std::pow(GetRandomNumber(least, most, true), degree);
        } else {
            x = GetRandomNumber(low, high, true);
        }
        lblFirstNum[i].setCaption(Format(x, u"###,##0"));
    }
}

std::pair<double, double> frmRoots::rangeEnds()
{
    ReadRangeLimits(QStringLiteral("1"), QStringLiteral("1000"));
    // A low above the high is taken the other way round.
    const double low = UsedWholeNumber(txtRange(0), 0, kLargestNumber);
    const double high = UsedWholeNumber(txtRange(1), 0, kLargestNumber);
    // std::minmax returns references to the two locals; the pair of doubles in the return type
    // copies the values before the locals go.
    return std::minmax(low, high);
}

std::optional<std::pair<double, double>> frmRoots::powerBases(double low, double high, int degree)
{
    // From the whole roots, exact: the most base is the whole root of the high end (the cube
    // root of 1,000 is 10), the least one past the whole root of the number below the low
    // end (cubes from 1,000 start at 10, from 1,001 at 11).
    const auto most = double(WholeRoot(static_cast<qint64>(high), degree));
    // A low end of 0 is handled apart, as there is no number below it to take a root of; 0 is
    // itself a power of 0.
    const double least = low > 0 ? double(WholeRoot(static_cast<qint64>(low) - 1, degree) + 1) : 0.0;
    // From 1,001 to 1,300 the cubes give a most of 10 and a least of 11, so no cube lies there.
    if (least > most)
        return std::nullopt;
    return std::pair{least, most};
}

bool frmRoots::ReadyToGenerate()
{
    // Without "No Decimals" any number in the range will do, and the base class alone decides.
    if (chkNoDecimals->value() != vbChecked)
        return NumerationForm::ReadyToGenerate();
    // The boxes as Generate mends them.
    ValidateRanges();
    // Read after ValidateRanges, so that the check sees the same ends NewQuestions will read.
    const auto [low, high] = rangeEnds();
    std::vector<int> none;
    // Each ticked root must have a power of its own, since NewQuestions may draw any of them. One
    // without powers stops the page even if the others have some.
    for (int k = 0; k < 5; ++k)
        if (IsChecked(chkRoots, k) && !powerBases(low, high, k + 2))
            none.push_back(k + 2);
    if (none.empty())
        return NumerationForm::ReadyToGenerate();
    MsgBox(NoPowersMessage(low, high, none), vbInformation);
    return false;
}

QString frmRoots::NoPowersMessage(double low, double high, const std::vector<int>& degrees)
{
    static const char* const powers[] = {"square", "cube", "fourth power", "fifth power", "sixth power"};
    QStringList names;
    // Degree 2 is the first name, hence the offset of 2.
    for (int degree : degrees)
        names << QString::fromLatin1(powers[std::clamp(degree, 2, 6) - 2]);
    // The last name is taken off so that "or" can stand before it: degrees 2, 3 and 5 read
    // "square, cube or fifth power", while a single degree is named alone.
    const QString last = names.size() > 1 ? names.takeLast() : QString();
    const QString named = names.join(QStringLiteral(", ")) + (last.isEmpty() ? QString() : QStringLiteral(" or ") + last);
    return QStringLiteral("\"No Decimals\" asks for numbers whose roots are whole, and from %1 to %2 there is no %3 of "
                          "a whole number. Please widen the range, untick %4 or \"No Decimals\", and try again.")
        .arg(Format(low, u"###,##0"), Format(high, u"###,##0"), named,
             degrees.size() > 1 ? QStringLiteral("those roots") : QStringLiteral("that root"));
}

bool frmRoots::PutWidestQuestions()
{
    const bool perfect = chkNoDecimals->value() == vbChecked;
    // No selection gives -1, which counts as "Do Not Round".
    const int decimals = std::max(cboRoundDecimals->listIndex(), 0);
    const std::vector<double> range = WidestRangeOf(1, 1000, 0, kLargestNumber);
    if (range.empty())
        return false;
    std::vector<std::pair<int, QString>> widest;
    for (int k = 0; k < 5; ++k) {
        if (!IsChecked(chkRoots, k))
            continue;
        const int degree = k + 2;
        if (perfect) {
            // The ends of the range need not be powers, so the widest values are chosen among the
            // bases and then raised. This takes the first entry of range as the low end and the
            // last as the high end. A degree without powers adds nothing.
            const auto bases = powerBases(range.front(), range.back(), degree);
            for (double base : bases ? WidestRangeValues(bases->first, bases->second) : std::vector<double>{})
                widest.emplace_back(degree, Format(std::pow(base, degree), u"###,##0"));
        } else {
            for (double x : range)
                widest.emplace_back(degree, Format(x, u"###,##0"));
        }
    }
    // Writes the same tag and captions as NewQuestions, and the answer through RootText as
    // ComputeAnswers does, so the texts measured have the form of those on a real page.
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        const auto& [degree, radicand] = widest[static_cast<std::size_t>(k)];
        SetTagValue(&lblNumber[i], kRootTag, QString::number(degree));
        lblRoot[i].setCaption(degree == 2 ? QString() : QString::number(degree));
        lblFirstNum[i].setCaption(radicand);
        lblAnswer[i].setCaption(RootText(radicand, degree, decimals));
    });
}

// ---- Answers ------------------------------------------------------------------------------

QString frmRoots::RootText(const QString& shown, int degree, int decimals)
{
    try {
        const double x = CDbl(shown);
        // A tag that is no number arrives as 0 and is taken as 2, a square root.
        degree = std::clamp(degree, 2, 6);
        if (x >= 0 && x <= double(kLargestExactRoot) && x == Int(x)) {
            // Every digit shown is the root's own: rounded half up to the chosen decimals, or
            // unrounded to ten decimals within fifteen figures.
            const auto whole = static_cast<qint64>(x);
            // With 0 decimals chosen, ten are worked out first; the size of the whole part then
            // shows whether ten are too many.
            Decimal v = ExactRoot(whole, degree, decimals > 0 ? decimals : 10);
            if (decimals == 0) {
                const int figures = static_cast<int>(v.truncate().toString().size());
                // Five figures and ten decimals make fifteen. A longer whole part leaves fewer:
                // the square root of 999,999,999,999,999 has 8 figures before the point, so 15 - 8
                // = 7 decimals are kept.
                if (figures > 5)
                    v = ExactRoot(whole, degree, 15 - figures);
            }
            return Format(v, u"###,##0.##########");
        }
        // A number no range gives (a fraction or beyond fifteen figures, from a file): its root
        // in double precision.
        double v = root(x, degree);
        // 0 means unrounded here, not rounded to a whole number.
        if (decimals > 0)
            v = RoundExtMod(v, decimals);
        return Format(v, HasDecimalPart(v) ? u"###,##0.##########" : u"###,##0");
    } catch (const VbError&) {
        // A shown text that is no number gets an empty answer.
        return QString();
    }
}

void frmRoots::ComputeAnswers()
{
    const int decimals = std::max(cboRoundDecimals->listIndex(), 0);
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        lblAnswer[i].setCaption(
            RootText(lblFirstNum[i].caption(), GetTagValue(&lblNumber[i], kRootTag).toInt(), decimals));
    }
}

// Every root is computed again from the shown numbers and the rounding choice, then shown.
void frmRoots::Answers()
{
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
    NumerationForm::Answers();
}

// ---- Layout -------------------------------------------------------------------------------

void frmRoots::PlaceQuestion(int i)
{
    Label* number = &lblNumber[i];
    Label* radicand = &lblFirstNum[i];
    Label* equals = &lblEqualSign[i];
    Label* answer = &lblAnswer[i];
    // The 21 leaves room for the radical sign, which reaches 7.5 plus 0.3 of the number's height
    // to the left. Each following position builds on the label before it, so the moves must keep
    // this order.
    radicand->move(number->left() + 21, number->top());
    equals->move(radicand->left() + radicand->width() + 3, number->top());
    // Centres the answer on the number's height: with the number at top 100 and 20 high, an answer
    // 30 high starts at 95.
    answer->move(equals->left() + equals->width() + 3, number->top() + radicand->height() / 2 - answer->height() / 2);
    const double lineY = answer->top() + answer->height();
    ALine[i].setPoints(equals->left() + equals->width() + 2, lineY, AnswerLineEnd(i, answer->left() + answer->width(), 6),
                       lineY);

    // The radical sign: the bar over the number, the long stroke down to its foot, the short
    // stroke up to the left and the small tick at its top.
    const double left = radicand->left(), top = radicand->top(), h = radicand->height();
    // The strokes follow the number's height, so the sign grows with the font. For a number at
    // left 100, top 50 and 20 high, the foot is at (94, 68.5), the short stroke starts at (88,
    // 57.5) and the tick at (86.5, 58.5).
    const double footX = left - 6, footY = top + h - 1.5;
    linSqrRoot(1, i)->setPoints(left - 2.25, top, left + radicand->width() + 0.75, top);
    linSqrRoot(2, i)->setPoints(left - 2.25, top, footX, footY);
    const double shortX = footX - 0.3 * h, shortY = footY - 0.55 * h;
    linSqrRoot(3, i)->setPoints(shortX, shortY, footX, footY);
    linSqrRoot(4, i)->setPoints(shortX - 1.5, shortY + 0.05 * h, shortX, shortY);

    // The index sits over the long stroke's foot end, its top 1.5 above the bar. At small
    // sizes the tick's end comes within a rule's room of the index's figures: the index then
    // moves right just far enough to stand clear of it.
    Label* index = &lblRoot[i];
    // Sized before its width is used below. The strokes must also be in place by now, because the
    // index is positioned from their end points.
    SizeSuperscript(*index, *radicand, kIndexSize);
    const Line* tick = linSqrRoot(4, i);
    // The left edge of the ink is subtracted because it is the figures, not the label's box, that
    // must clear the tick.
    const double clearOfTick =
        std::max(tick->x1(), tick->x2()) + TextRoomFromRule(*tick) - textInk(index->caption(), index->font()).left();
    const double indexLeft = linSqrRoot(2, i)->x2() - index->width() / 2;
    // A square root has no figures to keep clear, so its empty index stays centred on the foot.
    index->move(index->caption().isEmpty() ? indexLeft : std::max(indexLeft, clearOfTick), top - 1.5);
}

}  // namespace tv
