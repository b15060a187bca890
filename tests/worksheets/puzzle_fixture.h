#pragma once
// A puzzle window on a fresh program state with its settings in a temporary store and the
// random source seeded, made on the new path or opened from a worksheet file record (the
// open path the program takes); message boxes are collected instead of shown.

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Settings.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "app/WorksheetForm.h"
#include "lib/runtime/Random.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "window_fixture.h"
#include "worksheets/WorksheetTypes.h"

namespace tv::test {

template <class Form>
struct PuzzleWindow {
    QTemporaryDir store;
    QStringList messages;
    std::unique_ptr<Form> form;

    explicit PuzzleWindow(const char* className, std::uint64_t seed = 7, int paper = Letter)
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return int(vbOK);
        });
        setPaper(paper);
        rng().seed(seed);
        rng().setClockReseedEnabled(false);
        m_class = QString::fromLatin1(className);
        form = make();
        form->Form_Load();
        form->Form_Activate();
    }
    ~PuzzleWindow()
    {
        form.reset();
        rng().setClockReseedEnabled(true);
        setMsgBoxSink({});
        setSettingsFile(QString());
        App() = AppState{};
    }

    // The printing defaults a new page or a page set-up change takes.
    static void setPaper(int paper)
    {
        auto& ps = App().PrintSettings;
        ps.PaperSize = paper;
        ps.PaperWidth = paper == A4 ? 291.6f : 306;
        ps.PaperHeight = paper == Legal ? 504 : paper == A4 ? 421.2f : 396;
    }

    // The window's worksheet file record as the file holds it.
    WorksheetFileRecord saved() const
    {
        const WorksheetFileReadResult read =
            readWorksheetFileRecord(writeWorksheetFileRecord(BuildWorksheetRecord(form->host(), form->WS())));
        EXPECT_TRUE(read.ok());
        return read.record;
    }

    // A second window of the type opened from a record, on the open path.
    std::unique_ptr<Form> open(const WorksheetFileRecord& record) const
    {
        auto opened = make();
        LoadWindowFromRecord(*opened, record);
        opened->Form_Activate();
        return opened;
    }

    Form* operator->() const { return form.get(); }
    Form& operator*() const { return *form; }
    template <class T>
    T* get(const QString& name, int index = 0) const { return form->host().template get<T>(name, index); }
    Label* label(const QString& name, int index = 0) const { return get<Label>(name, index); }
    Line* line(const QString& name, int index = 0) const { return get<Line>(name, index); }
    CheckBox* check(const QString& name, int index = 0) const { return get<CheckBox>(name, index); }
    TextBox* box(const QString& name, int index = 0) const { return get<TextBox>(name, index); }
    OptionButton* option(const QString& name, int index = 0) const { return get<OptionButton>(name, index); }

private:
    // Made by the type's own factory, as the program makes it.
    std::unique_ptr<Form> make() const
    {
        static const Catalogue catalogue = [] {
            Catalogue c;
            RegisterWorksheetTypes(c);
            return c;
        }();
        std::unique_ptr<WorksheetForm> made(catalogue.create(*Catalogue::findByClass(m_class)));
        auto* form = dynamic_cast<Form*>(made.get());
        EXPECT_TRUE(form) << m_class.toStdString();
        if (form)
            made.release();
        return std::unique_ptr<Form>(form);
    }
    QString m_class;
};

}  // namespace tv::test
