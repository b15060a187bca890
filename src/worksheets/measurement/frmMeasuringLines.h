#pragma once
// The "Measuring Lines" worksheet window (worksheet key "MeasuringLines"): one horizontal
// line a row, drawn at its true printed length, to be measured with a ruler to the chosen
// increment; the answer is the length written on the line.

#include <QString>

#include "app/WorksheetForm.h"

namespace tv {

class ComboBox;
class Label;
class Line;
class ListBox;

class frmMeasuringLines : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 15;
    static constexpr int kElements = 15;

    // The largest length code of each increment (the code counts its steps).
    static int MaxCode(int item);
    // The page units of a line of n steps: the eighth and sixteenth increments round it
    // to a whole unit (halves to even).
    static double LineLength(int item, int n);
    // The answer text of a line of n steps.
    static QString LengthText(int item, int n);

    explicit frmMeasuringLines(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;
    void ReloadWorksheet() override;

    int NearestItem() const;
    Label* lblNumber(int i) const;
    Line* LineHorizontal(int i) const;
    Label* lblAnswer(int i) const;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void LoadSavedWorksheet() override;
    void PreLayoutHook() override;  // the rows
    void Questions() override;

private:
    void LayoutLineRows();
    void GenerateLines();

    ComboBox* cboNearest = nullptr;
    ListBox* List1 = nullptr;
    ElementArray<Label> m_numbers, m_answers;  // lblNumber, lblAnswer
    ElementArray<Line> m_lines;                // LineHorizontal
};

}  // namespace tv
