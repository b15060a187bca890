#pragma once
// What the fraction worksheet windows share, on top of the numeration family frame:
//
// - The "Denominators" panel (chkDenominator, 25 or 29 boxes in five columns, "2" to "6"
//   checked in a new window) from which every fraction's denominator is drawn. The panel
//   always keeps one box checked (see WorksheetForm::AddCheckGroup).
// - The "Whole Number Range" frame (the family's range boxes under that caption).
// - The "Activities" frame with optActivities(0..2) (the last "Mixed") and the "Distribution
//   of Operations" frame with optQuestionMix(0) "Random" and (1) "Grouped".
// - The operation of each question as a one-digit Format tag on lblNumber(i).
// - Fraction terms: a whole-number label, a numerator, a bar and a denominator
//   (lblWhlNum<k>, lblNum<k>, lin<k>, lblDen<k>), drawn stacked; whole parts 1.5 points
//   taller than the fractions' digits and hidden when they are 0.
// - The horizontal chain of terms and signs, the answer lines, the answer term (shown by
//   the answer-showing rule, its bar in the answer colour).
// - Answers as exact fractions (lib/Rational.h): every answer is a whole number, a proper
//   fraction in lowest terms, or both.
//
// The arithmetic on two terms (sums, differences, products and quotients of fractions and
// mixed numbers) is shared as well: its operands, its answers and its vertical and
// horizontal layouts.

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "lib/Rational.h"
#include "worksheets/NumerationForm.h"

namespace tv {

class CheckBox;
class OptionButton;

class FractionForm : public NumerationForm {
public:
    // The elements of a fraction term.
    struct Term {
        Label* whole = nullptr;
        Label* numerator = nullptr;
        Line* bar = nullptr;
        Label* denominator = nullptr;
    };
    // The arrays of term k: lblWhlNum<k>, lblNum<k>, lin<k>, lblDen<k>.
    static QStringList TermArrays(int k);
    Term term(int i, int k) const;

    // The captions of the denominator boxes, by id (25 or 29 boxes).
    static QStringList DenominatorCaptions(int boxes);
    // The checked denominators in id order (ascending); never empty while the panel keeps
    // one box checked.
    std::vector<int> DenominatorList() const;

    // The operation of question i: the digit of its Format tag (-1 when it has none).
    int Format(int i) const;

    // The whole number a caption shows ("1,234" reads 1234); an empty caption reads 0; no
    // value for a text that is not a whole number.
    static std::optional<qint64> CaptionInteger(const QString& caption);
    // The value of a term as its captions show it: whole + numerator / denominator.
    std::optional<Rational> TermValue(int i, int k) const;
    // Writes a value into the answer term's captions as plain integers: whole part,
    // numerator, denominator, "0" for an absent part; no value empties all three (no
    // answer is shown).
    // A negative value keeps its sign on the part shown first (the whole part, or the
    // numerator of a value above -1).
    void WriteAnswer(int i, const std::optional<Rational>& value, bool groupWhole = false);

    int answerTerm() const { return m_answerTerm; }

    // "Grouped": of n questions, how many take the first activity (n / 2 rounded half to
    // even).
    static int GroupedFirstCount(int n);

    // The answer term of questions 1..n: its fraction shown when numerator and denominator
    // are not 0, its whole part when it is not 0 or when the fraction is hidden (a product
    // of 0 shows "0"; a question without an answer shows nothing).
    void Answers() override;

protected:
    FractionForm(const WorksheetTypeInfo& type, WindowValues values, int answerTerm, QWidget* parent = nullptr);

    // The designed element 1 of term k's four arrays on the page (captions "0"); without
    // `whole` only the fraction's numerator, bar and denominator. The term is bound.
    void AddTermElements(int k, bool whole = true);
    // Binds term k's arrays, its whole part where the window has one: a type that makes a
    // term's labels itself (or its whole part later) calls it once they are made.
    void BindTerm(int k);

    // The window values of a two-term type: term 1, lblOp, term 2, lblEql, term 3 (the
    // answer), lin4 under the operands where the type sets questions out vertically, and
    // ALine; the count box with its designed text (none when empty) and maximum; the range
    // boxes' designed texts.
    static WindowValues TwoTermValues(const QString& designedCount, int maxQuestions, const QString& low,
                                      const QString& high, bool vertical);
    // The designed elements of those arrays, in the same order.
    void AddTwoTermElements(bool vertical);

    // ---- Building the option panel (positions in twips inside the tab) ------------------
    // The "Denominators" frame with its 25 or 29 boxes; returns the twips below it.
    int AddDenominatorPanel(int boxes, int top);
    // The range boxes' frame captioned "Whole Number Range" at `top`, boxes of at most
    // maxLength characters; returns the twips below it.
    int PlaceWholeNumberRange(int top, int maxLength);
    // The "Activities" frame with its option buttons (the first selected); returns the
    // twips below it.
    int AddActivities(const QStringList& captions, const QStringList& tips, int top);
    // The "Distribution of Operations" frame on the Options tab.
    int AddDistribution(int top);

    // ---- Generating ---------------------------------------------------------------------
    // Format tags of questions 1..n for two activities and "Mixed": the first activity
    // gives 0, the second 1; "Mixed" draws each at random or, "Grouped", gives the first
    // half (n / 2 rounded half to even) 0 and the rest 1.
    void SetActivityFormats();
    void SetFormat(int i, int format);

    // ---- Two-term arithmetic ------------------------------------------------------------
    enum class Operation { Add, Subtract, Multiply, Divide };
    // The operation a Format digit stands for in this type.
    virtual Operation OperationOf(int format) const;
    // The operands of questions 1..n into terms 1 and 2: a fraction from the checked
    // denominators and a whole part from the range for each term; with `common` both
    // fractions of a question share the first denominator; subtraction questions are
    // adjusted so that no difference is below 0. Sets lblOp by the operation.
    void DrawTwoTermOperands(bool common, bool adjustSubtractions);
    // The answer term of every question from the displayed operands.
    void ComputeTwoTermAnswers();
    // The exact result of question i (no value when an operand cannot be read).
    std::optional<Rational> TwoTermResult(int i) const;
    // Question i set out vertically (terms one under the other, rule beneath) or on one
    // line: term 1, operator, term 2, "=", answer.
    void PlaceTwoTermQuestion(int i, bool vertical);
    // The operator glyph of an operation.
    static QString OperatorGlyph(Operation op);

    // ---- The widest question ----------------------------------------------------------------
    // The formats the activity choice gives a page: {0}, {1}, or both for "Mixed".
    std::vector<int> ActivityFormats() const;
    // The fractions (numerator, denominator) the checked denominators give that may make the
    // widest question: each of the three largest over 1 and over one less than itself.
    std::vector<std::pair<qint64, qint64>> WidestFractions() const;
    // The whole numbers of the range boxes whose texts may be the widest.
    std::vector<double> WidestWholes() const;
    // For PutWidestQuestions of a two-term type: the widest question under each of `formats`,
    // of the whole parts of the range's ends (a large one over a small one too, for the
    // quotients) and the widest fractions (with `common`, both over one denominator), each
    // with its answer.
    bool PutWidestTwoTerms(const std::vector<int>& formats, bool common);

    // ---- Layout ---------------------------------------------------------------------------
    // The whole-number labels of question i sized 1.5 above the fraction digits, and the
    // answer bar in the answer colour.
    void SizeWholesAndColourBar(int i, std::initializer_list<Label*> wholes);
    // Whole-number labels sized 1.5 above the digits of `digits` (missing ones skipped).
    void SizeWholes(std::initializer_list<Label*> wholes, const Label* digits);
    // The horizontal chain of question i from its number.
    struct Chain {
        double x = 0;
        double y = 0;
        // Every element the chain has placed, in order.
        std::vector<Element*> placed;
        // A term with its whole part (left out when the whole part is 0).
        void term(const Term& t);
        // A fraction without whole part.
        void fraction(const Term& t);
        // A term whose fraction starts after its whole part even when it is 0.
        void termAfterWhole(const Term& t);
        // A sign, a word or a lone whole number.
        void item(Label* l);
        // An element placed by other means that moves with the chain's.
        void also(Element* e) { placed.push_back(e); }
    };
    Chain ChainStart(int i) const;
    // True when the label's caption reads a number other than 0.
    static bool NonZero(const Label* l);
    // The family's answer lines for questions 1..n (horizontal, or under lin4); a
    // horizontal line runs on under an answer that reaches past its cell's line.
    void PlaceAnswerLines(bool vertical);
    // The answer arrays and the answer lines: a line has its room whether it is shown or
    // not.
    std::vector<ElementArray<>> fitAnswerArrays() const override;
    // A numerator standing above the number's top would leave the question area on the
    // first row: the elements placed for question i move down together until those that
    // show (or show with the answers) start level with its number.
    void KeepBelowNumberTop(int i, const std::vector<Element*>& placed);

    // ---- The family's steps ---------------------------------------------------------------
    void ClearControls() override;
    // Questions per row by the count: 2 up to 16, 3 up to 30, 4 beyond; types with other
    // bands override.
    int DefaultQuestionsPerRow() override;

    // ---- Bound elements ---------------------------------------------------------------------
    // Bound by the panel builders that make them.
    ElementArray<CheckBox> chkDenominator;
    ElementArray<OptionButton> optActivities, optQuestionMix;
    // The operator, the equals sign, the answer lines and the rule under vertical operands:
    // bound by AddTwoTermElements, or by the type that makes them; unbound where the type
    // has none.
    ElementArray<Label> lblOp, lblEql;
    ElementArray<Line> ALine, lin4;

private:
    int m_answerTerm = 3;
    struct TermBinding {
        ElementArray<Label> whole, numerator;
        ElementArray<Line> bar;
        ElementArray<Label> denominator;
    };
    std::vector<TermBinding> m_terms;  // by term number
};

}  // namespace tv
