// Multiple Operations: every answer against an independent evaluation of its tokens over
// many seeded pages, the numbers drawn, rounding and grouping of answers, edited labels,
// long templates and templates without tokens, template files with lines left out or none to
// use, the layout and a saved sheet read back, also while its template file is damaged.
#include <gtest/gtest.h>

#include <QFile>

#include <concepts>
#include <functional>
#include <set>

#include "app/Utilities.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/Random.h"
#include "support/sweep.h"
#include "page_output.h"
#include "template_check.h"
#include "template_fixture.h"

namespace test_multops {

using namespace tv;
using namespace tv::test;

namespace {

QStringList plainTokens(const MultOpsWindow& w, int q)
{
    QStringList tokens;
    for (const Label* l : w->TokenLabels(q))
        tokens << plainToken(l->caption(), l->tag());
    return tokens;
}

const QStringList kTemplates = {"n+n*n", "(n+n)*n", "n-n/n", "n^e+n", "n^e^e", "n*(n-n)^e", "d+d*n",
                                "n/(n-n)", "nn+n", "n = n"};

}  // namespace

TEST(MultOpsGenerator, AnswersEqualAnIndependentEvaluationOfTheTokens)
{
    ScopedNumberLocale us(NumberLocale::english());
    MultOpsWindow w(kTemplates);
    w.checkAll();
    w.setChecks("chkExponents", 1, 4, {1, 2, 3});
    w.setChecks("chkDecimals", 0, 3, {0, 1, 2});
    int invalid = 0, checked = 0;
    const int seeds = Sweep(40);
    for (const auto& range : {std::pair<QString, QString>{"0", "12"}, {"1", "9"}}) {
        w.configure({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 30, range.first, range.second);
        for (int seed = 1; seed <= seeds; ++seed) {
            SeededRandom src(static_cast<std::uint64_t>(seed));
            w->Generate();
            w->Answers();
            for (int q = 1; q <= 30; ++q) {
                const QStringList tokens = plainTokens(w, q);
                ASSERT_FALSE(tokens.isEmpty());
                for (const QString& t : tokens) {
                    bool isNumber = false;
                    const double v = t.toDouble(&isNumber);
                    if (isNumber) {
                        EXPECT_NE(v, 0) << "a drawn 0 becomes 2, 3 or 4";
                    }
                }
                const std::optional<double> expected = TokenEvaluator(tokens).value();
                const QString answer = w.label("lblAnswer", q)->caption();
                ASSERT_TRUE(w.label("lblAnswer", q)->visible());
                if (!expected) {
                    EXPECT_EQ(answer, "Invalid Expression") << qPrintable(tokens.join(' '));
                    ++invalid;
                    continue;
                }
                const std::optional<double> shown = readAnswer(answer);
                ASSERT_TRUE(shown) << qPrintable(tokens.join(' ')) << " answered " << qPrintable(answer);
                EXPECT_NEAR(*shown, *expected, 1e-8 * std::max(1.0, std::fabs(*expected)))
                    << qPrintable(tokens.join(' '));
                ++checked;
            }
        }
    }
    // n/(n-n) takes other numbers where two equal ones would divide by zero.
    EXPECT_EQ(invalid, 0);
    EXPECT_GT(checked, seeds * 60 * 5 / 6);  // of the 2 x seeds x 30 questions
}

// A template that can divide by zero draws its numbers again until it does not, even where
// most draws would (1 to 2); one that divides by zero whatever is drawn keeps its last draw
// and says so, after a bounded search.
TEST(MultOpsGenerator, NoQuestionDividesByZero)
{
    ScopedNumberLocale us(NumberLocale::english());
    MultOpsWindow w({"n/(n-n)", "(n-n)/(n-n)"});
    for (int row : {0, 1}) {
        w.configure({row}, 30, "1", "2");
        for (int seed = 1; seed <= Sweep(10); ++seed) {
            SeededRandom src(static_cast<std::uint64_t>(seed));
            w->Generate();
            for (int q = 1; q <= 30; ++q) {
                const QStringList tokens = plainTokens(w, q);
                ASSERT_TRUE(TokenEvaluator(tokens).value()) << qPrintable(tokens.join(' '));
                EXPECT_NE(w.label("lblAnswer", q)->caption(), "Invalid Expression") << qPrintable(tokens.join(' '));
            }
        }
    }
    w.configure({0}, 5, "5", "5");
    w->Generate();
    for (int q = 1; q <= 5; ++q)
        EXPECT_EQ(w.label("lblAnswer", q)->caption(), "Invalid Expression");
}

TEST(MultOpsAnswers, RoundingGroupingAndEditedLabels)
{
    ScopedNumberLocale us(NumberLocale::english());
    MultOpsWindow w({"n/n"});
    w.configure({0}, 1, "1", "9");
    w->Generate();
    struct Case {
        QStringList captions;
        int round;
        const char* answer;
    } cases[] = {
        {{"1", "\u00F7", "3"}, 0, "0.333333333"},
        {{"1", "\u00F7", "3"}, 2, "0.33"},
        {{"2", "\u00F7", "3"}, 2, "0.67"},
        {{"12345", "\u00D7", "1"}, 0, "12,345"},
        {{"1", "2", "+", "3"}, 0, "15"},           // two numbers side by side are one
        {{"abc", "+", "3"}, 0, "Invalid Expression"},  // an edited label that is no number
        {{"(", "2", "+", "3"}, 0, "Invalid Expression"},
        {{"2", "\u2013", "7"}, 0, "-5"},
    };
    for (const Case& c : cases) {
        SetTagValue(w->host().find("lblNumber", 1), "COUNT", QString::number(c.captions.size()));
        for (int i = 0; i < c.captions.size(); ++i) {
            w.label("lbl1", i + 1)->setCaption(c.captions[i]);
            w.label("lbl1", i + 1)->setTag(QString());
        }
        w.get<ComboBox>("cboRoundDecimals")->setListIndex(c.round);
        w->ComputeAnswers();
        EXPECT_EQ(w.label("lblAnswer", 1)->caption(), QString::fromUtf8(c.answer)) << qPrintable(c.captions.join(' '));
    }
}

TEST(MultOpsGenerator, QuestionsPastThePagesLabelsAreCutAndMarked)
{
    ScopedNumberLocale us(NumberLocale::english());
    // 29 tokens, which a question holds: 30 questions of them need more labels than the
    // page has.
    MultOpsWindow w({QString("n+").repeated(14) + "n"});
    w.configure({0}, 30, "1", "9");
    SeededRandom src(7);
    w->Generate();
    w->Answers();
    int labels = 0;
    for (int q = 1; q <= 30; ++q) {
        const int count = GetTagValue(w->host().find("lblNumber", q), "COUNT").toInt();
        labels += count;
        const bool cut = GetTagValue(w->host().find("lblNumber", q), "Cut") == "True";
        EXPECT_EQ(cut, count < 29) << q;
        EXPECT_EQ(w.label("lblAnswer", q)->caption() == "Invalid Expression", cut) << q;
    }
    EXPECT_EQ(labels, frmMultipleOperations::kMaxTokenLabels);
    EXPECT_TRUE(w->failedSteps().isEmpty()) << qPrintable(w->failedSteps().join(','));
}

// A template file's lines that are no templates (another file's text, a form the evaluator
// does not read, more tokens than a question holds, no token at all) never reach the list,
// so no question is drawn from them; the teacher is told which lines were left out, and a
// file without one template gives the message of an empty file and no new page.
TEST(MultOpsFile, LinesThatAreNoTemplatesAreLeftOutAndNamed)
{
    ScopedNumberLocale us(NumberLocale::english());
    const auto load = [](auto& w, const char* fixture) {
        TemplateOptionPath(w.equations() ? TemplateKind::Equations : TemplateKind::Operations) =
            QStringLiteral(TV_TEST_DATA_DIR "/templates/") + fixture;
        w.messages.clear();
        w->LoadTemplates();
    };
    const auto listed = [](auto& w) {
        QStringList rows;
        for (int r = 0; r < w->fg()->rows(); ++r)
            rows << w->fg()->textMatrix(r, 2);
        return rows;
    };
    {
        MultOpsWindow w({"n+n"});
        load(w, "mixed_operations.txt");
        EXPECT_EQ(listed(w), (QStringList{"n+n", "n*(n-n)^e", "n/(n-n)"}));
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.messages[0].startsWith("Lines 2, 3, 4, 6, 7, 8 and 9 of the Multiple Operations Template file "))
            << w.messages[0].toStdString();
        w.checkAll();
        w->Generate();
        w->Answers();
        for (int q = 1; q <= w->WS().Page().intQuestions; ++q)
            EXPECT_NE(w.label("lblAnswer", q)->caption(), "Invalid Expression") << q;

        load(w, "random_bytes.txt");
        EXPECT_EQ(w->fg()->rows(), 0);
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.messages[0].contains("could not be found or the file is empty or in the wrong format"));
        // No question is drawn from such a file: the page keeps the questions it had.
        QStringList before;
        for (int q = 1; q <= w->WS().Page().intQuestions; ++q)
            before << w->ExpressionOf(q);
        w->Generate();
        for (int q = 1; q <= w->WS().Page().intQuestions; ++q)
            EXPECT_EQ(w->ExpressionOf(q), before[q - 1]) << q;
    }
    {
        EquationsWindow w({"n*v+n"});
        load(w, "mixed_equations.txt");
        EXPECT_EQ(listed(w), (QStringList{"n*v+n", "v^e-n"}));
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.messages[0].startsWith("Lines 2, 3, 4 and 5 of the Algebra Equations Template file "));

        load(w, "random_bytes.txt");
        EXPECT_EQ(w->fg()->rows(), 0);
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.messages[0].startsWith("The Algebra Equations Template file "));
        QStringList before;
        for (int q = 1; q <= w->WS().Page().intQuestions; ++q)
            before << w->ExpressionOf(q) + w.label("lblSolution", q)->caption();
        w->Generate();
        for (int q = 1; q <= w->WS().Page().intQuestions; ++q)
            EXPECT_EQ(w->ExpressionOf(q) + w.label("lblSolution", q)->caption(), before[q - 1]) << q;
    }
    // What makes a line a template, kind by kind.
    struct Case {
        TemplateKind kind;
        const char* line;
        bool usable;
    };
    for (const Case& c : std::vector<Case>{{TemplateKind::Operations, "n+n*(d-n)^e", true},
                                           {TemplateKind::Operations, "n = n", true},
                                           {TemplateKind::Operations, "n/(n-n)", true},  // only some numbers fail
                                           {TemplateKind::Operations, "n^-e", false},
                                           {TemplateKind::Operations, ")n(", false},
                                           {TemplateKind::Operations, "N+N", false},
                                           {TemplateKind::Operations, "n\tn", false},
                                           {TemplateKind::Operations, "n+v", false},
                                           {TemplateKind::Equations, "n*v+v", true},
                                           {TemplateKind::Equations, "n+n", true},
                                           {TemplateKind::Equations, "n/v", false},
                                           {TemplateKind::Equations, "v=n", false}})
        EXPECT_EQ(IsUsableTemplate(c.kind, QString::fromLatin1(c.line)), c.usable) << c.line;
}

namespace {

QStringList listedTemplates(const frmMultipleOperations& form)
{
    QStringList rows;
    for (int r = 0; r < form.fg()->rows(); ++r)
        rows << form.fg()->textMatrix(r, 2);
    return rows;
}

// What the page shows: every element on it with its caption, place and visibility, and
// every ring and line drawn on it, a line each.
std::string pageState(const WorksheetForm& form)
{
    QStringList state;
    for (const Element* e : form.host().childrenOf(form.picWorksheet())) {
        const auto* label = dynamic_cast<const Label*>(e);
        state << QStringLiteral("%1(%2) %3 %4,%5 %6").arg(e->name()).arg(e->index())
                     .arg(label ? label->caption() : QString())
                     .arg(e->left()).arg(e->top()).arg(e->visible());
    }
    for (const DrawnGraphic& g : form.picWorksheet()->graphics())
        state << QStringLiteral("drawn %1 %2,%3 %4x%5").arg(int(g.kind)).arg(g.box.left()).arg(g.box.top())
                     .arg(g.box.width()).arg(g.box.height());
    return state.join(u'\n').toStdString();
}

int ringsOnScreen(const WorksheetForm& form)
{
    int n = 0;
    for (const DrawnGraphic& g : form.picWorksheet()->graphics())
        n += g.kind == DrawnGraphic::Kind::Ellipse ? 1 : 0;
    return n;
}

int ringsPrinted(const std::vector<PrintOp>& ops)
{
    int n = 0;
    for (const PrintOp& op : ops)
        n += op.kind == PrintOp::Kind::Arc && std::abs(op.sweepDeg) >= 360 ? 1 : 0;
    return n;
}

void pointAt(TemplateKind kind, const char* fixture)
{
    TemplateOptionPath(kind) = QStringLiteral(TV_TEST_DATA_DIR "/templates/") + fixture;
}

}  // namespace

// A line left out of the list is named by its line in the file, blank lines counted and
// whatever ends the lines. Lines longer than a question holds and lines that give no token
// are left out with the others, so no question of the page is ever cut or empty.
TEST(MultOpsFile, LeftOutLinesAreNamedByTheirLineInTheFile)
{
    ScopedNumberLocale us(NumberLocale::english());
    MultOpsWindow w({"n+n"});
    pointAt(TemplateKind::Operations, "blank_lines_operations.txt");
    w.messages.clear();
    w->LoadTemplates();
    EXPECT_EQ(listedTemplates(*w.form), (QStringList{"n+n", "n*(n-n)", "(n+n)*n"}));
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].startsWith("Lines 5, 7 and 8 of the Multiple Operations Template file "))
        << w.messages[0].toStdString();
    w.configure({0, 1, 2}, 30, "1", "9");
    w->Generate();
    w->Answers();
    for (int q = 1; q <= 30; ++q) {
        const int count = GetTagValue(w->host().find("lblNumber", q), "COUNT").toInt();
        EXPECT_TRUE(count == 3 || count == 5 || count == 7) << q << ": " << count;
        EXPECT_NE(GetTagValue(w->host().find("lblNumber", q), "Cut"), "True") << q;
        EXPECT_NE(w.label("lblAnswer", q)->caption(), "Invalid Expression") << q;
        EXPECT_TRUE(w.label("lblEql", q)->visible()) << q;
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << qPrintable(w->failedSteps().join(','));

    // Two blank lines before the fourth.
    EquationsWindow e({"n*v+n", "", "  ", "v+", "n*(v-n)"});
    ASSERT_EQ(e.messages.size(), 1);
    EXPECT_TRUE(e.messages[0].startsWith("Line 4 of the Algebra Equations Template file ")) << e.messages[0].toStdString();
}

// A template file without one usable line leaves the list empty: Generate says so with the
// file's message and keeps the page as it was (its questions, rings and answers).
TEST(MultOpsFile, NoUsableTemplateKeepsThePageAsItWas)
{
    ScopedNumberLocale us(NumberLocale::english());
    const auto check = [](auto& w, TemplateKind kind, const char* message) {
        w->Generate();
        w->Answers();
        pointAt(kind, "random_bytes.txt");
        w->LoadTemplates();
        ASSERT_EQ(w->fg()->rows(), 0);
        const std::string before = pageState(*w.form);
        ASSERT_GT(ringsOnScreen(*w.form), 0);
        for (int attempt = 0; attempt < 2; ++attempt) {
            w.messages.clear();
            w->Generate();
            EXPECT_EQ(pageState(*w.form), before);
            ASSERT_EQ(w.messages.size(), 1);
            EXPECT_TRUE(w.messages[0].startsWith(message)) << w.messages[0].toStdString();
            EXPECT_TRUE(w.messages[0].contains("could not be found or the file is empty or in the wrong format"));
        }
    };
    {
        MultOpsWindow w({"n+n*n", "(n+n)^e"});
        w.configure({0, 1}, 12, "1", "9");
        check(w, TemplateKind::Operations, "The Multiple Operations Template file ");
    }
    {
        // A new window on such a file: no questions, no rings.
        MultOpsWindow w({});
        w->Generate();
        EXPECT_EQ(w.messages.size(), 2);
        EXPECT_EQ(ringsOnScreen(*w.form), 0);
        for (int q = 1; q <= frmMultipleOperations::kMaxQuestions; ++q)
            EXPECT_FALSE(w.label("lblNumber", q)->visible()) << q;
    }
    {
        EquationsWindow w({"n*v+n", "v^e-n"});
        w.configure({0, 1}, 12, "2", "9");
        check(w, TemplateKind::Equations, "The Algebra Equations Template file ");
    }
}

// A saved sheet holds its questions: opened while its template file is damaged, it shows
// them with their rings on screen as they print, and Answers shows their answers on screen
// and on the answer key. The template list is needed only for new questions.
TEST(MultOpsFile, ASavedSheetOpensWhole)
{
    ScopedNumberLocale us(NumberLocale::english());
    // The template ticks a worksheet file keeps for the window's list.
    const auto ticksSaved = [](WorksheetForm& f) {
        const WorksheetFileRecord record = BuildWorksheetRecord(f.host(), f.WS());
        for (int k = 0; k < record.usedElementCount(); ++k)
            if (const ElementRecord& e = (*record.elements)[std::size_t(k)]; e.typeName == "VSFlexGrid" && e.rowChecks)
                return *e.rowChecks;
        return std::vector<qint16>();
    };
    const auto check = [&](auto& saved, TemplateKind kind, const QStringList& sides) {
        saved->Answers();
        const int n = saved->WS().Page().intQuestions;
        pointAt(kind, "random_bytes.txt");
        saved.messages.clear();
        auto opened = OpenThroughTheFile(saved);
        ASSERT_TRUE(opened);
        EXPECT_EQ(saved.messages.size(), 1);  // the file's message, once
        EXPECT_EQ(opened->fg()->rows(), 0);
        EXPECT_EQ(ringsOnScreen(*opened), n);
        opened->Answers();
        for (int q = 1; q <= n; ++q)
            EXPECT_TRUE(opened->host().template get<Label>("lblAnswer", q)->visible()) << q;
        const auto [sheet, key] = printBoth(*opened);
        EXPECT_EQ(ringsPrinted(key), ringsOnScreen(*opened));
        for (int q = 1; q <= n; ++q) {
            EXPECT_EQ(opened->ExpressionOf(q), saved->ExpressionOf(q)) << q;
            const Label* answer = opened->host().template get<Label>("lblAnswer", q);
            EXPECT_EQ(answer->caption(), saved.label("lblAnswer", q)->caption()) << q;
            EXPECT_TRUE(printsText(key, answer)) << q;
            for (const QString& side : sides)
                EXPECT_TRUE(printsText(sheet, opened->host().template get<Label>(side, q))) << q;
        }
        // Saved again, the sheet keeps its template ticks for the day its list can be read.
        const std::vector<qint16> ticks = ticksSaved(*saved.form);
        EXPECT_GE(std::count(ticks.begin(), ticks.end(), qint16(flexChecked)), 3);
        EXPECT_EQ(ticksSaved(*opened), ticks);
    };
    {
        MultOpsWindow saved(kTemplates);
        saved.configure({0, 1, 3, 5}, 14, "1", "12");
        saved->Generate();
        check(saved, TemplateKind::Operations, {});
    }
    {
        EquationsWindow saved({"n*v+n", "v^e-n", "n*(v+n)"});
        saved.configure({0, 1, 2}, 14, "2", "9");
        saved->Generate();
        check(saved, TemplateKind::Equations, {"lblSolution"});
    }
}

namespace {

// The frame's WidestPerRow (the number per row the widest question a type states takes) is
// what a template window reaches by that name: no member of the window hides it under
// another meaning.
struct WidestPerRowProbe : frmAlgebraEquations {
    template <class W = WidestPerRowProbe>
    static constexpr bool reachesTheFramesWidestPerRow()
    {
        return requires(W& w) {
            { w.WidestPerRow(std::vector<ElementArray<>>{}, std::vector<ElementArray<Label>>{}, std::vector<Label*>{},
                             false, std::function<void()>{}) } -> std::same_as<int>;
        };
    }
};
static_assert(WidestPerRowProbe::reachesTheFramesWidestPerRow());

}  // namespace

TEST(MultOpsLayout, TokensFollowEachOtherAndExponentsAreSmall)
{
    ScopedNumberLocale us(NumberLocale::english());
    MultOpsWindow w({"(n+n)^e"});
    w.configure({0}, 20, "1", "9");
    w->Generate();
    const double size = w->WS().Font().sngSize;
    const auto& page = w->WS().Page();
    for (int q = 1; q <= 20; ++q) {
        const auto labels = w->TokenLabels(q);
        ASSERT_EQ(labels.size(), 7u);
        EXPECT_DOUBLE_EQ(labels[1]->left(), labels[0]->left() + labels[0]->width());  // after "("
        EXPECT_DOUBLE_EQ(labels[4]->left(), labels[3]->left() + labels[3]->width());  // ")"
        EXPECT_EQ(labels[5]->tag(), "ExpSym");
        EXPECT_EQ(labels[6]->tag(), "Exp");
        EXPECT_DOUBLE_EQ(labels[6]->fontSize(), 0.6 * size);
        // Labels are as wide as their text: the exponent follows without overlapping.
        EXPECT_DOUBLE_EQ(labels[6]->left(), labels[5]->left() + labels[5]->width());
        const Label* eql = w.label("lblEql", q);
        EXPECT_DOUBLE_EQ(eql->left(), labels[6]->left() + labels[6]->width() + 3);
        EXPECT_LE(w.get<Line>("linAns", q)->x2(), page.sngWrkSpcLeft + page.sngWrkSpcWidth + 0.01);
    }
    // The answer line box shows or hides the lines at once and keeps the questions.
    const QString first = w->ExpressionOf(1);
    auto* lines = w.get<CheckBox>("chkAnswerLine");
    lines->click();
    for (int q : {1, 20})
        EXPECT_FALSE(w.get<Line>("linAns", q)->visible());
    lines->click();
    for (int q : {1, 20})
        EXPECT_TRUE(w.get<Line>("linAns", q)->visible());
    EXPECT_EQ(w->ExpressionOf(1), first);
    // No checked template: nothing to answer, the page is only shown.
    w.configure({}, 20, "1", "9");
    w->Generate();
    w->Answers();
    EXPECT_FALSE(w.label("lblAnswer", 1)->visible());
    EXPECT_TRUE(w->picWorksheet()->visible());
}

TEST(MultOpsFile, SavedSheetComesBackWithTheSameQuestions)
{
    ScopedNumberLocale us(NumberLocale::english());
    MultOpsWindow saved(kTemplates);
    saved.configure({0, 3, 6}, 17, "-5", "20");
    saved->Generate();

    MultOpsWindow opened(kTemplates);
    ASSERT_TRUE(SaveAndOpen(saved, opened));
    EXPECT_EQ(opened->CheckedTemplates(), QStringList({"n+n*n", "n^e+n", "d+d*n"}));
    EXPECT_EQ(opened.get<TextBox>("txtRange", 0)->text(), "-5");
    saved->Answers();
    opened->Answers();
    for (int q = 1; q <= 17; ++q) {
        EXPECT_EQ(opened->ExpressionOf(q), saved->ExpressionOf(q));
        EXPECT_EQ(opened.label("lblAnswer", q)->caption(), saved.label("lblAnswer", q)->caption());
        EXPECT_DOUBLE_EQ(opened.label("lblEql", q)->left(), saved.label("lblEql", q)->left());
    }
}

TEST(MultOpsLayout, FullPagesOfLongLinesStayApartAndInside)
{
    ScopedNumberLocale us(NumberLocale::english());
    const QStringList templates = {"n*(n-n)^e+n", "(n+n)*(n-n)/n", "n+n+n+n+n+n+n+n", "n^e^e", "d+d*n-d"};
    for (int paper : {1, 9, 5}) {
        MultOpsWindow w(templates, paper);
        w.configure({0, 1, 2, 3, 4}, 30, "100", "9999");
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SeededRandom src(seed * 31 + paper);
            w->Generate();
            w->Answers();
            const auto& page = w->WS().Page();
            ASSERT_EQ(page.intQuestions, 30);
            if (seed == 1)
                savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), QStringLiteral("multops_full_%1").arg(paper));
            const QRectF area(page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth, page.sngWrkSpcHeight);
            // Each line's box over its number, tokens, "=" and answer, measured here.
            std::vector<QRectF> boxes;
            for (int q = 1; q <= 30; ++q) {
                QRectF box;
                std::vector<const Element*> parts = {w.label("lblNumber", q), w.label("lblEql", q),
                                                     w.label("lblAnswer", q)};
                for (const Label* l : w->TokenLabels(q))
                    parts.push_back(l);
                for (const Element* e : parts)
                    if (e->visible())
                        box |= QRectF(e->left(), e->top(), e->width(), e->height());
                ASSERT_TRUE(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box))
                    << "paper " << paper << " seed " << seed << " question " << q;
                for (std::size_t k = 0; k < boxes.size(); ++k)
                    ASSERT_FALSE(boxes[k].adjusted(0.01, 0.01, -0.01, -0.01).intersects(box))
                        << "paper " << paper << " seed " << seed << " questions " << k + 1 << " and " << q;
                boxes.push_back(box);
            }
        }
    }
}

TEST(MultOpsFile, ATemplateFileFarTooLargeIsNotReadAndSaysSo)
{
    MultOpsWindow w({"n+n"});
    ASSERT_EQ(w->fg()->rows(), 1);
    {
        QFile f(TemplateOptionPath(TemplateKind::Operations));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(1536) * 1024 * 1024));  // sparse: takes no disk space
    }
    w.messages.clear();
    w->LoadTemplates();
    EXPECT_EQ(w->fg()->rows(), 0);
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains("far larger than any list, template or quotation file"))
        << w.messages[0].toStdString();
}

}  // namespace test_multops

namespace test_multops {
namespace {

// The range boxes of Multiple Operations and Equations take three characters as the teacher
// types them: a template's powers and products of longer numbers ran past what an answer
// rounds (Equations printed "0 = 887326239986m² + ..." with the overflow's 0 as its side).
template <class Window>
void expectThreeCharacterRanges()
{
    Window w({"n+n"});
    for (int k = 0; k < 2; ++k) {
        TextBox* box = w.template get<TextBox>(QStringLiteral("txtRange"), k);
        for (const auto& [typed, kept] : {std::pair{"-99999", "-99"}, {"123456", "123"}, {"999", "999"}}) {
            box->setText(QString());
            box->typeText(QString::fromLatin1(typed));
            EXPECT_EQ(box->text(), QString::fromLatin1(kept)) << k << " typed " << typed;
        }
    }
}

}  // namespace

TEST(MultOpsOptions, RangeBoxesTakeThreeCharacters)
{
    expectThreeCharacterRanges<MultOpsWindow>();
    expectThreeCharacterRanges<EquationsWindow>();
}

}  // namespace test_multops
