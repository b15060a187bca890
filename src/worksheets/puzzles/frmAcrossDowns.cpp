/*
 * Runs a page of four cross-sum puzzles: it builds the option panel and the first member of each
 * page array, loads and binds the rest, fills the cells and lays the grids out two by two.
 * Questions turns each puzzle's options and range into cell texts, captioning the answers with the
 * rest but leaving them hidden, so Answers and ClearAnswers need no new sums. The Puzzle records
 * hold plain pointers into the page arrays, so LoadControls must have bound them before Questions
 * or FinalLayout runs. FinalLayout positions the invisible boxes first and hangs the labels, grey
 * squares and edge lines on them.
 */
#include "worksheets/puzzles/frmAcrossDowns.h"

#include <algorithm>

#include <QColor>
#include <QPainter>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {

using acrossdowns::kCells;
using acrossdowns::kPuzzles;

// The grey square laid on the blank cells of a puzzle.
const PictureRegistration grayPicture(frmAcrossDowns::kGraySquarePicture,
                                      QSizeF(frmAcrossDowns::kGraySquareSide, frmAcrossDowns::kGraySquareSide),
                                      [](QPainter& p, const QRectF& r) { p.fillRect(r, QColor(153, 153, 153)); });

QString letters(int n) { return QStringLiteral("lblLetter%1").arg(n); }
QString boxes(int n) { return QStringLiteral("shpSquare%1").arg(n); }
// The puzzle number fills %1 and the side letter %2: edges(3, 'L') is "linSquare3L". The letter
// belongs to the element's name and does not tell the side it is drawn on; BindPage pairs the two.
QString edges(int n, char side) { return QStringLiteral("linSquare%1%2").arg(n).arg(QLatin1Char(side)); }
QString opButtons(int n) { return QStringLiteral("optOperationPuzzle%1").arg(n); }
QString rangeBoxes(int n) { return QStringLiteral("txtRangePuzzle%1").arg(n); }
// Converts an index without shifting it: the page pointers are kept from 1, like the cell numbers,
// and their element 0 stays null. Zero-based arrays need the subtraction written out, as in at(n -
// 1).
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Members of each cell array: the 49 cells and one more that is never placed.
constexpr int kMembers = kCells + 1;

}  // namespace

frmAcrossDowns::frmAcrossDowns(const WorksheetTypeInfo& type, QWidget* parent)
    : PuzzleForm(type, PuzzleSteps{.openLaysOut = false}, parent)
{
    // Both builders come before the bindings below, which look up by name the elements they
    // create.
    BuildOptionPanel();
    BuildPage();

    // These arrays still have one member each here; LoadControls loads the others through the same
    // bindings.
    for (int n = 1; n <= kPuzzles; ++n) {
        PuzzleArrays& a = m_puzzleArrays[at(n - 1)];
        a.cells = Bind<Label>(letters(n));
        a.boxes = Bind<Shape>(boxes(n));
        a.edgeL = Bind<Line>(edges(n, 'L'));
        a.edgeR = Bind<Line>(edges(n, 'R'));
        a.edgeT = Bind<Line>(edges(n, 'T'));
        a.edgeB = Bind<Line>(edges(n, 'B'));
    }
    lblNumber = Bind<Label>(u"lblNumber");
    imgGraySquare = Bind<Image>(u"imgGraySquare");
}

// ---- Option panel ------------------------------------------------------------------------

void frmAcrossDowns::BuildOptionPanel()
{
    const QString tips[3] = {QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                             QStringLiteral("Addition and Subtraction")};
    for (int n = 1; n <= kPuzzles; ++n) {
        Puzzle& pz = puzzle(n);
        auto* fra = host().addAt<Frame>(QStringLiteral("Frame4"), n - 1, fraTab(0));
        fra->setCaption(QStringLiteral("Puzzle %1").arg(n));
        // Frames are 1480 high at a pitch of 1560, which leaves 80 between them: puzzle 4 starts
        // at 60 + 3 x 1560 = 4740.
        fra->move(60, 60 + (n - 1) * 1560, 2675, 1480);
        for (int i = 0; i < 3; ++i) {
            auto* opt = host().addAt<OptionButton>(opButtons(n), i, fra);
            opt->setCaption(QStringLiteral("."));
            opt->setToolTipText(tips[i]);
            opt->move(120, 280 + i * 360, 300, 300);
            // Addition is the default. It is set before onClick is attached, so building the panel
            // cannot start a generation.
            opt->setValue(i == 0);
            opt->onClick = [this](OptionButton&) {
                // While IsLoading is set, options change without drawing new puzzles; otherwise a
                // click on one puzzle's option generates the whole page again, not that puzzle
                // alone.
                if (!App().IsLoading)
                    runStep("Generate", [&] { Generate(); });
            };
            pz.op[at(i)] = opt;
        }
        // The signs beside the options: + for addition, - for subtraction, both for the mix.
        AddPanelPicture(host(), QStringLiteral("imgSignAddition"), 2 * n - 2, fra, pictures::SignAddition, tips[0],
                        460, 310);
        // Each puzzle owns two members of either sign array, counted from 0: 2n - 2 stands beside
        // a single operation and 2n - 1 beside the mix. Puzzle 3 therefore has members 4 and 5.
        AddPanelPicture(host(), QStringLiteral("imgSignSubtraction"), 2 * n - 2, fra, pictures::SignSubtraction,
                        tips[1], 460, 670);
        AddPanelPicture(host(), QStringLiteral("imgSignAddition"), 2 * n - 1, fra, pictures::SignAddition, tips[2],
                        460, 1030);
        AddPanelPicture(host(), QStringLiteral("imgSignSubtraction"), 2 * n - 1, fra, pictures::SignSubtraction,
                        tips[2], 740, 1030);

        const QString captions[2] = {QStringLiteral("Low:"), QStringLiteral("High:")};
        const QString rangeTips[2] = {QStringLiteral("Low number range."), QStringLiteral("High number range.")};
        for (int i = 0; i < 2; ++i) {
            auto* box = host().addAt<TextBox>(rangeBoxes(n), i, fra);
            box->setText(i == 0 ? QStringLiteral("1") : QStringLiteral("20"));
            // Three characters keep a typed number within the 0 to 999 that ValidateRanges
            // enforces.
            box->setMaxLength(3);
            box->setToolTipText(rangeTips[i]);
            box->move(1880, 300 + i * 420, 600, 300);
            box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
            // The clipboard keys are character keys that the box refuses too.
            box->onKeyDown = [](TextBox&, int& key, int shift) {
                // The control key's bit in the shift mask. It is tested with &, so the combination
                // is caught with Shift or Alt held as well.
                constexpr int ctrl = 2;
                if ((shift & ctrl) && (key == Qt::Key_V || key == Qt::Key_C || key == Qt::Key_X)) {
                    // The key code is passed by reference; zeroing it is how the handler swallows
                    // the key.
                    key = 0;
                    Beep();
                }
            };
            AddPanelText(fra, captions[i], 1280, 330 + i * 420, 580, 280);
        }
        // Bound here rather than in the constructor, once both boxes exist: range[0] is the low
        // number and range[1] the high one.
        pz.range = Bind<TextBox>(rangeBoxes(n));
    }
    AddPanelText(fraTab(1), kNoOptionsText, 120, 240, 2500, 800, true);
}

// The buttons are asked in order and the first one set decides, so the third is never read:
// whatever is neither addition nor subtraction counts as the mix.
acrossdowns::Mode frmAcrossDowns::PuzzleMode(int n) const
{
    const Puzzle& pz = puzzle(n);
    if (pz.op[0]->value())
        return acrossdowns::Mode::Addition;
    if (pz.op[1]->value())
        return acrossdowns::Mode::Subtraction;
    // The mix, also when a damaged file selects none.
    return acrossdowns::Mode::Mixed;
}

// ---- Page elements -----------------------------------------------------------------------

void frmAcrossDowns::BuildPage()
{
    for (int n = 1; n <= kPuzzles; ++n) {
        // Only member 1 of each array is made here, as the start for LoadControls to load the
        // others.
        Label* cell = AddPageLabel(letters(n), 1, QStringLiteral("0"));
        cell->setBorderStyle(BorderStyle::FixedSingle);
        auto* box = host().addAt<Shape>(boxes(n), 1, picWorksheet());
        box->setBorderStyle(LineStyle::Solid);
        box->setFillStyle(FillStyle::Transparent);
        // The boxes are never shown: they carry the cell geometry that FinalLayout reads back,
        // while the visible grid is drawn by the edge lines.
        box->setVisible(false);
        for (char side : {'L', 'R', 'T', 'B'})
            AddPageLine(edges(n, side), 1);
    }
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1"));
    auto* gray = host().addAt<Image>(QStringLiteral("imgGraySquare"), 1, picWorksheet());
    gray->setStretch(true);
    gray->move(0, 0, kGraySquareSide, kGraySquareSide);
}

void frmAcrossDowns::LoadControls()
{
    Image& gray = imgGraySquare[1];
    SetTagValue(gray, QStringLiteral("Print"), QStringLiteral("True"));
    BindPicture(gray, kGraySquarePicture);
    gray.setVisible(true);
    // Nine grey squares a puzzle make 36 for the page; member 1 comes from BuildPage, so loading
    // starts at 2.
    for (int i = 2; i <= 9 * kPuzzles; ++i)
        imgGraySquare.load(i).setVisible(true);
    // The borders of the first members are taken off before LoadArrays loads the others, as the
    // edge lines draw the grid.
    for (const PuzzleArrays& a : m_puzzleArrays) {
        a.cells[1].setBorderStyle(BorderStyle::None);
        a.boxes[1].setBorderStyle(LineStyle::Transparent);
    }
    // The untyped ElementArray lets labels, shapes and lines go through one call: six arrays for
    // each of four puzzles, 24 in all.
    std::vector<ElementArray<>> arrays;
    for (const PuzzleArrays& a : m_puzzleArrays)
        arrays.insert(arrays.end(), {a.cells, a.boxes, a.edgeL, a.edgeR, a.edgeT, a.edgeB});
    LoadArrays(arrays, kMembers);
    LoadArrays({lblNumber}, kPuzzles);
    // Binding has to wait until the members are loaded, since it stores a pointer to each.
    BindPage();
}

void frmAcrossDowns::BindPage()
{
    for (int n = 1; n <= kPuzzles; ++n) {
        Puzzle& pz = puzzle(n);
        const PuzzleArrays& a = m_puzzleArrays[at(n - 1)];
        for (int i = 1; i <= kCells; ++i) {
            pz.cell[at(i)] = a.cells.at(i);
            pz.box[at(i)] = a.boxes.at(i);
            // The names run against the places: the R lines become the left edges and the L lines
            // the right ones. FinalLayout works with left and right as stored here, so swapping
            // the names back in one place only would mirror the checks on text room.
            pz.left[at(i)] = a.edgeR.at(i);
            pz.right[at(i)] = a.edgeL.at(i);
            pz.top[at(i)] = a.edgeT.at(i);
            pz.bottom[at(i)] = a.edgeB.at(i);
        }
        for (int k = 1; k <= 9; ++k)
            pz.gray[at(k)] = imgGraySquare.at(9 * (n - 1) + k);
        pz.number = lblNumber.at(n);
    }
}

// ---- Generation ------------------------------------------------------------------------------

void frmAcrossDowns::ReadQuestionCount() { WS().Page().intQuestions = kPuzzles; }

void frmAcrossDowns::ValidateRanges()
{
    for (int n = 1; n <= kPuzzles; ++n) {
        // The generic check runs first; the loop below then has the last word on what the boxes
        // hold.
        runStep("ValidateRanges", [&] { ValidateTextBoxRange(puzzle(n).range, 2, 0, 0, 0); });
        // Text that is no plain number of three digits (pasted, or from a file) becomes the
        // whole number within 0 to 999 that the puzzle is built from.
        for (int i = 0; i < 2; ++i) {
            TextBox& box = puzzle(n).range[i];
            // Questions reads the boxes through the same RangeValue, so the text left on the panel
            // is the number the puzzle is built from. The box is written only when its text
            // differs.
            const QString used = QString::number(acrossdowns::RangeValue(box.text()));
            if (box.text() != used)
                box.setText(used);
        }
    }
}

void frmAcrossDowns::Questions()
{
    // Hides the answer cells left visible by an earlier answer key before new numbers go into
    // them.
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    for (int n = 1; n <= kPuzzles; ++n) {
        runStep("BuildPuzzle", [&] {
            Puzzle& pz = puzzle(n);
            acrossdowns::Cells cells;
            acrossdowns::BuildPuzzle(PuzzleMode(n), acrossdowns::RangeValue(pz.range[0].text()),
                                     acrossdowns::RangeValue(pz.range[1].text()), cells);
            for (int i = 1; i <= kCells; ++i) {
                // An empty text means the builder put nothing in this cell; its label keeps the
                // caption it had.
                if (cells[at(i)].isEmpty())
                    continue;
                pz.cell[at(i)]->setCaption(cells[at(i)]);
            }
            // Numbers, signs and equals signs are shown, but not kAnswerCells: their labels have
            // captions by now and wait hidden for Answers.
            for (int c : acrossdowns::kNumberCells)
                pz.cell[at(c)]->setVisible(true);
            for (int c : acrossdowns::kSignCells)
                pz.cell[at(c)]->setVisible(true);
            for (int c : acrossdowns::kEqualsCells)
                pz.cell[at(c)]->setVisible(true);
        });
    }
}

// ---- Layout ----------------------------------------------------------------------------------

void frmAcrossDowns::FinalLayout()
{
    auto& page = WS().Page();
    page.intQuestionsPerRow = static_cast<Integer>(GetQuestionsPerRow());
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(page.intQuestions, page.intQuestionsPerRow));
    // The cells take a sixteenth of the area's width, or less where the area is too short for
    // the two rows of grids so (a tall header): the lower grids, 6 below the area's middle,
    // then end inside it, their lines' ink too. The grey squares shrink with the cells.
    const double across = page.sngWrkSpcWidth / 16.0;
    // One edge stands for the ink width of all of them. Half of it falls below the line's own
    // position, and that half must fit inside the area too.
    const Line* edge = puzzle(1).bottom[at(1)];
    const double inkBelow = edge ? RuleInkWidth(*edge) / 2 : 0;
    // Seven cells must fit in half the height less the 6 above the lower grid. With a width of
    // 512, a height of 432 and no ink, across is 32 and the height allows (216 - 6) / 7 = 30, so c
    // is 30 and the grey squares shrink to 16.5 x 30 / 32, about 15.5.
    const double c = std::min(across, (page.sngWrkSpcHeight / 2.0 - 6 - inkBelow) / 7.0);
    const double graySide = kGraySquareSide * std::min(1.0, c / across);
    for (const PuzzleArrays& a : m_puzzleArrays)
        for (int i = 1; i <= kMembers; ++i)
            if (Shape* box = a.boxes.at(i)) {
                box->setWidth(c);
                box->setHeight(c);
            }
    // Puzzle n placed `drop` below where the question area's top and middle put it.
    const auto place = [&](int n, double drop) {
        runStep("FinalLayout", [&] {
            Puzzle& pz = puzzle(n);
            const double x = (n == 1) ? page.sngLMargin + 6
                             : (n == 3) ? page.sngWrkSpcLeft + 6
                                        : page.sngWrkSpcRight - 7 * c;
            const double y = drop + (n <= 2 ? page.sngWrkSpcTop : page.sngWrkSpcCenterH + 6);
            // The cells, row by row, each from its neighbour.
            pz.box[1]->move(x, y);
            // Cells 2 to 7 follow their left neighbour; from 8 on each stands under the cell seven
            // before it, so 8 lies below 1. The order matters, as each position is read from a box
            // already moved.
            for (int i = 2; i <= kCells; ++i) {
                if (i <= 7)
                    pz.box[at(i)]->move(pz.box[at(i - 1)]->left() + c, pz.box[1]->top());
                else
                    pz.box[at(i)]->move(pz.box[at(i - 7)]->left(), pz.box[at(i - 7)]->top() + c);
            }
            for (int k = 1; k <= 9; ++k) {
                // The grey square shares its cell's top-left corner, not its centre.
                const Shape* under = pz.box[at(acrossdowns::kBlankCells[at(k - 1)])];
                pz.gray[at(k)]->move(under->left(), under->top(), graySide, graySide);
            }
            for (int i = 1; i <= kCells; ++i) {
                const Shape* box = pz.box[at(i)];
                const double l = box->left(), t = box->top();
                Label* text = pz.cell[at(i)];
                // Centred by the label's current size, so a change of font size makes a new
                // placement necessary.
                text->move(l + c / 2 - text->width() / 2 + 0.75, t + c / 2 - text->height() / 2);
                pz.left[at(i)]->setPoints(l, t, l, t + c);
                pz.right[at(i)]->setPoints(l + c, t, l + c, t + c);
                pz.top[at(i)]->setPoints(l, t, l + c, t);
                pz.bottom[at(i)]->setPoints(l, t + c, l + c, t + c);
                for (Line* edge : {pz.left[at(i)], pz.right[at(i)], pz.top[at(i)], pz.bottom[at(i)]})
                    edge->setVisible(true);
            }
            pz.number->setCaption(QString::number(n));
            // Its right edge 3 left of the grid; a number wider than the room left of a
            // left-hand grid starts at the work space's edge instead of in the margin.
            pz.number->move(std::max<double>(x - pz.number->width() - 3, page.sngWrkSpcLeft), y - 1.5);
            pz.number->setVisible(true);
        });
    };
    // Numbers too wide for their cells (four-figure sums) are set smaller, the same size
    // in every puzzle, so that their ink keeps clear of the cell's sides; the answers count
    // too, shown or not.
    std::vector<ElementArray<Label>> cellArrays;
    // FitBySize takes the cells of all four puzzles in one list, which keeps their sizes equal.
    for (const PuzzleArrays& a : m_puzzleArrays)
        cellArrays.push_back(a.cells);
    FitBySize(ArrayLabels(cellArrays), [&] {
        // The check places everything before it measures, because both the ink and the edges it is
        // compared with come from the placement at the size being tried.
        for (int n = 1; n <= kPuzzles; ++n)
            place(n, 0);
        for (int n = 1; n <= kPuzzles; ++n) {
            const Puzzle& pz = puzzle(n);
            for (int i = 1; i <= kCells; ++i) {
                const Label* text = pz.cell[at(i)];
                if (!text || text->caption().isEmpty())
                    continue;
                // The ink is measured, not the label's frame, which may be wider than the digits.
                // One number too close to either edge rejects the size for the whole page.
                const QRectF ink = text->ink();
                if (ink.left() < pz.left[at(i)]->x1() + TextRoomFromRule(*pz.left[at(i)]) ||
                    ink.right() > pz.right[at(i)]->x1() - TextRoomFromRule(*pz.right[at(i)]))
                    return false;
            }
        }
        return true;
    });
    // Placed from the question area's top, the four puzzles are placed again, at the size
    // found, as much lower as stands them in the middle of the area.
    if (const double drop = QuestionBlockDrop(*this); drop != 0)
        for (int n = 1; n <= kPuzzles; ++n)
            place(n, drop);
    picWorksheet()->setVisible(true);
}

// ---- Answers -----------------------------------------------------------------------------------

void frmAcrossDowns::ShowAnswerCells(bool show)
{
    // Labels not bound yet are null and are passed over, so hiding the answers does no harm before
    // BindPage has run.
    for (int n = 1; n <= kPuzzles; ++n)
        for (int c : acrossdowns::kAnswerCells)
            if (Label* cell = puzzle(n).cell[at(c)])
                cell->setVisible(show);
}

void frmAcrossDowns::Answers()
{
    // The captions were set by Questions; showing the cells is enough to turn the worksheet into
    // its key.
    ShowAnswerCells(true);
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmAcrossDowns::ClearAnswers()
{
    ShowAnswerCells(false);
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

}  // namespace tv
