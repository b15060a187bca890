// The frame of the numeration, fraction and percent windows, shown on a small type built
// on it: numbers drawn into lblFirstNum, answers twice the number, a group of three check
// boxes, range boxes, the in-place editor on the numbers and a sign picture on the page.

#include <gtest/gtest.h>

#include "window_fixture.h"

#include "support/beep_counter.h"

#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/PageCanvas.h"
#include "platform/page/Pictures.h"
#include "worksheets/NumerationForm.h"

namespace test_numeration_frame {

using namespace tv;
using namespace tv::test;

namespace {

// The values the next probe is built with.
struct ProbeOptions {
    NumerationForm::CommitRule rule = NumerationForm::CommitRule::Numeric;
    bool rangeTakesMinus = false;
    bool openRunsSettings = false;
    bool answersHideEditor = false;
    // An array the window values name but the window does not have.
    QString strayArray;
};

class FrameProbe : public NumerationForm {
public:
    using Options = ProbeOptions;
    static inline Options next;

    static WindowValues probeValues()
    {
        WindowValues v;
        v.designedCount = QStringLiteral("20");
        v.maxQuestions = 40;
        v.questionArrays = {QStringLiteral("lblFirstNum"), QStringLiteral("lblAnswer"), QStringLiteral("ALine")};
        v.shownArrays = {QStringLiteral("lblFirstNum")};
        v.defaultPerRow = 4;
        v.rangeLow = QStringLiteral("10");
        v.rangeHigh = QStringLiteral("1000");
        v.rangeTakesMinus = next.rangeTakesMinus;
        v.openRunsLoadWorksheetSettings = next.openRunsSettings;
        v.editableArrays = {QStringLiteral("lblFirstNum")};
        v.editorMaxLength = 6;
        v.commitRule = next.rule;
        v.editorKeys = EditorKeys::DigitsAndDecimal;
        v.answersHideEditor = next.answersHideEditor;
        if (!next.strayArray.isEmpty())
            v.shownArrays << next.strayArray;
        return v;
    }

    explicit FrameProbe(const WorksheetTypeInfo& type) : NumerationForm(type, probeValues())
    {
        Frame* kinds = AddFrame(QStringLiteral("fraKinds"), fraTab(0), QStringLiteral("Kinds"), 60, 1200, 2600, 600);
        AddCheckGroup(QStringLiteral("chkKinds"), 0, kinds,
                      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, QString(), 0);
        AddQuestionLabel(QStringLiteral("lblFirstNum"), QStringLiteral("0"));
        AddQuestionLabel(QStringLiteral("lblAnswer"), QStringLiteral("0"));
        AddQuestionLine(QStringLiteral("ALine"));
        auto* sign = host().add<Image>(QStringLiteral("imgSign"), picWorksheet());
        sign->setStretch(true);
        sign->move(20, 20, 7.5, 7.5);
        BindPicture(*sign, pictures::SignAddition);
        // An image in an array lies on the page and travels in files with its tag.
        auto* mark = host().addAt<Image>(QStringLiteral("imgMark"), 1, picWorksheet());
        mark->setStretch(true);
        mark->move(30, 20, 7.5, 7.5);
        BindPicture(*mark, pictures::PosNeg);
        BindWindowValues();
    }

    int generations = 0, computeAll = 0, layouts = 0;
    QList<int> computedRows;
    QStringList hooks;

    void FinalLayout() override
    {
        ++layouts;
        NumerationForm::FinalLayout();
    }
    Label* number(int i) const { return host().get<Label>(QStringLiteral("lblFirstNum"), i); }
    Label* answer(int i) const { return host().get<Label>(QStringLiteral("lblAnswer"), i); }

protected:
    void NewQuestions() override
    {
        ++generations;
        for (int i = 1; i <= WS().Page().intQuestions && number(i); ++i)
            number(i)->setCaption(QString::number(rng().between(10, 99)));
    }
    void ComputeAnswers() override
    {
        ++computeAll;
        for (int i = 1; i <= WS().Page().intQuestions && answer(i); ++i)
            answer(i)->setCaption(NumberText(2 * Val(number(i)->caption())));
    }
    void ComputeRow(int i) override { computedRows << i; }
    void PlaceQuestion(int i) override
    {
        Label* n = host().get<Label>(QStringLiteral("lblNumber"), i);
        if (!n || !number(i))
            return;  // a window whose arrays were never loaded
        number(i)->move(n->left() + 2.5 * SpacerWidth(), n->top());
        answer(i)->move(number(i)->left() + number(i)->width() + 3, n->top());
    }
    void LoadWorksheetSettings() override { hooks << QStringLiteral("LoadWorksheetSettings"); }
    void PreLayoutHook() override { hooks << QStringLiteral("PreLayoutHook"); }
};

struct ProbeWindow : FormWindow<FrameProbe> {
    explicit ProbeWindow(FrameProbe::Options options = {}, int paper = Letter)
        : FormWindow<FrameProbe>((FrameProbe::next = options, "frmPlaceValue"), paper)
    {
    }
};

QStringList captions(FrameProbe& f, const QString& array)
{
    QStringList out;
    for (int i = 1; i <= f.WS().Page().intQuestions; ++i)
        out << f.host().get<Label>(array, i)->caption();
    return out;
}

int checkedKinds(const FrameProbe& f)
{
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += f.host().get<CheckBox>(QStringLiteral("chkKinds"), i)->value() == vbChecked;
    return n;
}

// Opens the window's own record in a new window of the same type, as a file would.
std::unique_ptr<FrameProbe> reopen(FrameProbe& saved, QStringList* trace = nullptr,
                                   const std::function<void(WorksheetFileRecord&)>& damage = {})
{
    WorksheetFileRecord record = BuildWorksheetRecord(saved.host(), saved.WS());
    if (damage)
        damage(record);
    auto opened = std::make_unique<FrameProbe>(saved.typeInfo());
    opened->setStepTrace(trace);
    LoadWindowFromRecord(*opened, record);
    opened->Form_Activate();
    return opened;
}

}  // namespace

// Number boxes: what typing leaves in each box, which keys beep, and how much of each box
// its focus selects.
TEST(NumerationFrame, NumberBoxesFilterClampAndSelect)
{
    struct Case {
        const char* box;
        int index;
        bool minus;
        const char* before;
        int selStart, selLength;
        QString typed;
        const char* after;
        int beeps;
    };
    const QString back = QString(QChar(u'\b'));
    const Case cases[] = {
        {"txtQuestions", 0, false, "20", 0, 2, "0", "1", 0},       // below 1
        {"txtQuestions", 0, false, "20", 0, 2, "41", "40", 0},     // above the maximum
        {"txtQuestions", 0, false, "5", 1, 0, back, "1", 0},       // emptied
        {"txtQuestions", 0, false, "20", 0, 2, "7x", "7", 1},      // a letter beeps
        {"txtRange", 0, false, "10", 0, 0, "-", "10", 1},          // no minus in this type
        {"txtRange", 1, false, "1000", 4, 0, "5", "10005", 0},
        {"txtRange", 0, true, "10", 0, 0, "-", "-10", 0},          // a minus first ...
        {"txtRange", 0, true, "10", 1, 0, "-", "10", 1},           // ... only first
        {"txtRange", 0, true, "-10", 0, 0, "-", "-10", 1},         // ... and only once
        {"txtQuestionsPerRow", 0, false, "2", 1, 0, "-.", "2", 2},
        {"txtChange", 0, false, "12", 2, 0, ".5", "12.5", 0},      // the editor takes a decimal point
        {"txtChange", 0, false, "12.5", 4, 0, ".", "12.5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.before + " + " + c.typed.toStdString());
        FrameProbe::Options options;
        options.rangeTakesMinus = c.minus;
        ProbeWindow w(options);
        TextBox* box = w.box(QString::fromLatin1(c.box), c.index);
        ASSERT_TRUE(box);
        box->setEnabled(true);
        box->setText(QString::fromLatin1(c.before));
        box->setSelStart(c.selStart);
        box->setSelLength(c.selLength);
        BeepCounter beeper;
        box->typeText(c.typed);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after));
        EXPECT_EQ(beeper.beeps, c.beeps);
    }

    const struct {
        const char* box;
        int index;
        int selected;
    } focus[] = {{"txtQuestions", 0, 2}, {"txtRange", 0, 12}, {"txtRange", 1, 12}, {"txtQuestionsPerRow", 0, 12}};
    ProbeWindow w;
    for (const auto& f : focus) {
        SCOPED_TRACE(f.box);
        TextBox* box = w.box(QString::fromLatin1(f.box), f.index);
        // (The per-row box holds no more than the most questions of a page: its whole text.)
        box->setText(QStringLiteral("1234567890123456"));
        box->setSelStart(5);
        raiseEvent("GotFocus", box->onGotFocus, *box);
        EXPECT_EQ(box->selStart(), 0);
        EXPECT_EQ(box->selLength(), std::min<int>(f.selected, box->text().size()));
    }
}

// The count is read at Generate only; a range box emptied by the user is "1" then.
TEST(NumerationFrame, GenerateReadsTheCountAndMendsEmptyRanges)
{
    ProbeWindow w;
    EXPECT_EQ(w->generations, 1);
    EXPECT_EQ(w->WS().Page().intQuestions, 20);
    w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("9"));
    w.box(QStringLiteral("txtRange"), 0)->setText(QString());
    EXPECT_EQ(w->WS().Page().intQuestions, 20);
    w->Answers();
    w->Generate();
    EXPECT_EQ(w->generations, 2);
    EXPECT_EQ(w->WS().Page().intQuestions, 9);
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 0)->text(), QStringLiteral("1"));
    // New questions come without their answers, and without the answer-key mark.
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(w->answer(i)->visible()) << i;
    EXPECT_FALSE(w->imgAnswerKey1()->visible());
    EXPECT_TRUE(w->number(9)->visible());
    EXPECT_FALSE(w->number(10)->visible());
}

// Questions per row: the manual box while it is checked and holds a number other than 0,
// else the type's default; a manual value above the count is taken as it stands.
TEST(NumerationFrame, QuestionsPerRowFallsBackToTheTypesDefault)
{
    const struct {
        bool checked;
        const char* text;
        int perRow;
    } cases[] = {{false, "7", 4}, {true, "0", 4}, {true, "", 4}, {true, " ", 4}, {true, "7", 7}, {true, "3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.checked ? "checked " : "") + c.text);
        ProbeWindow w;
        w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("5"));
        w.box(QStringLiteral("txtQuestionsPerRow"))->setText(QString::fromLatin1(c.text));
        const int before = w->generations;
        w.check(QStringLiteral("chkQuestionsPerRow"))->setValue(c.checked ? vbChecked : vbUnchecked);
        EXPECT_EQ(w.box(QStringLiteral("txtQuestionsPerRow"))->enabled(), c.checked);
        w->Generate();
        EXPECT_GE(w->generations, before + 1);
        const clsPage& page = w->WS().Page();
        EXPECT_EQ(page.intQuestionsPerRow, c.perRow);
        EXPECT_EQ(page.intRowsPerPage, (5 + c.perRow - 1) / c.perRow);
        // Question 5 stands in column 5 of 7 with the manual 7, on the first row.
        const Label* first = w.label(QStringLiteral("lblNumber"), 1);
        const Label* fifth = w.label(QStringLiteral("lblNumber"), 5);
        if (c.perRow >= 5) {
            EXPECT_DOUBLE_EQ(fifth->top(), first->top());
            // Four column widths on (the grid adds a little per column to centre its numbers).
            EXPECT_NEAR(fifth->left() - first->left(), 4 * page.sngWrkSpcWidth / c.perRow, 6);
        } else {
            EXPECT_GT(fifth->top(), first->top());
        }
    }
}

// Numbering and answer lines lay the same questions out again: nothing new is drawn.
TEST(NumerationFrame, NumberingAndAnswerLinesKeepTheQuestions)
{
    ProbeWindow w;
    const QStringList numbers = captions(*w, QStringLiteral("lblFirstNum"));
    const int layouts = w->layouts;
    w->optNumbering(2)->click();
    EXPECT_EQ(w->WS().Page().intNumbering, 2);
    EXPECT_EQ(w->generations, 1);
    EXPECT_EQ(w->layouts, layouts + 1);
    EXPECT_EQ(captions(*w, QStringLiteral("lblFirstNum")), numbers);
    // By column with 4 a row and 5 rows: the second number of the first row is 6.
    EXPECT_EQ(w.label(QStringLiteral("lblNumber"), 2)->caption(), QStringLiteral("6"));
    w->optNumbering(0)->click();
    EXPECT_FALSE(w.label(QStringLiteral("lblNumber"), 1)->visible());
    EXPECT_TRUE(w->number(1)->visible());  // placed beside the hidden number all the same

    EXPECT_TRUE(w.line(QStringLiteral("ALine"), 3)->visible());
    App().IsLoading = true;  // ignored while the window loads
    w.check(QStringLiteral("chkAnswerLine"))->setValue(vbUnchecked);
    EXPECT_TRUE(w.line(QStringLiteral("ALine"), 3)->visible());
    App().IsLoading = false;
    w.check(QStringLiteral("chkAnswerLine"))->setValue(vbChecked);
    w.check(QStringLiteral("chkAnswerLine"))->click();
    EXPECT_FALSE(w.line(QStringLiteral("ALine"), 3)->visible());
    w->FinalLayout();  // and a layout keeps them hidden
    EXPECT_FALSE(w.line(QStringLiteral("ALine"), 3)->visible());
    EXPECT_EQ(captions(*w, QStringLiteral("lblFirstNum")), numbers);
    EXPECT_EQ(w->generations, 1);
}

// A check-box group never ends up empty: unchecking its last box checks it again and makes
// a new worksheet; any other click makes a new worksheet too.
TEST(NumerationFrame, CheckBoxGroupsKeepOneBoxChecked)
{
    ProbeWindow w;
    CheckBox* a = w.check(QStringLiteral("chkKinds"), 0);
    CheckBox* b = w.check(QStringLiteral("chkKinds"), 1);
    a->click();
    EXPECT_EQ(a->value(), vbChecked);
    EXPECT_EQ(w->generations, 2);
    b->click();
    EXPECT_EQ(checkedKinds(*w), 2);
    EXPECT_EQ(w->generations, 3);
    a->click();
    EXPECT_EQ(checkedKinds(*w), 1);
    EXPECT_EQ(w->generations, 4);
    App().IsLoading = true;  // while loading a click does nothing at all
    b->click();
    EXPECT_EQ(checkedKinds(*w), 0);
    EXPECT_EQ(w->generations, 4);
    App().IsLoading = false;
}

// An array the window values name that the window lacks (a misspelt name) fails when the
// window is made, which the test that makes every type sees; nothing is looked up later.
TEST(NumerationFrame, WindowValuesNamingNoArrayFailWhenTheWindowIsMade)
{
    {
        ProbeWindow w;
        EXPECT_TRUE(w->failedSteps().isEmpty());
    }
    FrameProbe::next.strayArray = QStringLiteral("lblFirstNumber");
    const WorksheetTypeInfo& type = *Catalogue::findByClass(QStringLiteral("frmPlaceValue"));
    EXPECT_THROW(std::make_unique<FrameProbe>(type), ElementBindError);
    FrameProbe::next = {};
}

// The in-place editor opens over a number of the page and commits by the type's rule.
TEST(NumerationFrame, TheEditorCommitsByItsRule)
{
    using Rule = NumerationForm::CommitRule;
    const struct {
        Rule rule;
        const char* typed;
        const char* caption;  // nullptr: the number stays
        int computeAll, rows, layouts;
    } cases[] = {
        {Rule::Numeric, "12.5", "12.5", 1, 0, 1},
        {Rule::Numeric, "0012", "12", 1, 0, 1},
        {Rule::Numeric, "1-2", nullptr, 1, 0, 0},  // no number: only the answers again
        {Rule::Numeric, "", nullptr, 1, 0, 0},
        {Rule::Plain, "  ", nullptr, 0, 0, 0},     // blank: only hidden
        {Rule::Plain, "x7", "x7", 0, 1, 1},        // as typed, its row computed again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule == Rule::Plain ? "plain " : "numeric ") + c.typed);
        FrameProbe::Options options;
        options.rule = c.rule;
        ProbeWindow w(options);
        Label* label = w->number(3);
        const QString before = label->caption();
        w->canvas()->onLabelClicked(label);
        PictureBox* editor = w->picChange();
        ASSERT_TRUE(editor->visible());
        EXPECT_EQ(w->mlblSelected, label);
        EXPECT_DOUBLE_EQ(editor->top(), label->top() - editor->height() - 0.75);
        EXPECT_DOUBLE_EQ(editor->left(), label->left() + label->width() / 2 - editor->width() / 2);
        EXPECT_EQ(w->txtChange()->text(), before);
        EXPECT_EQ(w->txtChange()->maxLength(), 6);
        w->txtChange()->setText(QString::fromLatin1(c.typed));
        const int all = w->computeAll, layouts = w->layouts;
        w->cmdChange()->click();
        EXPECT_FALSE(editor->visible());
        EXPECT_EQ(label->caption(), c.caption ? QString::fromLatin1(c.caption) : before);
        EXPECT_EQ(w->computeAll - all, c.computeAll);
        EXPECT_EQ(w->computedRows.size(), c.rows);
        if (c.rows) {
            EXPECT_EQ(w->computedRows.front(), 3);
        }
        EXPECT_EQ(w->layouts - layouts, c.layouts);
        EXPECT_EQ(w->generations, 1);
    }

    // A click on anything but a question's number opens nothing.
    ProbeWindow w;
    w->canvas()->onLabelClicked(w->answer(1));
    w->canvas()->onLabelClicked(w->number(25));  // above the count
    EXPECT_FALSE(w->picChange()->visible());
}

// Whether Answers and ClearAnswers put the editor away is the type's value.
TEST(NumerationFrame, AnswersHideTheEditorOnlyWhereTheTypeSaysSo)
{
    for (bool hides : {false, true}) {
        SCOPED_TRACE(hides);
        FrameProbe::Options options;
        options.answersHideEditor = hides;
        ProbeWindow w(options);
        const int computed = w->computeAll;
        w->canvas()->onLabelClicked(w->number(1));
        w->Answers();
        EXPECT_EQ(w->picChange()->visible(), !hides);
        EXPECT_TRUE(w->answer(20)->visible());
        EXPECT_FALSE(w->answer(21)->visible());
        EXPECT_EQ(w->computeAll, computed);  // Answers shows; it computes nothing
        w->canvas()->onLabelClicked(w->number(1));
        w->ClearAnswers();
        EXPECT_EQ(w->picChange()->visible(), !hides);
        EXPECT_FALSE(w->answer(20)->visible());
    }
}

// The open path in its order: the saved questions, options and tags come back, the
// generator does not run, the answers are hidden and the pictures are there again. A
// check-box group damaged to no box checked comes back as a new window has it.
TEST(NumerationFrame, OpenPathStepsAndWhatComesBack)
{
    const QStringList common = {QStringLiteral("ReadWorksheetSettings"), QStringLiteral("SetupForm"),
                                QStringLiteral("LoadControls")};
    const QStringList rest = {QStringLiteral("PreLayoutHook"), QStringLiteral("RestoreWorksheetControls"),
                              QStringLiteral("SetupPicture"), QStringLiteral("FinalLayout"),
                              QStringLiteral("ClearAnswers")};
    for (bool runsSettings : {false, true}) {
        SCOPED_TRACE(runsSettings);
        FrameProbe::Options options;
        options.openRunsSettings = runsSettings;
        ProbeWindow w(options);
        w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("12"));
        w.check(QStringLiteral("chkKinds"), 2)->click();
        w->optNumbering(2)->click();
        w->Generate();
        w->Answers();

        QStringList trace;
        auto opened = reopen(*w, &trace);
        EXPECT_EQ(trace, common + (runsSettings ? QStringList{QStringLiteral("LoadWorksheetSettings")} : QStringList{}) + rest);
        EXPECT_EQ(opened->hooks.contains(QStringLiteral("LoadWorksheetSettings")), runsSettings);
        EXPECT_EQ(opened->generations, 0);
        EXPECT_EQ(opened->computeAll, 0);
        EXPECT_EQ(opened->WS().Page().intQuestions, 12);
        EXPECT_EQ(captions(*opened, QStringLiteral("lblFirstNum")), captions(*w, QStringLiteral("lblFirstNum")));
        EXPECT_EQ(captions(*opened, QStringLiteral("lblAnswer")), captions(*w, QStringLiteral("lblAnswer")));
        for (int i : {1, 12})
            EXPECT_DOUBLE_EQ(opened->number(i)->left(), w->number(i)->left()) << i;  // laid out alike
        EXPECT_FALSE(opened->answer(1)->visible());
        EXPECT_TRUE(opened->optNumbering(2)->value());
        EXPECT_EQ(checkedKinds(*opened), 2);
        // The page image of an array gets its picture from its tag.
        EXPECT_EQ(opened->host().get<Image>(QStringLiteral("imgMark"), 1)->vectorPicture(),
                  FindPicture(pictures::PosNeg));
        EXPECT_TRUE(opened->host().get<Image>(QStringLiteral("imgSign"))->vectorPicture());
    }

    ProbeWindow w;
    auto opened = reopen(*w, nullptr, [](WorksheetFileRecord& r) {
        for (ElementRecord& e : *r.elements) {
            if (e.name == QLatin1String("chkKinds"))
                e.checkValue = vbUnchecked;
            if (e.name == QLatin1String("imgMark"))
                e.tag.clear();  // a picture that no tag names is left alone
        }
    });
    EXPECT_EQ(opened->host().get<CheckBox>(QStringLiteral("chkKinds"), 0)->value(), vbChecked);
    EXPECT_EQ(checkedKinds(*opened), 1);
    EXPECT_EQ(opened->generations, 0);
    EXPECT_EQ(opened->host().get<Image>(QStringLiteral("imgMark"), 1)->vectorPicture(), FindPicture(pictures::PosNeg));
}

}  // namespace test_numeration_frame
