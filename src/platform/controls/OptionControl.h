#pragma once
// Option controls: elements of a window that wrap a real Qt widget. They keep the element
// identity of platform/page/Element.h; their geometry is in twips (1440 per logical inch)
// relative to their container. A control's widget sits on its container's widget (a
// frame, the option panel, a tab control) or, without one, on the host's window widget.
//
// Events are plain std::function members that the owning window sets. As on the classic
// platform, setting Value, ListIndex or Text from code raises the same Click or Change
// event as the user's action; handlers guard against their own re-entry themselves.
// Every event passes the sender, so one handler serves a whole element array.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

#include "platform/page/Element.h"

class QFont;

namespace tv {

// Twips <-> device pixels of a widget (1440 twips per logical inch).
int twipsToPixels(double twips, const QWidget* w = nullptr);
double pixelsToTwips(int pixels, const QWidget* w = nullptr);

// The short warning sound of a refused key. Tests install a sink that counts beeps.
void Beep();
std::function<void()> setBeepSink(std::function<void()> sink);

// What becomes of an exception that leaves an event handler: the sink gets the sender, the
// event ("Click") and the exception (nullptr when it is no std::exception). The program
// reports it through its error report; without a sink it goes to the warning log. It
// never reaches Qt's event loop.
using EventErrorSink = std::function<void(const Element& sender, const char* event, const std::exception* error)>;
EventErrorSink setEventErrorSink(EventErrorSink sink);
void ReportEventError(const Element& sender, const char* event, const std::exception* error);

// Raises an event: calls the handler when the window has set one. The first argument
// after the handler is the sender.
template <class Handler, class Sender, class... Args>
void raiseEvent(const char* event, const Handler& handler, Sender& sender, Args&&... args)
{
    if (!handler)
        return;
    try {
        handler(sender, std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        ReportEventError(sender, event, &e);
    } catch (...) {
        ReportEventError(sender, event, nullptr);
    }
}

// KeyPress handlers get the character typed, or Qt's key code for the keys that type none:
// Qt::Key_Backspace, Qt::Key_Return (Enter too) and Qt::Key_Escape. Key codes everywhere in
// the program are Qt's.

class OptionControl : public Element {
public:
    ~OptionControl() override;

    QWidget* widget() const { return m_widget; }

    void setVisible(bool v) override;
    void setEnabled(bool e) override;
    void setLeft(double v) override;
    void setTop(double v) override;
    void setWidth(double v) override;
    void setHeight(double v) override;

    QString toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& t);

    // Font of the control (name, size in points, bold, italic).
    QString fontName() const;
    double fontSize() const;
    bool fontBold() const;
    bool fontItalic() const;
    void setFontName(const QString& n);
    void setFontSize(double pt);
    void setFontBold(bool b);
    void setFontItalic(bool i);

    // Inside a tab control: the tab the control sits on (-1 elsewhere). A control added
    // to a tab control lands on the tab that is current at that moment.
    int tabIndex() const { return m_tab; }

    // Containers (frame, option panel, tab control) give the widget their children sit on.
    virtual QWidget* childArea() const { return nullptr; }

    void setFocus();
    bool hasFocus() const;

    // Internal: widget geometry and visibility follow the element's properties.
    void syncWidget();
    void setHiddenByTab(bool hidden);

protected:
    // Takes ownership of the widget (it is deleted with the control unless Qt has
    // already deleted it with its parent).
    explicit OptionControl(QWidget* w);
    void attachedToHost() override;
    // Copies tooltip, font and tab placement into a clone for Load.
    void copyControlTo(OptionControl& other) const;

private:
    QWidget* parentWidgetWanted() const;
    void applyGeometry();
    void applyVisibility();
    friend class TabControl;
    QPointer<QWidget> m_widget;
    QString m_toolTip;
    int m_tab = -1;
    bool m_hiddenByTab = false;
};

}  // namespace tv
