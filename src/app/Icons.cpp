/*
 * Renders a named SVG drawing into a transparent image, optionally pulls its colours towards grey,
 * and hands it back as a pixmap; an icon pairs the muted and full-colour renderings.
 */
#include "app/Icons.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "app/MainCommands.h"

namespace tv {

QPixmap IconPixmap(const QString& name, int logicalSize, bool muted)
{
    // Render at least at twice the size, so a picture drawn on a denser screen stays sharp.
    const qreal dpr = std::max<qreal>(2.0, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    // On a screen of ratio 1 the floor of 2 applies: size 24 gives 48 pixels.
    const int px = qRound(logicalSize * dpr);
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show wherever nothing is drawn.
    img.fill(Qt::transparent);
    const QString file = ProgramFolder() + QStringLiteral("/icons/") + name + QStringLiteral(".svg");
    if (QFileInfo::exists(file)) {
        QSvgRenderer svg(file);
        if (svg.isValid()) {
            QPainter p(&img);
            svg.render(&p, QRectF(0, 0, px, px));
        }
    }
    if (muted) {
        // Halfway to grey: the resting look of a flat toolbar.
        img = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = line[x];
                const int g = qGray(c);
                // Pure red (255, 0, 0) has grey 87 and becomes (171, 43, 43); alpha stays, so
                // edges remain smooth.
                line[x] = qRgba((qRed(c) + g) / 2, (qGreen(c) + g) / 2, (qBlue(c) + g) / 2, qAlpha(c));
            }
        }
    }
    QPixmap pm = QPixmap::fromImage(img);
    // Without this the pixmap would be laid out at px logical pixels, not logicalSize.
    pm.setDevicePixelRatio(dpr);
    return pm;
}

QIcon ProgramIcon(const QString& name, int logicalSize)
{
    QIcon icon;
    icon.addPixmap(IconPixmap(name, logicalSize, true), QIcon::Normal);
    icon.addPixmap(IconPixmap(name, logicalSize, false), QIcon::Active);
    return icon;
}

}  // namespace tv
