#pragma once
// The "Polygons" worksheet window (worksheet key "Polygons"): pictures of polygons in a grid
// of cells, drawn at random among the figures checked in the list lstPolygons(0); the pupil
// names each figure, and in the second activity writes its numbers of sides and vertices
// too, on the answer line under the picture. Each picture imgPolygon(i) carries its
// figure's id in its tag (POLYGON); worksheet files keep the tag and the picture is put
// back from it.

#include <QString>
#include <vector>

#include "worksheets/measurement/PictureCellForm.h"

namespace tv {

class ListBox;

class frmPolygons : public PictureCellForm {
public:
    static constexpr int kMaxQuestions = 15;
    enum Activity : int { Identify = 0, IdentifySidesVertices = 1 };

    // The list entry of figure id ("Equilateral Triangle", "Irregular Pentagon" ...).
    static QString ListEntry(int id);
    // The answer of figure id: its answer name ("Pentagon " for both pentagons, each name
    // ending in a blank), followed by "S=<sides> V=<vertices>" for the second activity.
    // "" for an id out of range.
    static QString AnswerFor(int id, int activity);
    // Whether figure id is checked in the list at start.
    static bool CheckedAtStart(int id);

    explicit frmPolygons(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;

    int ActivityOption() const;
    // Whether list entry id is checked; whether any is.
    bool PolygonChecked(int id) const;
    bool AnyPolygonChecked() const;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void LoadOpenedSettings() override { LoadWorksheetSettings(); }
    void PreLayoutHook() override;  // the question cells and the pictures' squares
    void Questions() override;
    bool ReadyToGenerate() override;
    int DefaultQuestionsPerRow() override;

private:
    // A figure id among the checked entries (`checked`, by id), drawn with the shared
    // repeat avoidance; a figure already used on the page (`used`, which it updates) only
    // when every checked figure is.
    int DrawPolygonId(const std::vector<bool>& checked, std::vector<bool>& used);

    ListBox* lstPolygons = nullptr;
    ElementArray<OptionButton> optActivity;
};

}  // namespace tv
