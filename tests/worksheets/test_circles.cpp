// Circles: the answers against the test's own exact arithmetic over seeded pages of every
// option set, on every paper and in an English and a comma-decimal locale; the given
// lengths in their ranges with their units; the pictures and the lengths on them; the
// window's paths and the file round trip.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <random>
#include <set>
#include <tuple>

#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "exact_numbers.h"
#include "measure_fixture.h"
#include "platform/page/Pictures.h"
#include "support/sweep.h"
#include "worksheets/measurement/GeometryPictures.h"
#include "worksheets/measurement/frmCircles.h"

namespace test_circles {

using namespace tv;
using namespace tv::test;

namespace {

constexpr const char* kClass = "frmCircles";
using CircleWindow = MeasureWindow<frmCircles>;
using C = frmCircles;

const char* const kUnits[8] = {"mm", "cm", "m", "km", "in", "ft", "yd", "mi"};

// A length text read by the test: its number (m / 10^scale) and the unit after it, two
// blanks on; nothing when the text is not a length.
struct Length {
    long long m = 0;
    int scale = 0;
    QString unit;
};
std::optional<Length> readLength(const QString& text, const SweepMarks& marks)
{
    const int blanks = int(text.indexOf(QStringLiteral("  ")));
    const std::optional<Exact> x = readExact(blanks >= 0 ? text.left(blanks) : text, marks.group, marks.point);
    if (!x)
        return std::nullopt;
    return Length{static_cast<long long>(x->m), x->scale, blanks >= 0 ? text.mid(blanks + 2) : QString()};
}

// num / den (both positive) with one to three decimals, rounded half away from zero at the
// third, grouped by threes, in the sweep's marks.
QString written(i128 num, i128 den, const SweepMarks& marks)
{
    const i128 thousandths = (num * 2000 / den + 1) / 2;
    long long whole = static_cast<long long>(thousandths / 1000);
    int frac = static_cast<int>(thousandths % 1000);
    QString digits = QString::number(whole);
    QString grouped;
    for (int k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0)
            grouped += marks.group;
        grouped += digits[k];
    }
    QString decimals = QStringLiteral("%1").arg(frac, 3, 10, QLatin1Char('0'));
    while (decimals.size() > 1 && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return grouped + marks.point + decimals;
}

// The answer the test expects for a circle whose marked length is `text`.
QString expectedAnswer(int activity, int measure, const QString& text, const SweepMarks& marks)
{
    const std::optional<Length> l = readLength(text, marks);
    if (!l)
        return QStringLiteral("<no length>");
    // The radius as num / den; 3.14 = 314 / 100.
    const i128 den = i128(pow10(l->scale)) * (measure == geometry::Diameter ? 2 : 1);
    const i128 num = l->m;
    const QString c = written(2 * num * 314, den * 100, marks);
    const QString a = written(num * num * 314, den * den * 100, marks);
    // The unit as the answer writes it: the length text's last two characters.
    const QString unit = l->unit.isEmpty() ? QString() : text.right(2);
    const QString cText = QStringLiteral("C=") + c + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    const QString aText =
        QStringLiteral("A=") + a + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit + QStringLiteral("\u00B2"));
    return activity == C::Circumference ? cText : activity == C::Area ? aText : cText + QLatin1Char(' ') + aText;
}

}  // namespace

// The worked examples, the unit forms, and numbers that single precision would get wrong.
TEST(CirclesAnswers, WorkedExamplesAndExactDecimals)
{
    const int both = C::CircumferenceAndArea;
    EXPECT_EQ(C::AnswerFor(both, geometry::RadiusLeft, "12  cm", true), QStringLiteral("C=75.36 cm A=452.16 cm\u00B2"));
    EXPECT_EQ(C::AnswerFor(both, geometry::Diameter, "10  cm", true), QStringLiteral("C=31.4 cm A=78.5 cm\u00B2"));
    // Metres keep the unit's blank: the unit is the text's last two characters.
    EXPECT_EQ(C::AnswerFor(C::Circumference, geometry::RadiusRight, "12  m", true), QStringLiteral("C=75.36  m"));
    EXPECT_EQ(C::AnswerFor(C::Area, geometry::RadiusRight, "10  km", true), QStringLiteral("A=314.0 km\u00B2"));
    // No unit: the numbers alone, no square sign that would read as "squared".
    EXPECT_EQ(C::AnswerFor(C::Circumference, geometry::RadiusLeft, "12", false), QStringLiteral("C=75.36"));
    EXPECT_EQ(C::AnswerFor(both, geometry::RadiusLeft, "12", false), QStringLiteral("C=75.36 A=452.16"));
    // 149 x 149 x 3.14 = 69,711.14 exactly (single precision gives 69,711.141).
    EXPECT_EQ(C::AnswerFor(C::Area, geometry::RadiusLeft, "149", false), QStringLiteral("A=69,711.14"));
    EXPECT_EQ(C::AnswerFor(C::Area, geometry::RadiusLeft, "1.5  mm", true), QStringLiteral("A=7.065 mm\u00B2"));
    // Rounded at the third decimal: 0.02 x 0.02 x 3.14 = 0.001256.
    EXPECT_EQ(C::AnswerFor(both, geometry::RadiusLeft, "0.02", false), QStringLiteral("C=0.126 A=0.001"));
    EXPECT_EQ(C::AnswerFor(both, geometry::Diameter, "1.47  in", true), QStringLiteral("C=4.616 in A=1.696 in\u00B2"));
    EXPECT_EQ(C::AnswerFor(both, geometry::RadiusLeft, "abc", false), QString());
    {
        ScopedNumberLocale german(NumberLocale::german());
        EXPECT_EQ(C::AnswerFor(C::Area, geometry::RadiusLeft, "1,5  mm", true), QStringLiteral("A=7,065 mm\u00B2"));
        EXPECT_EQ(C::AnswerFor(C::Area, geometry::RadiusLeft, "149", false), QStringLiteral("A=69.711,14"));
    }
}

namespace {
// Activity, size, decimals, comma-decimal locale.
using Set = std::tuple<int, int, bool, bool>;
class CirclesSweep : public ::testing::TestWithParam<Set> {};
}  // namespace

// Seeded pages of each option set: every length in its size's range with the decimals and a
// checked unit (two blanks before it), every answer the test's own, every picture the one
// its tag names with the length standing over what it marks.
TEST_P(CirclesSweep, AnswersAreExactOnEveryPage)
{
    const auto [activity, size, decimals, comma] = GetParam();
    const int set = activity * 12 + size * 4 + int(decimals) * 2 + int(comma);
    const int paper = set % 3 == 0 ? Letter : set % 3 == 1 ? A4 : Legal;
    CircleWindow w(kClass, paper, false, 5100 + set);
    const SweepMarks marks(comma);
    {
        const LoadingGuard loading;
        w.get<OptionButton>(QStringLiteral("optActivity"), activity)->setValue(true);
        w.get<OptionButton>(QStringLiteral("optNumbers"), size)->setValue(true);
        w.check(QStringLiteral("chkDecimals"))->setValue(decimals ? vbChecked : vbUnchecked);
    }
    const int lo = C::LowestLength(size), hi = C::HighestLength(size);
    std::mt19937 pick(17 + set);
    std::set<int> scales;
    int questions = 0;
    for (int page = 0; page < Sweep(1000); ++page) {
        std::set<int> units;
        if (page % 3 == 1)
            units.insert(0);
        else if (page % 3 == 2)
            for (int k = 0; k < 8; ++k)
                if (pick() % 3 == 0)
                    units.insert(k);
        {
            const LoadingGuard loading;
            for (int k = 0; k < 8; ++k)
                w.check(QStringLiteral("chkUnits"), k)->setValue(units.count(k) ? vbChecked : vbUnchecked);
            w->txtQuestions()->setText(QString::number(1 + int(pick() % 12)));
        }
        w->Generate();
        for (int i = 1; i <= w.n(); ++i) {
            ++questions;
            const QString text = w.caption("lblFirstNum", i);
            const std::optional<Length> l = readLength(text, marks);
            ASSERT_TRUE(l) << text.toStdString();
            // The length: a whole number of the size's range, in tenths or hundredths with
            // decimals (written plainly: 150 tenths is 15).
            EXPECT_LE(l->scale, decimals ? 2 : 0) << text.toStdString();
            scales.insert(l->scale);
            bool inRange = false;
            for (int places = decimals ? 1 : 0; places <= (decimals ? 2 : 0) && !inRange; ++places) {
                // The shown digits are the drawn number times 10^-places, trailing zeros dropped.
                if (places < l->scale)
                    continue;
                const long long drawn = l->m * static_cast<long long>(pow10(places - l->scale));
                inRange = drawn >= lo && drawn <= hi;
            }
            EXPECT_TRUE(inRange) << text.toStdString();
            if (units.empty()) {
                EXPECT_TRUE(l->unit.isEmpty()) << text.toStdString();
            } else {
                const int k = int(std::find_if(std::begin(kUnits), std::end(kUnits),
                                               [&](const char* u) { return l->unit == QLatin1String(u); }) -
                                  std::begin(kUnits));
                EXPECT_TRUE(units.count(k)) << text.toStdString();
            }
            const Image* image = w.get<Image>(QStringLiteral("imgCircle"), i);
            const int measure = C::MeasureOf(GetTagValue(image, QStringLiteral("Measure")));
            ASSERT_GE(measure, 0);
            ASSERT_TRUE(image->vectorPicture());
            EXPECT_EQ(image->vectorPicture()->name(), geometry::CirclePictureName(measure));
            EXPECT_EQ(w.caption("lblAnswer", i), expectedAnswer(activity, measure, text, marks))
                << text.toStdString() << " " << measure;
            // The length stands just above the centre, over what it marks.
            const Label* label = w.label(QStringLiteral("lblFirstNum"), i);
            const double cx = image->left() + image->width() / 2, cy = image->top() + image->height() / 2;
            EXPECT_NEAR(label->top() + label->height(), cy - 0.75, 1e-6);
            const double expectedLeft = measure == geometry::RadiusLeft    ? cx - label->width()
                                        : measure == geometry::RadiusRight ? cx
                                                                           : cx - label->width() / 2;
            EXPECT_NEAR(label->left(), expectedLeft, 1e-6);
        }
    }
    if (decimals) {
        EXPECT_TRUE(scales.count(1) && scales.count(2)) << "tenths and hundredths both come up";
    }
    EXPECT_GE(questions, Sweep(1000) * 5);
}

namespace {
std::string setName(const ::testing::TestParamInfo<Set>& info)
{
    const char* activities[3] = {"Circumference", "Area", "Both"};
    const char* sizes[3] = {"Small", "Medium", "Large"};
    return std::string(activities[std::get<0>(info.param)]) + sizes[std::get<1>(info.param)] +
           (std::get<2>(info.param) ? "Decimals" : "") + (std::get<3>(info.param) ? "Comma" : "");
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Options, CirclesSweep,
                         ::testing::Combine(::testing::Range(0, 3), ::testing::Range(0, 3), ::testing::Bool(),
                                            ::testing::Bool()),
                         setName);

// The three pictures: a circle with its centre, and the radius to the left, to the right,
// or the diameter drawn, each inside its square.
TEST(CirclesPictures, EachMarksItsLength)
{
    for (int m = geometry::RadiusLeft; m <= geometry::Diameter; ++m) {
        SCOPED_TRACE(m);
        const PictureRef picture = FindPicture(geometry::CirclePictureName(m));
        ASSERT_TRUE(picture);
        const QImage img = picture->render(200, 200);
        const auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
        EXPECT_TRUE(dark(100, 100));  // the centre
        EXPECT_TRUE(dark(100, 4) || dark(100, 5) || dark(100, 6));  // the circle's top
        EXPECT_EQ(dark(50, 100), m != geometry::RadiusRight);  // the line to the left
        EXPECT_EQ(dark(150, 100), m != geometry::RadiusLeft);  // the line to the right
        EXPECT_FALSE(dark(100, 50));
        EXPECT_FALSE(dark(0, 0));
    }
    EXPECT_EQ(geometry::CirclePictureName(3), QString());
}

// A new sheet and the paths: twelve circles three to a row with "mm" lengths of the small
// size; the numbering and a page set-up keep the circles, another option draws new ones.
TEST(CirclesWindow, NewSheetAndPaths)
{
    CircleWindow w(kClass);
    EXPECT_EQ(w.n(), 12);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 3);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_TRUE(w.caption("lblFirstNum", i).endsWith(QStringLiteral("  mm")));
        EXPECT_TRUE(w.caption("lblAnswer", i).startsWith(QStringLiteral("C=")));
        EXPECT_FALSE(w.shown("lblAnswer", i));
    }
    const auto lengths = [&] {
        QStringList t;
        for (int i = 1; i <= 12; ++i)
            t << w.caption("lblFirstNum", i) + GetTagValue(w.get<Image>(QStringLiteral("imgCircle"), i), QStringLiteral("Measure"));
        return t;
    };
    const QStringList before = lengths();
    w->optNumbering(2)->click();
    EXPECT_EQ(lengths(), before);
    w->ReloadWorksheet();
    EXPECT_EQ(lengths(), before);
    EXPECT_TRUE(w->picWorksheet()->visible());
    w.get<OptionButton>(QStringLiteral("optActivity"), 1)->click();
    EXPECT_NE(lengths(), before);
    EXPECT_TRUE(w.caption("lblAnswer", 1).startsWith(QStringLiteral("A=")));
    // Per row by the count.
    for (const auto& [count, perRow] : {std::pair{1, 1}, {2, 1}, {3, 2}, {6, 2}, {7, 3}, {12, 3}}) {
        w->txtQuestions()->setText(QString::number(count));
        w->Generate();
        EXPECT_EQ(w->WS().Page().intQuestionsPerRow, perRow) << count;
    }
    w->txtQuestions()->setText(QStringLiteral("13"));
    EXPECT_EQ(w->txtQuestions()->text(), QStringLiteral("12"));
}

// Saved and opened: the lengths, the answers (not worked out again) and the places come
// back, and every picture is drawn again from its tag (files keep no pictures).
TEST(CirclesWindow, FileKeepsLengthsAnswersAndPictures)
{
    CircleWindow w(kClass, Legal);
    w.check(QStringLiteral("chkUnits"), 2)->click();
    w.get<OptionButton>(QStringLiteral("optActivity"), 2)->click();
    w->Answers();
    const auto opened = w.saveAndOpen();
    for (int i = 1; i <= 12; ++i) {
        const Image* a = w.get<Image>(QStringLiteral("imgCircle"), i);
        const Image* b = opened->host().get<Image>(QStringLiteral("imgCircle"), i);
        ASSERT_TRUE(b->vectorPicture());
        EXPECT_EQ(b->vectorPicture()->name(), a->vectorPicture()->name());
        for (const char* name : {"lblFirstNum", "lblAnswer"}) {
            const Label* x = w.label(QString::fromLatin1(name), i);
            const Label* y = opened->host().get<Label>(QString::fromLatin1(name), i);
            EXPECT_EQ(y->caption(), x->caption());
            EXPECT_NEAR(y->left(), std::round(x->left()), 0.5);
            EXPECT_NEAR(y->top(), std::round(x->top()), 0.5);
        }
        EXPECT_FALSE(opened->host().get<Label>(QStringLiteral("lblAnswer"), i)->visible());
    }
}

// The answer keys as pictures to look at (TV_RENDER_DIR).
TEST(CirclesRender, AnswerKeysToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    CircleWindow w(kClass);
    w.get<OptionButton>(QStringLiteral("optActivity"), 2)->click();
    w.get<OptionButton>(QStringLiteral("optNumbers"), 2)->click();
    w.check(QStringLiteral("chkDecimals"))->click();
    w->Answers();
    w.savePage(dir, QStringLiteral("circles_key_letter"));
    CircleWindow small(kClass, A4);
    small->txtQuestions()->setText(QStringLiteral("4"));
    small.check(QStringLiteral("chkUnits"), 2)->click();
    small->Answers();
    small.savePage(dir, QStringLiteral("circles_key_a4"));
}

}  // namespace test_circles
