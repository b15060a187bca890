#pragma once
// The frame of the worksheets that show one picture per question in a grid of cells
// (Polygons, Circles): the invisible cells Shape1(i) fill the question area row by row, each
// with a square picture near its top, its circled number in its bottom left corner and
// its answer line lblAnswer / linAnswer along its bottom from the number to 9 short of
// its right edge (less when the answers need it).

#include <QString>
#include <optional>
#include <vector>

#include "app/QuestionBlock.h"
#include "app/WorksheetForm.h"
#include "platform/page/TextMetrics.h"

namespace tv {

class Image;
class Shape;

class PictureCellForm : public WorksheetForm {
protected:
    // Makes the question-count box ("12", kept to 1..maxQuestions) and element 1 of the cell
    // arrays: Shape1, the picture array (a stretched image), lblNumber, lblAnswer and
    // linAnswer, and binds them.
    PictureCellForm(const WorksheetTypeInfo& type, int maxQuestions, const QString& pictureArray, QWidget* parent);

    // Tags lblAnswer(1) for the answer colour and loads elements 2..count of the arrays.
    void LoadCellArrays(int count);
    // Hides elements 1..count of the arrays; the pictures lose their drawing and their tags.
    void ClearCells(int count);
    // Questions per row from GetQuestionsPerRow and the rows into WS.Page, the page's
    // drawings cleared, cells 1..n over the question area, each picture a square of side
    // (the cell's shorter side - 21) at 9 below the cell's top, centred across it, tagged to
    // print and shown.
    void LayoutCells(int n);
    // The numbers, their circles, the answer lines and the answers of questions 1..n, from
    // the cells as a worksheet file keeps them: the answers in the largest size in which
    // every one stands on its line in one line; where even the smallest size does not let
    // them, every line reaches up to 6 further into the gap before the next cell, and only
    // an answer longer still wraps above its line.
    void PlaceNumbersAndAnswers(int n);
    // The last step of FinalLayout: cells just laid out by LayoutCells go, with their
    // pictures, to the middle of the question area, and the page is laid out again there.
    void CentreCells();

    ElementArray<Shape> Shape1;
    ElementArray<Image> picture;
    ElementArray<Label> lblNumber;
    ElementArray<Label> lblAnswer;
    ElementArray<Line> linAnswer;

private:
    // What the answers' fitting went by, and how many sizes it tried: the centred page laid
    // out again (the cells lower by whole units) asks the same of the same answers, and the
    // sizes that failed then fail again. Kept until the centring ends.
    struct AnswerFitting {
        struct Answer {
            QString caption;
            PageFont font;  // the size left out: the fitting sets it
            double room;  // on the answer line
            bool operator==(const Answer&) const = default;
        };
        std::vector<Answer> answers;
        double worksheetSize = 0;
        int tries = 0;
    };
    std::optional<AnswerFitting> m_lastFitting;
    FigureBlock m_block;
};

}  // namespace tv
