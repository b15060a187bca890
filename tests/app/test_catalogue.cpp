/*
 * Checks the worksheet catalogue and the numbering of open worksheets against fixed expectations.
 * The first two tests only read the catalogue, by walking its lists and by looking up keys and
 * class names. The last one changes the shared program state, so it resets that state before and
 * after.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app/AppState.h"
#include "app/Catalogue.h"

using tv::Catalogue;

TEST(CatalogueTable, CategoriesAndLeavesInTreeOrder)
{
    const auto& cats = Catalogue::categories();
    ASSERT_EQ(cats.size(), 13u);
    // One leaf count for each category, adding up to the 61 types checked below. The size check
    // above must stop the test on a mismatch, because c indexes this array.
    const int leaves[] = {2, 9, 2, 2, 6, 12, 4, 8, 5, 2, 2, 3, 4};
    const auto& types = Catalogue::types();
    ASSERT_EQ(types.size(), 61u);
    // Leaves come grouped by category in the categories' order, with the counts above.
    size_t row = 0;
    // The running row ties both lists together. The first six categories hold 33 leaves, so
    // category index 6 covers rows 33 to 36, whose positions count from 1 and are therefore 34 to
    // 37.
    for (size_t c = 0; c < cats.size(); ++c) {
        EXPECT_EQ(cats[c].position, int(c) + 1);
        for (int i = 0; i < leaves[c]; ++i, ++row) {
            ASSERT_LT(row, types.size());
            EXPECT_EQ(types[row].categoryKey, cats[c].key) << types[row].key.toStdString();
            EXPECT_EQ(types[row].position, int(row) + 1);
        }
    }
    EXPECT_EQ(row, types.size());
    EXPECT_EQ(cats[6].text, "Number Concepts");
    EXPECT_EQ(cats[6].key, "NumberConcepts");
    EXPECT_EQ(cats[8].key, "TablesDrills");
    EXPECT_EQ(cats[9].key, "Ratio and Percent");

    // Sets drop duplicates, so 61 entries from 61 types prove that no key and no class name is
    // used twice. For older keys the set counts the distinct ones.
    QSet<QString> keys, classes, older;
    for (const auto& t : types) {
        keys.insert(t.key);
        classes.insert(t.className);
        for (const auto& o : t.olderKeys)
            older.insert(o);
        EXPECT_TRUE(t.className.startsWith("frm"));
        EXPECT_TRUE(t.helpTopic.endsWith(".htm"));
        EXPECT_FALSE(t.title.isEmpty());
    }
    EXPECT_EQ(keys.size(), 61);
    EXPECT_EQ(classes.size(), 61);
    EXPECT_EQ(older.size(), 29);
    for (const auto& o : older)
        EXPECT_FALSE(keys.contains(o)) << o.toStdString();  // an older key never names another type
}

TEST(CatalogueTable, KeysTurnIntoTypes)
{
    struct Case {
        const char* key;
        const char* cls;  // nullptr: no window
        const char* title;
    };
    // Several spellings may lead to one type, with or without spaces, but letter case has to
    // match. A category's key, such as "Ratio and Percent", finds no type.
    const Case cases[] = {
        {"MultipleAddends", "frmAddition", "Multiple Addends"},
        {"Multiple Addends", "frmAddition", "Multiple Addends"},
        {"Table Drills", "frmTableDrills", "Table Drills"},
        {"TableDrills", "frmTableDrills", "Table Drills"},
        {"MultiplicationTables", "frmTables", "Tables"},
        {"MoneyCoinCount", "frmMoneyCoinCount", "Counting Money"},
        {"Graph Paper x 4", "frmGraphPaper4", "Graph Paper by 4"},
        {"ScNotation", "frmScNotation", "Scientific Notation"},
        {"SecretTrails", "frmSecretTrail", "Secret Trails"},
        {"Algebra", nullptr, nullptr},
        {"Ratio and Percent", nullptr, nullptr},
        {"multipleaddends", nullptr, nullptr},
        {"MULTIPLEADDENDS", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"Ordering Numbers", nullptr, nullptr},  // a leaf text that is not a key
    };
    for (const auto& c : cases) {
        const auto* t = Catalogue::findByKey(QString::fromUtf8(c.key));
        if (!c.cls) {
            EXPECT_EQ(t, nullptr) << c.key;
            continue;
        }
        ASSERT_NE(t, nullptr) << c.key;
        EXPECT_EQ(t->className, c.cls) << c.key;
        EXPECT_EQ(t->title, c.title) << c.key;
    }
    // The wsName has no space even where the key looked up has one.
    EXPECT_EQ(Catalogue::findByKey("Table Drills")->wsName, "TableDrills");
    EXPECT_EQ(Catalogue::findByKey("MultipleAddends")->wsName, "MultipleAddends");
    EXPECT_EQ(Catalogue::findByClass("frmFractionsWholeNum")->helpTopic, "Fractions of Whole Numbers.htm");
    EXPECT_EQ(Catalogue::findByClass("frmCounting")->helpTopic, "Counting.htm");
    EXPECT_EQ(Catalogue::findByClass("frmPlaceValue")->startFontSize, "18");
    EXPECT_EQ(Catalogue::findByClass("frmGraphPaper4")->startFontSize, "10");
    EXPECT_EQ(Catalogue::findByClass("frmAddition")->startFontSize, "16");
}

TEST(CatalogueTable, InstanceSlotsOnlyGrow)
{
    // Counts live in the shared state, so numbers left by another test would upset the expected
    // values.
    tv::App() = tv::AppState{};
    EXPECT_EQ(tv::WorksheetCount("frmAddition"), 0);
    EXPECT_EQ(tv::CountNewWorksheet("frmAddition"), 1);
    EXPECT_EQ(tv::CountNewWorksheet("frmAddition"), 2);
    // Each class is counted separately: two additions do not move the number of the first table
    // window.
    EXPECT_EQ(tv::CountNewWorksheet("frmTables"), 1);
    EXPECT_EQ(tv::WorksheetCount("frmAddition"), 2);
    // Two windows give three slots, because numbering starts at 1 and slot 0 stays null.
    EXPECT_EQ(tv::WorksheetInstances("frmAddition").size(), 3u);
    EXPECT_TRUE(tv::WorksheetInstances("frmAddition")[0].isNull());
    tv::App() = tv::AppState{};
}
