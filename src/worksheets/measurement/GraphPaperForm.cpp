#include "worksheets/measurement/GraphPaperForm.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PanelImage.h"
#include "platform/page/Drawing.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {

// The dot at each crossing of the "Dots" style: one screen pixel square, black.
const QString kGraphDot = QStringLiteral("GraphDot");
const PictureRegistration graphDotPicture(kGraphDot, QSizeF(0.75, 0.75), [](QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(r);
});

constexpr double kDotSide = 0.75;
// Labels keep this far inside the paper's edge.
constexpr double kPaperInset = 9;
// Labels keep at least this much apart (a point on paper); neighbours along an edge of the
// grid at least a blank's width, as the words of a line do, so that an axis reads number by
// number.
constexpr double kLabelSpacing = 0.5;
// A label's ink grown on every side by half of `apart`: two such boxes that do not meet
// keep `apart`.
QRectF spacedLabelBox(const QRectF& ink, double apart)
{
    return ink.adjusted(-apart / 2, -apart / 2, apart / 2, apart / 2);
}
// Where one label per line crowds, an axis is labelled at the smallest step up to this one
// that keeps both its ends and its origin, else at the first of kLabelSteps that fits.
constexpr int kMostEndsStep = 10;
// Every how many lines a crowded axis is labelled where no step keeps both its ends; the
// last leaves it its origin alone.
constexpr std::array kLabelSteps{2, 5, 10, 20, 40};
// A new drawing's labels may reach this share of a grid's width (height) past the question
// area beside it: the grid then gives them that room.
constexpr double kMostRoomShare = 0.25;
// The room given is whole quarters of a unit.
double roomToGive(double beyond) { return beyond > 1e-6 ? std::ceil(beyond * 4 - 1e-6) / 4 : 0; }
// A label's ink keeps at least this far from the ink of every line and dot (a point on
// paper, about the width of a rule), so that no figure seems to touch its grid.
constexpr double kLineClearance = 0.5;
// The gap between an "XY" label and the line it stands beside.
constexpr double kAxisGap = 1;

bool meet(const QRectF& a, const QRectF& b)
{
    const double slack = 1e-6;
    return a.left() < b.right() - slack && b.left() < a.right() - slack && a.top() < b.bottom() - slack &&
           b.top() < a.bottom() - slack;
}

bool inside(const QRectF& box, const QRectF& room)
{
    const double slack = 1e-6;
    return box.left() >= room.left() - slack && box.top() >= room.top() - slack &&
           box.right() <= room.right() + slack && box.bottom() <= room.bottom() + slack;
}

// Whether two of the boxes meet: sorted by their left edges, each box is tested only
// against those whose left edges come before its right edge; the answer is that of testing
// every pair.
bool anyTwoLabelBoxesMeet(std::vector<QRectF>& boxes)
{
    const double slack = 1e-6;
    std::sort(boxes.begin(), boxes.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left() < boxes[i].right() - slack; ++j)
            if (meet(boxes[i], boxes[j]))
                return true;
    return false;
}

// The ink of a grid, each rectangle filed along the direction it is short in (a row's line
// by its top, a column's by its left), so that a label is tested only against the ink that
// reaches its band; the answer is that of testing it against every rectangle.
class GraphInkIndex {
public:
    explicit GraphInkIndex(const std::vector<QRectF>& rects)
    {
        for (const QRectF& r : rects)
            (r.height() <= r.width() ? m_flat : m_tall).push_back(r);
        std::sort(m_flat.begin(), m_flat.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
        std::sort(m_tall.begin(), m_tall.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        for (const QRectF& r : m_flat)
            m_flatReach = std::max(m_flatReach, r.height());
        for (const QRectF& r : m_tall)
            m_tallReach = std::max(m_tallReach, r.width());
    }

    bool meets(const QRectF& box) const
    {
        return meetsAlong(m_flat, box, box.top() - m_flatReach - 1, box.bottom(), &QRectF::top) ||
               meetsAlong(m_tall, box, box.left() - m_tallReach - 1, box.right(), &QRectF::left);
    }

private:
    // Whether the box meets one of `sorted` whose start (top or left) lies in [from, to].
    static bool meetsAlong(const std::vector<QRectF>& sorted, const QRectF& box, double from, double to,
                           double (QRectF::*start)() const)
    {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), from,
                                   [start](const QRectF& r, double v) { return (r.*start)() < v; });
        for (; it != sorted.end() && ((*it).*start)() <= to; ++it)
            if (meet(box, *it))
                return true;
        return false;
    }

    std::vector<QRectF> m_flat, m_tall;
    double m_flatReach = 0, m_tallReach = 0;
};

}  // namespace

// What a label shows at a caption and size, measured once on a label of its own: the grids
// share their captions, every size tried shows each caption again, and the labelling after
// centring tries the same sizes once more. A label that sizes itself without wrapping is as
// wide and as high, and inks as, any such label of the same caption, font and alignment; one
// sized another way (as a damaged file may leave it) is set to the caption and measured
// itself. Kept for one FinalLayout.
class GraphPaperForm::LabelLooks {
public:
    struct Look {
        double width = 0, height = 0;
        Label::InkPlaces ink;
        // How far the printed ink reaches past the canvas's on each side: a size the
        // printer sets smaller than twice the canvas's draws its figures nearer the top left.
        QMarginsF printed;
        // The ink with the label's top left at (left, top), on the canvas and as printed.
        QRectF at(double left, double top) const { return ink.at(left, top).marginsAdded(printed); }
    };

    Look of(Label& label, const QString& caption, double size)
    {
        if (!label.autoSize() || label.wordWrap()) {
            label.setFontSize(size);
            label.setCaption(caption);
            return {label.width(), label.height(), label.inkPlaces(), PrintedInkReach(caption, label.font())};
        }
        Style& style = styleOf(label, size);
        const auto [it, added] = style.looks.try_emplace(caption);
        if (added) {
            Measured& m = it->second;
            m.label = std::make_unique<Label>();
            m.label->setAutoSize(true);
            m.label->setAlignment(style.alignment);
            m.label->setFont(style.font);
            m.label->setFontSize(size);
            m.label->setCaption(caption);
            // Read as the labelling reads a label: its width (measuring it), then its height.
            m.look.width = m.label->width();
            m.look.height = m.label->height();
            m.look.ink = m.label->inkPlaces();
            m.look.printed = PrintedInkReach(caption, m.label->font());
        }
        return it->second.look;
    }

private:
    // The label measured, kept unchanged while its look (which reads its lines) is in use.
    struct Measured {
        std::unique_ptr<Label> label;
        Look look;
    };
    // The looks of the captions of labels of one font and alignment at one size.
    struct Style {
        PageFont font;  // as the labels have it, at whatever size
        Alignment alignment;
        double size;
        std::unordered_map<QString, Measured> looks;
    };
    Style& styleOf(const Label& label, double size)
    {
        auto is = [&](const Style& s) {
            return s.size == size && s.alignment == label.alignment() && s.font == label.font();
        };
        // The labels of a labelling share one font: the last style is asked for again.
        if (m_last && is(*m_last))
            return *m_last;
        auto it = std::find_if(m_styles.begin(), m_styles.end(), [&](const auto& s) { return is(*s); });
        if (it == m_styles.end())
            it = m_styles.insert(m_styles.end(), std::make_unique<Style>(Style{label.font(), label.alignment(), size, {}}));
        m_last = it->get();
        return *m_last;
    }
    std::vector<std::unique_ptr<Style>> m_styles;
    Style* m_last = nullptr;
};

struct GraphPaperForm::LabelPlace {
    Label* label;
    const QString* caption;
    bool show;
    int row;     // the row of labels it stands in: one per array and grid, in order along it
    double left, top;
    LabelLooks::Look look;
};

// ---- Shared helpers -------------------------------------------------------------------------

double GraphPaperForm::InkHalfWidth(const Line& line) { return RulePrintedWidth(line) / 2; }

float GraphPaperForm::BoxNumber(const QString& text, float fallback)
{
    if (!IsNumeric(text))
        return fallback;
    const double v = CDbl(text);
    return std::isfinite(v) && std::abs(v) < 1e30 ? static_cast<float>(v) : fallback;
}

// ---- The window -----------------------------------------------------------------------------

GraphPaperForm::GraphPaperForm(const WorksheetTypeInfo& type, Style style, QWidget* parent)
    : WorksheetForm(type, parent), m_style(std::move(style))
{
    buildPanel();
    for (const GridNames& names : m_style.grids) {
        AddPageLine(names.horizontal, 1);
        AddPageLine(names.vertical, 1);
        auto* dot = host().addAt<Image>(names.dots, 1, picWorksheet());
        dot->setStretch(true);
        BindPicture(*dot, kGraphDot);
        dot->move(0, 0, kDotSide, kDotSide);
        dot->setVisible(false);
        for (const QString& label : {names.yLabels, names.xLabels, names.yMirror, names.xMirror})
            AddPageLabel(label, 1, label == names.yLabels ? QStringLiteral("0") : QString());
        Grid g;
        g.horizontal = Bind<Line>(names.horizontal);
        g.vertical = Bind<Line>(names.vertical);
        g.dots = Bind<Image>(names.dots);
        g.yLabels = Bind<Label>(names.yLabels);
        g.xLabels = Bind<Label>(names.xLabels);
        g.yMirror = Bind<Label>(names.yMirror);
        g.xMirror = Bind<Label>(names.xMirror);
        m_grids.push_back(g);
    }
}

void GraphPaperForm::buildPanel()
{
    auto regenerate = [this] {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    const QString linesCaptions[2] = {QStringLiteral("Rows:"), QStringLiteral("Columns:")};
    const QString linesTips[2] = {QStringLiteral("Number of Rows"), QStringLiteral("Number of Columns")};
    for (int i = 0; i < 2; ++i) {
        AddPanelText(fraTab(0), linesCaptions[i], 120, 150 + i * 360, 900, 300);
        auto* box = host().addAt<TextBox>(QStringLiteral("txtLines"), i, fraTab(0));
        box->move(1050, 120 + i * 360, 500, 300);
        box->setMaxLength(2);
        box->setText(QStringLiteral("10"));
        box->setToolTipText(linesTips[i]);
        box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
        SelectOnFocus(box, 12);
        box->onChange = [this](TextBox& b) {
            const bool number = IsNumeric(b.text());
            const double v = number ? CDbl(b.text()) : 0;
            QString fixed;
            if (!number)
                fixed = m_style.blankLines;
            else if (v < 1)
                fixed = QStringLiteral("1");
            else if (v > m_style.maxLines)
                fixed = QString::number(m_style.maxLines);
            if (fixed.isEmpty() || fixed == b.text())
                return;
            if (m_style.beepOnLines)
                Beep();
            b.setText(fixed);
        };
    }
    txtLines = Bind<TextBox>(u"txtLines");

    Frame* coords = AddFrame(QStringLiteral("fraCoordinates"), fraTab(0), QStringLiteral("Coordinates"), 105, 840,
                             2600, 1440);
    const QStringList captions{QStringLiteral("Line"), QStringLiteral("Bar"), QStringLiteral("XY"), QStringLiteral("None")};
    const QStringList tips{QStringLiteral("Line Coordinates"), QStringLiteral("Bar Coordinates"),
                           QStringLiteral("XY Coordinates"), QStringLiteral("No Coordinates")};
    for (int i = 0; i < 4; ++i) {
        auto* opt = host().addAt<OptionButton>(QStringLiteral("optCoordinates"), i, coords);
        opt->setCaption(captions[i]);
        opt->setToolTipText(tips[i]);
        opt->move(120, 250 + i * 290, 2300, 280);
        opt->setValue(i == CoordNone);
        opt->onClick = [regenerate](OptionButton&) { regenerate(); };
    }
    optCoordinates = Bind<OptionButton>(u"optCoordinates");
    AddGenerateCheckBox(QStringLiteral("chkMirrorCoordinates"), 0, fraTab(0), QStringLiteral("Mirror Coordinates"),
                        QStringLiteral("Mirrors Line and Bar Coordinates"), 120, 2330, 2500, 280);
    chkMirrorCoordinates = Bind<CheckBox>(u"chkMirrorCoordinates");
    const QString axisCaptions[2] = {QStringLiteral("X Options"), QStringLiteral("Y Options")};
    const QString axisTips[2] = {QStringLiteral("X Coordinate Options"), QStringLiteral("Y Coordinate Options")};
    for (int i = 0; i < 2; ++i) {
        auto* opt = host().addAt<OptionButton>(QStringLiteral("optXOptions"), i, fraTab(0));
        opt->setCaption(axisCaptions[i]);
        opt->setToolTipText(axisTips[i]);
        opt->move(120 + i * 1300, 2640, 1250, 280);
        opt->setValue(i == 0);
        opt->onClick = [this](OptionButton& o) {
            runStep("optXOptions", [&] {
                for (int k = 0; k < 2; ++k)
                    fraPanel[k].setVisible(k == o.index());
            });
        };
    }
    optXOptions = Bind<OptionButton>(u"optXOptions");
    for (int axis = 0; axis < 2; ++axis)
        buildAxisPanel(axis);

    Frame* style = AddFrame(QStringLiteral("fraGraphStyle"), fraTab(1), QStringLiteral("Graph Style"), 120, 120, 2500,
                            1300);
    AddGenerateCheckBox(QStringLiteral("chkXY"), 0, style, QStringLiteral("XY Lines"),
                        QStringLiteral("Shows XY coordinate lines."), 120, 260, 2200, 280);
    chkXY = Bind<CheckBox>(u"chkXY");
    const QString styleCaptions[2] = {QStringLiteral("Solid"), QStringLiteral("Dots")};
    const QString styleTips[2] = {QStringLiteral("Shows graphs as lines."), QStringLiteral("Shows graphs as dots.")};
    for (int i = 0; i < 2; ++i) {
        auto* opt = host().addAt<OptionButton>(QStringLiteral("optDotsLines"), i, style);
        opt->setCaption(styleCaptions[i]);
        opt->setToolTipText(styleTips[i]);
        opt->move(120, 620 + i * 300, 2200, 280);
        opt->setValue(i == 0);
        opt->onClick = [regenerate](OptionButton&) { regenerate(); };
    }
    optDotsLines = Bind<OptionButton>(u"optDotsLines");
}

void GraphPaperForm::buildAxisPanel(int axis)
{
    const QString a = axis == 0 ? QStringLiteral("X") : QStringLiteral("Y");
    auto regenerate = [this] {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    auto* panel = host().addAt<Frame>(QStringLiteral("fraPanel"), axis, fraTab(0));
    panel->setCaption(a + QStringLiteral(" Options"));
    panel->move(105, 2940, 2700, 2100);
    panel->setVisible(axis == 0);
    fraPanel = Bind<Frame>(u"fraPanel");
    AxisControls& controls = m_axes[static_cast<std::size_t>(axis)];

    // Option buttons that share a container are one group: each pair has a box of its own.
    struct Pair {
        const char* name;
        const char* captions[2];
        const char* tips[2];
    };
    const Pair pairs[2] = {
        {"optNumbersLetters", {"Numbers", "Letters"}, {" coordinates are numbers.", " coordinates are letters."}},
        {"optAscendDescend", {"Ascend", "Descend"}, {" coordinates are ascending.", " coordinates are descending."}},
    };
    for (int p = 0; p < 2; ++p) {
        const QString suffix = QString::fromLatin1(pairs[p].name).mid(3);
        auto* group = host().addAt<ControlPanelBox>(QStringLiteral("pic") + suffix, axis, panel);
        group->move(60, 220 + p * 340, 2560, 320);
        for (int i = 0; i < 2; ++i) {
            auto* opt = host().addAt<OptionButton>(QStringLiteral("opt") + a + suffix, i, group);
            opt->setCaption(QString::fromLatin1(pairs[p].captions[i]));
            opt->setToolTipText(a + QString::fromLatin1(pairs[p].tips[i]));
            opt->move(60 + i * 1280, 20, 1200, 280);
            opt->setValue(i == 0);
            opt->onClick = [regenerate](OptionButton&) { regenerate(); };
        }
        (p == 0 ? controls.numbersLetters : controls.ascendDescend) = Bind<OptionButton>(QStringLiteral("opt") + a + suffix);
    }

    // A number box with its caption to the left; at most three characters.
    auto addBox = [&](const QString& name, const QString& caption, int top, const QString& designed, const QString& tip) {
        AddPanelText(panel, caption, 120, top + 30, 1100, 300);
        auto* box = host().addAt<TextBox>(name + a, 0, panel);
        box->move(1250, top, 600, 300);
        box->setMaxLength(3);
        box->setText(designed);
        box->setToolTipText(a + tip);
        SelectOnFocus(box, 12);
        return box;
    };
    auto* start = addBox(QStringLiteral("txtStartAt"), QStringLiteral("Start At:"), 960, QStringLiteral("0"),
                         QStringLiteral(" coordinates start at entered number."));
    start->onKeyPress = [](TextBox&, int& k) { DigitsAndMinus(k); };
    if (m_style.startAtChange) {
        start->onChange = [](TextBox& b) {
            if (!IsNumeric(b.text()))
                b.setText(QStringLiteral("0"));
        };
    }
    AddPanelPicture(host(), QStringLiteral("imgPosNeg") + a, 0, panel, pictures::PosNeg, QString(), 1920, 990);
    auto* step = addBox(QStringLiteral("txtIncrement"), QStringLiteral("Increment:"), 1340, QStringLiteral("1"),
                        QStringLiteral(" coordinates are incremented by entered number."));
    step->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
    step->onChange = [](TextBox& b) {
        if (!IsNumeric(b.text()) || CDbl(b.text()) < 1)
            b.setText(QStringLiteral("1"));
    };
    controls.startAt = Bind<TextBox>(QStringLiteral("txtStartAt") + a);
    controls.increment = Bind<TextBox>(QStringLiteral("txtIncrement") + a);

    auto* show = AddGenerateCheckBox(QStringLiteral("chk") + a + QStringLiteral("Show"), 0, panel,
                                     QStringLiteral("Show ") + a, QStringLiteral("Turn ") + a +
                                     QStringLiteral(" Coordinates Off or On"), 120, 1720, 2200, 280);
    controls.show = Bind<CheckBox>(QStringLiteral("chk") + a + QStringLiteral("Show"));
    // Checking it generates the page while the panel is still being built.
    show->setValue(vbChecked);
}

GraphPaperForm::Coordinates GraphPaperForm::coordinates() const
{
    for (int i = 0; i < 4; ++i)
        if (optCoordinates[i].value())
            return static_cast<Coordinates>(i);
    return CoordNone;
}

// ---- Steps ----------------------------------------------------------------------------------

void GraphPaperForm::LoadControls()
{
    const int lines = m_style.maxLines + 1;
    for (const Grid& g : m_grids) {
        LoadArrays({g.horizontal, g.vertical, g.yLabels, g.xLabels, g.yMirror, g.xMirror}, lines);
        // Every dot carries the print mark of the first.
        SetTagValue(g.dots.at(1), QStringLiteral("Print"), QStringLiteral("True"));
        LoadArrays({g.dots}, lines * lines);
    }
}

void GraphPaperForm::ClearControls()
{
    const int lines = m_style.maxLines + 1;
    const auto& ws = WS().Lines();
    // The lines keep the worksheet's printed width: every line's tag is that one item.
    const QString tag = SetTagValueText(QString(), u"PrintWidth", QString::number(ws.intPrintWidth));
    for (const Grid& g : m_grids) {
        for (int i = 1; i <= lines; ++i) {
            for (Line* l : {g.horizontal.at(i), g.vertical.at(i)}) {
                if (!l)
                    continue;
                l->setVisible(false);
                l->setBorderWidth(ws.intBorderWidth);
                l->setTag(tag);
            }
            for (const ElementArray<Label>* labels : {&g.yLabels, &g.xLabels, &g.yMirror, &g.xMirror}) {
                if (Label* l = labels->at(i)) {
                    l->setVisible(false);
                    if (m_style.clearCaptions)
                        l->setCaption(QString());
                }
            }
        }
        for (int i = 1; i <= lines * lines; ++i)
            if (Image* d = g.dots.at(i))
                d->setVisible(false);
    }
}

void GraphPaperForm::LoadWorksheetSettings()
{
    for (int k = 0; k < 2; ++k) {
        Frame& panel = fraPanel[k];
        panel.move(105, 2940, 2700, 2100);
        panel.setVisible(k == 0);
    }
}

void GraphPaperForm::ValidateRanges()
{
    ValidateTextBoxRange(txtLines, 2, 0, 0, 0);
    for (const ElementArray<TextBox>* box :
         {&m_axes[0].startAt, &m_axes[1].startAt, &m_axes[0].increment, &m_axes[1].increment})
        ValidateTextBoxRange(*box, 1, 0, 0, 0);
}

void GraphPaperForm::Questions() { DrawGraph(); }

int GraphPaperForm::linesBox(int i) const
{
    const QString text = txtLines[i].text();
    return IsNumeric(text) ? std::clamp(static_cast<int>(std::lround(CDbl(text))), 1, m_style.maxLines) : 1;
}

void GraphPaperForm::RestoreLayout()
{
    // The page comes back from the file as it was saved; the grid's counts come back from
    // the restored Rows and Columns boxes, so that a later layout labels that grid.
    runStep("LoadWorksheetSettings", [&] { LoadWorksheetSettings(); });
    runStep("RestoreLayout", [&] {
        mintHorizontalLines = linesBox(0);
        mintVerticalLines = linesBox(1);
    });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    runStep("RestoreLayout", [&] { optXOptions[0].setValue(true); });
}

void GraphPaperForm::Answers()
{
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void GraphPaperForm::ClearAnswers()
{
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

void GraphPaperForm::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    Generate();
}

void GraphPaperForm::ReloadWorksheet()
{
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    // A grid smaller than the last leaves none of the larger one's lines behind.
    runStep("ClearControls", [&] { ClearControls(); });
    runStep("DrawGraph", [&] { DrawGraph(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

QRectF GraphPaperForm::GridRegion(int g)
{
    return GridArea(g).translated(0, m_gridDrop).marginsRemoved(m_labelRoom);
}

void GraphPaperForm::DrawGraph()
{
    m_gridDrop = 0;
    m_labelRoom = QMarginsF();
    m_newDrawing = true;
    drawGrids();
}

void GraphPaperForm::drawGrids()
{
    const int rows = linesBox(0);
    const int columns = linesBox(1);
    mintHorizontalLines = rows;
    mintVerticalLines = columns;
    // Null-tolerant: the page is generated once while the panel is being built, before the
    // style options exist.
    const OptionButton* dotsButton = optDotsLines.at(1);
    const bool dots = dotsButton && dotsButton->value();
    for (int g = 0; g < gridCount(); ++g) {
        const Grid& grid = m_grids[static_cast<std::size_t>(g)];
        const QRectF r = GridRegion(g);
        DrawGrid(r.width(), r.height(), r.left(), r.top(), rows, columns, grid.vertical, grid.horizontal);
        if (!dots)
            continue;
        // A dot at every crossing, in rows from the top.
        const double dx = r.width() / columns;
        const double dy = r.height() / rows;
        Image& first = grid.dots[1];
        first.move(grid.vertical[1].x1(), grid.horizontal[1].y1());
        const int across = columns + 1;
        for (int i = 2; i <= across * (rows + 1); ++i) {
            Image& dot = grid.dots[i];
            const Image& from = i <= across ? grid.dots[i - 1] : grid.dots[i - across];
            if (i <= across)
                dot.move(from.left() + dx, first.top());
            else
                dot.move(from.left(), from.top() + dy);
        }
        for (int i = 1; i <= across * (rows + 1); ++i)
            grid.dots[i].setVisible(true);
        for (int i = 1; i <= columns + 1; ++i)
            grid.vertical[i].setVisible(false);
        for (int i = 1; i <= rows + 1; ++i)
            grid.horizontal[i].setVisible(false);
    }
}

void GraphPaperForm::FinalLayout()
{
    LabelLooks looks;
    runStep("FinalLayout", [&] { ThickenAxes(); });
    // A new drawing gives its labels the room they take. A later layout (a new print size)
    // labels the grids where they stand, in the room they leave; a page opened from a file
    // keeps the places the file gives. Only where no labelling fits that room are the grids
    // drawn again, as a new drawing.
    runStep("LabelAxes", [&] {
        if (!m_newDrawing && !LabelAxes(looks, false)) {
            m_gridDrop = 0;
            m_labelRoom = QMarginsF();
            m_newDrawing = true;
            drawGrids();
            ThickenAxes();
        }
        if (m_newDrawing)
            LabelNewDrawing(looks);
    });
    // A new drawing, labelled, is drawn again from lowered regions and labelled there.
    if (std::exchange(m_newDrawing, false) && CentresGrids()) {
        if (const double drop = QuestionBlockDrop(*this); drop != 0) {
            m_gridDrop = drop;
            runStep("DrawGraph", [&] { drawGrids(); });
            runStep("FinalLayout", [&] { ThickenAxes(); });
            runStep("LabelAxes", [&] {
                if (!LabelAxes(looks, false))
                    LabelAxes(looks, true);
            });
        }
    }
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

void GraphPaperForm::LabelNewDrawing(LabelLooks& looks)
{
    // Labelled where they would stand, the labels say how far they reach past the question
    // area; the grids give that room and are labelled again, until the labels need no more
    // (each round gives room only where labels still reach out, so a few rounds do).
    for (int round = 0; round < 4; ++round) {
        const std::optional<QMarginsF> beyond = LabelAxes(looks, true);
        if (!beyond || beyond->isNull())
            return;
        m_labelRoom += *beyond;
        drawGrids();
        ThickenAxes();
    }
    if (!LabelAxes(looks, false))
        LabelAxes(looks, true);
}

void GraphPaperForm::ThickenAxes()
{
    const int rows = mintHorizontalLines;
    const int columns = mintVerticalLines;
    if (rows < 1 || columns < 1)
        return;
    const CheckBox* xyLines = chkXY.at(0);  // missing while the panel is being built
    if (!(xyLines && xyLines->value() == vbChecked) && coordinates() != CoordXY)
        return;
    const QString width = QString::number(WS().Lines().intBorderWidth + 10);
    for (const Grid& g : m_grids) {
        for (Line* axis : {&g.vertical[columns / 2 + 1], &g.horizontal[rows / 2 + 1]}) {
            axis->setBorderWidth(2);
            SetTagValue(*axis, QStringLiteral("PrintWidth"), width);
        }
    }
}

void GraphPaperForm::hideAllLabels()
{
    for (const Grid& g : m_grids)
        for (const ElementArray<Label>* labels : {&g.yLabels, &g.xLabels, &g.yMirror, &g.xMirror})
            for (int i : labels->loadedIndexes())
                (*labels)[i].setVisible(false);
}

void GraphPaperForm::axisCaptions(Coordinates mode, int nY, int nX, std::vector<QString>& y,
                                  std::vector<QString>& x, AxisSpan& ySpan, AxisSpan& xSpan) const
{
    ySpan = {1, nY, 1};
    xSpan = {1, nX, 1};
    y.assign(static_cast<std::size_t>(nY + 2), QString());
    x.assign(static_cast<std::size_t>(nX + 2), QString());
    const AxisControls& xAxis = m_axes[0];
    const AxisControls& yAxis = m_axes[1];
    const float startY = BoxNumber(yAxis.startAt[0].text(), 0);
    const float startX = BoxNumber(xAxis.startAt[0].text(), 0);
    const float stepY = BoxNumber(yAxis.increment[0].text(), 1);
    const float stepX = BoxNumber(xAxis.increment[0].text(), 1);
    if (mode == CoordXY) {
        // Every line has its number, 0 on the axes. Beside the axes the bottom line and the
        // left line go without (each label stands below or left of its line, in a cell);
        // along the edges they carry theirs.
        const int rows = mintHorizontalLines;
        const int columns = mintVerticalLines;
        ySpan = {1, rows + 1, rows / 2 + 1};
        xSpan = {1, columns + 1, columns / 2 + 1};
        auto text = [](double v) { return QString::number(static_cast<long long>(v)); };
        double c = RoundHalfEven((rows / 2) * static_cast<double>(stepY));
        for (int k = 1; k <= rows + 1; ++k) {
            y[static_cast<std::size_t>(k)] = text(c);
            c = RoundHalfEven(c - stepY);
        }
        double d = RoundHalfEven((1 - columns / 2) * static_cast<double>(stepX));
        x[1] = text(RoundHalfEven(d - stepX));
        for (int k = 2; k <= columns + 1; ++k) {
            x[static_cast<std::size_t>(k)] = text(d);
            d = RoundHalfEven(d + stepX);
        }
        return;
    }
    // Along each axis the numbering starts at its Start At and goes up by its Increment:
    // Y from the bottom when ascending (from the top when descending), X from the left
    // when ascending (from the right when descending). The axis's origin is its 0, else
    // its first label.
    auto fill = [](std::vector<QString>& out, AxisSpan& span, int n, bool letters, bool fromFirst, float start,
                   float step) {
        float v = start;
        span.origin = fromFirst ? 1 : n;
        bool zero = false;
        for (int j = 1; j <= n; ++j) {
            const int k = fromFirst ? j : n - j + 1;
            out[static_cast<std::size_t>(k)] = letters ? GetLetter(j) : NumberText(v);
            if (!letters && !zero && v == 0)
                zero = true, span.origin = k;
            v += step;
        }
    };
    fill(y, ySpan, nY, yAxis.numbersLetters[1].value(), yAxis.ascendDescend[1].value(), startY, stepY);
    fill(x, xSpan, nX, xAxis.numbersLetters[1].value(), !xAxis.ascendDescend[1].value(), startX, stepX);
}

// ---- Labelling the axes ---------------------------------------------------------------------

void GraphPaperForm::placeLabels(LabelLooks& looks, Coordinates mode, const Labelling& how, double size,
                                 const std::vector<QString>& yCaptions, const std::vector<QString>& xCaptions,
                                 const AxisSpan& ySpan, const AxisSpan& xSpan, std::vector<LabelPlace>& places)
{
    places.clear();
    const int rows = mintHorizontalLines;
    const int columns = mintVerticalLines;
    const bool showX = m_axes[0].show[0].value() == vbChecked;
    const bool showY = m_axes[1].show[0].value() == vbChecked;
    const bool mirror = mode != CoordXY && chkMirrorCoordinates[0].value() == vbChecked;
    // Whether the label `rank` lines (rows, columns) from its axis's origin is one the
    // axis's step labels.
    auto every = [](int step, int rank) { return step > 0 && rank % step == 0; };
    const int yAxisLine = rows / 2 + 1;
    const int xAxisLine = columns / 2 + 1;
    // The labels of each grid stand in four rows: Y, Y mirrored, X, X mirrored.
    enum Row { Y, YMirror, X, XMirror };
    int grid = 0;
    // The label with the caption, its look at this size, and where it stands.
    auto place = [&](Label& l, const QString& caption, bool show, Row row, auto&& stand) {
        const LabelLooks::Look look = looks.of(l, caption, size);
        const auto [left, top] = stand(look);
        places.push_back({&l, &caption, show, grid * 4 + row, left, top, look});
        return std::pair{left, top};
    };
    for (std::size_t gi = 0; gi < m_grids.size(); ++gi) {
        grid = static_cast<int>(gi);
        const Grid& g = m_grids[gi];
        auto rowHalf = [&](int k) { return m_lineHalves[gi].rows[static_cast<std::size_t>(k)]; };
        auto columnHalf = [&](int k) { return m_lineHalves[gi].columns[static_cast<std::size_t>(k)]; };
        auto x = [&](int k) { return g.vertical[k].x1(); };
        auto y = [&](int k) { return g.horizontal[k].y1(); };
        if (mode == CoordXY && !how.atEdges) {
            const Line& vAxis = g.vertical[xAxisLine];
            // Each label just below its line: the tops of its figures (a "0" reaches
            // highest) the clearance below the line's ink, or below the dots, which reach
            // from their crossings to the right and down.
            const double figureTop = looks.of(g.yLabels[1], QStringLiteral("0"), size).at(0, 0).top();
            const double dotReach = g.dots[1].visible() ? g.dots[1].height() : 0;
            auto below = [&](int k) { return y(k) + std::max(rowHalf(k), dotReach) + kLineClearance - figureTop; };
            for (int k = 1; k <= rows; ++k)
                place(g.yLabels[k], yCaptions[static_cast<std::size_t>(k)],
                      showY && every(how.stepY, std::abs(k - yAxisLine)), Y, [&](const LabelLooks::Look& l) {
                          return std::pair{vAxis.x1() - columnHalf(xAxisLine) - kAxisGap - l.width, below(k)};
                      });
            for (int k = 2; k <= columns + 1; ++k)
                place(g.xLabels[k], xCaptions[static_cast<std::size_t>(k)],
                      showX && k != xAxisLine && every(how.stepX, std::abs(k - xAxisLine)), X,
                      [&](const LabelLooks::Look& l) {
                          return std::pair{x(k) - columnHalf(k) - kAxisGap - l.width, below(yAxisLine)};
                      });
            continue;
        }
        // Along the left and bottom edges (mirrored along the right and top), at the lines
        // or in the middle of the rows and columns.
        const bool bar = mode == CoordBar;
        const int nY = bar ? rows : rows + 1;
        const int nX = bar ? columns : columns + 1;
        // How far label k stands from its axis's origin.
        auto yRank = [&](int k) { return std::abs(k - ySpan.origin); };
        auto xRank = [&](int k) { return std::abs(k - xSpan.origin); };
        const Line& right = g.vertical[columns + 1];
        const Line& top = g.horizontal[1];
        for (int k = 1; k <= nY; ++k) {
            const QString& caption = yCaptions[static_cast<std::size_t>(k)];
            const bool show = showY && every(how.stepY, yRank(k));
            const double middle = bar ? y(k) + (y(k + 1) - y(k)) / 2 : y(k);
            const auto at = place(g.yLabels[k], caption, show, Y, [&](const LabelLooks::Look& l) {
                return std::pair{g.horizontal[k].x1() - columnHalf(1) - 3 - l.width, middle - l.height / 2};
            });
            if (mirror)
                place(g.yMirror[k], caption, show, YMirror, [&](const LabelLooks::Look&) {
                    return std::pair{right.x1() + columnHalf(columns + 1) + 3, at.second};
                });
        }
        for (int k = 1; k <= nX; ++k) {
            const QString& caption = xCaptions[static_cast<std::size_t>(k)];
            const bool show = showX && every(how.stepX, xRank(k));
            const double middle = bar ? x(k) + (x(k + 1) - x(k)) / 2 : x(k);
            const auto at = place(g.xLabels[k], caption, show, X, [&](const LabelLooks::Look& l) {
                return std::pair{middle - l.width / 2, g.vertical[k].y2() + rowHalf(rows + 1) + 3};
            });
            if (mirror)
                place(g.xMirror[k], caption, show, XMirror, [&](const LabelLooks::Look& l) {
                    return std::pair{at.first, top.y1() - rowHalf(1) - 1.5 - l.height};
                });
        }
    }
}

void GraphPaperForm::setLabels(const std::vector<LabelPlace>& places, double size)
{
    std::vector<const Label*> placed;
    for (const LabelPlace& p : places) {
        Label& l = *p.label;
        l.setFontSize(size);
        l.setCaption(*p.caption);
        l.setVisible(p.show);
        l.move(p.left, p.top);
        placed.push_back(&l);
    }
    std::sort(placed.begin(), placed.end());
    for (const Grid& g : m_grids)
        for (const ElementArray<Label>* labels : {&g.yLabels, &g.xLabels, &g.yMirror, &g.xMirror})
            for (int i : labels->loadedIndexes())
                if (Label& l = (*labels)[i]; l.visible() && !std::binary_search(placed.begin(), placed.end(), &l))
                    l.setVisible(false);
}

std::vector<QRectF> GraphPaperForm::inkObstacles()
{
    // The grid's lines count in the dot style too, so that labels stand as they do with
    // lines: each in its own row or column.
    std::vector<QRectF> ink;
    for (std::size_t gi = 0; gi < m_grids.size(); ++gi) {
        const Grid& g = m_grids[gi];
        for (const auto& [lines, halves] : {std::pair{&g.horizontal, &m_lineHalves[gi].rows}, std::pair{&g.vertical, &m_lineHalves[gi].columns}}) {
            for (std::size_t i = 1; i < halves->size(); ++i) {
                const Line& l = (*lines)[static_cast<int>(i)];
                const double h = (*halves)[i];
                ink.push_back(QRectF(QPointF(l.x1(), l.y1()), QPointF(l.x2(), l.y2())).normalized().adjusted(-h, -h, h, h));
            }
        }
        for (int i : g.dots.loadedIndexes())
            if (const Image& d = g.dots[i]; d.visible())
                ink.push_back(QRectF(d.left(), d.top(), d.width(), d.height()));
    }
    return ink;
}

void GraphPaperForm::readLineHalves()
{
    // Lines of the same tag text share one reading.
    std::vector<std::pair<QString, double>> read;
    auto half = [&](const Line& line) {
        const QString& tag = line.tag();
        for (const auto& [text, h] : read)
            if (text == tag)
                return h;
        read.emplace_back(tag, InkHalfWidth(line));
        return read.back().second;
    };
    auto fill = [&](std::vector<double>& halves, const ElementArray<Line>& lines, int count) {
        halves.assign(static_cast<std::size_t>(count + 2), 0.0);
        for (int k = 1; k <= count + 1; ++k)
            halves[static_cast<std::size_t>(k)] = half(lines[k]);
    };
    m_lineHalves.resize(m_grids.size());
    for (std::size_t gi = 0; gi < m_grids.size(); ++gi) {
        fill(m_lineHalves[gi].rows, m_grids[gi].horizontal, mintHorizontalLines);
        fill(m_lineHalves[gi].columns, m_grids[gi].vertical, mintVerticalLines);
    }
}

std::optional<QMarginsF> GraphPaperForm::LabelAxes(LabelLooks& looks, bool giveRoom)
{
    const Coordinates mode = coordinates();
    const int rows = mintHorizontalLines;
    const int columns = mintVerticalLines;
    if (mode == CoordNone || rows < 1 || columns < 1) {
        hideAllLabels();
        return QMarginsF();
    }
    readLineHalves();
    const int nY = mode == CoordBar ? rows : rows + 1;
    const int nX = mode == CoordBar ? columns : columns + 1;
    std::vector<QString> yCaptions, xCaptions;
    AxisSpan ySpan, xSpan;
    axisCaptions(mode, nY, nX, yCaptions, xCaptions, ySpan, xSpan);

    const auto& page = WS().Page();
    const QRectF area(page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth, page.sngWrkSpcHeight);
    const QRectF room = area.intersected(
        QRectF(kPaperInset, area.top(), page.sngPaperWidth - 2 * kPaperInset, area.height()));
    // Giving room, labels may reach past the room beside the grids, up to a share of a grid.
    const QRectF grid = GridRegion(0);
    const double acrossGiven = giveRoom ? kMostRoomShare * grid.width() : 0;
    const double downGiven = giveRoom ? kMostRoomShare * grid.height() : 0;
    const QRectF reach = room.adjusted(-acrossGiven, -downGiven, acrossGiven, downGiven);
    const GraphInkIndex ink(inkObstacles());
    // Whether a label's ink stands inside the room it may take and clear of the grid's ink.
    auto standsClear = [&](const QRectF& b) {
        return inside(b, reach) && !ink.meets(b.adjusted(-kLineClearance, -kLineClearance, kLineClearance, kLineClearance));
    };
    // How far apart neighbours in a row of labels keep at a size: beside a coordinate
    // plane's axes each stands in a cell of its own, a line between it and the next; along
    // an edge a blank's width.
    PageFont font = m_grids.front().yLabels[1].font();
    auto apartAt = [&](const Labelling& how, double size) {
        if (mode == CoordXY && !how.atEdges)
            return kLabelSpacing;
        font.size = size;
        return std::max(kLabelSpacing, textWidth(QStringLiteral(" "), font));
    };
    // The last label shown in each row of labels, spaced for its neighbour.
    std::vector<std::optional<QRectF>> lastInRow;
    auto neighboursApart = [&](const LabelPlace& p, const QRectF& b, double apart) {
        const auto row = static_cast<std::size_t>(p.row);
        if (row >= lastInRow.size())
            lastInRow.resize(row + 1);
        const QRectF spaced = spacedLabelBox(b, apart);
        if (lastInRow[row] && meet(*lastInRow[row], spaced))
            return false;
        lastInRow[row] = spaced;
        return true;
    };

    // Each labelling and size is judged from the labels' places and looks; the labels are
    // set once, as the labelling and size found place them.
    std::vector<LabelPlace> places;
    std::vector<QRectF> boxes;
    // Whether the labels placed stand clear and keep apart (neighbours in a row `apart`);
    // with `standingOnly`, of those that stand clear, whether they keep apart.
    auto fit = [&](double apart, bool standingOnly) {
        boxes.clear();
        lastInRow.clear();
        for (const LabelPlace& p : places) {
            if (!p.show || p.caption->isEmpty())
                continue;
            const QRectF b = p.look.at(p.left, p.top);
            if (!standsClear(b)) {
                if (standingOnly)
                    continue;
                return false;
            }
            if (!neighboursApart(p, b, apart))
                return false;
            boxes.push_back(spacedLabelBox(b, kLabelSpacing));
        }
        return !anyTwoLabelBoxesMeet(boxes);
    };
    const std::vector<double> sizes = FittingFontSizes(WS().Font().sngSize);
    const double smallest = sizes.back();
    auto place = [&](const Labelling& how, double size) {
        placeLabels(looks, mode, how, size, yCaptions, xCaptions, ySpan, xSpan, places);
    };
    // The largest size at which every label of a labelling fits (the labels placed at it).
    auto largestFitting = [&](const Labelling& how) -> std::optional<double> {
        for (double size : sizes) {
            place(how, size);
            if (fit(apartAt(how, size), false))
                return size;
        }
        return std::nullopt;
    };
    // The labels set as placed; how far they reach past the room on each side.
    auto set = [&](double size) {
        setLabels(places, size);
        QMarginsF beyond;
        for (const LabelPlace& p : places) {
            if (!p.show || p.caption->isEmpty())
                continue;
            const QRectF b = p.look.at(p.left, p.top);
            beyond.setLeft(std::max(beyond.left(), roomToGive(room.left() - b.left())));
            beyond.setTop(std::max(beyond.top(), roomToGive(room.top() - b.top())));
            beyond.setRight(std::max(beyond.right(), roomToGive(b.right() - room.right())));
            beyond.setBottom(std::max(beyond.bottom(), roomToGive(b.bottom() - room.bottom())));
        }
        return beyond;
    };

    // A coordinate plane numbers every line beside its axes while each number fits in its
    // cell.
    if (mode == CoordXY) {
        if (const auto size = largestFitting(Labelling{1, 1, false}))
            return set(*size);
    }
    // Along the edges each axis takes the first step at which its labels keep apart at the
    // smallest size (those that keep both its ends and its origin first), then the labels
    // the largest size at which all of them fit.
    Labelling how{0, 0, mode == CoordXY};
    auto axisStep = [&](bool yAxis) {
        const AxisSpan& span = yAxis ? ySpan : xSpan;
        std::vector<int> steps;
        for (int d = 1; d <= kMostEndsStep; ++d)
            if ((span.origin - span.first) % d == 0 && (span.last - span.origin) % d == 0)
                steps.push_back(d);
        for (int d : kLabelSteps)
            if (std::find(steps.begin(), steps.end(), d) == steps.end())
                steps.push_back(d);
        for (int step : steps) {
            place(Labelling{yAxis ? step : 0, yAxis ? 0 : step, how.atEdges}, smallest);
            if (fit(apartAt(how, smallest), true))
                return step;
        }
        return steps.back();
    };
    how.stepY = axisStep(true);
    how.stepX = axisStep(false);
    if (const auto size = largestFitting(how))
        return set(*size);
    if (!giveRoom)
        return std::nullopt;
    // Nothing fits even so: the smallest size, room given for what reaches out.
    place(how, smallest);
    return set(smallest);
}

}  // namespace tv
