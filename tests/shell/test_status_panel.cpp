#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include "shell/ui/StatusPanel.h"

// The status panel at its widest values: every value and caption is drawn whole, inside the
// panel, and no two texts overlap.
class TestStatusPanel : public QObject {
    Q_OBJECT

private slots:
    void widestValuesStayWhole();
};

void TestStatusPanel::widestValuesStayWhole() {
    shell::StatusPanel panel;
    panel.setTotalTime(((23 * 60 + 59) * 60 + 59) * 1000LL);
    panel.setCourseTime(((22 * 60 + 58) * 60 + 58) * 1000LL);
    panel.setSpeed(32767);
    panel.setAccuracy(1.0f);
    QCOMPARE(panel.text(1), QStringLiteral("32767"));
    QCOMPARE(panel.text(2), QStringLiteral("100%"));
    QCOMPARE(panel.text(3), QStringLiteral("23:59:59"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.size(), shell::StatusPanel::kSize);

    QList<QRect> drawn;
    for (int i = 0; i < 8; ++i) {
        const QLabel* label = panel.lblTool(i);
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        // Where the centred text lands inside its label, in panel coordinates.
        const QRect inLabel = QStyle::alignedRect(
            Qt::LeftToRight, label->alignment(),
            QSize(metrics.horizontalAdvance(label->text()), metrics.height()), label->rect());
        const QRect text = inLabel.translated(label->pos());
        QVERIFY2(label->rect().contains(inLabel),
                 qPrintable(QStringLiteral("lblTool%1 cuts \"%2\"").arg(i).arg(label->text())));
        QVERIFY2(panel.rect().contains(text),
                 qPrintable(QStringLiteral("lblTool%1 leaves the panel").arg(i)));
        for (const QRect& other : drawn) {
            QVERIFY2(!text.intersects(other),
                     qPrintable(QStringLiteral("lblTool%1 overlaps another text").arg(i)));
        }
        drawn << text;
    }

    // Rendered at twice the pixels, the rightmost column still holds ink of the speed's last
    // digit inside the panel: nothing is clipped at the right edge.
    QImage image(panel.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::black);
    panel.render(&image);
    bool inkInLastColumn = false;
    const QRect speed = panel.lblTool(1)->geometry();
    for (int y = speed.top() * 2; y <= speed.bottom() * 2 && !inkInLastColumn; ++y) {
        for (int x = speed.center().x() * 2; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)).green() > 100) inkInLastColumn = true;
        }
    }
    QVERIFY(inkInLastColumn);
}

QTEST_MAIN(TestStatusPanel)
#include "test_status_panel.moc"
