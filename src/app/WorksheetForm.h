#pragma once
#include <QWidget>

namespace tv {

// The base of every worksheet window (filled in with the window family).
class WorksheetForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

}  // namespace tv
