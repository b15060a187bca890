// The worksheet windows' entry points of the page set-up, header and footer, appliers and
// per-type defaults: each builds the window's WorksheetPage and runs the page routine.
#include "app/PageSetup.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QWidget>

#include "app/AppState.h"
#include "app/Appliers.h"
#include "app/HeaderFooter.h"
#include "app/Layout.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/SoundSettings.h"
#include "app/WorksheetDefaults.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Controls.h"
#include "platform/controls/MessageBox.h"

namespace tv {

namespace {

// The window outside its page: a child window of the main window's document area, or the
// form itself while it has none.
QWidget* outerWindow(WorksheetForm& form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget()))
        return sub;
    return &form;
}

WorksheetPage pageOf(WorksheetForm& form)
{
    WorksheetPage page{form.host(), form.WS(), form.PageElements()};
    QPointer<WorksheetForm> guard(&form);
    // The size is given to the window's inside, so that the child window's title bar and
    // frame come on top of it and never cover the page.
    page.sizeWindow = [guard](int widthTwips, int heightTwips) {
        if (!guard)
            return;
        guard->setWindowAreaSize(QSize(twipsToPixels(widthTwips, guard), twipsToPixels(heightTwips, guard)));
        if (auto* sub = qobject_cast<QMdiSubWindow*>(guard->parentWidget()))
            FitWorksheetWindow(sub);
        else
            guard->resize(guard->sizeHint());
    };
    page.placeWindowTopLeft = [guard] {
        if (!guard)
            return;
        // A maximised or minimised window keeps its place in the document area.
        QWidget* outer = outerWindow(*guard);
        if (!(outer->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            outer->move(0, 0);
    };
    page.showFontToolbar = [] {
        if (frmMenu* menu = frmMenu::instance()) {
            for (Element* e : {static_cast<Element*>(menu->cboFonts()), static_cast<Element*>(menu->cboFontSize()),
                               static_cast<Element*>(menu->picToolbar())})
                if (e)
                    e->setVisible(true);
        }
    };
    return page;
}

}  // namespace

void SetupForm(WorksheetForm& form)
{
    WorksheetPage page = pageOf(form);
    SetupForm(page);
}

void SetupHdrFtr(WorksheetForm& form)
{
    WorksheetPage page = pageOf(form);
    SetupHdrFtr(page);
}

bool HeaderAndFooterFitThePaper(WorksheetForm& form, clsHdrFtr& proposed)
{
    return HeaderAndFooterFitThePaper(pageOf(form), proposed);
}

void SetupPicture(WorksheetForm& form)
{
    // A window that is not kept says nothing of its picture.
    if (form.openRefused())
        return;
    WorksheetPage page = pageOf(form);
    SetupPicture(page);
}

void SetupWorksheetHeader(WorksheetForm& form)
{
    WorksheetPage page = pageOf(form);
    SetupWorksheetHeader(page);
}

void PlaceHeaderAndFooter(WorksheetForm& form)
{
    WorksheetPage page = pageOf(form);
    PlacePictureBox(page);
    SetupWorksheetHeader(page);
    SetupWorksheetFooter(page);
}

void LayOutOpenedFooter(WorksheetForm& form)
{
    WorksheetPage page = pageOf(form);
    LayOutOpenedFooter(page);
}

void ApplyFontSettings(WorksheetForm& form) { ApplyFontSettings(pageOf(form)); }
void ApplyFontColors(WorksheetForm& form) { ApplyFontColors(pageOf(form)); }
void ApplyLineSettings(WorksheetForm& form) { ApplyLineSettings(pageOf(form)); }

Long GetAnswerColor(int preference)
{
    WorksheetForm* form = App().CurrentWorksheetForm.data();
    return GetAnswerColor(preference, form ? form->WS().Font().lngColor : 0);
}

void ShowAnswerKeyImage(WorksheetForm& form, bool show)
{
    WorksheetPage page = pageOf(form);
    ShowAnswerKeyImage(page, show);
}

void QueryRegistryWorksheet(WorksheetForm& form, const QString& key)
{
    // The values kept for the type are held to those the program writes, as a file's are, so
    // that a window never starts from one its saved file would be told of.
    const WorksheetDefaultsRead read = QueryRegistryWorksheet(form.WS(), key, form.typeLimits());
    // One message tells what was reset and what left out.
    QStringList message;
    if (!read.reset.isEmpty())
        message << QStringLiteral("Some settings kept for this kind of worksheet were not ones this program saves, and "
                                  "were reset: %1.")
                       .arg(read.reset.join(QStringLiteral(", ")));
    if (!read.told.isEmpty())
        message << read.told.join(QLatin1Char(' '));
    if (!message.isEmpty())
        MsgBox(message.join(QLatin1Char(' ')), vbInformation);
}

void SaveWorksheetRegistry(WorksheetForm& form, const QString& key)
{
    // A store that cannot be written says so once, not again at every window closed.
    static bool reported = false;
    if (SaveWorksheetRegistry(form.PageElements().headerLabels, form.WS(), key) == kRegistryOk) {
        reported = false;
    } else if (!reported) {
        reported = true;
        MsgBox(QStringLiteral("The settings of this worksheet could not be saved to \"%1\". Check that the disk "
                              "is not full and that the file can be written.")
                   .arg(QDir::toNativeSeparators(settingsFile())),
               vbExclamation);
    }
    // The main window hides its font toolbar once no worksheet window is left.
    if (frmMenu* menu = frmMenu::instance())
        if (Timer* timer = menu->tmrHideToolbar())
            timer->setEnabled(true);
}

}  // namespace tv
