#pragma once
// The "Metric Weights and Measures" worksheet window (worksheet key "MetricMeasure"):
// conversions between metric units of length, mass and volume that differ only in their
// prefix (350 mm = ___ m). An answer is the first number with its decimal point moved by
// the difference of the two prefixes, exactly; the unit stands at the end of the line.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "worksheets/measurement/ConversionForm.h"

namespace tv {

class frmMetricMeasure : public ConversionForm {
public:
    // The prefix of a unit symbol, 0 (milli) to 6 (kilo), compared without case ("mL" and
    // "ml" alike); -1 for any other text.
    static int PrefixIndex(const QString& unit);
    // The answer to "<first> <from> = ___ <to>": the number times 10 to the power of the
    // prefix difference, grouped, with every decimal it has; "" when the first number is
    // no number or a unit has no prefix.
    static QString AnswerFor(const QString& first, const QString& from, const QString& to);

    // What the draws read of the panel: the counting unit keys of each kind (0 Length,
    // 1 Mass, 2 Volume), the direction choice, the decimal boxes 0..5 and the range.
    struct DrawOptions {
        std::array<QStringList, 3> kinds;
        int direction = 0;
        std::vector<int> decimals{1, 0, 0, 0, 0, 0};
        double low = 10;
        double high = 100;
    };
    // n questions from the program's random source; empty when no kind has two units.
    static std::vector<ConversionQuestion> Draw(const DrawOptions& options, int n);
    // A place value 10^-k of a checked decimal box k (0..5); 1 when none is checked.
    static double Decimals(const std::vector<int>& decimals);

    // The unit tree's rows (24 nodes) with the volume units written as the symbol format
    // says (0 "Litre = l", 1 "Litre = L").
    static std::vector<UnitTreeRow> TreeRows(int symbolFormat);

    explicit frmMetricMeasure(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // F5 to F8 do nothing in these windows.
    bool hasKeyHandler() const override { return false; }

    int SymbolFormat() const;
    DrawOptions CurrentDrawOptions() const;

protected:
    void LoadWorksheetSettings() override;
    void LoadSavedWorksheet() override;
    void LoadControls() override;
    void ClearControls() override;
    std::vector<ConversionQuestion> DrawQuestions(int n) override;
    void WriteDirection(int i, bool smallToLarge) override;
    QString AnswerText(int i) override;
    std::vector<QStringList> CountingUnits() const override;
    QStringList WidestFirstNumbers(const QString& from, const QString& to, bool smallToLarge) const override;

private:
    // Nodes 18..24 take the keys and texts of the chosen symbol format.
    void ApplySymbolFormat();

    ElementArray<OptionButton> optSymbolFormat;
};

}  // namespace tv
