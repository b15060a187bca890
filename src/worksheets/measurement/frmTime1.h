#pragma once
// The "Telling Time" worksheet window (worksheet key "Time1"): clock faces beside digital
// times. Each question gives either the digital time (the pupil draws the hands) or the
// hands (the pupil writes the time); the answer key shows both.

#include <QString>

#include "worksheets/measurement/ClockForm.h"

namespace tv {

class Image;
class Label;
class Line;
class Shape;

class frmTime1 : public ClockForm {
public:
    static constexpr int kMaxQuestions = 16;

    // One drawn time: h 1..12 and m 1..60 (60 the next full hour), pm for the afternoon
    // half of the 24-hour clock.
    struct ClockTime {
        int hour = 12;
        int minute = 0;
        bool pm = false;
    };
    // The digital text of a time and, on the 24-hour clock, its day mark ("AM", "PM",
    // "Noon", "Midnight"; "" on the 12-hour clock).
    static QString DigitalText(const ClockTime& t, bool hour24, bool colon);
    static QString DayMark(const ClockTime& t, bool hour24, bool colon);

    explicit frmTime1(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void PreLayoutHook() override;
    void Questions() override;
    std::vector<ElementArray<>> answerArrays() const override;
    void AnswersExtra() override;
    void ClearAnswersExtra() override;

private:
    int Activity() const;
    void PlaceClocks();
    void GenerateClockTimes();

    ElementArray<OptionButton> optActivity, optClock, opt24HourFormat;
    ElementArray<Shape> Shape1;
    ElementArray<Image> imgClock;
    ElementArray<Line> linHour, linMinute, linAnswer;
    ElementArray<Label> lblDigital, lblAMPM, lblNumber;
};

}  // namespace tv
