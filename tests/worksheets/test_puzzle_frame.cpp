// The frame of the four puzzle windows: their keys, older keys, titles, help pages and
// places under "Puzzles", and the steps where their paths differ.
#include <gtest/gtest.h>

#include "app/Catalogue.h"
#include "puzzle_fixture.h"
#include "worksheets/puzzles/PuzzleForm.h"
#include "worksheets/puzzles/frmAcrossDowns.h"
#include "worksheets/puzzles/frmMagicSquares.h"
#include "worksheets/puzzles/frmPatterns.h"
#include "worksheets/puzzles/frmSecretTrail.h"

namespace test_puzzle_frame {

using namespace tv;
using namespace tv::test;

namespace {

struct PuzzleType {
    const char* key;
    const char* olderKey;
    const char* className;
    const char* title;
    const char* help;
};

const PuzzleType kPuzzles[] = {
    {"MagicSquares", "Magic Squares", "frmMagicSquares", "Magic Squares", "Magic Squares.htm"},
    {"NumberPatterns", "Number Patterns", "frmPatterns", "Number Patterns", "Number Patterns.htm"},
    {"AcrossDowns", "Across-Downs", "frmAcrossDowns", "Across-Downs", "Across-Downs.htm"},
    {"SecretTrails", "Secret Trails", "frmSecretTrail", "Secret Trails", "Secret Trails.htm"},
};

}  // namespace

// The four leaves of "Puzzles" in their order, each reached by its key and its older key,
// and each window's Help button opening its own page.
TEST(PuzzleFrame, KeysTitlesHelpPagesAndPlaces)
{
    std::vector<const WorksheetTypeInfo*> leaves;
    for (const WorksheetTypeInfo& t : Catalogue::types())
        if (t.categoryKey == QLatin1String("Puzzles"))
            leaves.push_back(&t);
    ASSERT_EQ(leaves.size(), std::size(kPuzzles));
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const PuzzleType& p = kPuzzles[i];
        SCOPED_TRACE(p.key);
        EXPECT_EQ(leaves[i]->key, p.key);
        EXPECT_EQ(leaves[i]->leafText, p.title);
        EXPECT_EQ(Catalogue::findByKey(QString::fromLatin1(p.key)), leaves[i]);
        EXPECT_EQ(Catalogue::findByKey(QString::fromLatin1(p.olderKey)), leaves[i]);
        EXPECT_EQ(Catalogue::findByKey(QString::fromLatin1(p.olderKey).toLower()), nullptr);
        EXPECT_EQ(leaves[i]->className, p.className);
        EXPECT_EQ(leaves[i]->title, p.title);
        EXPECT_EQ(leaves[i]->wsName, p.key);

        QString asked;
        const HelpTopicHandler old = setHelpTopicHandler([&](const QString& topic) { asked = topic; });
        {
            PuzzleWindow<WorksheetForm> w(p.className);
            EXPECT_EQ(w->WS().General().strWSName, p.key);
            EXPECT_TRUE(dynamic_cast<PuzzleForm*>(w.form.get()));
            int f8 = Qt::Key_F8;
            HandleWorksheetKeys(f8);
            EXPECT_EQ(asked, QStringLiteral("html\\") + QString::fromLatin1(p.help));
            EXPECT_EQ(App().HelpTopic, p.help);
        }
        setHelpTopicHandler(old);
    }
}

// The plain mark of a tag is its first item, whatever the line settings add behind it.
TEST(PuzzleFrame, PlainTagValueIsTheFirstItem)
{
    struct Case {
        const char* tag;
        const char* mark;
    };
    for (const Case& c : {Case{"2", "2"}, Case{"2|PRINTWIDTH=8", "2"}, Case{"1|PRINTWIDTH=2|X=3", "1"}, Case{"", ""},
                          Case{"|PRINTWIDTH=8", ""}}) {
        EXPECT_EQ(PlainTagValue(QString::fromLatin1(c.tag)), QString::fromLatin1(c.mark)) << c.tag;
    }
}

}  // namespace test_puzzle_frame
