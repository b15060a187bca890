#pragma once
// The "Time Passages" worksheet window (worksheet key "Time2"): elapsed time. Each question
// shows a start time on a clock and asks for the time a span of hours and minutes later
// or earlier; the pupil draws it on the empty second clock, whose hands are the answer.

#include <QString>

#include "worksheets/measurement/ClockForm.h"

namespace tv {

class Image;
class Label;
class Line;
class Shape;

class frmTime2 : public ClockForm {
public:
    static constexpr int kMaxQuestions = 10;
    static constexpr int kElements = 16;

    // The question of a span of h hours and m minutes, forwards or backwards.
    static QString Sentence(int hours, int minutes, bool backwards);

    explicit frmTime2(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void PreLayoutHook() override;
    void Questions() override;
    std::vector<ElementArray<>> answerArrays() const override;

private:
    void RangeChanged(TextBox& box);
    // Both clocks of every cell as squares of `side` near the cell's top, side by side.
    void PlaceClocks(double side);
    double ClockSide() const;
    // The clocks, numbers, questions and answer lines from the cells.
    void layOutCells();
    // The height of question i's answer line under its sentence as the sentence stands.
    double answerLineY(int i) const;
    void GenerateStartTimes();
    void GenerateElapsedTimes();

    // The start time of each question of the set (1-based).
    std::vector<int> m_startHour, m_startMinute;
    // New questions were drawn: the next layout stands their block in the middle.
    bool m_newQuestions = false;

    ElementArray<OptionButton> optActivity;
    ElementArray<Shape> Shape1;
    ElementArray<Image> imgClock1, imgClock2;
    ElementArray<Line> linHour1, linMinute1, linHour2, linMinute2, linAnswer;
    ElementArray<Label> lblQuestion, lblNumber;
};

}  // namespace tv
