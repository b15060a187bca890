#pragma once
// The shared window of the one-step arithmetic worksheets: two-operand questions with a
// count box per operation on an operation tab, laid out stacked, across, or as long
// divisions, with hidden values and the in-place editor. Basic Operations, Match-Up,
// Regrouping, Advanced Operations and Quick Facts are built on it.
//
// The captions are the record of the questions: lblFirstNum(i), lblLastNum(i) and the
// Operation tag of lblOperand(i) ("Addition", "Subtraction", "Multiplication",
// "Division") give the answer, so an operand changed in the in-place editor changes it.
// The answer label's Hidden tag names the term the pupil fills in ("0" the answer, "1"
// the first operand, "2" the second).

#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/WorksheetForm.h"

namespace tv {

class ComboBox;
class Shape;
class TabControl;

// Operation kinds of the generators.
enum OperationKind : int { OpAddition = 1, OpSubtraction = 2, OpMultiplication = 3, OpDivision = 4 };

// The answer of one question from its operand captions and Operation tag, formatted
// "###,##0"; a division that does not come out even shows two decimals. Empty when an
// operand caption is no number, the operation is unknown, or a division's divisor is 0 (a
// divisor edited to 0 has no answer); `ok` says whether it was computed. `wholePattern`
// is the pattern of whole results (an uneven quotient adds ".00").
QString ArithmeticAnswerText(const QString& operation, const QString& first, const QString& second, bool* ok = nullptr,
                             const QString& wholePattern = QStringLiteral("###,##0"));

// A whole number read from a caption (group separators accepted, a fraction rounded half
// to even); nothing when the caption is no number.
std::optional<double> WholeNumberOfCaption(const QString& text);

// The per-row table of the arithmetic types: by the question count and the orientation.
int ArithmeticQuestionsPerRow(int n, bool vertical);

// One operation's tab: its count box and the captions of its two operand ranges.
struct OperationTab {
    const char* countCaption;
    const char* countDefault;
    const char* countTip;
};
// The four operations' tabs in kind order (addition first), as Basic and Advanced
// Operations share them.
const std::vector<OperationTab>& OperationTabs();

class ArithmeticForm : public WorksheetForm {
public:
    ArithmeticForm(const WorksheetTypeInfo& type, int maxQuestions, QWidget* parent);

    int maxQuestions() const override { return m_max; }
    int leastQuestions() const override { return 0; }
    // The count of operation box k (0 based) and the sum of all count boxes.
    int CountOf(int k) const;
    int TotalCount() const;

    void Answers() override;
    void ClearAnswers() override;
    void ComputeAnswers() override;

    // The operation kind of each question 1..total (index 0 unused): "Random" draws a kind
    // with questions left for every question, "Grouped" takes them in kind order.
    static std::vector<int> AssignKinds(const std::vector<int>& counts, bool grouped);

protected:
    // More questions than the type holds: a message, and the page keeps what it has.
    bool ReadyToGenerate() override;
    void LoadOpenedSettings() override { LoadWorksheetSettings(); }
    void ReadQuestionCount() override;
    bool answersHideChangeBox() const override { return false; }
    // The term hidden in each question is hidden while the questions are fitted; Answers
    // shows it.
    std::vector<ElementArray<>> fitAnswerArrays() const override;
    int DefaultQuestionsPerRow() override;
    void PageLabelClicked(Label* label) override;

    // The page arrays of one question, in the order LoadControls creates them.
    virtual QStringList questionArrays() const = 0;
    // The labels that receive the answers.
    virtual const ElementArray<Label>& answerLabels() const { return lblAnswer; }
    // The answer caption of a question of a known operation (empty when it cannot be
    // computed).
    virtual QString AnswerText(const QString& operation, const QString& first, const QString& second) const
    {
        return ArithmeticAnswerText(operation, first, second);
    }
    // Maximum length of the in-place editor.
    virtual int changeBoxLength() const { return 6; }
    // The number of operation count boxes.
    virtual int operationCount() const = 0;
    // The page array whose tag carries each question's Operation.
    virtual const ElementArray<Label>& operationTags() const { return lblOperand; }
    // The pattern of the operand captions WriteQuestion writes.
    virtual QString numberPattern() const { return QStringLiteral("###,##0"); }
    // The last step of LayoutArithmetic before the page is shown: the hidden values, unless
    // the type has none or a file is being opened (its tags and visibility stand as saved).
    virtual void MarkAnswerPlaces(int n, bool vertical);
    // The name of the frame array on the operation tabs.
    virtual QString operationFrameName() const { return QStringLiteral("frTab"); }
    // Whether the layout keeps the questions apart and inside the question area (rows
    // spaced by their heights, then smaller print sizes; LayoutToFit).
    virtual bool keepsQuestionsApart() const { return false; }
    // Whether the layout decides and hides a term of each question (Hidden Values).
    virtual bool hasHiddenValues() const { return true; }

    // ---- Building ----------------------------------------------------------------------
    // The inner tab control SSTab1 on the Settings tab with frames frTab(0..n-1) (the
    // type's operationFrameName()), and on each tab k the count box txtNumQuestions(k) of
    // OperationTabs()[k], then what `fillTab` adds to the tab: the tabs of the four
    // operations.
    TabControl* AddOperationTabs(const QStringList& captions, const std::function<void(int k, Frame& tab)>& fillTab);
    // A captioned low/high range pair name(0), name(1) at `top` of the container, the boxes
    // `boxWidth` wide from `boxLeft` and the caption before them; with allowMinus the boxes
    // take one leading "-" (RangeKeyFilter), else digits only.
    void AddRangePair(const QString& name, Element* container, int top, const QString& caption, const QString& low,
                      const QString& high, const QString& lowTip, const QString& highTip, bool allowMinus = false,
                      int boxLeft = 1180, int boxWidth = 580);
    // Range pairs ranges[p](0..1) before generating: a blank or lone "-" box becomes "1", a
    // text that is still no number the designed text defaults[2p + e], and a bound beyond
    // the 16-bit range the generators draw in is cut to it.
    void ValidateRangePairs(const std::vector<ElementArray<TextBox>>& ranges, const QStringList& defaults);
    // A box text brought into the 16-bit range the generators draw in.
    static void ClampTo16Bit(TextBox* box);
    // "Distribution of Operations" (optQuestionMix) and "Orientation" (optOrientation).
    void AddQuestionMix(int top);
    void AddOrientation(int top);
    // "Hidden Values": cboHideValues(0) and optLineBox(0..2); changes lay the page out again.
    void AddHiddenValueOptions(int top);
    // The designed element 1 of each page array of questionArrays(), bound to the members
    // below.
    void AddQuestionElements();

    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;

    // ---- The widest question --------------------------------------------------------------
    // The operands of a question of the kind (1 addition .. 4 division) that may make the
    // widest the options give, as the generator hands them to WriteWidestOperands: the ends
    // of the ranges, the dividend already the product. None where the type states none.
    virtual std::vector<std::pair<double, double>> WidestOperands(int /*kind*/) const { return {}; }
    // The kinds a page of the options has (default: those whose count is above 0).
    virtual std::vector<int> PageKinds() const;
    // The ends of a low/high range pair that may make the widest operands (WidestRangeValues),
    // a box that is no number read as 0.
    static std::vector<double> WidestOfPair(const ElementArray<TextBox>& pair);
    // Writes those operands into question i as the generator writes them, each number with
    // as many decimals as the options let it have.
    virtual void WriteWidestOperands(int i, int kind, double first, double second)
    {
        WriteQuestion(i, kind, first, second);
    }
    // The kinds the page has, each at its widest (each of its terms and its answer as wide as
    // any of its widest operands make them), in turn over the questions as a page of them
    // stands.
    bool PutWidestQuestions() override;
    // The widest answer the options give (the reckoning of PutWidestQuestions), kept for the
    // options as they stand: an answer line is as long as it at the size it prints, so that
    // every answer the options can give is written on its line.
    void FindWidestAnswer();
    // How wide that answer stands in the answer's font (0 where the type states none).
    double AnswerRoom(const Label& answer) const;

    // ---- Layout ------------------------------------------------------------------------
    bool Vertical() const;
    bool Grouped() const;
    // Questions per row, the number labels on the question grid, every question placed
    // (across, stacked, or as a long division) and, unless a file is being opened, the
    // hidden values; then the page is shown.
    void LayoutArithmetic(bool divisionStyles);
    // Every question placed from its number on the grid of the number per row being tried
    // (LayoutArithmetic's placing, which LayoutToFit repeats).
    void PlaceArithmetic(bool divisionStyles);
    // The number per row the options give a page of LayoutArithmetic (WidestPerRow); 0 for
    // a type that keeps to the number asked.
    int WidestPerRowOfTheOptions(bool divisionStyles);
    // Writes question i: operands formatted by numberPattern(), sign and Operation tag.
    void WriteQuestion(int i, int kind, double first, double second);
    // The sign of question i and its Operation tag alone.
    void WriteOperation(int i, int kind);


    // ---- The window's elements ------------------------------------------------------------
    // Question arrays, bound by AddQuestionElements to those questionArrays() names (the
    // others stay unbound).
    ElementArray<Label> lblNumber, lblFirstNum, lblLastNum, lblThirdNum, lblFourthNum, lblAnswer, lblOperand,
        lblEqualSign, lblAnswerBank;
    ElementArray<Line> linLine, linDivision, linHoriz, ALine;
    ElementArray<Shape> shpHide;
    ElementArray<Image> imgDot1, imgDot2;
    // Every array of questionArrays(), in its order.
    std::vector<ElementArray<>> questionElements;
    // The operation tabs (AddOperationTabs): SSTab1, its frames and count boxes.
    TabControl* SSTab1 = nullptr;
    ElementArray<Frame> operationFrames;
    ElementArray<TextBox> txtNumQuestions;
    // The options (where the type has them).
    ElementArray<OptionButton> optQuestionMix, optOrientation, optLineBox;
    ComboBox* cboHideValues = nullptr;

    // The arrays LayoutArithmetic keeps apart and the labels it sets smaller.
    struct FitArrays {
        std::vector<ElementArray<>> parts;
        std::vector<ElementArray<Label>> sized;
    };
    FitArrays fitArrays() const;

    // Each kind of the page with each of its terms and its answer at their widest.
    struct WidestTerms {
        int kind;
        QString first, second, answer;
    };
    std::vector<WidestTerms> widestTerms();

    const int m_max;
    // The widest answer of the options and the key of the options it was found for.
    std::optional<std::pair<std::size_t, QString>> m_widestAnswer;
    // Set while a layout places its questions again: the hidden terms drawn on the first
    // placing stand.
    bool m_keepHiddenChoices = false;
};

}  // namespace tv
