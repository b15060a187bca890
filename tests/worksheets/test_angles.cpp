// Angles: every angle's tags, class and answer against the test's own reading over seeded
// pages of every option set on Letter, A4 and Legal; the figure drawn on the page (rays
// at the base and at base + sweep, the arc of 0.4 of the ray length between them) read
// back from the canvas and found again, at twice the scale, on paper; the page saved and
// opened; the pages drawn to look at.
#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>
#include <set>

#include "app/PageSetup.h"
#include "page_output.h"
#include "support/sweep.h"
#include "window_fixture.h"
#include "worksheets/page_check.h"
#include "worksheets/measurement/frmAngles.h"

namespace test_angles {

using namespace tv;
using namespace tv::test;

namespace {

using AnglesWindow = FormWindow<frmAngles>;
const QString kMark = QString(QChar(0x00BA));

QString classOf(int d)
{
    return d < 90 ? "Acute" : d == 90 ? "Right" : d < 180 ? "Obtuse" : d == 180 ? "Straight" : "Reflex";
}

TEST(AnglesTexts, ClassesAndAnswers)
{
    const struct {
        int degrees;
        const char* cls;
    } classes[] = {{1, "Acute"}, {89, "Acute"}, {90, "Right"}, {91, "Obtuse"}, {179, "Obtuse"},
                   {180, "Straight"}, {181, "Reflex"}, {359, "Reflex"}};
    for (const auto& c : classes)
        EXPECT_EQ(frmAngles::AngleClass(c.degrees), QString::fromLatin1(c.cls)) << c.degrees;
    EXPECT_EQ(frmAngles::AnswerText(0, 135, "Obtuse"), "Obtuse");
    EXPECT_EQ(frmAngles::AnswerText(1, 135, "Obtuse"), "135" + kMark);
    EXPECT_EQ(frmAngles::AnswerText(2, 135, "Obtuse"), "135" + kMark + " Obtuse");
    EXPECT_NE(kMark, QString(QChar(0x00B0)));  // the masculine ordinal, not the degree sign
}

// A canvas line's direction as DrawLineAtAngle counts it: 0 down, 90 right.
double directionOf(const DrawnGraphic& g)
{
    const double a = std::atan2(g.p2.x() - g.p1.x(), g.p2.y() - g.p1.y()) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}
double turn(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

struct AngleOptions {
    const char* name;
    int activity;
    bool inside;
    int count;
    int perRow;  // 0: the count's rule
};

const AngleOptions kSets[] = {
    {"ClassifyInside", 0, true, 12, 0},   {"MeasureAll", 1, false, 12, 0},
    {"BothInsideThreePerRow", 2, true, 12, 3}, {"BothAllSeven", 2, false, 7, 0},
    {"MeasureAllTwo", 1, false, 2, 0},    {"ClassifyAllFivePerRow", 0, false, 10, 5},
};

void setOptions(frmAngles& f, const AngleOptions& o)
{
    App().IsLoading = true;
    f.txtQuestions()->setText(QString::number(o.count));
    f.host().get<OptionButton>(QStringLiteral("optActivities"), o.activity)->setValue(true);
    f.host().get<CheckBox>(QStringLiteral("chkInsideAngles"))->setValue(o.inside ? vbChecked : vbUnchecked);
    f.chkQuestionsPerRow()->setValue(o.perRow ? vbChecked : vbUnchecked);
    f.txtQuestionsPerRow()->setText(QString::number(o.perRow));
    App().IsLoading = false;
}

// The three drawings of each angle on the canvas, in question order.
struct Figure {
    const DrawnGraphic *first, *second, *arc;
};
std::vector<Figure> figuresOf(const PictureBox* page)
{
    std::vector<const DrawnGraphic*> lines, arcs;
    for (const DrawnGraphic& g : page->graphics()) {
        if (g.kind == DrawnGraphic::Kind::Line)
            lines.push_back(&g);
        else if (g.kind == DrawnGraphic::Kind::Arc && g.sweepAngle < 360)
            arcs.push_back(&g);
    }
    std::vector<Figure> figures;
    for (std::size_t k = 0; k < arcs.size() && 2 * k + 1 < lines.size(); ++k)
        figures.push_back({lines[2 * k], lines[2 * k + 1], arcs[k]});
    return figures;
}

void checkPage(AnglesWindow& w, const AngleOptions& o, std::set<int>* seen)
{
    const int n = w->WS().Page().intQuestions;
    ASSERT_EQ(n, o.count);
    const int perRow = o.perRow ? o.perRow : n <= 2 ? 1 : n <= 6 ? 2 : n <= 11 ? 3 : 4;
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, perRow);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, (n + perRow - 1) / perRow);
    // Circles are arcs of 360: the numbers' rings, not figures.
    const std::vector<Figure> figures = figuresOf(w->picWorksheet());
    ASSERT_EQ(int(figures.size()), n);
    w->Answers();
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(QStringLiteral("angle %1 of %2").arg(i).arg(n).toStdString());
        const Label* number = w.label("lblNumber", i);
        const Line* center = w.line("linCenter", i);
        const int degrees = number->tagValue(u"Angle").toInt();
        if (seen)
            seen->insert(degrees);
        EXPECT_GE(degrees, 1);
        EXPECT_LE(degrees, o.inside ? 180 : 359);
        EXPECT_EQ(number->tagValue(u"TypeAngle"), classOf(degrees));
        EXPECT_EQ(center->tagValue(u"Sweep").toInt(), degrees);
        const int base = center->tagValue(u"Base").toInt();
        EXPECT_EQ(base % 90, 0);
        EXPECT_TRUE(base >= 0 && base <= 270);
        const double length = center->tagValue(u"Length").toDouble();
        EXPECT_GT(length, 10);
        const QString expected = o.activity == 0 ? classOf(degrees)
                                 : o.activity == 1 ? QString::number(degrees) + kMark
                                                   : QString::number(degrees) + kMark + " " + classOf(degrees);
        const Label* answer = w.label("lblAnswer", i);
        EXPECT_EQ(answer->caption(), expected);
        EXPECT_TRUE(answer->visible());
        // The figure: both rays from the vertex, the second the angle counter-clockwise from
        // the first as the page shows it, the arc between them at 0.4 of the ray length.
        const Figure& f = figures[std::size_t(i - 1)];
        const QPointF vertex(center->x1(), center->y1());
        EXPECT_EQ(f.first->p1, vertex);
        EXPECT_EQ(f.second->p1, vertex);
        EXPECT_NEAR(std::hypot(f.first->p2.x() - vertex.x(), f.first->p2.y() - vertex.y()), length, 1e-6);
        EXPECT_LT(turn(directionOf(*f.first), base), 1e-6);
        const auto screenAngle = [&](const DrawnGraphic* g) {
            return std::atan2(-(g->p2.y() - g->p1.y()), g->p2.x() - g->p1.x()) * 180 / M_PI;
        };
        EXPECT_NEAR(std::fmod(screenAngle(f.second) - screenAngle(f.first) + 720, 360.0), degrees, 1e-6);
        EXPECT_NEAR(f.arc->box.center().x(), vertex.x(), 1e-9);
        EXPECT_NEAR(f.arc->box.center().y(), vertex.y(), 1e-9);
        EXPECT_NEAR(f.arc->box.width(), 2 * 0.4 * length, 1e-9);
        EXPECT_LT(turn(f.arc->startAngle, screenAngle(f.first)), 1e-6);
        EXPECT_NEAR(f.arc->sweepAngle, degrees, 1e-9);
        // The figure in its cell, above its answer; the answer inside the cell.
        const Shape* cell = w.get<Shape>("Shape2", i);
        EXPECT_GE(vertex.x() - length, cell->left() - 1e-6);
        EXPECT_LE(vertex.x() + length, cell->left() + cell->width() + 1e-6);
        EXPECT_GE(vertex.y() - length, cell->top() - 1e-6);
        const bool clearOfAnswer = vertex.x() - length > answer->left() + answer->width();
        EXPECT_LE(vertex.y() + length, (clearOfAnswer ? w.line("ALine", i)->y1() : answer->top()) + 1e-6);
        EXPECT_LE(answer->left() + answer->width(), cell->left() + cell->width() + 1e-6);
    }
    w->ClearAnswers();
    for (int i = 1; i <= n; ++i)
        EXPECT_FALSE(w.label("lblAnswer", i)->visible());
}

class AnglesSweep : public ::testing::TestWithParam<AngleOptions> {};

TEST_P(AnglesSweep, FiguresClassesAndAnswersAgree)
{
    const AngleOptions& o = GetParam();
    const int papers[3] = {Letter, A4, Legal};
    std::set<int> seen;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        AnglesWindow w("frmAngles", papers[p], false, 7300 + p);
        setOptions(*w, o);
        for (int page = p; page < Sweep(1000); page += 3) {
            SCOPED_TRACE(page);
            w->Generate();
            checkPage(w, o, &seen);
            if (HasFailure())
                return;
        }
    }
    // Every class that the options allow comes up; never 0 degrees.
    std::set<QString> classes;
    for (int d : seen)
        classes.insert(classOf(d));
    EXPECT_EQ(int(classes.size()), o.inside ? 4 : 5);
    EXPECT_EQ(seen.count(0), 0u);
}

INSTANTIATE_TEST_SUITE_P(OptionSets, AnglesSweep, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<AngleOptions>& info) { return std::string(info.param.name); });

// The printer draws each figure from the line's tags as the canvas does, at twice the
// scale: the same rays and the same arc.
TEST(AnglesPrint, RaysAndArcsOnPaperAreThoseOfThePage)
{
    AnglesWindow w("frmAngles");
    for (int page = 0; page < 20; ++page) {
        w->Generate();
        const std::vector<Figure> figures = figuresOf(w->picWorksheet());
        const auto [sheet, key] = printBoth(*w);
        for (const Figure& f : figures) {
            for (const DrawnGraphic* ray : {f.first, f.second}) {
                bool found = false;
                for (const PrintOp& op : sheet)
                    found = found || (op.kind == PrintOp::Kind::Line &&
                                      std::abs(op.p1.x() - (2 * ray->p1.x() - kH)) < 1e-6 &&
                                      std::abs(op.p1.y() - 2 * ray->p1.y()) < 1e-6 &&
                                      std::abs(op.p2.x() - (2 * ray->p2.x() - kH)) < 1e-6 &&
                                      std::abs(op.p2.y() - 2 * ray->p2.y()) < 1e-6);
                EXPECT_TRUE(found) << "a ray of the page is not on paper";
            }
            bool arc = false;
            for (const PrintOp& op : sheet)
                arc = arc || (op.kind == PrintOp::Kind::Arc && std::abs(op.sweepDeg - f.arc->sweepAngle) < 1e-9 &&
                              std::abs(op.startDeg - f.arc->startAngle) < 1e-9 &&
                              std::abs(op.rect.center().x() - (2 * f.arc->box.center().x() - kH)) < 1e-6 &&
                              std::abs(op.rect.center().y() - 2 * f.arc->box.center().y()) < 1e-6 &&
                              std::abs(op.rect.width() - 2 * f.arc->box.width()) < 1e-6);
            EXPECT_TRUE(arc) << "an arc of the page is not on paper";
        }
    }
}

// A number per row too many for the page's width gives way to the most that fit, and the note
// under the box says so: at 12 and at 29 per row (which the box takes as 12, the most questions
// a page holds) the figures stand apart with rays of a readable length, every answer line runs
// forward from its number and holds its answer, and the answer key passes the page check; asked
// for the number it took, the page takes it and says nothing.
TEST(AnglesPerRow, TakesOnlyANumberPerRowThatFits)
{
    for (const PaperSheet& paper : Papers()) {
        for (int activity : {0, 2}) {
            for (int asked : {12, 29}) {
                SCOPED_TRACE(std::string(paper.name) + ", activity " + std::to_string(activity) + ", " +
                             std::to_string(asked) + " per row");
                TypeWindow w(QStringLiteral("frmAngles"), paper.code, 7400 + asked);
                WorksheetForm& f = *w.form();
                {
                    const LoadingGuard loading;
                    option(f, QStringLiteral("optActivities"), activity);
                    TypeWindow::askPerRow(f, asked);
                }
                f.Generate();
                f.Answers();
                const auto noteText = [&] {
                    const QLabel* note = f.perRowNote();
                    return note && !note->isHidden() ? note->text() : QString();
                };
                const int perRow = f.WS().Page().intQuestionsPerRow;
                const int inBox = std::min(asked, 12);
                EXPECT_EQ(f.txtQuestionsPerRow()->text(), QString::number(inBox));
                EXPECT_LT(perRow, inBox);
                EXPECT_EQ(f.WS().Page().intRowsPerPage, (12 + perRow - 1) / perRow);
                EXPECT_EQ(noteText(), WorksheetForm::PerRowNoteText(inBox, perRow));
                std::vector<QRectF> figures;
                for (int i = 1; i <= 12; ++i) {
                    SCOPED_TRACE(i);
                    const Line* line = f.host().get<Line>(QStringLiteral("ALine"), i);
                    const Label* answer = f.host().get<Label>(QStringLiteral("lblAnswer"), i);
                    EXPECT_GT(line->x2(), line->x1());
                    EXPECT_GE(answer->left(), line->x1());
                    EXPECT_LE(answer->left() + answer->width(), line->x2() + 1e-9);
                    const Line* center = f.host().get<Line>(QStringLiteral("linCenter"), i);
                    const double length = center->tagValue(u"Length").toDouble();
                    EXPECT_GE(length, frmAngles::kLeastRay);
                    figures.emplace_back(center->x1() - length, center->y1() - length, 2 * length, 2 * length);
                }
                for (std::size_t a = 0; a < figures.size(); ++a)
                    for (std::size_t b = a + 1; b < figures.size(); ++b)
                        EXPECT_FALSE(figures[a].intersects(figures[b])) << "figures " << a + 1 << " and " << b + 1;
                const QStringList faults = page_check::pageFaults(f, printedSheet(paper.code));
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                if (renderDirSet())
                    savePagePicture(f, qgetenv("TV_RENDER_DIR"),
                                    QStringLiteral("angles_%1_%2_%3_per_row").arg(paper.name).arg(activity).arg(asked));
                text(f, QStringLiteral("txtQuestionsPerRow"), 0, QString::number(perRow));
                f.Generate();
                EXPECT_EQ(f.WS().Page().intQuestionsPerRow, perRow);
                EXPECT_EQ(noteText(), QString());
            }
        }
    }
}

TEST(AnglesWindow, QuestionsPerRowAndNumbering)
{
    AnglesWindow w("frmAngles");
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 4);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 3);
    w->txtQuestionsPerRow()->setText(QStringLiteral("3"));
    w->chkQuestionsPerRow()->click();
    EXPECT_TRUE(w->txtQuestionsPerRow()->enabled());
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 3);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 4);
    w->txtQuestionsPerRow()->setText(QStringLiteral("0"));
    w->Generate();
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 4);
    // A change of numbering draws new angles.
    QStringList before;
    for (int i = 1; i <= 12; ++i)
        before << w.line("linCenter", i)->tag();
    w.get<OptionButton>("optNumbering", 2)->click();
    QStringList after;
    for (int i = 1; i <= 12; ++i)
        after << w.line("linCenter", i)->tag();
    EXPECT_NE(before, after);
    EXPECT_EQ(w->WS().Page().intNumbering, 2);
}

// A font change from the main window lays the page out again: the same angles, drawn
// again, the answers under their squares in their new size, their lines lower by as much as
// they grew.
TEST(AnglesWindow, AFontChangeKeepsTheAngles)
{
    AnglesWindow w("frmAngles");
    QStringList before;
    for (int i = 1; i <= 12; ++i)
        before << w.line("linCenter", i)->tagValue(u"Base") + "/" + w.line("linCenter", i)->tagValue(u"Sweep");
    const double answerTop = w.label("lblAnswer", 1)->top();
    const double answerHeight = w.label("lblAnswer", 1)->height();
    const double lineY = w.line("ALine", 1)->y1();
    w->WS().Font().sngSize = 12;
    ApplyFontSettings(*w);
    w->FinalLayout();
    QStringList after;
    for (int i = 1; i <= 12; ++i)
        after << w.line("linCenter", i)->tagValue(u"Base") + "/" + w.line("linCenter", i)->tagValue(u"Sweep");
    EXPECT_EQ(before, after);
    EXPECT_DOUBLE_EQ(w.label("lblAnswer", 1)->top(), answerTop);
    EXPECT_GT(w.label("lblAnswer", 1)->height(), answerHeight);
    EXPECT_NEAR(w.line("ALine", 1)->y1() - lineY, w.label("lblAnswer", 1)->height() - answerHeight, 1e-6);
    EXPECT_EQ(figuresOf(w->picWorksheet()).size(), 12u);
}

TEST(AnglesWindow, SavedAndOpenedTheAnglesAreDrawnAgainFromTheirTags)
{
    AnglesWindow w("frmAngles", Legal);
    setOptions(*w, kSets[3]);
    w->Generate();
    const auto opened = w.saveAndOpen();
    const std::vector<Figure> a = figuresOf(w->picWorksheet());
    const std::vector<Figure> b = figuresOf(opened->picWorksheet());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].first->p2, b[k].first->p2);
        EXPECT_EQ(a[k].second->p2, b[k].second->p2);
        EXPECT_EQ(a[k].arc->box, b[k].arc->box);
    }
    opened->Answers();
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(opened->host().get<Label>(QStringLiteral("lblAnswer"), i)->caption(), w.label("lblAnswer", i)->caption());
}

TEST(AnglesRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    const AngleOptions oneARow{"OneARow", 2, false, 12, 1};
    for (const AngleOptions& o : {kSets[2], kSets[4], oneARow}) {
        AnglesWindow w("frmAngles");
        setOptions(*w, o);
        w->Generate();
        w->Answers();
        w.savePage(dir, QStringLiteral("angles_%1_key").arg(QString::fromLatin1(o.name)));
    }
}

}  // namespace

}  // namespace test_angles
