/*
 * Exercises the list grid from text files through to painted pixels: loading and saving rows, cell
 * checks and data, row selection, editing in place and drawing. Most tests build the grid inside
 * an element host; those that edit with a real editor, send mouse and key events or grab an image
 * also give the host a window widget. Row 0 is the header in these grids, so data starts at row 1,
 * except where the fixed rows are set to 0. Edits run through callbacks: the start handler may
 * cancel, the key handler may drop a key, and the after-edit handler records the cell.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/controls/FilteredLineEdit.h"
#include "platform/controls/ListGrid.h"

using namespace tv;

namespace {
// Gives the marker text for a file that cannot be opened, so a comparison with empty bytes passes
// only when the file really exists and is empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Returns void because ASSERT_TRUE needs that. A failed open leaves only this helper, and the
// calling test runs on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A template list as the editors keep it: a fixed header row, a fixed row-number column
// and one column of templates.
struct TemplateList {
    // Must stay above fg: members are initialised in declaration order, and fg is created through
    // host.
    ElementHost host;
    ListGrid* fg = host.add<ListGrid>("fg", nullptr);
    TemplateList()
    {
        fg->setCols(2);
        fg->setRows(1);
        fg->setTextMatrix(0, 1, "Operation Templates");
    }
    void fill(const QStringList& templates)
    {
        // Drops the rows of an earlier fill but keeps the header. With one row left, rows() is 1
        // when the first template is added, so the number column counts 1, 2, 3 and matches the
        // row index.
        fg->setRows(1);
        for (const QString& t : templates)
            fg->addItem({QString::number(fg->rows()), t});
    }
    // Starts at fixedRows(), so the header text is not part of the result.
    QStringList column1() const
    {
        QStringList out;
        for (int r = fg->fixedRows(); r < fg->rows(); ++r)
            out << fg->textMatrix(r, 1);
        return out;
    }
};
}  // namespace

TEST(GridText, SaveWritesOnlyTheDataCellsAndLoadGivesTheSameRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("templates.txt");
    TemplateList list;
    list.fill({"n+d*(n-n)^e", " n/n ", "café"});
    ASSERT_TRUE(list.fg->saveText(path));
    // Rows are joined by a single CR with none after the last. Blanks around a template survive,
    // and é is written as the one byte E9, not as UTF-8. Neither the header nor the number column
    // reaches the file.
    EXPECT_EQ(readAll(path), QByteArray("n+d*(n-n)^e\r n/n \rcaf\xe9"));

    TemplateList other;
    other.fill({"old"});
    // Marks the old row, so that the check below can tell a replaced row from one whose text was
    // merely overwritten.
    other.fg->setCellChecked(1, 1, flexChecked);
    ASSERT_TRUE(other.fg->loadText(path));
    EXPECT_EQ(other.column1(), (QStringList{"n+d*(n-n)^e", " n/n ", "café"}));
    EXPECT_EQ(other.fg->textMatrix(0, 1), "Operation Templates");  // the header stays
    EXPECT_EQ(other.fg->cellChecked(1, 1), flexNoCheckbox);        // loaded rows are new
    EXPECT_EQ(other.fg->cols(), 2);

    // Several cells a line, with room made for them.
    ListGrid pairs;
    pairs.setFixedRows(0);
    pairs.setFixedCols(0);
    pairs.setCols(1);
    // Two cells in a line against one column: the grid has to widen itself to 2, and both lines
    // become data as there is no fixed row.
    pairs.fromText("3|4\r5|6");
    EXPECT_EQ(pairs.rows(), 2);
    EXPECT_EQ(pairs.cols(), 2);
    EXPECT_EQ(pairs.textMatrix(1, 1), "6");
    EXPECT_EQ(pairs.toText(), "3|4\r5|6");
}

TEST(GridText, LineBreaksMissingAndEmptyFiles)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;  // empty name: no file at all
        QStringList rows;
    };
    // A break ends a line and does not open another, so "a\rb\r" is two rows while "a\r\rb" is
    // three. CR LF counts as one break; taken as two, it would put a blank row after "a".
    const std::vector<Case> cases = {
        {"missing", QByteArray(), {}},
        {"empty", "", {}},
        {"trailing break", "a\rb\r", {"a", "b"}},
        {"blank line kept", "a\r\rb", {"a", "", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"only blanks", "  \r ", {"  ", " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // The case name decides here: only "missing" skips the write, while "empty" gets a file of
        // zero bytes. Both must clear the stale row.
        if (QString::fromLatin1(c.name) != "missing")
            writeAll(path, c.bytes);
        TemplateList list;
        list.fill({"stale"});
        list.fg->loadText(path);
        EXPECT_EQ(list.column1(), c.rows);
        // The 1 is the header row, which stays even when nothing is loaded.
        EXPECT_EQ(list.fg->rows(), 1 + c.rows.size());
    }
    // No data rows save as an empty file.
    TemplateList none;
    const QString path = dir.filePath("none.txt");
    ASSERT_TRUE(none.fg->saveText(path));
    EXPECT_EQ(readAll(path), QByteArray());
}

TEST(GridText, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    TemplateList list;
    list.fill({"n+n"});
    EXPECT_FALSE(list.fg->saveText(dir.filePath("no/such/folder/t.txt")));
    const QString path = dir.filePath("t.txt");
    writeAll(path, "old");
    // Without write permission on the folder no new file can be created in it, though the existing
    // t.txt may still be writable itself.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = list.fg->saveText(path);
    // Restored before any check, as the temporary folder has to be writable again for its contents
    // to be removed at the end.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!saved) {  // (root may write anyway)
        EXPECT_EQ(readAll(path), QByteArray("old"));
    }
}

TEST(GridCells, ChecksDataAndRowsByIndex)
{
    ElementHost host;
    auto* fg = host.add<ListGrid>("fg", nullptr);  // an invisible element of a window
    fg->setVisible(false);
    fg->setCols(3);
    fg->setRows(4);
    for (int r = 1; r < 4; ++r) {
        fg->setTextMatrix(r, 0, QString::number(r));
        fg->setCellChecked(r, 1, flexUnchecked);
        fg->setTextMatrix(r, 2, QStringLiteral("template %1").arg(r));
        // Gives each row its own number, row 3 holding 999 + 3 = 1002, so a value can be traced
        // after rows move.
        fg->setCellData(r, 2, 999 + r);
    }
    fg->setCellChecked(2, 1, flexChecked);
    EXPECT_EQ(fg->cellChecked(2, 1), flexChecked);
    EXPECT_EQ(fg->cellChecked(3, 1), flexUnchecked);
    EXPECT_EQ(fg->cellChecked(0, 1), flexNoCheckbox);
    EXPECT_EQ(fg->cellData(3, 2).toInt(), 1002);
    EXPECT_EQ(fg->textMatrix(3, 0), "3");
    EXPECT_EQ(fg->textMatrix(9, 9), "");  // outside the grid: empty
    fg->setTextMatrix(9, 9, "ignored");

    // A click toggles a check box cell of an editable grid and reports the edit.
    std::vector<std::pair<int, int>> edits;
    fg->onAfterEdit = [&](ListGrid&, int r, int c) { edits.push_back({r, c}); };
    fg->clickCell(3, 1);
    EXPECT_EQ(fg->cellChecked(3, 1), flexUnchecked);  // not editable: nothing
    fg->setEditable(true);
    fg->clickCell(3, 1);
    fg->clickCell(2, 1);
    EXPECT_EQ(fg->cellChecked(3, 1), flexChecked);
    EXPECT_EQ(fg->cellChecked(2, 1), flexUnchecked);
    // Two entries for three clicks: the one made before setEditable(true) reports nothing, and the
    // others come in click order.
    EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{3, 1}, {2, 1}}));

    // Data moves with its row.
    fg->removeItem(1);
    EXPECT_EQ(fg->rows(), 3);
    // Old row 2 has moved up to row 1 and brought its 999 + 2 = 1001 along.
    EXPECT_EQ(fg->cellData(1, 2).toInt(), 1001);
    // The new row starts blank, without a check box, and pushes "template 2" back down to row 2.
    fg->insertRow(1);
    EXPECT_EQ(fg->textMatrix(1, 2), "");
    EXPECT_EQ(fg->cellChecked(1, 1), flexNoCheckbox);
    EXPECT_EQ(fg->textMatrix(2, 2), "template 2");
}

TEST(GridSelection, SeveralRowsSelectedNeverTheHeader)
{
    TemplateList list;
    list.fill({"a", "b", "c", "d"});
    ListGrid* fg = list.fg;
    fg->setSelectionMode(flexSelectionListBox);
    int changes = 0;
    fg->onSelChange = [&](ListGrid&) { ++changes; };
    EXPECT_EQ(fg->selectedRows(), 0);
    fg->select(2);
    fg->setIsSelected(4, true);
    fg->setIsSelected(0, true);  // the header row cannot be selected
    EXPECT_EQ(fg->selectedRows(), 2);
    // selectedRow takes a position among the selected rows, counted from 0 in ascending order, and
    // gives back a grid row, or -1 past the last one.
    EXPECT_EQ(fg->selectedRow(0), 2);
    EXPECT_EQ(fg->selectedRow(1), 4);
    EXPECT_EQ(fg->selectedRow(2), -1);
    // Adding row 4 to the selection leaves the current row where select put it.
    EXPECT_EQ(fg->row(), 2);
    EXPECT_GT(changes, 0);
    // Removing the selected rows from the bottom up leaves the others.
    for (int i = fg->selectedRows() - 1; i >= 0; --i)
        fg->removeItem(fg->selectedRow(i));
    // Row 4 ("d") went first, then row 2 ("b"). The other way round, removing row 2 would have
    // moved "d" up to row 3.
    EXPECT_EQ(list.column1(), (QStringList{"a", "c"}));
}

TEST(GridEdit, InPlaceEditKeepsItsLengthAndKeyFilterForTypedAndPastedKeys)
{
    // Declared before the list so that it is destroyed after the host that refers to it.
    QWidget window;
    TemplateList list;
    list.host.setWindowWidget(&window);
    list.fill({"n+n", "n*n"});
    ListGrid* fg = list.fg;
    fg->move(0, 0, 4000, 2000);
    window.resize(400, 300);
    window.show();
    fg->setEditable(true);
    int operators = 0;
    // Lets only column 1 be edited, and limits the text to 9 characters for the edit about to
    // start.
    fg->onStartEdit = [](ListGrid& g, int, int c, bool& cancel) {
        if (c != 1)
            cancel = true;
        g.setEditMaxLength(9);
    };
    // Sees each key before it reaches the text and drops it by setting k to 0. The operator count
    // lives outside the handler, so it runs on across typing, pasting and later edits.
    fg->onKeyPressEdit = [&](ListGrid&, int, int c, int& k) {
        if (c != 1)
            return;
        if (k == '+' || k == '-' || k == '*') {
            if (++operators > 3)
                k = 0;
        } else if (!(k == 'n' || k == Qt::Key_Backspace)) {
            k = 0;
        }
    };
    std::vector<std::pair<int, int>> edits;
    fg->onAfterEdit = [&](ListGrid&, int r, int c) { edits.push_back({r, c}); };

    // The start handler would accept column 1, so this refusal comes from the grid itself.
    EXPECT_FALSE(fg->editCell(0, 1));  // header
    EXPECT_FALSE(fg->editCell(1, 0));  // the number column
    ASSERT_TRUE(fg->editCell(2, 1));
    FilteredLineEdit* ed = fg->editor();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->text(), "n*n");
    ed->selectAll();
    ed->typeText("nXn+");
    EXPECT_EQ(ed->text(), "nn+");
    QApplication::clipboard()->setText("n-n?n*n+n");  // the fourth operator is refused
    ed->filteredPaste();
    // Typing used one operator; the paste adds - and *, then loses ? and the fourth operator +.
    // The seven keys left would make 3 + 7 = 10 characters, so the final n is cut.
    EXPECT_EQ(ed->text(), "nn+n-nn*n");  // and the length stops at 9
    fg->finishEdit();
    EXPECT_EQ(fg->editor(), nullptr);
    EXPECT_EQ(fg->textMatrix(2, 1), "nn+n-nn*n");
    EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{2, 1}}));

    // A click on an editable text cell opens the editor on it.
    fg->clickCell(1, 1);
    ASSERT_NE(fg->editor(), nullptr);
    EXPECT_EQ(fg->editor()->text(), "n+n");
    fg->finishEdit();

    // The mouse: one click anywhere on a check box cell toggles it; on a text cell it
    // opens the editor.
    fg->setCellChecked(1, 0, flexUnchecked);
    // Column 0 stops being a fixed column, so its check box can answer the mouse.
    fg->setFixedCols(0);
    auto mouseClick = [&](int r, int c) {
        QWidget* vp = fg->view()->viewport();
        // Aims 40 pixels right of the cell's corner and 3 below it, so the click need not land on
        // the box itself. Column 0 is widened before the first click to hold that point.
        const QPoint at = fg->view()->visualRect(fg->view()->model()->index(r, c)).topLeft() + QPoint(40, 3);
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    };
    fg->setColWidth(0, 1200);
    mouseClick(1, 0);
    // The toggle goes through although the start handler cancels edits in column 0.
    EXPECT_EQ(fg->cellChecked(1, 0), flexChecked);
    EXPECT_EQ(fg->editor(), nullptr);
    mouseClick(2, 1);
    ASSERT_NE(fg->editor(), nullptr);
    EXPECT_EQ(fg->editor()->text(), "nn+n-nn*n");
    fg->finishEdit();

    // Typing on a selected cell opens the editor with the typed key, through the filter.
    fg->select(1, 1);
    fg->view()->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n");
    QApplication::sendEvent(fg->view(), &key);
    ASSERT_NE(fg->editor(), nullptr);
    // The typed key replaces the old "n+n" instead of being added to it.
    EXPECT_EQ(fg->editor()->text(), "n");
    QKeyEvent refused(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    QApplication::sendEvent(fg->editor(), &refused);
    EXPECT_EQ(fg->editor()->text(), "n");
}

// A check-box template list as the worksheets show it, written beside the build for a look.
TEST(GridRender, CheckBoxListDrawsHeaderNumbersAndChecks)
{
    QWidget window;
    window.resize(330, 200);
    ElementHost host;
    host.setWindowWidget(&window);
    auto* fg = host.add<ListGrid>("fg", nullptr);
    fg->move(0, 0, 4900, 2900);
    fg->setCols(3);
    fg->setRows(1);
    fg->setTextMatrix(0, 2, "Problem Templates");
    const char* texts[] = {"A number increased by n is m.", "Twice a number is m.", "A number less n is m."};
    // Rows 1 and 3 get a tick and row 2 an empty box; grid rows are i + 1 because the header is
    // row 0.
    for (int i = 0; i < 3; ++i) {
        fg->addItem({QString::number(i + 1), QString(), texts[i]});
        fg->setCellChecked(i + 1, 1, i == 1 ? flexUnchecked : flexChecked);
    }
    fg->setColWidth(0, 360);
    fg->setColWidth(1, 360);
    fg->autoSize(2);
    fg->setEditable(true);
    // The selection falls on row 2, away from the row 1 cell whose pixels are counted below.
    fg->select(2);
    window.show();
    QApplication::processEvents();
    const QImage img = window.grab().toImage();
    img.save(QStringLiteral(TV_BUILD_DIR "/grid_list.png"));
    const QRect checkCell = fg->view()->visualRect(fg->view()->model()->index(1, 1));
    // visualRect speaks in viewport coordinates but the image covers the whole window, so each
    // pixel is shifted by the viewport's place in it.
    const QPoint origin = fg->view()->viewport()->mapTo(&window, QPoint(0, 0));
    int dark = 0;
    for (int y = checkCell.top(); y <= checkCell.bottom(); ++y)
        for (int x = checkCell.left(); x <= checkCell.right(); ++x)
            dark += qGray(img.pixel(origin + QPoint(x, y))) < 100;
    EXPECT_GT(dark, 5);  // the tick
}
