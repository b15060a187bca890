#pragma once
// A worksheet window's page as the tests look at it: printed on a recording printer (the
// worksheet copy and the answer key), and written as a picture when TV_RENDER_DIR names a
// folder.

#include <QFontMetricsF>
#include <QPageSize>
#include <cmath>
#include <utility>
#include <vector>

#include "../print/print_test_page.h"
#include "platform/page/PageElements.h"
#include "print/PrintRoutines.h"
#include "window_fixture.h"

namespace tv::test {

constexpr double kH = 18;  // Letter sheet, 576 printable points of 612

// Whether the label's caption prints at twice its canvas place.
inline bool printsText(const std::vector<PrintOp>& ops, const Label* l)
{
    for (const PrintOp& op : ops)
        if (op.kind == PrintOp::Kind::Text && op.text == l->caption() && std::abs(op.p1.x() - (2 * l->left() - kH)) < 1e-6 &&
            std::abs(op.p1.y() - 2 * l->top()) < 1e-6)
            return true;
    return false;
}

// A sheet as a PDF device lays it out: the paper less its border on every side.
struct PrintedSheet {
    double paperWidthPoints;
    QSizeF printable;
};

inline PrintedSheet printedSheet(int paper)
{
    const QPageSize size(paper == 5 ? QPageSize::Legal : paper == 9 ? QPageSize::A4 : QPageSize::Letter);
    const QSizeF points = size.size(QPageSize::Point);
    const double b = QtPrintDevice::kPdfBorder;
    return {points.width(), QSizeF(points.width() - 2 * b, points.height() - 2 * b)};
}

// What a printed text's glyphs cover (points of the printable area): their own outline,
// from the text's baseline (fonts are measured at a hundred times their size).
inline QRectF printedTextInk(const PrintOp& op)
{
    const QRectF glyphs = QFontMetricsF(measuringFont(op.font), measuringDevice()).tightBoundingRect(op.text);
    return QRectF(op.p1.x() + glyphs.left() / kMeasureScale, op.p1.y() + fontAscent(op.font) + glyphs.top() / kMeasureScale,
                  glyphs.width() / kMeasureScale, glyphs.height() / kMeasureScale);
}

// The first page of the worksheet copy and of the answer key.
template <class Form>
std::pair<std::vector<PrintOp>, std::vector<PrintOp>> printBoth(Form& form)
{
    std::unique_ptr<PrintSource> source = PrintSourceOf(form);
    RecordingDevice device;
    EXPECT_TRUE(PrintData(*source, device, QStringLiteral("1"), QStringLiteral("1"), false).ok);
    EXPECT_EQ(device.jobs.size(), 2u);
    return {device.jobs.at(0).pages.at(0), device.jobs.at(1).pages.at(0)};
}

// Prints the worksheet copy and the answer key of the window to two PDF files.
template <class Form>
void printPdfs(Form& form, const QString& sheetPath, const QString& keyPath)
{
    QtPrintDevice pdf(QStringList{sheetPath, keyPath});
    std::unique_ptr<PrintSource> source = PrintSourceOf(form);
    EXPECT_TRUE(PrintData(*source, pdf, QStringLiteral("1"), QStringLiteral("1"), false).ok);
}

inline bool renderDirSet() { return !qgetenv("TV_RENDER_DIR").isEmpty(); }

// Writes the window's page into TV_RENDER_DIR (nothing without it).
template <class Window>
void savePage(Window& w, const QString& file)
{
    savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), file);
}

}  // namespace tv::test
