#pragma once
// Dialog tests of printing: a settings store in a temporary folder, message boxes
// recorded instead of shown, and the program state reset around each test.

#include "app/AppState.h"
#include "app/Settings.h"
#include "platform/controls/MessageBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace tv::test {

class PrintDialogEnv : public ::testing::Test {
protected:
    void SetUp() override
    {
        App() = AppState{};
        setSettingsFile(dir.filePath(QStringLiteral("store.ini")));
        oldSink = setMsgBoxSink([this](const MsgBoxRequest& r) {
            boxes.push_back(r);
            return int(vbOK);
        });
    }
    void TearDown() override
    {
        setMsgBoxSink(oldSink);
        setSettingsFile(QString());
        App() = AppState{};
    }
    // A value under the Printing key ("" when missing).
    static QString stored(const char* name)
    {
        return ReadRegistryValue(QStringLiteral("Printing"), QString::fromLatin1(name)).toString();
    }

    QTemporaryDir dir;
    MsgBoxSink oldSink;
    std::vector<MsgBoxRequest> boxes;
};

}  // namespace tv::test
