/*
 * Supplies GraphPaperForm with four grids: quadrantNames gives each its control names, and
 * GridArea its rectangle on the page.
 */
#include "worksheets/measurement/frmGraphPaper4.h"

namespace tv {

namespace {

std::vector<GraphPaperForm::GridNames> quadrantNames()
{
    std::vector<GraphPaperForm::GridNames> names;
    for (int q = 1; q <= 4; ++q) {
        const QString n = QString::number(q);
        // The order is the one frmGraphPaper uses, so lblHQuad stands where lblYCoord does there,
        // and lblVQuad where lblXCoord does.
        names.push_back({QStringLiteral("linHQuad") + n, QStringLiteral("linVQuad") + n, QStringLiteral("imgDot") + n,
                         QStringLiteral("lblHQuad") + n, QStringLiteral("lblVQuad") + n,
                         QStringLiteral("lblHQuad") + n + QStringLiteral("Mirror"),
                         QStringLiteral("lblVQuad") + n + QStringLiteral("Mirror")});
    }
    return names;
}

}  // namespace

frmGraphPaper4::frmGraphPaper4(const WorksheetTypeInfo& type, QWidget* parent)
    : GraphPaperForm(type, Style{kMaxLines, QStringLiteral("25"), true, false, false, quadrantNames()}, parent)
{
}

QRectF frmGraphPaper4::GridArea(int g)
{
    const auto& page = WS().Page();
    const double width = page.sngWrkSpcWidth / 2 - 27;
    const double height = page.sngWrkSpcHeight / 2 - 27;
    // g counts from 0: g = 2 is even and not below 2, so it lands left and bottom, as quadrant 3.
    const double left = g % 2 == 0 ? page.sngWrkSpcLeft + 9 : page.sngWrkSpcCenterW + 13.5;
    const double top = g < 2 ? page.sngWrkSpcTop + 9 : page.sngWrkSpcCenterH + 13.5;
    return QRectF(left, top, width, height);
}

}  // namespace tv
