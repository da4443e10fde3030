#include "shell/ui/Pixmaps.h"

#include <QIconEngine>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>

#include "shell/ui/PictureRender.h"
#include "shell/ui/PictureTable.h"

// Q_INIT_RESOURCE must be used outside a namespace. The resources live in a static library, so
// nothing would pull them into a program without this reference. "prerendered_start" and
// "prerendered" hold the PNGs the build renders from the SVGs of "kerovan".
static void initKerovanResources() {
    Q_INIT_RESOURCE(kerovan);
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(prerendered_start);
    Q_INIT_RESOURCE(prerendered);
}

namespace shell {

void initResources() {
    static const bool done = (initKerovanResources(), true);
    Q_UNUSED(done);
}

namespace {

// Names each picture drawn from its SVG at run time, with its size in device pixels; the others
// come ready from the build. Shown with QT_LOGGING_RULES="kerovan.pictures.debug=true".
Q_LOGGING_CATEGORY(lcPictures, "kerovan.pictures", QtInfoMsg)

const PictureEntry* entryOf(const QString& name) {
    initResources();
    return findPicture(name);
}

// The picture at logicalSize (its own size when empty) times devicePixelRatio. The drawing
// depends on the size in device pixels only, so a PNG rendered at build time at that size is the
// drawing itself; without one the SVG is drawn.
QPixmap render(const PictureEntry& picture, QSize logicalSize, qreal devicePixelRatio) {
    if (logicalSize.isEmpty()) logicalSize = picture.size;
    const QSize deviceSize(qMax(1, qRound(logicalSize.width() * devicePixelRatio)),
                           qMax(1, qRound(logicalSize.height() * devicePixelRatio)));
    const QString name = QLatin1StringView(picture.name);
    QImage image;
    if (std::find(picture.prerendered.begin(), picture.prerendered.end(), deviceSize) !=
        picture.prerendered.end()) {
        image = readPrerendered(kPrerenderedFolder + prerenderedFileName(name, deviceSize));
    }
    if (image.isNull()) {
        qCDebug(lcPictures) << "drawn from its SVG:" << name << deviceSize;
        image = drawPicture(QStringLiteral(":/images/%1.svg").arg(name), deviceSize);
        if (image.isNull()) return {};
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

}  // namespace

QSize pictureSize(const QString& name) {
    const PictureEntry* picture = entryOf(name);
    return picture ? picture->size : QSize();
}

QPixmap pixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
    const PictureEntry* picture = entryOf(name);
    if (!picture) return {};
    if (devicePixelRatio <= 0) devicePixelRatio = 1.0;

    const QString key = QStringLiteral("kerovan:%1:%2x%3@%4")
                            .arg(name.toLower())
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    QPixmap result;
    if (QPixmapCache::find(key, &result)) return result;
    result = render(*picture, logicalSize, devicePixelRatio);
    if (!result.isNull()) QPixmapCache::insert(key, result);
    return result;
}

QPixmap uncachedPixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
    const PictureEntry* picture = entryOf(name);
    if (!picture) return {};
    return render(*picture, logicalSize, devicePixelRatio > 0 ? devicePixelRatio : 1.0);
}

namespace {

// The program icon, drawn at the size asked for when it is asked for: the small mark at 16 px and
// below, the detailed key cap above. The window system is offered the small sizes only (the
// desktop takes larger ones from the installed SVG), so that every window carries a small icon.
class ProgramIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kProgramIconSides) sizes.append(QSize(side, side));
        return sizes;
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
        return shell::pixmap(programIconPicture(side), QSize(side, side), scale);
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
