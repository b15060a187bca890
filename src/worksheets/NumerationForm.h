#pragma once
// The frame that the numeration, number-concept, fraction and percent worksheet windows
// share: one layer on WorksheetForm that sets what these windows do alike where it differs
// from the operations windows. A type states its window values (WindowValues) and fills
// in its hooks: NewQuestions (the generator), ComputeAnswers (answer texts from the
// captions), PlaceQuestion (one question's elements beside its number), and where it has
// them LoadWorksheetSettings, PreLayoutHook, ReloadExtra, PrepareLayout and the in-place
// editor's FormatEditedNumber and ComputeRow.
//
// What the frame does for every type of the family:
// - The option panel: the count box (kept in 1..maximum as the user types, its first two
//   characters selected on focus), the "Range" boxes (digits only, or a "-" as their first
//   character where the type takes negative numbers; twelve characters selected on focus),
//   "Questions Per Row:" with its box, "Answer Line" (ignored while the window loads) and
//   the numbering options.
// - The new and open paths, Generate, Answers and ClearAnswers (which never compute),
//   AdjustLayout, ReloadWorksheet and FinalLayout: the numbers on the question grid, each
//   question placed beside its number, answer lines, the question elements shown.
// - The in-place number editor with its two commit rules.

#include <QStringList>
#include <optional>
#include <vector>

#include "app/WorksheetForm.h"
#include "lib/runtime/Decimal.h"

namespace tv {

class CheckBox;
class Frame;

class NumerationForm : public WorksheetForm {
public:
    // How the in-place editor takes its text when its check mark is clicked.
    enum class CommitRule {
        // An empty text only hides the editor; any other text goes into the label as typed,
        // the label's question is computed again (ComputeRow) and the page laid out again.
        Plain,
        // A number is formatted into the label (FormatEditedNumber) and the page laid out
        // again; the answers are computed again whatever the text, and the editor hidden.
        Numeric,
    };
    // The keys the editor's box takes.
    enum class EditorKeys { Any, Digits, DigitsAndDecimal };

    struct WindowValues {
        // The count box: its designed text and the most questions (the box keeps itself in
        // 1..maxQuestions). An empty designed text: no count box (a fixed count).
        QString designedCount = QStringLiteral("20");
        int maxQuestions = 40;
        // Every page array of a question, in the order LoadControls creates them (element 1
        // designed by the type); ClearControls hides elements 1..maxQuestions of all of them.
        QStringList questionArrays;
        // The answer labels: tagged AnswerColor=True, shown by Answers, hidden by ClearAnswers.
        QStringList answerArrays{QStringLiteral("lblAnswer")};
        // The arrays that each layout shows for questions 1..n (answers keep their state).
        QStringList shownArrays;
        // Questions per row when the manual setting is not in force.
        int defaultPerRow = 2;
        // The "Range" boxes with their designed texts (no range boxes when both are empty);
        // whether they take a leading "-"; whether an emptied box, a value below 1 or a text
        // that is no number becomes "1" as the user types.
        QString rangeLow, rangeHigh;
        bool rangeTakesMinus = false;
        bool rangeChangeKeepsOne = false;
        // The open path runs LoadWorksheetSettings too.
        bool openRunsLoadWorksheetSettings = false;
        // Generate shows the hourglass itself (not only from the toolbar).
        bool hourglassInGenerate = false;
        // The generator begins by hiding the page and calling ClearAnswers.
        bool questionsClearAnswers = true;
        // AdjustLayout generates anew instead of laying the same questions out again.
        bool adjustGenerates = false;
        // A layout hides the answer lines when "Answer Line" is unchecked.
        bool layoutHidesAnswerLines = true;
        // The "Answer Line" check box (types without answer lines have none).
        bool answerLineOption = true;
        // "Questions Per Row:" and the "Numbering" frame (a type that sets its questions out
        // in a table of its own has neither).
        bool layoutOptions = true;
        // The in-place editor: none when editableArrays is empty.
        QStringList editableArrays;
        int editorMaxLength = 0;
        CommitRule commitRule = CommitRule::Numeric;
        EditorKeys editorKeys = EditorKeys::Digits;
        // Answers and ClearAnswers hide the editor.
        bool answersHideEditor = false;
        // Keeping the questions apart: the arrays a question's box is made of, and the
        // labels that may shrink to a smaller print size when a page does not fit at the
        // worksheet size (no fitting when empty).
        QStringList fitArrays;
        QStringList sizedArrays;
    };

    NumerationForm(const WorksheetTypeInfo& type, WindowValues values, QWidget* parent = nullptr);

    const WindowValues& values() const { return m_values; }
    int maxQuestions() const override { return m_values.maxQuestions; }

    void Generate() override;
    void Answers() override;
    void AdjustLayout() override;
    void FinalLayout() override;
    void ReloadWorksheet() override;

    // The exact value of a number as a page shows it (the locale's separators, typed or
    // drawn); empty when the text is no number.
    static std::optional<Decimal> ShownValue(const QString& text);

    // The number in a range box without its fraction, held within 0..largest.
    static double WholeBound(const TextBox* box, double largest);
    // The largest range bound of the percent types: whole numbers of at most twelve digits.
    static constexpr double kTwelveDigitBound = 999999999999.0;

    // A whole number moved `decimals` places to the right of the decimal point, exactly
    // (4567 with 3 gives 4.567).
    static Decimal Shifted(double whole, int decimals);

    // The width of "S" in the question font: the layouts' unit across.
    double SpacerWidth() const;

    // Superscripts are smaller than the text they belong to: exponents 0.6 of its size,
    // root indexes 0.7.
    static constexpr double kExponentSize = 0.6;
    static constexpr double kIndexSize = 0.7;
    // Sizes a superscript (an exponent, a root's index) at `fraction` of the font size of
    // the text it belongs to, so that it follows that text when a page is laid out in a
    // smaller print size; the caller places it, top-aligned with the text.
    static void SizeSuperscript(Label& superscript, const Label& text, double fraction);

    // The steps the load paths ran, by name, while a list is given (for tests).
    void setStepTrace(QStringList* trace) { m_trace = trace; }

protected:
    // The plus-minus pictures beside the two range boxes of a type whose range takes
    // negative numbers, as panel pictures "imgPosNeg" first and first + 1.
    void AddRangeSignPictures(int first = 0);

    // ---- The type's hooks ---------------------------------------------------------------
    // The generator proper: writes the captions and tags of questions 1..n.
    virtual void NewQuestions() = 0;
    // Before the questions are placed, with the numbers on the grid (measures the page's
    // widest texts and the like; runs again for each size the fitting tries).
    virtual void PrepareLayout() {}
    // Places the elements of question i beside its number label (already placed).
    virtual void PlaceQuestion(int) {}
    // Runs once every question is placed, before the page is checked for fit (answer lines
    // that several questions' places decide).
    virtual void QuestionsPlaced() {}
    // The steps of ReloadWorksheet after PreLayoutHook (a type's own redraw steps).
    virtual void ReloadExtra() {}
    // Whether the type sets its questions on two lines (from now on, as `twoLines` says)
    // where one line per question fits at no print size; false for a type that cannot.
    virtual bool BreakQuestions(bool /*twoLines*/) { return false; }
    // Whether the questions as last placed are fit to print in the type's own judgement
    // (beside keeping apart and inside the area); a placing it rejects fits at no spacing.
    virtual bool PlacedFits() const { return true; }
    // The numeric commit: the caption an edited number takes.
    virtual QString FormatEditedNumber(const QString& text) const;
    // The plain commit: computes question i again after its label was edited.
    virtual void ComputeRow(int) { ComputeAnswers(); }

    // ---- The family's steps (the base hooks) --------------------------------------------
    void LoadSavedWorksheet() override;
    void LoadControls() override;
    void ClearControls() override;
    void Questions() override;
    int DefaultQuestionsPerRow() override { return m_values.defaultPerRow; }
    bool answersHideChangeBox() const override { return m_values.answersHideEditor; }
    std::vector<ElementArray<>> answerArrays() const override { return valueArrays().answers; }
    void PageLabelClicked(Label* label) override;
    void CommitChange() override;

    // ---- Building -------------------------------------------------------------------------
    // A question array's designed element 1 on the page.
    Label* AddQuestionLabel(const QString& name, const QString& caption);
    Line* AddQuestionLine(const QString& name);
    // Question i laid out as "number = answer" beside its number label: the number 2.5
    // spacer units right of a one-figure question number's label (every question's number
    // starts there, whatever the width of its question number), the equals sign and the
    // answer 3 apart on its line (the answer centred on the number's height), and the answer
    // line from 2 right of the equals sign to 9 short of the end of the question's cell (see
    // AnswerLineEnd), 1 above the answer's foot.
    void PlaceEquation(int i, Label* first, Label* equals, Label* answer, Line* answerLine);
    // Where question i's answer line ends: `inset` short of the end of its cell, or, when the
    // answer reaches further (its right edge at `answerRight`), a little past the answer, so
    // that the line always runs under the whole answer.
    double AnswerLineEnd(int i, double answerRight, double inset) const;

    // For PutWidestQuestions: the widest of `count` questions the options can give, written
    // into every question. write(i, k) writes the k-th of them into question i (captions,
    // tags, which of its elements show; elements of the fit arrays only); each is placed as
    // the first question and measured across its texts (the answers too, shown or not), every
    // figure written as its font's widest. False when there is none.
    bool PutWidestOf(int count, const std::function<void(int i, int k)>& write);
    // The whole numbers of the range boxes whose texts may be the widest (WidestRangeValues),
    // the boxes read as the generators read them: a text that is no number as the fall-back,
    // whole, held within least..largest.
    std::vector<double> WidestRangeOf(double lowFallback, double highFallback, double least, double largest) const;

    // A check box of the type that generates anew when clicked (not while loading).
    using WorksheetForm::AddGenerateCheckBox;

    // The index of a checked box of the group name(0..count - 1), drawn evenly among the
    // checked ones (the first box when none is).
    static int DrawCheckedBox(const ElementArray<CheckBox>& boxes, int count);

    // The spacer takes the question font: the unit across follows it on every path (the
    // open path applies no fonts, and the spacer, in no array, does not travel in files).
    // FinalLayout does it first; a type with a layout of its own calls it.
    void FollowQuestionFont();

    // True when the type has the "Answer Line" check box and it is checked.
    bool AnswerLinesChecked() const;

    // Runs one step of a load path under its name.
    void step(const char* name, const std::function<void()>& fn);

    // The arrays the window values name, bound together by BindWindowValues.
    struct ValueArrays {
        std::vector<ElementArray<>> questions;  // lblNumber, then the question arrays
        std::vector<ElementArray<>> answers;
        std::vector<ElementArray<>> shown;
        std::vector<ElementArray<>> answerLines;  // ALine, where the type has it
        std::vector<ElementArray<>> editable;
        std::vector<ElementArray<>> fit;
        std::vector<ElementArray<Label>> sized;
    };
    const ValueArrays& valueArrays() const;
    // Binds the arrays the window values name. The type's constructor calls it last, once
    // every array is made, so that a name the window lacks fails when the window is made.
    void BindWindowValues();

    // The question numbers, bound when the window is made.
    ElementArray<Label> lblNumber;

private:
    void buildPanel();
    void layOutQuestions();
    static int drawChecked(const std::vector<int>& states);

    WindowValues m_values;
    std::optional<ValueArrays> m_valueArrays;
    Label* m_lblSpacer = nullptr;
    QStringList* m_trace = nullptr;
};

}  // namespace tv
