#pragma once
// The splash window shown while the program starts: the maker's notice and the version.

#include <QWidget>

class QLabel;

namespace tv {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    QLabel* lblDescription() const { return m_description; }
    QLabel* lblVersion() const { return m_version; }

    // "Version  3.0.2178" (two blanks after the word).
    static QString VersionText();

private:
    QLabel* m_description = nullptr;
    QLabel* m_version = nullptr;
};

// Shows nothing; keeps pending events flowing for `milliseconds` (0 returns at once). Measured
// on a monotonic clock, so a change of day or of the wall clock does not disturb it.
void WaitProcessingEvents(int milliseconds);

}  // namespace tv
