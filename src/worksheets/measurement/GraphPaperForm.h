#pragma once
// The frame of the graph-paper worksheets: grids of ruled lines or of dots, each filling its
// own rectangle of the question area, with axis labels on request ("Line": numbers or letters
// at the lines, "Bar": in the middle of the rows and columns, "XY": a centred coordinate
// plane with signed whole numbers along two thick axes), labels repeated on the far sides
// ("Mirror Coordinates") and thickened axes ("XY Lines"). Graph Paper draws one grid over
// the question area, Graph Paper by 4 four quadrants; both share the option panel and every
// drawing and labelling step here. There are no questions, answers or random draws.
//
// Labels are lettered with GetLetter and sized to keep clear of the lines' printed ink and
// of each other: one size for the whole sheet, the largest of FittingFontSizes() at which
// every label fits. Where one label per line (row, column) cannot stand clear even at the
// smallest size, an axis labels its lines at a regular step counted from its origin (its 0,
// else its first label): the smallest step of at most 10 that also keeps both its ends,
// else the smallest of every 2nd, 5th, 10th, 20th or 40th line; one step per axis, the same
// in every grid. A coordinate plane numbers its lines beside its axes, in the cells, while
// every number fits in its cell; else along the grid's left and bottom edges, as "Line"
// does. A new drawing gives its labels the room they take: where they reach past the
// question area beside a grid, every grid is drawn that much narrower (or lower) on that
// side, so that no label is ever left out.

#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/WorksheetForm.h"

namespace tv {

class CheckBox;
class Frame;
class Image;
class Label;
class Line;
class OptionButton;
class TextBox;

class GraphPaperForm : public WorksheetForm {
public:
    // The element arrays of one grid, by name.
    struct GridNames {
        QString horizontal, vertical, dots, yLabels, xLabels, yMirror, xMirror;
    };
    // What differs between the two windows.
    struct Style {
        int maxLines;              // rows and columns at most
        QString blankLines;        // a Rows or Columns box that is blank or no number becomes this
        bool beepOnLines;          // the Rows and Columns corrections beep
        bool startAtChange;        // a Start At box that is no number becomes "0" as it is typed
        bool clearCaptions;        // a new drawing empties the labels' captions
        std::vector<GridNames> grids;
    };
    enum Coordinates { CoordLine = 0, CoordBar = 1, CoordXY = 2, CoordNone = 3 };

    void Answers() override;
    void ClearAnswers() override;
    void AdjustLayout() override;
    void FinalLayout() override;
    void ReloadWorksheet() override;

    // Rows and columns of the grids last drawn (or restored from a file).
    int rows() const { return mintHorizontalLines; }
    int columns() const { return mintVerticalLines; }
    int maxLines() const { return m_style.maxLines; }
    int gridCount() const { return static_cast<int>(m_grids.size()); }
    // The rectangle grid g (0-based) fills in the current question area: its GridArea, less
    // the room its labels take (LabelRoom), GridDrop() lower.
    QRectF GridRegion(int g);
    // How much narrower (lower) than their areas the grids of the last drawing are drawn on
    // each side, to give their labels room.
    QMarginsF LabelRoom() const { return m_labelRoom; }

    // Half the printed width of a line, in page units (its PrintWidth tag in printer dots at
    // 300 per inch, 5 when it has none).
    static double InkHalfWidth(const Line& line);
    // The number a Start At or Increment box stands for: a text that is no number reads as
    // `fallback`.
    static float BoxNumber(const QString& text, float fallback);

protected:
    GraphPaperForm(const WorksheetTypeInfo& type, Style style, QWidget* parent);

    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void Questions() override;  // draws the grids
    void ValidateRanges() override;
    void RestoreLayout() override;
    std::vector<ElementArray<>> answerArrays() const override { return {}; }

    // The rectangle grid g (0-based) takes in the current question area, before its labels
    // are given room and the grids are centred.
    virtual QRectF GridArea(int g) = 0;
    // Whether a new drawing stands the grids with their labels in the middle of the question
    // area: drawn and labelled, they are drawn again GridDrop() lower (GridRegion adds it).
    virtual bool CentresGrids() const { return false; }
    // How far the grids of the last drawing stand below their regions (0 until centred).
    double GridDrop() const { return m_gridDrop; }

private:
    struct Grid {
        ElementArray<Line> horizontal, vertical;
        ElementArray<Image> dots;
        ElementArray<Label> yLabels, xLabels, yMirror, xMirror;
    };
    void buildPanel();
    void buildAxisPanel(int axis);
    Coordinates coordinates() const;
    // The Rows (0) or Columns (1) box as a count the grid can take.
    int linesBox(int i) const;
    // A new drawing: the grids in their regions, to be centred by the next layout.
    void DrawGraph();
    // The lines or dots of every grid in its region.
    void drawGrids();
    void ThickenAxes();
    // What labels show at the captions and sizes a labelling tries (defined with the
    // labelling); one for each FinalLayout.
    class LabelLooks;
    // One label as a labelling would set it: its caption, whether it shows, where it stands.
    struct LabelPlace;
    // Which labels a labelling shows, and where a coordinate plane's stand.
    struct Labelling {
        int stepY = 1, stepX = 1;  // every how many lines an axis is labelled; 0: not at all
        bool atEdges = false;      // "XY": along the grid's edges, not beside the axes
    };
    // Labels the axes of the grids as they stand. Giving room, the labels may reach past the
    // question area beside the grids: the room they take there is returned. Otherwise they
    // keep inside it; nullopt when no labelling does.
    std::optional<QMarginsF> LabelAxes(LabelLooks& looks, bool giveRoom);
    // Labels the axes of a new drawing, drawing the grids again with the room their labels
    // take.
    void LabelNewDrawing(LabelLooks& looks);
    // The lines an axis's labels stand at (first to last) and its origin: the line of its 0,
    // else of its first label.
    struct AxisSpan {
        int first = 1, last = 1, origin = 1;
    };
    // Captions of the Y labels 1..nY and X labels 1..nX (index 0 unused); a coordinate
    // plane's of every line. The spans of the two axes' labels along the grid's edges.
    void axisCaptions(Coordinates mode, int nY, int nX, std::vector<QString>& y, std::vector<QString>& x,
                      AxisSpan& ySpan, AxisSpan& xSpan) const;
    // Where every label stands at the given size (shown as the options and `how` say):
    // judged from what `looks` measures, the labels themselves left as they are.
    void placeLabels(LabelLooks& looks, Coordinates mode, const Labelling& how, double size,
                     const std::vector<QString>& yCaptions, const std::vector<QString>& xCaptions,
                     const AxisSpan& ySpan, const AxisSpan& xSpan, std::vector<LabelPlace>& places);
    // Sets the labels as `places` says and hides every other label of the grids.
    void setLabels(const std::vector<LabelPlace>& places, double size);
    std::vector<QRectF> inkObstacles();
    // Half the printed width (InkHalfWidth) of each line of each grid in use, rows and
    // columns by index, read from the lines' tags as a labelling starts.
    struct LineHalves {
        std::vector<double> rows, columns;
    };
    std::vector<LineHalves> m_lineHalves;
    void readLineHalves();
    void hideAllLabels();

    // The controls of one axis's panel fraPanel(axis) (X, then Y).
    struct AxisControls {
        ElementArray<OptionButton> numbersLetters, ascendDescend;  // opt<A>NumbersLetters, opt<A>AscendDescend
        ElementArray<TextBox> startAt, increment;                  // txtStartAt<A>, txtIncrement<A>
        ElementArray<CheckBox> show;                               // chk<A>Show
    };

    ElementArray<TextBox> txtLines;
    ElementArray<OptionButton> optCoordinates, optXOptions, optDotsLines;
    ElementArray<CheckBox> chkMirrorCoordinates, chkXY;
    ElementArray<Frame> fraPanel;
    std::array<AxisControls, 2> m_axes;

    Style m_style;
    std::vector<Grid> m_grids;
    int mintHorizontalLines = 0;
    int mintVerticalLines = 0;
    double m_gridDrop = 0;
    QMarginsF m_labelRoom;
    bool m_newDrawing = false;
};

}  // namespace tv
