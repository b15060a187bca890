/*
 * Builds the option frame for a figure's units and makes the random draws that use it. The frame's
 * clicks lead back to the form's Generate step. The drawing functions take the checked state as a
 * callback or a flag, so they never touch the controls themselves.
 */
#include "worksheets/measurement/FigureUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AppState.h"
#include "app/WorksheetForm.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"

namespace tv {

namespace {

// The order carries meaning: the index is the chkUnits index, the first four are taken as metric
// for the tips, and each run of four fills one column.
const char* const kUnitCaptions[8] = {"mm", "cm", "m", "km", "in", "ft", "yd", "mi"};

// Makes a new page on a click, unless the window is loading.
template <class Control>
void generateOnClick(WorksheetForm& form, Control& control)
{
    // The handler keeps a reference to the form, so the form must outlive the control.
    control.onClick = [&form](Control&) {
        if (!App().IsLoading)
            form.runStep("Generate", [&] { form.Generate(); });
    };
}

}  // namespace

void AddFigureUnitsFrame(WorksheetForm& form, Element* frame)
{
    ElementHost& host = form.host();
    for (int k = 0; k < 8; ++k) {
        auto* box = host.addAt<CheckBox>(QStringLiteral("chkUnits"), k, frame);
        box->setCaption(QString::fromLatin1(kUnitCaptions[k]));
        box->setToolTipText(k < 4 ? QStringLiteral("Sets metric units.") : QStringLiteral("Sets US/Imperial units."));
        // The metric units down the left, the US/Imperial ones beside them: four to a line
        // leave "mm" against the next box.
        box->move(120 + (k / 4) * 1240, 260 + (k % 4) * 300, 1240, 280);
        // Set before the click handler is attached, so this starting value cannot make a page.
        box->setValue(k == 0 ? vbChecked : vbUnchecked);
        generateOnClick(form, *box);
    }
    AddPanelCaption(frame, QStringLiteral("Size"), 120, 1500, 1000, 260);
    const char* sizes[3] = {"Small", "Medium", "Large"};
    const char* sizeTips[3] = {"Small unit numbers.", "Medium unit numbers.", "Large unit numbers."};
    for (int k = 0; k < 3; ++k) {
        auto* opt = host.addAt<OptionButton>(QStringLiteral("optNumbers"), k, frame);
        opt->setCaption(QString::fromLatin1(sizes[k]));
        opt->setToolTipText(QString::fromLatin1(sizeTips[k]));
        opt->move(120, 1760 + k * 300, 2000, 280);
        opt->setValue(k == 0);
        generateOnClick(form, *opt);
    }
    auto* decimals = host.addAt<CheckBox>(QStringLiteral("chkDecimals"), 0, frame);
    decimals->setCaption(QStringLiteral("Decimals"));
    decimals->setToolTipText(QStringLiteral("Generates decimal numbers."));
    decimals->move(120, 2660, 2000, 280);
    generateOnClick(form, *decimals);
}

QString FigureUnitText(int box)
{
    if (box < 0 || box > 7)
        return QString();
    return QLatin1Char(' ') + QString::fromLatin1(kUnitCaptions[box]);
}

QString DrawFigureUnitText(const std::function<bool(int)>& checked)
{
    bool any = false;
    for (int k = 0; k < 8; ++k)
        any = any || checked(k);
    // Leaves before the draw, so DrawCheckedIndex is only asked when at least one box is checked.
    if (!any)
        return QString();
    return FigureUnitText(DrawCheckedIndex(0, 7, checked, 0));
}

int DrawFigureDecimalPlaces(bool decimals)
{
    // Returning here uses up no random number, so the setting also shifts the draws that follow.
    if (!decimals)
        return 0;
    // Int(3 x Rnd): 0 or 1 give tenths, 2 hundredths.
    const int d = std::min(2, static_cast<int>(std::floor(3 * static_cast<double>(rng().next()))));
    // A random number of 0.5 gives floor(1.5) = 1, so one place; 0.7 gives floor(2.1) = 2, so two.
    return d <= 1 ? 1 : 2;
}

}  // namespace tv
