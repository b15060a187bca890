#include "worksheets/numeration/frmCounting.h"

#include <QStringView>
#include <algorithm>

#include "app/AppState.h"
#include "app/Appliers.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/PanelImage.h"
#include "platform/page/PageElements.h"
#include "platform/page/Fonts.h"
#include "platform/page/Pictures.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/ElementNames.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {

const QString kCountBy = QStringLiteral("lblCountBy");
const QString kLetterCell = QStringLiteral("lblLetter1");
const QString kSquare = QStringLiteral("shpSquare");
const QString kTop = QStringLiteral("linSquare1T");
const QString kBottom = QStringLiteral("linSquare1B");
const QString kLeft = QStringLiteral("linSquare1L");
const QString kRight = QStringLiteral("linSquare1R");
const QString kState = QStringLiteral("Setting1");

// Squares stand this far right of the work space's left edge (the row numbers go there),
// this tall, this far below their row number's top.
constexpr double kIndent = 12;
constexpr double kSquareHeight = 15;
constexpr double kBelowNumber = 1.5;
// Captions are set this much smaller than the worksheet's font; rows too close for a
// caption and a square of full height keep this room between a row's squares and the next
// row's caption, with squares no lower than this.
constexpr double kCaptionSmaller = 1.5;
constexpr double kRowClearance = 0.5;
// A caption stands up to this far above its squares, so that its descenders keep off their top.
constexpr double kCaptionGap = 1;
constexpr double kLowestSquare = 8;
// The caption editor's box: this much wider than its caption; an emptied caption stays
// this wide, light grey, so that it can still be clicked.
constexpr double kEditorExtra = 9;
constexpr double kEmptyCaptionWidth = 6;
constexpr VbColor kEmptyCaptionColor = 0xE0E0E0;
// Twips to the page unit in the widgets hosted on the page.
constexpr double kTwipsPerUnit = 20;
// What the boxes take: Count By three digits, From four characters with a minus in front.
constexpr double kLargestStep = 999;
constexpr double kLowestStart = -999;
constexpr double kHighestStart = 9999;

NumerationForm::WindowValues countingValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("10");
    v.maxQuestions = frmCounting::kRows;
    v.questionArrays = {kCountBy};
    v.answerArrays = {};
    v.defaultPerRow = 1;
    // The rows are the squares: no answer lines, no per-row or numbering options.
    v.answerLineOption = false;
    v.layoutHidesAnswerLines = false;
    v.layoutOptions = false;
    // A new header or footer makes new rows.
    v.adjustGenerates = true;
    return v;
}

// A whole number of a box as the rows use it (1 for a text that is no number).
double boxValue(const QString& text) { return IsNumeric(text) ? Int(CDbl(text)) : 1; }

// A text of digits, with a minus sign in front when `minus` allows it.
bool wholeNumberText(QStringView text, bool minus)
{
    if (minus && text.startsWith(u'-'))
        text = text.mid(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

frmCounting::frmCounting(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, countingValues(), parent)
{
    BuildPanel();

    Label* caption = AddQuestionLabel(kCountBy, QStringLiteral("Count by 1 from 1 to 10"));
    caption->setBackStyle(BackStyle::Opaque);
    caption->setBackColor(kVbWhite);
    Label* cell = AddQuestionLabel(kLetterCell, QStringLiteral("0"));
    cell->setBorderStyle(BorderStyle::FixedSingle);
    auto* square = host().addAt<Shape>(kSquare, 1, picWorksheet());
    square->setBorderStyle(LineStyle::Transparent);
    square->setFillStyle(FillStyle::Transparent);
    square->setVisible(false);
    for (const QString& edge : {kTop, kBottom, kLeft, kRight})
        AddQuestionLine(edge);

    // The caption editor: a box on the page with the text box filling it; never printed.
    picEdit = host().add<PictureBox>(QStringLiteral("picEdit"), picWorksheet());
    picEdit->move(0, 0, 60, 12);
    picEdit->setVisible(false);
    txtEdit = host().add<TextBox>(QStringLiteral("txtEdit"), picEdit);
    if (QWidget* area = canvas()->widgetFor(picEdit); area && txtEdit->widget())
        txtEdit->widget()->setParent(area);
    txtEdit->move(0, 0, 1200, 240);
    txtEdit->setVisible(true);
    txtEdit->setBeepOnDroppedKey(false);
    txtEdit->onChange = [this](TextBox&) { runStep("txtEdit_Change", [&] { EditorChanged(); }); };
    txtEdit->onKeyPress = [](TextBox&, int& k) {
        if (k == 13 || k == 10)
            k = 0;
    };
    txtEdit->onLostFocus = [this](TextBox&) { picEdit->setVisible(false); };

    lblCountBy = Bind<Label>(u"lblCountBy");
    lblLetter1 = Bind<Label>(u"lblLetter1");
    shpSquare = Bind<Shape>(u"shpSquare");
    linSquare1T = Bind<Line>(u"linSquare1T");
    linSquare1B = Bind<Line>(u"linSquare1B");
    linSquare1L = Bind<Line>(u"linSquare1L");
    linSquare1R = Bind<Line>(u"linSquare1R");
    BindWindowValues();
}

// ---- Option panel ----------------------------------------------------------------------------

void frmCounting::BuildPanel()
{
    Frame* tab = fraTab(0);
    AddPanelText(tab, QStringLiteral("Count by"), 270, 120, 790, 260);
    AddPanelText(tab, QStringLiteral("From"), 1060, 120, 600, 260);
    AddPanelText(tab, QStringLiteral("Down"), 1890, 120, 490, 260);
    AddPanelText(tab, QStringLiteral("Up"), 2380, 120, 300, 260);
    for (int k = 0; k < kRows; ++k) {
        const int top = 420 + k * 380;
        AddPanelText(tab, QString::number(k + 1), 60, top + 30, 300, 260);

        auto* by = host().addAt<TextBox>(QStringLiteral("txtCountBy"), k, tab);
        by->setText(QString::number(k + 1));
        by->setMaxLength(3);
        by->setToolTipText(QStringLiteral("Number to count by."));
        by->move(380, top, 600, 300);
        by->onKeyPress = [](TextBox&, int& key) { DigitsOnly(key); };
        SelectOnFocus(by, 2);

        auto* from = host().addAt<TextBox>(QStringLiteral("txtFrom"), k, tab);
        from->setText(QString::number(k + 1));
        from->setMaxLength(4);
        from->setToolTipText(QStringLiteral("Number to count from."));
        from->move(1060, top, 600, 300);
        from->onKeyPress = [](TextBox& box, int& key) { RangeKeyFilter(box, key); };
        SelectOnFocus(from, 3);
        AddPanelPicture(host(), QStringLiteral("imgPosNeg"), k, tab, pictures::PosNeg,
                        QStringLiteral("Negative numbers are allowed."), 1680, top + 30);

        auto* pair = host().addAt<Frame>(QStringLiteral("fraOptions"), k, tab);
        pair->setCaption(QString());
        pair->move(1940, top - 40, 760, 360);
        auto* down = host().addAt<OptionButton>(QStringLiteral("optDown"), k, pair);
        down->setToolTipText(QStringLiteral("Count down."));
        down->move(40, 60, 300, 260);
        auto* up = host().addAt<OptionButton>(QStringLiteral("optUp"), k, pair);
        up->setToolTipText(QStringLiteral("Count up."));
        up->move(440, 60, 300, 260);
        up->setValue(true);
    }
    const int below = 420 + kRows * 380 + 80;
    auto* random = host().add<CommandButton>(QStringLiteral("cmdAutoGenerate"), tab);
    random->setCaption(QStringLiteral("&Random Generate"));
    random->setToolTipText(QStringLiteral("Generates a random set of questions."));
    random->move(60, below, 2600, 420);
    random->onClick = [this](CommandButton&) { runStep("cmdAutoGenerate_Click", [&] { RandomGenerate(); }); };
    auto* hints = host().add<CommandButton>(QStringLiteral("cmdHints"), tab);
    hints->setCaption(QStringLiteral("Hint&s"));
    hints->setToolTipText(QStringLiteral("Shows hints."));
    hints->move(60, below + 520, 1260, 420);
    hints->onClick = [this](CommandButton&) { runStep("cmdHints_Click", [&] { ShowHints(); }); };
    auto* clear = host().add<CommandButton>(QStringLiteral("cmdClearAll"), tab);
    clear->setCaption(QStringLiteral("Clear Hints"));
    clear->setToolTipText(QStringLiteral("Clears all hints."));
    clear->move(1400, below + 520, 1260, 420);
    clear->onClick = [this](CommandButton&) { runStep("cmdClearAll_Click", [&] { ClearHints(); }); };

    AddPanelText(fraTab(1), kNoOptionsText, 120, 240, 2500, 800, true);

    txtCountBy = Bind<TextBox>(u"txtCountBy");
    txtFrom = Bind<TextBox>(u"txtFrom");
    optUp = Bind<OptionButton>(u"optUp");
    optDown = Bind<OptionButton>(u"optDown");
}

// ---- Elements --------------------------------------------------------------------------------

void frmCounting::LoadControls()
{
    NumerationForm::LoadControls();
    // No cell has a border; the edge lines draw the squares.
    lblLetter1[1].setBorderStyle(BorderStyle::None);
    LoadArrays({lblLetter1, shpSquare, linSquare1T, linSquare1B, linSquare1L, linSquare1R}, kCells);
}

void frmCounting::ClearControls()
{
    NumerationForm::ClearControls();
    ShowArrays({lblLetter1, linSquare1T, linSquare1B, linSquare1L, linSquare1R}, kCells, false);
}

int frmCounting::rowCount() { return std::clamp<int>(WS().Page().intQuestions, 0, kRows); }

Label* frmCounting::cell(int row, int column) const { return lblLetter1.at(kColumns * (row - 1) + column); }

int frmCounting::GetQuestionsPerRow()
{
    WS().Page().intQuestionsPerRow = 1;
    return 1;
}

// ---- Filling the rows ------------------------------------------------------------------------

void frmCounting::ValidateRanges()
{
    for (int k = 0; k < kRows; ++k) {
        TextBox& by = txtCountBy[k];
        const QString step = by.text().trimmed();
        if (!wholeNumberText(step, false))
            by.setText(QStringLiteral("1"));
        else if (step.size() > 3)
            by.setText(QString::number(std::min(*NumberOrInfinity(step), kLargestStep)));
        TextBox& from = txtFrom[k];
        const QString start = from.text().trimmed();
        if (!wholeNumberText(start, true))
            from.setText(QStringLiteral("1"));
        else if (start.size() > 4)
            from.setText(QString::number(std::clamp(*NumberOrInfinity(start), kLowestStart, kHighestStart)));
    }
}

void frmCounting::NewQuestions()
{
    const int rows = rowCount();
    for (int r = 1; r <= rows; ++r) {
        const int k = r - 1;
        const QString fromText = txtFrom[k].text();
        const QString byText = txtCountBy[k].text();
        const double step = optUp[k].value() ? boxValue(byText) : -boxValue(byText);
        cell(r, 1)->setCaption(fromText);
        double value = boxValue(fromText);
        for (int c = 2; c <= kColumns; ++c) {
            value += step;
            cell(r, c)->setCaption(QString::number(static_cast<long long>(value)));
        }
        for (int c = 1; c <= kColumns; ++c)
            setCellState(*cell(r, c), kBlank);
        Label& caption = lblCountBy[r];
        caption.setCaption(QStringLiteral("Count by ") + byText + QStringLiteral(" from ") + fromText +
                           QStringLiteral(" to ") + cell(r, kColumns)->caption());
        caption.setAutoSize(true);
        caption.setBackColor(kVbWhite);
        caption.setVisible(true);
    }
    // The squares group their thousands; the captions keep the numbers as typed.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            cell(r, c)->setCaption(Format(boxValue(cell(r, c)->caption()), u"###,##0"));
    for (int i = 1; i <= kCells; ++i)
        if (Label* l = lblLetter1.at(i); l && l->tagValue(kState) == kBlank)
            l->setTagValue(kAnswerColor, QStringLiteral("True"));
}

// ---- Cell states -----------------------------------------------------------------------------

void frmCounting::setCellState(Label& cell, const QString& state)
{
    cell.setTagValue(kState, state);
    if (state == kHint)
        cell.setForeColor(kVbBlack);
    else
        cell.setForeColor(m_answersShown ? GetAnswerColor(App().OptionSettings.AnswerColor, WS().Font().lngColor)
                                         : kVbWhite);
}

void frmCounting::PaintCells()
{
    for (int i = 1; i <= kCells; ++i) {
        Label* l = lblLetter1.at(i);
        if (!l)
            continue;
        const QString state = l->tagValue(kState);
        if (state == kBlank || state == kHint)
            setCellState(*l, state);
    }
}

void frmCounting::AnswersExtra()
{
    m_answersShown = true;
    PaintCells();
}

void frmCounting::ClearAnswersExtra()
{
    m_answersShown = false;
    PaintCells();
}

void frmCounting::ShowHints()
{
    rng().reseedFromClock();
    const int rows = rowCount();
    for (int r = 1; r <= rows; ++r) {
        bool given = false;
        for (int draw = 0; draw < kHintDraws && !given; ++draw) {
            const int c = static_cast<int>(Int(10 * rng().next() + 1));
            Label* l = cell(r, std::clamp(c, 1, kColumns));
            if (l && l->tagValue(kState) == kBlank) {
                setCellState(*l, kHint);
                given = true;
            }
        }
        // A row whose search found no blank cell ends this round of hints.
        if (!given)
            return;
    }
}

void frmCounting::ClearHints()
{
    for (int i = 1; i <= kCells; ++i)
        if (Label* l = lblLetter1.at(i))
            setCellState(*l, kBlank);
}

void frmCounting::RandomGenerate()
{
    rng().reseedFromClock();
    for (int k = 0; k < kRows; ++k)
        txtCountBy[k].setText(QString::number(static_cast<int>(Int(10 * rng().next() + 1))));
    for (int k = 0; k < kRows; ++k) {
        const double by = boxValue(txtCountBy[k].text());
        const double from = optUp[k].value() ? Int(30 * rng().next() + 1) : Int(20 * rng().next() + 10 * by);
        txtFrom[k].setText(QString::number(static_cast<int>(from)));
    }
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
    runStep("ShowHints", [&] { ShowHints(); });
}

// ---- Clicks on the page ----------------------------------------------------------------------

void frmCounting::PageLabelClicked(Label* label)
{
    if (!label)
        return;
    if (lblLetter1.holds(label)) {
        const QString state = label->tagValue(kState);
        if (state == kBlank)
            setCellState(*label, kHint);
        else if (state == kHint)
            setCellState(*label, kBlank);
    } else if (lblCountBy.holds(label)) {
        EditCaption(*label);
    }
}

void frmCounting::EditCaption(Label& caption)
{
    txtEdit->setTagValue(u"Row", QString::number(caption.index()));
    txtEdit->setFontName(caption.fontName());
    txtEdit->setFontSize(caption.fontSize());
    txtEdit->setFontItalic(caption.fontItalic());
    txtEdit->setFontBold(caption.fontBold());
    picEdit->move(caption.left(), caption.top(), caption.width(), caption.height());
    txtEdit->move(0, 0, int(caption.width() * kTwipsPerUnit), int(caption.height() * kTwipsPerUnit));
    {
        // Filling the editor is no edit of the caption.
        const LoadingGuard filling;
        txtEdit->setText(caption.caption());
    }
    picEdit->setVisible(true);
    txtEdit->setFocus();
    txtEdit->setSelStart(0);
    txtEdit->setSelLength(0);
}

void frmCounting::EditorChanged()
{
    if (App().IsLoading)
        return;
    Label* caption = lblCountBy.at(txtEdit->tagValue(u"Row").toInt());
    if (!caption)
        return;
    const double height = caption->height();
    caption->setAutoSize(true);
    caption->setCaption(txtEdit->text());
    if (caption->caption().isEmpty()) {
        // An empty caption keeps a small grey box where it can be clicked.
        caption->setAutoSize(false);
        caption->move(caption->left(), caption->top(), kEmptyCaptionWidth, height);
        caption->setBackColor(kEmptyCaptionColor);
    } else {
        caption->setBackColor(kVbWhite);
    }
    picEdit->move(picEdit->left(), picEdit->top(), caption->width() + kEditorExtra, caption->height());
    txtEdit->move(0, 0, int((caption->width() + kEditorExtra) * kTwipsPerUnit), int(caption->height() * kTwipsPerUnit));
}

// ---- Layout ----------------------------------------------------------------------------------

void frmCounting::LayoutSquares()
{
    clsPage& page = WS().Page();
    page.intQuestionsPerRow = 1;
    const int rows = rowCount();
    if (rows < 1)
        return;
    const double rowHeight = page.sngWrkSpcHeight / rows;
    // Each row holds its caption over its squares. Where the rows stand too close for both
    // (a page turned sideways), the squares get lower and then the captions smaller, so that
    // no caption covers the squares of the row above.
    PageFont font = lblCountBy[1].font();
    const std::vector<double> sizes = FittingFontSizes(WS().Font().sngSize - kCaptionSmaller);
    double captionHeight = 0;
    // What a row leaves its squares below its caption, its gap and the clearance to the next
    // row, less a unit, as the rows stand at whole units.
    const auto squareRoom = [&] { return rowHeight - captionHeight - kCaptionGap - kRowClearance - 1; };
    for (double size : sizes) {
        font.size = size;
        m_captionSize = size;
        captionHeight = measureText(QStringLiteral("Count by"), font).height;
        if (squareRoom() >= kLowestSquare)
            break;
    }
    // The last row's squares end inside the work space too (a whole unit short of its foot,
    // as the page's positions are kept in whole units). Where even the smallest captions leave
    // less than the lowest squares, the squares get lower still, down to the height of a
    // number at that size, so that every caption keeps its gap above its squares.
    const double lastRoom = page.sngWrkSpcHeight - 5 - (rows - 1) * rowHeight - kBelowNumber - 1;
    m_squareHeight = std::clamp(std::min(squareRoom(), lastRoom), std::min(kLowestSquare, captionHeight), kSquareHeight);
    // The captions keep off their squares by what the rows have to spare, up to kCaptionGap;
    // the rows stand a whole unit lower when the last one has room below it.
    m_captionGap = std::clamp(rowHeight - captionHeight - kRowClearance - m_squareHeight - 1, 0.0, kCaptionGap);
    const double lower = lastRoom - m_squareHeight >= 1 ? 1 : 0;
    m_firstCaptionGap = m_captionGap;
    // The last square ends at the work space's right edge, taken to the whole unit the
    // page's positions keep, so that it never reaches past the edge.
    const double width = (Int(page.sngWrkSpcLeft + page.sngWrkSpcWidth) - page.sngWrkSpcLeft - kIndent) / kColumns;
    for (int r = 1; r <= rows; ++r) {
        Label& number = lblNumber[r];
        number.move(page.sngWrkSpcLeft, r == 1 ? page.sngWrkSpcTop + 5 + lower : lblNumber[r - 1].top() + rowHeight);
        number.setVisible(true);
        for (int c = 1; c <= kColumns; ++c) {
            const int i = kColumns * (r - 1) + c;
            Shape& square = shpSquare[i];
            square.setWidth(width);
            square.setHeight(m_squareHeight);
            square.move(c == 1 ? page.sngWrkSpcLeft + kIndent : shpSquare[i - 1].left() + width, number.top() + kBelowNumber);
            const double l = square.left(), t = square.top();
            Label& text = lblLetter1[i];
            const double h = m_squareHeight;
            text.move(l + width / 2 - text.width() / 2, t + h / 2 - text.height() / 2);
            text.setVisible(true);
            linSquare1T[i].setPoints(l, t, l + width, t);
            linSquare1B[i].setPoints(l, t + h, l + width, t + h);
            linSquare1L[i].setPoints(l, t, l, t + h);
            linSquare1R[i].setPoints(l + width, t, l + width, t + h);
            for (Line* edge : {&linSquare1T[i], &linSquare1B[i], &linSquare1L[i], &linSquare1R[i]})
                edge->setVisible(true);
        }
        Label& caption = lblCountBy[r];
        caption.move(page.sngWrkSpcLeft + kIndent,
                     number.top() - caption.height() - (r == 1 ? m_firstCaptionGap : m_captionGap) + kBelowNumber);
    }
}

void frmCounting::FinalLayout()
{
    clsPage& page = WS().Page();
    const int rows = rowCount();
    // Everything below is placed from the squares' edges: in file units, so that a page
    // opened from a file is laid out as the page that was saved.
    runStep("FinalLayout", [&] { KeepPagePositionsInFileUnits(host(), picWorksheet()); });
    runStep("FinalLayout", [&] {
        page.intQuestionsPerRow = 1;
        page.intRowsPerPage = static_cast<Integer>(rows);
        picWorksheet()->cls();
    });
    runStep("SetupQuestionNumbers", [&] {
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, rows, 1, NumberingByRow,
                             WS().Font().lngColor);
    });
    runStep("FinalLayout", [&] {
        // Numbers too wide for their squares are set smaller, all cells alike; each stands
        // centred in its square.
        std::vector<Label*> cells;
        for (int i = 1; i <= kColumns * rows; ++i)
            cells.push_back(&lblLetter1[i]);
        const auto place = [&] {
            bool fit = true;
            for (int i = 1; i <= kColumns * rows; ++i) {
                const double l = linSquare1L[i].x1(), r = linSquare1R[i].x1();
                const double t = linSquare1T[i].y1(), b = linSquare1B[i].y1();
                Label& text = lblLetter1[i];
                text.move(l + (r - l) / 2 - text.width() / 2, t + (b - t) / 2 - text.height() / 2);
                fit = fit && text.width() <= r - l - 1.5 && text.height() <= b - t;
            }
            return fit;
        };
        FitBySize(cells, place);
    });
    runStep("FinalLayout", [&] {
        for (int r = 1; r <= rows; ++r) {
            Label& caption = lblCountBy[r];
            caption.setFontSize(m_captionSize);
            const Line& top = linSquare1T[kColumns * (r - 1) + 1];
            caption.move(top.x1(), top.y1() - caption.height() - (r == 1 ? m_firstCaptionGap : m_captionGap));
            caption.setVisible(true);
        }
    });
    runStep("FinalLayout", [&] { PaintCells(); });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

}  // namespace tv
