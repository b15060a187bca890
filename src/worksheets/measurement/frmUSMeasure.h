#pragma once
// The "US Weights and Measures" worksheet window (worksheet key "USMeasure"): conversions
// between US customary units of weight, length, liquid and dry measure (36 in = ___ yd).
// The answers carry their own unit texts, in one of three remainder modes; they are worked
// out exactly (decimal arithmetic) from the numbers and units on the page each time they
// are shown.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "lib/runtime/Decimal.h"
#include "worksheets/measurement/ConversionForm.h"

namespace tv {

class frmUSMeasure : public ConversionForm {
public:
    enum RemainderMode : int { Remainders = 0, NoRemainders = 1, DecimalRemainders = 2 };

    // One of the 28 unit pairs: the unit tags smaller and larger, f smaller units in one
    // larger unit, the unit texts of the answers (after the whole larger units, and after
    // a remainder or a converted number of smaller units) and whether a decimal answer
    // into the larger unit is written grouped.
    struct UnitPair {
        QString smaller;
        QString larger;
        Decimal factor;
        QString wholeText;
        QString partText;
        bool groupedDecimal;
    };
    static const std::vector<UnitPair>& Pairs();
    // The pair of two unit tags in either order (nullptr for any other two texts);
    // smallToLarge tells whether `from` is the smaller unit.
    static const UnitPair* FindPair(const QString& from, const QString& to, bool* smallToLarge = nullptr);
    // The answer to "<first> <from> = ___ <to>" in the mode; "" when the first number is
    // no number or the units are no pair.
    static QString AnswerFor(const QString& first, const QString& from, const QString& to, int mode);

    // What the draws read of the panel: the counting unit tags of each kind, indexed as
    // the draws number them (0 Linear Measures, 1 Weights, 2 Liquid Measures, 3 Dry
    // Measures), the direction choice, the decimal boxes 0..5, the range box texts and
    // the remainder mode.
    struct DrawOptions {
        std::array<QStringList, 4> kinds;
        int direction = 0;
        std::vector<int> decimals{1, 0, 0, 0, 0, 0};
        QString low = QStringLiteral("10");
        QString high = QStringLiteral("100");
        int mode = Remainders;
    };
    // n questions from the program's random source; empty when no kind has two units.
    static std::vector<ConversionQuestion> Draw(const DrawOptions& options, int n);
    // The first number of a question converting `from` into `to` drawn as the whole number
    // v with k decimals: without remainders, a small-to-large first number is a whole
    // multiple of the factor, taken of v (at least the factor itself).
    static QString FirstNumberText(const Decimal& v, int k, const QString& from, const QString& to, bool smallToLarge,
                                   int mode);

    // The unit tree's rows (21 nodes).
    static std::vector<UnitTreeRow> TreeRows();

    explicit frmUSMeasure(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    int RemainderOption() const;
    DrawOptions CurrentDrawOptions() const;

protected:
    void LoadWorksheetSettings() override;
    void ClearControls() override;
    std::vector<ConversionQuestion> DrawQuestions(int n) override;
    void WriteDirection(int i, bool smallToLarge) override;
    QString AnswerText(int i) override;
    std::vector<QStringList> CountingUnits() const override;
    QStringList WidestFirstNumbers(const QString& from, const QString& to, bool smallToLarge) const override;

private:
    ElementArray<OptionButton> optRemainder;
};

}  // namespace tv
