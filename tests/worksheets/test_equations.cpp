// Equations: every equation holds for the letter's value over many seeded pages, drawn
// values avoid 0, 1 and -1, the letter and the side, the hidden times sign, solutions cut
// to five decimals, templates without a letter and a saved sheet read back.
#include <gtest/gtest.h>

#include "app/Utilities.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/Random.h"
#include "support/sweep.h"
#include "template_check.h"
#include "template_fixture.h"

namespace test_equations {

using namespace tv;
using namespace tv::test;

namespace {

QString tag(const EquationsWindow& w, int q, const char* key) { return GetTagValue(w->host().find("lblNumber", q), key); }

// The shown side with the letter replaced by its value; a dropped times sign (an empty
// caption that is no exponent mark) multiplies again.
QStringList substituted(const EquationsWindow& w, int q, const QString& letter, const QString& value)
{
    QStringList tokens;
    for (const Label* l : w->TokenLabels(q)) {
        if (l->caption().isEmpty() && l->tag() != "ExpSym")
            tokens << "*";
        else if (l->caption() == letter)
            tokens << "(" << value << ")";
        else
            tokens << plainToken(l->caption(), l->tag());
    }
    return tokens;
}

}  // namespace

TEST(EquationsGenerator, EveryEquationHoldsForItsAnswer)
{
    ScopedNumberLocale us(NumberLocale::english());
    EquationsWindow w({"v+n", "n*v-n", "n*v+v", "n*(v+n)", "v^e-n", "n^e*v", "(v+n)*n-n", "n-v"});
    w.checkAll();
    w.setChecks("chkDecimals", 0, 3, {0, 1});
    w.setChecks("chkVariable", 0, 8, {0, 2, 8});
    w.get<OptionButton>("optVariableSide", 2)->setValue(true);
    int sides[2] = {0, 0};
    const int seeds = Sweep(30);
    for (const auto& range : {std::pair<QString, QString>{"-9", "9"}, {"2", "10"}}) {
        w.configure({0, 1, 2, 3, 4, 5, 6, 7}, 30, range.first, range.second);
        for (int seed = 1; seed <= seeds; ++seed) {
            SeededRandom src(static_cast<std::uint64_t>(seed));
            w->Generate();
            w->Answers();
            for (int q = 1; q <= 30; ++q) {
                const QString letter = tag(w, q, "VARIABLELETTER");
                EXPECT_TRUE(letter == "a" || letter == "k" || letter == "z") << qPrintable(letter);
                const QString answer = w.label("lblAnswer", q)->caption();
                ASSERT_TRUE(answer.startsWith(letter + " = ")) << qPrintable(answer);
                const QString value = answer.mid(letter.size() + 3);
                const int v = value.toInt();
                EXPECT_TRUE(v != 0 && v != 1 && v != -1) << qPrintable(answer);
                for (const Label* l : w->TokenLabels(q)) {
                    bool isWhole = false;
                    const int n = l->caption().toInt(&isWhole);
                    if (isWhole && l->tag() != "Exp") {
                        EXPECT_TRUE(n != 0 && n != 1 && n != -1) << qPrintable(l->caption());
                    }
                }
                const std::optional<double> expected = TokenEvaluator(substituted(w, q, letter, value)).value();
                ASSERT_TRUE(expected);
                const std::optional<double> solution = readAnswer(w.label("lblSolution", q)->caption());
                ASSERT_TRUE(solution) << qPrintable(w.label("lblSolution", q)->caption());
                EXPECT_NEAR(*solution, *expected, 1e-5 + 1e-9 * std::fabs(*expected));
                ++sides[tag(w, q, "VARIABLESIDE").toInt()];
            }
        }
    }
    // Each side takes well over a twentieth of the 2 x seeds x 30 questions.
    EXPECT_GT(sides[0], seeds * 60 / 18);
    EXPECT_GT(sides[1], seeds * 60 / 18);
}

TEST(EquationsLayout, SidesLetterAndHiddenTimesSign)
{
    ScopedNumberLocale us(NumberLocale::english());
    EquationsWindow w({"n*v+v", "v*(n+v)", "n+n"});
    w.setChecks("chkVariable", 0, 8, {6});
    w.configure({0}, 4, "5", "5");
    w->Generate();
    // Two letters take the same value: 5x + x = 18 when x is 3 (5 is drawn for n).
    for (int q = 1; q <= 4; ++q) {
        const auto t = w->TokenLabels(q);
        ASSERT_EQ(t.size(), 5u);
        EXPECT_EQ(t[2]->caption(), "x");
        EXPECT_EQ(t[4]->caption(), "x");
        EXPECT_EQ(t[1]->caption(), "");  // 5 × x shows as 5x
        const QString value = w.label("lblAnswer", q)->caption().mid(4);
        EXPECT_EQ(w.label("lblSolution", q)->caption(), QString::number(6 * value.toInt()));
        EXPECT_LT(t[4]->left(), w.label("lblEql", q)->left());
        EXPECT_LT(w.label("lblEql", q)->left(), w.label("lblSolution", q)->left());
    }
    // Right side: 18 = 5x + x.
    w.get<OptionButton>("optVariableSide", 1)->setValue(true);
    for (int q = 1; q <= 4; ++q) {
        EXPECT_EQ(GetTagValue(w->host().find("lblNumber", q), "VARIABLESIDE"), "1");
        EXPECT_LT(w.label("lblSolution", q)->left(), w.label("lblEql", q)->left());
        EXPECT_LT(w.label("lblEql", q)->left(), w->TokenLabels(q)[0]->left());
    }
    // v*(n+v): the times sign before "(" is dropped and the solution is unchanged.
    w.get<OptionButton>("optVariableSide", 0)->setValue(true);
    w.configure({1}, 3, "5", "5");
    w->Generate();
    for (int q = 1; q <= 3; ++q) {
        const auto t = w->TokenLabels(q);
        EXPECT_EQ(t[1]->caption(), "");
        const int x = w.label("lblAnswer", q)->caption().mid(4).toInt();
        EXPECT_EQ(w.label("lblSolution", q)->caption(), QString::number(x * (5 + x)));
    }
    // A template without the letter has no answer, never the one of an earlier page.
    w.configure({2}, 3, "5", "5");
    w->Generate();
    for (int q = 1; q <= 3; ++q) {
        EXPECT_EQ(w.label("lblAnswer", q)->caption(), "");
        EXPECT_EQ(w.label("lblSolution", q)->caption(), "10");
    }
    // Clicking a token label opens nothing here.
    EXPECT_FALSE(w->picChange()->visible());
}

TEST(EquationsGenerator, SolutionTexts)
{
    ScopedNumberLocale us(NumberLocale::english());
    EXPECT_EQ(frmAlgebraEquations::SolutionText(0.001953125), "0.00195");
    EXPECT_EQ(frmAlgebraEquations::SolutionText(1234.5678912), "1234.56789");
    EXPECT_EQ(frmAlgebraEquations::SolutionText(12345), "12,345");
    EXPECT_EQ(frmAlgebraEquations::SolutionText(-2.5), "-2.5");
}

TEST(EquationsFile, SavedSheetComesBackWithTheSameEquations)
{
    ScopedNumberLocale us(NumberLocale::english());
    const QStringList templates = {"n*v+n", "v^e-n", "n*(v-n)"};
    EquationsWindow saved(templates);
    saved.checkAll();
    saved.get<OptionButton>("optVariableSide", 2)->setValue(true);
    saved.configure({0, 1, 2}, 14, "2", "10");
    saved->Generate();

    EquationsWindow opened(templates);
    ASSERT_TRUE(SaveAndOpen(saved, opened));
    saved->FinalLayout();  // both pages laid out a second time (hidden times signs are empty now)
    EXPECT_TRUE(opened.get<OptionButton>("optVariableSide", 2)->value());
    for (int q = 1; q <= 14; ++q) {
        for (const char* name : {"lblSolution", "lblAnswer", "lblEql"}) {
            EXPECT_EQ(opened.label(name, q)->caption(), saved.label(name, q)->caption()) << name << q;
            EXPECT_DOUBLE_EQ(opened.label(name, q)->left(), saved.label(name, q)->left()) << name << q;
        }
        EXPECT_EQ(opened->host().find("lblNumber", q)->tag(), saved->host().find("lblNumber", q)->tag());
    }
}

}  // namespace test_equations
