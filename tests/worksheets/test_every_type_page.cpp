// The page check over every built worksheet type: with its default options and with its
// widest ones (also at nine questions per row, where the type has "Questions Per Row:"),
// each at its maximum question count, on Letter, A4 and Legal, the answer key
// as the printer draws it (a recording printer's text boxes, lines, circles and pictures)
// keeps every question's ink inside the question area and apart from every other
// question's ink, prints every label of every question (none dropped off the page), keeps
// every text's ink a point clear of every line the page prints (rules, grids, cell sides,
// boxes, answer lines; the allowances of page_lines_check.h say which texts are meant to stand
// closer, and how), keeps every line a point clear of the numerals of a clock face, leaves
// no line of a wrapped text holding only punctuation and prints nothing past the page's
// margins; the numbers drawn from the range boxes lie in their range (page_range_check.h).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/HeaderFooter.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "platform/page/Fonts.h"
#include "print/pdf_pictures.h"
#include "support/every_type.h"
#include "worksheets/measurement/frmGraphPaper4.h"
#include "worksheets/measurement/frmTime2.h"
#include "worksheets/money/frmMoneyCoinCount.h"
#include "worksheets/operations/frmMultipleOperations.h"
#include "worksheets/page_check.h"
#include "worksheets/page_output.h"
#include "worksheets/tables/frmCircleDrills.h"
#include "worksheets/window_fixture.h"

namespace tv::test::test_every_type_page {
using namespace page_check;
namespace {

// The options a page is checked at: the defaults, the widest, and the widest once more with
// the most and with the fewest questions per row the teacher can ask for.
struct Variant {
    const char* name;
    bool widest;
    int perRow;
};

const std::vector<Variant>& Variants()
{
    static const std::vector<Variant> variants = {
        {", default options", false, 0}, {", widest options", true, 0}, {", widest options, 9 per row", true, 9},
        {", widest options, 1 per row", true, 1}};
    return variants;
}

class EveryTypePage : public ::testing::TestWithParam<std::string> {};

// Where pictures are asked for, writes the sheet and the key as PDF files named from `name`
// (in TV_RENDER_DIR, ending "sheet.pdf" and "key.pdf"); then the printed key passes the page
// check and the window has said nothing.
void expectSoundPage(TypeWindow& w, int paperCode, const QString& name)
{
    if (renderDirSet()) {
        const QString base = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")) + QLatin1Char('/') + name;
        printPdfs(*w.form(), base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
    }
    const QStringList faults = pageFaults(*w.form(), printedSheet(paperCode)) + numbersOutsideTheirRange(*w.form());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_P(EveryTypePage, QuestionsStayApartAndInsideOnEveryPaper)
{
    const QString className = QString::fromStdString(GetParam());
    std::uint64_t seed = 0;
    for (const PaperSheet& paper : Papers()) {
        for (const Variant& variant : Variants()) {
            SCOPED_TRACE(std::string(paper.name) + variant.name);
            TypeWindow w(className, paper.code, variant.perRow > 0 ? 100 + seed : ++seed);
            ASSERT_TRUE(w.form());
            if (variant.perRow > 0 && !TypeWindow::hasPerRowBox(*w.form()))
                continue;
            w.generateAtMaximum(variant.widest, variant.perRow);
            w.form()->Answers();
            const QStringList faults = pageFaults(*w.form(), printedSheet(paper.code)) + numbersOutsideTheirRange(*w.form());
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// Printed at its widest options, the worksheet and its answer key draw each picture once:
// every image object is stored once and drawn once (the header picture, the key's mark and
// any picture of the questions), whatever other picture boxes the page holds.
TEST_P(EveryTypePage, PicturesPrintOnceOnSheetAndKey)
{
    TypeWindow w(QString::fromStdString(GetParam()), Letter);
    ASSERT_TRUE(w.form());
    w.generateAtMaximum(true, 0);
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf")), key = dir.filePath(QStringLiteral("key.pdf"));
    printPdfs(*w.form(), sheet, key);
    for (const QString& pdf : {sheet, key}) {
        const QStringList faults = pdfPicturesDrawnTwice(pdf);
        EXPECT_TRUE(faults.isEmpty()) << pdf.toStdString() << '\n' << faults.join(QLatin1Char('\n')).toStdString();
    }
    // The key draws what the sheet draws and its mark: the check saw the pictures.
    const std::size_t onSheet = pdfPictures(sheet).images.size();
    EXPECT_GE(onSheet, 1u);  // the header picture
    EXPECT_EQ(pdfPictures(key).images.size(), onSheet + 1);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();
}

std::string typeName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Built, EveryTypePage, ::testing::ValuesIn(BuiltTypeClasses()), typeName);

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The answer keys the page check looks at, as PDF files to look at as a teacher would: every
// built type, or those named in TV_RENDER_TYPES (comma-separated window classes), at each
// of the page check's options on Letter, A4 and Legal.
TEST(EveryTypePageRender, AnswerKeysToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    const QStringList named = QString::fromLocal8Bit(qgetenv("TV_RENDER_TYPES")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const std::string& type : BuiltTypeClasses()) {
        const QString className = QString::fromStdString(type);
        if (!named.isEmpty() && !named.contains(className))
            continue;
        for (const PaperSheet& paper : Papers()) {
            for (const Variant& variant : Variants()) {
                TypeWindow w(className, paper.code);
                ASSERT_TRUE(w.form());
                if (variant.perRow > 0 && !TypeWindow::hasPerRowBox(*w.form()))
                    continue;
                w.generateAtMaximum(variant.widest, variant.perRow);
                w.form()->Answers();
                const QString options = !variant.widest ? QStringLiteral("default")
                                        : variant.perRow > 0 ? QStringLiteral("widest-%1-per-row").arg(variant.perRow)
                                                             : QStringLiteral("widest");
                const QString base =
                    QStringLiteral("%1/%2_%3_%4_").arg(dir, className, QString::fromLatin1(paper.name), options);
                printPdfs(*w.form(), base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
            }
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// Expanded Notation's longest answers: twelve-figure numbers in words, thirty of them two to a
// row, wrap within their questions and keep apart and inside the question area.
TEST(ExpandedNotationPage, LongWordsWrapInsideTheirQuestions)
{
    std::uint64_t seed = 40;
    for (const PaperSheet& paper : Papers()) {
        for (int activity : {0, 1}) {
            SCOPED_TRACE(std::string(paper.name) + (activity ? ", words to standard" : ", standard to words"));
            TypeWindow w(QStringLiteral("frmExpandedNotation"), paper.code, ++seed);
            ASSERT_TRUE(w.form());
            {
                App().IsLoading = true;
                option(*w.form(), n("optActivity"), activity);
                range(*w.form(), n("txtRange"), n("100000000000"), n("999999999999"));
                check(*w.form(), n("chkQuestionsPerRow"), 0);
                text(*w.form(), n("txtQuestionsPerRow"), 0, n("2"));
                TypeWindow::setMaximumCount(*w.form());
                App().IsLoading = false;
            }
            w.form()->Generate();
            w.form()->Answers();
            expectSoundPage(w, paper.code,
                            QStringLiteral("expanded_words_%1_%2_").arg(QString::fromLatin1(paper.name)).arg(activity));
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// Multiple Operations and Equations with every template, numbers of one and two figures and
// every number of decimals, asked for 9 per row: every line of the page prints at one size,
// "8" at least (not a size for each line, from 4 to 16 points on one page), in as many
// to a row as the widest line the options can give leaves room for.
TEST(TemplateLinesPage, EveryLinePrintsAtOneSize)
{
    std::uint64_t seed = 60;
    for (const char* type : {"frmMultipleOperations", "frmAlgebraEquations"}) {
        for (const PaperSheet& paper : Papers()) {
            SCOPED_TRACE(std::string(type) + " on " + paper.name);
            TypeWindow w(QString::fromLatin1(type), paper.code, ++seed);
            WorksheetForm& f = *w.form();
            {
                const LoadingGuard loading;
                ListGrid* grid = static_cast<frmMultipleOperations&>(f).fg();
                for (int r = 0; r < grid->rows(); ++r)
                    grid->setCellChecked(r, 1, flexChecked);
                range(f, n("txtRange"), n("1"), n("99"));
                for (int k = 0; k <= 3; ++k)
                    check(f, n("chkDecimals"), k);
                TypeWindow::askPerRow(f, 9);
            }
            f.Generate();
            f.Answers();
            EXPECT_EQ(f.WS().Page().intQuestionsPerRow, 3);
            expectSoundPage(w, paper.code,
                            QStringLiteral("%1_every_template_%2_").arg(QString::fromLatin1(type), QString::fromLatin1(paper.name)));
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The numeration types that ask "question = answer" on an answer line: with default and
// widest options on every paper, each answer line runs under the whole of its answer (every
// part of it shown in the answer colour), and the questions of one column start in line
// whether their question numbers have one figure or two.
TEST(NumerationAnswerLines, RunUnderTheWholeAnswerAndQuestionsStartInLine)
{
    const char* types[] = {"frmPlaceValue", "frmRomanNumerals", "frmRounding", "frmRoots", "frmExponents", "frmScNotation"};
    for (const char* type : types) {
        for (const PaperSheet& paper : Papers()) {
            for (bool widest : {false, true}) {
                SCOPED_TRACE(std::string(type) + " on " + paper.name + (widest ? ", widest" : ", default"));
                TypeWindow w(QString::fromLatin1(type), paper.code);
                ASSERT_TRUE(w.form());
                w.generateAtMaximum(widest);
                w.form()->Answers();
                ElementHost& host = w.form()->host();
                const int n = w.form()->WS().Page().intQuestions;
                std::map<long, double> columnStarts;
                for (int i = 1; i <= n; ++i) {
                    const Line* line = host.get<Line>(QStringLiteral("ALine"), i);
                    ASSERT_TRUE(line);
                    double answerRight = 0;
                    for (Element* e : host.elements()) {
                        auto* label = dynamic_cast<Label*>(e);
                        if (label && label->index() == i && label->visible() &&
                            GetTagValue(label, QStringLiteral("AnswerColor")) == QStringLiteral("True"))
                            answerRight = std::max(answerRight, label->left() + label->width());
                    }
                    EXPECT_GT(answerRight, 0) << "question " << i << " shows no answer";
                    EXPECT_GE(line->x2() + 1e-6, answerRight) << "question " << i;
                    const Label* number = host.get<Label>(QStringLiteral("lblNumber"), i);
                    const Label* first = host.get<Label>(QStringLiteral("lblFirstNum"), i);
                    const long column = std::lround(2 * (number->left() + number->width() / 2));
                    if (type == std::string("frmRoots"))
                        continue;  // the radical's index stands in front of its number
                    auto [it, added] = columnStarts.emplace(column, first->left());
                    if (!added) {
                        EXPECT_NEAR(first->left(), it->second, 0.01) << "question " << i;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// Pages whose answers are wider than their lines were made for: many facts across with three
// figures to an answer, a page taking fewer per row than asked, figures with the largest
// numbers and most decimals on every paper. The page check's look at answer lines finds every
// answer on the key within its line; each line, on the sheet too, holds the widest answer of
// the page (a line
// as long as the answer it stands for would tell the pupil how long that is), and the
// answers print at "8" or more.
struct AnswerLineCase {
    const char* type;
    int paper;
    int perRow;
    OptionSetter options;
};

TEST(AnswerLinesPage, EveryAnswerStandsWithinItsLine)
{
    const OptionSetter everyFact = [](WorksheetForm& f) {
        for (int k = 0; k < 4; ++k)
            check(f, n("chkOperations"), k);
        for (int k = 0; k <= 20; ++k)
            check(f, n("chkFirstNum"), k), check(f, n("chkSecondNum"), k);
        option(f, n("optOrientation"), 1);
    };
    const OptionSetter widest = [](WorksheetForm& f) { WidestOptions().at(f.typeInfo().className)(f); };
    const AnswerLineCase cases[] = {
        {"frmQuickFacts", 1, 9, everyFact},    {"frmQuickFacts", 5, 9, everyFact},
        {"frmPerimeterArea", 1, 1, widest},    {"frmPerimeterArea", 9, 1, widest},
        {"frmPerimeterArea", 5, 1, widest},    {"frmPerimeterArea", 1, 2, widest},
    };
    const double least = GetScreenFontSize(QStringLiteral("8"));
    for (const AnswerLineCase& c : cases) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(c.type) + " on paper " + std::to_string(c.paper) + ", " + std::to_string(c.perRow) +
                         " per row, seed " + std::to_string(seed));
            TypeWindow w(QString::fromLatin1(c.type), c.paper, 700 + seed);
            ASSERT_TRUE(w.form());
            {
                App().IsLoading = true;
                c.options(*w.form());
                TypeWindow::setMaximumCount(*w.form());
                TypeWindow::askPerRow(*w.form(), c.perRow);
                App().IsLoading = false;
            }
            w.form()->Generate();
            w.form()->Answers();
            const QStringList faults = answersPastTheirLines(WholePage(*w.form(), printedSheet(c.paper)));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            ElementHost& host = w.form()->host();
            const int count = w.form()->WS().Page().intQuestions;
            double widestAnswer = 0;
            for (int i = 1; i <= count; ++i)
                widestAnswer = std::max(widestAnswer, host.get<Label>(n("lblAnswer"), i)->width());
            for (int i = 1; i <= count; ++i) {
                const Label* answer = host.get<Label>(n("lblAnswer"), i);
                const Line* line = host.get<Line>(n("ALine"), i);
                ASSERT_TRUE(line->visible()) << "question " << i;
                EXPECT_GE(answer->left() + 1e-6, line->x1()) << "question " << i;
                EXPECT_GE(line->x2() + 1e-6, answer->left() + widestAnswer) << "question " << i;
                EXPECT_GE(answer->fontSize(), least - 1e-6) << "question " << i;
            }
        }
    }
}

// The check itself: a question of a type without "Questions Per Row:" whose texts print
// below the least size, "8", is found, and no other question is.
TEST(PageCheckSizes, FindsAQuestionBelowTheLeastSizeOnEveryType)
{
    for (const char* type : {"frmFactors", "frmPolygons", "frmMoneyWords"}) {
        SCOPED_TRACE(type);
        TypeWindow w(n(type), 1);
        ASSERT_TRUE(w.form());
        ASSERT_FALSE(TypeWindow::hasPerRowBox(*w.form()));
        w.form()->Answers();
        const PrintedSheet sheet = printedSheet(1);
        ASSERT_TRUE(sizeFaults(WholePage(*w.form(), sheet)).isEmpty());
        for (Element* e : w.form()->host().elements())
            if (auto* l = dynamic_cast<Label*>(e); l && l->visible() && QuestionOf(*w.form(), *l) == 2)
                l->setFontSize(3);
        const QStringList faults = sizeFaults(WholePage(*w.form(), sheet));
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].startsWith(QStringLiteral("question 2 prints at 6.00 pt"))) << faults[0].toStdString();
    }
}

// A page that asks for the first or second value instead of the answer, written across with
// lines to fill in: the answer it gives stands after its "=" on no line, and the look at
// answer lines leaves it be (never taking the line under the first value for the answer's).
TEST(AnswerLinesPage, AnAnswerThePageGivesStandsOnNoLine)
{
    for (int hide : {1, 2}) {
        SCOPED_TRACE(hide == 1 ? "first value asked for" : "second value asked for");
        TypeWindow w(n("frmAddSubRegroup"), 1, 71);
        ASSERT_TRUE(w.form());
        {
            const LoadingGuard loading;
            WorksheetForm& f = *w.form();
            option(f, n("optOrientation"), 1);
            option(f, n("optLineBox"), 0);
            f.host().get<ComboBox>(n("cboHideValues"), 0)->setListIndex(hide);
        }
        w.form()->Generate();
        for (bool key : {false, true}) {
            key ? w.form()->Answers() : w.form()->ClearAnswers();
            const QStringList faults = answersPastTheirLines(WholePage(*w.form(), printedSheet(1)));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The check itself: on a page that passes it, an answer moved along past the end of its line,
// or a line whose ends are swapped, is found, and nothing else on the page.
TEST(AnswerLinesPage, CheckFindsAnAnswerPastItsLineAndALineRunningBackwards)
{
    TypeWindow w(n("frmQuickFacts"), 1);
    ASSERT_TRUE(w.form());
    w.generateAtMaximum(true, 4);
    w.form()->Answers();
    const PrintedSheet sheet = printedSheet(1);
    ASSERT_TRUE(answersPastTheirLines(WholePage(*w.form(), sheet)).isEmpty());
    ElementHost& host = w.form()->host();
    Label* answer = host.get<Label>(n("lblAnswer"), 2);
    Line* line = host.get<Line>(n("ALine"), 5);
    const double left = answer->left();
    answer->setLeft(host.get<Line>(n("ALine"), 2)->x2() - answer->width() / 2);
    line->setPoints(line->x2(), line->y1(), line->x1(), line->y2());
    const QStringList faults = answersPastTheirLines(WholePage(*w.form(), sheet));
    ASSERT_EQ(faults.size(), 2) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults[0].startsWith(QStringLiteral("question 5's ALine(5) runs backwards"))) << faults[0].toStdString();
    EXPECT_TRUE(faults[1].startsWith(QStringLiteral("question 2's lblAnswer(2) text"))) << faults[1].toStdString();
    EXPECT_TRUE(faults[1].contains(QStringLiteral("runs past its answer line question 2's ALine(2)")))
        << faults[1].toStdString();
    answer->setLeft(left);
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The band the question block's ink leaves above and below itself in the question area
// (points). The block is everything printed but the header and footer, the answer bank and
// the answer-key mark: the questions with their rings, and what stands with them (a table's
// heads). Shopping's price box stands at the top of the question area over every problem, like
// an answer bank at its foot: there the problems stand in the middle of the room 9 units below it.
struct Bands {
    double above = 0, below = 0;
};

Bands blockBands(WorksheetForm& form, const PrintedSheet& sheet)
{
    static const QStringList apart = {QStringLiteral("lblHdrFtr"),      QStringLiteral("linHdrFtr"),
                                      QStringLiteral("picImageContainer"), QStringLiteral("imgAnswerKey1"),
                                      QStringLiteral("lblAnswerBank"),  QStringLiteral("linAnswerBank")};
    const bool shopping = form.typeInfo().className == QLatin1String("frmMoneyShopping");
    const auto& p = form.WS().Page();
    std::unique_ptr<PrintSource> source = PrintSourceOf(form);
    const PrintPage page = source->printPage();
    const std::vector<Element*> onPage = shownOnPage(form, page);
    auto priceBox = [&](const Element* e) { return shopping && QuestionOf(form, *e) == 0 && !apart.contains(e->name()); };
    double areaTop = 2 * p.sngWrkSpcTop;
    if (shopping)
        for (const Ink& i : printOnly(page, onPage, sheet, priceBox))
            areaTop = std::max(areaTop, i.box.bottom() + 18);
    double top = 1e18, bottom = -1e18;
    for (const Ink& i : printOnly(page, onPage, sheet, [&](const Element* e) { return !apart.contains(e->name()) && !priceBox(e); }))
        top = std::min(top, i.box.top()), bottom = std::max(bottom, i.box.bottom());
    return {top - areaTop, 2 * (p.sngWrkSpcTop + p.sngWrkSpcHeight) - bottom};
}

// The bands are balanced: within 4.5 points of each other (a little over two units of the page,
// about what a line of figures leaves below its baseline: the block is placed by its labels'
// boxes, the bands are measured to the ink), or both within that where the block fills the
// area (a number's ring may then reach a little above it).
void expectBalanced(const Bands& bands)
{
    const double tolerance = 4.5;
    const bool fills = std::max(bands.above, bands.below) <= tolerance;
    EXPECT_TRUE(fills || std::abs(bands.above - bands.below) <= tolerance)
        << "above " << bands.above << ", below " << bands.below;
}

class EveryTypeBlock : public ::testing::TestWithParam<std::string> {};

// With the answers shown, the band above the block and the band below it are balanced: at
// the count a new window starts with, and at the maximum count with the default and the
// widest options.
TEST_P(EveryTypeBlock, StandsInTheMiddleOfTheQuestionArea)
{
    const QString className = QString::fromStdString(GetParam());
    std::uint64_t seed = 100;
    for (const PaperSheet& paper : Papers()) {
        for (int count = 0; count < 3; ++count) {
            const char* what[] = {", the starting count", ", the maximum count", ", the maximum count, widest options"};
            SCOPED_TRACE(std::string(paper.name) + what[count]);
            TypeWindow w(className, paper.code, ++seed);
            ASSERT_TRUE(w.form());
            if (count > 0)
                w.generateAtMaximum(count == 2);
            w.form()->Answers();
            expectBalanced(blockBands(*w.form(), printedSheet(paper.code)));
            // Laid out again as it stands (a new print size, numbering or page set-up does
            // this): the whole block keeps together in the middle.
            if (count == 2) {
                w.form()->AdjustLayout();
                w.form()->Answers();
                expectBalanced(blockBands(*w.form(), printedSheet(paper.code)));
                const QStringList faults = pageFaults(*w.form(), printedSheet(paper.code));
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Built, EveryTypeBlock, ::testing::ValuesIn(BuiltTypeClasses()), typeName);

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// A page laid out in the middle of its question area keeps there when it is laid out again:
// after the in-place editor commits a question's number (the same number, so the questions
// keep their sizes and stand where they stood), after AdjustLayout, and after a reload (a new
// riddle in the header may move the question area; the block keeps to its middle).
TEST(EveryTypeBlock, KeepsItsPlaceWhenEditedAdjustedOrReloaded)
{
    struct Case {
        const char* type;
        const char* edited;
    };
    for (const Case& c : {Case{"frmAddSubRegroup", "lblFirstNum"}, Case{"frmMetricMeasure", "lblFirstNum"},
                          Case{"frmOrdering", "lblFirstNum"}}) {
        SCOPED_TRACE(c.type);
        TypeWindow w(QString::fromLatin1(c.type), 1, 7);
        ASSERT_TRUE(w.form());
        WorksheetForm& form = *w.form();
        w.generateAtMaximum(false);
        auto numberTops = [&] {
            std::vector<double> tops;
            for (int i = 1; const Label* number = form.host().get<Label>(QStringLiteral("lblNumber"), i); ++i)
                if (i <= form.WS().Page().intQuestions)
                    tops.push_back(number->top());
            return tops;
        };
        auto expectCentred = [&](const char* after) {
            SCOPED_TRACE(after);
            form.Answers();
            expectBalanced(blockBands(form, printedSheet(1)));
        };
        expectCentred("generating");
        const std::vector<double> placed = numberTops();
        Label* edited = form.host().get<Label>(QString::fromLatin1(c.edited), 3);
        ASSERT_TRUE(edited && form.txtChange() && form.cmdChange());
        form.ShowChangeBox(edited, 12);
        form.txtChange()->setText(edited->caption());
        form.cmdChange()->click();
        EXPECT_EQ(numberTops(), placed);
        expectCentred("editing");
        form.AdjustLayout();
        EXPECT_EQ(numberTops(), placed);
        expectCentred("adjusting");
        form.ReloadWorksheet();
        expectCentred("reloading");
    }
}

// A page whose figures keep the places their questions were made with goes down by whole
// units to stand in the middle (the first figure's top on a whole unit), and an opened file
// lays its labels out again from the figures it keeps: the question block comes back from
// the file as it was saved, on every paper (their question areas start at other fractions
// of a unit), at the most questions with the widest options, on several pages.
template <class Form>
void expectBlockComesBackFromAFile(const char* className)
{
    SCOPED_TRACE(className);
    for (const PaperSheet& paper : Papers()) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(paper.name) + ", page " + std::to_string(seed));
            FormWindow<Form> w(className, paper.code, false, seed);
            {
                const LoadingGuard loading;
                if (const auto widest = WidestOptions().find(QString::fromLatin1(className)); widest != WidestOptions().end())
                    widest->second(*w);
                TypeWindow::setMaximumCount(*w);
            }
            w->Generate();
            const auto opened = w.saveAndOpen();
            ASSERT_TRUE(opened);
            for (const Element* e : w->host().elements()) {
                if (e->container() != w->picWorksheet() || e->name().endsWith(QLatin1String("HdrFtr")))
                    continue;
                const Element* o = opened->host().find(e->name(), e->index());
                ASSERT_TRUE(o) << e->name().toStdString();
                const ElementRecord saved = ElementToRecord(*e), back = ElementToRecord(*o);
                EXPECT_TRUE(saved == back) << e->name().toStdString() << "(" << e->index() << ") top " << saved.top
                                           << " / " << back.top << ", y " << saved.y1 << " / " << back.y1;
            }
        }
    }
}

TEST(EveryTypeBlock, FiguresPlacedWithTheQuestionsComeBackFromAFileAsSaved)
{
    expectBlockComesBackFromAFile<frmMoneyCoinCount>("frmMoneyCoinCount");
    expectBlockComesBackFromAFile<frmTime2>("frmTime2");
    expectBlockComesBackFromAFile<frmCircleDrills>("frmCircleDrills");
    expectBlockComesBackFromAFile<frmGraphPaper4>("frmGraphPaper4");
}

// The types that place their lines and grids themselves place them again in the middle of
// the new question area when the page is set up on other paper and the window reloads (the
// trails keep their numbers and paths; the lines their settings).
TEST(EveryTypeBlock, StandsInTheMiddleAgainOnOtherPaper)
{
    for (const char* type : {"frmNumberLines", "frmFractionLines", "frmAcrossDowns", "frmSecretTrail"}) {
        SCOPED_TRACE(type);
        const PaperSheet& letter = Papers()[0];
        const PaperSheet& legal = Papers()[2];
        TypeWindow w(QString::fromLatin1(type), letter.code, 11);
        ASSERT_TRUE(w.form());
        w.generateAtMaximum(true);
        auto& ps = App().PrintSettings;
        ps.PaperSize = legal.code, ps.PaperWidth = legal.width, ps.PaperHeight = legal.height;
        w.form()->ReloadWorksheet();
        w.form()->Answers();
        expectBalanced(blockBands(*w.form(), printedSheet(legal.code)));
    }
}

// The types whose figures are placed with their questions stand them in the middle when they
// place them, never later: a file whose questions stand higher than the middle (an older
// page, moved here by hand by an even number of units, so that no place rounds otherwise)
// opens with them where it has them, and laid out again (a new numbering) they stay there;
// a reload places them again. (Time Passages is not among them: its first clocks never
// stand above the question area, where such a file would put them.)
TEST(EveryTypeBlock, FiguresOfAnOpenedFileKeepTheirPlaces)
{
    for (const char* type : {"frmPolygons", "frmCircles", "frmAngles", "frmMeasuringShapes", "frmPerimeterArea",
                             "frmMoneyCoinCount", "frmCircleDrills", "frmGraphPaper4"}) {
        SCOPED_TRACE(type);
        TypeWindow w(QString::fromLatin1(type), 1, 9);
        ASSERT_TRUE(w.form());
        WorksheetForm& form = *w.form();
        w.generateAtMaximum(false);
        WorksheetFileRecord record = BuildWorksheetRecord(form.host(), form.WS());
        ASSERT_TRUE(record.elements);
        std::map<std::pair<QString, int>, ElementRecord> moved;
        for (ElementRecord& r : *record.elements) {
            const Element* e = form.host().find(r.name, r.index);
            if (!e || e->container() != form.picWorksheet() || QuestionOf(form, *e) < 1)
                continue;
            if (dynamic_cast<const Line*>(e))
                r.y1 -= 6, r.y2 -= 6;
            else
                r.top -= 6;
            moved[{r.name, r.index}] = r;
        }
        ASSERT_FALSE(moved.empty());
        std::unique_ptr<WorksheetForm> opened(ProgramCatalogue().create(form.typeInfo()));
        LoadWindowFromRecord(*opened, record);
        opened->Form_Activate();
        auto expectKept = [&](const char* after) {
            SCOPED_TRACE(after);
            for (const auto& [key, r] : moved) {
                const Element* e = opened->host().find(key.first, key.second);
                ASSERT_TRUE(e);
                const ElementRecord now = ElementToRecord(*e);
                EXPECT_EQ(std::tie(now.top, now.y1, now.y2), std::tie(r.top, r.y1, r.y2))
                    << key.first.toStdString() << "(" << key.second << ")";
            }
        };
        expectKept("opening");
        opened->FinalLayout();
        expectKept("laying out again");
        // Reloaded, the figures are placed again, in the middle.
        opened->ReloadWorksheet();
        opened->Answers();
        expectBalanced(blockBands(*opened, printedSheet(1)));
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The header's text rows and the rules under them: no header text's ink meets a rule's pen,
// as the printer draws them (at least a quarter point apart) and as the screen paints them
// (at least a pixel apart at four pixels to the unit). A title's descenders, its ink nearest
// the rule under it, count too.
bool isHeaderText(const Element* e) { return e->name() == QLatin1String("lblHdrFtr") && e->index() <= 6; }
bool isHeaderRule(const Element* e) { return e->name() == QLatin1String("linHdrFtr") && e->index() <= 2; }

QStringList printedHeaderFaults(WorksheetForm& form, const PrintedSheet& sheet)
{
    std::unique_ptr<PrintSource> source = PrintSourceOf(form);
    const PrintPage page = source->printPage();
    const std::vector<Element*> onPage = shownOnPage(form, page);
    const std::vector<Ink> texts = printOnly(page, onPage, sheet, isHeaderText);
    const std::vector<Ink> rules = printOnly(page, onPage, sheet, isHeaderRule);
    QStringList faults;
    if (texts.empty() || rules.empty())
        faults << QStringLiteral("the header prints %1 texts and %2 rules").arg(texts.size()).arg(rules.size());
    const double apart = 0.25;
    for (const Ink& t : texts)
        for (const Ink& r : rules)
            if (meet(t.box.adjusted(-apart, -apart, apart, apart), r.box))
                faults << QStringLiteral("printed %1 %2 meets the rule %3").arg(t.what, describe(t.box), describe(r.box));
    return faults;
}

// The canvas's header painted at `scale` pixels to the unit: the header texts alone, and the
// rules alone.
QStringList paintedHeaderFaults(WorksheetForm& form)
{
    const double scale = 4;
    const PictureBox* canvas = form.picWorksheet();
    const QSize size(int(std::ceil(canvas->width() * scale)), int(std::ceil(form.WS().Page().sngWrkSpcTop * scale)));
    auto paint = [&](bool (*which)(const Element*)) {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        for (const Element* e : form.host().elements())
            if (e->container() == canvas && e->visible() && which(e))
                paintElement(p, form.host(), e, scale);
        return img;
    };
    const QImage texts = paint(isHeaderText);
    const QImage rules = paint(isHeaderRule);
    auto inked = [](const QImage& img, int x, int y) {
        return y >= 0 && y < img.height() && img.pixel(x, y) != qRgb(255, 255, 255);
    };
    QStringList faults;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (inked(rules, x, y) && (inked(texts, x, y - 1) || inked(texts, x, y) || inked(texts, x, y + 1))) {
                faults << QStringLiteral("painted text meets a rule at (%1, %2)").arg(x / scale).arg(y / scale);
                return faults;
            }
    return faults;
}

class EveryTypeHeader : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryTypeHeader, TextStandsClearOfTheRulesOnEveryPaper)
{
    const QString className = QString::fromStdString(GetParam());
    for (const PaperSheet& paper : Papers()) {
        SCOPED_TRACE(paper.name);
        TypeWindow w(className, paper.code);
        ASSERT_TRUE(w.form());
        w.form()->Answers();
        const QStringList faults = printedHeaderFaults(*w.form(), printedSheet(paper.code)) + paintedHeaderFaults(*w.form());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Built, EveryTypeHeader, ::testing::ValuesIn(BuiltTypeClasses()), typeName);

// Headers a teacher makes: a title long enough to wrap, the largest sizes with the widest
// rules, fields whose texts hang below the line, and fields longer than their row holds (side
// by side, or alone in the row up to the 500 characters a header text holds), which take a
// smaller size and then wrap; the question area starts below them all.
TEST(EveryTypeHeader, TeachersHeadersStandClearOfTheirRules)
{
    const QString longTitle = QStringLiteral("Long Division: Sharing Equally among Groups, Jugs, Bags and Piggy Banks "
                                             "before the Spring Quiz");
    struct Case {
        const char* what;
        QString title;
        float titleSize, fieldSize;
        int screenPen, printPen;
        QString field;
        bool alone = false;  // the right fields hidden
        QString footer = {};  // the footer's middle text, shown where there is one
    };
    const QString longField = QStringLiteral("Name and class of the pupil, with the teacher's name and the room");
    QString fiveHundred;
    while (fiveHundred.size() + 11 <= 500)
        fiveHundred += QStringLiteral("pupil name ");
    const Case cases[] = {
        {"a long title", longTitle, 9.75f, 6, 1, 4, QStringLiteral("Name:")},
        {"a long title at the largest size, widest rules", longTitle, 12, 12, 3, 16, QStringLiteral("Name:")},
        {"fields that hang below the line", QStringLiteral("Math Challenge"), 9.75f, 12, 3, 16,
         QStringLiteral("Group (July, pg. 9):")},
        {"long fields side by side", QStringLiteral("Math Challenge"), 9.75f, 12, 1, 4, longField},
        {"a long field alone", QStringLiteral("Math Challenge"), 9.75f, 12, 1, 4, longField + longField, true},
        {"a field of 500 characters alone", QStringLiteral("Math Challenge"), 9.75f, 12, 1, 4, fiveHundred, true},
        {"a long footer text", QStringLiteral("Math Challenge"), 9.75f, 9.75f, 1, 4, QStringLiteral("Name:"), false,
         QStringLiteral("Homework for Friday: every question, with the working shown")},
    };
    for (const Case& c : cases) {
        for (const PaperSheet& paper : Papers()) {
            SCOPED_TRACE(std::string(c.what) + " on " + paper.name);
            TypeWindow w(QStringLiteral("frmAddition"), paper.code);
            ASSERT_TRUE(w.form());
            WorksheetForm& form = *w.form();
            clsHdrFtr& h = form.WS().HdrFtr();
            h.Labels(4).strCaption = c.title;
            h.Labels(4).sngFontSize = c.titleSize;
            for (int i = 0; i <= 3; ++i) {
                h.Labels(i).strCaption = c.field;
                h.Labels(i).sngFontSize = c.fieldSize;
                h.Labels(i).blnVisible = !c.alone || i % 2 == 0;
            }
            if (!c.footer.isEmpty()) {
                h.Labels(8).strCaption = c.footer;
                h.Labels(8).blnVisible = true;
            }
            h.General().intLineStyle = static_cast<Integer>(c.screenPen);
            h.General().intLinePrintWidth = static_cast<Integer>(c.printPen);
            SetupHdrFtr(form);
            form.AdjustLayout();
            form.Answers();
            const Label* title = form.host().get<Label>(QStringLiteral("lblHdrFtr"), 4);
            ASSERT_TRUE(title);
            if (c.title == longTitle) {
                EXPECT_GT(title->lines().size(), 1u);
            }
            const QStringList faults = printedHeaderFaults(form, printedSheet(paper.code)) + paintedHeaderFaults(form);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            const QStringList page = pageFaults(form, printedSheet(paper.code));
            EXPECT_TRUE(page.isEmpty()) << page.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The header and footer faults of the answer key as the printer draws it.
QStringList headerFooterFaults(WorksheetForm& form, int paper)
{
    form.Answers();
    return headerAndFooterFaults(WholePage(form, printedSheet(paper)));
}

// Header and footer texts whose lines start with a letter that leans left of its place ("A",
// "y"): each stands in from the margin by its lean, with or without the picture (whose column
// the texts then start beside), so that no ink prints in the margin, and after the page is
// saved and opened again.
TEST(EveryTypeHeader, TextsStartingWithALeaningLetterPrintInsideTheMargins)
{
    for (bool picture : {false, true}) {
        for (const PaperSheet& paper : Papers()) {
            SCOPED_TRACE(std::string(paper.name) + (picture ? ", picture on the left" : ""));
            FormWindow<WorksheetForm> w("frmAddition", paper.code);
            WorksheetForm& form = *w.form;
            clsHdrFtr& h = form.WS().HdrFtr();
            h.General().blnAutoQuote = false;
            const std::pair<int, const char*> texts[] = {{0, "Anna Young"},
                                                         {4, "Adding Apples"},
                                                         {5, "Which letter leans?\nA: the letter A."},
                                                         {6, "you add the numbers."},
                                                         {7, "A note"}};
            for (const auto& [i, caption] : texts) {
                h.Labels(i).strCaption = QString::fromLatin1(caption);
                h.Labels(i).blnVisible = true;
            }
            h.Picture().blnVisible = picture;
            h.Picture().blnLeft = true;
            SetupHdrFtr(form);
            form.AdjustLayout();
            form.Answers();
            QStringList faults = pageFaults(form, printedSheet(paper.code));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            const auto opened = w.saveAndOpen();
            ASSERT_TRUE(opened);
            opened->Answers();
            faults = pageFaults(*opened, printedSheet(paper.code));
            EXPECT_TRUE(faults.isEmpty()) << "opened:\n" << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The tallest header and footer a page lays out: every text of 500 characters at the largest
// size, as the settings or a file may hold them. They take at most half the paper, in smaller
// sizes and with their last lines cut where even the smallest is too tall, keep their own
// gaps, and leave the type a question area that holds a row of its questions: every question
// the page then shows stands inside it, as printed.
TEST_P(EveryTypeHeader, TheTallestHeaderLeavesTheQuestionsARow)
{
    const QString className = QString::fromStdString(GetParam());
    for (const PaperSheet& paper : Papers()) {
        SCOPED_TRACE(paper.name);
        TypeWindow w(className, paper.code);
        ASSERT_TRUE(w.form());
        WorksheetForm& form = *w.form();
        SetTallestHeader(form);
        form.Generate();
        const clsPage& p = form.WS().Page();
        EXPECT_LE(HeaderAndFooterHeight(p), paper.height / 2 + 1e-3);
        const QStringList faults = headerFooterFaults(form, paper.code);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

        // The whole page check holds under it: every question of the page, and every line
        // joining them, stands inside the area the header and footer leave (the page holds
        // fewer or smaller questions, never cut ones), and the questions keep their own room.
        const QStringList page = pageFaults(form, printedSheet(paper.code));
        EXPECT_TRUE(page.isEmpty()) << page.join(QLatin1Char('\n')).toStdString();
    }
}

// A riddle one word too long for the column beside the picture (on A4) or one word short of
// it (on Letter and Legal, where the column is wider than 150), a field
// wrapped to its row, and a footer text wrapped onto lines of its own: the rows below stand
// clear of the lines the texts are drawn in, on screen as the page is made, in print, and
// after the page is saved and opened again.
TEST(EveryTypeHeader, RowsStandBelowTheLinesTheirTextsAreDrawnIn)
{
    const QString riddle = QStringLiteral("Why did the calculator go to school? It wanted to learn how to think for itself.");
    QString longField;
    while (longField.size() < 160)
        longField += QStringLiteral("pupil name ");
    QString longFooter;
    while (longFooter.size() < 300)
        longFooter += QStringLiteral("homework due ");
    struct Case {
        const char* what;
        bool picture;
        QString field, footer;
    };
    const Case cases[] = {{"the riddle beside the picture", true, QStringLiteral("Name:"), QString()},
                          {"the riddle without the picture", false, QStringLiteral("Name:"), QString()},
                          {"a wrapped field and footer", true, longField, longFooter}};
    for (const Case& c : cases) {
        for (const PaperSheet& paper : Papers()) {
            SCOPED_TRACE(std::string(c.what) + " on " + paper.name);
            FormWindow<WorksheetForm> w("frmAddition", paper.code);
            WorksheetForm& form = *w.form;
            clsHdrFtr& h = form.WS().HdrFtr();
            h.General().blnAutoQuote = false;
            h.Labels(5).strCaption = riddle;
            h.Labels(0).strCaption = c.field;
            h.Labels(1).blnVisible = false;
            if (!c.footer.isEmpty())
                h.Labels(8).strCaption = c.footer, h.Labels(8).blnVisible = true;
            h.Picture().blnVisible = c.picture;
            SetupHdrFtr(form);
            form.AdjustLayout();
            auto onScreen = [](const WorksheetForm& f) {
                const Label* riddleLabel = f.lblHdrFtr(5);
                return riddleLabel->top() + lineHeight(riddleLabel->font()) * double(riddleLabel->lines().size()) + 5.25 -
                       f.lblHdrFtr(6)->top();
            };
            EXPECT_LE(onScreen(form), 1e-6);
            QStringList faults = headerFooterFaults(form, paper.code);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

            const auto opened = w.saveAndOpen();
            ASSERT_TRUE(opened);
            EXPECT_LE(onScreen(*opened), 1e-6) << "opened";
            for (int i : {0, 5, 6, 8})
                EXPECT_EQ(opened->lblHdrFtr(i)->lines().size(), form.lblHdrFtr(i)->lines().size()) << "lblHdrFtr(" << i << ")";
            faults = headerFooterFaults(*opened, paper.code);
            EXPECT_TRUE(faults.isEmpty()) << "opened:\n" << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// A text of `length` characters: words of a teacher's note, the note with line breaks of its
// own (a text from the settings or a file keeps them), or one unbroken run of letters.
enum class Text { Words, Lines, Unbroken };
QString textOfLength(int length, Text kind)
{
    const QString note = kind == Text::Words   ? QStringLiteral("Homework for Friday: every question, with the working shown. ")
                         : kind == Text::Lines ? QStringLiteral("Homework for Friday:\nevery question, with the working shown.\n")
                                               : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString text;
    while (text.size() < length)
        text += note;
    return text.left(length).trimmed();
}

// The header and footer texts at lengths up to the most the header and footer editor takes,
// at its smallest and largest sizes, on every paper: the footer's texts wrap onto more lines
// where one line does not hold them, keep apart, on the page and at size "8" or more, and the
// question area gives way above them; the header's rows keep their gaps below every line; a
// title without a blank breaks between its letters; and the header and footer together take
// no more than half the paper.
TEST(EveryTypeHeader, TextsOfEveryLengthTheEditorTakesKeepTheirGaps)
{
    struct Case {
        const char* what;
        std::vector<int> labels;  // the texts given the length
        Text kind = Text::Words;
        bool wholePage = true;  // the whole page checked, not only its header and footer
    };
    const Case cases[] = {{"the middle footer text", {8}},
                          {"the score", {9}},
                          {"the middle footer text and the score", {8, 9}},
                          {"an unbroken middle footer text", {8}, Text::Unbroken},
                          // (Sixteen lines leave Addition's sums too little room to keep their
                          // bars a point clear: the header and footer alone are looked at.)
                          {"the middle footer text in lines of its own", {8}, Text::Lines, false},
                          {"the fields", {0, 1}, Text::Words, false},
                          {"the fields in lines of their own", {0, 1}, Text::Lines, false},
                          {"the title", {4}, Text::Words, false},
                          {"an unbroken title", {4}, Text::Unbroken},
                          {"the riddle and the instructions", {5, 6}, Text::Words, false}};
    for (const Case& c : cases) {
        for (int length : {40, 120, 250, kMaxHeaderTextLength}) {
            for (float size : {3.75f, 12.0f}) {
                for (const PaperSheet& paper : Papers()) {
                    SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(length) + " characters at " +
                                 std::to_string(size) + " on " + paper.name);
                    TypeWindow w(QStringLiteral("frmAddition"), paper.code);
                    ASSERT_TRUE(w.form());
                    WorksheetForm& form = *w.form();
                    clsHdrFtr& h = form.WS().HdrFtr();
                    h.General().blnAutoQuote = false;
                    h.Labels(8).blnVisible = true;
                    for (int i : c.labels) {
                        h.Labels(i).strCaption = textOfLength(length, c.kind);
                        h.Labels(i).sngFontSize = size;
                        h.Labels(i).blnVisible = true;
                    }
                    SetupHdrFtr(form);
                    form.AdjustLayout();
                    form.Answers();
                    const QStringList faults = c.wholePage ? pageFaults(form, printedSheet(paper.code))
                                                           : headerFooterFaults(form, paper.code);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                    const auto& p = form.WS().Page();
                    EXPECT_LE(p.sngWrkSpcTop + p.sngWrkSpcHeight + 12, form.linHdrFtr(3)->y1() + 1e-3);
                    EXPECT_LE(HeaderAndFooterHeight(p), p.sngPaperHeight / 2 + 1e-3);
                }
            }
        }
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// Option sets outside the options the page check runs, kept as fixed cases: each page, the
// answer key as the printer draws it, passes the whole page check. They hold a graph's axis
// to numbers judged together for the room beside the grid (judged one by one, an axis shows
// 0 to 90, hides 100, shows 110 and hides the rest), the side numbers of low, flat figures
// (and of figures in rows too low for three lines of numbers) off their edges, and those of
// every figure a point clear of edges printed wider than the default, and after the font or
// the lines change under them.
struct FixedPage {
    const char* what;
    const char* type;
    int paper;
    OptionSetter options;       // with the count at the type's maximum; none: the page a new window makes
    int perRow = 0;             // "Questions Per Row:" asked for (0: not)
    int lineWidth = 0;          // the printed width of the lines chosen (0: as a new window has it)
    bool changedAfter = false;  // the line width or font size chosen after the page is made
    const char* fontSize = nullptr;
    int pages = 1;
    int count = 0;  // the question count, where not the type's maximum
};

TEST(FixedOptionPages, PassThePageCheck)
{
    const auto graph = [](int rows, int columns, const char* startY, const char* stepY, bool mirror) {
        return [=](WorksheetForm& f) {
            option(f, n("optCoordinates"), 0);
            text(f, n("txtLines"), 0, QString::number(rows));
            text(f, n("txtLines"), 1, QString::number(columns));
            text(f, n("txtStartAtY"), 0, QString::fromLatin1(startY));
            text(f, n("txtIncrementY"), 0, QString::fromLatin1(stepY));
            check(f, n("chkMirrorCoordinates"), 0, mirror);
        };
    };
    const OptionSetter everyUnit = [](WorksheetForm& f) {
        WidestOptions().at(f.typeInfo().className)(f);
        for (int k = 0; k < 8; ++k)
            check(f, n("chkUnits"), k);
    };
    const OptionSetter yards = [](WorksheetForm& f) {
        for (int k = 0; k < 8; ++k)
            check(f, n("chkUnits"), k, k == 6);
    };
    const OptionSetter eightTriangles = [](WorksheetForm& f) {
        option(f, n("optActivity"), 2);
        check(f, n("chkShapes"), 0, false);
        check(f, n("chkShapes"), 1);
        check(f, n("chkShapes"), 2, false);
    };
    const FixedPage cases[] = {
        {"a bar graph up to 200: 20 x 20 lines, Y from 0 by 10", "frmGraphPaper", 1, graph(20, 20, "0", "10", false)},
        {"30 x 40 lines, Y from -10 by 5, mirrored", "frmGraphPaper", 1, graph(30, 40, "-10", "5", true)},
        {"the widest figures in every unit, 2 per row", "frmPerimeterArea", 1, everyUnit, 2, 0, false, nullptr, 8},
        {"the widest figures in every unit, 2 per row, lines 8 wide", "frmPerimeterArea", 5, everyUnit, 2, 8, false,
         nullptr, 8},
        {"the page a new window makes, lines 8 wide", "frmPerimeterArea", 1, {}, 0, 8, false, nullptr, 8},
        {"the page a new window makes, lines then made 16 wide", "frmPerimeterArea", 1, {}, 0, 16, true, nullptr, 4},
        {"the widest figures, 2 per row, lines then made 16 wide", "frmPerimeterArea", 5, everyUnit, 2, 16, true,
         nullptr, 4},
        {"the page a new window makes, font then made \"20\"", "frmPerimeterArea", 1, {}, 0, 0, true, "20", 4},
        {"figures in yards, font \"26\", lines 16 wide", "frmPerimeterArea", 1, yards, 0, 16, false, "26", 4, 6},
        {"eight triangles, 1 per row, font \"14\"", "frmPerimeterArea", 9, eightTriangles, 1, 0, false, "14", 4, 8},
    };
    for (const FixedPage& c : cases) {
        for (int page = 1; page <= c.pages; ++page) {
            SCOPED_TRACE(std::string(c.type) + ", " + c.what + ", paper " + std::to_string(c.paper) + ", page " +
                         std::to_string(page));
            TypeWindow w(QString::fromLatin1(c.type), c.paper, 800 + page);
            ASSERT_TRUE(w.form());
            WorksheetForm& f = *w.form();
            const auto chooseLinesAndFont = [&] {
                if (c.lineWidth > 0) {
                    f.WS().Lines().intPrintWidth = static_cast<Integer>(c.lineWidth);
                    f.WS().Lines().intBorderWidth = static_cast<Integer>(BorderWidthForPrintWidth(c.lineWidth));
                    ApplyLineSettings(f);
                }
                if (c.fontSize) {
                    f.WS().Font().sngSize = GetScreenFontSize(QString::fromLatin1(c.fontSize));
                    ApplyFontSettings(f);
                }
            };
            {
                const LoadingGuard loading;
                if (c.options) {
                    c.options(f);
                    TypeWindow::setMaximumCount(f);
                    if (c.count > 0)
                        f.txtQuestions()->setText(QString::number(c.count));
                }
                if (c.perRow > 0)
                    TypeWindow::askPerRow(f, c.perRow);
                if (!c.changedAfter)
                    chooseLinesAndFont();
            }
            f.Generate();
            if (c.changedAfter) {
                chooseLinesAndFont();
                f.FinalLayout();
            }
            f.Answers();
            expectSoundPage(w, c.paper,
                            QStringLiteral("fixed_%1_%2_%3_").arg(QString::fromLatin1(c.type)).arg(&c - cases).arg(page));
        }
    }
}

// Option sets a teacher may choose, each on the paper named, the key as the printer draws
// it: the page check finds nothing on them. They hold addends whose commas stand near the
// figures below, with the sum rule under the last of them (small print in columns), answers
// of three decimals, the widest the options give, on their lines, and "100" in its ring.
struct OptionCase {
    const char* what;
    const char* type;
    int paper;
    int perRow;  // "Questions Per Row:" asked for (0: not ticked)
    OptionSetter options;
};

TEST(EveryTypePageCases, TeachersOptionSetsPassThePageCheck)
{
    // Multiple Addends in columns: four-figure numbers with every number of decimals, two to
    // six addends.
    const auto addendColumns = [](const char* low, const char* high, bool bank) -> OptionSetter {
        return [low, high, bank](WorksheetForm& f) {
            option(f, n("optLayout"), 0);
            range(f, n("txtRange"), n(low), n(high));
            for (int k = 0; k <= 5; ++k)
                check(f, n("chkDecimals"), k);
            for (int k = 2; k <= 6; ++k)
                check(f, n("chkAddends"), k);
            check(f, n("chkAnswerBank"), 0, bank);
        };
    };
    const OptionCase cases[] = {
        {"Multiple Addends in columns, every decimal, 2 to 6 addends", "frmAddition", 1, 9,
         addendColumns("1000", "9999", false)},
        {"Multiple Addends in columns, 1 to 99,999, answer bank", "frmAddition", 1, 9,
         addendColumns("1", "99999", true)},
        {"Percent of Numbers, every number of decimals", "frmPercentNumbers", 1, 9,
         [](WorksheetForm& f) {
             for (int k = 0; k <= 4; ++k)
                 check(f, n("chkDecimals"), k);
         }},
        {"Quick Facts across", "frmQuickFacts", 1, 0, [](WorksheetForm& f) { option(f, n("optOrientation"), 1); }},
    };
    int row = 0;
    for (const OptionCase& c : cases) {
        ++row;
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.perRow) + " per row, paper " +
                         std::to_string(c.paper) + ", seed " + std::to_string(seed));
            TypeWindow w(QString::fromLatin1(c.type), c.paper, 800 + seed);
            ASSERT_TRUE(w.form());
            {
                const LoadingGuard loading;
                c.options(*w.form());
                TypeWindow::setMaximumCount(*w.form());
                if (c.perRow > 0)
                    TypeWindow::askPerRow(*w.form(), c.perRow);
            }
            w.form()->Generate();
            w.form()->Answers();
            expectSoundPage(w, c.paper,
                            QStringLiteral("%1_case%2_seed%3_").arg(QString::fromLatin1(c.type)).arg(row).arg(seed));
        }
    }
}

// The check itself: on a graph whose axes pass it, a number hidden from its axis is found,
// and so is the 0 of an axis shown every 2nd line without it; every 2nd number from the 0
// hidden, the axis passes.
TEST(FixedOptionPages, CheckFindsANumberLeftOffItsAxis)
{
    TypeWindow w(n("frmGraphPaper"), 1);
    ASSERT_TRUE(w.form());
    WorksheetForm& f = *w.form();
    {
        const LoadingGuard loading;
        option(f, n("optCoordinates"), 0);
        text(f, n("txtStartAtY"), 0, n("-4"));
        text(f, n("txtIncrementY"), 0, n("2"));
    }
    f.Generate();
    f.Answers();
    const PrintedSheet sheet = printedSheet(1);
    ASSERT_TRUE(axisLabelsOffTheirStep(WholePage(f, sheet)).isEmpty());
    // Y ascends from "-4" at the bottom line (11) by 2: its "0" is label 9.
    ElementHost& host = f.host();
    host.get<Label>(n("lblYCoord"), 4)->setVisible(false);
    QStringList faults = axisLabelsOffTheirStep(WholePage(f, sheet));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("lblYCoord(4) \"10\" left out"))) << faults[0].toStdString();
    for (int k = 1; k <= 11; ++k)
        host.get<Label>(n("lblYCoord"), k)->setVisible((k - 9) % 2 == 0);
    EXPECT_TRUE(axisLabelsOffTheirStep(WholePage(f, sheet)).isEmpty());
    host.get<Label>(n("lblYCoord"), 9)->setVisible(false);
    faults = axisLabelsOffTheirStep(WholePage(f, sheet));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("lblYCoord(9) \"0\" left out"))) << faults[0].toStdString();
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The check itself: on a page that passes it, a text moved within a third of a point of the
// one before it, an answer moved past the end of its line on a page that shows its answers
// its own way (Percent of Numbers hides one term of each question), and a three-figure
// number set so large that it reaches its ring are found.
TEST(EveryTypePageCases, CheckFindsTextsCrowdingAnswersPastTheirLinesAndFiguresOnTheirRings)
{
    TypeWindow w(n("frmPercentNumbers"), 1, 801);
    ASSERT_TRUE(w.form());
    {
        const LoadingGuard loading;
        for (int k = 0; k <= 4; ++k)
            check(*w.form(), n("chkDecimals"), k);
        TypeWindow::setMaximumCount(*w.form());
    }
    w.form()->Generate();
    w.form()->Answers();
    const PrintedSheet sheet = printedSheet(1);
    ASSERT_TRUE(pageFaults(*w.form(), sheet).isEmpty());
    ElementHost& host = w.form()->host();

    Label* percent = host.get<Label>(n("lblFirstNum"), 3);
    Label* of = host.get<Label>(n("lblOperand"), 3);
    of->setLeft(percent->left() + textInk(percent->caption(), percent->font()).right() + 0.15 -
                textInk(of->caption(), of->font()).left());
    Label* answer = host.get<Label>(n("lblAnswer"), 2);
    answer->setLeft(host.get<Line>(n("ALine"), 2)->x2() - answer->width() / 2);
    Label* number = host.get<Label>(n("lblNumber"), 4);
    number->setCaption(n("100"));
    number->setFontSize(3.75);

    const WholePage whole(*w.form(), sheet);
    const QStringList crowding = textsOnTexts(whole), past = answersPastTheirLines(whole);
    const QStringList rings = textsOnTheirRings(whole);
    ASSERT_EQ(crowding.size(), 1) << crowding.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(crowding[0].contains(n("question 3's lblOperand(3)")) && crowding[0].contains(n("stands 0.3")))
        << crowding[0].toStdString();
    ASSERT_EQ(past.size(), 1) << past.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(past[0].startsWith(n("question 2's lblAnswer(2) text"))) << past[0].toStdString();
    ASSERT_EQ(rings.size(), 1) << rings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rings[0].startsWith(n("question 4's lblNumber(4) text \"100\""))) << rings[0].toStdString();
}

}  // namespace
}  // namespace tv::test::test_every_type_page

namespace tv::test::test_every_type_page {
namespace {

// The range rule: on a page of square roots with "No Decimals" from 10 to 100, a number below
// or above the range, or no square, or no whole number, is found; the ends themselves pass.
TEST(EveryTypePageCases, CheckFindsANumberOutsideItsRange)
{
    TypeWindow w(n("frmRoots"), 1, 804);
    ASSERT_TRUE(w.form());
    {
        const LoadingGuard loading;
        check(*w.form(), n("chkNoDecimals"), 0);
        range(*w.form(), n("txtRange"), n("100"), n("10"));
    }
    w.form()->Generate();
    ASSERT_TRUE(numbersOutsideTheirRange(*w.form()).isEmpty());
    const struct {
        const char* shown;
        const char* fault;  // none: it passes
    } cases[] = {
        {"16", nullptr},  {"100", nullptr}, {"9", ", outside its range 10 to 100"},
        {"121", ", outside its range 10 to 100"}, {"50", ", no whole number's power of 2"},
        {"16.5", ", no whole number"},
    };
    Label* number = w.form()->host().get<Label>(n("lblFirstNum"), 3);
    for (const auto& c : cases) {
        number->setCaption(n(c.shown));
        const QStringList faults = numbersOutsideTheirRange(*w.form());
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << c.shown << ": " << faults.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        EXPECT_EQ(faults, QStringList{QStringLiteral("question 3's lblFirstNum(3) shows \"%1\"%2").arg(n(c.shown), n(c.fault))});
    }
}

// The key's numbers: a number with a run of 9s at the end of its decimals, or a run of 0s
// before a stray last digit, is a residue wherever it stands; a small number's leading 0s,
// whole numbers and a rounded answer's own 9s are not. On a page whose type states its
// answers exactly (Roots), a printed answer that is not its exact text is found, as the cube
// root of 669,485,563,505,641 printed as 87,480.9999999999 is.
TEST(EveryTypePageCases, CheckFindsAnAnswerCarryingAResidue)
{
    const struct {
        const char* number;
        bool residue;
    } numbers[] = {
        {"87,480.9999999999", true}, {"0.30000000000000004", true}, {"2.50000000001", true},
        {"12.99999995", true},       {"0.0000001", false},          {"1,000,000", false},
        {"99.999999", false},        {"0.1000000", false},          {"316.2277660168", false},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(!residueIn(n(c.number), n(".")).why.isEmpty(), c.residue) << c.number;

    {  // one window at a time: each sets up the program state of its own
        TypeWindow roots(n("frmRoots"), 1, 802);
        ASSERT_TRUE(roots.form());
        {
            const LoadingGuard loading;
            check(*roots.form(), n("chkRoots"), 1);
            check(*roots.form(), n("chkNoDecimals"), 0);
            range(*roots.form(), n("txtRange"), n("1"), n("999999999999999"));
        }
        roots.form()->Generate();
        roots.form()->Answers();
        const PrintedSheet sheet = printedSheet(1);
        ASSERT_TRUE(keyNumberFaults(WholePage(*roots.form(), sheet)).isEmpty());
        ElementHost& host = roots.form()->host();
        host.get<Label>(n("lblFirstNum"), 2)->setCaption(n("669,485,563,505,641"));
        SetTagValue(host.get<Label>(n("lblNumber"), 2), n("Root"), n("3"));
        host.get<Label>(n("lblAnswer"), 2)->setCaption(n("87,480.9999999999"));
        const QStringList faults = keyNumberFaults(WholePage(*roots.form(), sheet));
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].startsWith(n("question 2's lblAnswer(2) prints \"87,480.9999999999\", its exact answer is \"87,481\"")))
            << faults[0].toStdString();
    }
    TypeWindow percent(n("frmPercentNumbers"), 1, 803);
    ASSERT_TRUE(percent.form());
    percent.form()->Generate();
    percent.form()->Answers();
    const PrintedSheet sheet = printedSheet(1);
    ASSERT_TRUE(keyNumberFaults(WholePage(*percent.form(), sheet)).isEmpty());
    percent.form()->host().get<Label>(n("lblAnswer"), 3)->setCaption(n("12.5000000001"));
    const QStringList faults = keyNumberFaults(WholePage(*percent.form(), sheet));
    ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults[0].startsWith(n("question 3's lblAnswer(3) prints \"12.5000000001\""))) << faults[0].toStdString();
    // A run comes through to the answer exactly where a number of the question holds its
    // digits in the same places, or is the answer times a power of ten; a question with nines
    // elsewhere excuses nothing.
    const struct {
        const char* answer;
        const char* given;
        bool excused;
    } runs[] = {
        {"0.9999999", "9.999999", true},           {"0.9999999", "9.99999", false},
        {"0.99999999", "999,999,999,999", false},  {"12.99999995", "12.9999999512", true},
        {"12.99999995", "99,999,999.9999", false}, {"2.500000001", "2.500000001", true},
        {"2.500000001", "2.5", false},              {"0.0000000999999999", "0.0000000999999999", true},
    };
    for (const auto& r : runs) {
        percent.form()->host().get<Label>(n("lblAnswer"), 3)->setCaption(n(r.answer));
        percent.form()->host().get<Label>(n("lblSecondNum"), 3)->setCaption(n(r.given));
        const QStringList found = keyNumberFaults(WholePage(*percent.form(), sheet));
        EXPECT_EQ(found.size(), r.excused ? 0u : 1u) << r.answer << " given " << r.given << ": "
                                                      << found.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
}  // namespace tv::test::test_every_type_page
