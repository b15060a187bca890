#pragma once
// The worksheet file record (".tvw"): the worksheet key, 71 tagged value slots holding the
// window's settings, and one record per element of the window. This header holds the
// record as plain data with its byte writer and reader; WorksheetFiles.h builds records
// from windows and restores windows from them.
//
// Byte layout (little-endian, no gaps):
//   key      string (u16 byte count + Windows-1252 bytes)
//   values   71 values, each a u16 type code and its payload
//   elements array: i16 dimensions (0 = absent), then i32 count, i32 lower bound (0), records
//   last     i16 index of the last element record in use (the array holds one spare record)
// Files written before revision 7 have element records without the grid row checks.

#include "lib/ByteIO.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

namespace tv {

// One tagged value of the settings slots (and the unused value of a list item).
struct FileValue {
    enum Type : quint16 { Empty = 0, Integer = 2, Long = 3, Single = 4, String = 8, Boolean = 11 };

    Type type = Empty;
    qint32 number = 0;  // Integer, Long, Boolean (-1 or 0)
    float single = 0;
    QString text;

    static FileValue ofInteger(qint16 v) { return {Integer, v, 0, {}}; }
    static FileValue ofLong(qint32 v) { return {Long, v, 0, {}}; }
    static FileValue ofSingle(float v) { return {Single, 0, v, {}}; }
    static FileValue ofString(const QString& v) { return {String, 0, 0, v}; }
    static FileValue ofBoolean(bool v) { return {Boolean, v ? -1 : 0, 0, {}}; }

    bool isEmpty() const { return type == Empty; }
    // The value as a field of each type. Numbers convert into one another (a Single into a
    // whole number rounds halves to even); a value that does not fit the field's type or
    // range, and an empty value, give the field's zero value.
    qint16 toInteger() const;
    qint32 toLong() const;
    float toSingle() const;
    bool toBoolean() const;
    QString toString() const;

    friend bool operator==(const FileValue&, const FileValue&) = default;
};

struct ListItemState {
    FileValue itemValue;  // always written empty
    bool selected = false;
    friend bool operator==(const ListItemState&, const ListItemState&) = default;
};

struct NodeState {
    bool checked = false;
    bool expanded = false;
    friend bool operator==(const NodeState&, const NodeState&) = default;
};

// The state of one element. Fields an element kind does not have stay at their zero
// value; an absent array is std::nullopt.
struct ElementRecord {
    QString typeName;  // "Label", "TextBox", "Line", "OptionButton", ...
    QString name;      // without index
    qint16 index = 0;  // 0 for an element that belongs to no element array
    bool enabled = false;
    bool optionValue = false;
    qint16 checkValue = 0;  // 0 unchecked, 1 checked, 2 grey
    QString caption;
    qint32 left = 0;
    qint32 top = 0;
    double width = 0;
    double height = 0;
    bool visible = false;
    QString tag;
    QString fontName;
    float fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    qint32 foreColor = 0;
    QString text;
    qint32 x1 = 0;
    qint32 x2 = 0;
    qint32 y1 = 0;
    qint32 y2 = 0;
    qint16 borderWidth = 0;
    qint32 borderColor = 0;
    qint16 itemCount = 0;  // list items, or grid rows (fixed rows included)
    std::optional<std::vector<ListItemState>> listItems;  // entries 0 to itemCount
    qint16 listIndex = 0;                                 // combo box selection, -1 none
    qint16 nodeCount = 0;
    std::optional<std::vector<NodeState>> nodes;  // entry i is node i (nodes count from 1)
    std::optional<std::vector<qint16>> rowChecks;  // grid rows 0 to itemCount - 1, column 1; not in older files

    friend bool operator==(const ElementRecord&, const ElementRecord&) = default;
};

// Where each setting lives in the value slots. Slots 1 to 8 describe the program that
// wrote the file; only the revision is ever read back.
enum WorksheetSlot : int {
    SlotMajor = 1, SlotMinor = 2, SlotRevision = 3,
    SlotTitle = 4, SlotExeName = 5, SlotProductName = 6, SlotProgramFolder = 7, SlotComments = 8,
    SlotFontColor = 15, SlotFontSize = 16, SlotFontName = 17,
    SlotWSName = 18, SlotWSPath = 19,
    SlotHFAutoDate = 20, SlotHFAutoQuote = 21, SlotHFDateField = 22, SlotHFLinePrintWidth = 23,
    SlotHFLineStyle = 24, SlotHFFontColor = 25, SlotHFLineColor = 26, SlotHFFontName = 27,
    SlotHFQuoteType = 28, SlotHFPictureLeft = 29, SlotHFPictureVisible = 30, SlotHFPicturePath = 31,
    SlotLinesBorderWidth = 32, SlotLinesPrintWidth = 33, SlotLinesColor = 34,
    SlotPageNumbering = 35, SlotPageOrientation = 36, SlotPagePaperSize = 37, SlotPageQuestions = 38,
    SlotPageQuestionsPerRow = 39, SlotPageRowsPerPage = 40, SlotPageBMargin = 41, SlotPageLMargin = 42,
    SlotPagePaperHeight = 43, SlotPagePaperWidth = 44, SlotPageRMargin = 45, SlotPageTMargin = 46,
    SlotPageWrkSpcCenterH = 47, SlotPageWrkSpcCenterW = 48, SlotPageWrkSpcHeight = 49,
    SlotPageWrkSpcLeft = 50, SlotPageWrkSpcTop = 51, SlotPageWrkSpcWidth = 52,
};

// The nearest whole number to v, halves to the even neighbour, when it lies within
// [lo, hi]; nothing for a value outside or not a finite number.
std::optional<qint64> roundedWithin(double v, qint64 lo, qint64 hi);

// Files whose revision slot is below this (or empty) use the older element layout.
inline constexpr int kFirstCurrentRevision = 7;

enum class WorksheetFileLayout { Current, Older };

struct WorksheetFileRecord {
    static constexpr int kValueSlots = 71;

    QString worksheetKey;
    std::array<FileValue, kValueSlots> values;
    // Records 0 to lastElement describe the window's elements; the last record is a spare.
    std::optional<std::vector<ElementRecord>> elements;
    qint16 lastElement = 0;

    // The revision slot (an empty slot counts as 0).
    int revision() const { return values[SlotRevision].toInteger(); }
    WorksheetFileLayout layout() const
    {
        return revision() < kFirstCurrentRevision ? WorksheetFileLayout::Older : WorksheetFileLayout::Current;
    }
    // Number of element records in use: lastElement + 1, but never more than the records
    // the file holds.
    int usedElementCount() const;
    // True when the element records are those of a window, 0 to lastElement, and the one spare
    // record after them, as every worksheet file holds them (a file with other records would
    // restore its window in part).
    bool holdsItsElements() const;

    friend bool operator==(const WorksheetFileRecord&, const WorksheetFileRecord&) = default;
};

// Bytes of a blank element record in each layout.
inline constexpr int kBlankElementRecordBytes = 92;
inline constexpr int kBlankOlderElementRecordBytes = 90;

// Encodes the record. The program writes the current layout; the older one exists so that
// files of earlier revisions can be made for checking the reader.
QByteArray writeWorksheetFileRecord(const WorksheetFileRecord& record,
                                    WorksheetFileLayout layout = WorksheetFileLayout::Current);

// Encodes a record step by step, so that a window's element records are made and
// written one by one instead of all being held at once: the key and the values, then the
// element array (or none), then the index of the last element in use.
class WorksheetFileWriter {
public:
    // Writes the key and the value slots of head (not its elements).
    explicit WorksheetFileWriter(const WorksheetFileRecord& head,
                                 WorksheetFileLayout layout = WorksheetFileLayout::Current);
    // The element array's header: exactly count records follow. A file written without
    // it has no element array.
    void beginElements(int count);
    void element(const ElementRecord& e);
    // The bytes of the whole record.
    QByteArray finish(qint16 lastElement);

private:
    ByteWriter m_out;
    WorksheetFileLayout m_layout;
    bool m_hasElements = false;
};

enum class WorksheetFileError {
    None,
    Empty,             // no bytes at all
    TooLarge,          // far larger than any worksheet file
    Truncated,         // ends before the record is complete
    UnknownValueType,  // a value with a type code the format does not have
    BadArray,          // an array header that no worksheet file has (dimensions, bounds, counts)
    BadElements,       // element records other than a window's and the one spare (holdsItsElements)
};

struct WorksheetFileReadResult {
    WorksheetFileError error = WorksheetFileError::None;
    // Position in the data where reading stopped.
    qsizetype errorOffset = 0;
    // What could be read; only complete when error is None.
    WorksheetFileRecord record;

    bool ok() const { return error == WorksheetFileError::None; }
};

// Largest file the reader accepts; worksheet files are a few hundred kilobytes at most.
inline constexpr qsizetype kMaxWorksheetFileBytes = 64 * 1024 * 1024;

// Reads one record from the start of the data: the key and values, then the element
// records in the layout the revision slot selects. Bytes after the record are ignored.
// Nothing in the data is trusted: counts are checked against the bytes left.
WorksheetFileReadResult readWorksheetFileRecord(QByteArrayView data);

// A sentence for the user about why the data could not be read.
QString worksheetFileErrorText(WorksheetFileError error);

}  // namespace tv
