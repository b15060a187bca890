#pragma once
// The main window (frmMenu): a multiple-document area for the worksheet windows with the
// Worksheet Explorer docked at its side. Worksheet types are reached only through the
// catalogue that main.cpp builds and hands over.

#include <QMainWindow>
#include <QString>

#include "app/WorksheetForm.h"

class QMdiArea;
class QMdiSubWindow;
class QDockWidget;

namespace tv {

class Catalogue;
class WorksheetExplorer;

class frmMenu : public QMainWindow, public WorksheetFontBoxes {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;
    QMdiArea* mdiArea() const { return m_mdi; }
    // The program's main window (the last one created), or nullptr.
    static frmMenu* instance();

    // The worksheet catalogue (with its window factories).
    void setCatalogue(const Catalogue* catalogue) { m_catalogue = catalogue; }
    const Catalogue* catalogue() const { return m_catalogue; }

    WorksheetExplorer* explorer() const { return m_explorer; }
    QDockWidget* explorerPanel() const { return m_explorerDock; }
    // Builds the explorer tree and restores the categories' expanded state (main window load).
    void loadExplorer();

    // Adds a worksheet window as a child window and shows it.
    QMdiSubWindow* showWorksheetWindow(WorksheetForm* form);

    // Font boxes (the boxes themselves come with the menus and toolbars): the texts the
    // active worksheet window last put there.
    void showWorksheetFont(const QString& fontName, const QString& printSize) override;
    const QString& fontBoxText() const { return m_fontBoxText; }
    const QString& fontSizeBoxText() const { return m_fontSizeBoxText; }

private:
    void subWindowActivated(QMdiSubWindow* sub);
    QMdiArea* m_mdi = nullptr;
    const Catalogue* m_catalogue = nullptr;
    WorksheetExplorer* m_explorer = nullptr;
    QDockWidget* m_explorerDock = nullptr;
    QString m_fontBoxText;
    QString m_fontSizeBoxText;
};

}  // namespace tv
