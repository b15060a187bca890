#pragma once
// The "Circles" worksheet window (worksheet key "Circles"): one circle per question with its
// radius (drawn to the left or to the right) or its diameter marked and the length written
// on it; the pupil finds the circumference, the area or both, with 3.14 for pi. The picture
// imgCircle(i) names what it marks in its tag (MEASURE); worksheet files keep the tag and
// the picture is put back from it.

#include <QString>

#include "worksheets/measurement/PictureCellForm.h"

namespace tv {

class frmCircles : public PictureCellForm {
public:
    static constexpr int kMaxQuestions = 12;
    static constexpr int kElements = 16;
    enum Activity : int { Circumference = 0, Area = 1, CircumferenceAndArea = 2 };
    enum Size : int { Small = 0, Medium = 1, Large = 2 };

    // The tag text of a marked length: "RadiusLeft", "RadiusRight", "Diameter" (geometry::
    // CircleMeasure order); -1 from MeasureOf for any other text.
    static QString MeasureName(int measure);
    static int MeasureOf(const QString& name);
    // The lengths a size draws from (both ends included).
    static int LowestLength(int size);
    static int HighestLength(int size);
    // The answer for the length text of a circle (its number, with its unit after two
    // blanks when units are in use), as the activity asks: "C=" and the circumference, "A="
    // and the area, with 3.14 for pi, worked out exactly and written with one to three
    // decimals, each followed by a blank and the unit's last two characters (the area's
    // with "²"). Without a unit the numbers stand alone. "" when the length is no number.
    static QString AnswerFor(int activity, int measure, const QString& lengthText, bool unitsInUse);

    explicit frmCircles(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;

    int ActivityOption() const;
    int SizeOption() const;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void PreLayoutHook() override;  // the question cells and the circles' squares
    void Questions() override;
    int DefaultQuestionsPerRow() override;

private:
    void ComputeCircleAnswers(int n);

    ElementArray<OptionButton> optActivity;
    ElementArray<OptionButton> optNumbers;
    ElementArray<CheckBox> chkUnits;
    CheckBox* chkDecimals = nullptr;
    ElementArray<Label> lblFirstNum;
    // Whether the current set was made with a unit box checked.
    bool m_unitsInUse = false;
};

}  // namespace tv
