#pragma once
// Windows of the one-step arithmetic types on a fresh program state, with their settings
// in a temporary store, message boxes recorded, and the generator steps reachable.

#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "app/WorksheetFiles.h"
#include "lib/Version.h"
#include "lib/runtime/Random.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/operations/frmAddSubRegroup.h"
#include "worksheets/operations/frmBasicOps.h"
#include "worksheets/operations/frmBasicOpsMatching.h"

namespace tv::test {

// The type with its protected steps opened to the tests.
template <class Form>
struct Exposed : Form {
    using Form::Form;
    using Form::Questions;
    using Form::ValidateRanges;
    using Form::PageLabelClicked;
    using Form::RangeKeyFilter;
};

template <class Form>
struct ArithWindow {
    QTemporaryDir store;
    std::unique_ptr<Exposed<Form>> form;
    QStringList messages;

    // openedCount >= 0 opens the window as a worksheet file holding that question count.
    explicit ArithWindow(const char* className, std::uint64_t seed = 12345, int openedCount = -1)
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return int(vbOK);
        });
        rng().seed(seed);
        rng().setClockReseedEnabled(false);
        form = std::make_unique<Exposed<Form>>(*Catalogue::findByClass(QString::fromLatin1(className)));
        if (openedCount >= 0) {
            WorksheetFileRecord record;
            record.values[SlotRevision] = FileValue::ofInteger(kVersionRevision);
            record.values[SlotPageQuestions] = FileValue::ofInteger(static_cast<qint16>(openedCount));
            LoadWindowFromRecord(*form, record);
        } else {
            form->Form_Load();
        }
        form->Form_Activate();
    }
    ~ArithWindow()
    {
        form.reset();
        rng().setClockReseedEnabled(true);
        setMsgBoxSink({});
        setSettingsFile(QString());
        App() = AppState{};
    }

    Exposed<Form>* operator->() const { return form.get(); }
    template <class T>
    T* get(const QString& name, int index = 0) const { return form->host().template get<T>(name, index); }
    Label* label(const QString& name, int index) const { return get<Label>(name, index); }
    QString caption(const QString& name, int index) const { return label(name, index)->caption(); }
    bool shown(const QString& name, int index) const { return form->host().find(name, index)->visible(); }
    int n() const { return form->WS().Page().intQuestions; }

    // A box text or a check box set as a loading window does (no handler runs).
    void setText(const QString& name, int index, const QString& text)
    {
        App().IsLoading = true;
        get<TextBox>(name, index)->setText(text);
        App().IsLoading = false;
    }
    void setCheck(const QString& name, int index, bool on)
    {
        App().IsLoading = true;
        get<CheckBox>(name, index)->setValue(on ? vbChecked : vbUnchecked);
        App().IsLoading = false;
    }
    void select(const QString& name, int index)
    {
        App().IsLoading = true;
        get<OptionButton>(name, index)->setValue(true);
        App().IsLoading = false;
    }
    void setCounts(const std::vector<int>& counts)
    {
        for (int k = 0; k < static_cast<int>(counts.size()); ++k)
            setText(QStringLiteral("txtNumQuestions"), k, QString::number(counts[static_cast<std::size_t>(k)]));
    }
    // The generator alone (no layout): count, ranges checked, questions and answers.
    void draw()
    {
        form->WS().Page().intQuestions = static_cast<Integer>(form->TotalCount());
        form->ValidateRanges();
        form->Questions();
    }
    QString operation(int i) const { return GetTagValue(label(QStringLiteral("lblOperand"), i), QStringLiteral("Operation")); }
};

// A caption read back as a whole number, independently of the program's readers: every
// character that is not a digit or a leading minus is dropped.
inline long long captionValue(const QString& caption)
{
    QString digits;
    digits.reserve(caption.size());
    for (QChar c : caption)
        if ((c >= u'0' && c <= u'9') || c == u'-')
            digits += c;
    return digits.toLongLong();
}

// The answer of one question computed here from its two operands (a division of 0 is 0).
inline long long expectedAnswer(const QString& op, long long a, long long b)
{
    if (op == QLatin1String("Addition"))
        return a + b;
    if (op == QLatin1String("Subtraction"))
        return a - b;
    if (op == QLatin1String("Multiplication"))
        return a * b;
    return b == 0 ? 0 : a / b;
}

}  // namespace tv::test
