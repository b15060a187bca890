// The Number Problems window: the template list, the deal-out of the checked templates,
// the count and range boxes, answers, wrapped questions on every paper (on the canvas and
// on the printer), and a saved sheet opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <map>
#include <memory>

#include "../print/print_test_page.h"
#include "layout_check.h"
#include "window_fixture.h"
#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/PageSetup.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/Random.h"
#include "platform/page/Fonts.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListGrid.h"
#include "platform/page/PageElements.h"
#include "print/PrintRoutines.h"
#include "worksheets/operations/frmNumberProblems.h"

namespace test_numberproblems_window {

using namespace tv;

namespace {

// A Number Problems window on a fresh program state with its settings in a temporary store.
struct ProblemsWindow : test::FormWindow<frmNumberProblems> {
    explicit ProblemsWindow(int paper = test::Letter, bool landscape = false)
        : FormWindow<frmNumberProblems>("frmNumberProblems", paper, landscape)
    {
    }
    ListGrid& grid() const { return *form->templateGrid(); }
    Label* label(const char* name, int i) const { return FormWindow::label(QString::fromLatin1(name), i); }
    Line* line(int i) const { return FormWindow::line(QStringLiteral("ALine"), i); }
    TextBox* box(const char* name, int i = 0) const { return FormWindow::box(QString::fromLatin1(name), i); }

    // Checks exactly the templates with these ids, sets count and range, and generates.
    void generate(const std::vector<int>& ids, int questions, const QString& low = QStringLiteral("2"),
                  const QString& high = QStringLiteral("10"))
    {
        for (int row = 0; row < grid().rows(); ++row) {
            const int id = grid().cellData(row, 2).toInt();
            grid().setCellChecked(row, 1, std::count(ids.begin(), ids.end(), id) ? flexChecked : flexUnchecked);
        }
        box("txtQuestions")->setText(QString::number(questions));
        box("txtRange", 0)->setText(low);
        box("txtRange", 1)->setText(high);
        form->Generate();
    }
};

// The template a question came from, known by the fixed words it opens with.
int templateOf(const QString& question)
{
    if (question.startsWith(QLatin1String("A number increased")))
        return 1000;
    if (question.startsWith(QLatin1String("A number decreased")) || question.startsWith(QLatin1String("A number diminished")))
        return 1001;
    if (question.startsWith(QLatin1String("The sum of three numbers")))
        return 1045;
    if (question.contains(QLatin1String("more than the second of three consecutive even")))
        return 1043;
    if (question.startsWith(QLatin1String("One number is")) && question.contains(QLatin1String("the smaller is")))
        return 1044;
    if (question.startsWith(QLatin1String("The sum of the first and third")))
        return 1039;
    return 0;
}

const std::vector<int> kLong = {1043, 1044, 1045};

}  // namespace

// A new worksheet: the list shows the 46 templates with their row numbers and ids, 1000 and
// 1001 checked, and ten problems taking turns between the two.
TEST(NumberProblemsWindow, NewWorksheetAlternatesTheTwoCheckedTemplates)
{
    ProblemsWindow w;
    ASSERT_EQ(w.grid().rows(), 46);
    for (int row = 0; row < 46; ++row) {
        EXPECT_EQ(w.grid().textMatrix(row, 0), QString::number(row + 1));
        EXPECT_EQ(w.grid().cellData(row, 2).toInt(), NumberProblemTemplates()[std::size_t(row)].id);
        EXPECT_EQ(w.grid().textMatrix(row, 2), NumberProblemTemplates()[std::size_t(row)].listText);
        EXPECT_EQ(w.grid().cellChecked(row, 1), row < 2 ? flexChecked : flexUnchecked) << row;
    }
    EXPECT_EQ(w->WS().Page().intQuestions, 10);
    const int first = templateOf(w.label("lblQuestion", 1)->caption());
    ASSERT_TRUE(first == 1000 || first == 1001);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(w.label("lblQuestion", i)->visible());
        EXPECT_EQ(templateOf(w.label("lblQuestion", i)->caption()), i % 2 ? first : 2001 - first) << i;
        EXPECT_FALSE(w.label("lblAnswer", i)->visible());
    }
    EXPECT_FALSE(w.label("lblQuestion", 11)->visible());
}

// t templates over n questions: each is used n / t times rounded down or up, and with t at
// least n every question comes from a different template; one template fills the page.
TEST(NumberProblemsWindow, DealOutUsesEveryCheckedTemplateInTurn)
{
    ProblemsWindow w;
    const struct {
        std::vector<int> ids;
        int questions;
    } table[] = {{{1039}, 20}, {{1000, 1001, 1039}, 10}, {{1000, 1001, 1039, 1043, 1044, 1045}, 20},
                 {{1000, 1001, 1039, 1043, 1044, 1045}, 4}};
    for (const auto& row : table) {
        w.generate(row.ids, row.questions);
        std::map<int, int> uses;
        std::set<QString> texts;
        for (int i = 1; i <= row.questions; ++i) {
            uses[templateOf(w.label("lblQuestion", i)->caption())]++;
            texts.insert(w.label("lblQuestion", i)->caption());
        }
        const int t = int(row.ids.size()), n = row.questions;
        for (const auto& [id, count] : uses) {
            EXPECT_TRUE(std::count(row.ids.begin(), row.ids.end(), id)) << id;
            EXPECT_TRUE(count == n / t || count == (n + t - 1) / t) << id << " used " << count;
        }
        EXPECT_EQ(int(uses.size()), std::min(t, n));
        if (t == 1) {
            EXPECT_GT(texts.size(), 1u);  // fresh numbers each time
        }
    }
}

// The count box holds 1 to 20; range boxes that are blank or "-" become "1", texts that are
// not numbers take the designed range, and numbers beyond 16 bits are held at the ends, which
// the boxes then show.
TEST(NumberProblemsWindow, CountAndRangeBoxes)
{
    ProblemsWindow w;
    TextBox* count = w.box("txtQuestions");
    for (const auto& [typed, kept] : std::vector<std::pair<QString, QString>>{{"25", "20"}, {"0", "1"}, {"", "1"}, {"7", "7"}}) {
        count->setText(typed);
        EXPECT_EQ(count->text(), kept) << typed.toStdString();
    }
    const struct {
        const char* low;
        const char* high;
        const char* lowAfter;
        const char* highAfter;
    } table[] = {{"", "-", "1", "1"}, {"abc", "5x", "2", "10"}, {"-99999999", "99999999", "-32768", "32767"}};
    for (const auto& row : table) {
        w.generate({1039}, 5, row.low, row.high);
        EXPECT_EQ(w.box("txtRange", 0)->text(), row.lowAfter);
        EXPECT_EQ(w.box("txtRange", 1)->text(), row.highAfter);
        const ProblemRange r = w->ReadProblemRange();
        EXPECT_GE(r.low, -32768);
        EXPECT_LE(r.high, 32767);
        for (int i = 1; i <= 5; ++i) {
            const long long b = w.label("lblAnswer", i)->caption().section(", ", 0, 0).toLongLong();
            EXPECT_TRUE(b >= std::min(r.low, r.high) && b <= std::max(r.low, r.high)) << b;
        }
    }
}

// Answers show the answer labels on their blanks; clearing hides them and keeps the blanks.
// With no template checked the page stays empty and Answers shows nothing.
TEST(NumberProblemsWindow, AnswersAndAnEmptyList)
{
    ProblemsWindow w;
    w.generate({1000, 1043}, 8);
    w->Answers();
    for (int i = 1; i <= 8; ++i) {
        const Label* a = w.label("lblAnswer", i);
        EXPECT_TRUE(a->visible());
        EXPECT_EQ(GetTagValue(*a, "AnswerColor"), "True");
        EXPECT_NEAR(w.line(i)->x1(), a->left(), 1e-9);
        EXPECT_NEAR(w.line(i)->y1(), a->top() + a->height(), 1e-9);
        EXPECT_LT(w.line(i)->x2(), w.label("lblQuestion", i)->left());
    }
    EXPECT_TRUE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
    w->ClearAnswers();
    EXPECT_FALSE(w.label("lblAnswer", 1)->visible());
    EXPECT_TRUE(w.line(1)->visible());

    w.generate({}, 10);
    for (int i = 1; i <= 20; ++i)
        EXPECT_FALSE(w.label("lblQuestion", i)->visible());
    w->Answers();
    EXPECT_FALSE(w.label("lblAnswer", 1)->visible());
    EXPECT_FALSE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
}

// One click in the check-box column toggles a template without generating; the list texts
// are not edited.
TEST(NumberProblemsWindow, OneClickTogglesATemplate)
{
    ProblemsWindow w;
    const QString before = w.label("lblQuestion", 1)->caption();
    w.grid().clickCell(5, 1);
    EXPECT_EQ(w.grid().cellChecked(5, 1), flexChecked);
    w.grid().clickCell(5, 1);
    EXPECT_EQ(w.grid().cellChecked(5, 1), flexUnchecked);
    w.grid().clickCell(5, 2);
    EXPECT_EQ(w.grid().editor(), nullptr);
    EXPECT_EQ(w.label("lblQuestion", 1)->caption(), before);
}

// Every template's text shows whole in the list: the text column ends inside the list, which
// never scrolls sideways, and each row is tall enough for its text wrapped in that column.
TEST(NumberProblemsWindow, TheTemplateListShowsWholeTexts)
{
    ProblemsWindow w;
    w.form->window()->show();
    QApplication::processEvents();
    QTableView* view = w.grid().view();
    const int width = view->columnWidth(2);
    EXPECT_LE(view->columnViewportPosition(2) + width, view->viewport()->width());
    EXPECT_GT(width, view->viewport()->width() / 2);
    int wrapped = 0;
    for (int row = 0; row < w.grid().rows(); ++row) {
        const QString text = w.grid().textMatrix(row, 2);
        // The cell's text margins (the style's, on either side) taken off.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const int needed =
            view->fontMetrics().boundingRect(QRect(0, 0, width - margins, 100000), Qt::TextWordWrap, text).height();
        EXPECT_LE(needed, view->rowHeight(row)) << text.toStdString();
        wrapped += needed > view->fontMetrics().height();
    }
    EXPECT_GT(wrapped, 0);  // the list is narrower than its longest texts
}

// The longest problems, twenty to a page, on Letter, Legal and A4: every question stays
// inside the question area, the wide ones wrap and carry WrapText, the others print as one
// line, and the printer prints each wrapped question at the same words as the canvas.
TEST(NumberProblemsWindow, LongQuestionsWrapInsideTheAreaAndPrintAlike)
{
    test::SeededRandom seeded(5);
    for (int paper : {1, 5, 9}) {
        ProblemsWindow w(paper);
        w.generate(kLong, 20, "-32768", "32767");
        const auto& page = w->WS().Page();
        const double right = page.sngWrkSpcLeft + page.sngWrkSpcWidth;
        int wrapped = 0;
        for (int i = 1; i <= 20; ++i) {
            const Label* q = w.label("lblQuestion", i);
            SCOPED_TRACE(paper * 100 + i);
            ASSERT_TRUE(q->visible());
            EXPECT_LE(q->left() + q->width(), right + 0.01);
            for (const TextLine& line : q->lines())
                EXPECT_LE(q->left() + line.width, right + 0.01);
            const bool wraps = GetTagValue(*q, "WrapText") == "True";
            EXPECT_EQ(wraps, q->lines().size() > 1);
            wrapped += wraps;
        }
        EXPECT_GT(wrapped, 0);
        if (paper == 5)
            continue;  // the recording printer holds a Letter sheet: a Legal page runs past it

        std::unique_ptr<PrintSource> source = PrintSourceOf(*w.form);
        test::RecordingDevice device;
        ASSERT_TRUE(PrintData(*source, device, QStringLiteral("1"), QStringLiteral("1"), false).ok);
        const std::vector<PrintOp>& sheet = device.jobs.at(0).pages.at(0);
        for (int i = 1; i <= 20; ++i) {
            const Label* q = w.label("lblQuestion", i);
            QStringList canvasLines;
            for (const TextLine& line : q->lines())
                canvasLines << line.text;
            // The printer writes the label's lines one under the other, from twice its top.
            bool found = false;
            for (std::size_t s = 0; s + canvasLines.size() <= sheet.size() && !found; ++s) {
                found = std::abs(sheet[s].p1.y() - 2 * q->top()) < 1e-6;
                for (qsizetype k = 0; k < canvasLines.size() && found; ++k) {
                    const PrintOp& op = sheet[s + std::size_t(k)];
                    found = op.kind == PrintOp::Kind::Text && op.text == canvasLines[k];
                }
            }
            EXPECT_TRUE(found) << paper << " " << i << ": " << canvasLines.join("|").toStdString();
        }
    }
}

// Every paper each way up, over seeded draws of the longest, of all and of the short
// templates: with the answers shown every problem stays apart from the others and, on a
// sheet the right way up, inside the question area, in a print size of "8" (that of the numbers) at the least; a page of short
// problems keeps its evenly spaced rows and its size.
TEST(NumberProblemsWindow, ProblemsStayApartOnEveryPaper)
{
    test::SeededRandom seeded(17);
    std::vector<int> all;
    for (const ProblemTemplate& t : NumberProblemTemplates())
        all.push_back(t.id);
    const struct {
        std::vector<int> ids;
        const char* low;
        const char* high;
    } mixes[] = {{kLong, "-32768", "32767"}, {all, "-999", "9999"}, {{1000, 1001}, "2", "10"}};
    const QStringList parts = {QStringLiteral("lblNumber"), QStringLiteral("lblQuestion"), QStringLiteral("lblAnswer"),
                               QStringLiteral("ALine")};
    int draw = 0;
    for (int paper : {test::Letter, test::A4, test::Legal}) {
        for (bool landscape : {false, true}) {
            ProblemsWindow w(paper, landscape);
            for (const auto& m : mixes) {
                for (int round = 0; round < 4; ++round, ++draw) {
                    w->WS().Page().intNumbering = draw % 3;
                    w.generate(m.ids, round == 3 ? 13 : 20, m.low, m.high);
                    w->Answers();
                    SCOPED_TRACE(QStringLiteral("paper %1%2 mix %3 round %4")
                                     .arg(paper)
                                     .arg(landscape ? " landscape" : "")
                                     .arg(&m - mixes)
                                     .arg(round)
                                     .toStdString());
                    // Twenty rows of problems cannot all stand on a sheet turned sideways (a
                    // shape the printer never prints) even in the smallest size: there they
                    // stay apart, the last ones below the question area.
                    ASSERT_TRUE(test::QuestionsApartAndInside(*w, parts, !landscape));
                    const double size = w.label("lblQuestion", 1)->fontSize();
                    EXPECT_GE(size, GetScreenFontSize("8"));
                    EXPECT_EQ(GetScreenFontSize(GetPrintFontSize(float(size))), float(size));
                    EXPECT_EQ(w.label("lblAnswer", 1)->fontSize(), size);
                    if (&m == &mixes[2] && !landscape) {
                        const auto& page = w->WS().Page();
                        EXPECT_EQ(size, w->WS().Font().sngSize);
                        // Evenly spaced rows, the block lowered as one into the middle of the area.
                        const double first = w.label("lblNumber", 1)->top();
                        EXPECT_GE(first, page.sngWrkSpcTop);
                        for (int i = 1; i <= page.intQuestions; ++i)
                            EXPECT_NEAR(w.label("lblNumber", i)->top(),
                                        first + (i - 1) * page.sngWrkSpcHeight / page.intRowsPerPage, 1e-4);
                    }
                }
            }
        }
    }
}

// A saved sheet opens with its checked templates (by row), its count, range and printed
// texts as stored, answers hidden; a count beyond what the page holds is cut to 20.
TEST(NumberProblemsWindow, SavedSheetComesBackAndItsCountIsHeld)
{
    ScopedNumberLocale us(NumberLocale::english());
    ProblemsWindow saved;
    saved.generate({1004, 1043, 1045}, 14, "-20", "50");
    saved->Answers();
    WorksheetFileRecord record = BuildWorksheetRecord(saved->host(), saved->WS());
    const QByteArray bytes = writeWorksheetFileRecord(record);

    auto open = [](const QByteArray& data, ProblemsWindow& into) {
        const WorksheetFileReadResult read = readWorksheetFileRecord(data);
        ASSERT_TRUE(read.ok());
        App().IsLoading = true;
        ApplyRecordSettings(read.record, into->WS(), {QStringLiteral("Arial")}, QStringLiteral("Arial"), 20);
        RestoreOptionElements(read.record, into->host(), into->picWorksheet());
        RestorePageElements(read.record, into->host(), into->picWorksheet());
        App().IsLoading = false;
        into->FinalLayout();
        into->ClearAnswers();
    };
    ProblemsWindow opened;
    open(bytes, opened);
    saved->ClearAnswers();
    for (int row = 0; row < 46; ++row)
        EXPECT_EQ(opened.grid().cellChecked(row, 1), saved.grid().cellChecked(row, 1)) << row;
    EXPECT_EQ(opened.box("txtRange", 0)->text(), "-20");
    EXPECT_EQ(opened->WS().Page().intQuestions, 14);
    for (int i = 1; i <= 20; ++i) {
        for (const char* name : {"lblNumber", "lblQuestion", "lblAnswer"}) {
            const Label* a = saved.label(name, i);
            const Label* b = opened.label(name, i);
            EXPECT_EQ(a->caption(), b->caption()) << name << i;
            EXPECT_EQ(a->visible(), b->visible()) << name << i;
            EXPECT_EQ(a->tag(), b->tag()) << name << i;
            EXPECT_DOUBLE_EQ(a->left(), b->left()) << name << i;
            EXPECT_DOUBLE_EQ(a->top(), b->top()) << name << i;
            EXPECT_DOUBLE_EQ(a->width(), b->width()) << name << i;
        }
    }
    EXPECT_FALSE(opened.label("lblAnswer", 1)->visible());

    // A damaged count: more questions than the page has elements for.
    record.values[SlotPageQuestions] = FileValue::ofInteger(500);
    ProblemsWindow damaged;
    open(writeWorksheetFileRecord(record), damaged);
    EXPECT_EQ(damaged->WS().Page().intQuestions, 20);
    EXPECT_TRUE(damaged->failedSteps().isEmpty()) << damaged->failedSteps().join(", ").toStdString();
    EXPECT_TRUE(damaged.label("lblQuestion", 20)->visible());
}

// Pictures of pages for looking at them as a teacher would; written only when
// TV_RENDER_DIR names a folder.
TEST(NumberProblemsWindow, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    const struct {
        const char* file;
        int paper;
        std::vector<int> ids;
        int questions;
        const char* low;
        const char* high;
    } cases[] = {{"problems_new_letter", 1, {1000, 1001}, 10, "2", "10"},
                 {"problems_long_letter", 1, kLong, 20, "-50", "500"},
                 {"problems_longest_letter", 1, kLong, 20, "-32768", "32767"},
                 {"problems_longest_a4", 9, kLong, 20, "-32768", "32767"},
                 {"problems_mixed_a4", 9, {1004, 1016, 1025, 1036, 1040, 1009}, 12, "-10", "10"}};
    for (const auto& c : cases) {
        ProblemsWindow w(c.paper);
        w.generate(c.ids, c.questions, c.low, c.high);
        w->Answers();
        w.savePage(dir, QString::fromLatin1(c.file));
    }
    ProblemsWindow w;
    w->resize(w->sizeHint());
    w->show();
    w->picControlPanel()->widget()->grab().save(QString::fromLocal8Bit(dir) + "/problems_panel.png");
}

}  // namespace test_numberproblems_window
