#pragma once
// The tooltip a widget shows when the mouse rests at a point of it, as the event loop asks
// for it; empty when it shows none.

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace tv::test {

inline QString HoverTip(QWidget* widget, const QPoint& at)
{
    // A tip still shown hides after a short delay: wait until it is gone.
    QToolTip::hideText();
    QElapsedTimer hiding;
    hiding.start();
    while (QToolTip::isVisible() && hiding.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QHelpEvent e(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace tv::test
