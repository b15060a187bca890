#include "worksheets/tables/frmCircleDrills.h"

#include <QLabel>
#include <cmath>
#include <utility>
#include <vector>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/page/Fonts.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/tables/DrillCircle.h"
#include "worksheets/tables/TableLayout.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {

// The points of the ring cells on the picture, in fractions of its width and height:
// inner x, inner y, outer x, outer y, clockwise from the top.
constexpr double kRingPoints[10][4] = {
    {0.50, 0.25, 0.50, 0.09}, {0.64, 0.31, 0.74, 0.17}, {0.71, 0.43, 0.88, 0.39}, {0.71, 0.57, 0.88, 0.62},
    {0.64, 0.69, 0.74, 0.83}, {0.50, 0.75, 0.50, 0.91}, {0.35, 0.69, 0.26, 0.83}, {0.28, 0.57, 0.12, 0.62},
    {0.28, 0.43, 0.12, 0.39}, {0.35, 0.31, 0.26, 0.17},
};

// Room kept between a number's box (its line height, a little more than its figures) and
// the lines of its ring cell.
constexpr double kRingClearance = 0.25;

QRectF boxOf(const Element* e) { return {e->left(), e->top(), e->width(), e->height()}; }

}  // namespace

frmCircleDrills::frmCircleDrills(const WorksheetTypeInfo& type, QWidget* parent) : DrillPanelForm(type, parent)
{
    AddDrillTabs();
    for (int d = 1; d <= kDrills; ++d) {
        if (QLabel* caption = AddPanelText(drillFrame(d), QStringLiteral("Target Number:"), 120, 270, 1560, 300))
            caption->setObjectName(QStringLiteral("lblTarget"));
        auto* target = host().addAt<TextBox>(QStringLiteral("txtTarget"), d - 1, drillFrame(d));
        target->move(1720, 240, 560, 300);
        target->setText(QStringLiteral("10"));
        target->setMaxLength(4);
        target->setToolTipText(QStringLiteral("Sets value of center number."));
        target->onKeyPress = [](TextBox& b, int& key) { RangeKeyFilter(b, key); };
        target->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(static_cast<int>(b.text().size()));
        };
        AddFourOperations(d, 780);
        AddLowHighRange(d, 1680, kRangeOneToTen);
    }

    // Designed page elements: element 1 of every array.
    auto* cell = host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet());
    cell->setVisible(false);
    auto* circle = host().addAt<Image>(QStringLiteral("imgCircle"), 1, picWorksheet());
    circle->setStretch(true);
    circle->setVisible(false);
    for (const char* name : {"lblNumber", "lblCenter", "lblOperand"})
        AddPageLabel(QString::fromLatin1(name), 1, QString());
    for (int k = 1; k <= kCircles; ++k)
        AddPageLabel(innerArray(k), 1, QString());
    for (int k = 1; k <= kCircles; ++k)
        AddPageLabel(outerArray(k), 1, QString());

    txtTarget = Bind<TextBox>(u"txtTarget");
    Shape1 = Bind<Shape>(u"Shape1");
    imgCircle = Bind<Image>(u"imgCircle");
    lblNumber = Bind<Label>(u"lblNumber");
    lblCenter = Bind<Label>(u"lblCenter");
    lblOperand = Bind<Label>(u"lblOperand");
    for (int k = 1; k <= kCircles; ++k) {
        lblInner[static_cast<std::size_t>(k - 1)] = Bind<Label>(innerArray(k));
        lblOuter[static_cast<std::size_t>(k - 1)] = Bind<Label>(outerArray(k));
    }
}

QString frmCircleDrills::innerArray(int circle) { return QStringLiteral("lblInner%1").arg(circle); }
QString frmCircleDrills::outerArray(int circle) { return QStringLiteral("lblOuter%1").arg(circle); }

void frmCircleDrills::ReadQuestionCount() { WS().Page().intQuestions = kCircles; }

void frmCircleDrills::LoadControls()
{
    LoadArrays({Shape1, imgCircle, lblNumber, lblCenter, lblOperand}, kCircles);
    for (int i = 2; i <= kRing; ++i) {
        for (const ElementArray<Label>& inner : lblInner)
            inner.load(i);
        for (const ElementArray<Label>& outer : lblOuter)
            outer.load(i);
    }
}

void frmCircleDrills::ClearControls()
{
    const std::vector<ElementArray<>> circleArrays{Shape1, imgCircle, lblNumber, lblCenter, lblOperand};
    for (int i = 2; i <= kCircles; ++i)
        for (const ElementArray<>& a : circleArrays)
            a[i].setVisible(false);
    for (std::size_t k = 0; k < kCircles; ++k)
        for (int i = 2; i <= kRing; ++i) {
            lblInner[k][i].setVisible(false);
            lblOuter[k][i].setVisible(false);
        }
}

void frmCircleDrills::ValidateRanges()
{
    ValidateTextBoxRange(txtTarget, kDrills, 0, 0, 0);
    ValidateDrillRanges(2, kRangeOneToTen);
    // A division by a target of 0 has no answer: such a target becomes 1, as a blank box does.
    for (int d = 1; d <= kDrills; ++d) {
        TextBox& target = txtTarget[d - 1];
        if (Operation(d) == DrillOperation::Division && Val(target.text()) == 0)
            target.setText(QStringLiteral("1"));
    }
}

void frmCircleDrills::PreLayoutHook()
{
    LayoutCircleCells(WS().Page().sngWrkSpcTop);
    m_cellsFromAreaTop = true;
}

void frmCircleDrills::LayoutCircleCells(double top)
{
    auto& page = WS().Page();
    page.intQuestionsPerRow = static_cast<Integer>(GetQuestionsPerRow());
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(kCircles, page.intQuestionsPerRow));
    picWorksheet()->cls();
    const double w = page.sngWrkSpcWidth / 2, h = page.sngWrkSpcHeight / 2;
    const double side = (w > h ? h : w) - 9;
    for (int i = 1; i <= kCircles; ++i) {
        Shape& cell = Shape1[i];
        cell.move(page.sngWrkSpcLeft + ((i - 1) % 2) * w, top + ((i - 1) / 2) * h, w, h);
        Image& picture = imgCircle[i];
        picture.setStretch(true);
        BindPicture(picture, DrillCirclePictureName());
        picture.move(cell.left() + w / 2 - side / 2, cell.top(), side, side);
        SetTagValue(picture, QStringLiteral("Print"), QStringLiteral("True"));
        picture.setVisible(true);
    }
}

void frmCircleDrills::Questions()
{
    ClearAnswers();
    for (int d = 1; d <= kDrills; ++d)
        runStep("Drill", [&] { Drill(d); });
    runStep("ComputeAnswers", [&] { computeAnswers(); });
}

void frmCircleDrills::Drill(int circle)
{
    rng().reseedFromClock();
    const long long low = RangeValue(circle, 0);
    const long long high = RangeValue(circle, 1);
    Label& centre = lblCenter[circle];
    centre.setCaption(txtTarget[circle - 1].text());
    std::vector<double> drawn(kRing + 1, 0.0);
    GetNumbers(Bound(static_cast<double>(low)), Bound(static_cast<double>(high)), drawn, kRing);
    const DrillOperation op = Operation(circle);
    Label& sign = lblOperand[circle];
    sign.setCaption(SignOf(op));
    SetTagValue(sign, QStringLiteral("Operation"), CircleOperationTag(op));
    const double target = Val(centre.caption());
    const ElementArray<Label>& inner = lblInner[static_cast<std::size_t>(circle - 1)];
    for (int i = 1; i <= kRing; ++i) {
        const double x = drawn[static_cast<std::size_t>(i)];
        inner[i].setCaption(NumberText(op == DrillOperation::Division ? x * target : x));
    }
}

void frmCircleDrills::computeAnswers()
{
    for (int k = 1; k <= kCircles; ++k) {
        const QString op = GetTagValue(lblOperand.at(k), QStringLiteral("Operation"));
        const double centre = Val(lblCenter[k].caption());
        const auto c = static_cast<std::size_t>(k - 1);
        for (int i = 1; i <= kRing; ++i) {
            const double inner = Val(lblInner[c][i].caption());
            if (const auto text = CircleAnswerText(op, centre, inner))
                lblOuter[c][i].setCaption(*text);
        }
    }
}

void frmCircleDrills::showAnswers(bool show)
{
    for (const ElementArray<Label>& outer : lblOuter)
        ShowArrays({outer}, kRing, show);
}

void frmCircleDrills::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    Generate();
}

void frmCircleDrills::LoadSavedWorksheet()
{
    // The header picture is placed before the saved elements come back, so that the file's
    // places of the header picture, the cells and the circles hold; then the labels are laid
    // on their circles. The answers are hidden as the elements come back.
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("LayoutCircleCells", [&] { PreLayoutHook(); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    // The file keeps places in whole page units. The first row's top stands on a whole unit
    // (the layout puts it there), so the cells and circles are laid out again from it; one
    // that comes back where that layout puts it (to within the rounding) keeps the layout's
    // exact place, so that its numbers stand where they stood before the worksheet was
    // saved, and one from elsewhere keeps the file's.
    runStep("LoadSavedWorksheet", [&] {
        const std::vector<ElementArray<>> placed{Shape1, imgCircle};
        std::vector<QRectF> kept;
        for (int i = 1; i <= kCircles; ++i)
            for (const ElementArray<>& a : placed)
                kept.push_back(boxOf(&a[i]));
        const auto& page = WS().Page();
        const double top = kept.front().top();
        const bool nearArea = std::isfinite(top) && std::abs(top - page.sngWrkSpcTop) <= page.sngWrkSpcHeight / 4;
        LayoutCircleCells(nearArea ? top : page.sngWrkSpcTop);
        m_cellsFromAreaTop = false;
        std::size_t n = 0;
        for (int i = 1; i <= kCircles; ++i)
            for (const ElementArray<>& a : placed) {
                Element& e = a[i];
                const QRectF exact = boxOf(&e);
                const QRectF file = kept[n++];
                if (std::abs(file.left() - exact.left()) > 0.5 || std::abs(file.top() - exact.top()) > 0.5 ||
                    std::abs(file.width() - exact.width()) > 0.5 || std::abs(file.height() - exact.height()) > 0.5)
                    e.move(file.left(), file.top(), file.width(), file.height());
            }
    });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void frmCircleDrills::FinalLayout()
{
    placeLabels();
    // Cells laid from the question area's top (new drills, a new page set-up) stand their
    // circles in the middle of it: the cells and pictures are laid out again lower, the
    // first row's top on a whole unit, which a file keeps exactly, and the labels laid on
    // them again. A later layout (a new print size, numbering) and an opened file keep the
    // circles where they are.
    if (!std::exchange(m_cellsFromAreaTop, false))
        return;
    const double top = Shape1[1].top();
    const double drop = WholeUnitCentringDrop(*this, top);
    if (drop == 0)
        return;
    runStep("LayoutCircleCells", [&] { LayoutCircleCells(top + drop); });
    placeLabels();
}

void frmCircleDrills::placeLabels()
{
    auto& page = WS().Page();
    runStep("FinalLayout", [&] {
        for (int i = 1; i <= kCircles; ++i) {
            const Shape& cell = Shape1[i];
            lblNumber[i].move(cell.left(), cell.top());
        }
    });
    runStep("FinalLayout", [&] { picWorksheet()->cls(); });
    runStep("SetupQuestionNumbers", [&] {
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, kCircles, 2, page.intNumbering,
                             WS().Font().lngColor);
    });
    runStep("FinalLayout", [&] {
        const Long answerColor = GetAnswerColor(App().OptionSettings.AnswerColor);
        for (const ElementArray<Label>& outer : lblOuter)
            for (int i = 1; i <= kRing; ++i)
                outer[i].setForeColor(static_cast<VbColor>(answerColor));
    });
    for (int k = 1; k <= kCircles; ++k)
        runStep("FinalLayout", [&] { placeCircle(k); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

void frmCircleDrills::placeCircle(int k)
{
    const Image& picture = imgCircle[k];
    const double PL = picture.left(), PT = picture.top(), PW = picture.width(), PH = picture.height();
    const DrillCircleGeometry g = DrillCircleGeometryOf(QRectF(PL, PT, PW, PH));
    const double size = WS().Font().sngSize;

    // Target and sign: the target above the sign, or for division the sign above the
    // target, both centred across the picture and inside its middle disc.
    Label* centre = &lblCenter[k];
    Label* sign = &lblOperand[k];
    for (double s : FittingFontSizes(size)) {
        centre->setFontSize(s);
        sign->setFontSize(s + 1.5);
        auto across = [&](Label* l) { return PL + (PW - l->width()) / 2; };
        if (sign->caption() != App().DivisionSign) {
            centre->move(across(centre), PT + 0.48 * PH - centre->height() / 2);
            sign->move(across(sign), centre->top() + centre->height() - 3);
        } else {
            sign->move(across(sign), PT + 0.45 * PH - sign->height() / 2);
            centre->move(across(centre), sign->top() + sign->height() - 3);
        }
        if (BoxInDisc(g, boxOf(centre), 0.5) && BoxInDisc(g, boxOf(sign), 0.5))
            break;
    }
    centre->setVisible(true);
    sign->setVisible(true);

    // The rings: one size for the circle's twenty numbers, each in its own cell.
    const ElementArray<Label>& inner = lblInner[static_cast<std::size_t>(k - 1)];
    const ElementArray<Label>& outer = lblOuter[static_cast<std::size_t>(k - 1)];
    std::vector<std::pair<Label*, int>> ring;  // label and its ring (0 inner, 1 outer)
    for (int i = 1; i <= kRing; ++i) {
        ring.emplace_back(&inner[i], 0);
        ring.emplace_back(&outer[i], 1);
    }
    for (double s : FittingFontSizes(size)) {
        bool fits = true;
        for (std::size_t n = 0; n < ring.size(); ++n) {
            auto [label, band] = ring[n];
            const int i = static_cast<int>(n / 2) + 1;
            label->setFontSize(s);
            const double* point = kRingPoints[i - 1];
            const double fx = point[band * 2], fy = point[band * 2 + 1];
            label->move(PL + fx * PW - label->width() / 2, PT + fy * PH - label->height() / 2);
            if (!label->caption().isEmpty() && !BoxInRingCell(g, boxOf(label), band, i, kRingClearance))
                fits = false;
        }
        if (fits)
            break;
    }
    for (int i = 1; i <= kRing; ++i)
        inner[i].setVisible(true);
}

}  // namespace tv
