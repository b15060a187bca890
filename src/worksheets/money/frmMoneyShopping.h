#pragma once
// The "Money: Shopping" worksheet window (worksheet key "MoneyShopping"): a box of eight
// priced items lblItem(1..8) across the top of the page, in the cells Shape1(1..8) between
// the lines linVertical and linHorizontal, and below it one shopping problem a row:
// lblNumber(i), the answer line ALine(i) with the answer lblAnswer(i) on it, and the
// problem lblQuestion(i), wrapped within the page when it is long.

#include <vector>

#include "app/WorksheetForm.h"
#include "worksheets/money/ShoppingProblems.h"

namespace tv {

class ComboBox;
class Label;
class Line;
class ListGrid;
class Shape;
class TextBox;

class frmMoneyShopping : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 20;
    static constexpr int kLoadedQuestions = 30;

    explicit frmMoneyShopping(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;
    void FinalLayout() override;
    void AdjustLayout() override;

    ListGrid* templateGrid() const;
    std::vector<int> CheckedTemplateIds() const;
    // Whether the page holds problems (a generation with no template checked leaves none).
    bool HasProblems();

protected:
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void PreLayoutHook() override;
    void Questions() override;
    void LoadSavedWorksheet() override;
    void ValidateRanges() override {}
    int DefaultQuestionsPerRow() override { return 1; }
    // The price box and the problems drawn, which the layout writes the problems from.
    std::any KeepOwnPage() const override;
    void PutOwnPageBack(const std::any& kept) override;

private:
    void LoadFlexGrid();
    void LoadRoundList();
    // The price box across the top of the question area, its rows `rowHeight` high.
    void PlacePriceBox(double rowHeight);
    // Sizes the price-box texts to their cells (smaller, then wrapped, the rows growing) and
    // places them.
    void FitPriceBox();
    // Writes the problems drawn in this window into their labels, the names shortened to
    // `nameLength` (0: whole).
    void WriteProblems(int nameLength);
    // The arrays of one problem row: number, problem, answer and its line.
    std::vector<ElementArray<>> questionArrays() const;

    ListGrid* fg = nullptr;
    ComboBox* cboRound = nullptr;
    TextBox* txtTax = nullptr;
    TextBox* txtDiscount = nullptr;
    ElementArray<Label> lblItem, lblNumber, lblQuestion, lblAnswer;
    ElementArray<Shape> Shape1;
    ElementArray<Line> linVertical, linHorizontal, ALine;
    // The item list and its lines left out (no price, or names that are no printable text),
    // and the name list and its lines that are no printable text, that the teacher was last
    // told of.
    QString m_toldLeftOutItems, m_toldNoText;
    // The price box and the problems of the last generation in this window (none for an
    // opened page), so that the problems can be written again with shorter names.
    std::vector<PricedItem> m_box;
    std::vector<ShoppingDraw> m_draws;
    struct DrawnPage {
        std::vector<PricedItem> box;
        std::vector<ShoppingDraw> draws;
    };
};

}  // namespace tv
