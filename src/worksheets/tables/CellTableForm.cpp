/*
 * Keeps a table's shown and hidden state in each cell label's tag, and paints the label's colour
 * to match. HideCell and ShowCell change tag and colour together. The hide and show buttons and
 * the page clicks go through them one cell at a time. Showing or clearing the answers recolours
 * the cells tagged hidden and leaves the tags alone, so the state survives switching the key on
 * and off. Cells must be bound with BindCells before any of this has an effect, because unbound
 * cells are skipped.
 */
#include "worksheets/tables/CellTableForm.h"

#include <cmath>
#include <functional>

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/PanelParts.h"

namespace tv {

CellTableForm::CellTableForm(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

void CellTableForm::BindCells(QStringView cellArray) { m_cells = Bind<Label>(cellArray); }

Label* CellTableForm::cell(int i) const { return m_cells.at(i); }

bool CellTableForm::CellHidden(int i) const
{
    const Label* l = cell(i);
    return l && l->tag() == kHiddenTag;
}

void CellTableForm::HideCell(int i)
{
    if (Label* l = cell(i)) {
        l->setForeColor(kVbWhite);
        l->setTag(kHiddenTag);
    }
}

void CellTableForm::ShowCell(int i)
{
    if (Label* l = cell(i)) {
        l->setForeColor(static_cast<VbColor>(WS().Font().lngColor));
        l->setTag(kShownTag);
    }
}

// The colour decides, not the tag. While the answers show, a hidden cell is in the answer colour,
// so a first click runs HideCell and only turns it white; a second click finds it white and shows
// it.
void CellTableForm::ToggleCell(int i)
{
    if (const Label* l = cell(i)) {
        if (l->foreColor() == kVbWhite)
            ShowCell(i);
        else
            HideCell(i);
    }
}

void CellTableForm::HideAllCells()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i)
        HideCell(i);
}

void CellTableForm::ShowAllCells()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i)
        ShowCell(i);
}

void CellTableForm::HideRandomCells(int cells)
{
    // With a draw from 0 up to but below 1, the result runs from 1 to `cells`: for 100 cells, 0.25
    // gives floor(26) = 26. Repeated draws are not redrawn, so fewer than 20 cells may become
    // hidden.
    for (int k = 0; k < 20; ++k)
        HideCell(static_cast<int>(std::floor(cells * static_cast<double>(rng().next()) + 1)));
}

// Selects by tag, so shown cells keep their colour and no cell changes state.
void CellTableForm::paintHidden(VbColor color)
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        if (Label* l = cell(i); l && l->tag() == kHiddenTag)
            l->setForeColor(color);
    }
}

void CellTableForm::RepaintHiddenCells()
{
    paintHidden(m_answersShown ? static_cast<VbColor>(GetAnswerColor(App().OptionSettings.AnswerColor)) : kVbWhite);
}

void CellTableForm::Answers()
{
    runStep("Answers", [&] {
        // Set before painting so that a later RepaintHiddenCells picks the answer colour instead
        // of white.
        m_answersShown = true;
        paintHidden(static_cast<VbColor>(GetAnswerColor(App().OptionSettings.AnswerColor)));
    });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void CellTableForm::ClearAnswers()
{
    runStep("ClearAnswers", [&] {
        m_answersShown = false;
        paintHidden(kVbWhite);
    });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

void CellTableForm::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    Generate();
}

void CellTableForm::LoadSavedWorksheet()
{
    // Numbers, states, fonts and places all come from the file: nothing is generated or
    // laid out, the hidden cells are only drawn white again.
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    // The labels must exist and be bound before the restore step and before ClearAnswers, which
    // finds the hidden cells by their tags.
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
}

void CellTableForm::PageLabelClicked(Label* label)
{
    // The index test also leaves out bound cells beyond the current question count, which the Hide
    // All and Show All loops do not touch either.
    if (m_cells.holds(label) && label->index() >= 1 && label->index() <= WS().Page().intQuestions)
        ToggleCell(label->index());
}

void CellTableForm::AddCellButtons(int top)
{
    struct Button {
        const char* name;
        const char* caption;
        const char* tip;
        std::function<void()> act;
    };
    const Button buttons[] = {
        {"cmdClear", "Hide All", "Clear all the numbers on the table.", [this] { HideAllCells(); }},
        {"cmdBlock", "Hide Random", "Hide random numbers on the table.",
         [this] { HideRandomCells(RandomCellRange()); }},
        {"cmdFillTable", "Show &All", "Fill in all the numbers on the table.", [this] { ShowAllCells(); }},
    };
    int y = top;
    for (const Button& b : buttons) {
        auto* cmd = host().add<CommandButton>(QString::fromLatin1(b.name), fraTab(0));
        cmd->setCaption(QString::fromLatin1(b.caption));
        cmd->setToolTipText(QString::fromLatin1(b.tip));
        cmd->move(360, y, 2000, 375);
        y += 450;
        // The handler outlives the local `buttons` array, so it copies the action; the name is a
        // pointer to a string literal, which stays valid.
        cmd->onClick = [this, step = b.name, act = b.act](CommandButton&) {
            if (!App().IsLoading)
                runStep(step, act);
        };
    }
    AddPanelText(fraTab(0),
                 QStringLiteral("Tip: To manually hide and show numbers, click on numbers to hide and squares to show. "),
                 240, y + 120, 2300, 1000, true);
    AddPanelText(fraTab(1), kNoOptionsText, 120, 240, 2500, 800, true);
}

}  // namespace tv
