// Hundred Table: every cell's number against a count written out here (with its own digit
// grouping) for a table of starts and steps, hiding and showing, the two boxes, the new,
// reload, header/footer and open paths, and a PDF worksheet copy without the hidden numbers
// beside a key that shows them in the answer colour.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "lib/runtime/NumberLocale.h"
#include "../print/pdf_tools.h"
#include "print/PrintRoutines.h"
#include "tables_fixture.h"
#include "worksheets/tables/frmHundredTable.h"

namespace test_hundred_table {

using namespace tv;
using namespace tv::test;

namespace {
using Window = TablesWindow<frmHundredTable>;

// A whole number with "," between groups of three.
QString grouped(long long v)
{
    QString digits = QString::number(v < 0 ? -v : v);
    for (int k = int(digits.size()) - 3; k > 0; k -= 3)
        digits.insert(k, QLatin1Char(','));
    return (v < 0 ? QStringLiteral("-") : QString()) + digits;
}

void generate(Window& w, const QString& start, const QString& step)
{
    w.box("txtStartAt")->setText(start);
    w.box("txtIncrementBy")->setText(step);
    w->Generate();
}

std::set<int> hiddenCells(WorksheetForm& f)
{
    std::set<int> out;
    for (int i = 1; i <= 100; ++i)
        if (static_cast<CellTableForm&>(f).CellHidden(i))
            out.insert(i);
    return out;
}

QString run(const QString& program, const QStringList& args) { return runTool(program, args); }

}  // namespace

// A table of starts and steps: cell i is start + (i - 1) x step with digit grouping, row by
// row; every cell shown; a save and open brings back the numbers and the clicked states.
TEST(HundredTable, CountsFromTheStartByTheStepAndComesBackFromItsFile)
{
    ScopedNumberLocale us(NumberLocale::english());
    struct Case {
        const char* start;
        const char* step;
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {"1", "1", {1, 50, 100}},      {"3", "3", {2}},           {"-50", "1", {51}},
        {"7", "0", {}},                {"100", "-1", {10, 91}},   {"9999", "9999", {100}},
        {"-999", "9999", {1, 2, 2}},   {"0", "-999", {99}},       {"-1", "-1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " by " + c.step);
        Window w("frmHundredTable");
        generate(w, c.start, c.step);
        ASSERT_EQ(w.n(), 100);
        const long long start = QString(c.start).toLongLong(), step = QString(c.step).toLongLong();
        for (int i = 1; i <= 100; ++i) {
            ASSERT_EQ(w.caption("lblNumber", i), grouped(start + (i - 1) * step)) << i;
            ASSERT_TRUE(w.shown("lblNumber", i));
            // Every number stands inside its cell.
            const Label* l = w.label("lblNumber", i);
            const Element* cell = w->host().find("Shape1", i);
            ASSERT_GE(l->left(), cell->left() + 1.5 - 1e-9) << i;
            ASSERT_LE(l->left() + l->width(), cell->left() + cell->width() - 1.5 + 1e-9) << i;
            ASSERT_NEAR(cell->top() - w->host().find("Shape1", 1)->top(), ((i - 1) / 10) * cell->height(), 1e-6);
            ASSERT_NEAR(cell->left() - w->host().find("Shape1", 1)->left(), ((i - 1) % 10) * cell->width(), 1e-6);
        }
        std::set<int> hidden;
        for (int k : c.clicks) {
            w.clickLabel("lblNumber", k);
            if (!hidden.erase(k))
                hidden.insert(k);
        }
        EXPECT_EQ(hiddenCells(*w.form), hidden);
        w->Answers();
        Open<frmHundredTable>& opened = w.reopen();
        EXPECT_EQ(hiddenCells(opened), hidden);
        EXPECT_EQ(opened.host().get<TextBox>("txtStartAt", 0)->text(), c.start);
        for (int i = 1; i <= 100; ++i) {
            const Label* l = opened.host().get<Label>("lblNumber", i);
            ASSERT_EQ(l->caption(), w.caption("lblNumber", i));
            ASSERT_EQ(l->foreColor(), hidden.count(i) ? kVbWhite : static_cast<VbColor>(opened.WS().Font().lngColor));
        }
    }
}

TEST(HundredTable, NewWindowCountsOneToAHundred)
{
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmHundredTable");
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(w.caption("lblNumber", i), QString::number(i));
    for (int i = 1; i <= 11; ++i)
        EXPECT_TRUE(w.shown("LineVertical", i) && w.shown("LineHorizontal", i));
    EXPECT_TRUE(hiddenCells(*w.form).empty());
    EXPECT_EQ(w.box("txtStartAt")->toolTipText(), "Number to start from.");
    EXPECT_EQ(w.box("txtIncrementBy")->toolTipText(), "Amount to increment by.");
}

// The boxes: four characters, digits and a leading minus only; a blank or lone "-" box, or a
// text that is still no number, becomes "1" at the next generation; editing changes nothing
// until then.
TEST(HundredTable, BoxesTakeFourCharactersAndALeadingMinus)
{
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmHundredTable");
    TextBox* start = w.box("txtStartAt");
    start->setText("");
    start->typeText("-12a3-45");
    EXPECT_EQ(start->text(), "-123");
    w.box("txtIncrementBy")->setText("");
    w.box("txtIncrementBy")->typeText("2-");
    EXPECT_EQ(w.box("txtIncrementBy")->text(), "2");
    EXPECT_EQ(w.caption("lblNumber", 1), "1");  // nothing until Generate
    w->Generate();
    EXPECT_EQ(w.caption("lblNumber", 1), "-123");
    EXPECT_EQ(w.caption("lblNumber", 100), "75");
    for (const char* text : {"", "-", " ", "1-2", "--"}) {
        generate(w, text, "5");
        EXPECT_EQ(start->text(), "1") << text;
        EXPECT_EQ(w.caption("lblNumber", 2), "6") << text;
    }
}

TEST(HundredTable, HidingShowingAndTheLayoutPaths)
{
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmHundredTable", 21);
    w.press("cmdClear");
    EXPECT_EQ(hiddenCells(*w.form).size(), 100u);
    w->Generate();
    EXPECT_TRUE(hiddenCells(*w.form).empty());
    w.press("cmdBlock");
    const std::set<int> hidden = hiddenCells(*w.form);
    EXPECT_GE(hidden.size(), 1u);
    EXPECT_LE(hidden.size(), 20u);
    w->ReloadWorksheet();
    EXPECT_EQ(hiddenCells(*w.form), hidden);
    w.press("cmdFillTable");
    EXPECT_TRUE(hiddenCells(*w.form).empty());
    w.press("cmdBlock");
    w->AdjustLayout();
    EXPECT_TRUE(hiddenCells(*w.form).empty());
    EXPECT_TRUE(w->picWorksheet()->visible());
}

// The worksheet copy printed to PDF holds none of the hidden numbers (neither to see nor in
// its text) and no colour; the answer key holds every number, the hidden ones in red.
TEST(HundredTable, PdfWorksheetCopyHasNoHiddenNumberAndTheKeyShowsThemInRed)
{
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmHundredTable", 8);
    generate(w, "1001", "7");
    w.press("cmdBlock");
    const std::set<int> hidden = hiddenCells(*w.form);
    ASSERT_FALSE(hidden.empty());
    QTemporaryDir dir;
    const QString ws = dir.filePath("ws.pdf"), ak = dir.filePath("ak.pdf");
    QtPrintDevice device(QStringList{ws, ak});
    std::unique_ptr<PrintSource> source = PrintSourceOf(*w.form);
    ASSERT_TRUE(PrintData(*source, device, "1", "1", false).ok);
    const QString sheetText = run("pdftotext", {"-layout", ws, "-"});
    const QString keyText = run("pdftotext", {"-layout", ak, "-"});
    for (int i = 1; i <= 100; ++i) {
        const QString number = w.caption("lblNumber", i);
        EXPECT_EQ(sheetText.contains(number), !hidden.count(i)) << number.toStdString();
        EXPECT_TRUE(keyText.contains(number)) << number.toStdString();
    }
    // Red pixels inside cell i's box (page units, printed at twice their place below the
    // PDF's border, rendered at 50 dpi).
    auto render = [&](const QString& pdf, const QString& prefix) {
        run("pdftoppm", {"-r", "50", "-png", pdf, prefix});
        return QImage(prefix + "-1.png");
    };
    auto redIn = [&](const QImage& img, int i) {
        const Element* cell = w->host().find("Shape1", i);
        const double k = 50.0 / 72.0;
        int red = 0;
        for (int y = int(k * (2 * cell->top() + QtPrintDevice::kPdfBorder)) + 1;
             y < int(k * (2 * (cell->top() + cell->height()) + QtPrintDevice::kPdfBorder)) - 1; ++y)
            for (int x = int(k * 2 * cell->left()) + 1; x < int(k * 2 * (cell->left() + cell->width())) - 1; ++x) {
                const QColor c = img.pixelColor(x, y);
                red += c.red() > 160 && c.green() < 110 && c.blue() < 110;
            }
        return red;
    };
    const QImage sheet = render(ws, dir.filePath("ws")), key = render(ak, dir.filePath("ak"));
    ASSERT_FALSE(sheet.isNull() || key.isNull());
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(redIn(sheet, i), 0) << i;
        if (hidden.count(i))
            EXPECT_GT(redIn(key, i), 5) << i;
        else
            EXPECT_EQ(redIn(key, i), 0) << i;
    }
}

}  // namespace test_hundred_table
