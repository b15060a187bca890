/*
 * Turns a worksheet record into the bytes of a worksheet file and back. The data has a fixed
 * order: key, typed values, element array, then the index of the last element. No field names are
 * stored, so the write functions and RecordReader must handle the same fields in the same order
 * and widths. The older layout differs by leaving out the row checks of each element. Nothing
 * after the first error can be relied on, so RecordReader keeps that error and reports it with the
 * position reached. The FileValue conversions turn stored values into the type a caller asks for.
 */
#include "app/WorksheetFile.h"

#include "lib/ByteIO.h"
#include "lib/runtime/Conversions.h"

#include <cmath>
#include <limits>

namespace tv {

// ---------------------------------------------------------------------------------------
// Values

std::optional<qint64> roundedWithin(double v, qint64 lo, qint64 hi)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = RoundHalfEven(v);
    // The range is tested on the rounded value and before the cast, because casting a double that
    // does not fit is undefined. With 16-bit limits 32767.4 gives 32767, while 32767.5 rounds to
    // 32768 and gives nothing.
    if (r < double(lo) || r > double(hi))
        return std::nullopt;
    return static_cast<qint64>(r);
}

namespace {

// Brings a stored value to a whole number within the limits, or gives nothing for Empty, String
// and numbers that do not fit. The callers turn nothing into 0, so a value is never clamped: a
// Long of 40000 read with toInteger() gives 0, not 32767.
std::optional<qint64> wholeOf(const FileValue& v, qint64 lo, qint64 hi)
{
    switch (v.type) {
    case FileValue::Integer:
    case FileValue::Long:
    case FileValue::Boolean:
        if (v.number < lo || v.number > hi)
            return std::nullopt;
        return v.number;
    case FileValue::Single:
        return roundedWithin(v.single, lo, hi);
    default:
        return std::nullopt;
    }
}

}  // namespace

qint16 FileValue::toInteger() const
{
    return static_cast<qint16>(wholeOf(*this, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max())
                                   .value_or(0));
}

qint32 FileValue::toLong() const
{
    return static_cast<qint32>(wholeOf(*this, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())
                                   .value_or(0));
}

float FileValue::toSingle() const
{
    switch (type) {
    case Integer:
    case Long:
    case Boolean:
        // A float holds every whole number exactly only up to 16777216, so a larger Long may come
        // back rounded: 16777217 gives 16777216.
        return static_cast<float>(number);
    case Single:
        return single;
    default:
        return 0;
    }
}

bool FileValue::toBoolean() const
{
    switch (type) {
    case Integer:
    case Long:
    case Boolean:
        return number != 0;
    case Single:
        return single != 0;
    default:
        return false;
    }
}

QString FileValue::toString() const { return type == String ? text : QString(); }

// The element array has one entry more than the elements in use: lastElement 10 goes with 12
// entries, of which 0 to 10 are used. The largest 16-bit index, 32767, thus needs 32769 entries,
// the limit the reader sets for arrays.
bool WorksheetFileRecord::holdsItsElements() const
{
    return elements && lastElement >= 0 && lastElement == qint64(elements->size()) - 2;
}

int WorksheetFileRecord::usedElementCount() const
{
    const int held = elements ? static_cast<int>(elements->size()) : 0;
    // The sum is made in int, so 32767 + 1 does not overflow. The clamp keeps the result within
    // the array when the record does not agree with itself: a lastElement of 10 with only 5
    // entries gives 5.
    return std::clamp(lastElement + 1, 0, held);
}

// ---------------------------------------------------------------------------------------
// Writing

namespace {

// The type code comes first and tells the reader what follows, so each case has to match the same
// case in RecordReader::value(). Empty has no payload.
void writeValue(ByteWriter& w, const FileValue& v)
{
    w.writeU16(v.type);
    switch (v.type) {
    case FileValue::Empty:
        break;
    case FileValue::Integer:
        w.writeI16(static_cast<qint16>(v.number));
        break;
    case FileValue::Long:
        w.writeI32(v.number);
        break;
    case FileValue::Single:
        w.writeF32(v.single);
        break;
    case FileValue::String:
        w.writeString(v.text);
        break;
    case FileValue::Boolean:
        w.writeBool16(v.number != 0);
        break;
    }
}

// The header of a one-dimensional array with lower bound 0.
void writeArrayHeader(ByteWriter& w, qint32 count)
{
    w.writeI16(1);
    w.writeI32(count);
    w.writeI32(0);
}

// An array, or the absent-array marker.
template <class T, class WriteItem>
void writeArray(ByteWriter& w, const std::optional<std::vector<T>>& items, WriteItem writeItem)
{
    if (!items) {
        // The marker stands where the number of dimensions would be. An array that is present but
        // empty gets a full header with count 0 instead, so the two stay distinct after reading.
        w.writeI16(0);
        return;
    }
    writeArrayHeader(w, static_cast<qint32>(items->size()));
    for (const T& item : *items)
        writeItem(w, item);
}

// The order and widths of these calls are the file format. A change here needs the same change in
// RecordReader::element(), and may change the smallest record size the reader counts with.
void writeElement(ByteWriter& w, const ElementRecord& e, WorksheetFileLayout layout)
{
    w.writeString(e.typeName);
    w.writeString(e.name);
    w.writeI16(e.index);
    w.writeBool16(e.enabled);
    w.writeBool16(e.optionValue);
    w.writeI16(e.checkValue);
    w.writeString(e.caption);
    w.writeI32(e.left);
    w.writeI32(e.top);
    w.writeF64(e.width);
    w.writeF64(e.height);
    w.writeBool16(e.visible);
    w.writeString(e.tag);
    w.writeString(e.fontName);
    w.writeF32(e.fontSize);
    w.writeBool16(e.fontBold);
    w.writeBool16(e.fontItalic);
    w.writeI32(e.foreColor);
    w.writeString(e.text);
    w.writeI32(e.x1);
    w.writeI32(e.x2);
    w.writeI32(e.y1);
    w.writeI32(e.y2);
    w.writeI16(e.borderWidth);
    w.writeI32(e.borderColor);
    w.writeI16(e.itemCount);
    writeArray(w, e.listItems, [](ByteWriter& w, const ListItemState& s) {
        writeValue(w, s.itemValue);
        w.writeBool16(s.selected);
    });
    w.writeI16(e.listIndex);
    w.writeI16(e.nodeCount);
    writeArray(w, e.nodes, [](ByteWriter& w, const NodeState& s) {
        w.writeBool16(s.checked);
        w.writeBool16(s.expanded);
    });
    if (layout == WorksheetFileLayout::Current)
        writeArray(w, e.rowChecks, [](ByteWriter& w, qint16 v) { w.writeI16(v); });
}

}  // namespace

QByteArray writeWorksheetFileRecord(const WorksheetFileRecord& record, WorksheetFileLayout layout)
{
    WorksheetFileWriter w(record, layout);
    if (record.elements) {
        w.beginElements(static_cast<int>(record.elements->size()));
        for (const ElementRecord& e : *record.elements)
            w.element(e);
    }
    return w.finish(record.lastElement);
}

// Takes only the key and the values from head; elements and the last index are given later. The
// layout itself is not written, so it must be the one layout() gives for this record, or the
// reader will expect other fields.
WorksheetFileWriter::WorksheetFileWriter(const WorksheetFileRecord& head, WorksheetFileLayout layout)
    : m_layout(layout)
{
    m_out.writeString(head.worksheetKey);
    for (const FileValue& v : head.values)
        writeValue(m_out, v);
}

// Comes once, before the first element(); count must equal the number of element() calls that
// follow, as the reader relies on it to find lastElement.
void WorksheetFileWriter::beginElements(int count)
{
    writeArrayHeader(m_out, count);
    m_hasElements = true;
}

void WorksheetFileWriter::element(const ElementRecord& e) { writeElement(m_out, e, m_layout); }

QByteArray WorksheetFileWriter::finish(qint16 lastElement)
{
    if (!m_hasElements)
        m_out.writeI16(0);
    m_out.writeI16(lastElement);
    return m_out.take();
}

// ---------------------------------------------------------------------------------------
// Reading

namespace {

// No array of a worksheet file can hold more entries than a 16-bit count allows.
constexpr qint32 kMaxArrayEntries = 32769;

// Fewest bytes each array entry takes.
constexpr qint64 kListItemBytes = 4;
constexpr qint64 kNodeBytes = 4;
constexpr qint64 kRowCheckBytes = 2;

class RecordReader {
public:
    explicit RecordReader(QByteArrayView data) : m_in(data) {}

    WorksheetFileError error() const { return m_error; }
    qsizetype pos() const { return m_in.pos(); }
    bool ok() const { return m_error == WorksheetFileError::None; }

    void readRecord(WorksheetFileRecord& r)
    {
        text(r.worksheetKey);
        for (FileValue& v : r.values)
            value(v);
        // The layout is worked out from the key and values just read, so it must not be asked for
        // when they are incomplete.
        if (!ok())
            return;
        const WorksheetFileLayout layout = r.layout();
        const qint64 recordBytes =
            layout == WorksheetFileLayout::Current ? kBlankElementRecordBytes : kBlankOlderElementRecordBytes;
        array(r.elements, recordBytes, [this, layout](ElementRecord& e) { element(e, layout); });
        i16(r.lastElement);
    }

private:
    void fail(WorksheetFileError e)
    {
        // Only the first error is kept, since the failures that follow are its result. Failing the
        // stream as well lets element() go through its fields without a test after each.
        if (ok())
            m_error = e;
        m_in.fail();
    }
    // Notes a read that ran out of bytes.
    void check(bool read)
    {
        if (!read)
            fail(WorksheetFileError::Truncated);
    }

    void i16(qint16& v) { check(m_in.readI16(v)); }
    void i32(qint32& v) { check(m_in.readI32(v)); }
    void f32(float& v) { check(m_in.readF32(v)); }
    void f64(double& v) { check(m_in.readF64(v)); }
    void boolean(bool& v) { check(m_in.readBool16(v)); }
    void text(QString& v) { check(m_in.readString(v)); }

    void value(FileValue& v)
    {
        quint16 code = 0;
        check(m_in.readU16(code));
        if (!ok())
            return;
        v = FileValue{};
        switch (code) {
        case FileValue::Empty:
            return;
        case FileValue::Integer: {
            qint16 n = 0;
            i16(n);
            v = FileValue::ofInteger(n);
            return;
        }
        case FileValue::Long: {
            qint32 n = 0;
            i32(n);
            v = FileValue::ofLong(n);
            return;
        }
        case FileValue::Single: {
            float f = 0;
            f32(f);
            v = FileValue::ofSingle(f);
            return;
        }
        case FileValue::String: {
            QString s;
            text(s);
            v = FileValue::ofString(s);
            return;
        }
        case FileValue::Boolean: {
            bool b = false;
            boolean(b);
            v = FileValue::ofBoolean(b);
            return;
        }
        default:
            // The payload's length is unknown, so nothing after it can be read.
            fail(WorksheetFileError::UnknownValueType);
            return;
        }
    }

    template <class T, class ReadItem>
    void array(std::optional<std::vector<T>>& items, qint64 minItemBytes, ReadItem readItem)
    {
        items.reset();
        qint16 dims = 0;
        i16(dims);
        if (!ok() || dims == 0)
            return;
        qint32 count = 0, lower = 0;
        i32(count);
        i32(lower);
        if (!ok())
            return;
        // The writer makes only one-dimensional arrays that start at 0. A negative count must be
        // refused before it is converted to size_t, where -1 would become a huge number.
        if (dims != 1 || lower != 0 || count < 0 || count > kMaxArrayEntries) {
            fail(WorksheetFileError::BadArray);
            return;
        }
        // Tested before memory is reserved: 1000 nodes need at least 4000 more bytes, so a damaged
        // count fails here and not after a large allocation.
        if (!m_in.canHold(count, minItemBytes)) {
            fail(WorksheetFileError::Truncated);
            return;
        }
        items.emplace(static_cast<std::size_t>(count));
        for (T& item : *items) {
            readItem(item);
            if (!ok())
                return;
        }
    }

    void element(ElementRecord& e, WorksheetFileLayout layout)
    {
        text(e.typeName);
        text(e.name);
        i16(e.index);
        boolean(e.enabled);
        boolean(e.optionValue);
        i16(e.checkValue);
        text(e.caption);
        i32(e.left);
        i32(e.top);
        f64(e.width);
        f64(e.height);
        boolean(e.visible);
        text(e.tag);
        text(e.fontName);
        f32(e.fontSize);
        boolean(e.fontBold);
        boolean(e.fontItalic);
        i32(e.foreColor);
        text(e.text);
        i32(e.x1);
        i32(e.x2);
        i32(e.y1);
        i32(e.y2);
        i16(e.borderWidth);
        i32(e.borderColor);
        i16(e.itemCount);
        array(e.listItems, kListItemBytes, [this](ListItemState& s) {
            value(s.itemValue);
            boolean(s.selected);
        });
        i16(e.listIndex);
        i16(e.nodeCount);
        array(e.nodes, kNodeBytes, [this](NodeState& s) {
            boolean(s.checked);
            boolean(s.expanded);
        });
        if (layout == WorksheetFileLayout::Current)
            array(e.rowChecks, kRowCheckBytes, [this](qint16& v) { i16(v); });
    }

    ByteReader m_in;
    WorksheetFileError m_error = WorksheetFileError::None;
};

}  // namespace

WorksheetFileReadResult readWorksheetFileRecord(QByteArrayView data)
{
    WorksheetFileReadResult result;
    if (data.isEmpty()) {
        result.error = WorksheetFileError::Empty;
        return result;
    }
    if (data.size() > kMaxWorksheetFileBytes) {
        result.error = WorksheetFileError::TooLarge;
        return result;
    }
    RecordReader reader(data);
    // On an error the record holds what was read up to there, so the caller has to look at error
    // first. Whether the element count agrees with lastElement is a separate question, answered by
    // holdsItsElements().
    reader.readRecord(result.record);
    result.error = reader.error();
    result.errorOffset = reader.ok() ? 0 : reader.pos();
    return result;
}

QString worksheetFileErrorText(WorksheetFileError error)
{
    // There is no default case, so a compiler can warn when a new error has no text; the return at
    // the end covers values outside the enum.
    switch (error) {
    case WorksheetFileError::None:
        return QString();
    case WorksheetFileError::Empty:
        return QStringLiteral("The file is empty.");
    case WorksheetFileError::TooLarge:
        return QStringLiteral("The file is far larger than any worksheet file.");
    case WorksheetFileError::Truncated:
        return QStringLiteral("The file ends before the worksheet is complete; it may be damaged or may not be a worksheet file.");
    case WorksheetFileError::UnknownValueType:
        return QStringLiteral("The file holds a setting of a kind that worksheet files never contain; it may be damaged or may not be a worksheet file.");
    case WorksheetFileError::BadArray:
        return QStringLiteral("The file holds a list that no worksheet file contains; it may be damaged or may not be a worksheet file.");
    case WorksheetFileError::BadElements:
        return QStringLiteral("The parts of the worksheet in the file do not match the number the file gives for them; it may be damaged or may not be a worksheet file.");
    }
    return QString();
}

}  // namespace tv
