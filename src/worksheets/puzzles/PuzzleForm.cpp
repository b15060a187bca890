/*
 * Chooses between the base worksheet's life cycle and puzzle-specific paths, according to the
 * flags handed to the constructor. Each step runs through runStep under a name. The m_opening flag
 * links opening a file to the type's final layout, which can then redraw its grids.
 */
#include "worksheets/puzzles/PuzzleForm.h"

#include "app/PageSetup.h"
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
    // The flag is up only while the base opens the file, so a layout at another time does not
    // redraw the grids through DrawGridsIfOpening.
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
    // The page is hidden while the new puzzles are generated and shown again afterwards.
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
    // Grids come before questions, since the numbers are placed in them.
    runStep("DrawGrids", [&] { DrawGrids(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void PuzzleForm::DrawGridsIfOpening()
{
    if (!m_opening)
        return;
    // Cleared before drawing, so the grids are redrawn at most once per opening.
    m_opening = false;
    runStep("DrawGrids", [&] { DrawGrids(); });
}

QString PlainTagValue(const QString& tag)
{
    const qsizetype bar = tag.indexOf(QLatin1Char('|'));
    return bar < 0 ? tag : tag.left(bar);
}

}  // namespace tv
