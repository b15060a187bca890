#pragma once
// Windows of the tables and drills types on a fresh program state: settings in a temporary
// store, message boxes recorded, the random source seeded, the protected steps reachable,
// and a second window opened from the first one's saved record through the open path.

#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Settings.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "lib/runtime/Random.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "window_fixture.h"

namespace tv::test {

// The type with its protected steps opened to the tests.
template <class Form>
struct Open : Form {
    using Form::Form;
    using Form::PageLabelClicked;
    using Form::ValidateRanges;
    using Form::Questions;
};

template <class Form>
struct TablesWindow {
    QTemporaryDir store;
    std::unique_ptr<Open<Form>> form;
    QStringList messages;

    explicit TablesWindow(const char* className, std::uint64_t seed = 12345, int paper = Letter) : m_class(className)
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return int(vbOK);
        });
        auto& ps = App().PrintSettings;
        ps.PaperSize = paper;
        ps.PaperWidth = paper == A4 ? 291.6f : 306;
        ps.PaperHeight = paper == Legal ? 504 : paper == A4 ? 421.2f : 396;
        rng().seed(seed);
        rng().setClockReseedEnabled(false);
        form = make();
    }
    ~TablesWindow()
    {
        m_opened.clear();
        form.reset();
        rng().setClockReseedEnabled(true);
        setMsgBoxSink({});
        setSettingsFile(QString());
        App() = AppState{};
    }

    // The window saved and opened again in a new window of the type (the open path).
    Open<Form>& reopen()
    {
        const QByteArray bytes = writeWorksheetFileRecord(BuildWorksheetRecord(form->host(), form->WS()));
        const WorksheetFileReadResult read = readWorksheetFileRecord(bytes);
        EXPECT_TRUE(read.ok());
        auto opened = std::make_unique<Open<Form>>(*Catalogue::findByClass(QString::fromLatin1(m_class)));
        LoadWindowFromRecord(*opened, read.record);
        opened->Form_Activate();
        m_opened.push_back(std::move(opened));
        return *m_opened.back();
    }

    Open<Form>* operator->() const { return form.get(); }
    template <class T>
    T* get(const QString& name, int index = 0) const { return form->host().template get<T>(name, index); }
    Label* label(const QString& name, int index) const { return get<Label>(name, index); }
    QString caption(const QString& name, int index) const { return label(name, index)->caption(); }
    bool shown(const QString& name, int index) const { return form->host().find(name, index)->visible(); }
    TextBox* box(const QString& name, int index = 0) const { return get<TextBox>(name, index); }
    CheckBox* check(const QString& name, int index = 0) const { return get<CheckBox>(name, index); }
    Line* line(const QString& name, int index) const { return get<Line>(name, index); }
    int n() const { return form->WS().Page().intQuestions; }
    // Selects an option button as the user does (its click generates).
    void choose(const QString& name, int index) const { get<OptionButton>(name, index)->click(); }
    void press(const QString& name, int index = 0) const { get<CommandButton>(name, index)->click(); }
    // A click on a page label as the canvas reports it.
    void clickLabel(const QString& name, int index) const { form->PageLabelClicked(label(name, index)); }

private:
    std::unique_ptr<Open<Form>> make()
    {
        auto f = std::make_unique<Open<Form>>(*Catalogue::findByClass(QString::fromLatin1(m_class)));
        f->Form_Load();
        f->Form_Activate();
        return f;
    }
    const char* m_class;
    std::vector<std::unique_ptr<Open<Form>>> m_opened;
};

}  // namespace tv::test
