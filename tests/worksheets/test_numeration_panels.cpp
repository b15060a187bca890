// Pictures of the option panels of the numeration windows, both tabs, for looking at them
// as a teacher would; written only when TV_RENDER_DIR names a folder.

#include <gtest/gtest.h>

#include "window_fixture.h"

#include "platform/controls/TabControl.h"
#include "worksheets/numeration/frmExpandedNotation.h"
#include "worksheets/numeration/frmExponents.h"
#include "worksheets/numeration/frmPlaceValue.h"
#include "worksheets/numeration/frmRoots.h"
#include "worksheets/numeration/frmRounding.h"
#include "worksheets/numeration/frmScNotation.h"

namespace test_numeration_panels {

using namespace tv;
using namespace tv::test;

namespace {

template <class Form>
void savePanels(const QByteArray& dir, const char* type)
{
    FormWindow<Form> w(type);
    w->resize(w->sizeHint());
    w->show();
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(QString::fromLocal8Bit(dir) +
                                                    QStringLiteral("/%1_panel_%2.png").arg(QLatin1String(type)).arg(tab));
    }
}

}  // namespace

TEST(NumerationRender, OptionPanelsToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    savePanels<frmPlaceValue>(dir, "frmPlaceValue");
    savePanels<frmExpandedNotation>(dir, "frmExpandedNotation");
    savePanels<frmRounding>(dir, "frmRounding");
    savePanels<frmRoots>(dir, "frmRoots");
    savePanels<frmExponents>(dir, "frmExponents");
    savePanels<frmScNotation>(dir, "frmScNotation");
}

}  // namespace test_numeration_panels
