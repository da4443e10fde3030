/*
 * Checks the pictures handed out by shell::pixmap, shell::pictureSize and shell::programIcon
 * against a table of expected names and sizes. Some tests request pixmaps and inspect their size,
 * ratio and pixels, while two others open the SVG resources directly and look at the view box and
 * the markup. A message handler, in place from before the first test until after the last, diverts
 * the SVG renderer's messages into a shared list. A test that judges by that list therefore has to
 * clear it, draw, and only then read it.
 */
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include "shell/ui/Pixmaps.h"

namespace {

// The name serves both as a lookup name and as part of a resource path. Lookup ignores letter case
// but resource paths do not, so it must be spelled like the SVG file. Width and height are logical
// pixels, before any device pixel ratio.
struct Picture {
    const char* name;
    int width;
    int height;
};

// Every picture of the shell with the size its screens lay it out at.
const Picture kPictures[] = {
    {"Button0", 36, 36},   {"Button0U", 36, 36},       {"Button0P", 36, 36},
    {"Button1", 36, 36},   {"Button1U", 36, 36},       {"Button1P", 36, 36},
    {"Button2", 36, 36},   {"Button2U", 36, 36},       {"Button2P", 36, 36},
    {"Button3", 36, 36},   {"Button3U", 36, 36},       {"Button3P", 36, 36},
    {"Button4", 36, 36},   {"Button4U", 36, 36},       {"Button4P", 36, 36},
    {"Button5", 36, 36},   {"Button5U", 36, 36},       {"Button5P", 36, 36},
    {"Button6", 36, 36},   {"Button6U", 36, 36},       {"Button6P", 36, 36},
    {"Button7", 36, 36},   {"Button7U", 36, 36},       {"Button7P", 36, 36},
    {"Button8", 36, 36},   {"Button8U", 36, 36},       {"Button8P", 36, 36},
    {"Button9", 36, 36},   {"Button9U", 36, 36},       {"Button9P", 36, 36},
    {"WinTitle", 16, 16},  {"WinClose", 16, 16},       {"WinMiniature", 16, 16},
    {"Miniature", 32, 32}, {"ShadowWidth", 576, 9},    {"ShadowHeight", 8, 321},
    {"Kerovan", 397, 275}, {"KEROVANSMALL", 318, 220},
};

// Counts pixels with any alpha above zero, so half-transparent edges count too. A null image gives
// 0, because neither loop runs.
int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++count;
    return count;
}

// Qt SVG reports what it cannot draw (filters, CSS, unknown elements) as warnings of the
// "qt.svg" category and then draws without it; such a picture would look wrong, not fail.
QStringList svgWarnings;
// Filled by initTestCase with the handler that was active before, and needed again by
// cleanupTestCase to put it back.
QtMessageHandler previousHandler = nullptr;

void collectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The prefix match also takes in subcategories of "qt.svg". Other messages, including those
    // without a category, go on to the earlier handler, so ordinary test output is not lost.
    if (context.category && QByteArray(context.category).startsWith("qt.svg"))
        svgWarnings << text;
    else if (previousHandler)
        previousHandler(type, context, text);
}

}  // namespace

// Qt Test runs the private slots in order of declaration, with initTestCase first and
// cleanupTestCase last. A slot named with the suffix _data supplies the rows for the test of the
// same name.
class PixmapsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(collectSvgWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void rendersAtItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        for (const Picture& p : kPictures) {
            for (const qreal ratio : {1.0, 2.0}) {
                // The ratio becomes part of the row name, as in "Button0@2x", so a failure tells
                // which rendering broke.
                QTest::addRow("%s@%gx", p.name, ratio)
                    << QString::fromLatin1(p.name) << QSize(p.width, p.height) << ratio;
            }
        }
    }
    void rendersAtItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        svgWarnings.clear();
        const QPixmap pm = shell::pixmap(name, {}, ratio);
        QVERIFY2(!pm.isNull(), qPrintable(name));
        // Device pixels grow with the ratio while the logical size stays put: ShadowHeight, 8x321,
        // has 16x642 pixels at ratio 2 and still reports 8x321 below.
        QCOMPARE(pm.size(), size * ratio);
        QCOMPARE(pm.devicePixelRatio(), ratio);
        QCOMPARE(pm.deviceIndependentSize(), QSizeF(size));
        QCOMPARE(shell::pictureSize(name), size);
        QVERIFY2(opaquePixels(pm.toImage()) > 0, "the picture is empty");
        QVERIFY2(svgWarnings.isEmpty(), qPrintable(svgWarnings.join('\n')));
    }

    // The view box is the picture's pixel size, so the drawing maps 1:1 onto the layout.
    void viewBoxIsThePixelSize() {
        for (const Picture& p : kPictures) {
            QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(QLatin1String(p.name)));
            QVERIFY2(renderer.isValid(), p.name);
            QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, p.width, p.height));
        }
    }

    // Qt SVG draws SVG Tiny 1.2 and skips the rest without a word (filters, masks, clipping, CSS
    // classes), so a picture using them would silently lose part of its look.
    void usesOnlyWhatQtSvgDraws() {
        // This is an allow list: an element not named here fails the test, even a harmless one
        // such as a title. A new element belongs here only if Qt SVG draws it.
        static const QSet<QString> kElements = {
            "svg",  "defs", "g",        "path",    "rect",           "circle",        "ellipse",
            "line", "stop", "polyline", "polygon", "linearGradient", "radialGradient"};
        static const QSet<QString> kForbiddenAttributes = {"class", "style", "filter", "mask",
                                                           "clip-path"};
        // The program icon has no row in kPictures, so it is added by hand.
        QStringList files = {QStringLiteral("kerovan-icon")};
        for (const Picture& p : kPictures) files << QLatin1String(p.name);
        for (const QString& name : files) {
            QFile file(QStringLiteral(":/images/%1.svg").arg(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            QXmlStreamReader xml(&file);
            // atEnd() also turns true on a parse error, so malformed XML ends the loop early. The
            // hasError() check afterwards keeps a half-read file from passing.
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement) continue;
                const QString element = xml.name().toString();
                QVERIFY2(kElements.contains(element), qPrintable(name + ": <" + element + '>'));
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    // name() is the local name without a namespace prefix, so a prefixed attribute
                    // is judged by the part after the colon.
                    const QString attribute = a.name().toString();
                    QVERIFY2(!kForbiddenAttributes.contains(attribute),
                             qPrintable(name + ": " + attribute));
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(name + ": " + xml.errorString()));
        }
    }

    void programIconIsScalable() {
        svgWarnings.clear();
        const QIcon icon = shell::programIcon();
        QVERIFY(!icon.isNull());
        for (const int side : {16, 32, 64, 256}) {
            const QPixmap pm = icon.pixmap(QSize(side, side));
            QCOMPARE(pm.size(), QSize(side, side));
            // More than half of the square must be painted: at side 16 that means at least 129 of
            // 256 pixels.
            QVERIFY(opaquePixels(pm.toImage()) > side * side / 2);
        }
        QVERIFY2(svgWarnings.isEmpty(), qPrintable(svgWarnings.join('\n')));
    }

    // Every window carries the icon's offered sizes: small ones only, the 16 px one the small
    // mark, drawn sharp at a doubled ratio.
    void programIconOffersSmallSizes() {
        const QIcon icon = shell::programIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        // The 48 px limit concerns only the sizes the icon advertises. Larger ones can still be
        // requested, as programIconIsScalable does with 64 and 256.
        for (const QSize& size : sizes) QVERIFY(size.width() <= 48 && size.height() <= 48);
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage(),
                 shell::pixmap(QStringLiteral("WinTitle"), QSize(16, 16)).toImage());
        const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
        QCOMPARE(sharp.size(), QSize(64, 64));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
    }

    void explicitSizeAndFractionalRatio() {
        const QPixmap pm = shell::pixmap(QStringLiteral("Miniature"), QSize(48, 48), 1.5);
        // The explicit size replaces the picture's own 32x32, and the ratio then applies to it: 48
        // * 1.5 = 72.
        QCOMPARE(pm.size(), QSize(72, 72));
        QCOMPARE(pm.deviceIndependentSize(), QSizeF(48, 48));
    }

    void nameIgnoresLetterCase_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("lower") << "button3u"
                               << "Button3U";
        QTest::newRow("upper") << "WINTITLE"
                               << "WinTitle";
        QTest::newRow("mixed") << "KeRoVaNsMaLl"
                               << "KEROVANSMALL";
        // "kerovan" is also how two longer picture names begin, so the lookup has to match whole
        // names.
        QTest::newRow("splash") << "kerovan"
                                << "Kerovan";
    }
    void nameIgnoresLetterCase() {
        QFETCH(QString, asked);
        QFETCH(QString, stored);
        const QImage got = shell::pixmap(asked).toImage();
        // Two null images compare equal, so without this check a failed lookup on both sides would
        // pass.
        QVERIFY(!got.isNull());
        QCOMPARE(got.size(), shell::pictureSize(stored));
        QCOMPARE(got, shell::pixmap(stored).toImage());
    }

    void unknownNameGivesNullPixmap_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << "NoSuchPicture";
        QTest::newRow("empty") << "";
        QTest::newRow("with extension") << "Button0.svg";
        QTest::newRow("a path") << ":/images/Button0";
        QTest::newRow("a sound") << "sndStart";
    }
    void unknownNameGivesNullPixmap() {
        QFETCH(QString, name);
        QVERIFY(shell::pixmap(name).isNull());
        QVERIFY(shell::pixmap(name, QSize(10, 10), 2.0).isNull());
        // QSize(0, 0) counts as valid, so an unknown name must yield a size with a negative side,
        // such as a default QSize().
        QVERIFY(!shell::pictureSize(name).isValid());
    }

    void repeatedRequestsShareOneRendering() {
        const QPixmap a = shell::pixmap(QStringLiteral("Button5P"), {}, 2.0);
        const QPixmap b = shell::pixmap(QStringLiteral("button5p"), {}, 2.0);
        // Equal cache keys mean both pixmaps share the same data, so the cache must treat the two
        // spellings as one name. The ratio has to stay part of the distinction, since ratio 2
        // needs 72x72 pixels and ratio 1 only 36x36.
        QCOMPARE(a.cacheKey(), b.cacheKey());
        const QPixmap c = shell::pixmap(QStringLiteral("Button5P"), {}, 1.0);
        QVERIFY(a.cacheKey() != c.cacheKey());
        QCOMPARE(c.size(), QSize(36, 36));
    }

    // The hover and pressed looks must differ from the plain look, or a click would not show.
    void threeLooksDiffer() {
        for (int i = 0; i < 10; ++i) {
            const QString base = QStringLiteral("Button%1").arg(i);
            const QImage plain = shell::pixmap(base).toImage();
            const QImage hover = shell::pixmap(base + 'U').toImage();
            const QImage pressed = shell::pixmap(base + 'P').toImage();
            QVERIFY2(plain != hover, qPrintable(base));
            QVERIFY2(plain != pressed, qPrintable(base));
            // Hover and pressed could both differ from plain and still equal each other, hence the
            // third comparison.
            QVERIFY2(hover != pressed, qPrintable(base));
        }
    }
};

// The macro supplies main() with an application object, which QPixmap needs. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(PixmapsTest)
#include "test_pixmaps.moc"
