/*
 * Checks that a bare frmMenu has its title and document area.
 */
#include <QMdiArea>
#include <gtest/gtest.h>

#include "app/MainWindow.h"

TEST(MainWindow, HasTitleAndDocumentArea)
{
    tv::frmMenu w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dodarorevav Tallyvale 3"));
    EXPECT_NE(w.mdiArea(), nullptr);
}
