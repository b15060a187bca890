/*
 * Checks that a library routine given text it cannot convert reports the error through the message
 * box sink and still returns, with 0.
 */
#include <gtest/gtest.h>

#include "lib/Rounding.h"
#include "platform/controls/MessageBox.h"

using namespace tv;

TEST(RuntimeBoxes, LibraryRoutineErrorsShowAnOkBoxTitledWithTheRoutine)
{
    std::vector<MsgBoxRequest> shown;
    MsgBoxSink previous = setMsgBoxSink([&](const MsgBoxRequest& r) {
        shown.push_back(r);
        return int(vbOK);
    });
    EXPECT_EQ(RoundExt(QStringLiteral("abc"), 0), 0);
    // Put back before the test ends, since the sink refers to the local list.
    setMsgBoxSink(previous);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("RoundExt"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Error: 13. Type mismatch"));
    EXPECT_EQ(shown[0].style, int(vbOKOnly));
}
