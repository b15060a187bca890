#pragma once
// A worksheet window's page as the tests look at it: printed on a recording printer (the
// worksheet copy and the answer key), and written as a picture when TV_RENDER_DIR names a
// folder.

#include <QImage>
#include <QPainter>
#include <cmath>
#include <utility>
#include <vector>

#include "../print/print_test_page.h"
#include "platform/PagePainter.h"
#include "platform/page/PageElements.h"
#include "print/PrintRoutines.h"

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

inline bool renderDirSet() { return !qgetenv("TV_RENDER_DIR").isEmpty(); }

// Writes the window's page at three times its size into TV_RENDER_DIR (nothing without it).
template <class Window>
void savePage(Window& w, const QString& file)
{
    if (!renderDirSet())
        return;
    PictureBox* page = w->picWorksheet();
    QImage img(int(page->width() * 3), int(page->height() * 3), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPageElements(painter, w->host(), page, 3, true);
    painter.end();
    img.save(QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")) + "/" + file + ".png");
}

}  // namespace tv::test
