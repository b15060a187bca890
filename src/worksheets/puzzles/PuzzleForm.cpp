#include "worksheets/puzzles/PuzzleForm.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "app/PageSetup.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

PuzzleForm::PuzzleForm(const WorksheetTypeInfo& type, const PuzzleSteps& steps, QWidget* parent)
    : WorksheetForm(type, parent), m_steps(steps)
{
}

void PuzzleForm::LoadWorksheet()
{
    WorksheetForm::LoadWorksheet();
    if (m_steps.generateAfterNew)
        runStep("Generate", [&] { Generate(); });
}

void PuzzleForm::LoadSavedWorksheet()
{
    if (m_steps.openLaysOut) {
        m_opening = true;
        WorksheetForm::LoadSavedWorksheet();
        m_opening = false;
        return;
    }
    // The page comes back exactly as the file placed it; restoring hides the answers.
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
}

void PuzzleForm::AdjustLayout()
{
    if (!m_steps.adjustGenerates) {
        WorksheetForm::AdjustLayout();
        return;
    }
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    runStep("Generate", [&] { Generate(); });
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(true); });
}

void PuzzleForm::ReloadWorksheet()
{
    if (!m_steps.reloadDrawsNew) {
        WorksheetForm::ReloadWorksheet();
        return;
    }
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("DrawGrids", [&] { DrawGrids(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void PuzzleForm::DrawGridsIfOpening()
{
    if (!m_opening)
        return;
    m_opening = false;
    runStep("DrawGrids", [&] { DrawGrids(); });
}

void PuzzleForm::AddPanelCaption(Element* container, const QString& text, int left, int top, int width, int height,
                                 bool wordWrap)
{
    auto* control = dynamic_cast<OptionControl*>(container);
    QWidget* area = control ? control->childArea() : nullptr;
    if (!area)
        return;
    auto* caption = new QLabel(text, area);
    caption->setWordWrap(wordWrap);
    caption->setAlignment(Qt::AlignLeft | (wordWrap ? Qt::AlignTop : Qt::AlignVCenter));
    caption->setGeometry(twipsToPixels(left, caption), twipsToPixels(top, caption), twipsToPixels(width, caption),
                         twipsToPixels(height, caption));
}

void PuzzleForm::AddPanelSign(Element* container, const QString& sign, const QString& tip, int left, int top,
                              int side)
{
    auto* control = dynamic_cast<OptionControl*>(container);
    QWidget* area = control ? control->childArea() : nullptr;
    if (!area)
        return;
    auto* picture = new QLabel(area);
    const int px = twipsToPixels(side, picture);
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, std::max(1.5, px / 9.0), Qt::SolidLine, Qt::FlatCap));
        const double m = px * 0.2, c = px / 2.0;
        if (sign == QLatin1String("+-")) {
            // Plus above, minus below.
            p.drawLine(QPointF(m, px * 0.38), QPointF(px - m, px * 0.38));
            p.drawLine(QPointF(c, px * 0.12), QPointF(c, px * 0.64));
            p.drawLine(QPointF(m, px * 0.85), QPointF(px - m, px * 0.85));
        } else {
            p.drawLine(QPointF(m, c), QPointF(px - m, c));
            if (sign == QLatin1String("+"))
                p.drawLine(QPointF(c, m), QPointF(c, px - m));
        }
    }
    picture->setPixmap(pm);
    picture->setToolTip(tip);
    picture->setGeometry(twipsToPixels(left, picture), twipsToPixels(top, picture), px, px);
}

QString PlainTagValue(const QString& tag)
{
    const qsizetype bar = tag.indexOf(QLatin1Char('|'));
    return bar < 0 ? tag : tag.left(bar);
}

}  // namespace tv
