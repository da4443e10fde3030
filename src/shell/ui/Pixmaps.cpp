#include "shell/ui/Pixmaps.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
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
        // Picked by suffix here rather than by a name filter, which would compile a regular
        // expression on the way to the first window.
        QDirIterator it(QStringLiteral(":/images"), QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) continue;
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

namespace {

QPixmap render(const QString& path, QSize logicalSize, qreal devicePixelRatio) {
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
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

}  // namespace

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
    result = render(path, logicalSize, devicePixelRatio);
    if (!result.isNull()) QPixmapCache::insert(key, result);
    return result;
}

QPixmap uncachedPixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
    const QString path = pathOf(name);
    if (path.isEmpty()) return {};
    return render(path, logicalSize, devicePixelRatio > 0 ? devicePixelRatio : 1.0);
}

namespace {

// The program icon, drawn at the size asked for when it is asked for: the small mark at 16 px and
// below, the detailed key cap above. The window system is offered the small sizes only (the
// desktop takes larger ones from the installed SVG), so that every window carries a small icon.
class ProgramIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = qMax(1, qMin(size.width(), size.height()));
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels, scale the device pixel ratio.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        if (scale <= 0) scale = 1.0;
        const int side = qMax(1, qRound(qMin(size.width(), size.height()) / scale));
        const QString name =
            side <= 16 ? QStringLiteral("WinTitle") : QStringLiteral("kerovan-icon");
        return shell::pixmap(name, QSize(side, side), scale);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
};

}  // namespace

QIcon programIcon() {
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}

void dropCachedPictures() { QPixmapCache::clear(); }

}  // namespace shell
