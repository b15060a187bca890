/*
 * Supplies GraphPaperForm with what a single-grid sheet needs: the line limit and one set of
 * control names from the constructor, and the rectangle the grid may fill from GridArea.
 */
#include "worksheets/measurement/frmGraphPaper.h"

namespace tv {

frmGraphPaper::frmGraphPaper(const WorksheetTypeInfo& type, QWidget* parent)
    : GraphPaperForm(type,
                     Style{kMaxLines, QStringLiteral("1"), false, true, true,
                           {{QStringLiteral("LineHorizontal"), QStringLiteral("LineVertical"), QStringLiteral("imgDot"),
                             QStringLiteral("lblYCoord"), QStringLiteral("lblXCoord"), QStringLiteral("lblYCoordMirror"),
                             QStringLiteral("lblXCoordMirror")}}},
                     parent)
{
}

// The grid number is ignored, since there is one grid.
QRectF frmGraphPaper::GridArea(int)
{
    const auto& page = WS().Page();
    return QRectF(page.sngWrkSpcLeft + 9, page.sngWrkSpcTop + 9, page.sngWrkSpcWidth - 18,
                  page.sngWrkSpcHeight - 18);
}

}  // namespace tv
