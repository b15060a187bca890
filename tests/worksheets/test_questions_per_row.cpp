// "Questions Per Row:" set by the teacher, in types of each kind of layout: the page keeps
// that many to a row wherever they fit at some print size; where they fit at none, it takes
// the most that fit at the smallest size, laid out as if the teacher had asked for that
// many. The box, and the worksheet file, keep what the teacher typed.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "support/every_type.h"
#include "worksheets/window_fixture.h"

#include "platform/page/Fonts.h"
#include "platform/controls/ListGrid.h"
#include "worksheets/measurement/frmUSMeasure.h"
#include "worksheets/operations/frmMultipleOperations.h"

namespace test_questions_per_row {

using namespace tv;
using namespace tv::test;

namespace {

// What the page shows of its grid: questions per row, rows, and the print size of the
// question texts (the smallest among `measured`(1..n), shown or not, labels that take the
// worksheet's size while the page fits at it).
struct Grid {
    int perRow = 0;
    int rows = 0;
    double size = 0;
    bool operator==(const Grid&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Grid& g)
{
    return out << g.perRow << " per row in " << g.rows << " rows at size " << g.size;
}

Grid gridOf(WorksheetForm& f, const char* measured)
{
    const clsPage& page = f.WS().Page();
    Grid g{page.intQuestionsPerRow, page.intRowsPerPage, 1e9};
    for (int i = 1; i <= page.intQuestions; ++i)
        if (const Label* l = f.host().get<Label>(QString::fromLatin1(measured), i))
            g.size = std::min(g.size, l->fontSize());
    return g;
}

// The same questions laid out again with `perRow` in the box.
Grid relaidWith(WorksheetForm& f, int perRow, const char* measured)
{
    text(f, n("txtQuestionsPerRow"), 0, QString::number(perRow));
    f.FinalLayout();
    return gridOf(f, measured);
}

struct Case {
    const char* type;
    int count;
    int perRow;   // what the teacher asks for
    int columns;  // what the page lays out (fewer: the teacher's number fits at no size)
    const char* measured;
};

// Numeration, fraction, measure, template and figure layouts, with numbers per row that fit
// as asked (also more than the count: one row of 5 in 9 columns) and numbers that do not.
// Whether they fit is a matter of the widest question the options give: a rounding to tens
// of 10 to 100 may ask for 100 = 100, a cube of 10 for 1,000, a square root for eleven
// figures, a template n+n*n of 1 to 10 for every number a 10 and an answer of three figures,
// and those do not stand 7 (4, 6) across at size "8".
const Case kCases[] = {
    {"frmOrdering", 5, 7, 7, "lblFirstNum"},
    {"frmRounding", 12, 6, 6, "lblFirstNum"},
    {"frmRounding", 12, 7, 6, "lblFirstNum"},
    {"frmExponents", 40, 6, 6, "lblFirstNum"},
    {"frmExponents", 40, 7, 6, "lblFirstNum"},
    {"frmRoots", 12, 3, 3, "lblFirstNum"},
    {"frmRoots", 12, 4, 3, "lblFirstNum"},
    {"frmFractionsCompare", 5, 9, 9, "lblNum1"},
    {"frmPlaceValue", 5, 7, 4, "lblFirstNum"},
    {"frmPlaceValue", 40, 7, 4, "lblFirstNum"},
    {"frmFractionsMultDiv", 12, 7, 4, "lblNum1"},
    {"frmMetricMeasure", 40, 7, 5, "lblFirstNum"},
    {"frmMultipleOperations", 12, 9, 5, "lblEql"},
    {"frmMeasuringShapes", 12, 9, 4, "lblWidth"},
    {"frmPerimeterArea", 12, 9, 3, "lblFirstNum"},
};

}  // namespace

TEST(QuestionsPerRow, TheTeachersNumberWhereItFitsAndTheMostThatFitElsewhere)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.type) + ", " + std::to_string(c.count) + " questions at " +
                     std::to_string(c.perRow) + " per row");
        TypeWindow w(QString::fromLatin1(c.type));
        WorksheetForm& f = *w.form();
        {
            const LoadingGuard loading;
            f.txtQuestions()->setText(QString::number(c.count));
            TypeWindow::askPerRow(f, c.perRow);
        }
        f.Generate();
        ASSERT_EQ(f.WS().Page().intQuestions, c.count);
        const Grid asked = gridOf(f, c.measured);
        EXPECT_EQ(asked.rows, (c.count + asked.perRow - 1) / asked.perRow);
        // Never smaller than the smallest size the fitting takes anywhere.
        EXPECT_GE(asked.size, FittingFontSizes(f.WS().Font().sngSize).back() - 1e-9);
        EXPECT_EQ(asked.perRow, c.columns);
        if (c.columns < c.perRow) {
            // Just as if the teacher had asked for that many: the same grid, not in a smaller
            // print.
            EXPECT_EQ(relaidWith(f, c.columns, c.measured), asked);
            EXPECT_EQ(relaidWith(f, c.perRow, c.measured), asked);
        }
        EXPECT_EQ(f.txtQuestionsPerRow()->text(), QString::number(c.perRow));
        EXPECT_EQ(f.chkQuestionsPerRow()->value(), vbChecked);

        // Saved and opened: the box as the teacher left it, the page as it was laid out.
        QTemporaryDir dir;
        const std::unique_ptr<WorksheetForm> opened = SaveAndOpen(f, dir.filePath(QStringLiteral("per-row.tvw")));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->txtQuestionsPerRow()->text(), QString::number(c.perRow));
        EXPECT_EQ(opened->chkQuestionsPerRow()->value(), vbChecked);
        EXPECT_EQ(gridOf(*opened, c.measured), asked);
        EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();
    }
}

namespace {

// The note beside the box: its text, empty while it is hidden.
std::string noteOf(const WorksheetForm& f)
{
    const QLabel* note = f.perRowNote();
    return note && !note->isHidden() ? note->text().toStdString() : std::string();
}

// Every row of a template window's list checked.
void checkEveryTemplate(WorksheetForm& f)
{
    ListGrid* grid = static_cast<frmMultipleOperations&>(f).fg();
    for (int r = 0; r < grid->rows(); ++r)
        grid->setCellChecked(r, 1, flexChecked);
}

void everyTemplateAndDecimals(WorksheetForm& f)
{
    checkEveryTemplate(f);
    for (int k = 0; k <= 3; ++k)
        check(f, n("chkDecimals"), k);
}

// The options a number per row is asked at: the type's own or its widest, with its default
// question count or its most; some of one type only.
struct Options {
    const char* name;
    bool widest;
    bool most;
    const char* type = nullptr;  // the one type they are for
    OptionSetter set = {};
};
const Options kOptions[] = {
    {"default options", false, false},
    {"default options, most questions", false, true},
    {"widest options", true, true},
    // The linear measures too, whole multiples of the larger unit (once 4 or 5 per row).
    {"linear measures, no remainders", false, true, "frmUSMeasure",
     [](WorksheetForm& f) {
         static_cast<frmUSMeasure&>(f).Units().CheckNodes({5, 6, 7, 8, 9, 10});
         option(f, n("optRemainder"), frmUSMeasure::NoRemainders);
     }},
    // Every template of the file, short and long, with and without a division, drawn at
    // random into the page's lines (judged by the numbers drawn, the expressions would take 3,
    // 4 or 5 per row, the equations 3 or 4).
    {"every template", false, false, "frmMultipleOperations", checkEveryTemplate},
    {"every template, every number of decimals", false, true, "frmMultipleOperations", everyTemplateAndDecimals},
    {"every template, every number of decimals", false, true, "frmAlgebraEquations", everyTemplateAndDecimals},
    {"every template and letter, either side, 2 to 20", false, true, "frmAlgebraEquations",
     [](WorksheetForm& f) {
         checkEveryTemplate(f);
         range(f, n("txtRange"), n("2"), n("20"));
         for (int k = 0; k <= 8; ++k)
             check(f, n("chkVariable"), k);
         option(f, n("optVariableSide"), 2);
     }},
};

class PerRowOfTheOptions : public ::testing::TestWithParam<std::string> {};

std::string typeName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace

// One number per row for one set of options: the number the page takes in place of a
// teacher's 7 that does not fit is decided by what the options can give, not by the numbers
// drawn, so ten pages of the same options lay out as many per row, and the sheet opened
// again keeps it (judged by the numbers drawn, Comparing Numbers with 20 questions would take
// 5 or 6 per row and US Weights and Measures with 40 would take 4 or 5).
TEST_P(PerRowOfTheOptions, TenPagesOfTheSameOptionsTakeOneNumberPerRow)
{
    const QString className = QString::fromStdString(GetParam());
    for (const Options& o : kOptions) {
        if (o.type && className != QLatin1String(o.type))
            continue;
        SCOPED_TRACE(o.name);
        TypeWindow w(className);
        WorksheetForm& f = *w.form();
        if (!TypeWindow::hasPerRowBox(f))
            GTEST_SKIP() << "no \"Questions Per Row:\" box";
        {
            const LoadingGuard loading;
            if (o.widest)
                if (auto it = WidestOptions().find(className); it != WidestOptions().end())
                    it->second(f);
            if (o.set)
                o.set(f);
            if (o.most)
                TypeWindow::setMaximumCount(f);
            TypeWindow::askPerRow(f, 7);
        }
        std::set<int> perRow;
        for (int page = 0; page < 10; ++page) {
            f.Generate();
            perRow.insert(f.WS().Page().intQuestionsPerRow);
        }
        EXPECT_EQ(perRow.size(), 1u) << "per row: " << ::testing::PrintToString(perRow);
        if (perRow.size() != 1)
            continue;
        // The note beside the box tells the number the page takes.
        const std::string note = WorksheetForm::PerRowNoteText(7, *perRow.begin()).toStdString();
        EXPECT_EQ(noteOf(f), note);
        QTemporaryDir dir;
        const std::unique_ptr<WorksheetForm> opened = SaveAndOpen(f, dir.filePath(QStringLiteral("per-row.tvw")));
        ASSERT_TRUE(opened);
        opened->FinalLayout();
        EXPECT_EQ(opened->WS().Page().intQuestionsPerRow, *perRow.begin());
        EXPECT_EQ(noteOf(*opened), note);
        EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Built, PerRowOfTheOptions, ::testing::ValuesIn(BuiltTypeClasses()), typeName);

// The window says where the page lays out another number per row than the box asks for,
// and why, beside the box; it says nothing where the number stands or the box is not in
// force, and the sheet opened again says it as it was.
TEST(QuestionsPerRow, TheNoteBesideTheBoxSaysWhereTheNumberGivesWay)
{
    {
        TypeWindow w(QStringLiteral("frmComparing"));
        WorksheetForm& f = *w.form();
        EXPECT_EQ(noteOf(f), "");
        {
            const LoadingGuard loading;
            TypeWindow::askPerRow(f, 7);
        }
        f.Generate();
        ASSERT_EQ(f.WS().Page().intQuestionsPerRow, 5);
        EXPECT_EQ(noteOf(f), "7 do not fit across: 5 per row");
        QTemporaryDir dir;
        const std::unique_ptr<WorksheetForm> opened = SaveAndOpen(f, dir.filePath(QStringLiteral("note.tvw")));
        ASSERT_TRUE(opened);
        EXPECT_EQ(noteOf(*opened), "7 do not fit across: 5 per row");
        // A number that stands, and the box unchecked, say nothing.
        text(f, n("txtQuestionsPerRow"), 0, QStringLiteral("4"));
        f.FinalLayout();
        EXPECT_EQ(f.WS().Page().intQuestionsPerRow, 4);
        EXPECT_EQ(noteOf(f), "");
        text(f, n("txtQuestionsPerRow"), 0, QStringLiteral("7"));
        f.FinalLayout();
        EXPECT_EQ(noteOf(f), "7 do not fit across: 5 per row");
        check(f, n("chkQuestionsPerRow"), 0, false);
        EXPECT_EQ(noteOf(f), "");
    }
    {
        // Rows too low for a figure at the number asked take more to a row.
        TypeWindow w(QStringLiteral("frmPerimeterArea"));
        WorksheetForm& f = *w.form();
        {
            const LoadingGuard loading;
            TypeWindow::setMaximumCount(f);
            TypeWindow::askPerRow(f, 1);
        }
        f.Generate();
        const int laidOut = f.WS().Page().intQuestionsPerRow;
        ASSERT_GT(laidOut, 1);
        EXPECT_EQ(noteOf(f), "1 per row makes rows too low: " + std::to_string(laidOut) + " per row");
    }
}
}  // namespace test_questions_per_row
