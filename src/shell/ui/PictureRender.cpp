#include "shell/ui/PictureRender.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace shell {

QImage drawPicture(QSvgRenderer& renderer, QSize deviceSize) {
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    painter.end();
    return image;
}

QString prerenderedFileName(const QString& name, QSize deviceSize) {
    return QStringLiteral("%1-%2x%3.png")
        .arg(name)
        .arg(deviceSize.width())
        .arg(deviceSize.height());
}

QImage readPrerendered(const QString& path) {
    // With the format named and detection off, the reader asks no plugin about the file.
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (!image.isNull()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QString programIconPicture(int side) {
    return side <= 16 ? QStringLiteral("WinTitle") : QStringLiteral("kerovan-icon");
}

}  // namespace shell
