// "Questions Per Row:" set by the teacher, in types of each kind of layout: the page keeps
// that many to a row wherever they fit at some print size; where they fit at none, it takes
// the most that fit at the smallest size, laid out as if the teacher had asked for that
// many. The box, and the worksheet file, keep what the teacher typed.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "support/every_type.h"
#include "worksheets/window_fixture.h"

#include "platform/page/Fonts.h"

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
const Case kCases[] = {
    {"frmOrdering", 5, 7, 7, "lblFirstNum"},
    {"frmRounding", 12, 7, 7, "lblFirstNum"},
    {"frmExponents", 40, 7, 7, "lblFirstNum"},
    {"frmRoots", 12, 4, 4, "lblFirstNum"},
    {"frmFractionsCompare", 5, 9, 9, "lblNum1"},
    {"frmPlaceValue", 5, 7, 4, "lblFirstNum"},
    {"frmPlaceValue", 40, 7, 4, "lblFirstNum"},
    {"frmFractionsMultDiv", 12, 7, 4, "lblNum1"},
    {"frmMetricMeasure", 40, 7, 5, "lblFirstNum"},
    {"frmMultipleOperations", 12, 9, 6, "lblEql"},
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

}  // namespace test_questions_per_row
