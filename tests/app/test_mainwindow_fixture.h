#pragma once
// A main window in a sandbox: the user's folders, the settings store and the program folder
// all live in temporary folders; message boxes, the end of the program and opened addresses
// are recorded instead of happening.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QSettings>
#include <QTemporaryDir>

#include "ScopedUserFolders.h"
#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/ErrorReport.h"
#include "app/MainCommands.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/WorksheetTypes.h"

namespace tv::test {

class MainWindowSandbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        App() = AppState{};
        InitDataFolders();
        App().RegistryRoot = QString::fromLatin1(kRegistryRoot);
        registerFontSubstitutions();
        setSettingsFile(storePath());
        QDir().mkpath(program());
        setProgramFolder(program());
        oldBox = setMsgBoxSink([this](const MsgBoxRequest& r) {
            boxes.push_back(r);
            return static_cast<int>(vbOK);
        });
        oldEnd = setTerminateHook([this] { ++ends; });
        oldDoc = setStartDocSink([this](const QString& doc) {
            documents << doc;
            return 42L;
        });
        RegisterWorksheetTypes(catalogue);
    }
    void TearDown() override
    {
        menu.reset();
        setMsgBoxSink(oldBox);
        setTerminateHook(oldEnd);
        setStartDocSink(oldDoc);
        setProgramFolder(QString());
        setSettingsFile(QString());
        App() = AppState{};
    }

    // The main window as start-up makes it (LoadRoutines runs when `load` is set).
    frmMenu& makeMenu(bool load = true)
    {
        menu = std::make_unique<frmMenu>();
        menu->setCatalogue(&catalogue);
        if (load)
            menu->LoadRoutines();
        return *menu;
    }

    QString storePath() const { return folders.path(QStringLiteral("store.ini")); }
    QString program() const { return folders.path(QStringLiteral("program")); }
    // A value of the store, as text; "<missing>" when it is not there.
    QString stored(const QString& group, const QString& name) const
    {
        QSettings s(storePath(), QSettings::IniFormat);
        s.beginGroup(group);
        return s.contains(name) ? s.value(name).toString() : QStringLiteral("<missing>");
    }
    void store(const QString& group, const QString& name, const QString& value) const
    {
        QSettings s(storePath(), QSettings::IniFormat);
        s.beginGroup(group);
        s.setValue(name, value);
    }
    QString makeFile(const QString& name, const QByteArray& bytes = "x") const
    {
        const QString path = folders.path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    int openWindows() const { return static_cast<int>(menu->mdiArea()->subWindowList().size()); }

    ScopedUserFolders folders;
    Catalogue catalogue;
    std::unique_ptr<frmMenu> menu;
    std::vector<MsgBoxRequest> boxes;
    int ends = 0;
    QStringList documents;
    MsgBoxSink oldBox;
    TerminateHook oldEnd;
    StartDocSink oldDoc;
};

}  // namespace tv::test
