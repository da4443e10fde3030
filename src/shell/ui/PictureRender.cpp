#include "shell/ui/PictureRender.h"

#include <QImageReader>

namespace shell {

QImage drawPicture(const QString& svgPath, QSize deviceSize) {
    // The plugin fills a transparent image and draws the whole view box onto it with
    // antialiasing, as QSvgRenderer::render() onto such an image does.
    QImageReader reader(svgPath, QByteArrayLiteral("svg"));
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(deviceSize);
    QImage image = reader.read();
    if (!image.isNull()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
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
