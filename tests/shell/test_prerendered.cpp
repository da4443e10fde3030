// The pictures rendered at build time are the SVG drawings themselves, pixel for pixel, and the
// program reads them instead of drawing the SVG at the sizes they were rendered at; at every
// other size it still draws the SVG.
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTest>

#include "shell/ui/PictureRender.h"
#include "shell/ui/PictureTable.h"
#include "shell/ui/Pixmaps.h"

namespace {

// What the program draws from the SVG of picture name at deviceSize.
QImage drawnFromSvg(const QString& name, QSize deviceSize) {
    return shell::drawPicture(QStringLiteral(":/images/%1.svg").arg(name), deviceSize);
}

// The pixmap's pixels as an image of device pixel ratio 1, comparable with a drawing. (A pixmap
// keeps an image without transparent pixels in an opaque format, whichever way it was made.)
QImage pixelsOf(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

QString differences(const QImage& got, const QImage& want) {
    if (got.size() != want.size() || got.format() != want.format()) {
        return QStringLiteral("got %1x%2 format %3, want %4x%5 format %6")
            .arg(got.width())
            .arg(got.height())
            .arg(got.format())
            .arg(want.width())
            .arg(want.height())
            .arg(want.format());
    }
    int count = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y)) ++count;
    return QStringLiteral("%1 pixels differ").arg(count);
}

// The program names every picture it draws from its SVG in the "kerovan.pictures" debug
// messages; they are collected here.
QStringList drawnFromSvgLog;
QtMessageHandler previousHandler = nullptr;

void collectPictureMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (context.category && qstrcmp(context.category, "kerovan.pictures") == 0)
        drawnFromSvgLog << text;
    else if (previousHandler)
        previousHandler(type, context, text);
}

}  // namespace

class PrerenderedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        shell::initResources();
        QLoggingCategory::setFilterRules(QStringLiteral("kerovan.pictures.debug=true"));
        previousHandler = qInstallMessageHandler(collectPictureMessages);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    // Every row asks afresh: a cached pixmap would hide how it was made.
    void init() {
        QPixmapCache::clear();
        drawnFromSvgLog.clear();
    }

    // The table lists exactly the SVGs the program carries, once each, in the order its search
    // relies on.
    void tableHoldsEveryPictureInOrder() {
        QStringList svgs;
        QDirIterator it(QStringLiteral(":/images"), QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QStringLiteral(".svg"))) svgs << QFileInfo(path).completeBaseName();
        }
        QStringList listed;
        for (const shell::PictureEntry& entry : shell::pictureTable())
            listed << QString::fromLatin1(entry.name);
        QVERIFY(!listed.isEmpty());
        for (qsizetype i = 1; i < listed.size(); ++i) {
            QVERIFY2(listed[i - 1].compare(listed[i], Qt::CaseInsensitive) < 0,
                     qPrintable(listed[i - 1] + " before " + listed[i]));
        }
        svgs.sort();
        listed.sort();
        QCOMPARE(listed, svgs);
    }

    void ownSizeIsTheSvgSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const shell::PictureEntry& entry : shell::pictureTable())
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name) << entry.size;
    }
    void ownSizeIsTheSvgSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(name));
        QVERIFY(renderer.isValid());
        QCOMPARE(size, renderer.defaultSize());
        QCOMPARE(shell::pictureSize(name), renderer.defaultSize());
        QCOMPARE(shell::pictureSize(name.toUpper()), renderer.defaultSize());
        QVERIFY2(drawnFromSvgLog.isEmpty(), qPrintable(drawnFromSvgLog.join('\n')));
    }

    // Every PNG of the build is the SVG drawing at its size, and the program shows it without
    // drawing the SVG: at its own size and ratio 1 no picture is drawn from its SVG.
    void prerenderedIsTheSvgDrawing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("ownSize");
        for (const shell::PictureEntry& entry : shell::pictureTable()) {
            QVERIFY2(!entry.prerendered.empty(), entry.name);
            QCOMPARE(entry.prerendered.front(), entry.size);
            for (const QSize& size : entry.prerendered) {
                QTest::addRow("%s-%dx%d", entry.name, size.width(), size.height())
                    << QString::fromLatin1(entry.name) << size << (size == entry.size);
            }
        }
    }
    void prerenderedIsTheSvgDrawing() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, ownSize);
        const QImage drawn = drawnFromSvg(name, size);
        QVERIFY(!drawn.isNull());

        const QString path = shell::kPrerenderedFolder + shell::prerenderedFileName(name, size);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QImage png = shell::readPrerendered(path);
        QVERIFY2(png == drawn, qPrintable(differences(png, drawn)));

        drawnFromSvgLog.clear();
        const QPixmap shown = shell::pixmap(name.toLower(), size, 1.0);
        QCOMPARE(shown.devicePixelRatio(), 1.0);
        QVERIFY2(pixelsOf(shown) == drawn, qPrintable(differences(pixelsOf(shown), drawn)));
        const QPixmap alone = shell::uncachedPixmap(name, size);
        QVERIFY2(pixelsOf(alone) == drawn, qPrintable(differences(pixelsOf(alone), drawn)));
        if (ownSize) QVERIFY(pixelsOf(shell::pixmap(name)) == drawn);
        QVERIFY2(drawnFromSvgLog.isEmpty(), qPrintable(drawnFromSvgLog.join('\n')));
    }

    // Sizes in device pixels that the build did not render are drawn from the SVG as before; a
    // size the build rendered serves whatever logical size and ratio come to it.
    // The drawing is Qt SVG's own rendering with antialiasing onto a transparent image, as the
    // pictures were drawn before they came ready from the build, at their own size and at one
    // that no PNG has.
    void drawingIsQtSvgsRendering_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("scale");
        for (const shell::PictureEntry& entry : shell::pictureTable()) {
            for (const qreal scale : {1.0, 1.5}) {
                QTest::addRow("%s@%g", entry.name, scale)
                    << QString::fromLatin1(entry.name) << scale;
            }
        }
    }
    void drawingIsQtSvgsRendering() {
        QFETCH(QString, name);
        QFETCH(qreal, scale);
        QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(name));
        QVERIFY(renderer.isValid());
        const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
        QImage want(size, QImage::Format_ARGB32_Premultiplied);
        want.fill(Qt::transparent);
        {
            QPainter painter(&want);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        const QImage got = drawnFromSvg(name, size);
        QVERIFY2(got == want, qPrintable(differences(got, want)));
    }

    void otherSizesAreDrawnFromTheSvg_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("logicalSize");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("deviceSize");
        QTest::addColumn<bool>("fromSvg");
        QTest::newRow("own size, ratio 2") << "Button0" << QSize() << 2.0 << QSize(72, 72) << true;
        QTest::newRow("ratio 1.5") << "Miniature" << QSize(48, 48) << 1.5 << QSize(72, 72) << true;
        QTest::newRow("smaller, ratio 1")
            << "Kerovan" << QSize(200, 139) << 1.0 << QSize(200, 139) << true;
        QTest::newRow("wider, ratio 1")
            << "ShadowWidth" << QSize(700, 9) << 1.0 << QSize(700, 9) << true;
        QTest::newRow("icon side not offered")
            << "kerovan-icon" << QSize(20, 20) << 1.0 << QSize(20, 20) << true;
        QTest::newRow("small mark, ratio 2")
            << "WinTitle" << QSize(16, 16) << 2.0 << QSize(32, 32) << true;
        QTest::newRow("rendered side at ratio 2")
            << "kerovan-icon" << QSize(16, 16) << 2.0 << QSize(32, 32) << false;
        QTest::newRow("rendered size at ratio 0.5")
            << "kerovan-icon" << QSize(128, 128) << 0.5 << QSize(64, 64) << false;
    }
    void otherSizesAreDrawnFromTheSvg() {
        QFETCH(QString, name);
        QFETCH(QSize, logicalSize);
        QFETCH(qreal, ratio);
        QFETCH(QSize, deviceSize);
        QFETCH(bool, fromSvg);
        const QImage drawn = drawnFromSvg(name, deviceSize);
        for (const bool cached : {true, false}) {
            drawnFromSvgLog.clear();
            const QPixmap pm = cached ? shell::pixmap(name, logicalSize, ratio)
                                      : shell::uncachedPixmap(name, logicalSize, ratio);
            QCOMPARE(pm.size(), deviceSize);
            QCOMPARE(pm.devicePixelRatio(), ratio);
            QVERIFY2(pixelsOf(pm) == drawn, qPrintable(differences(pixelsOf(pm), drawn)));
            QCOMPARE(drawnFromSvgLog.size(), fromSvg ? 1 : 0);
            if (fromSvg) QVERIFY(drawnFromSvgLog.front().contains(name));
        }
    }

    // The window system's icon sizes come ready, each the drawing of the picture for that side.
    void programIconComesReady() {
        const QIcon icon = shell::programIcon();
        for (const int side : shell::kProgramIconSides) {
            const QImage drawn = drawnFromSvg(shell::programIconPicture(side), QSize(side, side));
            const QImage shown = pixelsOf(icon.pixmap(QSize(side, side)));
            QVERIFY2(shown == drawn,
                     qPrintable(QStringLiteral("%1 px: ").arg(side) + differences(shown, drawn)));
        }
        QVERIFY2(drawnFromSvgLog.isEmpty(), qPrintable(drawnFromSvgLog.join('\n')));
    }

    // Names around and beside the table's: none is a picture, a PNG's own name included.
    void unknownNameGivesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("before the first") << "AAA";
        QTest::newRow("after the last") << "zzz";
        QTest::newRow("a name's beginning") << "Button";
        QTest::newRow("a name and more") << "Button0PP";
        QTest::newRow("a rendered file's name") << "Button0-36x36";
        QTest::newRow("a rendered file") << "Button0-36x36.png";
        QTest::newRow("a rendered file's path") << ":/prerendered/Button0-36x36.png";
        QTest::newRow("an SVG's path") << ":/images/Button0.svg";
    }
    void unknownNameGivesNothing() {
        QFETCH(QString, name);
        QVERIFY(shell::pixmap(name).isNull());
        QVERIFY(shell::pixmap(name, QSize(36, 36), 1.0).isNull());
        QVERIFY(shell::uncachedPixmap(name).isNull());
        QVERIFY(!shell::pictureSize(name).isValid());
    }
};

QTEST_MAIN(PrerenderedTest)
#include "test_prerendered.moc"
