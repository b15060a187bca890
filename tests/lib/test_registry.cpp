/*
 * Checks that registry-style values survive a round trip through an INI file and that failed reads
 * are told apart by status code. Both tests work on a file in a temporary directory, filled
 * through SetRegistryValue or by hand, then read with QueryRegistryValue from a new QSettings.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "lib/Registry.h"

using namespace tv;

TEST(LibRegistry, TextAndNumberValues)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("store.ini");
    {
        // The inner block destroys this QSettings, which writes out its pending changes, before
        // the file is opened again.
        QSettings key(ini, QSettings::IniFormat);
        key.beginGroup("Options/Panel");
        EXPECT_EQ(SetRegistryValue(key, "Text", REG_SZ, QString("a, b; c")), 0);
        EXPECT_EQ(SetRegistryValue(key, "Empty", REG_SZ, QString()), 0);
        EXPECT_EQ(SetRegistryValue(key, "Zero", REG_DWORD, 0), 0);
        EXPECT_EQ(SetRegistryValue(key, "Other", 3, QString("x")), 0);  // refused type: nothing written
    }
    QSettings key(ini, QSettings::IniFormat);
    key.beginGroup("Options/Panel");
    QVariant v = QString("untouched");
    EXPECT_EQ(QueryRegistryValue(key, "Missing", v), kRegistryNotFound);
    EXPECT_EQ(v.toString(), "untouched");
    // The refused write also returned 0, so this lookup is what shows that nothing was stored.
    EXPECT_EQ(QueryRegistryValue(key, "Other", v), kRegistryNotFound);
    EXPECT_EQ(QueryRegistryValue(key, "Text", v), 0);
    EXPECT_EQ(v.toString(), "a, b; c");
    EXPECT_EQ(QueryRegistryValue(key, "Empty", v), 0);
    EXPECT_EQ(v.toString(), "");
    EXPECT_EQ(QueryRegistryValue(key, "Zero", v), 0);
    EXPECT_EQ(v.toInt(), 0);
}

TEST(LibRegistry, HandEditedValues)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("store.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // QSettings parses an unquoted 291,6 as a list of two strings, and @ByteArray as binary data.
    f.write("[Printing]\nPaperWidth=291,6\nBlob=@ByteArray(xyz)\n");
    f.close();
    QSettings key(ini, QSettings::IniFormat);
    key.beginGroup("Printing");
    QVariant v;
    EXPECT_EQ(QueryRegistryValue(key, "PaperWidth", v), 0);
    EXPECT_EQ(v.toString(), "291,6");  // unquoted commas stay one text
    v = 7;
    EXPECT_EQ(QueryRegistryValue(key, "Blob", v), kRegistryWrongType);
    EXPECT_EQ(v.toInt(), 7);
}
