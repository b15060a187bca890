#pragma once
// A Multiple Addends window on a fresh program state, with its settings kept in a
// temporary store, and helpers to set its options as the user would.

#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Settings.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/operations/frmAddition.h"

namespace tv::test {

struct AdditionWindow {
    QTemporaryDir store;
    std::unique_ptr<frmAddition> form;

    // Paper: 1 Letter, 5 Legal, 9 A4.
    explicit AdditionWindow(int paper = 1)
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        auto& ps = App().PrintSettings;
        ps.PaperSize = paper;
        ps.PaperWidth = paper == 9 ? 291.6f : 306;
        ps.PaperHeight = paper == 5 ? 504 : paper == 9 ? 421.2f : 396;
        form = std::make_unique<frmAddition>(*Catalogue::findByClass(QStringLiteral("frmAddition")));
        form->Form_Load();
        form->Form_Activate();
    }
    ~AdditionWindow()
    {
        form.reset();
        setSettingsFile(QString());
        App() = AppState{};
    }

    frmAddition& operator*() const { return *form; }
    frmAddition* operator->() const { return form.get(); }

    template <class T>
    T* get(const QString& name, int index = 0) const { return form->host().get<T>(name, index); }
    Label* label(const QString& name, int index) const { return get<Label>(name, index); }
    CheckBox* check(const QString& name, int index = 0) const { return get<CheckBox>(name, index); }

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
