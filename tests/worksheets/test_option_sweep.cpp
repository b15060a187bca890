// The page check over option sets drawn at random: for every built type, sets drawn from
// seeds over the whole of its option panel (support/option_draw.h), each on Letter, A4 and
// Legal, the worksheet and the answer key as the printer draws them go through every rule of
// the page check (page_check.h), every label and answer printed, and the numbers drawn from
// the range boxes through the range rule (page_range_check.h); each set's page is laid out
// again on the other papers, where it stands soundly or the teacher is told at once that it
// fits nowhere there. A set the type refuses with its message is counted, not failed; one
// refused as fitting at no size is looked at (laid out at the least size, one per row asked
// for, its questions still run past the question area or into each other), and the page kept
// goes on through every later step with its questions and answers as they were. A failing set
// prints itself as a row of the fixed cases below, to be kept there once its fault is mended.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

#include "app/MainCommands.h"
#include "app/MainWindow.h"
#include "print/HeaderFooterDialog.h"
#include "print/PageSetupDialog.h"
#include "support/option_draw.h"
#include "support/sweep.h"
#include "worksheets/page_check.h"
#include "worksheets/window_fixture.h"

namespace tv::test::test_option_sweep {
using namespace page_check;
namespace {

// Option sets drawn per type, each on the three papers: the sweep's full count of pages is
// three times this, which TV_TEST_VOLUME (and a sanitizer build) scales.
constexpr int kSetsPerType = 24;

// ---- One set on one paper ---------------------------------------------------------------------

const char* paperName(int code)
{
    for (const PaperSheet& p : Papers())
        if (p.code == code)
            return p.name;
    return "?";
}

// The seed of set `draw` of the type: the same on every run and machine.
std::uint64_t setSeed(const QString& className, int draw)
{
    const QByteArray hash = QCryptographicHash::hash(className.toUtf8(), QCryptographicHash::Sha1);
    std::uint64_t seed = 0;
    for (int k = 0; k < 5; ++k)
        seed = seed << 8 | std::uint8_t(hash[k]);
    return seed * 1000 + std::uint64_t(draw);
}

// Sets 0 to count - 1 of the type, drawn on one window of it (every control is set by every
// draw, so a set does not depend on the one before), as texts ApplyOptions takes.
std::vector<QString> DrawSets(const QString& className, int count)
{
    TypeWindow w(className, 1);
    WorksheetForm& form = *w.form();
    const std::set<QString> groups = GroupsKeepingOne(form);
    const GroupRule keepsOne = [&](const QString& name) { return groups.count(name) > 0; };
    std::vector<QString> sets;
    for (int draw = 0; draw < count; ++draw) {
        OptionRandom random(setSeed(className, draw));
        sets.push_back(OptionsText(DrawOptions(form, random, keepsOne)));
    }
    return sets;
}

// What the page shows, element by element, with the page's counts: what a refused set leaves
// as it was.
QStringList PageState(WorksheetForm& form)
{
    const clsPage& page = form.WS().Page();
    QStringList state{QStringLiteral("questions %1, %2 per row, %3 rows, area %4 x %5")
                          .arg(page.intQuestions)
                          .arg(page.intQuestionsPerRow)
                          .arg(page.intRowsPerPage)
                          .arg(page.sngWrkSpcWidth)
                          .arg(page.sngWrkSpcHeight)};
    for (const Element* e : form.host().elements()) {
        if (!e->isPageElement())
            continue;
        QString item = QStringLiteral("%1(%2) %3 %4,%5 %6x%7 [%8]")
                           .arg(e->name())
                           .arg(e->index())
                           .arg(e->visible())
                           .arg(e->left())
                           .arg(e->top())
                           .arg(e->width())
                           .arg(e->height())
                           .arg(e->tag());
        if (const auto* label = dynamic_cast<const Label*>(e))
            item += QStringLiteral(" \"%1\" %2").arg(label->caption()).arg(label->fontSize());
        if (const auto* box = dynamic_cast<const PictureBox*>(e))
            item += QStringLiteral(" %1 drawn").arg(box->graphics().size());
        state << item;
    }
    return state;
}

// The questions and answers of the page (and a box of prices or any other text it shows
// beside them): the caption of every label of the page but the header and footer, with the
// page's count of questions. Layouts place them; they never write them.
//
// The question numbers come as one sorted list: numbered by column, they follow the page's
// rows and columns, which a layout in another print size or on another paper may change.
QStringList QuestionTexts(WorksheetForm& form)
{
    QStringList texts{QStringLiteral("%1 questions").arg(form.WS().Page().intQuestions)};
    QStringList numbers;
    for (const Element* e : form.host().elements()) {
        const auto* label = dynamic_cast<const Label*>(e);
        if (!label || !e->isPageElement() || e->name() == QLatin1String("lblHdrFtr"))
            continue;
        if (e->name() == QLatin1String("lblNumber") && e->visible())
            numbers << label->caption();
        else if (e->name() != QLatin1String("lblNumber"))
            texts << QStringLiteral("%1(%2) \"%3\"").arg(e->name()).arg(e->index()).arg(label->caption());
    }
    std::sort(numbers.begin(), numbers.end());
    texts << QStringLiteral("numbers ") + numbers.join(u' ');
    return texts;
}

// The first place where two lists of texts differ, as "was" and "now".
QString firstDifference(const QStringList& was, const QStringList& now)
{
    for (int k = 0; k < std::max(was.size(), now.size()); ++k)
        if (was.value(k) != now.value(k))
            return QStringLiteral("%1 was %2").arg(now.value(k, QStringLiteral("nothing")), was.value(k, QStringLiteral("nothing")));
    return {};
}

// ---- Pages that fit nowhere -------------------------------------------------------------------

// The paper as the Page Setup list names it.
QString paperItem(int code)
{
    switch (code) {
    case 9:
        return QStringLiteral("A4 210 x 297 mm");
    case 5:
        return QStringLiteral("Legal 8 1/2 x 14 in");
    default:
        return QStringLiteral("Letter 8 1/2 x 11 in");
    }
}

// What the page check finds on the worksheet and in the answer key printed on the paper, each
// fault with its copy; the answers are cleared again. `placement` asks only where the questions
// stand (placementFaults), else the whole check (pageFaults). Options that ask for no questions
// (no operation counted, no kind of measure with two units) leave a type that holds empty pages
// only its header and footer to keep.
QStringList copiesFaults(WorksheetForm& form, int paper, bool placement)
{
    const PrintedSheet sheet = printedSheet(paper);
    QStringList faults;
    for (bool answers : {false, true}) {
        answers ? form.Answers() : form.ClearAnswers();
        QStringList copy = placement ? placementFaults(form, sheet) : pageFaults(form, sheet);
        if (copy == QStringList{QStringLiteral("the page has no questions")} && form.leastQuestions() == 0) {
            copy.clear();
            if (!placement) {
                const WholePage whole(form, sheet);
                copy = headerAndFooterFaults(whole) + textsOnLinesAndPastTheMargins(whole);
            }
        }
        for (const QString& f : copy)
            faults << QStringLiteral("the %1: %2").arg(answers ? QStringLiteral("answer key") : QStringLiteral("worksheet"), f);
    }
    form.ClearAnswers();
    return faults;
}

QStringList copiesPlacementFaults(WorksheetForm& form, int paper) { return copiesFaults(form, paper, true); }
QStringList copiesPageFaults(WorksheetForm& form, int paper) { return copiesFaults(form, paper, false); }

// Whether the page on the window (one Generate refused, or one a change left fitting at no
// size) truly fits nowhere: laid out at the least print size with one question per row asked
// for (where the type takes a number per row: the fitting then takes the number nearest one
// that fits), its questions must still run past the question area or into each other, on the
// worksheet or in the answer key. A page that fits so is refused wrongly. The font and the box
// are set back as they were; the page stays as laid out here.
QStringList WronglyRefused(WorksheetForm& form, int paper)
{
    clsFont& font = form.WS().Font();
    const Single size = font.sngSize;
    CheckBox* chk = form.chkQuestionsPerRow();
    TextBox* box = form.txtQuestionsPerRow();
    const int checked = chk ? chk->value() : 0;
    const QString typed = box ? box->text() : QString();
    const auto setPerRow = [&](int check, const QString& text) {
        const LoadingGuard loading;
        if (chk && box) {
            chk->setValue(check);
            box->setText(text);
        }
    };
    setPerRow(vbChecked, QStringLiteral("1"));
    font.sngSize = static_cast<Single>(FittingFontSizes(size).back());
    ApplyFontSettings(form);
    form.FinalLayout();
    const bool fits = copiesPlacementFaults(form, paper).isEmpty();
    font.sngSize = size;
    ApplyFontSettings(form);
    setPerRow(checked, typed);
    if (!fits)
        return {};
    return {QStringLiteral("the page refused fits at the least size and one question per row")};
}

// A page told to fit nowhere at a step that lays it out again, looked at: the page a Generate of
// the step (a type that draws anew) refused and keeps, or else the page the layout left.
QStringList WronglyTold(WorksheetForm& form, int paper)
{
    if (!form.SwapRefusedPage())
        return WronglyRefused(form, paper);
    const QStringList faults = WronglyRefused(form, paper);
    form.SwapRefusedPage();
    return faults;
}

// What the window says where a change leaves the page fitting at no size, the change named.
QString toldOnPaper(int code)
{
    return WorksheetForm::FitsNowhereMessage(QStringLiteral("on \"%1\" paper").arg(paperItem(code)));
}

QString toldUnderHeader() { return WorksheetForm::FitsNowhereMessage(QStringLiteral("on the page under this header")); }

// What became of a page laid out again on other papers (PaperChanges).
struct PaperPass {
    QStringList faults;
    int changes = 0;
    // The papers on which the teacher was told that the page fits nowhere.
    std::vector<int> toldOn;
};

// The page on the window laid out again on each other paper, then on its own (`paper`) again,
// as Page Setup lays it out (LayOutForPaper). After each change to another paper the page fits
// without a word, the worksheet and the answer key passing the whole page check; or it
// fits there at no size, the teacher is told at once, the paper named, and it truly fits
// nowhere (WronglyTold). On its own paper it fits again without a word (where it stood as
// Generate placed it, soundly). `after` looks at the page after each change.
PaperPass PaperChanges(TypeWindow& w, int paper, const std::function<void(const QString&)>& after)
{
    WorksheetForm& form = *w.form();
    PaperPass pass;
    std::vector<int> papers;
    for (const PaperSheet& p : Papers())
        if (p.code != paper)
            papers.push_back(p.code);
    papers.push_back(paper);
    for (int code : papers) {
        const QString step = QStringLiteral("a change to %1").arg(QString::fromLatin1(paperName(code)));
        auto& ps = App().PrintSettings;
        for (const PaperSheet& p : Papers())
            if (p.code == code)
                ps.PaperSize = p.code, ps.PaperWidth = p.width, ps.PaperHeight = p.height;
        const qsizetype said = w.messages.size();
        LayOutForPaper(form);
        ++pass.changes;
        const QStringList now = w.messages.mid(said);
        if (now == QStringList{toldOnPaper(code)} && code != paper) {
            pass.toldOn.push_back(code);
            for (const QString& f : WronglyTold(form, code))
                pass.faults << QStringLiteral("after %1: %2").arg(step, f);
        } else if (!now.isEmpty()) {
            pass.faults << QStringLiteral("after %1 the window said \"%2\"").arg(step, now.join(QStringLiteral("\" and \"")));
        } else if (code != paper) {
            for (const QString& f : copiesPageFaults(form, code))
                pass.faults << QStringLiteral("after %1, not told, %2").arg(step, f);
        }
        after(step);
    }
    return pass;
}

// What became of the later steps of a page kept in place of one refused (KeptPageSteps).
struct LaterSteps {
    QStringList faults;
    // The steps after which the page was compared, and those of them at which the page that
    // stood was a new one a layout of the type drew (by design), not the page kept.
    int steps = 0;
    int onNewPage = 0;
    PaperPass papers;
};

// What a refused page leaves as it was, on every later step: the page at once; its questions
// and answers with the answers shown, laid out again in a smaller print, with wider lines,
// under another header and its own again, on each other paper and its own again; saved and
// opened again; and on its own paper printed as soundly as it stood. A type whose layout draws
// a new page (a new header makes one) goes on with that page: every later step is checked on
// the page that stands.
LaterSteps KeptPageSteps(TypeWindow& w, int paper, const QStringList& keptState, const QStringList& kept)
{
    WorksheetForm& form = *w.form();
    LaterSteps later;
    QStringList& faults = later.faults;
    if (PageState(form) != keptState)
        faults << QStringLiteral("the page refused is not the page there was: %1")
                      .arg(firstDifference(keptState, PageState(form)));
    const auto printFaults = [&](const QString& when) {
        for (const QString& f : copiesPageFaults(form, paper))
            faults << QStringLiteral("%1, %2").arg(when, f);
    };
    printFaults(QStringLiteral("the page kept"));
    const int failed = int(form.failedSteps().size());
    const int generations = form.generations();
    // The questions and answers of the page that stands: the kept page's, or those of the new
    // page a layout drew.
    QStringList standing = kept;
    int drawn = generations;
    const auto compare = [&](const QString& step) {
        ++later.steps;
        if (form.generations() != generations)
            ++later.onNewPage;
        if (form.generations() != drawn) {
            // The step drew a new page: the steps after it keep that one.
            drawn = form.generations();
            standing = QuestionTexts(form);
        } else if (const QStringList now = QuestionTexts(form); now != standing) {
            faults << QStringLiteral("after %1 the page shows %2").arg(step, firstDifference(standing, now));
        }
    };
    // A step that says nothing, or, where it lays the page out for a change, may tell that the
    // page fits nowhere (`told`), truly.
    const auto step = [&](const QString& name, const std::function<void()>& act, const QString& told = QString()) {
        const qsizetype said = w.messages.size();
        act();
        const QStringList now = w.messages.mid(said);
        if (!told.isEmpty() && now == QStringList{told}) {
            for (const QString& f : WronglyTold(form, paper))
                faults << QStringLiteral("after %1: %2").arg(name, f);
        } else if (!now.isEmpty()) {
            faults << QStringLiteral("after %1 the window said \"%2\"").arg(name, now.join(QStringLiteral("\" and \"")));
        }
        compare(name);
    };
    const auto relay = [&] {
        ApplyFontSettings(form);
        ApplyLineSettings(form);
        form.FinalLayout();
    };
    step(QStringLiteral("Answers"), [&] { form.Answers(); });
    form.ClearAnswers();
    clsFont& font = form.WS().Font();
    const Single size = font.sngSize;
    const std::vector<double> sizes = FittingFontSizes(size);
    step(QStringLiteral("a smaller print"), [&] {
        font.sngSize = static_cast<Single>(sizes.size() > 1 ? sizes[1] : sizes[0]);
        relay();
    });
    font.sngSize = size;
    clsLines& lines = form.WS().Lines();
    const clsLines lined = lines;
    step(QStringLiteral("wider lines"), [&] {
        lines.intPrintWidth = static_cast<Integer>(lined.intPrintWidth == 3 ? 1 : 3);
        lines.intBorderWidth = static_cast<Integer>(BorderWidthForPrintWidth(lines.intPrintWidth));
        relay();
    });
    step(QStringLiteral("its own lines again"), [&] {
        lines = lined;
        relay();
    });
    auto& title = form.WS().HdrFtr().Labels(0);
    const QString caption = title.strCaption;
    const bool shown = title.blnVisible;
    step(QStringLiteral("a new header"), [&] {
        title.strCaption = QStringLiteral("Homework for Friday");
        title.blnVisible = true;
        LayOutForHeader(form);
    }, toldUnderHeader());
    step(QStringLiteral("its own header again"), [&] {
        title.strCaption = caption;
        title.blnVisible = shown;
        LayOutForHeader(form);
    }, toldUnderHeader());
    later.papers = PaperChanges(w, paper, compare);
    faults << later.papers.faults;
    for (int k = failed; k < form.failedSteps().size(); ++k)
        faults << QStringLiteral("the step %1 failed on the page kept").arg(form.failedSteps()[k]);
    printFaults(QStringLiteral("laid out again on its own paper"));
    QTemporaryDir dir;
    const std::unique_ptr<WorksheetForm> opened = SaveAndOpen(form, dir.filePath(QStringLiteral("kept.tvw")));
    if (const QStringList now = QuestionTexts(*opened); now != standing)
        faults << QStringLiteral("saved and opened again, the page shows %1").arg(firstDifference(standing, now));
    opened->Answers();
    if (const QStringList now = QuestionTexts(*opened); now != standing)
        faults << QStringLiteral("saved and opened again, its answers show %1").arg(firstDifference(standing, now));
    return later;
}

// What a set starts from besides the type's new page: the tallest header, and a page of
// other options generated first (which the set's page is refused in favour of).
struct PageBefore {
    bool tallestHeader = false;
    const char* options = nullptr;
};

// What became of one set on one paper.
struct Outcome {
    bool refused = false;
    // Refused as a page that fits at no size.
    bool fitsNowhere = false;
    QStringList faults;
    // The page laid out again on the other papers (checkSet's `paperPass`, and every refused
    // page's later steps).
    PaperPass papers;
    // The later steps of a refused page.
    int laterSteps = 0;
    int laterOnNewPage = 0;
};

// Makes the page of the set (a window of the type on the paper, the options of `options`
// set, a new set of questions drawn from `seed`) and puts the worksheet and the answer key
// through the page check, and with `paperPass` lays it out again on the other papers and its
// own (PaperChanges); a set refused as fitting nowhere, through what it must leave as it was
// (KeptPageSteps).
Outcome checkSet(const QString& className, int paper, std::uint64_t seed, const QString& options,
                 const PageBefore& start = {}, bool paperPass = true)
{
    Outcome outcome;
    TypeWindow w(className, paper, seed);
    WorksheetForm& form = *w.form();
    if (start.tallestHeader) {
        SetTallestHeader(form);
        form.AdjustLayout();
    }
    if (start.options) {
        EXPECT_TRUE(ApplyOptions(form, QString::fromLatin1(start.options)).isEmpty());
        const int generations = form.generations();
        form.Generate();
        EXPECT_EQ(form.generations(), generations + 1) << "the page to keep is refused";
    }
    const QStringList untaken = ApplyOptions(form, options);
    if (!untaken.isEmpty())
        outcome.faults << QStringLiteral("the window takes no %1").arg(untaken.join(QStringLiteral(", ")));
    const int before = form.generations();
    const int failedBefore = int(form.failedSteps().size());
    const QStringList keptState = PageState(form);
    const QStringList kept = QuestionTexts(form);
    form.Generate();
    for (int k = failedBefore; k < form.failedSteps().size(); ++k)
        outcome.faults << QStringLiteral("the step %1 failed").arg(form.failedSteps()[k]);
    if (form.generations() == before) {
        outcome.refused = true;
        outcome.fitsNowhere = w.messages == QStringList{WorksheetForm::FitsNowhereMessage()};
        if (w.messages.isEmpty())
            outcome.faults << QStringLiteral("the options are refused without a word");
        if (outcome.fitsNowhere) {
            // The page refused, looked at on the window, then the page kept back in its place.
            if (form.SwapRefusedPage()) {
                outcome.faults << WronglyRefused(form, paper);
                form.SwapRefusedPage();
            } else {
                outcome.faults << QStringLiteral("the window keeps no page it refused");
            }
            LaterSteps later = KeptPageSteps(w, paper, keptState, kept);
            outcome.faults << later.faults;
            outcome.papers = later.papers;
            outcome.laterSteps = later.steps;
            outcome.laterOnNewPage = later.onNewPage;
        }
        return outcome;
    }
    for (const QString& m : w.messages)
        outcome.faults << QStringLiteral("the window said \"%1\"").arg(m);
    if (renderDirSet()) {
        const QString base = QStringLiteral("%1/%2_%3_%4_")
                                 .arg(QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")), className,
                                      QString::fromLatin1(paperName(paper)))
                                 .arg(seed);
        printPdfs(form, base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
    }
    for (const QString& f : numbersOutsideTheirRange(form))
        outcome.faults << f;
    outcome.faults << copiesPageFaults(form, paper);
    if (paperPass) {
        const int failed = int(form.failedSteps().size());
        outcome.papers = PaperChanges(w, paper, [](const QString&) {});
        outcome.faults << outcome.papers.faults;
        for (int k = failed; k < form.failedSteps().size(); ++k)
            outcome.faults << QStringLiteral("the step %1 failed on another paper").arg(form.failedSteps()[k]);
    }
    return outcome;
}

// A failing set as a row of the fixed cases (its first fault as the row's), and all that is
// wrong with its page.
std::string failureReport(const QString& className, int paper, std::uint64_t seed, const QString& options,
                          const QStringList& faults)
{
    QString first = faults.value(0);
    first.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral("{\"%1\", %2, %3u, \"%4\",\n \"%5\"},  // %6\n%7")
        .arg(className)
        .arg(paper)
        .arg(seed)
        .arg(options, first, QString::fromLatin1(paperName(paper)), faults.join(QLatin1Char('\n')))
        .toStdString();
}

// ---- The sweep --------------------------------------------------------------------------------

// How many pages of a type may be refused as fitting at no size: sets drawn so wide that no
// page holds them, each looked at as it is refused (checkSet). At the sweep's full count
// (kSetsPerType sets, each on the three papers) its own draws give exactly `atFullCount`; a
// longer sweep draws others, and holds the type to its long-run share of pages
// (`perThousand`) with room for the count to wander (MostRefusals). The shares are those of
// the 3,001 pages of sets 24 to 1,024 of each type, the sets after the full count's, each box
// drawn to its own length: Basic Operations refused 112 of them, Expanded Notation 58,
// Percent of Numbers 2; no other type refused any of the 360 pages of sets 24 to 143. A type
// not listed refuses none at the full count. A refusal more is a page the fitting gave up on
// that a teacher should have had, or a new set as wide, to look at.
struct RefusalFigure {
    int atFullCount;
    double perThousand;
};

const std::map<QString, RefusalFigure>& RefusalFigures()
{
    static const std::map<QString, RefusalFigure> figures = {
        {QStringLiteral("frmBasicOps"), {5, 37}},
        {QStringLiteral("frmExpandedNotation"), {2, 19}},
        {QStringLiteral("frmPercentNumbers"), {0, 1}}};
    return figures;
}

// The most refusals a sweep of `pages` pages may find. A shorter sweep takes the first pages of
// the full count, so the figure at the full count holds. A longer one draws other sets, whose
// refusals wander about the long run's share of its pages: they come a set at a time, up to
// three pages (the set on each paper) together, so their count wanders as far as three times
// a count of sets would. The bound is the share and three such standard deviations, with a
// set's three pages more (a type of no share, or one that seldom refuses, may meet one such
// set). (That each refusal is real is checked page by page: this catches a type that starts to
// refuse many more pages.)
int MostRefusals(const QString& className, int pages, int full)
{
    const auto figure = RefusalFigures().find(className);
    const RefusalFigure own = figure == RefusalFigures().end() ? RefusalFigure{0, 0} : figure->second;
    if (pages <= full)
        return own.atFullCount;
    const double expected = own.perThousand * pages / 1000.0;
    return std::max(own.atFullCount, int(std::ceil(expected + 3 * std::sqrt(3 * expected) + 3)));
}

// The bounds hold the runs of other sets that were seen: a run of 612 pages a type in which
// Expanded Notation refused 6, the 3,000 pages of boxes drawn to twelve figures at the most,
// and with each box drawn to its own length the sweep at six times its count (432 pages a
// type) and the 3,073 pages the shares were taken from (sets 0 to 1,024).
TEST(OptionSetsFixed, RefusalBoundsHoldRunsOfOtherSets)
{
    const int full = kSetsPerType * int(Papers().size());
    const struct {
        const char* type;
        int pages;
        int refused;
    } runs[] = {{"frmExpandedNotation", 612, 6},      {"frmBasicOps", 3000, 95},
                {"frmExpandedNotation", 3000, 23},    {"frmPercentNumbers", 3000, 3},
                {"frmBasicOps", 432, 24},             {"frmExpandedNotation", 432, 8},
                {"frmBasicOps", 3073, 117},           {"frmExpandedNotation", 3073, 60},
                {"frmPercentNumbers", 3073, 2}};
    for (const auto& run : runs)
        EXPECT_GE(MostRefusals(QString::fromLatin1(run.type), run.pages, full), run.refused)
            << run.type << ", " << run.pages << " pages";
}

class EveryTypeOptionSets : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryTypeOptionSets, PagesStaySoundOnEveryPaper)
{
    const QString className = QString::fromStdString(GetParam());
    // The sweep counts pages: each set on Letter, A4 and Legal in turn (a sanitizer build's
    // share may end part of the way through the papers of its last set). Under the sanitizers,
    // whose aim is memory faults rather than the pages' looks, the least is two sets on each
    // paper: the page check of many sets is the plain build's. Each set's page on Legal, the
    // roomiest paper, is laid out again on Letter, on A4 and on Legal again (PaperChanges).
    const std::vector<PaperSheet>& papers = Papers();
    const int pages = Sweep(kSetsPerType * int(papers.size()), 2 * int(papers.size()));
    const int sets = (pages + int(papers.size()) - 1) / int(papers.size());
    const std::vector<QString> drawn = DrawSets(className, sets);
    int refused = 0, fitNowhere = 0, changes = 0, told = 0, later = 0, onNewPage = 0;
    for (int page = 0; page < pages; ++page) {
        const int draw = page / int(papers.size());
        const int paper = papers[std::size_t(page) % papers.size()].code;
        const std::uint64_t seed = setSeed(className, draw);
        const QString& options = drawn[std::size_t(draw)];
        const Outcome outcome = checkSet(className, paper, seed, options, {}, paper == 5);
        refused += outcome.refused ? 1 : 0;
        fitNowhere += outcome.fitsNowhere ? 1 : 0;
        changes += outcome.papers.changes;
        told += int(outcome.papers.toldOn.size());
        later += outcome.laterSteps;
        onNewPage += outcome.laterOnNewPage;
        if (!outcome.faults.isEmpty())
            ADD_FAILURE() << failureReport(className, paper, seed, options, outcome.faults);
    }
    // Most sets make a page: a drawer whose sets the type mostly refuses checks nothing.
    EXPECT_LE(refused, pages / 2) << refused << " of " << pages << " pages refused";
    const int most = MostRefusals(className, pages, kSetsPerType * int(papers.size()));
    EXPECT_LE(fitNowhere, most) << fitNowhere << " of " << pages << " pages refused as fitting at no size";
    // What the sweep saw, in its output: a type whose refused pages pass their later steps on
    // pages of its own drawing, not the page kept, shows.
    std::cout << className.toStdString() << ": " << pages << " pages, " << fitNowhere
              << " refused as fitting at no size (at most " << most << "); " << later << " later steps of those, "
              << onNewPage << " of them on a new page the type drew instead of the page kept; " << changes
              << " paper changes, " << told << " told that the page fits nowhere on the new paper\n";
    RecordProperty("pages", pages);
    RecordProperty("refused", refused);
    RecordProperty("fitNowhere", fitNowhere);
    RecordProperty("laterSteps", later);
    RecordProperty("laterStepsOnNewPage", onNewPage);
    RecordProperty("paperChanges", changes);
    RecordProperty("paperChangesTold", told);
}

std::string typeName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Built, EveryTypeOptionSets, ::testing::ValuesIn(BuiltTypeClasses()), typeName);

// ---- The drawer -------------------------------------------------------------------------------

// Every option control of the panel as it stands, one item each, in the panel's order.
QStringList PanelState(WorksheetForm& form)
{
    QStringList state;
    for (Element* e : form.host().elements()) {
        if (!OnOptionPanel(form, *e))
            continue;
        const QString name = QStringLiteral("%1(%2)").arg(e->name()).arg(e->index());
        switch (e->kind()) {
        case ElementKind::TextBox:
            state << name + QLatin1Char('=') + static_cast<TextBox*>(e)->text();
            break;
        case ElementKind::CheckBox:
            state << name + QLatin1Char('=') + QString::number(static_cast<CheckBox*>(e)->value());
            break;
        case ElementKind::OptionButton:
            state << name + QLatin1Char('=') + QString::number(static_cast<OptionButton*>(e)->value());
            break;
        case ElementKind::ComboBox:
            state << name + QLatin1Char('=') + QString::number(static_cast<ComboBox*>(e)->listIndex());
            break;
        case ElementKind::ListGrid:
            for (int r = 0; r < static_cast<ListGrid*>(e)->rows(); ++r)
                state << name + QStringLiteral("[%1]=%2").arg(r).arg(static_cast<ListGrid*>(e)->cellChecked(r, 1));
            break;
        case ElementKind::TreeView:
            for (int i = 1; i <= static_cast<TreeView*>(e)->nodeCount(); ++i)
                state << name + QStringLiteral("[%1]=%2").arg(i).arg(static_cast<TreeView*>(e)->node(i)->checked());
            break;
        default:
            break;
        }
    }
    return state;
}

// A set written as text comes back whole: set on a new window of the type, it leaves every
// control of the panel as the draw left it, so a fixed case replays the page the sweep made.
TEST(OptionDraws, SetsComeBackFromTheirText)
{
    for (const std::string& type : BuiltTypeClasses()) {
        const QString className = QString::fromStdString(type);
        for (int draw = 0; draw < 2; ++draw) {
            SCOPED_TRACE(type + ", set " + std::to_string(draw));
            QString text;
            QStringList drawn;
            {
                TypeWindow w(className, 1);
                OptionRandom random(setSeed(className, draw));
                text = OptionsText(DrawOptions(*w.form(), random, [](const QString&) { return true; }));
                drawn = PanelState(*w.form());
            }
            TypeWindow w(className, 1);
            EXPECT_TRUE(ApplyOptions(*w.form(), text).isEmpty());
            EXPECT_EQ(PanelState(*w.form()), drawn) << text.toStdString();
        }
    }
}

// ---- The fixed cases --------------------------------------------------------------------------

// Sets a sweep found at fault, kept as they were drawn (the row a failing set prints): the
// type, the paper (1 Letter, 9 A4, 5 Legal), the seed of the questions, the options, and
// what was wrong.
struct FixedSet {
    const char* type;
    int paper;
    std::uint64_t seed;
    const char* options;
    const char* fault;
};

const std::vector<FixedSet>& FixedSets()
{
    static const std::vector<FixedSet> sets = {
        {"frmAddSubRegroup", 1, 1077055852458000u, "optLineBox(0)=1; optNumbering(0)=1; optOrientation(0)=1; optQuestionMix(0)=1; chkRegroupA(0)=0; chkRegroupA(1)=1; chkRegroupA(2)=0; chkRegroupA(3)=0; chkRegroupS(0)=1; chkRegroupS(1)=1; chkRegroupS(2)=1; chkZeros(1)=0; chkZeros(2)=0; chkZeros(3)=0; cboHideValues(0)=#1; chkQuestionsPerRow(0)=0; txtRangeA(0)=9952; txtRangeA(1)=84; txtRangeS(0)=26; txtRangeS(1)=9; txtNumQuestions(0)=44; txtNumQuestions(1)=16",
         "answer key: question 1's lblFirstNum(1) text \"17\" stands 0.88 pt from question 1's ALine(1) line"},
        {"frmAddSubRegroup", 1, 1077055852458009u, "optLineBox(0)=1; optNumbering(1)=1; optOrientation(0)=1; optQuestionMix(1)=1; chkRegroupA(0)=1; chkRegroupA(1)=1; chkRegroupA(2)=0; chkRegroupA(3)=0; chkRegroupS(0)=0; chkRegroupS(1)=1; chkRegroupS(2)=1; chkZeros(1)=1; chkZeros(2)=1; chkZeros(3)=1; cboHideValues(0)=#3; chkQuestionsPerRow(0)=0; txtRangeA(0)=360; txtRangeA(1)=4219; txtRangeS(0)=7162; txtRangeS(1)=564; txtNumQuestions(0)=50; txtNumQuestions(1)=50",
         "worksheet: question 1's lblLastNum(1) text \"1,879\" stands 0.19 pt from question 1's ALine(1) line"},
        {"frmAddSubRegroup", 1, 1077055852458004u, "optLineBox(1)=1; optNumbering(0)=1; optOrientation(1)=1; optQuestionMix(1)=1; chkRegroupA(0)=0; chkRegroupA(1)=1; chkRegroupA(2)=1; chkRegroupA(3)=1; chkRegroupS(0)=1; chkRegroupS(1)=1; chkRegroupS(2)=1; chkZeros(1)=0; chkZeros(2)=0; chkZeros(3)=1; cboHideValues(0)=#3; chkQuestionsPerRow(0)=0; txtRangeA(0)=1; txtRangeA(1)=9999; txtRangeS(0)=0; txtRangeS(1)=1250; txtNumQuestions(0)=97; txtNumQuestions(1)=3",
         "worksheet: question 3: line (446.77,188.40 to 447.97,203.61) runs into question 6: line (436.76,203.14 to 466.98,204.34)"},
        {"frmAddSubRegroup", 5, 1077055852458086u, "optLineBox(1)=1; optNumbering(2)=1; optOrientation(0)=1; optQuestionMix(0)=1; chkRegroupA(0)=0; chkRegroupA(1)=0; chkRegroupA(2)=1; chkRegroupA(3)=1; chkRegroupS(0)=0; chkRegroupS(1)=1; chkRegroupS(2)=0; chkZeros(1)=0; chkZeros(2)=0; chkZeros(3)=0; cboHideValues(0)=#3; chkQuestionsPerRow(0)=0; txtRangeA(0)=1; txtRangeA(1)=7; txtRangeS(0)=5; txtRangeS(1)=59; txtNumQuestions(0)=0; txtNumQuestions(1)=100",
         "worksheet: question 1's lblLastNum(1) text \"30\" stands 0.85 pt from question 1's shpHide(1) line"},
        {"frmAddition", 5, 174026149924013u, "optNumbering(2)=1; optLayout(0)=1; chkDecimals(0)=0; chkDecimals(1)=1; chkDecimals(2)=0; chkDecimals(3)=0; chkDecimals(4)=0; chkDecimals(5)=0; chkCurrency(0)=1; chkAddends(2)=1; chkAddends(3)=1; chkAddends(4)=1; chkAddends(5)=0; chkAddends(6)=1; chkQuestionsPerRow(0)=0; chkAnswerLine(0)=1; chkAnswerBank(0)=0; txtQuestions(0)=25; txtRange(0)=-5247; txtRange(1)=6",
         "answer key: question 3's lblAnswer(3) text \"-$138.91\" runs past its answer line question 3's ALine(3)"},
        {"frmAddition", 9, 174026149924085u, "optNumbering(1)=1; optLayout(0)=1; chkDecimals(0)=0; chkDecimals(1)=0; chkDecimals(2)=0; chkDecimals(3)=0; chkDecimals(4)=1; chkDecimals(5)=1; chkCurrency(0)=0; chkAddends(2)=1; chkAddends(3)=0; chkAddends(4)=0; chkAddends(5)=1; chkAddends(6)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; chkAnswerBank(0)=0; txtQuestions(0)=999; txtRange(0)=999999; txtRange(1)=-2165; txtQuestionsPerRow(0)=8",
         "worksheet: question 8: line outside the question area"},
        {"frmAddition", 9, 174026149924002u, "optNumbering(1)=1; optLayout(1)=1; chkDecimals(0)=1; chkDecimals(1)=0; chkDecimals(2)=0; chkDecimals(3)=0; chkDecimals(4)=1; chkDecimals(5)=0; chkCurrency(0)=0; chkAddends(2)=1; chkAddends(3)=0; chkAddends(4)=1; chkAddends(5)=0; chkAddends(6)=0; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; chkAnswerBank(0)=1; txtQuestions(0)=999; txtRange(0)=-2354; txtRange(1)=-311; txtQuestionsPerRow(0)=4",
         "worksheet: the page's lblAnswerBank(25) text \"A25=-1,763.1907\" reaches past the margins"},
        {"frmAddition", 1, 174026149924000u, "optNumbering(0)=1; optLayout(0)=1; chkDecimals(0)=1; chkDecimals(1)=1; chkDecimals(2)=1; chkDecimals(3)=0; chkDecimals(4)=0; chkDecimals(5)=0; chkCurrency(0)=0; chkAddends(2)=1; chkAddends(3)=1; chkAddends(4)=0; chkAddends(5)=1; chkAddends(6)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; chkAnswerBank(0)=0; txtQuestions(0)=35; txtRange(0)=4973; txtRange(1)=6269; txtQuestionsPerRow(0)=2",
         "worksheet: question 1's lblLastNum(1) text \"544.9\" stands -0.16 pt from question 1's linLine(1) line"},
        {"frmAddition", 1, 174026149924016u, "optNumbering(2)=1; optLayout(0)=1; chkDecimals(0)=1; chkDecimals(1)=0; chkDecimals(2)=1; chkDecimals(3)=0; chkDecimals(4)=1; chkDecimals(5)=1; chkCurrency(0)=1; chkAddends(2)=1; chkAddends(3)=0; chkAddends(4)=1; chkAddends(5)=0; chkAddends(6)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; chkAnswerBank(0)=1; txtQuestions(0)=79; txtRange(0)=10986; txtRange(1)=999999; txtQuestionsPerRow(0)=9",
         "worksheet: question 10's lblSecondNum(10) text \"6,950.02\" touches question 10's lblFirstNum(10) text \"$502.26\""},
        {"frmAdvancedOps", 9, 1056458513918001u, "optNumbering(0)=1; optOrientation(1)=1; optQuestionMix(1)=1; chkADecimals(0)=0; chkADecimals(1)=1; chkADecimals(2)=1; chkADecimals(3)=1; chkADecimals(4)=0; chkADecimals(5)=1; chkRoundA(0)=1; chkABDecimals(0)=0; chkABDecimals(1)=1; chkABDecimals(2)=1; chkABDecimals(3)=0; chkABDecimals(4)=0; chkABDecimals(5)=0; chkRoundA(1)=0; chkSDecimals(0)=0; chkSDecimals(1)=1; chkSDecimals(2)=1; chkSDecimals(3)=1; chkSDecimals(4)=0; chkSDecimals(5)=1; chkRoundS(0)=1; chkSBDecimals(0)=0; chkSBDecimals(1)=0; chkSBDecimals(2)=0; chkSBDecimals(3)=1; chkSBDecimals(4)=1; chkSBDecimals(5)=0; chkRoundS(1)=0; chkMDecimals(0)=0; chkMDecimals(1)=1; chkMDecimals(2)=0; chkMDecimals(3)=1; chkMDecimals(4)=0; chkMDecimals(5)=0; chkRoundM(0)=1; chkMBDecimals(0)=1; chkMBDecimals(1)=1; chkMBDecimals(2)=0; chkMBDecimals(3)=0; chkRoundM(1)=1; chkDDecimals(0)=0; chkDDecimals(1)=1; chkDDecimals(2)=1; chkDDecimals(3)=1; chkRoundD(0)=0; chkDBDecimals(0)=0; chkDBDecimals(1)=0; chkDBDecimals(2)=0; chkDBDecimals(3)=1; chkDBDecimals(4)=1; chkDBDecimals(5)=0; chkRoundD(1)=1; chkNoNegatives(0)=1; cboRemainders(0)=#2; cboRoundDecimals(0)=#6; chkAnswerBank(0)=1; chkQuestionsPerRow(0)=0; chkAnswerLine(0)=1; txtA1Range(0)=-4758779737; txtA1Range(1)=-99; txtA2Range(0)=-78277; txtA2Range(1)=5919; txtS1Range(0)=-5630364; txtS1Range(1)=999999999999; txtS2Range(0)=-90013; txtS2Range(1)=1552; txtM1Range(0)=-785200; txtM1Range(1)=-5312639454; txtM2Range(0)=4077128; txtM2Range(1)=356709201229; txtD1Range(0)=1; txtD1Range(1)=103327; txtD2Range(0)=510984919979; txtD2Range(1)=63925141; txtNumQuestions(0)=38; txtNumQuestions(1)=1; txtNumQuestions(2)=10; txtNumQuestions(3)=1",
         "worksheet: the page's lblAnswerBank(50) text \"A50=-90,000,000\" reaches past the margins"},
        {"frmAdvancedOps", 1, 1056458513918003u, "optNumbering(0)=1; optOrientation(0)=1; optQuestionMix(0)=1; chkADecimals(0)=1; chkADecimals(1)=0; chkADecimals(2)=0; chkADecimals(3)=0; chkADecimals(4)=0; chkADecimals(5)=0; chkRoundA(0)=0; chkABDecimals(0)=0; chkABDecimals(1)=0; chkABDecimals(2)=1; chkABDecimals(3)=0; chkABDecimals(4)=0; chkABDecimals(5)=0; chkRoundA(1)=1; chkSDecimals(0)=0; chkSDecimals(1)=0; chkSDecimals(2)=1; chkSDecimals(3)=0; chkSDecimals(4)=0; chkSDecimals(5)=0; chkRoundS(0)=1; chkSBDecimals(0)=1; chkSBDecimals(1)=1; chkSBDecimals(2)=0; chkSBDecimals(3)=1; chkSBDecimals(4)=1; chkSBDecimals(5)=1; chkRoundS(1)=0; chkMDecimals(0)=0; chkMDecimals(1)=1; chkMDecimals(2)=1; chkMDecimals(3)=0; chkMDecimals(4)=1; chkMDecimals(5)=0; chkRoundM(0)=0; chkMBDecimals(0)=1; chkMBDecimals(1)=0; chkMBDecimals(2)=1; chkMBDecimals(3)=1; chkRoundM(1)=1; chkRoundD(0)=0; chkRoundD(1)=1; chkNoNegatives(0)=0; cboRemainders(0)=#1; cboRoundDecimals(0)=#2; chkAnswerBank(0)=1; chkQuestionsPerRow(0)=0; chkAnswerLine(0)=1; txtA1Range(0)=-99999999999; txtA1Range(1)=999999999999; txtA2Range(0)=-99999999999; txtA2Range(1)=-63534206; txtS1Range(0)=-99999999999; txtS1Range(1)=6; txtS2Range(0)=-8023; txtS2Range(1)=7; txtM1Range(0)=999999999999; txtM1Range(1)=999999999999; txtM2Range(0)=-99999999999; txtM2Range(1)=356709201229; txtD1Range(0)=-63543; txtD1Range(1)=2122482869; txtD2Range(0)=-99999999999; txtD2Range(1)=999999999999; txtNumQuestions(0)=49; txtNumQuestions(1)=1; txtNumQuestions(2)=0; txtNumQuestions(3)=0",
         "worksheet: the page's own: line runs into question 46: line"},
        {"frmAdvancedOps", 1, 1056458513918002u, "optNumbering(1)=1; optOrientation(0)=1; optQuestionMix(1)=1; chkADecimals(0)=0; chkADecimals(1)=1; chkADecimals(2)=1; chkADecimals(3)=0; chkADecimals(4)=0; chkADecimals(5)=1; chkRoundA(0)=1; chkABDecimals(0)=0; chkABDecimals(1)=0; chkABDecimals(2)=0; chkABDecimals(3)=0; chkABDecimals(4)=0; chkABDecimals(5)=0; chkRoundA(1)=0; chkSDecimals(0)=1; chkSDecimals(1)=0; chkSDecimals(2)=1; chkSDecimals(3)=1; chkSDecimals(4)=0; chkSDecimals(5)=1; chkRoundS(0)=1; chkSBDecimals(0)=0; chkSBDecimals(1)=0; chkSBDecimals(2)=1; chkSBDecimals(3)=0; chkSBDecimals(4)=0; chkSBDecimals(5)=1; chkRoundS(1)=0; chkMDecimals(0)=0; chkMDecimals(1)=1; chkMDecimals(2)=1; chkMDecimals(3)=0; chkMDecimals(4)=1; chkMDecimals(5)=0; chkRoundM(0)=1; chkMBDecimals(0)=0; chkMBDecimals(1)=1; chkMBDecimals(2)=0; chkMBDecimals(3)=1; chkRoundM(1)=0; chkRoundD(0)=1; chkRoundD(1)=1; chkNoNegatives(0)=1; cboRemainders(0)=#1; cboRoundDecimals(0)=#0; chkAnswerBank(0)=1; chkQuestionsPerRow(0)=0; chkAnswerLine(0)=0; chkABDecimals(0)=1; txtA1Range(0)=-99999999999; txtA1Range(1)=-90851186430; txtA2Range(0)=1; txtA2Range(1)=5919; txtS1Range(0)=66859276; txtS1Range(1)=999999999999; txtS2Range(0)=-706; txtS2Range(1)=9997801; txtM1Range(0)=0; txtM1Range(1)=-778800; txtM2Range(0)=-733758261; txtM2Range(1)=356709201229; txtD1Range(0)=17; txtD1Range(1)=-253197871; txtD2Range(0)=68; txtD2Range(1)=523727; txtNumQuestions(0)=23; txtNumQuestions(1)=2; txtNumQuestions(2)=5; txtNumQuestions(3)=20",
         "answer key: question 35's lblAnswer(35) text \"-1,000 r0\" stands 0.15 pt from question 35's linLine(35) line"},
        {"frmAdvancedOpsCurrency", 1, 299432672762008u, "optNumbering(2)=1; optOrientation(1)=1; optQuestionMix(1)=1; chkRoundA(0)=1; chkRoundA(1)=0; chkRoundS(0)=1; chkRoundS(1)=0; chkRoundM(0)=1; chkRoundM(1)=0; chkRoundD(0)=0; chkRoundD(1)=0; chkAnswerBank(0)=1; chkQuestionsPerRow(0)=0; chkAnswerLine(0)=1; txtA1Range(0)=7638; txtA1Range(1)=-2735528895; txtA2Range(0)=-499093704; txtA2Range(1)=84; txtS1Range(0)=999999999999; txtS1Range(1)=59; txtS2Range(0)=21; txtS2Range(1)=20850; txtM1Range(0)=-99999999999; txtM1Range(1)=-3; txtM2Range(0)=-7153070; txtM2Range(1)=16318767903; txtD1Range(0)=999999999999; txtD1Range(1)=4; txtD2Range(0)=999999999999; txtD2Range(1)=-514; txtNumQuestions(0)=14; txtNumQuestions(1)=6; txtNumQuestions(2)=9; txtNumQuestions(3)=14",
         "worksheet: the page's lblAnswerBank(15) text \"A38=-$1,929,300.00\" reaches past the margins"},
        {"frmAdvancedOpsCurrency", 1, 299432672762078u, "optNumbering(1)=1; optOrientation(0)=1; optQuestionMix(0)=1; chkRoundA(0)=0; chkRoundA(1)=1; chkRoundS(0)=1; chkRoundS(1)=0; chkRoundM(0)=0; chkRoundM(1)=1; chkRoundD(0)=0; chkRoundD(1)=0; chkAnswerBank(0)=1; chkQuestionsPerRow(0)=0; chkAnswerLine(0)=1; txtA1Range(0)=999999999999; txtA1Range(1)=-99999999999; txtA2Range(0)=409713531; txtA2Range(1)=-26684518183; txtS1Range(0)=4; txtS1Range(1)=5826; txtS2Range(0)=-99999999999; txtS2Range(1)=999999999999; txtM1Range(0)=0; txtM1Range(1)=6; txtM2Range(0)=-6; txtM2Range(1)=9570361209; txtD1Range(0)=666849228; txtD1Range(1)=999999999999; txtD2Range(0)=168; txtD2Range(1)=5398576; txtNumQuestions(0)=44; txtNumQuestions(1)=1; txtNumQuestions(2)=4; txtNumQuestions(3)=1",
         "worksheet: the page's own: line runs into question 46: line"},
        {"frmAdvancedOpsCurrency", 1, 299432672762006u, "optNumbering(2)=1; optOrientation(0)=1; optQuestionMix(0)=1; chkRoundA(0)=1; chkRoundA(1)=0; chkRoundS(0)=0; chkRoundS(1)=1; chkRoundM(0)=0; chkRoundM(1)=1; chkRoundD(0)=0; chkRoundD(1)=0; chkAnswerBank(0)=0; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; txtA1Range(0)=-897; txtA1Range(1)=88289270; txtA2Range(0)=1; txtA2Range(1)=-72; txtS1Range(0)=-99999999999; txtS1Range(1)=-533816; txtS2Range(0)=1; txtS2Range(1)=-18; txtM1Range(0)=21; txtM1Range(1)=497002; txtM2Range(0)=21049489; txtM2Range(1)=0; txtD1Range(0)=564; txtD1Range(1)=66869; txtD2Range(0)=-37017; txtD2Range(1)=1; txtQuestionsPerRow(0)=250702008; txtNumQuestions(0)=37; txtNumQuestions(1)=10; txtNumQuestions(2)=1; txtNumQuestions(3)=2",
         "answer key: question 6's lblAnswer(6) text \"-$0.30\" stands 0.68 pt from question 6's linLine(6) line"},
        {"frmAdvancedOpsCurrency", 9, 299432672762039u, "optNumbering(0)=1; optOrientation(0)=1; optQuestionMix(0)=1; chkRoundA(0)=1; chkRoundA(1)=1; chkRoundS(0)=0; chkRoundS(1)=0; chkRoundM(0)=1; chkRoundM(1)=0; chkRoundD(0)=1; chkRoundD(1)=0; chkAnswerBank(0)=0; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=0; txtA1Range(0)=-89295; txtA1Range(1)=8190; txtA2Range(0)=-4484965224; txtA2Range(1)=999999999999; txtS1Range(0)=18429; txtS1Range(1)=-99999999999; txtS2Range(0)=-71895501562; txtS2Range(1)=-99999999999; txtM1Range(0)=-1979134; txtM1Range(1)=40193; txtM2Range(0)=8526608; txtM2Range(1)=304861; txtD1Range(0)=77267540182; txtD1Range(1)=-9; txtD2Range(0)=999999999999; txtD2Range(1)=556729; txtQuestionsPerRow(0)=31; txtNumQuestions(0)=2; txtNumQuestions(1)=38; txtNumQuestions(2)=1; txtNumQuestions(3)=2",
         "worksheet: question 2's lblLastNum(2) text \"2,000\" stands 0.98 pt from question 1's linLine(1) line"},
        {"frmAdvancedOpsCurrency", 9, 299432672762090u, "optNumbering(0)=1; optOrientation(1)=1; optQuestionMix(0)=1; chkRoundA(0)=1; chkRoundA(1)=1; chkRoundS(0)=1; chkRoundS(1)=0; chkRoundM(0)=0; chkRoundM(1)=1; chkRoundD(0)=0; chkRoundD(1)=1; chkAnswerBank(0)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; txtA1Range(0)=228; txtA1Range(1)=-99999999999; txtA2Range(0)=-603127037; txtA2Range(1)=457299575; txtS1Range(0)=-3; txtS1Range(1)=999999999999; txtS2Range(0)=511; txtS2Range(1)=-510963279; txtM1Range(0)=0; txtM1Range(1)=999999999999; txtM2Range(0)=690; txtM2Range(1)=999999999999; txtD1Range(0)=284231465; txtD1Range(1)=999999999999; txtD2Range(0)=999999999999; txtD2Range(1)=-7753719375; txtQuestionsPerRow(0)=1; txtNumQuestions(0)=20; txtNumQuestions(1)=29; txtNumQuestions(2)=0; txtNumQuestions(3)=1",
         "worksheet: question 4's lblLastNum(4) text \"-$200.00\" stands 0.77 pt from question 3's ALine(3) line"},
        {"frmAdvancedOpsCurrency", 9, 299432672762141u, "optNumbering(0)=1; optOrientation(0)=1; optQuestionMix(0)=1; chkRoundA(0)=1; chkRoundA(1)=1; chkRoundS(0)=1; chkRoundS(1)=1; chkRoundM(0)=1; chkRoundM(1)=0; chkRoundD(0)=1; chkRoundD(1)=1; chkAnswerBank(0)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; txtA1Range(0)=1; txtA1Range(1)=940; txtA2Range(0)=0; txtA2Range(1)=337606; txtS1Range(0)=-87588675511; txtS1Range(1)=999999999999; txtS2Range(0)=82; txtS2Range(1)=999999999999; txtM1Range(0)=91363851665; txtM1Range(1)=0; txtM2Range(0)=-2; txtM2Range(1)=26977; txtD1Range(0)=1; txtD1Range(1)=1; txtD2Range(0)=999999999999; txtD2Range(1)=-6; txtQuestionsPerRow(0)=43753; txtNumQuestions(0)=24; txtNumQuestions(1)=23; txtNumQuestions(2)=2; txtNumQuestions(3)=1",
         "worksheet: question 7: line runs into question 8: line"},
        {"frmBasicOps", 1, 138909715267000u, "optQuestionMix(0)=1; optOrientation(0)=1; optNumbering(2)=1; optLineBox(2)=1; chkBasicFacts(0)=0; chkBasicFacts(1)=0; chkBasicFacts(2)=0; chkBasicFacts(3)=0; chkLimitSums(0)=0; chkLimitDifferences(0)=0; chkQuestionsPerRow(0)=1; cboHideValues(0)=#0; txtA1Range(0)=3258; txtA1Range(1)=488; txtA2Range(0)=7794943295; txtA2Range(1)=1; txtS1Range(0)=0; txtS1Range(1)=38; txtS2Range(0)=1; txtS2Range(1)=91; txtM1Range(0)=7805730; txtM1Range(1)=26497067; txtM2Range(0)=5; txtM2Range(1)=7728; txtD1Range(0)=999999999999; txtD1Range(1)=3; txtD2Range(0)=1; txtD2Range(1)=999999999999; txtQuestionsPerRow(0)=34731; txtNumQuestions(0)=78; txtNumQuestions(1)=11; txtNumQuestions(2)=4; txtNumQuestions(3)=7",
         "answer key: question 2's lblAnswer(2) text \"297\" stands 0.91 pt from question 2's linLine(2) line"},
        // Numbers of up to fifteen figures, two to a row: the rings of one column stood closer
        // than their ink.
        {"frmBasicOps", 9, 138909715267013u, "optQuestionMix(0)=1; optOrientation(1)=1; optNumbering(1)=1; optLineBox(2)=1; chkBasicFacts(0)=1; chkBasicFacts(1)=0; chkBasicFacts(2)=1; chkBasicFacts(3)=0; chkLimitSums(0)=0; chkLimitDifferences(0)=1; chkQuestionsPerRow(0)=0; cboHideValues(0)=#1; txtS1Range(0)=47770; txtS1Range(1)=999999999999999; txtS2Range(0)=999999999999999; txtS2Range(1)=2113054382; txtD1Range(0)=999999999999999; txtD1Range(1)=416469280556; txtD2Range(0)=1; txtD2Range(1)=95767310682; txtDiffLimit(0)=740187031; txtNumQuestions(0)=49; txtNumQuestions(1)=16; txtNumQuestions(2)=21; txtNumQuestions(3)=3",
         "worksheet: question 1: circle (17.76,186.95 to 30.24,199.43) runs into question 3: circle (17.76,199.20 to 30.24,211.68)"},
        // One question, its answer box: the box's top rule stood on the area's top edge.
        {"frmBasicOps", 1, 138909715267139u, "optQuestionMix(0)=1; optOrientation(0)=1; optNumbering(0)=1; optLineBox(1)=1; chkBasicFacts(0)=0; chkBasicFacts(1)=1; chkBasicFacts(2)=1; chkBasicFacts(3)=1; chkLimitSums(0)=1; chkQuestionsPerRow(0)=0; cboHideValues(0)=#3; txtA1Range(0)=4304489667; txtA1Range(1)=60822873501728; txtA2Range(0)=25; txtA2Range(1)=9; txtSumLimit(0)=3368511672718; txtNumQuestions(0)=1; txtNumQuestions(1)=0; txtNumQuestions(2)=0; txtNumQuestions(3)=0",
         "worksheet: question 1: line (36.90,188.34 to 70.04,189.54) outside the question area (18.00,189.00 to 558.00,690.00)"},
        // Hidden terms boxed beside the next question's figures: each box's sides keep a point
        // of paper from the other question's texts, as a line does, on A4 and laid out on it.
        {"frmBasicOps", 9, 138909715267910u, "optQuestionMix(0)=1; optOrientation(0)=1; optNumbering(0)=1; optLineBox(1)=1; chkBasicFacts(0)=0; chkBasicFacts(1)=1; chkBasicFacts(2)=0; chkBasicFacts(3)=0; chkLimitSums(0)=0; chkQuestionsPerRow(0)=1; cboHideValues(0)=#0; txtA1Range(0)=7369874818; txtA1Range(1)=84635720946; txtA2Range(0)=67452104090419; txtA2Range(1)=825678224; txtM1Range(0)=999999999999999; txtM1Range(1)=63322384; txtM2Range(0)=4779418; txtM2Range(1)=70565085052726; txtD1Range(0)=530; txtD1Range(1)=999999999999999; txtD2Range(0)=0; txtD2Range(1)=0; txtQuestionsPerRow(0)=999999999999999; txtNumQuestions(0)=83; txtNumQuestions(1)=6; txtNumQuestions(2)=7; txtNumQuestions(3)=4",
         "worksheet: question 4's lblLastNum(4) text \"31,884\" stands 0.62 pt from question 3's shpHide(3) line"},
        {"frmBasicOps", 5, 138909715267910u, "optQuestionMix(0)=1; optOrientation(0)=1; optNumbering(0)=1; optLineBox(1)=1; chkBasicFacts(0)=0; chkBasicFacts(1)=1; chkBasicFacts(2)=0; chkBasicFacts(3)=0; chkLimitSums(0)=0; chkQuestionsPerRow(0)=1; cboHideValues(0)=#0; txtA1Range(0)=7369874818; txtA1Range(1)=84635720946; txtA2Range(0)=67452104090419; txtA2Range(1)=825678224; txtM1Range(0)=999999999999999; txtM1Range(1)=63322384; txtM2Range(0)=4779418; txtM2Range(1)=70565085052726; txtD1Range(0)=530; txtD1Range(1)=999999999999999; txtD2Range(0)=0; txtD2Range(1)=0; txtQuestionsPerRow(0)=999999999999999; txtNumQuestions(0)=83; txtNumQuestions(1)=6; txtNumQuestions(2)=7; txtNumQuestions(3)=4",
         "after a change to A4, not told, the worksheet: question 4's lblLastNum(4) text \"31,884\" stands 0.62 pt from question 3's shpHide(3) line"},
        {"frmBeforeAfter", 1, 530742363108002u, "optNumbering(2)=1; chkQuestionsPerRow(0)=0; chkActivity(0)=0; chkActivity(1)=1; chkActivity(2)=0; chkActivity(3)=1; txtQuestions(0)=52694220; txtRange(0)=8020; txtRange(1)=3",
         "answer key: question 3's lblSecondNum(3) text \"6,506\" stands 0.90 pt from question 3's Line1(3) line"},
        {"frmExpandedNotation", 1, 134286688098144u, "optNumbering(2)=1; optActivity(1)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; chkConjunction(0)=1; txtQuestions(0)=97802736444; txtRange(0)=2; txtRange(1)=77; txtQuestionsPerRow(0)=692",
         "worksheet: question 16's lblQuestion(16) text \"-\" holds only punctuation, apart from the rest of \"twenty-seven\""},
        // The last question's words wrap to two lines at the area's foot: their glyphs print
        // inside it though the label's box reaches past, and the page is kept.
        {"frmExpandedNotation", 1, 134286688098626u, "optNumbering(2)=1; optActivity(5)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; chkConjunction(0)=0; txtQuestions(0)=999999999999999; txtRange(0)=6009027030; txtRange(1)=965066909291644; txtQuestionsPerRow(0)=4553471",
         "the page refused fits at the least size and one question per row"},
        {"frmExponents", 1, 224996313833023u, "optNumbering(0)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=0; chkExponents(1)=1; chkExponents(2)=1; chkExponents(3)=1; chkExponents(4)=0; chkExponents(5)=0; chkExponents(6)=1; chkExponents(7)=0; chkExponents(8)=0; chkExponents(9)=0; chkExponents(10)=1; txtQuestions(0)=317590866576; txtRange(0)=3058762851; txtRange(1)=0; txtQuestionsPerRow(0)=968963",
         "answer key: question 36: line outside the question area; answer key: question 36's lin1(36) line reaches past the margins"},
        {"frmFactors", 5, 318340765873012u, "optActivity(1)=1; chkInclude1AndNumber(0)=1; txtQuestions(0)=30; txtRange(0)=90; txtRange(1)=1",
         "worksheet: question 1's lblFirstNum(1) text \"8\" stands 0.98 pt from the page's linHorizontal(2) line"},
        {"frmFractionsAddSub", 1, 543461008596005u, "optNumbering(1)=1; optActivities(1)=1; optQuestionMix(1)=1; optOrientation(0)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=1; chkOptions(0)=0; chkDenominator(0)=0; chkDenominator(1)=0; chkDenominator(2)=0; chkDenominator(3)=0; chkDenominator(4)=1; chkDenominator(5)=0; chkDenominator(6)=0; chkDenominator(7)=1; chkDenominator(8)=1; chkDenominator(9)=0; chkDenominator(10)=1; chkDenominator(11)=0; chkDenominator(12)=0; chkDenominator(13)=0; chkDenominator(14)=1; chkDenominator(15)=0; chkDenominator(16)=0; chkDenominator(17)=1; chkDenominator(18)=0; chkDenominator(19)=0; chkDenominator(20)=0; chkDenominator(21)=1; chkDenominator(22)=1; chkDenominator(23)=0; chkDenominator(24)=0; txtQuestions(0)=40; txtRange(0)=88; txtRange(1)=69; txtQuestionsPerRow(0)=3",
         "answer key: question 9's lblDen3(9) text \"171\" runs past its answer line question 9's ALine(9)"},
        {"frmFractionsAddSub", 1, 543461008596040u, "optNumbering(0)=1; optActivities(0)=1; optQuestionMix(1)=1; optOrientation(0)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=0; chkOptions(0)=0; chkDenominator(0)=1; chkDenominator(1)=1; chkDenominator(2)=0; chkDenominator(3)=0; chkDenominator(4)=1; chkDenominator(5)=1; chkDenominator(6)=1; chkDenominator(7)=0; chkDenominator(8)=1; chkDenominator(9)=1; chkDenominator(10)=1; chkDenominator(11)=1; chkDenominator(12)=1; chkDenominator(13)=1; chkDenominator(14)=1; chkDenominator(15)=0; chkDenominator(16)=0; chkDenominator(17)=1; chkDenominator(18)=1; chkDenominator(19)=0; chkDenominator(20)=0; chkDenominator(21)=0; chkDenominator(22)=1; chkDenominator(23)=1; chkDenominator(24)=1; txtQuestions(0)=3; txtRange(0)=99; txtRange(1)=3; txtQuestionsPerRow(0)=9",
         "worksheet: question 2's rule lin4(2) runs into question 3's lin4(3), end to end"},
        {"frmFractionsMixedOps", 1, 82549814183108u, "optNumbering(2)=1; optQuestionMix(0)=1; chkQuestionsPerRow(0)=0; chkAnswerLine(0)=1; chkOptions(0)=0; chkDenominator(0)=1; chkDenominator(1)=1; chkDenominator(2)=1; chkDenominator(3)=0; chkDenominator(4)=0; chkDenominator(5)=1; chkDenominator(6)=0; chkDenominator(7)=0; chkDenominator(8)=0; chkDenominator(9)=0; chkDenominator(10)=0; chkDenominator(11)=1; chkDenominator(12)=1; chkDenominator(13)=1; chkDenominator(14)=0; chkDenominator(15)=1; chkDenominator(16)=1; chkDenominator(17)=0; chkDenominator(18)=1; chkDenominator(19)=1; chkDenominator(20)=1; chkDenominator(21)=0; chkDenominator(22)=1; chkDenominator(23)=0; chkDenominator(24)=0; txtRange(0)=9; txtRange(1)=3; txtNumQuestions(0)=3; txtNumQuestions(1)=7; txtNumQuestions(2)=9; txtNumQuestions(3)=31",
         "worksheet: question 29: line runs into question 33: circle"},
        // The label under each square at its most characters, with the magic number in the key:
        // words, one word of the widest letter, a number.
        {"frmMagicSquares", 9, 238519414680001u, "optSquareSize(0)=1; txtStartNum(0)=-9; txtStep(0)=47; txtStartNum(1)=4; txtStep(1)=27; txtStartNum(2)=-9; txtStep(2)=99; txtStartNum(3)=0; txtStep(3)=46; txtMagicNumber(0)=mkxdcsb mDgymzhrt uSoo",
         "answer key: question 2: text \"mkxdcsb mDgymzhrt uSoo 324\" (310.69,432.96 to 538.38,448.35) outside the question area (18.00,189.00 to 529.20,740.40)"},
        {"frmMagicSquares", 1, 238519414680002u, "optSquareSize(0)=1; txtStartNum(0)=-5; txtStep(0)=90; txtStartNum(1)=22; txtStep(1)=15; txtStartNum(2)=86; txtStep(2)=0; txtStartNum(3)=33; txtStep(3)=10; txtMagicNumber(0)=WWWWWWWWWWWWWWWWWWWWWWWWW",
         "worksheet: question 2: text \"WWWWWWWWWWWWWWWWWWWWWWWWW\" (324.07,408.36 to 713.29,419.72) outside the question area (18.00,189.00 to 558.00,690.00)"},
        {"frmMagicSquares", 1, 238519414680013u, "optSquareSize(1)=1; txtStartNum(0)=26; txtStep(0)=1; txtStartNum(1)=1; txtStep(1)=4; txtStartNum(2)=59; txtStep(2)=57; txtStartNum(3)=5; txtStep(3)=27; txtMagicNumber(0)=9999999999999999999999999",
         "answer key: question 2: text \"9999999999999999999999999 50\" (324.77,408.19 to 575.72,419.89) outside the question area (18.00,189.00 to 558.00,690.00)"},
        {"frmPercentNumbers", 5, 581509810530022u, "optNumbering(2)=1; optPercent(0)=1; optLineBox(1)=1; chkQuestionsPerRow(0)=0; chkDecimals(0)=1; chkDecimals(1)=1; chkDecimals(2)=1; chkDecimals(3)=0; chkDecimals(4)=1; chkCurrency(0)=1; cboHideValues(0)=#1; txtQuestions(0)=999999999999; txtRange(0)=21; txtRange(1)=0; txtPercentRange(0)=999999999999; txtPercentRange(1)=3267",
         "worksheet: question 1: line (36.90,188.40 to 38.10,203.61) runs into question 2: line (36.90,202.74 to 147.86,203.94)"},
        {"frmPercentNumbers", 1, 581509810530010u, "optNumbering(2)=1; optPercent(0)=1; optLineBox(2)=1; chkQuestionsPerRow(0)=0; chkDecimals(0)=0; chkDecimals(1)=0; chkDecimals(2)=1; chkDecimals(3)=0; chkDecimals(4)=0; chkCurrency(0)=0; cboHideValues(0)=#3; txtQuestions(0)=41; txtRange(0)=5048035917; txtRange(1)=6329833; txtPercentRange(0)=54373853; txtPercentRange(1)=6182",
         "worksheet: question 1: circle (17.76,186.95 to 30.24,199.43) runs into question 2: circle (17.76,199.17 to 30.24,211.65)"},
        {"frmPercentNumbers", 9, 581509810530001u, "optNumbering(1)=1; optPercent(1)=1; optLineBox(0)=1; chkQuestionsPerRow(0)=0; chkDecimals(0)=0; chkDecimals(1)=0; chkDecimals(2)=1; chkDecimals(3)=0; chkDecimals(4)=1; chkCurrency(0)=0; chkPercent(0)=1; chkPercent(1)=0; chkPercent(2)=1; chkPercent(3)=0; chkPercent(4)=0; chkPercent(5)=0; chkPercent(6)=0; chkPercent(7)=0; chkPercent(8)=1; chkPercent(9)=0; cboHideValues(0)=#1; txtQuestions(0)=666; txtRange(0)=73; txtRange(1)=13040672535",
         "answer key: question 1's lblFirstNum(1) text \"5%\" stands 0.13 pt from question 1's ALine(1) line"},
        {"frmPercentNumbers", 1, 581509810530081u, "optNumbering(1)=1; optPercent(0)=1; optLineBox(0)=1; chkQuestionsPerRow(0)=0; chkDecimals(0)=0; chkDecimals(1)=1; chkDecimals(2)=0; chkDecimals(3)=0; chkDecimals(4)=0; chkCurrency(0)=1; cboHideValues(0)=#3; txtQuestions(0)=52804622; txtRange(0)=999999999999; txtRange(1)=999999999999; txtPercentRange(0)=398962; txtPercentRange(1)=494233149633",
         "worksheet: question 1's lblAnswer(1) text \"$25,879,984,099,974,120.02\" stands 0.77 pt from question 1's ALine(1) line"},
        {"frmPercentNumbers", 1, 581509810530157u, "optNumbering(2)=1; optPercent(0)=1; optLineBox(0)=1; chkQuestionsPerRow(0)=0; chkDecimals(0)=1; chkDecimals(1)=1; chkDecimals(2)=0; chkDecimals(3)=1; chkDecimals(4)=1; chkCurrency(0)=1; cboHideValues(0)=#1; txtQuestions(0)=51; txtRange(0)=378561636424; txtRange(1)=72254924876; txtPercentRange(0)=2; txtPercentRange(1)=999999999999",
         "worksheet: question 1's lblAnswer(1) text \"$48,688,716,213,334,411.61\" stands 0.77 pt from question 1's ALine(1) line"},
        // Fifty questions of twelve figures: they fit on two lines, three to a row, at the
        // least size, and the page is kept.
        {"frmPercentNumbers", 9, 581509810530000u, "optNumbering(2)=1; optPercent(0)=1; optLineBox(1)=1; chkQuestionsPerRow(0)=0; chkDecimals(0)=1; chkDecimals(1)=0; chkDecimals(2)=0; chkDecimals(3)=0; chkDecimals(4)=1; chkCurrency(0)=1; cboHideValues(0)=#3; txtQuestions(0)=50; txtRange(0)=999999999999; txtRange(1)=624; txtPercentRange(0)=602839352; txtPercentRange(1)=4615954403",
         "the page refused fits at the least size and one question per row"},
        {"frmPerimeterArea", 1, 140212771833065u, "optActivity(1)=1; optNumbers(0)=1; optNumbering(1)=1; chkUnits(0)=1; chkUnits(1)=1; chkUnits(2)=0; chkUnits(3)=1; chkUnits(4)=1; chkUnits(5)=1; chkUnits(6)=1; chkUnits(7)=0; chkDecimals(0)=1; chkShapes(0)=0; chkShapes(1)=0; chkShapes(2)=1; chkQuestionsPerRow(0)=1; txtQuestions(0)=370773693644; txtQuestionsPerRow(0)=2",
         "worksheet: question 3's lblThirdNum(3) \"0.1 yd\" stands 3.29 pt from its side linVQuad5(3) but 3.04 pt from linVQuad6(3); worksheet: question 3's lblSecondNum(3) text \"2 yd\" stands -0.48 pt from question 3's linVQuad2(3) line"},
        {"frmQuickFacts", 1, 722785232345001u, "optQuestionMix(0)=1; optOrientation(0)=1; optNumbering(0)=1; chkOperations(0)=0; chkOperations(1)=1; chkOperations(2)=0; chkOperations(3)=1; chkFirstNum(0)=0; chkFirstNum(1)=1; chkFirstNum(2)=0; chkFirstNum(3)=0; chkFirstNum(4)=0; chkFirstNum(5)=0; chkFirstNum(6)=1; chkFirstNum(7)=0; chkFirstNum(8)=1; chkFirstNum(9)=1; chkFirstNum(10)=0; chkFirstNum(11)=0; chkFirstNum(12)=0; chkFirstNum(13)=0; chkFirstNum(14)=1; chkFirstNum(15)=1; chkFirstNum(16)=1; chkFirstNum(17)=1; chkFirstNum(18)=0; chkFirstNum(19)=1; chkFirstNum(20)=1; chkSecondNum(0)=0; chkSecondNum(1)=0; chkSecondNum(2)=0; chkSecondNum(3)=1; chkSecondNum(4)=0; chkSecondNum(5)=1; chkSecondNum(6)=1; chkSecondNum(7)=0; chkSecondNum(8)=1; chkSecondNum(9)=1; chkSecondNum(10)=0; chkSecondNum(11)=0; chkSecondNum(12)=0; chkSecondNum(13)=0; chkSecondNum(14)=1; chkSecondNum(15)=0; chkSecondNum(16)=0; chkSecondNum(17)=1; chkSecondNum(18)=1; chkSecondNum(19)=1; chkSecondNum(20)=0; cboLimitSums(0)=#14; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=0; txtQuestions(0)=999999999999; txtQuestionsPerRow(0)=999999999999",
         "answer key: question 3's lblAnswer(3) text \"3\" stands 0.91 pt from question 3's linLine(3) line"},
        // A range of one number of fifteen figures: the draw rounded past it.
        {"frmRoots", 1, 9544818717001u, "optNumbering(0)=1; chkQuestionsPerRow(0)=0; chkAnswerLine(0)=0; chkNoDecimals(0)=0; chkRoots(0)=1; chkRoots(1)=1; chkRoots(2)=1; chkRoots(3)=1; chkRoots(4)=1; cboRoundDecimals(0)=#1; txtQuestions(0)=999999999999999; txtRange(0)=999999999999999; txtRange(1)=999999999999999",
         "question 2's lblFirstNum(2) shows \"1,000,000,000,000,000\", outside its range 999,999,999,999,999 to 999,999,999,999,999"},
        {"frmSecretTrail", 1, 92374329397020u, "optOpTrail1(1)=1; optOpTrail2(0)=1; optOpTrail3(1)=1; optOpTrail4(1)=1; optSquareSize(1)=1; chkDecimals1(0)=1; chkDecimals1(1)=1; chkDecimals1(2)=1; chkDecimals2(0)=1; chkDecimals2(1)=0; chkDecimals2(2)=1; chkDecimals3(0)=0; chkDecimals3(1)=0; chkDecimals3(2)=1; chkDecimals4(0)=1; chkDecimals4(1)=1; chkDecimals4(2)=1; txtRangeTrail1(0)=7; txtRangeTrail1(1)=32; txtRangeTrail2(0)=999; txtRangeTrail2(1)=766; txtRangeTrail3(0)=4; txtRangeTrail3(1)=7; txtRangeTrail4(0)=525; txtRangeTrail4(1)=999",
         "worksheet: question 2: text \"3416.02\" outside the question area; worksheet: question 2's lblSixthNum(2) text \"3416.02\" reaches past the margins"},
        {"frmSecretTrail", 1, 92374329397002u, "optOpTrail1(0)=1; optOpTrail2(1)=1; optOpTrail3(0)=1; optOpTrail4(1)=1; optSquareSize(1)=1; chkDecimals1(0)=0; chkDecimals1(1)=1; chkDecimals1(2)=0; chkDecimals2(0)=0; chkDecimals2(1)=1; chkDecimals2(2)=0; chkDecimals3(0)=1; chkDecimals3(1)=0; chkDecimals3(2)=1; chkDecimals4(0)=0; chkDecimals4(1)=1; chkDecimals4(2)=1; txtRangeTrail1(0)=882; txtRangeTrail1(1)=999; txtRangeTrail2(0)=52; txtRangeTrail2(1)=999; txtRangeTrail3(0)=999; txtRangeTrail3(1)=170; txtRangeTrail4(0)=2; txtRangeTrail4(1)=999",
         "worksheet: question 3's lblSixthNum(3) text \"3945.92\" stands -0.48 pt from question 3's linVQuad3(4) line"},
        {"frmSecretTrail", 9, 92374329397059u, "optOpTrail1(0)=1; optOpTrail2(0)=1; optOpTrail3(1)=1; optOpTrail4(1)=1; optSquareSize(1)=1; chkDecimals1(0)=1; chkDecimals1(1)=0; chkDecimals1(2)=1; chkDecimals2(0)=0; chkDecimals2(1)=1; chkDecimals2(2)=1; chkDecimals3(0)=1; chkDecimals3(1)=1; chkDecimals3(2)=1; chkDecimals4(0)=0; chkDecimals4(1)=0; chkDecimals4(2)=1; txtRangeTrail1(0)=906; txtRangeTrail1(1)=25; txtRangeTrail2(0)=1; txtRangeTrail2(1)=772; txtRangeTrail3(0)=999; txtRangeTrail3(1)=999; txtRangeTrail4(0)=461; txtRangeTrail4(1)=789",
         "worksheet: question 3's lblFifthNum(3) text \">>>\" touches question 3's lblThirdNum(5) text \"2417.58\""},
        {"frmTime2", 1, 85728784518001u, "optActivity(1)=1; optIncrements(3)=1; optNumbering(1)=1; chkClockFace(0)=0; chkClockFace(1)=1; chkClockFace(2)=1; txtQuestions(0)=37374327; txtRange(0)=117260; txtRange(1)=656292715812",
         "worksheet: question 1's lblQuestion(1) text \"What time was it 23 hr ago?\" stands -0.43 pt from question 1's linAnswer(1) line"},
        {"frmBeforeAfter", 9, 530742363108145u, "optNumbering(1)=1; chkQuestionsPerRow(0)=1; chkActivity(0)=1; chkActivity(1)=1; chkActivity(2)=1; chkActivity(3)=1; txtQuestions(0)=595125; txtRange(0)=9999; txtRange(1)=-66; txtQuestionsPerRow(0)=6",
         "worksheet: question 20's lblThirdNum(20) text \",  1,424\" stands 0.24 pt from question 21's Line1(21)"},
        {"frmBeforeAfter", 9, 530742363108010u, "optNumbering(0)=1; chkQuestionsPerRow(0)=0; chkActivity(0)=1; chkActivity(1)=0; chkActivity(2)=0; chkActivity(3)=1; txtQuestions(0)=4130844; txtRange(0)=9999; txtRange(1)=0",
         "worksheet: question 1 prints at 7.13 pt, below the least size 7.50 pt"},
        {"frmBeforeAfter", 1, 530742363108149u, "optNumbering(0)=1; chkQuestionsPerRow(0)=1; chkActivity(0)=1; chkActivity(1)=1; chkActivity(2)=0; chkActivity(3)=1; txtQuestions(0)=999999999999; txtRange(0)=3662; txtRange(1)=1; txtQuestionsPerRow(0)=7",
         "worksheet: question 20's lblThirdNum(20) text \",  1,424\" stands 0.24 pt from question 21's Line1(21) line"},
        {"frmFactors", 1, 318340765873007u, "optActivity(1)=1; chkInclude1AndNumber(0)=0; txtQuestions(0)=999; txtRange(0)=9999; txtRange(1)=9999",
         "worksheet: question 1 prints at 7.13 pt, below the least size 7.50 pt"},
        {"frmFactors", 1, 318340765873197u, "optActivity(1)=1; chkInclude1AndNumber(0)=1; txtQuestions(0)=30; txtRange(0)=9999; txtRange(1)=1",
         "worksheet: question 1 prints at 7.13 pt, below the least size 7.50 pt"},
        {"frmFactors", 1, 318340765873081u, "optActivity(1)=1; chkInclude1AndNumber(0)=0; txtQuestions(0)=999; txtRange(0)=5222; txtRange(1)=172",
         "answer key: question 3's lblAnswer2(3) text \"2376\" stands 0.99 pt from the page's linHorizontal(5) line"},
        {"frmCircles", 1, 1035130529956000u, "chkUnits(0)=0; chkUnits(1)=1; chkUnits(2)=1; chkUnits(3)=0; chkUnits(4)=1; chkUnits(5)=0; chkUnits(6)=1; chkUnits(7)=1; chkDecimals(0)=0; optActivity(2)=1; optNumbers(2)=1; optNumbering(1)=1; txtQuestions(0)=2896910736",
         "answer key: question 1's lblAnswer(1) text \"C=458.44 yd A=16,733.06 yd²\" stands -0.43 pt from its linAnswer(1) (an answer written on its line, taken for a text on a line)"},
    };
    return sets;
}

// Sets whose questions fit on their paper at no print size and no number per row, kept as
// they were drawn, with what each starts from: the type refuses them with the window's
// message and keeps its page, all that the page was, through every later step.
struct RefusedSet {
    FixedSet set;
    PageBefore before = {};
};

const std::vector<RefusedSet>& RefusedSets()
{
    static const std::vector<RefusedSet> sets = {
        // 100 questions, numbers of up to twelve figures among them.
        {{"frmBasicOps", 1, 138909715267022u, "optQuestionMix(0)=1; optOrientation(0)=1; optNumbering(2)=1; optLineBox(0)=1; chkBasicFacts(0)=0; chkBasicFacts(1)=0; chkBasicFacts(2)=0; chkBasicFacts(3)=0; chkLimitSums(0)=0; chkLimitDifferences(0)=0; chkQuestionsPerRow(0)=1; cboHideValues(0)=#2; txtA1Range(0)=533150143; txtA1Range(1)=510651780111; txtA2Range(0)=1; txtA2Range(1)=0; txtS1Range(0)=792; txtS1Range(1)=1; txtS2Range(0)=676; txtS2Range(1)=97549941; txtM1Range(0)=166938042; txtM1Range(1)=309716946184; txtM2Range(0)=999999999999; txtM2Range(1)=9; txtD1Range(0)=580433; txtD1Range(1)=32; txtD2Range(0)=307515060089; txtD2Range(1)=999999999999; txtQuestionsPerRow(0)=0; txtNumQuestions(0)=34; txtNumQuestions(1)=18; txtNumQuestions(2)=21; txtNumQuestions(3)=27",
         "worksheet: question 10: text \"465,750,138\" outside the question area"},
         {}},
        // 57 questions, twelve-figure numbers, a hidden first value boxed.
        {{"frmBasicOps", 1, 138909715267001u, "optQuestionMix(0)=1; optOrientation(0)=1; optNumbering(0)=1; optLineBox(1)=1; chkBasicFacts(0)=1; chkBasicFacts(1)=0; chkBasicFacts(2)=0; chkBasicFacts(3)=1; chkLimitSums(0)=1; chkLimitDifferences(0)=1; chkQuestionsPerRow(0)=1; cboHideValues(0)=#1; txtS1Range(0)=2788515; txtS1Range(1)=999999999999; txtS2Range(0)=419888; txtS2Range(1)=1; txtM1Range(0)=914575194252; txtM1Range(1)=999999999999; txtM2Range(0)=664322695577; txtM2Range(1)=999999999999; txtSumLimit(0)=73024451777; txtDiffLimit(0)=9981; txtQuestionsPerRow(0)=2214406; txtNumQuestions(0)=57; txtNumQuestions(1)=9; txtNumQuestions(2)=15; txtNumQuestions(3)=19",
         "worksheet: the questions run past the question area or into each other at every size and number per row"},
         {}},
        // 50 questions with answers of twenty figures and more.
        {{"frmPercentNumbers", 9, 581509810530026u, "optNumbering(1)=1; optPercent(0)=1; optLineBox(1)=1; chkQuestionsPerRow(0)=0; chkDecimals(0)=0; chkDecimals(1)=0; chkDecimals(2)=1; chkDecimals(3)=0; chkDecimals(4)=0; chkCurrency(0)=1; cboHideValues(0)=#3; txtQuestions(0)=6591881; txtRange(0)=2526011599; txtRange(1)=772081715280; txtPercentRange(0)=25008; txtPercentRange(1)=999999999999",
         "worksheet: question 1's lblAnswer(1) text \"$21,767,559,585,572,750.86\" runs past the question area, on one line or two"},
         {}},
        // 30 numbers in the billions written in words.
        {{"frmExpandedNotation", 1, 134286688098018u, "optNumbering(0)=1; optActivity(1)=1; chkQuestionsPerRow(0)=1; chkAnswerLine(0)=0; chkConjunction(0)=0; txtQuestions(0)=999999999999; txtRange(0)=999999999999; txtRange(1)=999999999999; txtQuestionsPerRow(0)=496199564",
         "worksheet: question 2: text \"nine hundred ninety-nine billion nine hundred ninety-nine million nine hundred ninety-nine thousand nine hundred ninety-nine\" outside the question area"},
         {}},
        // Four problems under the tallest header, then twenty asked for: the problems and the
        // prices the page keeps are the four's, on the page, in the key and in the file.
        {{"frmMoneyShopping", 1, 20261214u, "txtQuestions(0)=20",
          "worksheet: the questions run past the question area or into each other at every size"},
         {true, "txtQuestions(0)=4"}},
    };
    return sets;
}

TEST(OptionSetsFixed, PagesThatFitNowhereAreRefused)
{
    for (const RefusedSet& r : RefusedSets()) {
        const FixedSet& s = r.set;
        SCOPED_TRACE(std::string(s.type) + " on " + paperName(s.paper) + ", seed " + std::to_string(s.seed) + ": " +
                     s.fault);
        const Outcome outcome =
            checkSet(QString::fromLatin1(s.type), s.paper, s.seed, QString::fromLatin1(s.options), r.before);
        EXPECT_TRUE(outcome.fitsNowhere);
        EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(OptionSetsFixed, PagesStaySound)
{
    // Every set's page goes through the page check; the first sets of a sweep's count of them,
    // all in the plain build, are laid out again on the other papers too.
    const int laidOutAgain = Sweep(int(FixedSets().size()));
    for (std::size_t k = 0; k < FixedSets().size(); ++k) {
        const FixedSet& s = FixedSets()[k];
        const QString className = QString::fromLatin1(s.type);
        SCOPED_TRACE(std::string(s.type) + " on " + paperName(s.paper) + ", seed " + std::to_string(s.seed) + ": " +
                     s.fault);
        const Outcome outcome =
            checkSet(className, s.paper, s.seed, QString::fromLatin1(s.options), {}, int(k) < laidOutAgain);
        EXPECT_FALSE(outcome.refused);
        EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join(QLatin1Char('\n')).toStdString();
    }
}

// ---- A page laid out again for a change -------------------------------------------------------

// Each refused set's page, made on Legal, which holds it, laid out again on the set's own paper
// as Page Setup lays it out: its questions fit there at no size, and the teacher is told at
// once, that paper named (and truly: checkSet looks). The other change of paper is silent and
// leaves the page sound, and so is the change back to Legal.
TEST(OptionSetsFixed, ANewPaperThatHoldsThePageNowhereIsTold)
{
    for (const RefusedSet& r : RefusedSets()) {
        const FixedSet& s = r.set;
        SCOPED_TRACE(std::string(s.type) + " made on Legal, seed " + std::to_string(s.seed));
        const Outcome outcome =
            checkSet(QString::fromLatin1(s.type), 5, s.seed, QString::fromLatin1(s.options), r.before);
        EXPECT_FALSE(outcome.refused);
        EXPECT_EQ(outcome.papers.toldOn, std::vector<int>{s.paper});
        EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join(QLatin1Char('\n')).toStdString();
    }
}

// The main window's font list lays the page out again in the font chosen: where its questions
// fit in it at no print size, the teacher is told at once, the font named, and the page truly
// fits nowhere; back in a font that holds it, the page is sound again without a word. Basic
// Operations' hundred questions of up to twelve figures fit on A4 in Arial, and not in
// Liberation Mono, whose figures are wider.
TEST(OptionSetsFixed, AFontThatHoldsThePageNowhereIsTold)
{
    const FixedSet& s = RefusedSets()[0].set;
    TypeWindow w(QString::fromLatin1(s.type), 9, s.seed);
    Catalogue catalogue;
    RegisterWorksheetTypes(catalogue);
    frmMenu menu;
    menu.setCatalogue(&catalogue);
    menu.LoadFonts();
    // The teacher picks a font from the list.
    const auto pick = [&](const QString& family) {
        for (int i = 0; i < menu.cboFonts()->listCount(); ++i)
            if (menu.cboFonts()->list(i) == family)
                return menu.cboFonts()->choose(i);
        ADD_FAILURE() << family.toStdString() << " is not in the list";
    };
    WorksheetForm* form = LoadNewWorksheet(Catalogue::findByClass(QString::fromLatin1(s.type))->key);
    ASSERT_NE(form, nullptr);
    menu.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    form->Form_Activate();
    ASSERT_TRUE(ApplyOptions(*form, QString::fromLatin1(s.options)).isEmpty());
    const int generations = form->generations();
    form->Generate();
    ASSERT_EQ(form->generations(), generations + 1) << w.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(copiesPlacementFaults(*form, 9).join(u'\n').toStdString(), "");
    const QString size = GetPrintFontSize(form->WS().Font().sngSize);
    pick(QStringLiteral("Liberation Mono"));
    EXPECT_EQ(w.messages.join(u'\n').toStdString(),
              WorksheetForm::FitsNowhereMessage(QStringLiteral("on the page in \"Liberation Mono\" at size %1").arg(size))
                  .toStdString());
    EXPECT_EQ(WronglyRefused(*form, 9).join(u'\n').toStdString(), "");
    w.messages.clear();
    pick(QStringLiteral("Arial"));
    EXPECT_EQ(w.messages.join(u'\n').toStdString(), "");
    EXPECT_EQ(copiesPlacementFaults(*form, 9).join(u'\n').toStdString(), "");
}

// The header and footer editor lays the page out again under the header it applies: where the
// questions fit under it at no print size, the teacher is told at once, and the page truly fits
// nowhere; under the header it had, the page is sound again without a word. Twenty problems of
// Money: Shopping fit on Letter under a new window's header, and not under the tallest.
TEST(OptionSetsFixed, AHeaderThatLeavesThePageNoRoomIsTold)
{
    TypeWindow w(QStringLiteral("frmMoneyShopping"), 1, 20261214u);
    WorksheetForm& form = *w.form();
    ASSERT_TRUE(ApplyOptions(form, QStringLiteral("txtQuestions(0)=20")).isEmpty());
    form.Generate();
    ASSERT_EQ(w.messages.join(u'\n').toStdString(), "");
    clsHdrFtr& header = form.WS().HdrFtr();
    const clsHeaderFooterGeneral general = header.General();
    std::vector<clsHeaderFooterLabels> labels;
    for (int i = 0; i < clsHdrFtr::LabelSlots; ++i)
        labels.push_back(header.Labels(i));
    SetTallestHeader(form);
    LayOutForHeader(form);
    EXPECT_EQ(w.messages.join(u'\n').toStdString(), toldUnderHeader().toStdString());
    EXPECT_EQ(WronglyRefused(form, 1).join(u'\n').toStdString(), "");
    w.messages.clear();
    header.General() = general;
    for (int i = 0; i < clsHdrFtr::LabelSlots; ++i)
        header.Labels(i) = labels[std::size_t(i)];
    LayOutForHeader(form);
    EXPECT_EQ(w.messages.join(u'\n').toStdString(), "");
    EXPECT_EQ(copiesPlacementFaults(form, 1).join(u'\n').toStdString(), "");
}

// The pages of the fixed cases, the pending types' too, as PDF files to look at (in
// TV_RENDER_DIR, named by type, paper and seed).
TEST(OptionSetsFixed, PagesToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    for (const FixedSet& s : FixedSets())
        checkSet(QString::fromLatin1(s.type), s.paper, s.seed, QString::fromLatin1(s.options));
}

}  // namespace
}  // namespace tv::test::test_option_sweep
