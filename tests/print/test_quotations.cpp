#include <gtest/gtest.h>

#include "app/AppState.h"
#include "lib/runtime/Random.h"
#include "platform/page/TextMetrics.h"
#include "platform/controls/MessageBox.h"
#include "print/Quotations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <map>

namespace {

const QString kKnockKnock = QStringLiteral("Knock, knock. Who's there? ");
const QString kTwister = QStringLiteral("Tongue Twister: ");

QStringList tableTexts(std::span<const char* const> table)
{
    QStringList texts;
    for (const char* t : table)
        texts << QString::fromUtf8(t);
    return texts;
}

// Lines that the text takes in header label 5: italic, canvas size 4.5 (the default),
// wrapped to the narrowest width the header gives that label (150, beside a picture).
int headerLines(const QString& text)
{
    tv::PageFont font;
    font.name = QStringLiteral("Arial");
    font.size = 4.5;
    font.italic = true;
    return tv::measureText(text, font, 150).lines;
}

// Seeds the program's random source and keeps clock reseeds from disturbing it.
class QuotationDraws : public ::testing::Test {
protected:
    void SetUp() override
    {
        tv::rng().seed(20261213);
        tv::rng().setClockReseedEnabled(false);
        tv::CustomQuotes().clear();
    }
    void TearDown() override
    {
        tv::rng().setClockReseedEnabled(true);
        tv::CustomQuotes().clear();
        tv::App().OptionSettings.CustomQuotesPath.clear();
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    std::map<QString, int> drawCustom(int draws)
    {
        std::map<QString, int> seen;
        for (int i = 0; i < draws; ++i)
            ++seen[tv::GetRandomCustomQuote()];
        return seen;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST(QuotationTables, RiddleTableHoldsTheThreeSortsInTheirForms)
{
    const QStringList riddles = tableTexts(tv::RiddleTable());
    ASSERT_EQ(riddles.size(), 158);
    int plain = 0, knock = 0, twister = 0;
    for (const QString& r : riddles) {
        SCOPED_TRACE(r.toStdString());
        if (r.startsWith(kKnockKnock)) {
            ++knock;
            // "Knock, knock. Who's there? X. X who? ..." on one line.
            const QString rest = r.mid(kKnockKnock.size());
            const QString name = rest.left(rest.indexOf(QLatin1Char('.')));
            EXPECT_FALSE(name.isEmpty());
            EXPECT_TRUE(rest.startsWith(name + QStringLiteral(". ") + name + QStringLiteral(" who? ")));
        } else if (r.startsWith(kTwister)) {
            ++twister;
            EXPECT_GT(r.size(), kTwister.size() + 10);
        } else {
            ++plain;
            EXPECT_FALSE(r.contains(QStringLiteral("Knock, knock")));
            EXPECT_FALSE(r.contains(QStringLiteral("Tongue Twister")));
        }
    }
    EXPECT_EQ(plain, 141);
    EXPECT_EQ(knock, 7);
    EXPECT_EQ(twister, 10);
    // Most riddles ask a question and answer it on the same line.
    int questionAndAnswer = 0;
    for (const QString& r : riddles.mid(0, 141)) {
        const auto q = r.indexOf(QLatin1Char('?'));
        if (q > 0 && q < r.size() - 3)
            ++questionAndAnswer;
    }
    EXPECT_GT(questionAndAnswer, 141 / 2);
}

TEST(QuotationTables, QuotationsAreTextDashAttribution)
{
    const QStringList quotes = tableTexts(tv::QuotationTable());
    ASSERT_EQ(quotes.size(), 102);
    for (const QString& q : quotes) {
        SCOPED_TRACE(q.toStdString());
        const auto dash = q.lastIndexOf(QStringLiteral(" - "));
        ASSERT_GT(dash, 0);
        const QString text = q.left(dash);
        const QString who = q.mid(dash + 3);
        EXPECT_TRUE(QStringLiteral(".!?").contains(text.back())) << "the saying ends as a sentence";
        EXPECT_TRUE(who.front().isUpper());
        EXPECT_FALSE(who.contains(QStringLiteral(" - ")));
    }
}

TEST(QuotationTables, EveryEntryIsOneDistinctLineThatFitsTheHeader)
{
    ASSERT_TRUE(tv::isFontInstalled(QStringLiteral("Arial")));
    ASSERT_EQ(headerLines(QStringLiteral("Count by fives to one hundred and back again. ").repeated(4)), 3);
    for (auto table : {tv::RiddleTable(), tv::QuotationTable()}) {
        QSet<QString> seen;
        for (const QString& t : tableTexts(table)) {
            SCOPED_TRACE(t.toStdString());
            EXPECT_FALSE(seen.contains(t)) << "duplicate entry";
            seen.insert(t);
            EXPECT_EQ(t, t.trimmed());
            EXPECT_FALSE(t.contains(QStringLiteral("  ")));
            // Printable characters that worksheet files (Windows-1252) can store.
            for (QChar c : t)
                EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() <= 0xFF && (c.unicode() < 0x7F || c.unicode() >= 0xA0))
                    << "character " << int(c.unicode());
            EXPECT_LE(headerLines(t), 2);
        }
    }
}

TEST(QuotationDrawIndex, IntOfCountTimesDrawNeverReachesCount)
{
    const float justBelowOne = 1.0f - 1.0f / 16777216.0f;
    struct Case { int count; float r; int index; };
    const Case cases[] = {
        {158, 0.0f, 0},          {158, justBelowOne, 157}, {102, justBelowOne, 101},
        {3, 0.3333f, 0},         {3, 0.34f, 1},            {3, 0.67f, 2},
        {1, justBelowOne, 0},    {0, 0.5f, 0},             {16777216, justBelowOne, 16777215},
        {100000000, justBelowOne, 99999994},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tv::DrawIndex(c.count, c.r), c.index) << c.count << " x " << c.r;
}

TEST_F(QuotationDraws, RiddleAndQuotationDrawsReachEveryEntryAndEverySort)
{
    QSet<QString> riddles, quotes;
    for (int i = 0; i < 20000; ++i) {
        riddles.insert(tv::GetRandomRiddle());
        quotes.insert(tv::GetRandomQuotation());
    }
    const QStringList all = tableTexts(tv::RiddleTable());
    EXPECT_EQ(riddles, QSet<QString>(all.begin(), all.end()));
    EXPECT_EQ(quotes.size(), 102);
    int knock = 0, twister = 0;
    for (const QString& r : riddles) {
        knock += r.startsWith(kKnockKnock);
        twister += r.startsWith(kTwister);
    }
    EXPECT_EQ(knock, 7);
    EXPECT_EQ(twister, 10);
}

TEST_F(QuotationDraws, CustomDrawTakesOnlyTheFileLinesNeverTheSpare)
{
    QString path = writeFile("three.txt", "alpha\r\nbeta\r\ngamma\r\n");
    tv::OpenCustomQuotes(path);
    EXPECT_EQ(tv::CustomQuotes(), (QStringList{"alpha", "beta", "gamma", ""}));

    const auto seen = drawCustom(3000);
    ASSERT_EQ(seen.size(), 3u) << "the spare empty entry was drawn";
    for (const auto& [text, count] : seen)
        EXPECT_NEAR(count, 1000, 120) << text.toStdString();
}

TEST_F(QuotationDraws, CustomFileLinesEndByCrLfOrCrOrLfAndBlankLinesCount)
{
    // Mixed line ends, a blank second line, no line end after the last line.
    QString path = writeFile("mixed.txt", "one\n\r\nthree\rfour\r\n\n six ");
    tv::OpenCustomQuotes(path);
    EXPECT_EQ(tv::CustomQuotes(), (QStringList{"one", "", "three", "four", "", " six ", ""}));

    // The blank lines are drawable: 2 of the 6 lines are empty.
    const auto seen = drawCustom(6000);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen.at(QString()), 2000, 200);
}

TEST_F(QuotationDraws, EmptyNeverLoadedAndMissingFiles)
{
    EXPECT_EQ(tv::GetRandomCustomQuote(), QString()) << "never loaded";

    QString empty = writeFile("empty.txt", "");
    tv::OpenCustomQuotes(empty);
    EXPECT_EQ(tv::CustomQuotes(), QStringList{QString()});
    EXPECT_EQ(drawCustom(50), (std::map<QString, int>{{QString(), 50}}));

    // A missing file clears the path; what was loaded before stays drawable.
    QString two = writeFile("two.txt", "left\nright\n");
    tv::OpenCustomQuotes(two);
    QString& option = tv::App().OptionSettings.CustomQuotesPath;
    option = dir.filePath("gone.txt");
    tv::OpenCustomQuotes();
    EXPECT_EQ(option, QString());
    EXPECT_EQ(tv::CustomQuotes(), (QStringList{"left", "right", ""}));

    // A blank path leaves both the path and the list alone.
    QString blank = QStringLiteral("   ");
    tv::OpenCustomQuotes(blank);
    EXPECT_EQ(blank, QStringLiteral("   "));
    EXPECT_EQ(drawCustom(200).size(), 2u);

    // A folder is not a custom quotation file.
    QString folder = dir.path();
    tv::OpenCustomQuotes(folder);
    EXPECT_EQ(folder, QString());
    EXPECT_EQ(tv::CustomQuotes().size(), 3);
}

TEST_F(QuotationDraws, AFileFarTooLargeIsNotReadAndSaysSo)
{
    QString two = writeFile("two.txt", "left\nright\n");
    tv::OpenCustomQuotes(two);
    QString huge = writeFile("huge.txt", "");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(1536) * 1024 * 1024));  // sparse: takes no disk space
    }
    QStringList messages;
    const tv::MsgBoxSink old = tv::setMsgBoxSink([&](const tv::MsgBoxRequest& r) {
        messages << r.text;
        return int(tv::vbOK);
    });
    QStringList lines{"stale"};
    EXPECT_EQ(tv::ReadCustomQuoteFile(huge, lines), tv::QuoteFileStatus::TooLarge);
    EXPECT_TRUE(lines.isEmpty());
    tv::OpenCustomQuotes(huge);
    tv::setMsgBoxSink(old);
    EXPECT_EQ(tv::CustomQuotes(), QStringList{QString()});  // no entries, only the spare
    EXPECT_EQ(QFileInfo(huge).size(), qint64(1536) * 1024 * 1024);  // left as it was
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("far larger than any list, template or quotation file"))
        << messages[0].toStdString();
}

// A line longer than a header text holds is drawn cut to it, and the first draw of a cut
// line after a load names the file's longer lines, as the quotation editor does; loading
// the file again tells again.
TEST_F(QuotationDraws, ALongLineIsDrawnCutAndNamedTheFirstTimeItIsDrawn)
{
    const QString long724(724, QLatin1Char('L'));
    const QString path = writeFile("long.txt", ("short\r\n" + long724 + "\r\nbrief\r\n" + long724).toLatin1());
    QStringList messages;
    const tv::MsgBoxSink old = tv::setMsgBoxSink([&](const tv::MsgBoxRequest& r) {
        messages << r.text;
        return int(tv::vbOK);
    });
    const QString told = QStringLiteral("A quotation or riddle holds at most 500 characters. Lines 2 and 4 of the "
                                        "custom quotation file \"%1\" are longer: worksheets take only the first 500 "
                                        "characters.")
                             .arg(QDir::toNativeSeparators(path));
    for (int load = 0; load < 2; ++load) {
        QString option = path;
        tv::OpenCustomQuotes(option);
        messages.clear();
        std::map<QString, int> seen;
        QStringList toldAt;
        for (int draw = 0; draw < 200; ++draw) {
            const QString text = tv::GetRandomCustomQuote();
            ++seen[text];
            if (!messages.isEmpty() && toldAt.isEmpty())
                toldAt << text;
        }
        EXPECT_EQ(messages, QStringList{told});
        EXPECT_EQ(toldAt, QStringList{long724.left(500)});  // told with the first cut line drawn
        EXPECT_EQ(seen.size(), 3u);
        EXPECT_GT(seen[long724.left(500)], 0);
    }
    // A file with no longer line says nothing.
    QString shortOnes = writeFile("short.txt", "one\r\ntwo\r\n");
    tv::OpenCustomQuotes(shortOnes);
    messages.clear();
    drawCustom(50);
    tv::setMsgBoxSink(old);
    EXPECT_TRUE(messages.isEmpty());
}

// A draw takes its line before it tells of the file's cut lines: a load while that message
// shows (another file chosen in the quotation editor, say) leaves the draw its own line, and the
// file loaded then has its own notes, still to be told when one of its lines is drawn.
TEST_F(QuotationDraws, ALoadWhileADrawTellsOfItsFileLeavesTheDrawItsOwnLine)
{
    const QString long724(724, QLatin1Char('L'));
    QString first = writeFile("first.txt", (long724 + "\r\n").toLatin1());
    QString second = writeFile("second.txt", (QString(600, QLatin1Char('S')) + "\r\n").toLatin1());
    QStringList messages;
    const tv::MsgBoxSink old = tv::setMsgBoxSink([&](const tv::MsgBoxRequest& r) {
        messages << r.text;
        if (messages.size() == 1)
            tv::OpenCustomQuotes(second);
        return int(tv::vbOK);
    });
    tv::OpenCustomQuotes(first);
    EXPECT_EQ(tv::GetRandomCustomQuote(), long724.left(500));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QFileInfo(first).fileName())) << messages[0].toStdString();
    // The second file's line, told of the first time it is drawn.
    EXPECT_EQ(tv::GetRandomCustomQuote(), QString(500, QLatin1Char('S')));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(QFileInfo(second).fileName())) << messages[1].toStdString();
    tv::setMsgBoxSink(old);
}

TEST(QuotationFile, WritesCrLfLinesInWindows1252AndReadsThemBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("customqt.txt");
    const QStringList entries{QStringLiteral("Caf\u00e9 \u2013 10 \u20ac"), QString(), QStringLiteral("\u201cHalf\u201d")};
    ASSERT_TRUE(tv::WriteCustomQuoteFile(path, entries));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Caf\xE9 \x96 10 \x80\r\n\r\n\x93Half\x94\r\n"));

    QStringList back;
    ASSERT_EQ(tv::ReadCustomQuoteFile(path, back), tv::QuoteFileStatus::Ok);
    EXPECT_EQ(back, entries);
}

TEST(QuotationFile, TextOutsideWindows1252IsKeptAsUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pi.txt");
    const QStringList entries{QStringLiteral("\u03c0 is about 3.14"), QStringLiteral("Caf\u00e9")};
    ASSERT_TRUE(tv::WriteCustomQuoteFile(path, entries));
    QStringList back;
    ASSERT_EQ(tv::ReadCustomQuoteFile(path, back), tv::QuoteFileStatus::Ok);
    EXPECT_EQ(back, entries);
}

TEST(QuotationFile, ReadAndWriteFailuresAreReported)
{
    QTemporaryDir dir;
    QStringList lines{"kept"};
    EXPECT_EQ(tv::ReadCustomQuoteFile(dir.filePath("none.txt"), lines), tv::QuoteFileStatus::NotFound);
    EXPECT_TRUE(lines.isEmpty());

    QString error;
    EXPECT_FALSE(tv::WriteCustomQuoteFile(dir.filePath("no/such/folder/q.txt"), {"a"}, &error));
    EXPECT_FALSE(error.isEmpty());
}
