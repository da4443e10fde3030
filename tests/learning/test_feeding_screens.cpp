// The practice screens feed the learner's key record: every key typed in the box or pressed in the
// drill, saved after each line once the window has shown its end, with what a damaged or
// unwritable file means told to the learner.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "keyboard/ui/frmKeyboard.h"
#include "learning/engine/LearnerSession.h"
#include "practice/PracticeScreenFixture.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmLongSel.h"
#include "practice/ui/frmShort.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/PracticeInput.h"

using learning::KeyId;
using learning::Language;
using testing_support::PracticeWorld;
using testing_support::typeKeys;

namespace {

KeyId keyOf(const char* jamo) { return learning::keyOfCharacter(QString::fromUtf8(jamo).at(0)); }

// A practice world with learner 1 current and their files in a folder of their own.
struct FedWorld {
    PracticeWorld world;
    learning::LearnerSession learners;
    shell::MessageScript messages;

    explicit FedWorld(const QString& folder = {})
        : learners(folder.isEmpty() ? world.dir.filePath(QStringLiteral("learners")) : folder) {
        shell::InitUserSettings(world.store, 1, QStringLiteral("가나"), true);
        world.host.appState.CurUserNo = 1;
        world.host.appState.CurUserName = QStringLiteral("가나");
    }
    const learning::KeyStats& stats(const char* jamo) const {
        return learners.current()->keys().stats(Language::Korean, keyOf(jamo));
    }
    // The learner's file as another run reads it.
    learning::LearnerFile onDisk() const {
        learning::LearnerRecord again(learners.current()->filePath());
        again.load();
        return again.file();
    }
};

enum class Screen { Short, Long };

// One of the text practice screens, showing "가나다" as its line to type.
std::unique_ptr<shell::Pane> openTextScreen(FedWorld& fed, Screen screen) {
    std::unique_ptr<shell::Pane> pane;
    if (screen == Screen::Short) {
        testing_support::writeKoreanLevels(fed.world, {"가나다"});
        pane = std::make_unique<practice::frmShort>(fed.world.host, fed.world.practice, nullptr,
                                                    &fed.learners);
    } else {
        fed.world.addLongText(QStringLiteral("Kor01"), QStringLiteral("가나다"),
                              QStringLiteral("가나다\n라마바"));
        pane = std::make_unique<practice::frmLong>(fed.world.host, fed.world.practice, nullptr,
                                                   &fed.learners);
        // The long practice asks for its text first: the only one.
        shelltest::whenModal([](QWidget* modal) {
            auto* chooser = qobject_cast<practice::frmLongSel*>(modal);
            chooser->lstFile->setCurrentRow(0);
            QTest::mouseClick(chooser->cmdSelect, Qt::LeftButton);
        });
    }
    pane->show();
    pane->FormActivate();
    return pane;
}

// Whether the learner's file held the record's presses when the window repainted first after
// the watch began.
class FirstRepaintWatch final : public QObject {
public:
    FirstRepaintWatch(FedWorld& fed, QWidget* window) : fed_(fed) {
        window->installEventFilter(this);
    }
    bool repainted() const { return repainted_; }
    bool writtenBefore() const { return writtenBefore_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && !repainted_) {
            repainted_ = true;
            writtenBefore_ = fed_.onDisk().keys == fed_.learners.current()->keys();
        }
        return false;
    }

private:
    FedWorld& fed_;
    bool repainted_ = false;
    bool writtenBefore_ = false;
};

widgets::PracticeInput* boxOf(shell::Pane* pane) {
    if (auto* shortPane = qobject_cast<practice::frmShort*>(pane)) return shortPane->txtInput;
    return qobject_cast<practice::frmLong*>(pane)->txtInput[0];
}

}  // namespace

class FeedingScreensTest : public QObject {
    Q_OBJECT

private slots:
    void textPracticeFeedsTheKeysTyped_data();
    void textPracticeFeedsTheKeysTyped();
    void drillFeedsEachJudgedPress();
    void aFailedSaveIsToldOnceAndTriedAgain();
    void aDamagedFileIsMovedAsideAndTold();
};

void FeedingScreensTest::textPracticeFeedsTheKeysTyped_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("short practice") << int(Screen::Short);
    QTest::newRow("long practice") << int(Screen::Long);
}

void FeedingScreensTest::textPracticeFeedsTheKeysTyped() {
    QFETCH(int, screen);
    FedWorld fed;
    std::unique_ptr<shell::Pane> pane = openTextScreen(fed, Screen(screen));
    widgets::PracticeInput* box = boxOf(pane.get());
    QVERIFY(fed.learners.current());

    // 가아다 for 가나다, a correction on the way (Backspace is no press), then Enter ends it.
    typeKeys(box, "rkdkr", fed.world.clock, 300);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    QCoreApplication::processEvents();
    FirstRepaintWatch watch(fed, pane->window());
    typeKeys(box, "ek\n", fed.world.clock, 300);

    QCOMPARE(fed.stats("ㄱ").presses, 1u);
    QCOMPARE(fed.stats("ㄴ").presses, 1u);
    QCOMPARE(fed.stats("ㄴ").misses, 1u);
    QCOMPARE(
        fed.learners.current()->keys().confusionCount(Language::Korean, keyOf("ㄴ"), keyOf("ㅇ")),
        1u);
    QCOMPARE(fed.stats("ㅏ").presses, 3u);
    QCOMPARE(fed.stats("ㅏ").misses, 0u);
    // ㄷ was judged twice: the ㄱ typed in its place, then the ㄷ after the correction.
    QCOMPARE(fed.stats("ㄷ").presses, 2u);
    QCOMPARE(fed.stats("ㄷ").misses, 1u);
    // The first key of the line is not timed; the others are, 300 ms each.
    QCOMPARE(fed.stats("ㄱ").timed, 0u);
    QCOMPARE(fed.stats("ㅏ").timed, 3u);
    QCOMPARE(qRound(*fed.stats("ㅏ").meanTimeMs()), 300);
    // Written when the line was scored, once the window has shown its end: the disk is not on
    // the way of the key.
    QTRY_VERIFY(watch.repainted());
    QVERIFY(!watch.writtenBefore());
    QTRY_COMPARE(fed.onDisk().keys, fed.learners.current()->keys());
    QVERIFY(fed.messages.shown.isEmpty());
}

void FeedingScreensTest::drillFeedsEachJudgedPress() {
    FedWorld fed;
    keyboard::frmKeyboard pane(fed.world.host, nullptr, &fed.learners);
    pane.show();
    pane.FormActivate();
    const qint16 target = pane.drill().targetKey();
    const qint16 wrong = target == 'A' ? qint16('S') : qint16('A');
    QTest::keyClick(pane.lstLevel, Qt::Key(wrong));
    fed.world.clock.advance(400);
    QTest::keyClick(pane.lstLevel, Qt::Key(target));
    // Shift, Ctrl and Alt alone are no presses.
    QTest::keyClick(pane.lstLevel, Qt::Key_Shift);

    const learning::KeyRecord& keys = fed.learners.current()->keys();
    const KeyId expected = learning::keyIdOf(target, false);
    QCOMPARE(keys.stats(Language::Korean, expected).presses, 2u);
    QCOMPARE(keys.stats(Language::Korean, expected).misses, 1u);
    QCOMPARE(keys.confusionCount(Language::Korean, expected, learning::keyIdOf(wrong, false)), 1u);
    QCOMPARE(keys.stats(Language::Korean, expected).timed, 1u);
    QCOMPARE(keys.totalPresses(Language::Korean), 2u);
    // Leaving the pane writes them.
    pane.hide();
    QCOMPARE(fed.onDisk().keys, keys);
}

void FeedingScreensTest::aFailedSaveIsToldOnceAndTriedAgain() {
    PracticeWorld scratch;
    // The learners' folder cannot be made: a file lies in its place.
    const QString folder = scratch.dir.filePath(QStringLiteral("learners"));
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    FedWorld fed(folder);
    std::unique_ptr<shell::Pane> pane = openTextScreen(fed, Screen::Short);
    widgets::PracticeInput* box = boxOf(pane.get());
    // Each save comes once the window has repainted, when the events waiting are handled.
    const auto failures = [&fed] {
        int n = 0;
        for (const shell::MessageRequest& shown : fed.messages.shown)
            n += shown.text == learning::saveFailureMessage() ? 1 : 0;
        return n;
    };
    typeKeys(box, "rkskek\n", fed.world.clock, 300);
    QCoreApplication::processEvents();
    QCOMPARE(failures(), 1);
    fed.world.clock.advance(practice::ShortSession::kPauseMs);
    typeKeys(box, "rkskek\n", fed.world.clock, 300);
    QCoreApplication::processEvents();
    QCOMPARE(failures(), 1);

    // The folder can be made again: the next line is written, with every press so far.
    QVERIFY(QFile::remove(folder));
    fed.world.clock.advance(practice::ShortSession::kPauseMs);
    typeKeys(box, "rkskek\n", fed.world.clock, 300);
    QCoreApplication::processEvents();
    QCOMPARE(failures(), 1);
    QCOMPARE(fed.onDisk().keys.stats(Language::Korean, keyOf("ㄱ")).presses, 3u);
}

void FeedingScreensTest::aDamagedFileIsMovedAsideAndTold() {
    FedWorld fed;
    const QString id = learning::ensureRecordId(fed.world.store, 1, fed.world.random);
    const QString path = learning::recordFilePath(fed.learners.folder(), id);
    QVERIFY(QDir().mkpath(fed.learners.folder()));
    {
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a learner record\n");
    }
    std::unique_ptr<shell::Pane> pane = openTextScreen(fed, Screen::Short);
    QCOMPARE(fed.messages.shown.size(), 1);
    QVERIFY(fed.messages.shown.at(0).text.contains(QStringLiteral("손상")));
    QCOMPARE(fed.messages.shown.at(0).icon, shell::MsgIcon::Warning);
    QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));
    // Opened again: the record is held, nothing more to tell.
    pane->hide();
    pane->show();
    pane->FormActivate();
    QCOMPARE(fed.messages.shown.size(), 1);
}

QTEST_MAIN(FeedingScreensTest)
#include "test_feeding_screens.moc"
