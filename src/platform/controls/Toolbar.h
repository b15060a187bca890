#pragma once
// Image lists and the toolbar with keyed buttons. Buttons count from 1; each has a key,
// a caption, a tooltip, an image key (looked up in the toolbar's image list, the hot list
// giving the picture under the mouse) and a style; a drop-down button carries a menu of
// keyed items.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "platform/controls/OptionControl.h"

class QToolBar;
class QToolButton;
class QAction;
class QMenu;

namespace tv {

// Pictures by key (keys compare exactly).
class ImageList {
public:
    void add(const QString& key, const QPixmap& picture);
    // Loads a picture file; returns false (and adds nothing) when it cannot be read.
    bool addFile(const QString& key, const QString& path);
    QPixmap image(const QString& key) const;
    bool contains(const QString& key) const { return m_images.count(key) != 0; }
    int count() const { return static_cast<int>(m_images.size()); }
    // Size of the pictures (of the first one added).
    QSize firstSize() const { return m_first; }

private:
    std::map<QString, QPixmap> m_images;
    QSize m_first;
};

// Button styles.
enum ToolbarButtonStyle : int {
    tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3, tbrPlaceholder = 4, tbrDropdown = 5
};

class Toolbar;

class ToolbarButton;

struct ToolbarButtonMenu {
    ToolbarButton* parent = nullptr;  // the button whose menu holds the item
    int index = 0;  // 1-based within its button
    QString key;
    QString text;
    QString tag;
    bool enabled = true;
    bool visible = true;
};

class ToolbarButton {
public:
    int index() const { return m_index; }
    const QString& key() const { return m_key; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);
    QString toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& t);
    QString image() const { return m_image; }
    void setImage(const QString& imageKey);
    int style() const { return m_style; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e);
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    // Pressed state of check and group buttons.
    bool value() const { return m_value; }
    void setValue(bool v);
    QString tag;

    // Menu items of a drop-down button.
    ToolbarButtonMenu& addMenu(const QString& key, const QString& text, const QString& tag = QString());
    int menuCount() const { return static_cast<int>(m_menus.size()); }
    ToolbarButtonMenu* menu(int index) const;  // 1-based
    ToolbarButtonMenu* menu(const QString& key) const;

    Toolbar* toolbar() const { return m_toolbar; }

private:
    friend class Toolbar;
    void sync();
    Toolbar* m_toolbar = nullptr;
    QAction* m_action = nullptr;
    QMenu* m_menu = nullptr;
    int m_index = 0;
    QString m_key, m_caption, m_toolTip, m_image;
    int m_style = tbrDefault;
    bool m_enabled = true, m_visible = true, m_value = false;
    std::vector<std::unique_ptr<ToolbarButtonMenu>> m_menus;
};

class Toolbar : public OptionControl {
public:
    Toolbar();
    ~Toolbar() override;
    ElementKind kind() const override { return ElementKind::Toolbar; }
    std::unique_ptr<Element> cloneForLoad() const override;

    // Images of the buttons and, under the mouse, their hot images.
    void setImageList(const ImageList* normal);
    void setHotImageList(const ImageList* hot);
    // Flat look (buttons raise only under the mouse).
    void setFlat(bool f);
    bool flat() const { return m_flat; }
    // Shows captions beside the images.
    void setShowCaptions(bool s);
    // Button picture size in pixels.
    void setButtonSize(int w, int h);

    ToolbarButton& addButton(const QString& key, const QString& caption = QString(),
                             int style = tbrDefault, const QString& imageKey = QString());
    int buttonCount() const { return static_cast<int>(m_buttons.size()); }
    ToolbarButton* button(int index) const;  // 1-based
    ToolbarButton* button(const QString& key) const;

    // As the user: presses a button, or picks a menu item of a drop-down button.
    void clickButton(ToolbarButton& b);
    void clickButtonMenu(ToolbarButton& b, ToolbarButtonMenu& item);

    std::function<void(Toolbar&, ToolbarButton&)> onButtonClick;
    std::function<void(Toolbar&, ToolbarButtonMenu&)> onButtonMenuClick;

    QToolBar* toolBar() const { return m_bar; }

private:
    friend class ToolbarButton;
    QIcon iconFor(const QString& imageKey) const;
    void rebuildMenu(ToolbarButton& b);
    QToolBar* m_bar;
    std::vector<std::unique_ptr<ToolbarButton>> m_buttons;
    const ImageList* m_images = nullptr;
    const ImageList* m_hot = nullptr;
    bool m_flat = false;
    bool m_showCaptions = false;
};

}  // namespace tv
