#include "worksheets/measurement/frmAngles.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/Drawing.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

// The masculine ordinal (code 186 of Windows-1252) that the answers write as degree mark.
const QChar kDegreeMark(0x00BA);

// How far an answer line stands below the square its figure is drawn in.
constexpr double kSquareToLine = 3;

}  // namespace

QString frmAngles::AngleClass(int degrees)
{
    if (degrees < 90)
        return QStringLiteral("Acute");
    if (degrees == 90)
        return QStringLiteral("Right");
    if (degrees < 180)
        return QStringLiteral("Obtuse");
    if (degrees == 180)
        return QStringLiteral("Straight");
    return QStringLiteral("Reflex");
}

QString frmAngles::AnswerText(int activity, int degrees, const QString& angleClass)
{
    const QString measure = QString::number(degrees) + kDegreeMark;
    switch (activity) {
    case 1:
        return measure;
    case 2:
        return measure + QLatin1Char(' ') + angleClass;
    default:
        return angleClass;
    }
}

frmAngles::frmAngles(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    AddQuestionCountBox(QStringLiteral("12"), kMaxQuestions, 2)
        ->setToolTipText(QStringLiteral("Enter the number of questions to generate."));

    // ---- Settings ----
    AddOptionGroup(QStringLiteral("optActivities"),
                   AddFrame(QStringLiteral("fraActivity"), fraTab(0), QStringLiteral("Activity"), 60, 120, 2600, 1200),
                   {QStringLiteral("Classify Angles"), QStringLiteral("Measure Angles"), QStringLiteral("Measure and Classify")},
                   {QStringLiteral("Classify the angles."), QStringLiteral("Classify and measure the angles."),
                    QStringLiteral("Measure and classifty the angles.")},
                   0);
    AddGenerateCheckBox(QStringLiteral("chkInsideAngles"), 0, fraTab(0), QStringLiteral("Inside Angles Only"),
                        QStringLiteral("Generates inside angles only."), 120, 1420, 2400, 300);
    optActivities = Bind<OptionButton>(u"optActivities");
    chkInsideAngles = &BindOne<CheckBox>(u"chkInsideAngles");

    // ---- Options ----
    AddQuestionsPerRowOption();
    AddNumberingOptions();
    // A change of numbering draws new angles.
    for (int k = 0; k < 3; ++k) {
        optNumbering(k)->onClick = [this](OptionButton& o) {
            if (App().IsLoading || App().IsSyncingControls)
                return;
            WS().Page().intNumbering = static_cast<Integer>(o.index());
            runStep("Generate", [&] { Generate(); });
        };
    }

    // ---- Page ----
    for (const char* name : {"Shape2", "Shape1"})
        host().addAt<Shape>(QString::fromLatin1(name), 1, picWorksheet())->setVisible(false);
    Shape2 = Bind<Shape>(u"Shape2");
    Shape1 = Bind<Shape>(u"Shape1");
    AddPageLine(QStringLiteral("linCenter"), 1);
    linCenter = Bind<Line>(u"linCenter");
    AddPageLabel(kNumber, 1, QStringLiteral("1."));
    lblNumber = Bind<Label>(kNumber);
    AddPageLabel(kAnswer, 1, QString());
    lblAnswer = Bind<Label>(kAnswer);
    AddPageLine(QStringLiteral("ALine"), 1);
    ALine = Bind<Line>(u"ALine");
}

int frmAngles::Activity() const
{
    for (int k = 0; k < 3; ++k)
        if (IsSelected(optActivities, k))
            return k;
    return 0;
}

int frmAngles::DefaultQuestionsPerRow()
{
    const int n = WS().Page().intQuestions;
    return n <= 2 ? 1 : n <= 6 ? 2 : n <= 11 ? 3 : 4;
}

void frmAngles::LoadControls()
{
    lblAnswer[1].setTagValue(u"AnswerColor", kTrue);
    LoadArrays({lblNumber, lblAnswer, linCenter, ALine, Shape1, Shape2}, kMaxQuestions);
}

void frmAngles::ClearControls() { ShowArrays({lblNumber, lblAnswer, linCenter, ALine, Shape1, Shape2}, kMaxQuestions, false); }

void frmAngles::LayCells(int n, int perRow)
{
    const auto& page = WS().Page();
    std::vector<Shape*> squares{nullptr}, cells{nullptr};
    for (int i = 1; i <= n; ++i) {
        squares.push_back(&Shape1[i]);
        cells.push_back(&Shape2[i]);
    }
    LayoutShapeGrid(page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth, page.sngWrkSpcHeight, n, perRow,
                    std::max(1, GetRowCount(n, perRow)), squares, cells);
}

double frmAngles::WidestAnswer(const PageFont& font) const
{
    const int activity = Activity();
    const bool inside = chkInsideAngles->value() == vbChecked;
    double widest = 0;
    // Each class with a measure of three figures, every figure the font's widest.
    for (int degrees : {1, 90, 91, 180, 181}) {
        if (inside && degrees > 180)
            continue;
        const QString text = WidestFigures(AnswerText(activity, 100, AngleClass(degrees)), font);
        widest = std::max(widest, textWidth(text, font));
    }
    return widest;
}

frmAngles::Placing frmAngles::PlaceIn(int i, double numberWidth, double answerWidth, double answerHeight)
{
    const auto& page = WS().Page();
    const Shape& cell = Shape2[i];
    const Shape& square = Shape1[i];
    Placing p;
    p.numberLeft = cell.left() + 1.5;
    p.lineStart = p.numberLeft + numberWidth + 6;
    p.lineEnd = cell.left() + cell.width() - 6;
    p.answerOnLine = p.lineStart + answerWidth <= p.lineEnd + 1e-9;
    // The answer's line at most a unit above the cell's bottom, and never below the question
    // area (the cells stand on whole units, a little lower than the grid made them); under
    // the square, with the answer's text too where the square stands over it.
    const bool beside = square.left() > p.lineStart + answerWidth + 3;
    const double under = square.top() + square.height() + kSquareToLine + (beside ? 0 : answerHeight);
    p.lineY = std::min<double>({cell.top() + cell.height() - 1, page.sngWrkSpcTop + page.sngWrkSpcHeight - 1, under});
    p.textTop = p.lineY - answerHeight;
    // The figure in its square, kept above the answer (above its line where the square
    // stands clear of the answer's text): the vertex at the square's centre, the rays half
    // its side long.
    const double floor = beside ? p.lineY - 1.5 : p.textTop - 1.5;
    const double side = std::min<double>(square.width(), floor - square.top());
    p.vertexX = std::round(square.left() + square.width() / 2);
    p.vertexY = std::round(square.top() + side / 2);
    p.ray = std::max(0.0, std::floor(side / 2));
    return p;
}

frmAngles::CellsHold frmAngles::HoldAt(int n, int perRow)
{
    LayCells(n, perRow);
    // The numbers as the page will write them, for their widths (their circles go with the
    // page's next drawing).
    SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, perRow, WS().Page().intNumbering,
                         WS().Font().lngColor);
    double numberWidth = 0;
    for (int i = 1; i <= n; ++i)
        numberWidth = std::max<double>(numberWidth, lblNumber[i].width());
    PageFont font = lblAnswer[1].font();
    font.size = FittingFontSizes(WS().Font().sngSize).back();
    // Every cell has the same size: the first stands for them all.
    const Placing p = PlaceIn(1, numberWidth, WidestAnswer(font), lineHeight(font));
    return {p.answerOnLine, p.ray >= kLeastRay};
}

void frmAngles::PreLayoutHook()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    // A sheet opened from a file keeps the number per row it was laid out with: its
    // "Questions Per Row:" box is restored only after the cells.
    const int asked = std::max<int>(1, App().IsOpeningFile ? page.intQuestionsPerRow : GetQuestionsPerRow());
    int perRow = asked;
    // The number asked for where its cells hold every question, else the nearest that does;
    // where none does, the most up to it whose answers keep to their lines.
    if (!App().IsOpeningFile && n >= 1) {
        perRow = NearestPerRowThatHolds(
            asked, n,
            [&](int p) {
                const CellsHold hold = HoldAt(n, p);
                return hold.answers && hold.figures;
            },
            n);
        if (perRow == 0) {
            perRow = 1;
            for (int p = std::min(asked, n); p > 1; --p)
                if (HoldAt(n, p).answers) {
                    perRow = p;
                    break;
                }
        }
    }
    page.intQuestionsPerRow = static_cast<Integer>(perRow);
    page.intRowsPerPage = static_cast<Integer>(std::max(1, GetRowCount(n, perRow)));
    LayCells(n, perRow);
    m_block.placed();
}

void frmAngles::Questions()
{
    ClearAnswers();
    rng().reseedFromClock();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    const bool inside = chkInsideAngles->value() == vbChecked;
    bool rightPlaced = false, straightPlaced = false;
    for (int i = 1; i <= n; ++i) {
        runStep("Questions", [&] {
            const int base = PickBelow(4) * 90;
            const int k = PickBelow(12);
            int angle = 0;
            if (k == 0 && !rightPlaced) {
                angle = 90;
                rightPlaced = true;
            } else if (k == 1 && !straightPlaced) {
                angle = 180;
                straightPlaced = true;
            } else {
                // Never 0 degrees: two rays on one another are no angle to measure.
                angle = inside ? PickBelow(179) + 1 : PickBelow(359) + 1;
            }
            lblNumber[i].setTagValue(u"Angle", QString::number(angle));
            lblNumber[i].setTagValue(u"TypeAngle", AngleClass(angle));
            Line& center = linCenter[i];
            center.setTagValue(u"GraphicsPrint", kTrue);
            center.setTagValue(u"Angle", kTrue);
            center.setTagValue(u"Base", QString::number(base));
            center.setTagValue(u"Sweep", QString::number(angle));
            center.setVisible(true);
        });
    }
}

void frmAngles::WriteAnswers()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    const int activity = Activity();
    for (int i = 1; i <= n; ++i)
        lblAnswer[i].setCaption(AnswerText(activity, lblNumber[i].tagValue(u"Angle").toInt(),
                                           lblNumber[i].tagValue(u"TypeAngle")));
}

void frmAngles::AnswersExtra() { WriteAnswers(); }

void frmAngles::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    runStep("Generate", [&] { Generate(); });
}

void frmAngles::ReloadWorksheet()
{
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("LayoutAngleCells", [&] { PreLayoutHook(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void frmAngles::FinalLayout()
{
    auto& page = WS().Page();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    runStep("FinalLayout", [&] { KeepPagePositionsInFileUnits(host(), picWorksheet()); });
    runStep("FinalLayout", [&] { ShowPerRowNote(); });
    const auto numbers = [&] {
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, n, page.intQuestionsPerRow, page.intNumbering,
                             WS().Font().lngColor);
    };
    runStep("SetupQuestionNumbers", numbers);
    runStep("FinalLayout", [&] { WriteAnswers(); });
    // Each answer on its line after the number, the figure above them, so that a figure
    // stands with its answer however tall its cell; answers longer than their line are set
    // smaller.
    runStep("FinalLayout", [&] {
        FitBySize(ArrayLabels({lblAnswer}), [&] {
            bool fits = true;
            for (int i = 1; i <= n; ++i) {
                Label& answer = lblAnswer[i];
                Label& number = lblNumber[i];
                const Placing p = PlaceIn(i, number.width(), answer.width(), answer.height());
                number.move(p.numberLeft, p.textTop);
                answer.move(p.lineStart, p.textTop);
                ALine[i].setPoints(p.lineStart, p.lineY, p.lineEnd, p.lineY);
                ALine[i].setVisible(true);
                linCenter[i].setPoints(p.vertexX, p.vertexY, p.vertexX, p.vertexY);
                linCenter[i].setTagValue(u"Length", QString::number(p.ray));
                fits = fits && p.answerOnLine;
            }
            return fits;
        });
    });
    runStep("FinalLayout", [&] { picWorksheet()->cls(); });
    runStep("SetupQuestionNumbers", numbers);
    runStep("DrawAngles", [&] { DrawAngles(); });
    // New squares go to the middle of the question area with the angles drawn in them.
    runStep("FinalLayout", [&] { m_block.centre(*this, {Shape1, Shape2}, [this] { FinalLayout(); }); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

void frmAngles::DrawAngles()
{
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    CanvasSurface canvas(*picWorksheet());
    for (int i = 1; i <= n; ++i) {
        const Line& center = linCenter[i];
        if (!center.visible() || center.tagValue(u"Angle") != kTrue)
            continue;
        DrawAngleFigure(canvas, center.x1(), center.y1(), center.tagValue(u"Length").toDouble(),
                        center.tagValue(u"Base").toDouble(), center.tagValue(u"Sweep").toDouble());
    }
}

}  // namespace tv
