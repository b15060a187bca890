/*
 * Builds the fixed-size start-up window and supplies the timed wait that keeps it painted. The
 * constructor only lays the window out; the caller shows it, runs WaitProcessingEvents while it is
 * up, and destroys it afterwards.
 */
#include "app/Splash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "lib/Version.h"

namespace tv {

QString frmSplash::VersionText()
{
    // The revision is padded with zeros to four digits: 3, 0 and 57 give "Version  3.0.0057".
    return QStringLiteral("Version  %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor, 1, 10, QLatin1Char('0'))
        .arg(kVersionRevision, 4, 10, QLatin1Char('0'));
}

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    if (App().IsTracing)
        WriteTraceLog(QStringLiteral("SplashFormLoad"));
    setObjectName(QStringLiteral("frmSplash"));
    // Startup::Main holds the window in a unique_ptr, so closing it must not delete it as well.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("picSplash"));
    picture->setFrameShape(QFrame::Box);
    // The rule goes by object name because QLabel is itself a QFrame: a plain QFrame rule would
    // box the labels too.
    picture->setStyleSheet(QStringLiteral("#picSplash { background: #fdfbf4; border: 2px solid #3a5a8c; }"));

    auto* title = new QLabel(QString::fromLatin1(kAppTitle), picture);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color: #3a5a8c;"));

    m_description = new QLabel(QStringLiteral("Printable mathematics worksheets for teachers.\n"
                                              "Brindlecote"),
                               picture);
    m_description->setObjectName(QStringLiteral("lblDescription"));
    m_version = new QLabel(VersionText(), picture);
    m_version->setObjectName(QStringLiteral("lblVersion"));

    auto* inner = new QVBoxLayout(picture);
    inner->setContentsMargins(28, 24, 28, 20);
    inner->addWidget(title);
    inner->addSpacing(12);
    inner->addWidget(m_description);
    inner->addStretch(1);
    inner->addWidget(m_version, 0, Qt::AlignRight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(picture);
    setFixedSize(460, 220);
}

void WaitProcessingEvents(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns as soon as nothing is pending, so without this sleep the loop
        // would spin. A pass begun just before the limit still finishes, so the wait can run
        // slightly over.
        QThread::msleep(10);
    }
}

}  // namespace tv
