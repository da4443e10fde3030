#include <QImage>
#include <QPainter>
#include <QTest>

#include "shell/ui/Pixmaps.h"
#include "users/ProgressFixture.h"
#include "users/ui/PageTabs.h"
#include "users/ui/frmResult.h"

using progress_testing::ProgressWorld;
using users::frmResult;

namespace {

// The chart's ink: the dark blue of the points, lines and values (text is anti-aliased, so its
// edge pixels are blends of the blue with the background).
bool isInk(QRgb pixel) { return qBlue(pixel) > 120 && qRed(pixel) < 90 && qGreen(pixel) < 90; }

QImage rendered(frmResult& pane) {
    return pane.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The background alone, drawn as the pane draws it.
QImage backgroundOnly(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, shell::pixmap(QStringLiteral("Result"), size));
    return image;
}

// The image without the tabs of the pages over it.
QImage withoutTabs(QImage image, const frmResult& pane) {
    QPainter(&image).fillRect(pane.pages()->geometry(), Qt::white);
    return image;
}

QPoint pixelOf(int xTwips, int yTwips) { return {xTwips / 15, yTwips / 15}; }

int inkIn(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += isInk(image.pixel(x, y));
    }
    return count;
}

// Ink and gaps along the straight segment between two pixels, leaving out the points' squares.
struct SegmentInk {
    int ink = 0;
    int gaps = 0;
};
SegmentInk alongSegment(const QImage& image, QPoint from, QPoint to) {
    SegmentInk result;
    const int steps = qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y()));
    for (int s = 3; s <= steps - 3; ++s) {
        const QPoint p(from.x() + (to.x() - from.x()) * s / steps,
                       from.y() + (to.y() - from.y()) * s / steps);
        // The line may pass a pixel beside the sampled one; look at the sample's column.
        bool ink = false;
        for (int dy = -1; dy <= 1; ++dy) ink = ink || isInk(image.pixel(p.x(), p.y() + dy));
        ink ? ++result.ink : ++result.gaps;
    }
    return result;
}

}  // namespace

class ResultChartTest : public QObject {
    Q_OBJECT

private slots:
    void init() { shell::initResources(); }
    void activationSaysWhatTheChartShowsAndPlaysItsSound();
    void aNewUserSeesOnlyTheBackground();
    void threeDaysDrawThreePointsJoinedByDottedLines();
    void aSpeedAbove400LiesOnTheTopLine();
    void aMissingAccuracyEndsTheChartAfterTheSpeedPoint();
    void todaysPracticeAppearsAndMovesOnTheSameDay();
};

void ResultChartTest::activationSaysWhatTheChartShowsAndPlaysItsSound() {
    ProgressWorld world;
    world.addUser(1, QStringLiteral("가"));
    world.makeCurrent(1, QStringLiteral("가"));
    frmResult pane(world.host);
    pane.FormActivate();
    QCOMPARE(
        world.host.helper,
        QStringLiteral("단문과 장문에서 입력한 문장을 대상으로 타자의 속도와 정확도를 보여주어 "
                       "자신의 발전도를 확인해 볼 수 있습니다. (최대 14일 간의 기록 보관)"));
    QCOMPARE(world.host.sounds, QStringList{QStringLiteral("sndStatus")});
    QCOMPARE(world.host.dayRecords, 1);
}

void ResultChartTest::aNewUserSeesOnlyTheBackground() {
    ProgressWorld world;
    world.addUser(1, QStringLiteral("가"));
    world.makeCurrent(1, QStringLiteral("가"));
    frmResult pane(world.host);
    pane.FormActivate();
    QVERIFY(pane.plot().isEmpty());
    const QImage image = rendered(pane);
    QCOMPARE(withoutTabs(image, pane), withoutTabs(backgroundOnly(pane.size()), pane));
    QCOMPARE(inkIn(image, image.rect()), 0);
}

void ResultChartTest::threeDaysDrawThreePointsJoinedByDottedLines() {
    ProgressWorld world;
    world.addUser(1, QStringLiteral("가"));
    world.makeCurrent(1, QStringLiteral("가"));
    world.writeDay(1, 0, QStringLiteral("100"), QStringLiteral("60"));
    world.writeDay(1, 1, QStringLiteral("200"), QStringLiteral("80"));
    world.writeDay(1, 2, QStringLiteral("300"), QStringLiteral("40"));
    frmResult pane(world.host);
    pane.FormActivate();
    const QImage image = rendered(pane);

    const users::ChartPlot& plot = pane.plot();
    QCOMPARE(plot.speed.size(), 3);
    QCOMPARE(plot.accuracy.size(), 3);
    for (const QList<users::ChartPoint>* line : {&plot.speed, &plot.accuracy}) {
        for (qsizetype i = 0; i < line->size(); ++i) {
            const QPoint at = pixelOf((*line)[i].x, (*line)[i].y);
            QVERIFY2(isInk(image.pixel(at)), qPrintable(QStringLiteral("point %1").arg(i)));
            // The value is written just right of and below the point.
            QVERIFY(inkIn(image, QRect(at + QPoint(4, 3), QSize(26, 14))) > 5);
            if (i > 0) {
                const QPoint before = pixelOf((*line)[i - 1].x, (*line)[i - 1].y);
                const SegmentInk segment = alongSegment(image, before, at);
                QVERIFY2(segment.ink > 3, "the points are joined");
                QVERIFY2(segment.gaps > 3, "the joining line is dotted");
            }
        }
        // Nothing where a fourth day would be, and no line going on from the third.
        const QPoint third = pixelOf(line->last().x, line->last().y);
        const int fourthX = users::entryX(3) / 15;
        QCOMPARE(inkIn(image, QRect(QPoint(third.x() + 34, third.y() - 30),
                                    QPoint(fourthX + 20, third.y() + 30))
                                  .intersected(QRect(0, line == &plot.speed ? 20 : 165, 576,
                                                     line == &plot.speed ? 130 : 120))),
                 0);
    }
}

void ResultChartTest::aSpeedAbove400LiesOnTheTopLine() {
    ProgressWorld world;
    world.makeCurrent(1, QStringLiteral("가"));
    world.writeDay(1, 0, QStringLiteral("523"), QStringLiteral("100"));
    frmResult pane(world.host);
    pane.FormActivate();
    const QImage image = rendered(pane);
    QCOMPARE(pane.plot().speed.first().label(), QStringLiteral(" 523"));
    QVERIFY(isInk(image.pixel(60, 28)));   // The 400 line is the speed area's top row.
    QVERIFY(isInk(image.pixel(60, 172)));  // 100 % is the accuracy area's top row.
    QVERIFY(!isInk(image.pixel(60, 24)));
}

void ResultChartTest::aMissingAccuracyEndsTheChartAfterTheSpeedPoint() {
    ProgressWorld world;
    world.makeCurrent(1, QStringLiteral("가"));
    world.writeDay(1, 0, QStringLiteral("150"), QStringLiteral("90"));
    world.writeDay(1, 1, QStringLiteral("180"), QString());
    world.writeDay(1, 2, QStringLiteral("210"), QStringLiteral("95"));
    frmResult pane(world.host);
    pane.FormActivate();
    const QImage image = rendered(pane);
    QCOMPARE(pane.plot().speed.size(), 2);
    QCOMPARE(pane.plot().accuracy.size(), 1);
    const QPoint secondSpeed = pixelOf(users::entryX(1), users::speedY(180));
    QVERIFY(isInk(image.pixel(secondSpeed)));
    // Accuracy area: only the first point and its value, nothing from the second day on.
    const int secondX = users::entryX(1) / 15;
    QCOMPARE(inkIn(image, QRect(QPoint(secondX - 3, 165), QPoint(560, 300))), 0);
    QVERIFY(!isInk(image.pixel(pixelOf(users::entryX(2), users::speedY(210)))));
}

void ResultChartTest::todaysPracticeAppearsAndMovesOnTheSameDay() {
    ProgressWorld world;
    world.addUser(1, QStringLiteral("가"));
    world.makeCurrent(1, QStringLiteral("가"));
    world.host.speedShown = QStringLiteral("200");
    world.host.accuracyShown = QStringLiteral("90%");
    frmResult pane(world.host);
    pane.FormActivate();
    QCOMPARE(pane.plot().speed.size(), 1);
    QVERIFY(isInk(rendered(pane).pixel(pixelOf(users::entryX(0), users::speedY(200)))));

    // More practice the same day: the day's point moves to the running average.
    world.host.speedShown = QStringLiteral("300");
    world.host.accuracyShown = QStringLiteral("100%");
    pane.FormActivate();
    QCOMPARE(pane.plot().speed.size(), 1);
    QCOMPARE(pane.plot().speed.first().value, 250);
    const QImage image = rendered(pane);
    QVERIFY(isInk(image.pixel(pixelOf(users::entryX(0), users::speedY(250)))));
    QVERIFY(!isInk(image.pixel(pixelOf(users::entryX(0), users::speedY(200)))));
    // A repaint draws the same chart again.
    QCOMPARE(rendered(pane), image);
}

QTEST_MAIN(ResultChartTest)
#include "test_frmresult.moc"
