#include "shell/ui/Pixmaps.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

// Q_INIT_RESOURCE must be used outside a namespace. The resources live in a static library, so
// nothing would pull them into a program without this reference.
static void initKerovanResources() { Q_INIT_RESOURCE(kerovan); }

namespace shell {

void initResources() {
    static const bool done = (initKerovanResources(), true);
    Q_UNUSED(done);
}

namespace {

// Lower-cased picture name -> resource path, built once from the resource folder.
const QHash<QString, QString>& picturePaths() {
    static const QHash<QString, QString> paths = [] {
        initResources();
        QHash<QString, QString> result;
        QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("*.svg")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            result.insert(QFileInfo(path).completeBaseName().toLower(), path);
        }
        return result;
    }();
    return paths;
}

QString pathOf(const QString& name) { return picturePaths().value(name.toLower()); }

}  // namespace

QSize pictureSize(const QString& name) {
    const QString path = pathOf(name);
    if (path.isEmpty()) return {};
    const QSvgRenderer renderer(path);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap pixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
    const QString path = pathOf(name);
    if (path.isEmpty()) return {};
    if (devicePixelRatio <= 0) devicePixelRatio = 1.0;

    const QString key = QStringLiteral("kerovan:%1:%2x%3@%4")
                            .arg(name.toLower())
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    QPixmap result;
    if (QPixmapCache::find(key, &result)) return result;

    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    if (logicalSize.isEmpty()) logicalSize = renderer.defaultSize();
    const QSize deviceSize(qMax(1, qRound(logicalSize.width() * devicePixelRatio)),
                           qMax(1, qRound(logicalSize.height() * devicePixelRatio)));
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    }
    result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, result);
    return result;
}

QIcon programIcon() {
    QIcon icon;
    // The small mark is drawn for 16 px; the larger sizes come from the detailed one.
    icon.addPixmap(pixmap(QStringLiteral("WinTitle"), QSize(16, 16)));
    for (const int side : {24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(QStringLiteral("kerovan-icon"), QSize(side, side)));
    return icon;
}

}  // namespace shell
