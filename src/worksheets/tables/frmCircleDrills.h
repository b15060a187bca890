#pragma once
// The "Circle Drills" worksheet window (worksheet key "CircleDrills"): four drill circles,
// two a row. Circle k shows its target lblCenter(k) in the middle with the operation sign
// lblOperand(k) below it (above it for division), ten inner numbers lblInner<k>(1..10) in
// the inner ring, clockwise from the top, and in the outer ring the answers
// lblOuter<k>(1..10), shown only with the answers: target + n, target - n, target x n, or
// n / target. Each circle sits in its layout cell Shape1(k) on the drill-circle picture
// imgCircle(k); lblNumber(k) is its question number.

#include "worksheets/tables/DrillPanelForm.h"

namespace tv {

class Image;
class Label;
class Shape;

class frmCircleDrills : public DrillPanelForm {
public:
    static constexpr int kCircles = 4;
    static constexpr int kRing = 10;

    explicit frmCircleDrills(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;

    static QString innerArray(int circle);
    static QString outerArray(int circle);

protected:
    // Always four circles.
    void ReadQuestionCount() override;
    void LoadControls() override;
    void ClearControls() override;
    // A blank or lone "-" target or range box becomes "1"; a range box that is still no
    // number its designed text; a division target of 0 becomes "1".
    void ValidateRanges() override;
    // The cells and the circle pictures from the question area's top (LayoutCircleCells).
    void PreLayoutHook() override;
    void Questions() override;
    void LoadSavedWorksheet() override;
    int DefaultQuestionsPerRow() override { return 2; }
    std::vector<ElementArray<>> answerArrays() const override { return {}; }
    void AnswersExtra() override { showAnswers(true); }
    void ClearAnswersExtra() override { showAnswers(false); }

private:
    // The cells two a row and a circle picture at the top of each, the first row at `top`.
    void LayoutCircleCells(double top);
    // The number, target, sign and rings of every circle, from the pictures.
    void placeLabels();
    void Drill(int circle);
    // Every outer ring from what the circles show.
    void computeAnswers();
    void showAnswers(bool show);
    // Circle k's labels at their points on its picture, the rings at one size that keeps
    // every number in its cell.
    void placeCircle(int circle);

    ElementArray<TextBox> txtTarget;  // per drill, element d - 1
    ElementArray<Shape> Shape1;
    ElementArray<Image> imgCircle;
    ElementArray<Label> lblNumber, lblCenter, lblOperand;
    // Per circle (element k - 1): its inner and outer ring.
    std::array<ElementArray<Label>, kCircles> lblInner, lblOuter;
    // The cells were laid from the question area's top: the next layout stands the circles
    // in the middle of it.
    bool m_cellsFromAreaTop = false;
};

}  // namespace tv
