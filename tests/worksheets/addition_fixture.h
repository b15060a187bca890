#pragma once
// A Multiple Addends window on a fresh program state, with its settings kept in a
// temporary store, and helpers to set its options as the user would.

#include "window_fixture.h"
#include "worksheets/operations/frmAddition.h"

namespace tv::test {

struct AdditionWindow : FormWindow<frmAddition> {
    // Paper: 1 Letter, 5 Legal, 9 A4.
    explicit AdditionWindow(int paper = Letter, bool landscape = false)
        : FormWindow<frmAddition>("frmAddition", paper, landscape)
    {
    }

    // Options set without generating (as a loading window does), then one Generate.
    void configure(const std::vector<int>& decimals, const std::vector<int>& addends, bool currency,
                   bool horizontal, int questions = 25, const QString& low = QStringLiteral("10"),
                   const QString& high = QStringLiteral("100"))
    {
        App().IsLoading = true;
        for (int k = 0; k <= 5; ++k)
            check(QStringLiteral("chkDecimals"), k)->setValue(std::count(decimals.begin(), decimals.end(), k) ? 1 : 0);
        for (int k = 2; k <= 6; ++k)
            check(QStringLiteral("chkAddends"), k)->setValue(std::count(addends.begin(), addends.end(), k) ? 1 : 0);
        check(QStringLiteral("chkCurrency"))->setValue(currency ? 1 : 0);
        get<OptionButton>(QStringLiteral("optLayout"), horizontal ? 1 : 0)->setValue(true);
        get<TextBox>(QStringLiteral("txtQuestions"))->setText(QString::number(questions));
        get<TextBox>(QStringLiteral("txtRange"), 0)->setText(low);
        get<TextBox>(QStringLiteral("txtRange"), 1)->setText(high);
        App().IsLoading = false;
    }
};

}  // namespace tv::test
