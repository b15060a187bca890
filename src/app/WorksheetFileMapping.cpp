/*
 * Converts a window's settings and elements into a worksheet file record and applies such a record
 * to a window again. One table of slots and fields serves both directions for the settings, so a
 * field is saved and loaded through the same slot. For elements, ElementToRecord copies live state
 * out, while RestoreOptionElements and RestorePageElements split the records between them by
 * whether the matching element sits directly on the page. The checks that count or collect unusual
 * records change nothing. Records find their elements by name and index, so the window's elements
 * must exist before a restore.
 */
#include "app/WorksheetFileMapping.h"

#include "app/Catalogue.h"
#include "app/WorksheetSettings.h"
#include "lib/Version.h"
#include "platform/page/Element.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

#include <QCoreApplication>
#include <QWidget>
#include <QFileInfo>
#include <cmath>
#include <algorithm>
#include <limits>
#include <set>
#include <variant>

namespace tv {

// The executable name drops its last suffix only, so "tallyvale.exe" gives "tallyvale" and
// "a.b.exe" gives "a.b". An empty path gets a fixed name, so the slot is not left blank.
ProgramInfo ProgramInfo::current()
{
    ProgramInfo p;
    p.title = QString::fromLatin1(kAppTitle);
    const QString exe = QCoreApplication::applicationFilePath();
    p.exeName = exe.isEmpty() ? QStringLiteral("tallyvale") : QFileInfo(exe).completeBaseName();
    p.productName = QStringLiteral("Dodarorevav Tallyvale");
    p.folder = QCoreApplication::applicationDirPath();
    p.comments = QStringLiteral("Mathematics worksheets for teachers");
    return p;
}

// ---------------------------------------------------------------------------------------
// Settings slots

namespace {

using FieldRef = std::variant<qint16*, qint32*, float*, bool*, QString*>;
using FieldOf = FieldRef (*)(clsWorkSheetSettings&);

// Pairs a slot with a function that returns a pointer to the field inside the given settings. The
// pointer's type in the variant picks both the type code on writing and the conversion on reading,
// so changing a field's C++ type also changes what the file holds. The pointer is good only as
// long as the settings object it came from.
struct SlotField {
    int slot;
    FieldOf field;
};

// Every WS field that the file keeps, with its slot. The slot's type follows the field's.
const SlotField kSlotFields[] = {
    {SlotFontColor, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Font().lngColor; }},
    {SlotFontSize, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Font().sngSize; }},
    {SlotFontName, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Font().strName; }},
    {SlotWSName, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.General().strWSName; }},
    {SlotWSPath, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.General().strWSPath; }},
    {SlotHFAutoDate, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().blnAutoDate; }},
    {SlotHFAutoQuote, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().blnAutoQuote; }},
    {SlotHFDateField, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().intDateField; }},
    {SlotHFLinePrintWidth,
     [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().intLinePrintWidth; }},
    {SlotHFLineStyle, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().intLineStyle; }},
    {SlotHFFontColor, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().lngFontColor; }},
    {SlotHFLineColor, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().lngLineColor; }},
    {SlotHFFontName, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().strFontName; }},
    {SlotHFQuoteType, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().General().strQuoteType; }},
    {SlotHFPictureLeft, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().Picture().blnLeft; }},
    {SlotHFPictureVisible, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().Picture().blnVisible; }},
    {SlotHFPicturePath, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.HdrFtr().Picture().strPath; }},
    {SlotLinesBorderWidth, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Lines().intBorderWidth; }},
    {SlotLinesPrintWidth, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Lines().intPrintWidth; }},
    {SlotLinesColor, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Lines().lngColor; }},
    {SlotPageNumbering, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().intNumbering; }},
    {SlotPageOrientation, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().intOrientation; }},
    {SlotPagePaperSize, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().intPaperSize; }},
    {SlotPageQuestions, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().intQuestions; }},
    {SlotPageQuestionsPerRow, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().intQuestionsPerRow; }},
    {SlotPageRowsPerPage, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().intRowsPerPage; }},
    {SlotPageBMargin, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngBMargin; }},
    {SlotPageLMargin, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngLMargin; }},
    {SlotPagePaperHeight, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngPaperHeight; }},
    {SlotPagePaperWidth, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngPaperWidth; }},
    {SlotPageRMargin, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngRMargin; }},
    {SlotPageTMargin, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngTMargin; }},
    {SlotPageWrkSpcCenterH, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngWrkSpcCenterH; }},
    {SlotPageWrkSpcCenterW, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngWrkSpcCenterW; }},
    {SlotPageWrkSpcHeight, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngWrkSpcHeight; }},
    {SlotPageWrkSpcLeft, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngWrkSpcLeft; }},
    {SlotPageWrkSpcTop, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngWrkSpcTop; }},
    {SlotPageWrkSpcWidth, [](clsWorkSheetSettings& ws) -> FieldRef { return &ws.Page().sngWrkSpcWidth; }},
};

// Visitor for saving: the pointer type selects the tagged value, so a qint16 field of 12 becomes
// Integer 12 and a true bool becomes Boolean -1.
struct ValueOf {
    FileValue operator()(qint16* v) const { return FileValue::ofInteger(*v); }
    FileValue operator()(qint32* v) const { return FileValue::ofLong(*v); }
    FileValue operator()(float* v) const { return FileValue::ofSingle(*v); }
    FileValue operator()(bool* v) const { return FileValue::ofBoolean(*v); }
    FileValue operator()(QString* v) const { return FileValue::ofString(*v); }
};

// Visitor for loading, the reverse of ValueOf. The field's type decides the conversion, not the
// type code in the file, so a Long 12 still fills a qint16 field with 12, while a Long 70000 is
// out of its range and gives 0. It holds the value by reference and must not outlive the record.
struct AssignFrom {
    const FileValue& value;
    void operator()(qint16* v) const { *v = value.toInteger(); }
    void operator()(qint32* v) const { *v = value.toLong(); }
    void operator()(float* v) const
    {
        // The bytes of a Single can encode NaN or infinity. Such a value becomes 0 here, since it
        // would otherwise spread through the measures computed from margins and paper sizes.
        const float f = value.toSingle();
        *v = std::isfinite(f) ? f : 0.0f;
    }
    void operator()(bool* v) const { *v = value.toBoolean(); }
    void operator()(QString* v) const { *v = value.toString(); }
};

// Coordinates are whole units in the file: the nearest whole number, halves to the even
// neighbour. A coordinate that no whole 32-bit number holds is written as 0.
qint32 wholeUnits(double v)
{
    // For example 120.5 gives 120 and 121.5 gives 122. The limits passed to roundedWithin are
    // those of qint32, so the cast cannot overflow.
    return static_cast<qint32>(
        roundedWithin(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()).value_or(0));
}

// Counts and indexes the file keeps in 16 bits.
qint16 fileCount(int n) { return static_cast<qint16>(std::clamp(n, 0, int(std::numeric_limits<qint16>::max()))); }

// The comparison is exact and case-sensitive, and the names in the list must be Latin-1.
bool isOneOf(const QString& kind, std::initializer_list<const char*> kinds)
{
    for (const char* k : kinds)
        if (kind == QLatin1String(k))
            return true;
    return false;
}

// The fields every kind may have that the file keeps for a kind.
struct CommonFields {
    // These defaults are what the kinds answered with {} get: enabled and visible are saved,
    // position, size and tag are not.
    bool enabled = true;
    bool box = false;  // left, top, width, height
    bool visible = true;
    bool tag = false;
};

// Says which shared fields a kind saves, in the order enabled, box, visible, tag. ElementToRecord
// uses it to choose what to write, and KeepPagePositionsInFileUnits uses the box flag to find
// elements whose position the file rounds, so a change here affects both. A Line has no box
// because its place is kept in its two end points.
CommonFields commonFieldsOf(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Label:
    case ElementKind::PageTextBox:
    case ElementKind::TextBox:
    case ElementKind::Image:
    case ElementKind::PanelImage:
        return {true, true, true, true};
    case ElementKind::PictureBox:
    case ElementKind::ControlPanelBox:
    case ElementKind::Shape:
        return {false, true, true, true};
    case ElementKind::Line:
        return {false, false, true, true};
    case ElementKind::OptionButton:
    case ElementKind::CheckBox:
        return {true, false, true, true};
    case ElementKind::ListBox:
        return {false, false, false, true};
    case ElementKind::ComboBox:
    case ElementKind::TreeView:
    case ElementKind::ListGrid:
        return {false, false, false, false};
    case ElementKind::CommandButton:
    case ElementKind::Frame:
    case ElementKind::Timer:
    case ElementKind::TabControl:
    case ElementKind::Toolbar:
    case ElementKind::Other:
        return {};
    }
    // Reached only by a kind that no case names; it is treated like the plain kinds above.
    return {};
}

// The font and colour of a label or page text box.
void putTextFont(ElementRecord& r, const TextElement& t)
{
    // The file keeps the size as a 32-bit float, so a size that a float cannot hold exactly comes
    // back slightly changed.
    r.fontName = t.fontName();
    r.fontSize = static_cast<float>(t.fontSize());
    r.fontBold = t.fontBold();
    r.fontItalic = t.fontItalic();
    r.foreColor = t.foreColor();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Writing

ElementRecord ElementToRecord(const Element& e)
{
    // Starts from a blank record and fills in only what the element's kind keeps. Both ways of
    // writing a window go through here, so the record built in memory and the bytes written
    // directly describe an element alike.
    ElementRecord r;
    const ElementKind kind = e.kind();
    r.typeName = e.typeName();
    r.name = e.name();
    // Index 0 stands both for an element outside any array and for the first position of an array.
    // The record alone cannot tell them apart; restoring asks the live element with inArray().
    r.index = e.inArray() ? static_cast<qint16>(std::clamp(e.index(), -32768, 32767)) : 0;

    const CommonFields common = commonFieldsOf(kind);
    if (common.enabled)
        r.enabled = e.enabled();
    if (common.box) {
        // Only the position is rounded to whole units. Width and height are doubles in the record
        // and keep their fractions.
        r.left = wholeUnits(e.left());
        r.top = wholeUnits(e.top());
        r.width = e.width();
        r.height = e.height();
    }
    if (common.visible)
        r.visible = e.visible();
    if (common.tag)
        r.tag = e.tag();

    // The kind names the element's class, so each cast below is to the element's own class.
    switch (kind) {
    case ElementKind::Label: {
        const auto& l = static_cast<const Label&>(e);
        r.caption = l.caption();
        putTextFont(r, l);
        break;
    }
    case ElementKind::PageTextBox: {
        const auto& t = static_cast<const PageTextBox&>(e);
        putTextFont(r, t);
        r.text = t.text();
        break;
    }
    case ElementKind::TextBox: {
        const auto& t = static_cast<const TextBox&>(e);
        // The font is copied field by field rather than with putTextFont, because that helper also
        // saves a colour, and for this kind foreColor stays at 0.
        r.fontName = t.fontName();
        r.fontSize = static_cast<float>(t.fontSize());
        r.fontBold = t.fontBold();
        r.fontItalic = t.fontItalic();
        r.text = t.text();
        break;
    }
    case ElementKind::OptionButton:
        r.optionValue = static_cast<const OptionButton&>(e).value();
        break;
    case ElementKind::CheckBox:
        r.checkValue = static_cast<qint16>(static_cast<const CheckBox&>(e).value());
        break;
    case ElementKind::Line: {
        const auto& l = static_cast<const Line&>(e);
        r.x1 = wholeUnits(l.x1());
        r.x2 = wholeUnits(l.x2());
        r.y1 = wholeUnits(l.y1());
        r.y2 = wholeUnits(l.y2());
        r.borderWidth = static_cast<qint16>(std::clamp(l.borderWidth(), -32768, 32767));
        r.borderColor = l.borderColor();
        break;
    }
    case ElementKind::ListBox: {
        const auto& list = static_cast<const ListBox&>(e);
        r.itemCount = fileCount(list.listCount());
        // One entry more than there are items, as the format expects entries 0 to itemCount. Three
        // items give four entries, the last of which stays unselected. The count is capped at
        // 32767 first, so the array and the loop follow the capped number.
        std::vector<ListItemState> items(std::size_t(r.itemCount) + 1);
        for (int i = 0; i < r.itemCount; ++i)
            items[std::size_t(i)].selected = list.selected(i);
        r.listItems = std::move(items);
        break;
    }
    case ElementKind::ComboBox:
        // -1 means no selection and must survive, so the lower limit is -1 and fileCount, which
        // stops at 0, does not fit here.
        r.listIndex = static_cast<qint16>(std::clamp(static_cast<const ComboBox&>(e).listIndex(), -1, 32767));
        break;
    case ElementKind::TreeView: {
        const auto& tree = static_cast<const TreeView&>(e);
        r.nodeCount = fileCount(tree.nodeCount());
        // Nodes count from 1 and entry i belongs to node i, so three nodes need four entries and
        // entry 0 stays blank. A node the tree does not return leaves its entry unchecked and
        // collapsed.
        std::vector<NodeState> nodes(std::size_t(r.nodeCount) + 1);
        for (int i = 1; i <= r.nodeCount; ++i)
            if (const TreeNode* n = tree.node(i))
                nodes[std::size_t(i)] = {n->checked(), n->expanded()};
        r.nodes = std::move(nodes);
        break;
    }
    case ElementKind::ListGrid: {
        const auto& grid = static_cast<const ListGrid&>(e);
        // The rows of a list that could not be read keep the checks their file gave.
        const std::vector<int>& kept = grid.fileRowChecks();
        // Takes the longer of the live grid and the kept checks. With 1 live row and 5 kept
        // checks, itemCount is 5: row 0 comes from the grid and rows 1 to 4 from the kept list. A
        // row at or past grid.rows() is therefore always inside the kept list, which makes the
        // indexing below valid.
        r.itemCount = fileCount(std::max(grid.rows(), static_cast<int>(kept.size())));
        // The array has one entry past the last row, which stays 0.
        std::vector<qint16> checks(std::size_t(r.itemCount) + 1, 0);
        for (int row = 0; row < r.itemCount; ++row)
            checks[std::size_t(row)] = static_cast<qint16>(row < grid.rows() ? grid.cellChecked(row, 1)
                                                                               : kept[std::size_t(row)]);
        r.rowChecks = std::move(checks);
        break;
    }
    // The remaining kinds have no fields of their own in the record beyond the common ones.
    default:
        break;
    }
    return r;
}

namespace {

// The key and the settings slots of a window's record, without its elements.
WorksheetFileRecord recordHead(clsWorkSheetSettings& ws, const ProgramInfo& program)
{
    // The worksheet key goes into the record twice, as the leading key here and again in slot 18
    // through the table; ApplyRecordSettings compares the two on loading. Slots 0, 9 to 14 and 53
    // to 70 are not assigned and stay Empty. The settings are taken as non-const only because the
    // table's functions hand out writable pointers.
    WorksheetFileRecord record;
    record.worksheetKey = ws.General().strWSName;
    record.values[SlotMajor] = FileValue::ofInteger(kVersionMajor);
    record.values[SlotMinor] = FileValue::ofInteger(kVersionMinor);
    record.values[SlotRevision] = FileValue::ofInteger(kVersionRevision);
    record.values[SlotTitle] = FileValue::ofString(program.title);
    record.values[SlotExeName] = FileValue::ofString(program.exeName);
    record.values[SlotProductName] = FileValue::ofString(program.productName);
    record.values[SlotProgramFolder] = FileValue::ofString(program.folder);
    record.values[SlotComments] = FileValue::ofString(program.comments);
    for (const SlotField& f : kSlotFields)
        record.values[std::size_t(f.slot)] = std::visit(ValueOf{}, f.field(ws));
    return record;
}

}  // namespace

// Builds the whole record in memory. Three elements give four records, the last one blank, and
// lastElement 2. A host without elements leaves the array absent and lastElement 0.
// WorksheetRecordBytes must keep to the same shape.
WorksheetFileRecord BuildWorksheetRecord(const ElementHost& host, clsWorkSheetSettings& ws, const ProgramInfo& program)
{
    WorksheetFileRecord record = recordHead(ws, program);
    const auto& elements = host.elements();
    if (!elements.empty()) {
        std::vector<ElementRecord> records;
        records.reserve(elements.size() + 1);
        for (const Element* e : elements)
            records.push_back(ElementToRecord(*e));
        records.emplace_back();  // the spare blank record
        record.lastElement = fileCount(int(elements.size()) - 1);
        record.elements = std::move(records);
    }
    return record;
}

// Gives the bytes of the same record as BuildWorksheetRecord, but makes and writes one element at
// a time, so the full list of records is never held in memory. The writer's order is fixed: head,
// array header, elements, then finish.
QByteArray WorksheetRecordBytes(const ElementHost& host, clsWorkSheetSettings& ws, const ProgramInfo& program)
{
    WorksheetFileWriter w(recordHead(ws, program));
    const auto& elements = host.elements();
    // Without beginElements the file has no element array, which matches the absent array in
    // BuildWorksheetRecord.
    if (elements.empty())
        return w.finish(0);
    // The announced count includes the spare record, so exactly that many element() calls must
    // follow: three elements announce 4.
    w.beginElements(int(elements.size()) + 1);
    for (const Element* e : elements)
        w.element(ElementToRecord(*e));
    w.element(ElementRecord{});  // the spare blank record
    return w.finish(fileCount(int(elements.size()) - 1));
}

// ---------------------------------------------------------------------------------------
// Reading

void ApplyRecordSettings(const WorksheetFileRecord& record, clsWorkSheetSettings& ws, const QStringList& fontList,
                         const QString& defaultFontName, int maxQuestions)
{
    // Every field in the table is overwritten. An empty or unsuitable slot sets its field to zero,
    // false or an empty string and does not keep the earlier value. The corrections below have to
    // come after this loop, or it would undo them.
    for (const SlotField& f : kSlotFields)
        std::visit(AssignFrom{record.values[std::size_t(f.slot)]}, f.field(ws));

    // Fonts the user does not have give the default font.
    const auto knownFont = [&](int slot) {
        // The match is exact, so "arial" does not count as "Arial" and gives the default font.
        const QString name = record.values[std::size_t(slot)].toString();
        return fontList.contains(name, Qt::CaseSensitive) ? name : defaultFontName;
    };
    ws.Font().strName = knownFont(SlotFontName);
    ws.HdrFtr().General().strFontName = knownFont(SlotHFFontName);

    // The leading key chose the window; the settings hold the same key a second time. One
    // that names another type, or none, would save the window under a type it is not, so
    // the window keeps the leading key.
    const WorksheetTypeInfo* opened = Catalogue::findByKey(record.worksheetKey);
    // Compares the catalogue entries the two keys lead to, not the key texts. When the leading key
    // itself is unknown, the settings still take it over, so both places agree.
    if (!opened || Catalogue::findByKey(ws.General().strWSName) != opened)
        ws.General().strWSName = record.worksheetKey;

    // A limit of 0 or less means no limit is applied. With a limit of 30, a stored 45 becomes 30
    // and a stored -2 becomes 0. Clamping never raises a positive count, so the cast back to 16
    // bits loses nothing.
    if (maxQuestions > 0)
        ws.Page().intQuestions = static_cast<qint16>(std::clamp<int>(ws.Page().intQuestions, 0, maxQuestions));
}

namespace {

// The element a record restores: one with the record's name and index that belongs to an
// element array and sits (or does not sit) directly on the page.
Element* restoreTarget(const ElementRecord& r, ElementHost& host, const Element* page, bool onPage)
{
    // With no page, nothing counts as being on it: a call with onPage true finds no element, and
    // one with onPage false accepts any array element. Only the immediate container is compared,
    // so an element inside a box that itself stands on the page is not a page element here.
    Element* e = host.find(r.name, r.index);
    if (!e || !e->inArray())
        return nullptr;
    const bool direct = page && e->container() == page;
    return direct == onPage ? e : nullptr;
}

// Zero is accepted as a size; negative numbers, NaN and infinity are not.
bool usableSize(double v) { return std::isfinite(v) && v >= 0; }
bool usableFontSize(float v) { return std::isfinite(v) && v > 0 && v <= 2048; }

void restoreBox(const ElementRecord& r, Element& e)
{
    // The position needs no check because the record holds it as 32-bit whole numbers. A width or
    // height that is not usable is skipped, each on its own, and the element keeps the one it has.
    e.setLeft(r.left);
    e.setTop(r.top);
    if (usableSize(r.width))
        e.setWidth(r.width);
    if (usableSize(r.height))
        e.setHeight(r.height);
}

void restoreFontName(TextElement& t, const QString& name)
{
    // An empty name leaves the element's current font in place.
    if (!name.isEmpty())
        t.setFontName(name);
}

void restoreFontSize(TextElement& t, float size)
{
    if (usableFontSize(size))
        t.setFontSize(size);
}

}  // namespace

// Counts the used records that have no place in this window. If an array has indexes 0 to 4
// loaded, a record with index 7 counts, and so does any record whose name the window does not
// know.
int RecordsOutsideTheArrays(const WorksheetFileRecord& record, const ElementHost& host)
{
    int outside = 0;
    // The used count is limited to the records the file holds, so the element array is
    // dereferenced only when it exists. The other loops over records rely on the same limit.
    const int used = record.usedElementCount();
    for (int k = 0; k < used; ++k) {
        const ElementRecord& r = (*record.elements)[std::size_t(k)];
        const ElementSlot* slot = host.slot(r.name);
        if (!slot) {
            ++outside;  // a part of a window of another type
            continue;
        }
        if (slot->at(r.index))
            continue;
        // The index is not loaded, so the first loaded element tells what the name stands for.
        // Only when that one belongs to an array is the record counted; a name with nothing
        // loaded, or with a single element outside any array, is left out of the count.
        const std::vector<int> loaded = slot->loadedIndexes();
        if (!loaded.empty() && slot->at(loaded.front())->inArray())
            ++outside;
    }
    return outside;
}

// Counts repeats, not elements: three records for one element add 2. Later records overwrite
// earlier ones in a restore, so a repeat means some saved state is lost. Elements outside arrays
// are skipped, as restoreTarget skips them too.
int RecordsNamingAnElementAgain(const WorksheetFileRecord& record, const ElementHost& host)
{
    int again = 0;
    std::set<const Element*> named;
    const int used = record.usedElementCount();
    for (int k = 0; k < used; ++k) {
        const ElementRecord& r = (*record.elements)[std::size_t(k)];
        const Element* e = host.find(r.name, r.index);
        if (e && e->inArray() && !named.insert(e).second)
            ++again;
    }
    return again;
}

// The returned pointers lead into record.elements, so they hold only while the record lives and
// its array is unchanged. With no page the result is empty.
std::vector<const ElementRecord*> PageRecordsOffThePaper(const WorksheetFileRecord& record, ElementHost& host,
                                                         const Element* page, double paperWidth, double paperHeight)
{
    // Off the paper: a part shown wholly past one of its edges (a part may reach over an edge,
    // as a rule drawn to the margin's end does; one at the edge with no size is on it). A
    // hidden part may wait a little below the paper (a layout parks the rules of boxes a page
    // does not show there), never a paper's size beyond it.
    const auto off = [&](bool visible, double left, double top, double right, double bottom) {
        // Visible parts get no slack, hidden ones a full paper size on each side. On paper 1000
        // wide, a visible part with left 1000 is still on it and 1001 is off; a hidden part is off
        // only when its left passes 2000 or its right falls below -1000.
        const double w = visible ? 0 : paperWidth, h = visible ? 0 : paperHeight;
        return right < -w || bottom < -h || left > paperWidth + w || top > paperHeight + h;
    };
    std::vector<const ElementRecord*> found;
    const int used = record.usedElementCount();
    for (int k = 0; k < used; ++k) {
        const ElementRecord& r = (*record.elements)[std::size_t(k)];
        if (!restoreTarget(r, host, page, true))
            continue;
        const QString& kind = r.typeName;
        bool isOff = false;
        if (kind == QLatin1String("Line")) {
            // A line's end points may be stored in either order, so its edges are taken as the
            // smaller and larger of each pair.
            isOff = off(r.visible, std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2),
                        std::max(r.y1, r.y2));
        } else if (isOneOf(kind, {"Label", "TextBox", "Image", "PictureBox", "Shape"})) {
            // A size that restoreBox would refuse counts as 0. A NaN would make the comparisons
            // with the right and bottom edges false and hide a part that lies off the paper.
            const double width = usableSize(r.width) ? r.width : 0, height = usableSize(r.height) ? r.height : 0;
            isOff = off(r.visible, r.left, r.top, r.left + width, r.top + height);
        }
        if (isOff)
            found.push_back(&r);
    }
    return found;
}

// Restores the array elements that do not sit directly on the page, in record order. The type name
// comes from the file and need not match the element found, so each branch casts dynamically and
// skips a record whose element is of another class. Lists, trees and combo boxes must already hold
// their items, since this restores only their state. Pass null for boxes when no report on the
// text boxes is wanted.
void RestoreOptionElements(const WorksheetFileRecord& record, ElementHost& host, const Element* page,
                           std::vector<RestoredTextBox>* boxes)
{
    const int used = record.usedElementCount();
    for (int k = 0; k < used; ++k) {
        const ElementRecord& r = (*record.elements)[std::size_t(k)];
        Element* e = restoreTarget(r, host, page, false);
        if (!e)
            continue;
        const QString& kind = r.typeName;
        if (kind == QLatin1String("TextBox")) {
            if (auto* t = dynamic_cast<TextBox*>(e)) {
                // Has to come before setText, since it notes the text the box holds now and asks
                // takesTyped while that text is still in place.
                if (boxes)
                    boxes->push_back({t, r.text, t->text(), t->takesTyped(r.text)});
                t->setText(r.text);
            }
        } else if (kind == QLatin1String("CheckBox")) {
            // A value outside the three check states is ignored and the box keeps its state.
            if (auto* c = dynamic_cast<CheckBox*>(e); c && r.checkValue >= vbUnchecked && r.checkValue <= vbGrayed)
                c->setValue(r.checkValue);
        } else if (kind == QLatin1String("OptionButton")) {
            // Selecting a button clears the others of its group; a record that selects
            // nothing is not applied, so a group never ends with no button selected.
            if (auto* o = dynamic_cast<OptionButton*>(e); o && r.optionValue)
                o->setValue(true);
        } else if (kind == QLatin1String("ComboBox")) {
            // A list of 5 entries accepts -1 to 4. Any other index leaves the current selection
            // alone.
            if (auto* c = dynamic_cast<ComboBox*>(e); c && r.listIndex >= -1 && r.listIndex < c->listCount())
                c->setListIndex(r.listIndex);
        } else if (kind == QLatin1String("ListBox")) {
            auto* l = dynamic_cast<ListBox*>(e);
            if (!l || !r.listItems)
                continue;
            // Limited by three counts: the items the record claims, the entries it really holds,
            // and the items in the live list. If the list has grown since saving, the additional
            // items keep their selection.
            const int n = std::min({int(r.itemCount), int(r.listItems->size()), l->listCount()});
            for (int i = 0; i < n; ++i)
                l->setSelected(i, (*r.listItems)[std::size_t(i)].selected);
        } else if (kind == QLatin1String("TreeView")) {
            auto* t = dynamic_cast<TreeView*>(e);
            if (!t || !r.nodes)
                continue;
            // Entry 0 belongs to no node, so an array of four entries covers three nodes. An empty
            // array gives -1 and the loop does not run.
            const int n = std::min({int(r.nodeCount), int(r.nodes->size()) - 1, t->nodeCount()});
            for (int i = 1; i <= n; ++i) {
                if (TreeNode* node = t->node(i)) {
                    node->setChecked((*r.nodes)[std::size_t(i)].checked);
                    node->setExpanded((*r.nodes)[std::size_t(i)].expanded);
                }
            }
        } else if (kind == QLatin1String("VSFlexGrid")) {
            // "VSFlexGrid" is the type name under which the file knows a ListGrid.
            auto* g = dynamic_cast<ListGrid*>(e);
            if (!g || !r.rowChecks)  // older files keep no row checks
                continue;
            const int count = std::min(int(r.itemCount), int(r.rowChecks->size()));
            std::vector<int> states;
            for (int row = 0; row < count; ++row) {
                const int state = (*r.rowChecks)[std::size_t(row)];
                // A number outside the known check states is read as unchecked, and this corrected
                // value is what the grid and the kept list both receive.
                states.push_back(state >= flexNoCheckbox && state <= flexUnchecked ? state : flexUnchecked);
                // The grid may have fewer rows than the record, for instance when its list could
                // not be loaded. Those further checks are not shown but still go into states.
                if (row < g->rows())
                    g->setCellChecked(row, 1, states.back());
            }
            // Hands the grid the full list, beyond its own rows too. ElementToRecord asks for it
            // through fileRowChecks, so saving the window again does not drop the checks of rows
            // that are not loaded.
            g->setFileRowChecks(std::move(states));
        }
    }
}

// Counterpart of RestoreOptionElements for the elements directly on the page; without a page it
// does nothing. Here position, size and looks come from the file as well.
void RestorePageElements(const WorksheetFileRecord& record, ElementHost& host, const Element* page)
{
    const int used = record.usedElementCount();
    for (int k = 0; k < used; ++k) {
        const ElementRecord& r = (*record.elements)[std::size_t(k)];
        Element* e = restoreTarget(r, host, page, true);
        if (!e)
            continue;
        const QString& kind = r.typeName;
        if (kind == QLatin1String("Label")) {
            auto* l = dynamic_cast<Label*>(e);
            // Caption and font need a real Label, while box, visibility and tag apply to whatever
            // element was found, so the cast result is tested separately for each part.
            if (l)
                l->setCaption(r.caption);
            restoreBox(r, *e);
            e->setVisible(r.visible);
            e->setTag(r.tag);
            if (l) {
                restoreFontName(*l, r.fontName);
                restoreFontSize(*l, r.fontSize);
                l->setFontBold(r.fontBold);
                l->setFontItalic(r.fontItalic);
                l->setForeColor(r.foreColor);
            }
        } else if (kind == QLatin1String("TextBox")) {
            restoreBox(r, *e);
            e->setTag(r.tag);
            // On the page the type name "TextBox" stands for a PageTextBox, while
            // RestoreOptionElements expects a TextBox under the same name.
            if (auto* t = dynamic_cast<PageTextBox*>(e)) {
                restoreFontName(*t, r.fontName);
                restoreFontSize(*t, r.fontSize);
                t->setForeColor(r.foreColor);
                t->setText(r.text);
            }
        } else if (kind == QLatin1String("Line")) {
            e->setVisible(r.visible);
            e->setTag(r.tag);
            if (auto* l = dynamic_cast<Line*>(e)) {
                // setPoints takes the points as x, y pairs, whereas the record lists both x values
                // before the y values.
                l->setPoints(r.x1, r.y1, r.x2, r.y2);
                // A width of 0 or less is not applied and the line keeps its own.
                if (r.borderWidth >= 1)
                    l->setBorderWidth(r.borderWidth);
                l->setBorderColor(r.borderColor);
            }
        } else if (isOneOf(kind, {"Image", "PictureBox", "Shape"})) {
            restoreBox(r, *e);
            e->setVisible(r.visible);
            e->setTag(r.tag);
        }
    }
}

// Moves the live page elements to the whole units the file would store, so that a window on screen
// and the same window reopened from its file place them alike. It uses the same rounding as
// ElementToRecord and covers only array elements directly on the page, the ones
// RestorePageElements would place.
void KeepPagePositionsInFileUnits(ElementHost& host, const Element* page)
{
    if (!page)
        return;
    for (Element* e : host.elements()) {
        if (!e->inArray() || e->container() != page)
            continue;
        // The header and footer stand where the page's margins put them (a rule ends on the
        // right margin, in no whole unit on A4); no layout places elements from them.
        if (e->name() == QLatin1String("lblHdrFtr") || e->name() == QLatin1String("linHdrFtr"))
            continue;
        // Told apart by kind: a page holds many elements, and a cast asks far more.
        if (e->kind() == ElementKind::Line) {
            auto* l = static_cast<Line*>(e);
            const double x1 = wholeUnits(l->x1()), y1 = wholeUnits(l->y1());
            const double x2 = wholeUnits(l->x2()), y2 = wholeUnits(l->y2());
            // Sets the points only if rounding changed at least one of them: a line starting at x
            // 120.4 moves to 120, while one already in whole units is left untouched.
            if (x1 != l->x1() || y1 != l->y1() || x2 != l->x2() || y2 != l->y2())
                l->setPoints(x1, y1, x2, y2);
        } else if (commonFieldsOf(e->kind()).box) {
            // Only left and top are rounded, since the file keeps width and height with their
            // fractions.
            const double left = wholeUnits(e->left()), top = wholeUnits(e->top());
            if (left != e->left())
                e->setLeft(left);
            if (top != e->top())
                e->setTop(top);
        }
    }
}

}  // namespace tv
