/*
 * Makes a page of four magic squares, 3 x 3 or 4 x 4, from a base and an increment for each, and
 * lets numbers be hidden as blanks to fill in. Questions captions the cells, DrawGrids sets the
 * lines and cell shapes, and FinalLayout aligns the numbers in them and fits the label under each
 * grid. Whether a number is hidden is kept in its label's tag, while white text is what makes it
 * invisible; Answers changes the colour alone, so ClearAnswers can blank the same cells again. The
 * magic numbers are worked out from the captions, so the cells must be filled before they are
 * asked for.
 */
#include "worksheets/puzzles/frmMagicSquares.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "lib/runtime/VbError.h"
#include "platform/page/Drawing.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {

// In the order of the squares, 1 to 4. lblFifthNum is no member of this row: it holds the numbers
// 1 to 4 printed beside the grids.
const char* const kNumberArrays[magic::kSquares] = {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"};

QString numberArray(int s) { return QString::fromLatin1(kNumberArrays[s - 1]); }
QString squareCells(int s) { return QStringLiteral("Shape%1").arg(s); }

// The band below a grid that its label stands in: the 21 units above the next grid or the
// area's foot, less the 1.5 the label stands below its grid.
constexpr double kLabelBand = 21 - 1.5;

}  // namespace

frmMagicSquares::frmMagicSquares(const WorksheetTypeInfo& type, QWidget* parent)
    : PuzzleForm(type, PuzzleSteps{.reloadDrawsNew = true}, parent)
{
    // The panel and page elements must exist before the bindings below look them up by name.
    BuildOptionPanel();
    BuildPage();

    txtStartNum = Bind<TextBox>(u"txtStartNum");
    txtStep = Bind<TextBox>(u"txtStep");
    optSquareSize = Bind<OptionButton>(u"optSquareSize");
    txtMagicNumber = &BindOne<TextBox>(u"txtMagicNumber");
    // The line, number and cell arrays have one member each at this point; LoadControls brings
    // them to full size.
    for (int s = 1; s <= magic::kSquares; ++s) {
        SquareArrays& a = m_squareArrays[static_cast<std::size_t>(s - 1)];
        a.numbers = Bind<Label>(numberArray(s));
        a.cells = Bind<Shape>(squareCells(s));
        a.v = Bind<Line>(vLines(s));
        a.h = Bind<Line>(hLines(s));
    }
    lblMagicNumber = Bind<Label>(u"lblMagicNumber");
    lblFifthNum = Bind<Label>(u"lblFifthNum");
    lblSixthNum = Bind<Label>(u"lblSixthNum");
}

// ---- Option panel ------------------------------------------------------------------------

void frmMagicSquares::BuildOptionPanel()
{
    auto* fra = AddFrame(QStringLiteral("Frame1"), fraTab(0), QStringLiteral("Square Construction"), 60, 60, 2675,
                         2140);
    AddPanelText(fra, QStringLiteral("Base"), 1020, 240, 600, 280);
    AddPanelText(fra, QStringLiteral("Increment"), 1640, 240, 1000, 280);
    // The same starting values are written again by LoadWorksheetSettings; a change here has to be
    // made there too.
    const QString bases[magic::kSquares] = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("5"),
                                            QStringLiteral("7")};
    for (int s = 1; s <= magic::kSquares; ++s) {
        const int top = 560 + (s - 1) * 380;
        AddPanelText(fra, QStringLiteral("Square %1:").arg(s), 120, top, 880, 300);
        auto* base = host().addAt<TextBox>(QStringLiteral("txtStartNum"), s - 1, fra);
        base->move(1000, top, 480, 300);
        base->setText(bases[s - 1]);
        // Two characters, minus sign included, so a typed base runs from -9 to 99. The increment
        // box takes digits only, which leaves it 0 to 99.
        base->setMaxLength(2);
        base->setToolTipText(QStringLiteral("Changes the number the magic square is built upon."));
        base->onKeyPress = [](TextBox&, int& k) { DigitsAndMinus(k); };
        AddPanelPicture(host(), QStringLiteral("imgPosNeg"), s - 1, fra, pictures::PosNeg, QString(), 1500, top + 30);
        auto* step = host().addAt<TextBox>(QStringLiteral("txtStep"), s - 1, fra);
        step->move(1760, top, 480, 300);
        step->setText(QStringLiteral("1"));
        step->setMaxLength(2);
        step->setToolTipText(QStringLiteral("Changes the size and spread of the magic square numbers."));
        step->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
        for (TextBox* box : {base, step}) {
            box->onGotFocus = [](TextBox& b) {
                b.setSelStart(0);
                // Two is the boxes' maximum length, so the whole entry is selected and the next
                // key typed replaces it.
                b.setSelLength(2);
            };
        }
        // Kept as direct pointers because the panel's arrays count from 0 while the squares count
        // from 1.
        square(s).base = base;
        square(s).increment = step;
    }

    auto* hide = host().add<CommandButton>(QStringLiteral("cmdRandomBlock"), fraTab(0));
    hide->setCaption(QStringLiteral("Random &Hide"));
    hide->setToolTipText(QStringLiteral("Randomly blocks out numbers in magic squares."));
    hide->move(300, 2340, 2200, 400);
    hide->onClick = [this](CommandButton&) { runStep("HideRandomNumbers", [&] { HideRandomNumbers(); }); };
    auto* reset = host().add<CommandButton>(QStringLiteral("cmdShowAll"), fraTab(0));
    reset->setCaption(QStringLiteral("&Reset"));
    reset->setToolTipText(QStringLiteral("Shows all numbers in magic squares."));
    reset->move(300, 2840, 2200, 400);
    reset->onClick = [this](CommandButton&) { runStep("ResetNumbers", [&] { ResetNumbers(); }); };
    AddPanelText(fraTab(0),
                    QStringLiteral("Tip: To manually hide and show numbers, click on numbers to hide and squares to "
                                   "show. "),
                    120, 3400, 2550, 900, true);

    auto* size = AddFrame(QStringLiteral("Frame2"), fraTab(1), QStringLiteral("Magic Square Size"), 120, 120, 2500, 700);
    const QString sizes[2] = {QStringLiteral("3 x 3"), QStringLiteral("4 x 4")};
    for (int i = 0; i < 2; ++i) {
        auto* opt = host().addAt<OptionButton>(QStringLiteral("optSquareSize"), i, size);
        opt->setCaption(sizes[i]);
        opt->setToolTipText(QStringLiteral("Magic square size."));
        opt->move(240 + i * 1200, 300, 1000, 280);
        // Set before onClick is attached, so the default size does not set off a reset and a
        // generation here.
        opt->setValue(i == 0);
        opt->onClick = [this](OptionButton&) {
            // Settings put in place while IsLoading is set must not replace the numbers on the
            // page.
            if (App().IsLoading)
                return;
            // Hidden marks belong to cell numbers, and cell 5 is the centre of a 3 x 3 square but
            // the start of the second row in a 4 x 4 one. They are cleared before the new size is
            // generated.
            runStep("ResetNumbers", [&] { ResetNumbers(); });
            runStep("Generate", [&] { Generate(); });
        };
    }
    AddPanelText(fraTab(1), QStringLiteral("Magic Number Label"), 120, 960, 2500, 300);
    auto* text = host().addAt<TextBox>(QStringLiteral("txtMagicNumber"), 0, fraTab(1));
    text->move(120, 1280, 2500, 300);
    text->setMaxLength(25);
    text->setText(QStringLiteral("Magic Number:"));
    text->setToolTipText(QStringLiteral("Text for magic number label."));
}

// Returns 0 when neither option is set, and the callers treat that differently: Questions and
// HideRandomNumbers then do nothing and no magic number is found, while DrawGrids and FinalLayout
// lay out a 4 x 4 grid.
int frmMagicSquares::SquareSize() const
{
    if (optSquareSize[0].value())
        return 3;
    if (optSquareSize[1].value())
        return 4;
    return 0;
}

QString frmMagicSquares::MagicLabelText() const
{
    return txtMagicNumber->text();
}

// ---- Page elements -----------------------------------------------------------------------

void frmMagicSquares::BuildPage()
{
    for (int s = 1; s <= magic::kSquares; ++s) {
        AddPageLine(vLines(s), 1);
        AddPageLine(hLines(s), 1);
    }
    for (int s = 1; s <= magic::kSquares; ++s) {
        Label* number = AddPageLabel(numberArray(s), 1, QStringLiteral("0"));
        // A number starts out as shown; HideRandomNumbers considers only labels whose tag says so.
        number->setTag(kShownTag);
        number->setBorderStyle(BorderStyle::FixedSingle);
        auto* cell = host().addAt<Shape>(squareCells(s), 1, picWorksheet());
        cell->setBorderStyle(LineStyle::Transparent);
        // The cell shapes stay invisible and serve as the frames that FinalLayout aligns the
        // numbers in.
        cell->setVisible(false);
    }
    AddPageLabel(QStringLiteral("lblFifthNum"), 1, QStringLiteral("1"));
    AddPageLabel(QStringLiteral("lblMagicNumber"), 1, QStringLiteral("Magic Number:"));
    AddPageLabel(QStringLiteral("lblSixthNum"), 1, QStringLiteral("0"));
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
}

void frmMagicSquares::LoadControls()
{
    std::vector<ElementArray<>> lines;
    for (const SquareArrays& a : m_squareArrays) {
        lines.push_back(a.v);
        lines.push_back(a.h);
    }
    // Five lines each way close the four columns and rows of the larger grid. The arrays are
    // loaded for 4 x 4 whatever the size, so changing it needs no reloading.
    LoadArrays(lines, 5);
    // The first members lose their border before the others are loaded.
    for (const SquareArrays& a : m_squareArrays)
        a.numbers[1].setBorderStyle(BorderStyle::None);
    std::vector<ElementArray<>> cells;
    for (const SquareArrays& a : m_squareArrays)
        cells.push_back(a.numbers);
    for (const SquareArrays& a : m_squareArrays)
        cells.push_back(a.cells);
    LoadArrays(cells, 16);
    LoadArrays({lblMagicNumber, lblFifthNum, lblSixthNum}, magic::kSquares);
    // Comes last, as it stores pointers to the members loaded above.
    BindPage();
}

void frmMagicSquares::BindPage()
{
    for (int s = 1; s <= magic::kSquares; ++s) {
        Square& sq = square(s);
        const SquareArrays& a = m_squareArrays[static_cast<std::size_t>(s - 1)];
        for (int k = 1; k <= 16; ++k) {
            sq.number[static_cast<std::size_t>(k)] = a.numbers.at(k);
            sq.cell[static_cast<std::size_t>(k)] = a.cells.at(k);
        }
        for (int i = 1; i <= 5; ++i) {
            sq.v[static_cast<std::size_t>(i)] = a.v.at(i);
            sq.h[static_cast<std::size_t>(i)] = a.h.at(i);
        }
        sq.squareNumber = lblFifthNum.at(s);
        sq.magicLabel = lblMagicNumber.at(s);
    }
}

void frmMagicSquares::LoadWorksheetSettings()
{
    const QString bases[magic::kSquares] = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("5"),
                                            QStringLiteral("7")};
    // Selecting the size option would run its click handler, which resets and generates. The flag
    // holds that back and is put back to its former value, not simply cleared, so a load already
    // in progress keeps it set.
    const bool loading = App().IsLoading;
    App().IsLoading = true;
    optSquareSize[0].setValue(true);
    for (int s = 1; s <= magic::kSquares; ++s) {
        square(s).base->setText(bases[s - 1]);
        square(s).increment->setText(QStringLiteral("1"));
    }
    App().IsLoading = loading;
}

void frmMagicSquares::ClearControls()
{
    for (int s = 1; s <= magic::kSquares; ++s) {
        Square& sq = square(s);
        // Hiding what the larger size used keeps cells 10 to 16 and the fifth lines from staying
        // behind when 3 x 3 is chosen. Member 1 is needed at either size and is left alone.
        for (int i = 2; i <= 5; ++i) {
            sq.v[static_cast<std::size_t>(i)]->setVisible(false);
            sq.h[static_cast<std::size_t>(i)]->setVisible(false);
        }
        for (int k = 2; k <= 16; ++k)
            sq.number[static_cast<std::size_t>(k)]->setVisible(false);
    }
    picWorksheet()->cls();
}

void frmMagicSquares::DrawGrids()
{
    const auto& page = WS().Page();
    // Each grid takes half the area less its margins. In an area 540 wide and 700 high a grid is
    // 252 by 323: an upper one runs from 6 to 329, which leaves 21 for its label above the middle
    // at 350, and a right-hand one ends at 270 + 18 + 252 = 540, the area's edge.
    const double w = page.sngWrkSpcWidth / 2.0 - 18;
    const double h = page.sngWrkSpcHeight / 2.0 - 27;
    const int n = SquareSize() == 3 ? 3 : 4;
    for (int s = 1; s <= magic::kSquares; ++s) {
        Square& sq = square(s);
        const double left = (s == 1 || s == 3) ? page.sngWrkSpcLeft + 9 : page.sngWrkSpcCenterW + 18;
        const double top = (s == 1 || s == 2) ? page.sngWrkSpcTop + 6 : page.sngWrkSpcCenterH + 6;
        DrawGrid(w, h, left, top, n, n, ElementArray{&host(), vLines(s)}, ElementArray{&host(), hLines(s)},
                 ElementArray{&host(), squareCells(s)});
        Label* number = sq.squareNumber;
        number->setCaption(QString::number(s));
        // The number and the label take their places from the grid's first lines, so DrawGrid must
        // have set those lines before.
        number->move(sq.v[1]->x1() - number->width() - 3, sq.v[1]->y1());
        number->setVisible(true);
        sq.magicLabel->move(sq.h[1]->x1(), sq.v[1]->y2() + 1.5);
        sq.magicLabel->setVisible(true);
    }
}

void frmMagicSquares::FinalLayout()
{
    // The cell shapes have to be in place before the numbers are aligned in them.
    DrawGridsIfOpening();
    const int count = SquareSize() == 3 ? 9 : 16;
    for (int s = 1; s <= magic::kSquares; ++s) {
        runStep("FinalLayout", [&] {
            AlignLabelsInCells(ElementArray{&host(), numberArray(s)}, ElementArray{&host(), squareCells(s)}, count, 1,
                               0);
            // Only the cells of the current size are shown again; ClearControls hid the rest.
            for (int k = 1; k <= count; ++k)
                square(s).number[static_cast<std::size_t>(k)]->setVisible(true);
        });
    }
    runStep("FinalLayout", [&] { FitMagicLabels(); });
    // Centring follows the fitting of the labels, whose final height counts in the block being
    // centred.
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    picWorksheet()->setVisible(true);
}

// ---- Generation -----------------------------------------------------------------------------

void frmMagicSquares::ValidateRanges()
{
    // The boxes of squares 1 and 2 only; Questions repairs the others.
    runStep("ValidateRanges", [&] { ValidateTextBoxRange(txtStartNum, 2, 0, 0, 0); });
    // The text boxes are checked before Questions reads them as numbers.
    runStep("ValidateRanges", [&] { ValidateTextBoxRange(txtStep, 2, 0, 0, 0); });
}

void frmMagicSquares::Questions()
{
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    for (int s = 1; s <= magic::kSquares; ++s) {
        // A box whose text is no number gets a usable one written into it, so the panel agrees
        // with the square built below. A bad base becomes s + 1, so 4 for square 3, which is not
        // the panel's starting value of 5.
        if (!magic::BoxNumber(square(s).increment->text()))
            square(s).increment->setText(QStringLiteral("1"));
        if (!magic::BoxNumber(square(s).base->text()))
            square(s).base->setText(QString::number(s + 1));
    }
    const int n = SquareSize();
    // With no size chosen the loop does not run and the captions stay as they were.
    for (int s = 1; s <= magic::kSquares && n != 0; ++s)
        runStep("BuildSquare", [&] { n == 3 ? BuildSquare3x3(s) : BuildSquare4x4(s); });
}

void frmMagicSquares::BuildSquare3x3(int s)
{
    rng().reseedFromClock();
    // One draw picks a whole arrangement of the square, and the base and increment only scale it.
    // The numbers are not drawn singly, which could not keep the rows, columns and diagonals
    // equal.
    const auto& offsets = magic::Offsets3x3(DrawBelow(magic::kArrangements3));
    Square& sq = square(s);
    const float b = magic::BoxNumber(sq.base->text()).value_or(0);
    const float c = magic::BoxNumber(sq.increment->text()).value_or(1);
    // Cells count from 1 and the offsets from 0, hence k - 1.
    for (int k = 1; k <= 9; ++k)
        sq.number[static_cast<std::size_t>(k)]->setCaption(
            magic::CellText(magic::Value3x3(b, c, offsets[static_cast<std::size_t>(k - 1)])));
}

void frmMagicSquares::BuildSquare4x4(int s)
{
    // Seeded for the first square alone; squares 2 to 4 draw on from the same sequence.
    if (s == 1)
        rng().reseedFromClock();
    const auto& entries = magic::Entries4x4(DrawBelow(magic::kArrangements4));
    Square& sq = square(s);
    // Questions has already repaired both boxes, so the fallbacks 0 and 1 matter only if this is
    // called without it.
    const float b = magic::BoxNumber(sq.base->text()).value_or(0);
    const float c = magic::BoxNumber(sq.increment->text()).value_or(1);
    for (int k = 1; k <= 16; ++k)
        sq.number[static_cast<std::size_t>(k)]->setCaption(
            magic::CellText(magic::Value4x4(b, c, entries[static_cast<std::size_t>(k - 1)])));
}

// ---- Hiding and showing numbers -------------------------------------------------------------

bool frmMagicSquares::IsHidden(const Label* number) const { return Val(number->tag()) == 2; }

// Switches a clicked number between hidden and shown, changing colour and tag together. The
// present colour decides which way, so a blank that the answer key has coloured turns white again
// and stays marked hidden. A label that belongs to no square is ignored.
void frmMagicSquares::PageLabelClicked(Label* label)
{
    for (int s = 1; s <= magic::kSquares; ++s) {
        const auto& numbers = square(s).number;
        // The search skips element 0, as the numbers are kept from 1.
        if (std::find(numbers.begin() + 1, numbers.end(), label) == numbers.end())
            continue;
        if (label->foreColor() == kVbWhite) {
            label->setForeColor(WS().Font().lngColor);
            label->setTag(kShownTag);
        } else {
            label->setForeColor(kVbWhite);
            label->setTag(kHiddenTag);
        }
        return;
    }
}

void frmMagicSquares::HideRandomNumbers()
{
    rng().reseedFromClock();
    const int n = SquareSize() == 3 ? 9 : SquareSize() == 4 ? 16 : 0;
    if (n == 0)
        return;
    for (int s = 1; s <= magic::kSquares; ++s) {
        // Each click hides at most one more number in each square. Draws that hit a hidden cell
        // are repeated, up to 39 times, so the loop ends even when the whole square is hidden.
        // With one of nine cells left, even draws miss it about once in a hundred clicks,
        // (8/9)^39, and that square then stays as it is.
        for (int draw = 0; draw < 39; ++draw) {
            Label* number = square(s).number[static_cast<std::size_t>(DrawBelow(n) + 1)];
            if (Val(number->tag()) == 1) {
                number->setTag(kHiddenTag);
                number->setForeColor(kVbWhite);
                break;
            }
        }
    }
}

void frmMagicSquares::ResetNumbers()
{
    // Each statement runs under its own guard: an error is reported and the next statement still
    // runs, so one failing label does not keep the others from being reset.
    auto guarded = [](const std::function<void()>& statement) {
        try {
            statement();
        } catch (const VbError& e) {
            ReportError(QStringLiteral("frmMagicSquares"), QStringLiteral("ResetNumbers"), e.number, e.description, 0);
        } catch (const std::exception& e) {
            ReportError(QStringLiteral("frmMagicSquares"), QStringLiteral("ResetNumbers"), 5,
                        QString::fromLocal8Bit(e.what()), 0);
        }
    };
    // Black, should reading the font's colour fail.
    VbColor color = 0;
    guarded([&] { color = WS().Font().lngColor; });
    // All 16 cells are reset even for 3 x 3, so no mark survives in cells that a later 4 x 4
    // square shows.
    for (int i = 1; i <= 16; ++i) {
        for (int s = 1; s <= magic::kSquares; ++s)
            guarded([&] { square(s).number.at(static_cast<std::size_t>(i))->setTag(kShownTag); });
        for (int s = 1; s <= magic::kSquares; ++s)
            guarded([&] { square(s).number.at(static_cast<std::size_t>(i))->setForeColor(color); });
    }
}

// ---- Answers --------------------------------------------------------------------------------

void frmMagicSquares::CaptionMagicLabels(const std::array<QString, magic::kSquares>& numbers)
{
    // An empty entry in numbers gives the bare label for the worksheet; "24" gives "Magic Number:
    // 24" for the key.
    const QString text = MagicLabelText();
    for (int s = 1; s <= magic::kSquares; ++s) {
        Square& sq = square(s);
        // The labels are null until BindPage has run, and ClearAnswers may come through here
        // earlier.
        if (!sq.magicLabel)
            continue;
        const QString& number = numbers[static_cast<std::size_t>(s - 1)];
        // Unwrapped first: a caption wraps afresh within its grid's width.
        Label& label = *sq.magicLabel;
        label.setWordWrap(false);
        label.setCaption(QString());
        label.setCaption(number.isEmpty() ? text : text + QLatin1Char(' ') + number);
        // The width is that of the grid's top line, so the grid has to be drawn before the
        // captions are wrapped.
        WrapWithin(&label, sq.h[1]->x2() - sq.h[1]->x1(), QString());
    }
}

void frmMagicSquares::FitMagicLabels()
{
    // The size is decided by the answer key's captions, the longer, so that the worksheet and
    // the key print their labels alike.
    const std::array<QString, magic::kSquares> key = MagicNumbersOfSquares();
    FitBySize(ArrayLabels({lblMagicNumber}), [&] {
        CaptionMagicLabels(key);
        // A label that wraps to more lines than the band of 19.5 holds rejects the size, and one
        // such label does so for all four squares.
        for (int s = 1; s <= magic::kSquares; ++s)
            if (square(s).magicLabel->height() > kLabelBand)
                return false;
        return true;
    });
    // The key's captions served for measuring only; the worksheet goes back to the bare text at
    // the size found.
    CaptionMagicLabels({});
}

// Works from the captions, not the colours, so hidden numbers count like the others. An entry is
// empty when no size is chosen or the captions give no number.
std::array<QString, magic::kSquares> frmMagicSquares::MagicNumbersOfSquares() const
{
    std::array<QString, magic::kSquares> magicNumbers;
    const int n = SquareSize();
    for (int s = 1; s <= magic::kSquares; ++s) {
        const auto& numbers = square(s).number;
        std::optional<QString> magic;
        // The centre is enough for 3 x 3, as the sum of such a magic square is three times its
        // centre: 8 in the middle means 24. For 4 x 4 the top row is passed, and any row has the
        // same sum.
        if (n == 3)
            magic = magic::MagicNumber3x3(numbers[5]->caption());
        else if (n == 4)
            magic = magic::MagicNumber4x4(
                {numbers[1]->caption(), numbers[2]->caption(), numbers[3]->caption(), numbers[4]->caption()});
        magicNumbers[static_cast<std::size_t>(s - 1)] = magic.value_or(QString());
    }
    return magicNumbers;
}

void frmMagicSquares::SetMagicNumbers() { m_magic = MagicNumbersOfSquares(); }

void frmMagicSquares::Answers()
{
    // Hidden numbers appear in the answer colour, which sets them apart from those printed on the
    // worksheet.
    const VbColor color = GetAnswerColor(App().OptionSettings.AnswerColor);
    // Stores the numbers before they are captioned below.
    runStep("SetMagicNumbers", [&] { SetMagicNumbers(); });
    // Numbers that are no numbers (a damaged file) leave the label as it stands bare.
    CaptionMagicLabels(m_magic);
    // White text is the test here and the tags are left alone, since ClearAnswers needs them to
    // find the blanks again.
    for (int i = 1; i <= 16; ++i)
        for (int s = 1; s <= magic::kSquares; ++s)
            if (Label* number = square(s).number[static_cast<std::size_t>(i)]; number->foreColor() == kVbWhite)
                number->setForeColor(color);
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void frmMagicSquares::ClearAnswers()
{
    // The reverse of Answers: the tag tells which numbers were blanks, and these turn white again.
    // Unbound labels are skipped, as Questions calls this before it fills the cells.
    for (int i = 1; i <= 16; ++i)
        for (int s = 1; s <= magic::kSquares; ++s)
            if (Label* number = square(s).number[static_cast<std::size_t>(i)]; number && IsHidden(number))
                number->setForeColor(kVbWhite);
    // An empty array takes the magic numbers off the labels and leaves their text.
    CaptionMagicLabels({});
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

}  // namespace tv
