#pragma once
// The base of every worksheet window. A WorksheetForm is the widget of a child window of
// the main window's document area; it owns an ElementHost with every element of the
// window (option panel controls and page elements) in creation order, and its settings
// object WS.
//
// A type reaches its elements through members bound once in its constructor, right after
// it made them: `lblAnswer = Bind<Label>(u"lblAnswer")` for an element array,
// `chkCurrency = &BindOne<CheckBox>(u"chkCurrency")` for a single element. A name the
// window lacks, or an element of another kind, fails there (ElementBindError), so a
// misspelt name shows when the window is made, never as a missing element later. The
// elements the base makes are bound members of the base, reached by the accessors below.
//
// The base implements the family contract: the new, open and reload paths in their fixed
// order, Generate, Answers, ClearAnswers, AdjustLayout, FinalLayout, ReloadWorksheet, the
// toolbar, F5 to F8, the question-count, range and per-row boxes, the in-place number
// editor, tab enabling, activation and closing. A type supplies its own steps by
// overriding the protected hooks (LoadControls, ClearControls, Questions, ...); a hook a
// type does not have is a no-op. Every step runs guarded: a step that fails is skipped and
// the next one runs, so a failing step of one type never stops the window. Code of the
// window is split by job: WorksheetForm.cpp the life cycle, WorksheetPanel.cpp the
// option-panel builders, WorksheetLayout.cpp the page steps, and QuestionFit.h the
// geometry of keeping questions apart.

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/SoundSettings.h"
#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"
#include "platform/controls/KeyFilters.h"

class QLabel;
class QScrollArea;

namespace tv {

struct AnswerBankArrays;
struct WorksheetOpening;
struct WorksheetPageElements;
class PictureBox;
class PageElement;
class PageCanvas;
class Label;
class Line;
class Image;
class ControlPanelBox;
class TabControl;
class Frame;
class TextBox;
class Toolbar;
class ToolbarButton;
class CheckBox;
class OptionButton;
class CommandButton;

// What a worksheet window needs of the main window's font boxes: activation shows the
// window's font name and print size there (the main window ignores its own box events
// while IsSyncingControls is set).
class WorksheetFontBoxes {
public:
    virtual ~WorksheetFontBoxes() = default;
    virtual void showWorksheetFont(const QString& fontName, const QString& printSize) = 0;
};

// The help service: called with the topic page ("html\" followed by the topic file name);
// it shows the help contents and then that page, with no owner window.
using HelpTopicHandler = std::function<void(const QString& topicUrl)>;
// Installs the help service; returns the previous one.
HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler);
// Sets HelpTopic and asks the help service for the page "html\<topic>".
void ShowHelpTopic(const QString& topic);

class WorksheetForm : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetForm(const WorksheetTypeInfo& type, QWidget* parent = nullptr);
    ~WorksheetForm() override;

    const WorksheetTypeInfo& typeInfo() const { return m_type; }
    ElementHost& host() { return m_host; }
    const ElementHost& host() const { return m_host; }

    // The window's settings object (created on first use, never replaced).
    clsWorkSheetSettings& WS();
    // The window's slot in its type's instance list.
    int InstanceIndex() const { return m_instanceIndex; }

    // ---- Named elements every window has ----------------------------------------------
    ControlPanelBox* picControlPanel() const { return m_panel; }
    TabControl* tabControls() const { return m_tabs; }
    Frame* fraTab(int i) const;
    Toolbar* tbWorksheet() const { return m_toolbar; }
    PictureBox* picWorksheet() const { return m_page; }
    PageCanvas* canvas() const { return m_canvas; }
    Label* lblHdrFtr(int i) const;
    Line* linHdrFtr(int i) const;
    PictureBox* picImageContainer() const { return m_picImageContainer; }
    Image* imgPicture() const { return m_imgPicture; }
    // Made by the header set-up when the answer-key mark first shows (nullptr before).
    Image* imgAnswerKey1() const;
    Image* imgAnswerKey2() const;
    // Present where the type made them with the building helpers (nullptr otherwise).
    TextBox* txtQuestions() const { return m_txtQuestions; }
    TextBox* txtRange(int i) const;
    const ElementArray<TextBox>& txtRanges() const { return m_txtRange; }
    CheckBox* chkQuestionsPerRow() const { return m_chkQuestionsPerRow; }
    TextBox* txtQuestionsPerRow() const { return m_txtQuestionsPerRow; }
    CheckBox* chkAnswerLine() const { return m_chkAnswerLine; }
    OptionButton* optNumbering(int i) const;
    const ElementArray<OptionButton>& optNumberings() const { return m_optNumbering; }
    PictureBox* picChange() const { return m_picChange; }
    TextBox* txtChange() const { return m_txtChange; }
    CommandButton* cmdChange() const { return m_cmdChange; }
    // The number label being edited in picChange.
    Label* mlblSelected = nullptr;
    // The page's own elements, which keep their places when the question block moves: the
    // header and footer, the picture, the answer-key marks, the answer bank, the in-place
    // editor and the notice of a type whose questions are not available.
    const std::vector<ElementArray<>>& PageOwnArrays() const { return m_pageOwn; }
    // The elements the page set-up, header and footer and appliers work on.
    WorksheetPageElements PageElements() const;

    // ---- Life cycle --------------------------------------------------------------------
    // The load that setting the caption triggers: new path, or the open path while a
    // worksheet file is being opened.
    void Form_Load();
    // The window became the active child window.
    void Form_Activate();
    // The window is closing: its font, lines, numbering and header/footer become the
    // type's stored defaults.
    void Form_Unload();
    // The key-up of the window (key preview): F5 to F8 (Qt key codes; a handled key is
    // set to 0). Types without a key handler return false from hasKeyHandler().
    void Form_KeyUp(int& keyCode);
    virtual bool hasKeyHandler() const { return true; }

    // ---- Public operations (called by name on CurrentWorksheetForm) ---------------------
    // A new page of questions. Where the page's fitting (LayoutToFit) finds that the
    // questions drawn fit at no print size and no number per row, the page is refused: the
    // window says so (FitsNowhereMessage) and keeps the page it had, which counts as no new
    // page. The window keeps the page it refused beside it (SwapRefusedPage).
    virtual void Generate();
    // What the window says when it refuses a page that fits at no print size, and when a
    // change leaves the page's questions fitting at no print size: `where` names the new
    // paper or font ("on the page" where none is named).
    static QString FitsNowhereMessage(const QString& where = QString());
    // The page Generate last refused, as its fitting left it, put on the window in place of
    // the page there is, which takes its place: a second call puts that page back. The window
    // keeps a refused page until the next Generate or change laid out (LayOutAfterChange);
    // false (and nothing changes) when it keeps none.
    bool SwapRefusedPage();
    // Lays the page out again after a change of paper, font or header (`layOut`: the
    // window's steps for it). The fitting takes a smaller print or fewer to a row where that
    // makes the questions fit; where nothing does, they stand at the least size and the
    // teacher is told at once (FitsNowhereMessage, `where` naming the change). Returns false
    // when the page was told so.
    bool LayOutAfterChange(const QString& where, const std::function<void()>& layOut);
    virtual void Answers();
    virtual void ClearAnswers();
    virtual void AdjustLayout();
    virtual void FinalLayout();
    virtual void ReloadWorksheet();
    virtual void tbWorksheet_ButtonClick(const QString& buttonKey);

    // The element arrays that Answers shows for each question (ClearAnswers hides the
    // answers among them).
    std::vector<ElementArray<>> AnswerArrays() const { return answerArrays(); }
    // The element arrays Answers may show, that the question block counts shown or not.
    std::vector<ElementArray<>> FitAnswerArrays() const { return fitAnswerArrays(); }
    // After a command that lays the page out again (the header and footer editor, the page
    // set-up): a page that no longer shows its answers loses the answer-key mark too. Types
    // that show their answers by colour, with no answer elements, keep their mark as it is.
    void KeepAnswerKeyMarkWithAnswers();

    // The question-count limit of the type (0: no count box).
    virtual int maxQuestions() const { return m_maxQuestions; }
    // The fewest questions a page of the type holds: 0 where the options can ask for none
    // (counts per operation all 0, nothing checked to draw from) and the page stays empty.
    virtual int leastQuestions() const { return 1; }
    // The limits the type's settings are held to, in its boxes and in its files.
    TypeLimits typeLimits() const;
    // The number of questions the options as they stand ask for (what Generate would take),
    // leaving the page's own count as it is.
    int QuestionCountOfOptions();
    // How often the window has made a new set of questions.
    int generations() const { return m_generations; }

    // ---- The open path ------------------------------------------------------------------
    // The file the window is being opened from: given before the window loads, it makes the
    // load take the open path, and stays until the open that gave it is done (nullptr in a
    // window made new, and once its open is done).
    WorksheetOpening* opening() const { return m_opening; }
    void setOpening(WorksheetOpening* opening) { m_opening = opening; }
    // The file being opened holds parts that no window of the type has: the window is not
    // kept (the open that made it says why).
    void RefuseOpenedFile() { m_openRefused = true; }
    bool openRefused() const { return m_openRefused; }
    // The check-box groups of the window that keep at least one box checked, in the order
    // they were made. A file cannot leave one empty: the open path gives a group that comes
    // back with no box checked the states the window had before the file's (the type's own)
    // and names it among the settings reset.
    struct CheckGroup {
        ElementArray<CheckBox> boxes;
        QString name;  // as the teacher knows it: the caption of its frame (empty where it has none)
    };
    const std::vector<CheckGroup>& checkGroups() const { return m_checkGroups; }
    // Check box values of boxes(0) to boxes(count - 1), 1 for a checked box and 0 for any other
    // or one that is not loaded (the shape the random place-value draw takes).
    static std::vector<int> CheckStates(const ElementArray<CheckBox>& boxes, int count);
    // Shows the in-place editor above a number label (maximum text length given).
    void ShowChangeBox(Label* label, int maxLength);

    // The window's own size: the option panel and the page side by side.
    QSize sizeHint() const override;
    // The size of the surface that holds the option panel and the page (the window's
    // inside when nothing needs scrolling), set for the paper by the page set-up.
    void setWindowAreaSize(QSize size);
    QSize contentSize() const;
    // The scroll area around that surface.
    QScrollArea* scrollArea() const { return m_scroll; }

    // The box around question i: its visible elements of `arrays` and its answer labels
    // (fitAnswerArrays(), shown or not, since Answers may show them), with the circle drawn
    // around its number lblNumber(i); a number drawn as a circle spans the circle across,
    // not its label's box. Empty when nothing of the question shows.
    QRectF QuestionBounds(const std::vector<ElementArray<>>& arrays, int i) const;
    // True when every question 1..n stands inside the question area and no question's box
    // runs into another's or into another question's number circle (a question's own
    // circle may stand beside it).
    bool QuestionsFit(const std::vector<ElementArray<>>& arrays) const;
    // The note beside "Questions Per Row:": where the page lays out another number per row
    // than the box asks for, what it takes and why ("7 do not fit across: 5 per row");
    // hidden when the number stands or the box is not in force. LayoutToFit sets it; a type
    // that decides its number per row itself calls it once it has.
    void ShowPerRowNote();
    // The note's text for `asked` to a row laid out as `laidOut` (empty when they agree).
    static QString PerRowNoteText(int asked, int laidOut);
    // The note as it stands (nullptr in a window without the box).
    const QLabel* perRowNote() const { return m_perRowNote; }
    // Runs one step guarded: a failure is skipped (and noted for tests).
    void runStep(const char* name, const std::function<void()>& step);
    // Names of the steps that failed since the window was made (newest last).
    const QStringList& failedSteps() const { return m_failedSteps; }

protected:
    // ---- Binding (throws ElementBindError; see the top of this file) -------------------
    template <class T = Element>
    ElementArray<T> Bind(QStringView name) const
    {
        return m_host.array<T>(name.toString());
    }
    template <class T = Element>
    T& BindOne(QStringView name, int index = 0) const
    {
        return m_host.element<T>(name.toString(), index);
    }

    // ---- The type's steps (no-ops unless the type has them) -----------------------------
    // The new path: GetScreenFontSize, ReadQuestionCount, SetupForm, LoadControls,
    // QueryRegistryWorksheet, SetupHdrFtr, LoadWorksheetSettings, ApplyFontSettings,
    // ApplyLineSettings, PreLayoutHook, Questions, FinalLayout.
    virtual void LoadWorksheet();
    // The open path: ReadWorksheetSettings (the count kept within maxQuestions()),
    // SetupForm, LoadControls, LoadOpenedSettings, PreLayoutHook, RestoreWorksheetControls,
    // SetupPicture, RestoreLayout.
    virtual void LoadSavedWorksheet();
    // Generate asks first: a type whose options cannot make a page says why and returns
    // false, and the page keeps what it has.
    virtual bool ReadyToGenerate() { return true; }
    // The open path's settings step after LoadControls (the restored controls follow it).
    virtual void LoadOpenedSettings() {}
    // The last steps of the open path: FinalLayout, then ClearAnswers.
    virtual void RestoreLayout();
    virtual void LoadControls() {}
    virtual void ClearControls() {}
    virtual void LoadWorksheetSettings() {}
    virtual void PreLayoutHook() {}
    virtual void Questions() {}
    virtual void ComputeAnswers() {}
    // What a type holds of its page beside the page's elements and WS (what its generator
    // drew and a later layout, Answers, a file or the printer reads): KeepOwnPage gives it as
    // it stands before Generate draws, and PutOwnPageBack makes it so again where Generate
    // refuses the new page and puts the page there was back. Nothing by default.
    virtual std::any KeepOwnPage() const { return {}; }
    virtual void PutOwnPageBack(const std::any&) {}
    // Extra work of Answers and ClearAnswers (the answer labels are shown or hidden by
    // the base from answerArrays()).
    virtual void AnswersExtra() {}
    virtual void ClearAnswersExtra() {}
    // Whether ClearAnswers (and Answers) hide the in-place editor.
    virtual bool answersHideChangeBox() const { return true; }
    // Element arrays that Answers shows and ClearAnswers hides for questions 1 to n: the
    // type's bound arrays (lblAnswer unless the type says otherwise).
    virtual std::vector<ElementArray<>> answerArrays() const { return {m_lblAnswer}; }
    // Element arrays the fitting counts shown or not (QuestionsFit, QuestionBounds): those
    // Answers may show.
    virtual std::vector<ElementArray<>> fitAnswerArrays() const { return answerArrays(); }
    // Range boxes checked before generating: blank or "-" becomes "1".
    virtual void ValidateRanges();
    // Questions per row: the manual box when it is checked and holds a number other than
    // 0, else the type's default. While the window is opened from a file, the manual number
    // is the one the file's page was laid out in: the page shows as saved, whatever the box
    // was given since its last layout, and the next Generate takes the box.
    virtual int GetQuestionsPerRow();
    // True when the manual "Questions Per Row:" setting is in force (box checked, number
    // other than 0).
    bool ManualQuestionsPerRow() const;
    // The number the "Questions Per Row:" box holds.
    int TypedQuestionsPerRow() const;
    virtual int DefaultQuestionsPerRow() { return 1; }
    // True while the questions were drawn for the rows they stand in (an operation to a
    // row): the page keeps the number per row they were drawn with wherever that fits, and
    // takes no fewer to print larger.
    virtual bool QuestionsDrawnForTheirRows() const { return false; }
    // Step 2 of the new path and step 1 of Generate: the count into WS.Page.intQuestions.
    virtual void ReadQuestionCount();
    // A click on a visible label of the page (types with the in-place editor open it here).
    virtual void PageLabelClicked(Label*) {}
    // The in-place editor's commit (cmdChange): numeric text goes into the label, then
    // ComputeAnswers and FinalLayout; the editor is hidden in every case.
    virtual void CommitChange();

    // ---- Building helpers for the types' constructors ----------------------------------
    // The question-count box txtQuestions(0) on the panel; the count is kept in 1..maximum.
    TextBox* AddQuestionCountBox(const QString& designedText, int maximum, int focusSelection = 9);
    // Range boxes txtRange(0) and txtRange(1) in a "Range" frame on the Settings tab.
    void AddRangeBoxes(const QString& low, const QString& high, bool allowMinus = true);
    // "Questions Per Row:" check box and its box on the Options tab, `top` twips down it.
    void AddQuestionsPerRowOption(const QString& designedText = QStringLiteral("2"), int top = 120);
    // "Answer Line" check box on the Options tab (checked); its click shows or hides the
    // answerLineArrays() of questions 1 to n at once.
    void AddAnswerLineOption();
    // The answer lines of the questions, bound (none unless the type has the answer-line
    // option with its default click).
    virtual std::vector<ElementArray<>> answerLineArrays() const { return {}; }
    // "Numbering" frame with optNumbering(0..2) on the Options tab ("By Row" selected).
    void AddNumberingOptions();
    // The in-place number editor picChange with txtChange and cmdChange on the page.
    void AddChangeEditor();
    // A label on the page (element 1 of an array when index > 0).
    Label* AddPageLabel(const QString& name, int index, const QString& caption);
    Line* AddPageLine(const QString& name, int index);
    // Creates elements 2 to maximum of each array (copies of element 1, hidden).
    void LoadArrays(const std::vector<ElementArray<>>& arrays, int maximum);
    // Shows or hides elements 1 to count of each array.
    void ShowArrays(const std::vector<ElementArray<>>& arrays, int count, bool show);
    // A note on the page for types whose questions are not available yet.
    void ShowNotAvailableNotice();

    // ---- Option controls the types share (positions in twips inside the container) -----
    // A captioned frame.
    Frame* AddFrame(const QString& name, Element* container, const QString& caption, int left, int top, int width,
                    int height);
    // A check box whose click makes a new set of questions (not while the window loads).
    CheckBox* AddGenerateCheckBox(const QString& name, int index, Element* container, const QString& caption,
                                  const QString& tip, int left, int top, int width, int height);
    // Check boxes name(first), name(first + 1), ... side by side in the frame (perLine to a
    // line; 0: all on one), of which at least one always stays checked: a click that would
    // leave none checked checks the clicked box again (that click generates); any other
    // click generates; while the window loads a click does nothing (a file puts back every
    // box of the group before anything looks at it). Returns the group bound, which is one
    // of checkGroups().
    ElementArray<CheckBox> AddCheckGroup(const QString& name, int first, Frame* frame, const QStringList& captions,
                                         const QString& tip, int checkedIndex, int perLine = 0);
    // Option buttons name(0), name(1), ... one under the other in the frame; selecting one
    // generates (not while the window loads). A caption wider than the frame wraps onto a
    // taller button; the frame grows by the height that takes, which is returned (twips).
    int AddOptionGroup(const QString& name, Frame* frame, const QStringList& captions, const QStringList& tips,
                       int selected);
    // State of check box boxes(index) and option button options(index); false for one that
    // is not loaded.
    static bool IsChecked(const ElementArray<CheckBox>& boxes, int index = 0);
    static bool IsSelected(const ElementArray<OptionButton>& options, int index);
    // Range boxes txtRange(0) and txtRange(1) whose text is not a number get the fallbacks.
    void ReadRangeLimits(const QString& lowFallback, const QString& highFallback);
    // The whole number of a number's text (its fraction dropped), held within least..most.
    static double WholeNumberWithin(const QString& number, double least, double most);
    // The same of a range box as a generator takes it (the box holds a number): the box is
    // set to the number taken where its text gives another, so that it shows what the page
    // uses.
    static double UsedWholeNumber(TextBox* box, double least, double most);

    // ---- Layout steps the types share ----------------------------------------------------
    // The question area's height: the area ends 24 above the bottom margin; with the answer
    // bank, the bank is set up from its answer labels and the area ends at its rule.
    void SetQuestionAreaHeight();
    void SetQuestionAreaHeight(const AnswerBankArrays& bank);
    // Questions per row and rows into WS.Page, the page's drawings cleared and the number
    // labels lblNumber(1..n) arranged and numbered over the question area.
    void ArrangeQuestionGrid();
    // The same with `perRow` questions to a row.
    void ArrangeQuestionGrid(int perRow);

    // ---- Keeping questions apart (opt-in; used after the questions are placed) ----------
    // Rows spaced by their real heights: each row of the grid ArrangeQuestionGrid made takes
    // its tallest question and an equal share of what the question area has to spare (at
    // least kRowGap; the number circles count), so that a tall row never runs into the
    // next. Every element of `arrays` moves with its question and the number circles are
    // drawn again (the page's drawings are cleared: call it before drawing anything else).
    void SpaceRowsByHeight(const std::vector<ElementArray<>>& arrays);
    static constexpr double kRowGap = 0.75;
    // Lays the page out with `place` (which calls ArrangeQuestionGrid and places every
    // question from its number label) and keeps the questions apart and inside the
    // question area. A layout fits when, as placed or with its rows spaced by their real
    // heights, its questions keep apart, inside the area and clear of each other's number
    // circles (and `placedFits`, where given, accepts the placing); each trial takes the
    // largest print size, from the worksheet's down to "8" (that of the numbers), at which
    // it fits, for the labels of `sizedArrays` and `sizedLabels` (the numbers keep theirs):
    //   1. GetQuestionsPerRow to a row; with `widen`, also more to a row (up to 9) at each
    //      size;
    //   2. when that fits at no size: the most questions per row below it that fit at "8"
    //      (when none does and not `widen`, the fewest above it, up to 9), at the largest
    //      size at which that many fit;
    //   3. steps 1 and 2 again with the questions only kept apart (the circles not
    //      counted).
    // A number per row the teacher set ("Questions Per Row:") is taken as it stands
    // wherever it fits at all: step 1 is tried without the circles before step 2.
    // Where it gives way, the number it gives way to comes from the options, not from the
    // numbers drawn: where the type puts its widest question (PutWidestQuestions), steps 1
    // to 3 run first with that question in every place, and the page's own questions then
    // take the number per row found so (the print size is theirs). Only where they fit at no
    // size that many to a row (a number edited on the page, wider than the options give) do
    // they take fewer.
    // WS.Page.intQuestionsPerRow ends as the number laid out; the box keeps its text, and
    // the note beside it says where the two differ (ShowPerRowNote).
    // When nothing fits, the smallest size stays with the first number per row and the
    // rows spaced by height, and false is returned. Sized labels start from the worksheet
    // size on every call.
    bool LayoutToFit(const std::vector<ElementArray<>>& arrays, const std::vector<ElementArray<Label>>& sizedArrays,
                     const std::vector<Label*>& sizedLabels, bool widen, const std::function<void()>& place,
                     const std::function<bool()>& placedFits = {});
    // The widest question the type's options can give, written into questions 1..n (the
    // captions, and the tags and visibility its placing reads) for LayoutToFit to decide the
    // number per row a teacher asks for from, so that the same options take as many per row
    // on every page and when the sheet is opened again. Only elements of the arrays the type hands LayoutToFit
    // are written; LayoutToFit puts them back as they were. False where the type states no
    // widest question: the questions as drawn decide.
    virtual bool PutWidestQuestions() { return false; }
    // What the page's placing depends on besides the options, the paper, the font and the
    // number of questions (a type that sets its questions on two lines where one line fits
    // nowhere says which it tries): the widest question of the same options and the same
    // key takes the number per row found for it before.
    virtual std::size_t LayoutKey() const { return 0; }
    // A key of the states of every option control of the window (texts, checks, choices,
    // tree checks) and of the program's signs and division style.
    std::size_t OptionsKey() const;
    // True while LayoutToFit lays the widest question out: a placing that draws something
    // once a page (the hidden terms) leaves that to the page's own questions.
    bool PlacingWidest() const { return m_placingWidest; }
    // Whether the widest question took its number per row clear of the other questions'
    // number circles in the last LayoutToFit (none where the type states no widest question
    // or it fitted nowhere).
    std::optional<bool> WidestFitClear() const { return m_widestFitClear; }
    // Writes into labels(1..n) the widest of `captions` as measured in labels(1)'s font, each
    // figure of it written as the font's widest figure (a proportional font's 8 may be
    // wider than its 1).
    void PutWidest(const ElementArray<Label>& labels, const QStringList& captions);
    // The same for the parts of a question that stand side by side on one line: each of
    // `questions` gives the captions of `labels` in order, and the one whose captions are the
    // widest added up is written into questions 1..n.
    void PutWidestLine(const std::vector<ElementArray<Label>>& labels, const std::vector<QStringList>& questions);
    // The number per row LayoutToFit, called so, takes for the widest question the type puts
    // (PutWidestQuestions) where the teacher asks for a number, which the options alone then
    // decide: what a generator that sets its questions out row by row groups them by. 0 where
    // no number is asked for, the type states no widest question or it fits nowhere. The questions are put back as they were; their places and sizes are
    // the next layout's to set.
    int WidestPerRow(const std::vector<ElementArray<>>& arrays, const std::vector<ElementArray<Label>>& sizedArrays,
                     const std::vector<Label*>& sizedLabels, bool widen, const std::function<void()>& place,
                     const std::function<bool()>& placedFits = {});
    // The loaded labels of the element arrays.
    static std::vector<Label*> ArrayLabels(const std::vector<ElementArray<Label>>& arrays);
    // Sets the labels to each of FittingFontSizes(the worksheet's size) in turn until `fits` (which places the page
    // and tells whether it fits) holds, and returns true; when no size does, the labels
    // keep the smallest size and false is returned.
    bool FitBySize(const std::vector<Label*>& labels, const std::function<bool()>& fits);

    // A question text that is wider than `room` wraps within it and is tagged WrapText =
    // "True", so that the printer wraps it the same; a text that fits keeps one line and its
    // tag says `fitsTag` (a text that fits again on other paper or in a smaller size prints
    // as one line).
    static void WrapWithin(Label* label, double room, const QString& fitsTag);

    // Click of a box of a check-box group (an element array): the group keeps at least one
    // box checked (the clicked box is checked again, which counts as a new click); when the
    // group is not empty the worksheet is generated again. Ignored while loading.
    void CheckGroupClicked(CheckBox& clicked, const ElementArray<CheckBox>& group);
    // A group made otherwise than by AddCheckGroup whose clicks go through CheckGroupClicked
    // joins checkGroups() under the name the teacher knows it by.
    void AddToCheckGroups(const ElementArray<CheckBox>& group, const QString& name)
    {
        m_checkGroups.push_back({group, name});
    }

    // Text-box key filters (keyAscii set to 0 drops the key with a beep): those of
    // platform/controls/KeyFilters.h.
    static void DigitsOnly(int& keyAscii) { tv::DigitsOnly(keyAscii); }
    static void DigitsAndMinus(int& keyAscii) { tv::DigitsAndMinus(keyAscii); }
    // The key filter of range boxes that take negative numbers: digits and Backspace, and
    // "-" only as the first character of the box (one sign, typed or pasted at the start).
    static void RangeKeyFilter(TextBox& box, int& keyAscii) { LeadingMinusKeyFilter(box, keyAscii); }
    // Boxes first .. first + defaults.size() - 1 whose text is still not a number (a damaged
    // file, a paste) get the type's designed texts, so that a generator never reads a bound
    // that is no number.
    static void RangeDefaultsIfNotNumeric(const ElementArray<TextBox>& boxes, const QStringList& defaults,
                                          int first = 0);

private:
    void buildDesignedElements();
    void syncContentSize();
    void makeCurrent();
    void wireToolbar();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void questionsChanged(TextBox& box);

    const WorksheetTypeInfo& m_type;
    ElementHost m_host;
    std::unique_ptr<clsWorkSheetSettings> m_ws;
    int m_instanceIndex = 0;
    int m_maxQuestions = 0;
    int m_generations = 0;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QSize m_contentSize;
    ControlPanelBox* m_panel = nullptr;
    TabControl* m_tabs = nullptr;
    Toolbar* m_toolbar = nullptr;
    PictureBox* m_page = nullptr;
    PageCanvas* m_canvas = nullptr;
    ElementArray<Frame> m_fraTab;
    ElementArray<Label> m_lblHdrFtr;
    ElementArray<Line> m_linHdrFtr;
    PictureBox* m_picImageContainer = nullptr;
    Image* m_imgPicture = nullptr;
    // Made by the building helpers where the type has them.
    TextBox* m_txtQuestions = nullptr;
    ElementArray<TextBox> m_txtRange;
    CheckBox* m_chkQuestionsPerRow = nullptr;
    TextBox* m_txtQuestionsPerRow = nullptr;
    QLabel* m_perRowNote = nullptr;
    double m_perRowNoteRoom = 0;  // twips the controls below the per-row box moved down for the note
    CheckBox* m_chkAnswerLine = nullptr;
    ElementArray<OptionButton> m_optNumbering;
    std::vector<CheckGroup> m_checkGroups;
    // The question numbers of the page grid and the answers Answers shows unless the type
    // names others (each empty in a window that has none).
    ElementArray<Label> m_lblNumber;
    ElementArray<> m_lblAnswer;
    // Made later (the answer-key marks by the header set-up, the answer bank by the types that
    // have one, the notice when it first shows), held as they will be.
    ElementArray<Image> m_imgAnswerKey1, m_imgAnswerKey2;
    ElementArray<Label> m_lblNotAvailable;
    std::vector<ElementArray<>> m_pageOwn;
    PictureBox* m_picChange = nullptr;
    TextBox* m_txtChange = nullptr;
    CommandButton* m_cmdChange = nullptr;
    QStringList m_failedSteps;
    QStringList m_rangeDefaults;  // designed texts of txtRange(0) and txtRange(1)
    // The elements of one question, looked up once for the fitting steps: each with whether
    // it counts while hidden (an answer array), and the question's number label.
    struct QuestionElements {
        std::vector<std::pair<Element*, bool>> parts;
        Element* number = nullptr;
    };
    using QuestionParts = std::vector<QuestionElements>;
    QuestionParts questionParts(const std::vector<ElementArray<>>& arrays) const;
    QRectF questionArea() const;
    // `circles`: the other questions' number circles count too.
    bool partsFit(const QuestionParts& parts, bool circles) const;
    // How much the questions, as they stand, must shrink to fit (FitScale).
    double partsScale(const QuestionParts& parts, int perRow) const;
    void spaceRows(const QuestionParts& parts);
    // LayoutToFit, or with `widestOnly` only its decision for the widest question, into it.
    class PerRowSearch;
    bool layOutToFit(const std::vector<ElementArray<>>& arrays, const std::vector<ElementArray<Label>>& sizedArrays,
                     const std::vector<Label*>& sizedLabels, bool widen, const std::function<void()>& place,
                     const std::function<bool()>& placedFits, int* widestOnly);

    // A page as it stood (before Generate drew a new one, or one Generate refused): every
    // page element by its name and index, the page settings and what the type holds beside
    // them. Put back, an element loaded since is unloaded again and one unloaded since is
    // loaded again.
    struct KeptElement {
        QString name;
        int index;
        std::unique_ptr<PageElement> copy;
    };
    struct KeptPage {
        clsPage page;
        std::vector<KeptElement> elements;
        std::any own;
    };
    KeptPage keepPage();
    void putPageBack(const KeptPage& kept);
    // The page Generate last refused (SwapRefusedPage).
    std::unique_ptr<KeptPage> m_refusedPage;
    // Whether the last LayoutToFit of the page found that its questions fit at no print size
    // and no number per row.
    bool m_fitsNowhere = false;
    // While a change is laid out (LayOutAfterChange): what names it in a refusal's message.
    QString m_changeLaidOut;

    int m_perRowOverride = 0;  // questions per row LayoutToFit is trying (0: GetQuestionsPerRow)
    bool m_placingWidest = false;
    std::optional<bool> m_widestFitClear;
    // What the widest questions of the last few layouts took, by a key of how they stood.
    struct WidestDecision {
        std::size_t key;
        bool stated;  // the type put a widest question
        bool fits;
        int perRow;
        bool circles;
    };
    std::vector<WidestDecision> m_widestDecisions;
    // The number per row the widest question the options give takes (found once for the same
    // options, paper and font), the page's questions put back as they were.
    const WidestDecision& widestDecision(PerRowSearch& search, const std::vector<ElementArray<>>& arrays, bool widen);
    // Places a page that fits again in the middle of the question area, where it still fits.
    void centreFittedBlock(PerRowSearch& search);
    bool m_unloaded = false;
    bool m_openRefused = false;
    WorksheetOpening* m_opening = nullptr;
    // IsLoading from Form_Load to the first activation (or the window's end), cleared
    // then whatever other windows did meanwhile.
    std::optional<ScopedFlag> m_loading;
};

// F5 to F8 on the current worksheet window: F5 hides the page, generates and shows it;
// F6 Answers; F7 ClearAnswers (each then sets the key code to 0); F8 the Help button.
void HandleWorksheetKeys(int& keyCode);
// The in-place editor above a label of the current worksheet window.
void ShowChangeBox(Label* label, int maxLength);

}  // namespace tv
