/*
 * Draws up to ten number lines, each with its own units, start and step taken from a grid of
 * boxes. The options given to the constructor decide whether the step is the increment between
 * numbers or the parts each unit is cut into. DrawLines reads the boxes, keeps the values in tags
 * on linHorizontal(k), writes the captions and shows the elements; placeLines reads the tags back
 * and gives the elements their places. Ticks and unit labels are two pools that the lines use up
 * one after the other, so both methods must count through them alike. FinalLayout runs placeLines
 * after the drawing, through the size fitting when numbers are visible.
 */
#include "worksheets/numeration/NumberLineForm.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/PanelParts.h"
#include "worksheets/tables/TableMath.h"

namespace tv {

namespace {

// These names both make the controls and bind their arrays, so each pair of uses must stay the
// same. buildGrid also compares the address of kStart.
const QString kUnits = QStringLiteral("txtUnits");
const QString kStart = QStringLiteral("txtStartAt");
const QString kNumbers = QStringLiteral("chkNumbers");
const QString kHorizontalLine = QStringLiteral("linHorizontal");
const QString kTick = QStringLiteral("linVertical");
const QString kUnitLabel = QStringLiteral("lblLineUnit");

// The tags on linHorizontal(k) that keep the values line k was drawn with.
const QString kUnitsTag = QStringLiteral("Units");
const QString kStartTag = QStringLiteral("Start");
const QString kStepTag = QStringLiteral("Step");

// The count of lines and of grid rows alike: row k of the boxes sets line k.
constexpr int kLines = 10;
// Ticks reach this far above and below their line. The longer half is for whole units, and only
// where units are cut into parts.
constexpr double kTickHalf = 2.25;
constexpr double kWholeTickHalf = 3.75;

// Rows of the "Line Settings" grid (twips inside its frame).
constexpr int kGridTop = 560;
constexpr int kRowHeight = 360;

// The frame's values both kinds of line share: one to ten lines, no answers, no answer
// lines, no questions-per-row or numbering options; drawing keeps the answer-key mark, and
// a new header draws the lines again.
NumerationForm::WindowValues lineWindowValues(bool hourglass)
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = kLines;
    v.questionArrays = {kHorizontalLine};
    v.answerArrays = {};
    v.hourglassInGenerate = hourglass;
    v.questionsClearAnswers = false;
    v.adjustGenerates = true;
    v.answerLineOption = false;
    v.layoutOptions = false;
    return v;
}

}  // namespace

// The base is built before m_options, so it reads hourglassInGenerate before the options are moved
// away. buildGrid() reads m_options and so has to wait for the body.
NumberLineForm::NumberLineForm(const WorksheetTypeInfo& type, LineOptions options, QWidget* parent)
    : NumerationForm(type, lineWindowValues(options.hourglassInGenerate), parent), m_options(std::move(options))
{
    if (TextBox* count = txtQuestions()) {
        count->setMaxLength(3);
        count->setAlignment(vbCenter);
    }
    buildGrid();

    auto* setAll = host().add<CommandButton>(QStringLiteral("cmdSetAllLines"), fraTab(0));
    setAll->setCaption(QStringLiteral("Set All Same as Line 1"));
    setAll->setToolTipText(QStringLiteral("Set all lines same as line 1."));
    // The settings frame ends at 600 + 560 + 10 * 360 + 120 = 4880, so the button at 4920 stands
    // just below it. A change of row height or line count moves that edge.
    setAll->move(180, 4920, 2400, 400);
    setAll->onClick = [this](CommandButton&) {
        runStep("cmdSetAllLines", [&] {
            for (int k = 2; k <= kLines; ++k) {
                txtUnits[k].setText(txtUnits[1].text());
                txtStartAt[k].setText(txtStartAt[1].text());
                txtStep[k].setText(txtStep[1].text());
            }
        });
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    AddGenerateCheckBox(kNumbers, 0, fraTab(0), QStringLiteral("Show Unit Numbers"),
                        QStringLiteral("Unit numbers are shown on each line."), 180, 5460, 2400, 300);
    chkNumbers = &BindOne<CheckBox>(kNumbers);
    {
        const LoadingGuard designing;
        chkNumbers->setValue(vbChecked);
    }

    if (QLabel* none = AddPanelText(fraTab(1), kNoOptionsText, 120, 240, 2500, 800, true))
        none->setObjectName(QStringLiteral("lblNoOptions"));

    // Only element 1 of each array is made here; LoadControls brings the ticks and unit labels up
    // to the sizes the options give.
    AddQuestionLine(kHorizontalLine);
    AddQuestionLine(kTick);
    Label* unit = AddQuestionLabel(kUnitLabel, QStringLiteral("0"));
    PageFont font = unit->font();
    font.bold = false;
    unit->setFont(font);

    lblLineUnit = Bind<Label>(kUnitLabel);
    linHorizontal = Bind<Line>(kHorizontalLine);
    linVertical = Bind<Line>(kTick);
}

void NumberLineForm::buildGrid()
{
    const LineOptions& o = m_options;
    Frame* grid = AddFrame(QStringLiteral("fraLineSettings"), fraTab(0), QStringLiteral("Line Settings"), 60, 600, 2680,
                           kGridTop + kLines * kRowHeight + 120);
    // The empty third head is filled with the caption from the options, since the meaning of that
    // column differs between the kinds of line.
    const char* heads[] = {"Units", "Start", nullptr};
    // Each head reaches to the next one; the last, which may be longer than its column
    // ("Increment"), ends at the frame's edge.
    const int columns[] = {480, 1140, 1700};
    // The first head ends at 480 + 640 = 1120, short of 1140, the second at 1680, short of 1700,
    // and the last at 2640, inside the frame's 2680.
    const int widths[] = {640, 540, 940};
    for (int c = 0; c < 3; ++c) {
        const QString head = heads[c] ? QString::fromLatin1(heads[c]) : o.stepCaption;
        if (QLabel* caption = AddPanelText(grid, head, columns[c], 260, widths[c], 260)) {
            caption->setObjectName(QStringLiteral("Label1_%1").arg(c));
            // Set to the right, so that a caption of any length ends near its boxes, which stand
            // from 2000 to 2540.
            if (c == 2)
                caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
    }
    // Holds references, so each text must outlive the table: they are constants of the file,
    // members of m_options, or the local `zero`, which is named for that reason.
    struct Column {
        const QString& name;
        const QString& designed;
        const QString& tip;
        int maxLength;
        int left, width;
    };
    const QString zero = QStringLiteral("0");
    const Column boxes[] = {{kUnits, o.unitsDesigned, o.unitsTip, o.unitsMaxLength, 480, 540},
                            {kStart, zero, o.startTip, o.startMaxLength, 1140, 600},
                            {o.stepBox, o.stepDesigned, o.stepTip, o.stepMaxLength, 2000, 540}};
    for (int k = 1; k <= kLines; ++k) {
        const int top = kGridTop + (k - 1) * kRowHeight;
        // The heads took Label1_0 to Label1_2, so row k goes on with k + 2, from Label1_3 to
        // Label1_12.
        if (QLabel* row = AddPanelText(grid, QString::number(k), 120, top + 30, 320, 260))
            row->setObjectName(QStringLiteral("Label1_%1").arg(k + 2));
        for (const Column& c : boxes) {
            auto* box = host().addAt<TextBox>(c.name, k, grid);
            box->move(c.left, top, c.width, 300);
            box->setText(c.designed);
            box->setMaxLength(c.maxLength);
            box->setToolTipText(c.tip);
            // Compares addresses, not texts, which works because the column refers to kStart
            // itself. A start may be negative and needs its own key filter; units and steps take
            // digits only.
            if (&c.name == &kStart)
                box->onKeyPress = [](TextBox& b, int& key) { RangeKeyFilter(b, key); };
            else
                box->onKeyPress = [](TextBox&, int& key) { DigitsOnly(key); };
            SelectOnFocus(box, 12);
        }
        // The list of pictures may be shorter than the ten rows; rows past its end get none. The
        // picture stands between the start box, which ends at 1740, and the step box at 2000.
        if (std::size_t(k - 1) < o.signPictures.size())
            AddPanelPicture(host(), QStringLiteral("imgPosNeg"), o.signPictures[std::size_t(k - 1)], grid, pictures::PosNeg,
                            QString(), 1760, top + 30);
    }
    txtUnits = Bind<TextBox>(kUnits);
    txtStartAt = Bind<TextBox>(kStart);
    txtStep = Bind<TextBox>(o.stepBox);
    // Units above the most, and a fraction above the most parts, become the most as the
    // teacher types them.
    auto keepAtMost = [](int most) {
        // With a most of 20, a typed 25 becomes 20. Setting the text may call this again, but the
        // new value is not above the most, so it ends there. Values that are too small stay, as a
        // 1 may be the first figure of 12; BoxValues raises them when it reads the box.
        return [most](TextBox& b) {
            if (IsNumeric(b.text()) && CDbl(b.text()) > most)
                b.setText(QString::number(most));
        };
    };
    for (int k = 1; k <= kLines; ++k) {
        txtUnits[k].onChange = keepAtMost(o.unitsMax);
        // Only parts are held while typing; an increment is held to stepMax when BoxValues reads
        // it.
        if (o.stepIsParts)
            txtStep[k].onChange = keepAtMost(o.stepMax);
    }
}

// ---- Values -----------------------------------------------------------------------------

long long NumberLineForm::LargestStart(int maxLength)
{
    // The largest number of maxLength figures: for 3, 10 * 10 * 10 - 1 = 999.
    long long v = 1;
    for (int i = 0; i < maxLength; ++i)
        v *= 10;
    return v - 1;
}

// The minus sign takes one of the characters, so a box of 3 goes down to -99.
long long NumberLineForm::SmallestStart(int maxLength) { return -LargestStart(maxLength - 1); }

NumberLineForm::LineValues NumberLineForm::BoxValues(int k) const
{
    const LineOptions& o = m_options;
    LineValues v;
    // Clamped as a long long before it is narrowed, so a very long number cannot overflow the int.
    // At least two units are kept, which also keeps the tick spacing in placeLines from dividing
    // by zero.
    v.units = int(std::clamp<long long>(WholeNumberOfBox(txtUnits[k].text(), 2), 2, o.unitsMax));
    v.start = std::clamp(WholeNumberOfBox(txtStartAt[k].text(), 1), SmallestStart(o.startMaxLength),
                         LargestStart(o.startMaxLength));
    v.step = int(std::clamp<long long>(WholeNumberOfBox(txtStep[k].text(), 1), 1, o.stepMax));
    return v;
}

NumberLineForm::LineValues NumberLineForm::DrawnValues(int k) const
{
    const Line* line = linHorizontal.at(k);
    // A line without a Units tag has no kept values, so the boxes stand in. Otherwise the tags
    // win, because a box may have been edited since the line was drawn, and its new values would
    // no longer match the labels on the page.
    if (!line || line->tagValue(kUnitsTag).isEmpty())
        return BoxValues(k);
    const LineOptions& o = m_options;
    LineValues v;
    // Tags are text and are held to the same limits as the boxes: a Units tag that is no number
    // reads as 0 and becomes 2.
    v.units = std::clamp(line->tagValue(kUnitsTag).toInt(), 2, o.unitsMax);
    v.start = std::clamp(line->tagValue(kStartTag).toLongLong(), SmallestStart(o.startMaxLength),
                         LargestStart(o.startMaxLength));
    v.step = std::clamp(line->tagValue(kStepTag).toInt(), 1, o.stepMax);
    return v;
}

int NumberLineForm::TickCount(const LineValues& v) const
{
    // One tick more than there are spaces: 4 units in 3 parts give 13 ticks, while 4 units with an
    // increment of 3 give 5.
    return (m_options.stepIsParts ? v.units * v.step : v.units) + 1;
}

int NumberLineForm::lineCount() { return std::clamp<int>(WS().Page().intQuestions, 0, kLines); }

// ---- Steps ------------------------------------------------------------------------------

void NumberLineForm::LoadControls()
{
    NumerationForm::LoadControls();
    // The base class is given only linHorizontal as a question array, so the two pools are loaded
    // here. DrawLines counts through them without a check: maxTicks and maxLabels must cover ten
    // lines at the largest units and parts, which for 20 units means 10 * 21 = 210 labels.
    LoadArrays({linVertical}, m_options.maxTicks);
    LoadArrays({lblLineUnit}, m_options.maxLabels);
}

void NumberLineForm::ClearControls()
{
    NumerationForm::ClearControls();
    ShowArrays({linVertical}, m_options.maxTicks, false);
    ShowArrays({lblLineUnit}, m_options.maxLabels, false);
}

void NumberLineForm::ValidateRanges()
{
    const LineOptions& o = m_options;
    ValidateTextBoxRange(txtUnits, kLines, 2, o.unitsMax, 1);
    ValidateTextBoxRange(txtStartAt, kLines, 0, 0, 1);
    ValidateTextBoxRange(txtStep, kLines, 1, o.stepIsParts ? o.stepMax : 0, 1);
    // A start that is no number (a "-" after its first figure) starts the line at 1.
    RangeDefaultsIfNotNumeric(txtStartAt, QStringList(kLines, QStringLiteral("1")), 1);
}

void NumberLineForm::DrawLines()
{
    const int n = lineCount();
    const bool numbers = chkNumbers->value() == vbChecked;
    // The last tick and label used. They run on from line to line: a first line of 4 units in 3
    // parts takes ticks 1 to 13 and labels 1 to 5, and the next begins at 14 and 6.
    int t = 0, s = 0;
    for (int k = 1; k <= n; ++k) {
        const LineValues v = BoxValues(k);
        Line& line = linHorizontal[k];
        // Keeps the values after clamping, so that DrawnValues returns just what the ticks and
        // captions below were made from.
        line.setTagValue(kUnitsTag, QString::number(v.units));
        line.setTagValue(kStartTag, QString::number(v.start));
        line.setTagValue(kStepTag, QString::number(v.step));
        line.setVisible(true);
        for (int j = 0, m = TickCount(v); j < m; ++j)
            linVertical[++t].setVisible(true);
        // Every tick numbered by the increment, or the whole units counted from the start.
        const long long each = m_options.stepIsParts ? 1 : v.step;
        for (int j = 0; j <= v.units; ++j) {
            Label& label = lblLineUnit[++s];
            // With start 5, increment 10 and 3 units the captions are 5, 15, 25 and 35; with
            // parts, whatever their number, they are 5, 6, 7 and 8. They are written even when the
            // numbers are hidden.
            label.setCaption(QString::number(v.start + j * each));
            label.setVisible(numbers);
        }
    }
    m_tickCount = t;
    // What an earlier drawing showed beyond these lines goes (a page set up again redraws
    // from the boxes without clearing first).
    for (int i = n + 1; i <= kLines; ++i)
        linHorizontal[i].setVisible(false);
    for (int i = t + 1; i <= m_options.maxTicks; ++i)
        linVertical[i].setVisible(false);
    for (int i = s + 1; i <= m_options.maxLabels; ++i)
        lblLineUnit[i].setVisible(false);
}

// Places everything `drop` below the top of the question area and returns whether the numbers have
// room at their present size. It goes on after finding a clash, so the page is completely placed
// even when the answer is false.
bool NumberLineForm::placeLines(double drop)
{
    const clsPage& page = WS().Page();
    const double L = page.sngWrkSpcLeft, T = page.sngWrkSpcTop, W = page.sngWrkSpcWidth, H = page.sngWrkSpcHeight;
    const int n = lineCount();
    std::vector<LineValues> lines;
    for (int k = 1; k <= n; ++k)
        lines.push_back(DrawnValues(k));

    // The ends all lines share: in further where a first or last number would reach out.
    double x0 = L + 12;
    // With W = 500 the lines end at L + 497, 3 short of the right edge.
    double x1 = L + 12 + RoundHalfEven(W - 15);
    // Here s is the first label of line k, moved on by units + 1 for each line, and s + units is
    // its last.
    for (int k = 1, s = 1; k <= n; s += lines[std::size_t(k - 1)].units + 1, ++k) {
        const Label* first = lblLineUnit.at(s);
        const Label* last = lblLineUnit.at(s + lines[std::size_t(k - 1)].units);
        // End numbers are centred on the end ticks, so half their width must fit inside the work
        // space. Hidden numbers take no room.
        if (first && first->visible())
            x0 = std::max(x0, L + first->width() / 2);
        if (last && last->visible())
            x1 = std::min(x1, L + W - last->width() / 2);
    }
    const double a = x1 - x0;

    bool apart = true;
    double below = 0;  // how far the numbers reach below their line
    int t = 0, s = 0;
    for (int k = 1; k <= n; ++k) {
        const LineValues& v = lines[std::size_t(k - 1)];
        // The lines share the height evenly: with H = 600 and n = 10 they are 60 apart, the first
        // 6 below the top.
        const double y = T + drop + 6 + (k - 1) * H / n;
        linHorizontal[k].setPoints(x0, y, x1, y);
        lblNumber[k].move(L, y - 5);
        const int m = TickCount(v) - 1;
        const int perUnit = m_options.stepIsParts ? v.step : 1;
        double previousRight = 0;
        for (int j = 0; j <= m; ++j) {
            const double x = x0 + (a / m) * j;
            // With 3 parts, ticks 0, 3, 6 and so on are whole units; with an increment perUnit is
            // 1 and every tick is whole.
            const bool whole = j % perUnit == 0;
            const double half = m_options.stepIsParts && whole ? kWholeTickHalf : kTickHalf;
            linVertical[++t].setPoints(x, y - half, x, y + half);
            // A tick inside a unit takes no label, so s moves on by units + 1 a line, just as in
            // DrawLines.
            if (!whole)
                continue;
            Label& label = lblLineUnit[++s];
            label.move(x - label.width() / 2, y + half);
            if (label.visible()) {
                if (j > 0 && label.left() < previousRight + kLabelGap)
                    apart = false;
                previousRight = label.left() + label.width();
                // Keeps the deepest reach over all the lines, since the two height checks below
                // use one value for the whole page.
                below = std::max(below, half + label.height());
            }
        }
    }
    m_tickCount = t;
    // Each line's numbers stay above the next line's ticks and the ring of its number, and
    // the last line's inside the question area (a page turned across has little height).
    if (n >= 2 && H / n < below + kAboveLine + kLabelGap)
        apart = false;
    // With H = 300 and n = 10 the last line is at 276, so its numbers may reach 24 below it.
    if (n >= 1 && 6 + (n - 1) * H / n + below > H)
        apart = false;
    return apart;
}

void NumberLineForm::FinalLayout()
{
    runStep("FinalLayout", [&] {
        // Numbering follows placeLines, which moves lblNumber(k) beside its line, and is needed
        // again whenever the lines are placed anew.
        const auto number = [&] {
            SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, lineCount(), 1, NumberingByRow,
                                 WS().Font().lngColor);
        };
        picWorksheet()->cls();
        std::vector<Label*> labels;
        // Only visible numbers can clash. With none, a single placement is enough and its answer
        // is not needed.
        for (int s = 1; s <= m_options.maxLabels; ++s)
            if (Label* l = lblLineUnit.at(s); l && l->visible())
                labels.push_back(l);
        if (labels.empty())
            placeLines(0);
        else
            FitBySize(labels, [&] { return placeLines(0); });
        number();
        // Laid out from the top of the question area, the lines are placed again, at the
        // size found, as much lower as stands them in its middle.
        if (const double drop = QuestionBlockDrop(*this); drop != 0) {
            // Clears the page picture before the second placement, so that nothing drawn for the
            // first positions stays behind.
            picWorksheet()->cls();
            placeLines(drop);
            number();
        }
    });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
