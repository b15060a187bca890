/*
 * Builds the option panel of a worksheet with several drills, one tab per drill, and reads the
 * chosen operation and number ranges back from it. AddDrillTabs has to run first, because the
 * other builders put their controls into the frames it creates. Callers number drills from 1,
 * while the frames and the bound control arrays are stored from 0. Each drill has its own
 * operation and range controls, but one list shared by the drills maps a button index to its
 * operation. A click on an operation button generates the worksheet anew.
 */
#include "worksheets/tables/DrillPanelForm.h"

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/KeyFilters.h"
#include "worksheets/PanelParts.h"

namespace tv {

DrillPanelForm::DrillPanelForm(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

QString DrillPanelForm::operationArray(int drill) { return QStringLiteral("optOperationDrill%1").arg(drill); }
QString DrillPanelForm::rangeArray(int drill) { return QStringLiteral("txtRangeDrill%1").arg(drill); }

QString DrillPanelForm::SignOf(DrillOperation op)
{
    switch (op) {
    case DrillOperation::Addition: return QStringLiteral("+");
    case DrillOperation::Subtraction: return App().MinusSign;
    case DrillOperation::Multiplication: return App().TimesSign;
    case DrillOperation::Division: return App().DivisionSign;
    }
    // Reached only by a value outside the four operations, which gets an empty sign.
    return QString();
}

// ---- Option panel -------------------------------------------------------------------------

void DrillPanelForm::AddDrillTabs()
{
    auto* tabs = host().add<TabControl>(QStringLiteral("SSTab1"), fraTab(0), kDrills);
    tabs->move(0, 60, 2780, 6600);
    for (int k = 0; k < kDrills; ++k) {
        tabs->setTabCaption(k, QStringLiteral("Drill %1").arg(k + 1));
        auto* f = host().addAt<Frame>(QStringLiteral("fraTb"), k, tabs);
        tabs->placeOnTab(f, k);
        // The tab height cancels out: the frame starts at tabHeight + 60 and is 6400 - tabHeight
        // tall, so it ends at 6460, inside the control's 6600.
        f->move(60, static_cast<int>(tabs->tabHeight()) + 60, 2640, 6400 - static_cast<int>(tabs->tabHeight()));
        f->setEnabled(k == 0);
    }
    fraTb = Bind<Frame>(u"fraTb");
    // Only the frame of the current tab stays enabled; the loop in the builder sets the same state
    // for the first tab.
    tabs->onClick = [this](TabControl& t, int) {
        for (int k = 0; k < t.tabs(); ++k) {
            if (Frame* f = fraTb.at(k))
                f->setEnabled(k == t.tab());
        }
    };
    AddPanelText(fraTab(1), kNoOptionsText, 120, 240, 2500, 800, true);
}

// Drill 1 lives in frame 0.
Frame* DrillPanelForm::drillFrame(int drill) const { return fraTb.at(drill - 1); }

Frame* DrillPanelForm::AddRangeFrame(int drill, const QString& name, int top, int height)
{
    auto* fra = host().addAt<Frame>(name, drill - 1, drillFrame(drill));
    fra->setCaption(QStringLiteral("Range"));
    fra->move(60, top, 2520, height);
    return fra;
}

void DrillPanelForm::AddOperationButton(int drill, int index, DrillOperation op, int left, int top)
{
    struct Sign {
        const char* operation;
        const char* image;  // the element array of the sign's picture
        const QString& picture;
    };
    // Indexed by the operation's enum value, so the rows must stay in the order of DrillOperation.
    static const Sign signs[] = {{"Addition", "imgSignAddition", pictures::SignAddition},
                                 {"Subtraction", "imgSignSubtraction", pictures::SignSubtraction},
                                 {"Multiplication", "imgSignMulitplication", pictures::SignMultiplication},
                                 {"Division", "imgSignDivision", pictures::SignDivision}};
    const Sign& sign = signs[static_cast<int>(op)];
    const QString name = QString::fromLatin1(sign.operation);
    auto* opt = host().addAt<OptionButton>(operationArray(drill), index, drillFrame(drill));
    // Bound again after each added button, so that Operation finds the new one through the drill's
    // array.
    optOperationDrill[static_cast<std::size_t>(drill - 1)] = Bind<OptionButton>(operationArray(drill));
    opt->setCaption(QStringLiteral("."));
    opt->setToolTipText(name);
    opt->move(left, top, 420, 300);
    AddPanelPicture(host(), QString::fromLatin1(sign.image), drill - 1, drillFrame(drill), sign.picture, name, left + 440,
                    top + 30);
    // The list is shared by the drills, so an index must mean the same operation in each of them;
    // a later call with the same index overwrites the entry. Indexes skipped on the way stand for
    // Addition: adding index 3 first fills 0 to 2 with it.
    if (m_buttonOperations.size() <= static_cast<std::size_t>(index))
        m_buttonOperations.resize(static_cast<std::size_t>(index) + 1, DrillOperation::Addition);
    m_buttonOperations[static_cast<std::size_t>(index)] = op;
    // Button 0 starts selected. The handler is attached afterwards, so this initial choice cannot
    // start a generation.
    opt->setValue(index == 0);
    opt->onClick = [this](OptionButton&) {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
}

TextBox* DrillPanelForm::AddNumberBox(const QString& name, int index, Element* container, const QString& designed,
                                      const QString& tip, int maxLength, int left, int top)
{
    auto* box = host().addAt<TextBox>(name, index, container);
    box->move(left, top, 520, 300);
    box->setText(designed);
    box->setMaxLength(maxLength);
    box->setToolTipText(tip);
    box->onKeyPress = [](TextBox& b, int& key) { LeadingMinusKeyFilter(b, key); };
    // Selects the whole text on focus, so that typing replaces the old number.
    box->onGotFocus = [](TextBox& b) {
        b.setSelStart(0);
        b.setSelLength(static_cast<int>(b.text().size()));
    };
    // The plus-minus mark: the box takes negative numbers.
    AddPanelPicture(host(), QStringLiteral("imgPosNeg"), m_signMarks++, container, pictures::PosNeg, QString(),
                    left + 530, top + 50, 200);
    return box;
}

TextBox* DrillPanelForm::AddRangeBox(int drill, int index, Frame* frame, const QString& designed, const QString& tip,
                                     int left, int top)
{
    // The limit of 3 characters includes the minus sign, so typed whole numbers run from -99 to
    // 999.
    TextBox* box = AddNumberBox(rangeArray(drill), index, frame, designed, tip, 3, left, top);
    txtRangeDrill[static_cast<std::size_t>(drill - 1)] = Bind<TextBox>(rangeArray(drill));
    return box;
}

// `count` and `designed` apply to the boxes of every drill alike, so the drills need the same
// range layout and the same designed values. The range check runs before the defaults are put in
// for text that is not numeric.
void DrillPanelForm::ValidateDrillRanges(int count, const QStringList& designed)
{
    for (int d = 1; d <= kDrills; ++d) {
        const ElementArray<TextBox>& boxes = txtRangeDrill[static_cast<std::size_t>(d - 1)];
        ValidateTextBoxRange(boxes, count, 0, 0, 0);
        RangeDefaultsIfNotNumeric(boxes, designed);
    }
}

// `drill` must be from 1 to kDrills: a 0 would become a huge unsigned index. A missing box raises
// the subscript error instead of counting as a number, and the conversion relies on that call not
// returning.
long long DrillPanelForm::RangeValue(int drill, int index) const
{
    const TextBox* box = txtRangeDrill[static_cast<std::size_t>(drill - 1)].at(index);
    if (!box)
        RaiseVbError(vbErrSubscript);
    return CLng(QVariant(box->text()));
}

// Places the buttons in two columns, addition over subtraction and multiplication over division.
// The indexes follow the same order for each drill, as the shared operation list needs.
void DrillPanelForm::AddFourOperations(int drill, int top)
{
    AddOperationButton(drill, 0, DrillOperation::Addition, 240, top);
    AddOperationButton(drill, 1, DrillOperation::Subtraction, 240, top + 420);
    AddOperationButton(drill, 2, DrillOperation::Multiplication, 1320, top);
    AddOperationButton(drill, 3, DrillOperation::Division, 1320, top + 420);
}

// Box 0 is the low bound and box 1 the high one, which are the indexes to pass to RangeValue. A
// `designed` list that is too short leaves the box empty, since value() returns an empty string
// past the end.
void DrillPanelForm::AddLowHighRange(int drill, int top, const QStringList& designed)
{
    Frame* range = AddRangeFrame(drill, QStringLiteral("fraRange"), top, 1080);
    AddPanelText(range, QStringLiteral("Low:"), 240, 330, 600, 300);
    AddPanelText(range, QStringLiteral("High:"), 240, 690, 600, 300);
    AddRangeBox(drill, 0, range, designed.value(0), QStringLiteral("Low number range."), 900, 300);
    AddRangeBox(drill, 1, range, designed.value(1), QStringLiteral("High number range."), 900, 660);
}

// Goes through the shared list and returns the operation of the first selected button. A drill may
// have fewer buttons than the list has entries, so missing ones are skipped; with none selected
// the result is Addition.
DrillOperation DrillPanelForm::Operation(int drill) const
{
    const ElementArray<OptionButton>& buttons = optOperationDrill[static_cast<std::size_t>(drill - 1)];
    for (std::size_t k = 0; k < m_buttonOperations.size(); ++k) {
        if (const OptionButton* opt = buttons.at(static_cast<int>(k)); opt && opt->value())
            return m_buttonOperations[k];
    }
    return DrillOperation::Addition;
}

}  // namespace tv
