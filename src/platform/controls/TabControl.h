#pragma once
// The tab control of the option panels: a row of tabs over one panel. Controls added with
// the tab control as their container sit on the tab that is current when they are added
// (or the tab given by placeOnTab); only the current tab's controls are shown. Their
// geometry is relative to the tab control's top-left corner, tab row included. Tab
// captions are set at run time; tab controls nest (a tab control inside a frame of a tab).

#include <QStringList>

#include "platform/controls/OptionControl.h"

class QTabBar;

namespace tv {

class TabControl : public OptionControl {
public:
    explicit TabControl(int tabs = 3);
    ElementKind kind() const override { return ElementKind::TabControl; }
    std::unique_ptr<Element> cloneForLoad() const override;
    QWidget* childArea() const override;

    int tabs() const;
    void setTabs(int n);
    QString tabCaption(int i) const;
    void setTabCaption(int i, const QString& c);
    bool tabEnabled(int i) const;
    void setTabEnabled(int i, bool e);

    // The current tab (0-based). Setting it raises Click with the previous tab.
    int tab() const { return m_current; }
    void setTab(int i);
    // Height of the tab row in twips (children placed below it stay clear of the tabs).
    double tabHeight() const;

    // Moves a control (whose container is this tab control) onto tab i.
    void placeOnTab(OptionControl* child, int i);
    // The controls on tab i, in creation order.
    std::vector<OptionControl*> controlsOnTab(int i) const;

    // As the user's click on tab i.
    void clickTab(int i);

    std::function<void(TabControl&, int previousTab)> onClick;

private:
    void showCurrent();
    QTabBar* m_bar;
    int m_current = 0;
    bool m_fromCode = false;
};

}  // namespace tv
