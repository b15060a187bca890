#pragma once
// The "Multiple Operations" worksheet window (key "MultipleOperations", at most 30
// questions): expressions built from the checked operation templates with random numbers
// put in, one token label a number, operator, parenthesis or exponent, answered by the
// expression evaluator from the token captions (so edited numbers count).
//
// The equations window (frmAlgebraEquations) is built on the same template list, token
// labels and layout; it adds a letter, a side and the constant side lblSolution.

#include <QStringList>
#include <optional>
#include <vector>

#include "app/WorksheetForm.h"
#include "worksheets/operations/TemplateFiles.h"

namespace tv {

class ComboBox;
class ListGrid;

class frmMultipleOperations : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 30;
    static constexpr int kMaxTokens = kMaxTemplateTokens;  // tokens a question
    static constexpr int kMaxTokenLabels = 600;  // token labels of the page

    explicit frmMultipleOperations(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    ListGrid* fg() const;
    // The templates of the checked rows, in row order.
    QStringList CheckedTemplates() const;
    // The template list from the kind's file, every box unchecked; the message when empty.
    void LoadTemplates();
    // Whether the page holds questions (the token counts of its question numbers).
    bool HasQuestions();
    // The token labels of question j (its COUNT / NUMBEROFITEMS labels in running order).
    std::vector<Label*> TokenLabels(int j) const;
    // The expression the evaluator reads for question j, rebuilt from its token labels.
    QString ExpressionOf(int j) const;

    void Answers() override;
    void ComputeAnswers() override;
    void FinalLayout() override;

    // Shows the template editor of the kind, then reloads the list.
    void cmdTemplates_Click();

protected:
    frmMultipleOperations(const WorksheetTypeInfo& type, TemplateKind kind, QWidget* parent);

    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    bool ReadyToGenerate() override;
    void PreLayoutHook() override;
    void Questions() override;
    // Draws question k from one of `templates` into its labels, from token label `next` on.
    virtual void DrawQuestion(int k, const QStringList& templates, int& next);
    // Computes the answer of question j from its token labels.
    virtual void ComputeAnswer(int j);
    // The texts of question l that a wider figure widens: its tokens and its answer.
    virtual std::vector<Label*> WidestTexts(int l) const;
    int DefaultQuestionsPerRow() override { return 2; }
    bool answersHideChangeBox() const override { return false; }
    void PageLabelClicked(Label* label) override;
    std::vector<ElementArray<>> answerLineArrays() const override;
    void CommitChange() override;

    // The tag key of a question's token count.
    virtual QString countKey() const { return QStringLiteral("COUNT"); }

    // A template's tokens (at most kMaxTokens; *cut set when more were dropped). The
    // shown tokens carry the letter in place of its value where the window has one.
    struct Built {
        QStringList tokens, shown;
        bool cut = false;
    };
    // The start of a generation: answers cleared, the generator reseeded, every question
    // without tokens; returns the checked templates.
    QStringList StartQuestions();
    // A random position among count items.
    static int PickIndex(qsizetype count);
    // Draws the numbers and exponents of one template.
    Built BuildTokens(const QString& tmpl, const std::vector<int>& decimals, const QString& letter,
                      QString* letterValue);
    // The draws of BuildTokens for an operation template, made again while the expression
    // divides by 0 (n/(n-n) meeting two equal numbers), so that no question asks for a
    // quotient that does not exist; a template that divides by 0 whatever is drawn keeps
    // its last draw, the kDivisionDraws-th. (Equation templates hold no division.)
    Built BuildComputableTokens(const QString& tmpl, const std::vector<int>& decimals);
    static constexpr int kDivisionDraws = 20;
    // The value of an expression; nothing when the evaluator cannot compute it (its
    // failure value or an error it raises). `dividesByZero` tells whether that was a
    // division by 0 (or 0 / 0).
    static std::optional<double> Evaluate(const QString& expression, bool* dividesByZero = nullptr);
    // The page glyphs of the operators.
    static QString ShownOperator(const QString& token);
    // Fills the token labels of question k from `shown`, from label `next` on; returns the
    // count placed (cut to the labels left, question marked when cut).
    int FillTokenLabels(int k, const QStringList& shown, bool cut, int& next);
    // An exponent among the checked "Exponents" boxes.
    QString DrawExponent();
    // The gap before a token label (the letter is the equation's variable, empty here).
    double GapBefore(Label* previous, Label* current, Label* following, const QString& letter);
    // Lays the tokens of question l out from `left`; returns the right edge of the last.
    double PlaceTokens(int l, double left, const QString& letter, double scale);
    // Lays out the line of question l in `scale` times the font size; returns the right
    // edge of its last element (0: not laid out).
    virtual double LayoutLine(int l, double scale);
    // Lays out the line of question l in `scale` times the font size, and its answer line;
    // whether it ends inside its column and above the next row.
    bool LayoutQuestion(int l, double scale);
    // The scales of the print sizes a page's lines may take, largest first: the font size,
    // then each smaller print size down to the smallest.
    std::vector<double> LineScales();
    // The font size of a line laid out in `scale` times the font size.
    double LineFontSize(double scale);
    // Where the answer line of question l begins.
    virtual double answerLineStart(int l) const;
    // Of the range's two ends, the one written with more characters.
    double WidestBound();
    // The number per row the teacher's `asked` gives way to for the widest line the options
    // can give: the most up to `asked` at which it fits in `least` times the font size, 0
    // where it fits nowhere. Question 1 is put back as it was.
    int PerRowOfTheWidestLine(int asked, double least);

    TemplateKind m_kind;
    // The window's elements.
    std::vector<ElementArray<>> rowElements;  // the arrays of one question row
    ElementArray<Label> lblNumber, lblAnswer, lblEql, lbl1;
    ElementArray<Line> linAns;
    ElementArray<CheckBox> chkDecimals, chkExponents;
    ComboBox* cboRoundDecimals = nullptr;  // the operations window only
    ListGrid* m_fg = nullptr;
    // While set, BuildTokens puts the widest end of the range in place of every number.
    bool m_widestNumbers = false;
    // The last PerRowOfTheWidestLine decision and what it was made for.
    std::size_t m_widestKey = 0;
    int m_widestPerRow = 0;
    // What the teacher was told when the file gave no template (nothing while the list has
    // templates).
    struct {
        QString text;
        int buttons = 0;
    } m_emptyList;
};

}  // namespace tv
