// Counting Coins: over many seeded pages per currency and option set, every total against
// the coins shown added up from a table of values written here, the answer texts in both
// formats and converted both ways, every coin in its cell at its size, and the draw rules;
// the option panel's rules, the picture sets, the layout paths, saved files (also damaged
// ones), other locales, and printing.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <set>

#include "../print/pdf_tools.h"
#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "page_output.h"
#include "platform/page/Pictures.h"
#include "support/sweep.h"
#include "tables_fixture.h"
#include "worksheets/money/CoinCatalogue.h"
#include "worksheets/money/CoinPictures.h"
#include "worksheets/money/frmMoneyCoinCount.h"

namespace test_counting_coins {

using namespace tv;
using namespace tv::test;

namespace {
using Window = TablesWindow<frmMoneyCoinCount>;

// Each currency's coins: check box array, value in cents and size factor, by code.
struct CoinsOf {
    const char* array;
    std::vector<std::pair<int, double>> coins;
    double largest;
};
const CoinsOf kCoins[] = {
    {"chkUSD", {{1, .64}, {5, .70}, {10, .60}, {25, .80}, {50, 1}}, 43},
    {"chkCAD", {{1, .70}, {5, .78}, {10, .65}, {25, .86}, {100, .96}, {200, 1}}, 40},
    {"chkGBP", {{1, .71}, {2, .91}, {5, .63}, {10, .86}, {20, .75}, {50, .96}, {100, .79}, {200, 1}}, 40.5},
    {"chkAUD", {{5, .62}, {10, .75}, {20, .90}, {50, 1}, {100, .78}, {200, .66}}, 45},
    {"chkNZD", {{5, .61}, {10, .74}, {20, .90}, {50, 1}, {100, .72}, {200, .83}}, 45},
    {"chkEUR", {{1, .63}, {2, .73}, {5, .82}, {10, .77}, {20, .86}, {50, .94}, {100, .90}, {200, 1}}, 37},
    {"chkGEN", {{1, .60}, {2, .65}, {5, .70}, {10, .75}, {20, .80}, {25, .85}, {50, .90}, {100, .95}, {200, 1}}, 40},
};

// A US dollar text written out here: $1,234.05.
QString dollarText(long long cents)
{
    QString whole = QString::number(cents / 100);
    for (int k = int(whole.size()) - 3; k > 0; k -= 3)
        whole.insert(k, QLatin1Char(','));
    return QStringLiteral("$%1.%2").arg(whole).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// Sets a check box or option button without its click (no new page).
void quietly(Window& w, const std::function<void()>& f)
{
    App().IsLoading = true;
    f();
    App().IsLoading = false;
}

void setChecks(Window& w, const QString& array, int count, const std::set<int>& checked)
{
    quietly(w, [&] {
        for (int k = 0; k < count; ++k)
            w.get<CheckBox>(array, k)->setValue(checked.count(k) ? vbChecked : vbUnchecked);
    });
}

struct OptionSet {
    std::set<int> counts;  // chkNumOfCoins indexes (k + 3 coins)
    std::set<int> coins;   // coin check box indexes (code - 1); empty: the start states
    int side = 1;          // 0 obverse, 1 reverse, 2 random
    bool cents = false;
    int questions = 6;
};

struct Coin {
    int code;
    int slot;
    const Image* image;
};

// The coins question i shows, read from the images in order.
std::vector<std::vector<Coin>> coinsShown(const Window& w)
{
    std::vector<std::vector<Coin>> out(static_cast<std::size_t>(w.n()) + 1);
    int j = 0;
    for (int i = 1; i <= w.n(); ++i) {
        const int n = GetTagValue(w->host().find("lblNumber", i), "NUMOFCOINS").toInt();
        for (int m = 0; m < n; ++m) {
            const Image* img = w.get<Image>("imgCoin", ++j);
            const int slot = GetTagValue(*img, "COINIMAGE").toInt();
            out[static_cast<std::size_t>(i)].push_back({(slot + 1) / 2, slot, img});
        }
    }
    for (int k = j + 1; k <= frmMoneyCoinCount::kCoinImages; ++k)
        EXPECT_FALSE(w.shown("imgCoin", k)) << k;
    return out;
}

// One page against the options: counts, coins, sides, totals, texts, sizes and places.
void expectPage(Window& w, int currency, const OptionSet& o, std::map<int, int>* sideCount = nullptr)
{
    const CoinsOf& table = kCoins[currency];
    const auto shown = coinsShown(w);
    const double cellHeight = w->host().find("Shape1", 1)->height();
    double base = -1;
    for (int i = 1; i <= w.n(); ++i) {
        const auto& coins = shown[static_cast<std::size_t>(i)];
        ASSERT_TRUE(o.counts.count(static_cast<int>(coins.size()) - 3)) << coins.size();
        const Element* cell = w->host().find("Shape1", i);
        long long total = 0;
        double left = cell->left() + 1.5;
        for (const Coin& c : coins) {
            ASSERT_GE(c.code, 1);
            ASSERT_LE(c.code, int(table.coins.size()));
            ASSERT_TRUE(o.coins.count(c.code - 1)) << "code " << c.code;
            const bool obverse = c.slot % 2 == 1;
            if (o.side != 2)
                ASSERT_EQ(obverse, o.side == 0);
            else if (sideCount)
                ++(*sideCount)[obverse];
            ASSERT_TRUE(c.image->visible());
            ASSERT_TRUE(c.image->hasPicture());
            ASSERT_EQ(c.image->vectorPicture()->name(),
                      CoinPictureName(*CurrencyAt(currency), c.slot));
            total += table.coins[static_cast<std::size_t>(c.code - 1)].first;
            // Every coin at the page's one base diameter times its size, round, in a row
            // 1.5 apart, centred on the cell's middle line and inside the cell.
            const double size = table.coins[static_cast<std::size_t>(c.code - 1)].second;
            const double d = c.image->width();
            ASSERT_NEAR(c.image->height(), d, 1e-9);
            if (base < 0)
                base = d / size;
            ASSERT_NEAR(d / size, base, 1e-6);
            ASSERT_NEAR(c.image->left(), left, 1e-6);
            left += d + 1.5;
            ASSERT_NEAR(c.image->top() + d / 2, cell->top() + cell->height() / 2, 1e-6);
            ASSERT_GE(c.image->left(), cell->left() - 1e-6);
            ASSERT_LE(c.image->left() + d, cell->left() + cell->width() + 1e-6);
            ASSERT_GE(c.image->top(), cell->top() - 1e-6);
            ASSERT_LE(c.image->top() + d, cell->top() + cell->height() + 1e-6);
        }
        const QString text = w.caption("lblQuestion", i);
        ASSERT_EQ(text, o.cents ? QString::number(total) + QStringLiteral(u"\u00A2") : dollarText(total));
        ASSERT_FALSE(w.shown("lblQuestion", i));
    }
    // The base diameter: 0.9 of the cell height, at most the currency's largest, smaller
    // only when the widest row would run out of its cell.
    const double full = std::min(0.9 * cellHeight, table.largest);
    ASSERT_LE(base, full + 1e-6);
    if (base < full - 1e-6) {
        double widest = 0;
        for (int i = 1; i <= w.n(); ++i) {
            double row = 0;
            for (const Coin& c : shown[static_cast<std::size_t>(i)])
                row += c.image->width() + 1.5;
            widest = std::max(widest, row);
        }
        ASSERT_NEAR(widest, w->host().find("Shape1", 1)->width(), 1e-6);
    }
}

void setOptions(Window& w, int currency, const OptionSet& o)
{
    const CoinsOf& table = kCoins[currency];
    quietly(w, [&] {
        w.get<OptionButton>("optCurrency", currency)->setValue(true);
        w.get<OptionButton>("optCoinSide", o.side)->setValue(true);
        w.get<OptionButton>("optAnsFormat", o.cents ? 1 : 0)->setValue(true);
    });
    setChecks(w, "chkNumOfCoins", 8, o.counts);
    setChecks(w, table.array, int(table.coins.size()), o.coins);
    w.box("txtQuestions")->setText(QString::number(o.questions));
}

void sweep(int currency, OptionSet o, std::uint64_t seed, int pages)
{
    ScopedNumberLocale us(NumberLocale::english());
    SCOPED_TRACE(kCoins[currency].array);
    Window w("frmMoneyCoinCount", seed);
    if (o.coins.empty())
        o.coins = {0, 1, 2, 3};
    setOptions(w, currency, o);
    std::map<int, int> sides;
    std::map<int, int> codes;
    for (int page = 0; page < Sweep(pages); ++page) {
        w->Generate();
        ASSERT_NO_FATAL_FAILURE(expectPage(w, currency, o, &sides));
        for (const auto& q : coinsShown(w))
            for (const Coin& c : q)
                ++codes[c.code];
        // The texts convert to the other format and back unchanged.
        if (page % 10 == 0) {
            QStringList before;
            for (int i = 1; i <= w.n(); ++i)
                before << w.caption("lblQuestion", i);
            w.choose("optAnsFormat", o.cents ? 0 : 1);
            for (int i = 1; i <= w.n(); ++i) {
                const QString t = w.caption("lblQuestion", i);
                ASSERT_EQ(t.contains(QStringLiteral(u"\u00A2")), !o.cents) << t.toStdString();
            }
            w.choose("optAnsFormat", o.cents ? 1 : 0);
            for (int i = 1; i <= w.n(); ++i)
                ASSERT_EQ(w.caption("lblQuestion", i), before[i - 1]);
        }
    }
    // Every checked coin comes up, and with random sides both sides do.
    EXPECT_EQ(codes.size(), o.coins.size());
    if (o.side == 2) {
        EXPECT_EQ(sides.size(), 2u);
    }
    EXPECT_TRUE(w.messages.isEmpty());
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(", ").toStdString();
}

std::set<int> all(int n)
{
    std::set<int> s;
    for (int k = 0; k < n; ++k)
        s.insert(k);
    return s;
}

}  // namespace

// Per currency: the start options, and every coin and count with random sides in cents on
// twelve questions (rows that need shrinking).
class CountingCoinsSweep : public ::testing::TestWithParam<int> {};

TEST_P(CountingCoinsSweep, StartOptionsOverManyPages)
{
    sweep(GetParam(), {{0, 1, 2}, {}, 1, false, 6}, 500 + GetParam(), 1000);
}

TEST_P(CountingCoinsSweep, EveryCoinAndCountRandomSidesInCentsOverManyPages)
{
    const int currency = GetParam();
    sweep(currency, {all(8), all(int(kCoins[currency].coins.size())), 2, true, 12}, 600 + currency, 1000);
}

INSTANTIATE_TEST_SUITE_P(Currencies, CountingCoinsSweep, ::testing::Range(0, kCurrencyCount));

TEST(CountingCoins, NewWindowAndItsPanel)
{
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmMoneyCoinCount");
    EXPECT_EQ(w.box("txtQuestions")->text(), "6");
    EXPECT_EQ(w.n(), 6);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(w.check("chkNumOfCoins", k)->value() == vbChecked, k < 3) << k;
    for (int c = 0; c < kCurrencyCount; ++c) {
        EXPECT_EQ(w.get<OptionButton>("optCurrency", c)->value(), c == 0);
        EXPECT_EQ(w.get<Frame>("fraCurrency", c)->visible(), c == 0);
        for (std::size_t k = 0; k < kCoins[c].coins.size(); ++k)
            EXPECT_EQ(w.check(kCoins[c].array, int(k))->value() == vbChecked, k < 4);
    }
    EXPECT_TRUE(w.get<OptionButton>("optCoinSide", 1)->value());
    EXPECT_TRUE(w.get<OptionButton>("optAnsFormat", 0)->value());
    EXPECT_EQ(w.get<OptionButton>("optCurrency", 0)->toolTipText(), "Unisted States");
    EXPECT_EQ(w.get<Frame>("fraCurrency", 5)->caption(), "European Common Union");
    EXPECT_EQ(w.check("chkEUR", 6)->caption(), "1.00");
    EXPECT_EQ(w.check("chkGBP", 0)->caption(), "1 Penny");
    expectPage(w, 0, {{0, 1, 2}, {0, 1, 2, 3}, 1, false, 6});
    // Numbers, answer lines under the answers, right of the cells.
    for (int i = 1; i <= 6; ++i) {
        const Element* cell = w->host().find("Shape1", i);
        const Label* answer = w.label("lblQuestion", i);
        const Line* line = w.line("linAnswer", i);
        EXPECT_TRUE(w.shown("lblNumber", i));
        EXPECT_TRUE(line->visible());
        EXPECT_NEAR(answer->left(), cell->left() + cell->width() + 3, 1e-9);
        EXPECT_NEAR(line->y1(), answer->top() + answer->height(), 1e-9);
        EXPECT_NEAR(line->x2(), w->WS().Page().sngWrkSpcRight, 1e-9);
    }
    w->Answers();
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(w.shown("lblQuestion", i));
    w->ClearAnswers();
    EXPECT_FALSE(w.shown("lblQuestion", 1));
}

TEST(CountingCoins, CountBoxAndCheckGroups)
{
    Window w("frmMoneyCoinCount");
    TextBox* count = w.box("txtQuestions");
    for (auto [typed, kept] : std::vector<std::pair<QString, QString>>{{"0", "1"}, {"13", "12"}, {"", "1"}, {"7", "7"}}) {
        count->setText(typed);
        EXPECT_EQ(count->text(), kept) << typed.toStdString();
    }
    // The last checked box of a group stays checked, and the click makes a new page.
    setChecks(w, "chkNumOfCoins", 8, {7});
    setChecks(w, "chkUSD", 5, {2});
    const QString before = w.caption("lblQuestion", 1);
    w.check("chkNumOfCoins", 7)->click();
    EXPECT_EQ(w.check("chkNumOfCoins", 7)->value(), vbChecked);
    w.check("chkUSD", 2)->click();
    EXPECT_EQ(w.check("chkUSD", 2)->value(), vbChecked);
    // Ten dimes on every question.
    for (int i = 1; i <= w.n(); ++i)
        EXPECT_EQ(w.caption("lblQuestion", i), "$1.00");
    // A currency switch makes a new page, shows only its frame and keeps each currency's boxes.
    w.choose("optCurrency", 2);
    EXPECT_TRUE(w.get<Frame>("fraCurrency", 2)->visible() && w.get<Frame>("fraCurrency", 2)->enabled());
    EXPECT_FALSE(w.get<Frame>("fraCurrency", 0)->visible());
    expectPage(w, 2, {{7}, {0, 1, 2, 3}, 1, false, w.n()});
    w.choose("optCurrency", 0);
    EXPECT_EQ(w.check("chkUSD", 0)->value(), vbUnchecked);
    EXPECT_EQ(w.check("chkUSD", 2)->value(), vbChecked);
}

TEST(CountingCoins, OneQuestionTakesTheLargestDiameterAndWideRowsShrinkTogether)
{
    Window w("frmMoneyCoinCount");
    // One question: the whole work space high, so the currency's largest diameter.
    setOptions(w, 0, {{0}, {4}, 1, false, 1});
    w->Generate();
    EXPECT_NEAR(w.get<Image>("imgCoin", 1)->width(), 43, 1e-9);
    // Four questions of ten 2-dollar coins: every row shrinks to fit its cell.
    setOptions(w, 1, {{7}, {5}, 1, false, 4});
    w->Generate();
    expectPage(w, 1, {{7}, {5}, 1, false, 4});
    const double d = w.get<Image>("imgCoin", 1)->width();
    EXPECT_LT(d, 0.6 * 40);
    for (int j = 1; j <= 40; ++j)
        EXPECT_NEAR(w.get<Image>("imgCoin", j)->width(), d, 1e-9);
}

TEST(CountingCoins, PictureSetsLoadOnDemandAndEverySlotIsItsOwn)
{
    CoinPictureSets::releaseAll();
    for (int c = 0; c < kCurrencyCount; ++c)
        EXPECT_FALSE(CoinPictureSets::isLoaded(c));
    {
        Window w("frmMoneyCoinCount");
        // The page took its pictures and gave the set back.
        EXPECT_FALSE(CoinPictureSets::isLoaded(0));
        EXPECT_TRUE(w.get<Image>("imgCoin", 1)->hasPicture());
    }
    EXPECT_EQ(CoinPictureSets::picture(0, 11), nullptr);
    EXPECT_EQ(CoinPictureSets::picture(0, 12), nullptr);
    EXPECT_EQ(CoinPictureSets::picture(7, 1), nullptr);
    EXPECT_TRUE(CoinPictureSets::isLoaded(0));
    // Each coin's pictures differ from every other coin's; the two sides differ where the
    // set has both.
    for (int c = 0; c < kCurrencyCount; ++c) {
        const CurrencyCoins& cur = *CurrencyAt(c);
        std::set<QByteArray> coins;
        for (int code = 1; code <= cur.count(); ++code) {
            const QImage front = CoinPictureSets::picture(c, 2 * code - 1)->render(96, 96);
            const QImage back = CoinPictureSets::picture(c, 2 * code)->render(96, 96);
            const bool oneSided = c == 2 || c == 4 || c == 6;
            EXPECT_EQ(front == back, oneSided) << cur.code.toStdString() << " " << code;
            const QByteArray bytes(reinterpret_cast<const char*>(back.constBits()), back.sizeInBytes());
            EXPECT_TRUE(coins.insert(bytes).second) << cur.code.toStdString() << " " << code;
            // Drawn inside its square: the corners stay white.
            EXPECT_EQ(back.pixel(0, 0), qRgb(255, 255, 255));
        }
    }
    CoinPictureSets::releaseAll();
    EXPECT_FALSE(CoinPictureSets::isLoaded(0));
}

TEST(CountingCoins, SavedPageComesBackWithItsCoinsSidesAndAnswers)
{
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmMoneyCoinCount", 77);
    setOptions(w, 5, {{0, 4, 7}, {0, 2, 5, 7}, 2, false, 9});
    w->Generate();
    w.choose("optAnsFormat", 1);
    w->Answers();
    Open<frmMoneyCoinCount>& opened = w.reopen();
    EXPECT_TRUE(opened.host().get<OptionButton>("optCurrency", 5)->value());
    EXPECT_TRUE(opened.host().get<Frame>("fraCurrency", 5)->visible());
    EXPECT_FALSE(opened.host().get<Frame>("fraCurrency", 0)->visible());
    EXPECT_TRUE(opened.host().get<OptionButton>("optAnsFormat", 1)->value());
    for (int j = 1; j <= frmMoneyCoinCount::kCoinImages; ++j) {
        const Image* a = w.get<Image>("imgCoin", j);
        const Image* b = opened.host().get<Image>("imgCoin", j);
        ASSERT_EQ(a->visible(), b->visible()) << j;
        if (!a->visible())
            continue;
        EXPECT_EQ(GetTagValue(*b, "COINIMAGE"), GetTagValue(*a, "COINIMAGE"));
        ASSERT_TRUE(b->hasPicture()) << j;
        EXPECT_EQ(b->vectorPicture()->name(), a->vectorPicture()->name());
        EXPECT_NEAR(b->left(), a->left(), 0.5);
        EXPECT_NEAR(b->width(), a->width(), 0.5);
    }
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(opened.host().get<Label>("lblQuestion", i)->caption(), w.caption("lblQuestion", i));
        EXPECT_FALSE(opened.host().get<Label>("lblQuestion", i)->visible());
    }
    EXPECT_FALSE(CoinPictureSets::isLoaded(5));
    // Converting the opened page's answers works from their texts.
    opened.host().get<OptionButton>("optAnsFormat", 0)->click();
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(opened.host().get<Label>("lblQuestion", i)->caption().startsWith("$"));
}

// A file whose count boxes or coin boxes are all unchecked: the groups get their start
// states and a new page is made at once.
TEST(CountingCoins, AFileWithEmptyGroupsStillGenerates)
{
    Window w("frmMoneyCoinCount");
    setChecks(w, "chkNumOfCoins", 8, {});
    setChecks(w, "chkUSD", 5, {});
    setChecks(w, "chkGEN", 9, {});
    Open<frmMoneyCoinCount>& opened = w.reopen();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(opened.host().get<CheckBox>("chkNumOfCoins", k)->value() == vbChecked, k < 3);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(opened.host().get<CheckBox>("chkUSD", k)->value() == vbChecked, k < 4);
    EXPECT_EQ(opened.host().get<CheckBox>("chkGEN", 0)->value(), vbChecked);
    opened.Generate();
    for (int i = 1; i <= opened.WS().Page().intQuestions; ++i)
        EXPECT_FALSE(opened.host().get<Label>("lblQuestion", i)->caption().isEmpty());
}

// Other locales: the dollar form is the locale's currency form and always keeps the cents,
// also where the currency has no decimals; the texts convert back unchanged.
TEST(CountingCoins, AnswerTextsInOtherLocales)
{
    NumberLocale noDecimals = NumberLocale::english();
    noDecimals.currencySymbol = QStringLiteral(u"\u00A5");
    noDecimals.currencyDigits = 0;
    NumberLocale pounds = NumberLocale::english();
    pounds.currencySymbol = QStringLiteral(u"\u00A3");
    const struct {
        NumberLocale locale;
        long long cents;
        const char16_t* dollars;
    } cases[] = {
        {NumberLocale::english(), 5, u"$0.05"},
        {NumberLocale::english(), 2000, u"$20.00"},
        {NumberLocale::german(), 47, u"0,47 \u20AC"},
        {NumberLocale::german(), 123456, u"1.234,56 \u20AC"},
        {noDecimals, 47, u"\u00A50.47"},
        {pounds, 250, u"\u00A32.50"},
    };
    for (const auto& c : cases) {
        ScopedNumberLocale scoped(c.locale);
        const QString text = frmMoneyCoinCount::AnswerText(c.cents, true);
        EXPECT_EQ(text, QString::fromUtf16(c.dollars));
        EXPECT_EQ(frmMoneyCoinCount::AnswerCents(text, true), c.cents) << text.toStdString();
        const QString cents = frmMoneyCoinCount::AnswerText(c.cents, false);
        EXPECT_EQ(cents, QString::number(c.cents) + QStringLiteral(u"\u00A2"));
        EXPECT_EQ(frmMoneyCoinCount::AnswerCents(cents, false), c.cents);
    }
    // A text that is no number is left alone by the conversion.
    ScopedNumberLocale us(NumberLocale::english());
    EXPECT_EQ(frmMoneyCoinCount::AnswerCents(QStringLiteral("12,34 EUR"), true), std::nullopt);
    Window w("frmMoneyCoinCount");
    w.label("lblQuestion", 1)->setCaption(QStringLiteral("abc"));
    w.choose("optAnsFormat", 1);
    EXPECT_EQ(w.caption("lblQuestion", 1), "abc");
    EXPECT_TRUE(w.caption("lblQuestion", 2).endsWith(QStringLiteral(u"\u00A2")));
}

TEST(CountingCoins, LayoutPaths)
{
    Window w("frmMoneyCoinCount");
    auto codes = [&] {
        QStringList out;
        for (int j = 1; j <= 120; ++j)
            out << (w.shown("imgCoin", j) ? GetTagValue(w->host().find("imgCoin", j), "COINIMAGE") : QString());
        return out;
    };
    // A font change moves numbers, answers and lines and leaves the coins.
    const QStringList before = codes();
    const double coinLeft = w.get<Image>("imgCoin", 1)->left();
    w->WS().Font().sngSize *= 1.5;
    w->FinalLayout();
    EXPECT_EQ(codes(), before);
    EXPECT_EQ(w.get<Image>("imgCoin", 1)->left(), coinLeft);
    // Page setup and header/footer changes make new questions, sized for the new cells.
    w->ReloadWorksheet();
    expectPage(w, 0, {{0, 1, 2}, {0, 1, 2, 3}, 1, false, 6});
    w->AdjustLayout();
    expectPage(w, 0, {{0, 1, 2}, {0, 1, 2, 3}, 1, false, 6});
}

TEST(CountingCoins, PrintsTheCoinsAsDrawingsAndTheAnswersOnTheKey)
{
    Window w("frmMoneyCoinCount");
    const auto [sheet, key] = printBoth(*w.form);
    int drawings = 0;
    for (const PrintOp& op : sheet)
        if (op.kind == PrintOp::Kind::Picture && op.text.startsWith("CoinUSD")) {
            ++drawings;
            EXPECT_TRUE(op.pictureSize.isEmpty());
        }
    int coins = 0;
    for (int j = 1; j <= 120; ++j)
        coins += w.shown("imgCoin", j);
    EXPECT_EQ(drawings, coins);
    EXPECT_FALSE(printsText(sheet, w.label("lblQuestion", 1)));
    EXPECT_TRUE(printsText(key, w.label("lblQuestion", 1)));
}

// In a PDF the coins are vector drawings: a page of coins of every currency adds no
// image to the file beyond what a page of texts alone holds (the header's own picture).
TEST(CountingCoins, CoinsPrintAsVectorsInAPdf)
{
    QTemporaryDir dir;
    auto images = [&](const QString& name) {
        return runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), dir.filePath(name)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .size();
    };
    Window bare("frmPlaceValue");  // a page of texts and lines only, with the same header
    printPdfs(*bare.form, dir.filePath("bare_sheet.pdf"), dir.filePath("bare_key.pdf"));
    const auto withoutCoins = images("bare_sheet.pdf"), keyWithoutCoins = images("bare_key.pdf");
    ASSERT_GE(withoutCoins, 2);  // the listing's two heading lines
    for (int c = 0; c < kCurrencyCount; ++c) {
        Window w("frmMoneyCoinCount", 90 + c);
        setOptions(w, c, {all(8), all(int(kCoins[c].coins.size())), 2, true, 12});
        w->Generate();
        int coins = 0;
        for (int j = 1; j <= 120; ++j)
            coins += w.shown("imgCoin", j);
        ASSERT_GT(coins, 0);
        const QString sheet = QStringLiteral("coins_%1.pdf").arg(c), key = QStringLiteral("key_%1.pdf").arg(c);
        printPdfs(*w.form, dir.filePath(sheet), dir.filePath(key));
        EXPECT_EQ(images(sheet), withoutCoins) << "currency " << c;
        EXPECT_EQ(images(key), keyWithoutCoins) << "currency " << c;
    }
}

TEST(CountingCoinsRender, EveryCurrencyToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "TV_RENDER_DIR not set";
    for (int c = 0; c < kCurrencyCount; ++c) {
        for (int paper : {Letter, A4}) {
            Window w("frmMoneyCoinCount", 40 + c, paper);
            setOptions(w, c, {{0, 2, 4, 7}, all(int(kCoins[c].coins.size())), c % 2 ? 2 : 1, c == 3, 8});
            w->Generate();
            w->Answers();
            savePage(w, QStringLiteral("coins_%1_%2").arg(CurrencyAt(c)->code, paper == A4 ? "a4" : "letter"));
        }
    }
    Window w("frmMoneyCoinCount");
    w->resize(w->sizeHint());
    w->show();
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")) +
                                                   QStringLiteral("/coins_panel_%1.png").arg(tab));
    }
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    printPdfs(*w.form, dir + "/coins_sheet.pdf", dir + "/coins_key.pdf");
}

}  // namespace test_counting_coins
