#pragma once
// The "Counting Coins" worksheet window (worksheet key "MoneyCoinCount"): each question is
// a row of 3 to 10 coin pictures of one currency in its cell Shape1(i), numbered by
// lblNumber(i) (tag NUMOFCOINS), with the total on the answer line linAnswer(i) as
// lblQuestion(i), in the locale's currency form or as cents with "¢". The coins are the
// images imgCoin(1..120), numbered over the questions in order, each tagged with the
// picture slot it shows (COINIMAGE).

#include <optional>
#include <vector>

#include "app/WorksheetForm.h"

namespace tv {

struct CurrencyCoins;
class CheckBox;
class Frame;
class Image;
class Label;
class Line;
class OptionButton;
class Shape;

class frmMoneyCoinCount : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 12;
    static constexpr int kMaxCoins = 10;
    static constexpr int kCoinImages = kMaxQuestions * kMaxCoins;

    explicit frmMoneyCoinCount(const WorksheetTypeInfo& type, QWidget* parent = nullptr);
    ~frmMoneyCoinCount() override;

    void FinalLayout() override;
    void AdjustLayout() override;
    void ReloadWorksheet() override;

    // The selected currency (the first selected button, 0 when none is).
    int SelectedCurrency() const;
    // An answer text in the chosen format from a number of cents: the locale's currency
    // form of cents x 0.01 (never with fewer than two decimals, so the cents are kept), or
    // the cents followed by "¢".
    static QString AnswerText(long long cents, bool dollars);
    // An answer text read back as cents: "¢" removed and the rest read in the user's locale,
    // currency symbol included; `dollars` tells whether the text is an amount of dollars.
    // Empty when the text is no number.
    static std::optional<long long> AnswerCents(const QString& text, bool dollars);

protected:
    // Closing releases every coin picture set.
    void closeEvent(QCloseEvent* event) override;
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void PreLayoutHook() override;  // LayoutCoinCells
    void Questions() override;
    void LoadSavedWorksheet() override;
    std::vector<ElementArray<>> answerArrays() const override;

private:
    struct Question {
        std::vector<int> codes;
        long long cents = 0;
    };
    void currencyClicked();
    // The cells of the questions down the question area, the first at `top`; the per-row and
    // row counts into WS.Page.
    void LayoutCoinCells(double top);
    // The top an opened file gives the cells: the first cell's as the file keeps it (on a
    // whole unit), or the question area's top when it lies more than a cell away from it.
    double savedCellsTop();
    // The numbers, answers and answer lines from the cells.
    void placeNumbersAndAnswers();
    void DrawCoins(const CurrencyCoins& currency, std::vector<Question>& questions);
    void PlaceCoins(const CurrencyCoins& currency, const std::vector<Question>& questions, double base);
    void LoadCoinImages();
    // Converts every answer text to the chosen format.
    void ConvertAnswers();
    bool dollars() const;
    // The coin check boxes of a currency.
    const ElementArray<CheckBox>& coinChecks(const CurrencyCoins& currency) const;

    ElementArray<CheckBox> chkNumOfCoins;
    ElementArray<OptionButton> optCurrency, optCoinSide, optAnsFormat;
    ElementArray<Frame> fraCurrency;
    std::vector<ElementArray<CheckBox>> m_coinChecks;  // by currency index
    ElementArray<Label> lblNumber, lblQuestion;
    ElementArray<Shape> Shape1;
    ElementArray<Image> imgCoin;
    ElementArray<Line> linAnswer;
    // New questions were drawn: the next layout stands their block in the middle.
    bool m_newQuestions = false;
};

}  // namespace tv
