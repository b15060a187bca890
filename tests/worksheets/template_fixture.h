#pragma once
// A Multiple Operations or Equations window on a fresh program state, its settings in a
// temporary store and its template file written there; message boxes are recorded.

#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Settings.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListGrid.h"
#include "platform/page/PageElements.h"
#include "worksheets/operations/TemplateFiles.h"
#include "worksheets/operations/frmAlgebraEquations.h"
#include "worksheets/operations/frmMultipleOperations.h"
#include "window_fixture.h"

namespace tv::test {

template <class Form>
struct TemplateWindow {
    WindowRandom random{kWindowSeed};
    QTemporaryDir store;
    std::unique_ptr<Form> form;
    QStringList messages;
    MsgBoxSink previousSink;

    explicit TemplateWindow(const QStringList& templates, int paper = 1)
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        previousSink = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return int(vbOK);
        });
        auto& ps = App().PrintSettings;
        ps.PaperSize = paper;
        ps.PaperWidth = paper == 9 ? 291.6f : 306;
        ps.PaperHeight = paper == 5 ? 504 : paper == 9 ? 421.2f : 396;
        const TemplateKind kind = equations() ? TemplateKind::Equations : TemplateKind::Operations;
        const QString path = store.filePath(QStringLiteral("templates.txt"));
        WriteTemplateFile(path, templates);
        TemplateOptionPath(kind) = path;
        form = std::make_unique<Form>(
            *Catalogue::findByClass(equations() ? QStringLiteral("frmAlgebraEquations") : QStringLiteral("frmMultipleOperations")));
        form->Form_Load();
        form->Form_Activate();
    }
    ~TemplateWindow()
    {
        form.reset();
        setMsgBoxSink(previousSink);
        setSettingsFile(QString());
        App() = AppState{};
    }
    static constexpr bool equations() { return std::is_same_v<Form, frmAlgebraEquations>; }

    Form* operator->() const { return form.get(); }
    template <class T>
    T* get(const QString& name, int index = 0) const { return form->host().template get<T>(name, index); }
    Label* label(const QString& name, int index) const { return get<Label>(name, index); }

    // Checks exactly the given template rows (no generation), sets the count and range.
    void configure(const std::vector<int>& rows, int questions, const QString& low, const QString& high)
    {
        App().IsLoading = true;
        ListGrid* grid = form->fg();
        for (int r = 0; r < grid->rows(); ++r)
            grid->setCellChecked(r, 1, std::count(rows.begin(), rows.end(), r) ? flexChecked : flexUnchecked);
        get<TextBox>(QStringLiteral("txtQuestions"))->setText(QString::number(questions));
        get<TextBox>(QStringLiteral("txtRange"), 0)->setText(low);
        get<TextBox>(QStringLiteral("txtRange"), 1)->setText(high);
        App().IsLoading = false;
    }
    void checkAll()
    {
        std::vector<int> rows;
        for (int r = 0; r < form->fg()->rows(); ++r)
            rows.push_back(r);
        App().IsLoading = true;
        for (int r : rows)
            form->fg()->setCellChecked(r, 1, flexChecked);
        App().IsLoading = false;
    }
    void setChecks(const QString& name, int first, int last, const std::vector<int>& on)
    {
        App().IsLoading = true;
        for (int k = first; k <= last; ++k)
            get<CheckBox>(name, k)->setValue(std::count(on.begin(), on.end(), k) ? 1 : 0);
        App().IsLoading = false;
    }
};

// Saves `saved` as worksheet file bytes and reads them into `opened` as opening a file does,
// then lays the page out. False when the bytes do not read back.
template <class Form>
bool SaveAndOpen(TemplateWindow<Form>& saved, TemplateWindow<Form>& opened)
{
    const QByteArray bytes = writeWorksheetFileRecord(BuildWorksheetRecord(saved->host(), saved->WS()));
    const WorksheetFileReadResult read = readWorksheetFileRecord(bytes);
    if (!read.ok())
        return false;
    App().IsLoading = true;
    ApplyRecordSettings(read.record, opened->WS(), {QStringLiteral("Arial")}, QStringLiteral("Arial"), 30);
    RestoreOptionElements(read.record, opened->host(), opened->picWorksheet());
    RestorePageElements(read.record, opened->host(), opened->picWorksheet());
    App().IsLoading = false;
    opened->FinalLayout();
    return true;
}

// Saves `saved` as worksheet file bytes and opens them in a new window of the type through
// its open path, with the template file the option names at that moment (messages go to
// `saved`). Null when the bytes do not read back.
template <class Form>
std::unique_ptr<Form> OpenThroughTheFile(TemplateWindow<Form>& saved)
{
    const QByteArray bytes = writeWorksheetFileRecord(BuildWorksheetRecord(saved->host(), saved->WS()));
    const WorksheetFileReadResult read = readWorksheetFileRecord(bytes);
    if (!read.ok())
        return nullptr;
    auto form = std::make_unique<Form>(*Catalogue::findByClass(saved.equations() ? QStringLiteral("frmAlgebraEquations")
                                                                                 : QStringLiteral("frmMultipleOperations")));
    LoadWindowFromRecord(*form, read.record);
    form->Form_Activate();
    return form;
}

using MultOpsWindow = TemplateWindow<frmMultipleOperations>;
using EquationsWindow = TemplateWindow<frmAlgebraEquations>;

}  // namespace tv::test
