// The worksheet file record: bytes written, bytes read, older files and damaged data.
#include "app/WorksheetFile.h"

#include "lib/ByteIO.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tv {
namespace {

// Returns the whole test file, or an empty array if it cannot be opened, so a caller that needs
// the data checks for that. The path is built by joining literals, so TV_TEST_DATA_DIR has to be a
// string literal.
QByteArray fixture(const QString& relative)
{
    QFile f(QStringLiteral(TV_TEST_DATA_DIR "/") + relative);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Two digits make one byte in file order, so a 16-bit 3 is written 0300, low byte first.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// A record with one element of every kind that carries lists, so every field is exercised.
WorksheetFileRecord sampleRecord(int revision = 2178)
{
    // The revision only fills its slot; the writer's layout argument has to be chosen to match it,
    // Current for 2178 and Older for 6.
    WorksheetFileRecord r;
    r.worksheetKey = QStringLiteral("MultipleAddends");
    r.values[SlotMajor] = FileValue::ofInteger(3);
    r.values[SlotRevision] = FileValue::ofInteger(static_cast<qint16>(revision));
    r.values[SlotFontColor] = FileValue::ofLong(0xFF);
    r.values[SlotFontSize] = FileValue::ofSingle(8.25f);
    r.values[SlotFontName] = FileValue::ofString(QStringLiteral("Arial"));
    r.values[SlotHFAutoDate] = FileValue::ofBoolean(true);

    ElementRecord label;
    label.typeName = QStringLiteral("Label");
    label.name = QStringLiteral("lblAnswer");
    label.index = 3;
    label.enabled = label.visible = label.fontBold = true;
    label.caption = QStringLiteral("3 + 4 = 7");
    label.left = 24;
    label.top = -26;
    label.width = 30.5;
    label.height = 12.25;
    label.tag = QString::fromUtf8("A|\u00e9");
    label.fontName = QStringLiteral("Arial");
    label.fontSize = 8.25f;
    label.foreColor = 0x00FF00;

    ElementRecord list;
    list.typeName = QStringLiteral("ListBox");
    list.name = QStringLiteral("lstNumbers");
    list.itemCount = 2;
    // The list arrays hold one entry more than the count: 2 items, 3 entries. The extra one has to
    // survive the round trip too.
    list.listItems = std::vector<ListItemState>{{{}, true}, {{}, false}, {{}, false}};

    ElementRecord tree;
    tree.typeName = QStringLiteral("TreeView");
    tree.name = QStringLiteral("tvwTopics");
    tree.nodeCount = 1;
    tree.nodes = std::vector<NodeState>{{false, false}, {true, true}};

    ElementRecord grid;
    grid.typeName = QStringLiteral("VSFlexGrid");
    grid.name = QStringLiteral("grdRows");
    grid.itemCount = 2;
    grid.rowChecks = std::vector<qint16>{1, 0, 0};

    // The blank fifth element stands past the used ones: LastElement is an index, so 3 means four
    // used records.
    r.elements = std::vector<ElementRecord>{label, list, tree, grid, ElementRecord{}};
    r.lastElement = 3;
    return r;
}

// Builds the file by hand, byte by byte, so that the writer is not checked by the reader alone.
// Each of the 71 slots is a 16-bit type followed by its data, and an empty slot is just the type
// 0.
TEST(AppWorksheetFile, FirstBytesOfAFileAreTheKeyAndTaggedValues)
{
    WorksheetFileRecord r;
    r.worksheetKey = QStringLiteral("MultipleAddends");
    r.values[1] = FileValue::ofInteger(3);
    r.values[2] = FileValue::ofInteger(0);
    r.values[3] = FileValue::ofInteger(2178);
    r.values[4] = FileValue::ofString(QStringLiteral("T"));
    r.values[16] = FileValue::ofSingle(8.25f);
    r.values[19] = FileValue::ofString(QString());
    r.values[20] = FileValue::ofBoolean(true);
    const QByteArray bytes = writeWorksheetFileRecord(r);

    // The key is a 16-bit length, 0x000f for 15 letters, and then the letters with no end mark.
    QByteArray expected = hex("0f00") + QByteArray("MultipleAddends");
    // Slots 0 to 4: empty, then integers of type 2 with the values 3, 0 and 0x0882 = 2178, then a
    // text of type 8 with length 1.
    expected += hex("0000" "02000300" "02000000" "02008208" "08000100") + QByteArray("T");
    for (int slot = 5; slot <= 15; ++slot)
        expected += hex("0000");
    // 8.25 is 0x41040000 as a 32-bit float, stored low byte first after type 4.
    expected += hex("040000000441");  // slot 16: 8.25
    expected += hex("0000" "0000");    // slots 17, 18
    expected += hex("08000000");       // slot 19: an empty text
    expected += hex("0b00ffff");       // slot 20: true
    for (int slot = 21; slot <= 70; ++slot)
        expected += hex("0000");
    expected += hex("0000");  // no elements: the absent-array marker
    expected += hex("0000");  // LastElement
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST(AppWorksheetFile, BlankElementRecordSizes)
{
    WorksheetFileRecord r;
    r.elements = std::vector<ElementRecord>{ElementRecord{}};
    // Everything around the one element: the key length, 71 empty slots, the array header and
    // LastElement, 2 + 142 + 10 + 2 = 156 bytes.
    const qsizetype frame = 2 + 71 * 2 + (2 + 4 + 4) + 2;
    const QByteArray current = writeWorksheetFileRecord(r);
    EXPECT_EQ(current.size() - frame, kBlankElementRecordBytes);
    EXPECT_EQ(current.count('\0'), current.size() - 2);  // all zeros but the array's 01 00 and count 01
    // Slot 3 is empty in both calls, so it is the layout argument that decides the size of the
    // element record here.
    EXPECT_EQ(writeWorksheetFileRecord(r, WorksheetFileLayout::Older).size() - frame, kBlankOlderElementRecordBytes);
}

TEST(AppWorksheetFile, RecordsComeBackFieldForFieldInBothLayouts)
{
    const WorksheetFileRecord current = sampleRecord();
    const auto read = readWorksheetFileRecord(writeWorksheetFileRecord(current));
    ASSERT_TRUE(read.ok()) << worksheetFileErrorText(read.error).toStdString();
    EXPECT_EQ(read.record, current);
    EXPECT_EQ(read.record.layout(), WorksheetFileLayout::Current);

    // An older file has no row checks; everything else reads the same.
    WorksheetFileRecord older = sampleRecord(6);
    const auto readOlder = readWorksheetFileRecord(writeWorksheetFileRecord(older, WorksheetFileLayout::Older));
    ASSERT_TRUE(readOlder.ok());
    EXPECT_EQ(readOlder.record.layout(), WorksheetFileLayout::Older);
    // reset leaves the optional without a value, which is not equal to one that holds an empty
    // vector.
    for (ElementRecord& e : *older.elements)
        e.rowChecks.reset();
    EXPECT_EQ(readOlder.record, older);
}

TEST(AppWorksheetFile, RevisionSlotSelectsTheLayout)
{
    struct Case { FileValue slot3; WorksheetFileLayout layout; };
    // 7 is the first revision with the current layout. An empty slot and a text count as older, as
    // both convert to the number 0, while a Long counts like an Integer.
    const Case cases[] = {
        {FileValue{}, WorksheetFileLayout::Older},
        {FileValue::ofInteger(0), WorksheetFileLayout::Older},
        {FileValue::ofInteger(6), WorksheetFileLayout::Older},
        {FileValue::ofInteger(7), WorksheetFileLayout::Current},
        {FileValue::ofInteger(2178), WorksheetFileLayout::Current},
        {FileValue::ofLong(7), WorksheetFileLayout::Current},
        {FileValue::ofString(QStringLiteral("2178")), WorksheetFileLayout::Older},
    };
    for (const Case& c : cases) {
        WorksheetFileRecord r;
        r.values[SlotRevision] = c.slot3;
        EXPECT_EQ(r.layout(), c.layout) << c.slot3.type << " " << c.slot3.number;
    }
}

// Files composed outside the program's writer (see data/worksheets/make_fixtures.py).
TEST(AppWorksheetFile, ReadsIndependentlyComposedFiles)
{
    for (const char* name : {"worksheets/current_all_kinds.tvw", "worksheets/older_revision6.tvw"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = fixture(QString::fromLatin1(name));
        ASSERT_FALSE(bytes.isEmpty());
        const auto read = readWorksheetFileRecord(bytes);
        ASSERT_TRUE(read.ok()) << worksheetFileErrorText(read.error).toStdString();
        const WorksheetFileRecord& r = read.record;
        const bool older = r.layout() == WorksheetFileLayout::Older;
        // The layout follows from the revision inside the file; the file name only tells the test
        // what to expect.
        EXPECT_EQ(older, QByteArray(name).contains("older"));
        EXPECT_EQ(r.worksheetKey, QStringLiteral("MultipleAddends"));
        EXPECT_EQ(r.values[SlotFontSize].toSingle(), 8.25f);
        EXPECT_EQ(r.values[SlotFontColor].toLong(), 0xFF);
        EXPECT_EQ(r.values[SlotWSPath].toString(), QStringLiteral("C:\\Work\\addends.tvw"));
        EXPECT_TRUE(r.values[SlotHFAutoDate].toBoolean());
        EXPECT_EQ(r.values[SlotPageQuestions].toInteger(), 20);
        ASSERT_EQ(r.usedElementCount(), 8);
        // Asserted, not just expected, because the checks below index up to e[8].
        ASSERT_EQ(r.elements->size(), 9u);

        const std::vector<ElementRecord>& e = *r.elements;
        EXPECT_EQ(e[0].name, QStringLiteral("lblAnswer"));
        EXPECT_EQ(e[0].index, 3);
        EXPECT_EQ(e[0].caption, QStringLiteral("3 + 4 = 7"));
        EXPECT_EQ(e[0].tag, QString::fromUtf8("A|\u00e9\u20ac"));
        EXPECT_EQ(e[0].left, 24);
        EXPECT_EQ(e[0].width, 30.5);
        EXPECT_TRUE(e[0].fontBold);
        EXPECT_EQ(e[0].fontSize, 8.25f);
        ASSERT_TRUE(e[1].listItems);
        EXPECT_EQ(e[1].itemCount, 3);
        EXPECT_EQ(e[1].listItems->size(), 4u);
        EXPECT_TRUE((*e[1].listItems)[0].selected);
        EXPECT_FALSE((*e[1].listItems)[3].selected);
        ASSERT_TRUE(e[2].nodes);
        // Entry 0 belongs to no node, so entry 2 is the second node.
        EXPECT_EQ((*e[2].nodes)[2], (NodeState{true, true}));
        if (older) {
            EXPECT_FALSE(e[3].rowChecks);
        } else {
            ASSERT_TRUE(e[3].rowChecks);
            EXPECT_EQ(*e[3].rowChecks, (std::vector<qint16>{0, 1, 0, 1, 1, 0}));
        }
        EXPECT_EQ(e[4].x2, 300);
        EXPECT_EQ(e[4].borderColor, 0x808080);
        EXPECT_EQ(e[5].checkValue, 1);
        EXPECT_TRUE(e[6].optionValue);
        EXPECT_EQ(e[7].listIndex, -1);
        EXPECT_EQ(e[8], ElementRecord{});

        // Written again in its own layout, the record gives the same bytes.
        EXPECT_EQ(writeWorksheetFileRecord(r, r.layout()), bytes);
    }
}

TEST(AppWorksheetFile, EveryTruncationIsRefused)
{
    for (const QByteArray& full : {writeWorksheetFileRecord(sampleRecord()),
                                   writeWorksheetFileRecord(sampleRecord(6), WorksheetFileLayout::Older)}) {
        // Every proper prefix is tried. LastElement ends the record, so even a file short by one
        // byte is incomplete, and only zero bytes count as Empty.
        for (qsizetype n = 0; n < full.size(); ++n) {
            const auto read = readWorksheetFileRecord(QByteArrayView(full).first(n));
            ASSERT_FALSE(read.ok()) << "prefix of " << n << " bytes";
            EXPECT_EQ(read.error, n == 0 ? WorksheetFileError::Empty : WorksheetFileError::Truncated) << n;
            EXPECT_FALSE(worksheetFileErrorText(read.error).isEmpty());
        }
    }
}

// Builds the bytes of a record from its key and values, then whatever the case appends.
QByteArray headerWithEmptyValues(int revision = 2178)
{
    WorksheetFileRecord r;
    r.worksheetKey = QStringLiteral("MultipleAddends");
    // Without a revision of 7 or more the reader would take the older layout, whose element
    // records have no row checks, and the blank records that the cases append would not line up.
    r.values[SlotRevision] = FileValue::ofInteger(static_cast<qint16>(revision));
    QByteArray b = writeWorksheetFileRecord(r);
    // This works only while the record has no elements: 2 bytes for the absent array and 2 for
    // LastElement.
    b.chop(4);  // drop the absent element array and LastElement
    return b;
}

// Ten bytes: 16-bit number of dimensions, 32-bit count and 32-bit lower bound. The reader wants
// one dimension starting at 0, apart from the dimension count 0 that marks an absent array.
QByteArray arrayHeader(qint16 dims, qint32 count, qint32 lower)
{
    ByteWriter w;
    w.writeI16(dims);
    w.writeI32(count);
    w.writeI32(lower);
    return w.take();
}

TEST(AppWorksheetFile, DamagedDataIsRefusedWithAReason)
{
    // Zeros make a valid blank element, as an empty number, text and list are all written as
    // zeros.
    const QByteArray blank92(kBlankElementRecordBytes, '\0');
    QByteArray oneLabelWithHugeList = headerWithEmptyValues() + arrayHeader(1, 1, 0);
    {
        // A record whose list claims 30000 entries but holds none.
        QByteArray e = blank92;
        // The ten-byte header replaces the last ten bytes, so the element keeps its length and the
        // data ends right behind the header, with none of the 30000 entries there.
        e.replace(e.size() - 2 - 2 - 2 - 2 - 2, 10, arrayHeader(1, 30000, 0));
        oneLabelWithHugeList += e;
    }
    struct Case { const char* what; QByteArray bytes; WorksheetFileError error; };
    // Foreign files fail at the key length: the picture starts with 89 50, read as 0x5089 = 20617
    // letters, and the text with De, read as 25924, both more than the data holds. An impossible
    // count is BadArray, while a believable one with too few bytes behind it, such as 3 with two
    // records, is Truncated. The oversized case is all zeros, which would read as an empty record
    // if the size limit did not refuse it.
    const Case cases[] = {
        {"empty", QByteArray(), WorksheetFileError::Empty},
        {"foreign: a picture", hex("89504e470d0a1a0a0000000d49484452"), WorksheetFileError::Truncated},
        {"foreign: text", QByteArray("Dear parents, the worksheet is attached.\r\n"), WorksheetFileError::Truncated},
        {"unknown value type", QByteArray(hex("0100") + "K" + hex("0700") + QByteArray(300, '\0')),
         WorksheetFileError::UnknownValueType},
        {"huge element count", headerWithEmptyValues() + arrayHeader(1, 0x7FFFFFFF, 0) + QByteArray(100, '\0'),
         WorksheetFileError::BadArray},
        {"negative element count", headerWithEmptyValues() + arrayHeader(1, -1, 0) + QByteArray(100, '\0'),
         WorksheetFileError::BadArray},
        {"count beyond the bytes left", headerWithEmptyValues() + arrayHeader(1, 3, 0) + blank92 + blank92,
         WorksheetFileError::Truncated},
        {"two dimensions", headerWithEmptyValues() + arrayHeader(2, 1, 0) + blank92, WorksheetFileError::BadArray},
        {"negative dimensions", headerWithEmptyValues() + arrayHeader(-1, 1, 0) + blank92,
         WorksheetFileError::BadArray},
        {"lower bound not 0", headerWithEmptyValues() + arrayHeader(1, 1, 1) + blank92, WorksheetFileError::BadArray},
        {"inner list beyond the bytes left", oneLabelWithHugeList, WorksheetFileError::Truncated},
        {"too large", QByteArray(kMaxWorksheetFileBytes + 1, '\0'), WorksheetFileError::TooLarge},
    };
    for (const Case& c : cases) {
        const auto read = readWorksheetFileRecord(c.bytes);
        EXPECT_EQ(read.error, c.error) << c.what;
        EXPECT_FALSE(worksheetFileErrorText(read.error).isEmpty()) << c.what;
    }
}

TEST(AppWorksheetFile, WhatFollowsTheRecordIsIgnoredAndCountsAreNotTrusted)
{
    // Bytes after LastElement are never read.
    const QByteArray full = writeWorksheetFileRecord(sampleRecord());
    const auto withTail = readWorksheetFileRecord(full + QByteArray("trailing bytes of an older, longer file"));
    ASSERT_TRUE(withTail.ok());
    EXPECT_EQ(withTail.record, sampleRecord());

    // LastElement is clamped to the records the file holds.
    struct Case { qint16 last; int used; };
    // LastElement is an index, so the used count is one more, kept between 0 and the 5 records
    // present: 3 gives 4, 32767 gives 5 and -1 gives 0.
    for (const Case c : {Case{3, 4}, Case{4, 5}, Case{32767, 5}, Case{-1, 0}, Case{-32768, 0}}) {
        WorksheetFileRecord r = sampleRecord();
        r.lastElement = c.last;
        EXPECT_EQ(r.usedElementCount(), c.used) << c.last;
    }
    // With no array at all the count is 0, whatever LastElement says.
    WorksheetFileRecord none;
    none.lastElement = 10;
    EXPECT_EQ(none.usedElementCount(), 0);
}

TEST(AppWorksheetFile, ValuesConvertToTheFieldTypeOrGiveZero)
{
    EXPECT_EQ(FileValue::ofSingle(24.5f).toInteger(), 24);  // halves go to the even neighbour
    EXPECT_EQ(FileValue::ofSingle(25.5f).toInteger(), 26);
    EXPECT_EQ(FileValue::ofSingle(-2.5f).toLong(), -2);
    EXPECT_EQ(FileValue::ofLong(40000).toInteger(), 0);  // does not fit an Integer
    // Values out of range and NaN have to be caught before any cast, whose result C++ leaves
    // undefined for them.
    EXPECT_EQ(FileValue::ofSingle(1e20f).toLong(), 0);
    EXPECT_EQ(FileValue::ofSingle(std::numeric_limits<float>::quiet_NaN()).toInteger(), 0);
    EXPECT_EQ(FileValue::ofInteger(-7).toLong(), -7);
    EXPECT_EQ(FileValue::ofInteger(12).toSingle(), 12.0f);
    // True is -1, all bits set, the same ffff that the file holds.
    EXPECT_EQ(FileValue::ofBoolean(true).toInteger(), -1);
    EXPECT_TRUE(FileValue::ofInteger(2).toBoolean());
    // Texts are not parsed into numbers, nor numbers printed as text.
    EXPECT_EQ(FileValue::ofString(QStringLiteral("12")).toInteger(), 0);
    EXPECT_EQ(FileValue::ofInteger(12).toString(), QString());
    EXPECT_EQ(FileValue{}.toSingle(), 0.0f);
}

// Every input of the reader's fuzz corpus reads without harm: "ok_" inputs read whole,
// "bad_" inputs are refused. An input on which the fuzzer finds a crash joins the corpus.
TEST(AppWorksheetFile, FuzzCorpusInputs)
{
    const QDir dir(QStringLiteral(TV_TEST_DATA_DIR "/fuzz/worksheet_reader"));
    const QStringList names = dir.entryList(QDir::Files);
    // An empty or misplaced folder would let the loop pass without testing anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const QByteArray bytes = fixture(QStringLiteral("fuzz/worksheet_reader/") + name);
        const auto read = readWorksheetFileRecord(bytes);
        // A name with neither prefix is still read, but either result is accepted.
        if (name.startsWith(QLatin1String("ok_")))
            EXPECT_TRUE(read.ok()) << name.toStdString();
        else if (name.startsWith(QLatin1String("bad_"))) {
            EXPECT_FALSE(read.ok()) << name.toStdString();
        }
        if (read.ok()) {
            // What reads, writes and reads again to the same record.
            const QByteArray again = writeWorksheetFileRecord(read.record, read.record.layout());
            // The input is not the reference, since it may carry bytes after the record that are
            // dropped on writing; the first rewrite is. Bytes are compared because a NaN in a
            // field is not equal to itself.
            const auto reread = readWorksheetFileRecord(again);
            ASSERT_TRUE(reread.ok()) << name.toStdString();
            EXPECT_EQ(writeWorksheetFileRecord(reread.record, reread.record.layout()), again) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace tv
