// Worksheet windows in the main window's document area: the focus a window takes when it
// becomes active (so F5 to F8 act at once), where new windows open, pages that scroll, and
// the area kept whole when a command sets a maximised window up again.
#include "test_mainwindow_fixture.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QDockWidget>
#include <QTreeWidget>

#include "app/Explorer.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "support/hover_tip.h"

using namespace tv;
using tv::test::MainWindowSandbox;

namespace {

class WorksheetWindows : public MainWindowSandbox {
protected:
    frmMenu& shownMenu()
    {
        frmMenu& m = makeMenu();
        m.resize(1024, 768);
        m.show();
        QApplication::setActiveWindow(&m);
        QApplication::processEvents();
        return m;
    }
    QMdiSubWindow* subOf(WorksheetForm* f) const { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); }
    QRect area() const { return menu->mdiArea()->viewport()->rect(); }
    // A key pressed and let go where the keyboard focus is, as the keyboard sends it.
    static void key(Qt::Key k)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    static bool keyShown(WorksheetForm* f)
    {
        return (f->imgAnswerKey1() && f->imgAnswerKey1()->visible()) ||
               (f->imgAnswerKey2() && f->imgAnswerKey2()->visible());
    }
    void usePaper(int code)
    {
        auto& ps = App().PrintSettings;
        ps.PaperSize = code;
        ps.PaperWidth = code == 9 ? 291.6f : 306;
        ps.PaperHeight = code == 5 ? 504 : code == 9 ? 421.2f : 396;
    }
    // Opens a leaf of the explorer as a click of the mouse does.
    WorksheetForm* clickLeaf(const QString& text)
    {
        auto* tree = menu->explorer()->findChild<QTreeWidget*>();
        tree->expandAll();
        QTreeWidgetItem* leaf = nullptr;
        for (int i = 0; i < tree->topLevelItemCount() && !leaf; ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                if (tree->topLevelItem(i)->child(j)->text(0) == text)
                    leaf = tree->topLevelItem(i)->child(j);
        if (!leaf)
            return nullptr;
        tree->scrollToItem(leaf);
        const QPoint at = tree->visualItemRect(leaf).center();
        QWidget* vp = tree->viewport();
        const int before = openWindows();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, vp->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        }
        QApplication::processEvents();
        if (openWindows() != before + 1)
            return nullptr;
        return qobject_cast<WorksheetForm*>(menu->mdiArea()->activeSubWindow()->widget());
    }
};

}  // namespace

TEST_F(WorksheetWindows, AWindowOpenedFromTheExplorerAFileOrTheRecentListTakesTheKeysAtOnce)
{
    shownMenu();
    // The explorer: the first click opens the window; the tree keeps no focus a click could
    // take back (the second click of a double click), so the keys go to the window.
    WorksheetForm* facts = clickLeaf("Quick Facts");
    ASSERT_NE(facts, nullptr);
    EXPECT_FALSE(menu->explorer()->findChild<QTreeWidget*>()->focusPolicy() & Qt::ClickFocus);
    ASSERT_TRUE(facts->isAncestorOf(QApplication::focusWidget()));
    key(Qt::Key_F6);
    EXPECT_TRUE(keyShown(facts));
    key(Qt::Key_F7);
    EXPECT_FALSE(keyShown(facts));

    // Saved, closed, then opened from a file and from the recent list.
    const QString sheet = folders.path("facts.tvw");
    const FileDialogSink old = setFileDialogSink([&](const FileDialogRequest&) { return std::optional<QString>(sheet); });
    menu->menuItem("mnuSave")->trigger();
    menu->menuItem("mnuFile_CloseAll")->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(openWindows(), 0);
    for (const char* way : {"mnuOpen", "mnuMRU0"}) {
        SCOPED_TRACE(way);
        QAction* item = QString(way) == "mnuOpen" ? menu->menuItem(way) : menu->mnuMRU(0);
        item->trigger();
        QApplication::processEvents();
        ASSERT_EQ(openWindows(), 1);
        auto* opened = qobject_cast<WorksheetForm*>(menu->mdiArea()->subWindowList().first()->widget());
        ASSERT_TRUE(opened->isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_F6);
        EXPECT_TRUE(keyShown(opened));
        menu->menuItem("mnuFile_CloseAll")->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    setFileDialogSink(old);

    // A click on the page of the active window brings the keys back to it from elsewhere.
    WorksheetForm* adds = clickLeaf("Multiple Addends");
    ASSERT_NE(adds, nullptr);
    menu->cboFontSize()->widget()->setFocus();
    ASSERT_FALSE(adds->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(adds->canvas()->focusPolicy() & Qt::ClickFocus);
}

TEST_F(WorksheetWindows, NewWindowsOpenInsideTheAreaAndTallPagesScroll)
{
    usePaper(5);  // Legal: the tallest page
    shownMenu();
    std::vector<QRect> places;
    for (int i = 0; i < 12; ++i) {
        WorksheetForm* f = LoadNewWorksheet(i % 2 ? "MultipleAddends" : "QuickFacts");
        ASSERT_NE(f, nullptr);
        QMdiSubWindow* sub = subOf(f);
        SCOPED_TRACE(i);
        EXPECT_TRUE(area().contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y() << " "
                                                      << sub->width() << "x" << sub->height();
        places.push_back(sub->geometry());
        // The whole page stands on the scrolled surface; what the window cannot show scrolls.
        QWidget* surface = f->scrollArea()->widget();
        EXPECT_GE(surface->height(), f->canvas()->geometry().bottom() + 1);
        EXPECT_GE(surface->width(), f->canvas()->geometry().right() + 1);
        if (f->scrollArea()->viewport()->height() < surface->height()) {
            EXPECT_GT(f->scrollArea()->verticalScrollBar()->maximum(), 0);
        }
    }
    // Each new window stands lower and further right than the one before, until the steps
    // start again at the corner.
    EXPECT_EQ(places[0].topLeft(), QPoint(0, 0));
    EXPECT_GT(places[1].y(), places[0].y());
    EXPECT_GT(places[1].x(), places[0].x());
    // A window the teacher makes small scrolls its page instead of cutting it off.
    WorksheetForm* last = qobject_cast<WorksheetForm*>(menu->mdiArea()->activeSubWindow()->widget());
    subOf(last)->resize(300, 250);
    QApplication::processEvents();
    EXPECT_GT(last->scrollArea()->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(last->scrollArea()->horizontalScrollBar()->maximum(), 0);

    // Without cascading, every new window opens at the corner.
    App().OptionSettings.Cascade = false;
    WorksheetForm* corner = LoadNewWorksheet("MultipleAddends");
    EXPECT_EQ(subOf(corner)->pos(), QPoint(0, 0));
    EXPECT_TRUE(area().contains(subOf(corner)->geometry()));
}

TEST_F(WorksheetWindows, PageSetupOfAMaximisedWindowKeepsTheAreaWhole)
{
    shownMenu();
    WorksheetForm* behind = LoadNewWorksheet("MultipleAddends");
    WorksheetForm* front = LoadNewWorksheet("QuickFacts");
    ASSERT_TRUE(behind && front);
    const QRect behindPlace = subOf(behind)->geometry();
    subOf(front)->showMaximized();
    QApplication::processEvents();
    ASSERT_EQ(subOf(front)->geometry(), area());

    // Page Setup chooses Legal and sets the current window up again; so do the other
    // commands that rebuild a window.
    usePaper(5);
    front->ReloadWorksheet();
    front->AdjustLayout();
    QApplication::processEvents();
    EXPECT_TRUE(subOf(front)->isMaximized());
    EXPECT_EQ(subOf(front)->geometry(), area());
    EXPECT_EQ(menu->mdiArea()->activeSubWindow(), subOf(front));
    EXPECT_EQ(subOf(behind)->geometry(), behindPlace);
    EXPECT_DOUBLE_EQ(front->picWorksheet()->height(), 504);
    // The taller page scrolls inside the maximised window.
    EXPECT_GE(front->scrollArea()->widget()->height(), front->canvas()->geometry().bottom() + 1);

    // Restored, the window takes the size of its new page as far as the area has room.
    subOf(front)->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(subOf(front)->isMaximized());
    EXPECT_TRUE(area().contains(subOf(front)->geometry()));
    EXPECT_TRUE(subOf(front)->height() == area().height() ||
                front->scrollArea()->viewport()->height() >= front->canvas()->geometry().bottom() + 1);

    // A window opened while another is maximised opens maximised.
    WorksheetForm* next = LoadNewWorksheet("MultipleAddends");
    subOf(behind)->showMaximized();
    WorksheetForm* another = LoadNewWorksheet("QuickFacts");
    QApplication::processEvents();
    EXPECT_TRUE(subOf(another)->isMaximized());
    EXPECT_EQ(subOf(another)->geometry(), area());
    (void)next;
}

TEST_F(WorksheetWindows, AnExplorerLeafCutShortShowsItsWholeTitleOnHover)
{
    frmMenu& m = shownMenu();
    auto* tree = m.explorer()->findChild<QTreeWidget*>();
    tree->expandAll();
    // The longest title of the tree and a short one.
    QTreeWidgetItem* longest = nullptr;
    QTreeWidgetItem* shortest = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
            QTreeWidgetItem* leaf = tree->topLevelItem(i)->child(j);
            if (!longest || leaf->text(0).size() > longest->text(0).size())
                longest = leaf;
            if (!shortest || leaf->text(0).size() < shortest->text(0).size())
                shortest = leaf;
        }
    ASSERT_TRUE(longest && shortest);
    const auto hover = [&](QTreeWidgetItem* leaf) {
        tree->scrollToItem(leaf);
        return tv::test::HoverTip(tree->viewport(), tree->visualItemRect(leaf).center());
    };
    // A panel too narrow for the longest title: the title shows whole on hover, a title the
    // panel holds shows nothing more.
    const int titleWidth = tree->fontMetrics().horizontalAdvance(longest->text(0));
    m.explorerPanel()->setFixedWidth(titleWidth);
    QApplication::processEvents();
    ASSERT_LT(tree->visualItemRect(longest).width(), titleWidth);
    EXPECT_EQ(hover(longest), longest->text(0));
    EXPECT_EQ(hover(shortest), QString());
    // A panel wide enough: nothing to add.
    m.explorerPanel()->setFixedWidth(titleWidth * 3);
    QApplication::processEvents();
    EXPECT_EQ(hover(longest), QString());
}
