#include "worksheets/puzzles/PuzzleForm.h"

#include <QLabel>

#include "app/PageSetup.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PanelImage.h"
#include "platform/page/Pictures.h"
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

void PuzzleForm::AddPanelPicture(const QString& name, int index, Element* container, const QString& picture,
                                 const QString& tip, int left, int top, int side)
{
    tv::AddPanelPicture(host(), name, index, container, picture, tip, left, top, side);
}

QString PlainTagValue(const QString& tag)
{
    const qsizetype bar = tag.indexOf(QLatin1Char('|'));
    return bar < 0 ? tag : tag.left(bar);
}

}  // namespace tv
