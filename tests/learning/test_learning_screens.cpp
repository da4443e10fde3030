// The screens of the key record: the adaptive course typed with real keys, the heat maps of the
// drill and of the statistics page, the statistics page's export, the options of the learner.
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "hangul/JamoKeys.h"
#include "keyboard/ui/BoardView.h"
#include "keyboard/ui/frmKeyboard.h"
#include "learning/engine/Course.h"
#include "learning/engine/LearnerSession.h"
#include "learning/engine/StatsExport.h"
#include "learning/ui/KeyStatsPage.h"
#include "learning/ui/frmCourse.h"
#include "practice/PracticeScreenFixture.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "users/ui/PageTabs.h"
#include "users/ui/frmResult.h"
#include "users/ui/frmUser.h"
#include "widgets/PracticeInput.h"

using learning::KeyId;
using learning::Language;
using testing_support::PracticeWorld;
using testing_support::typeKeys;

namespace {

KeyId keyOf(const char* jamo) { return learning::keyOfCharacter(QString::fromUtf8(jamo).at(0)); }

// The keys that type a line, as typeKeys takes them: a letter per key (upper case with Shift)
// and the blank.
QString keysOf(const QString& line) {
    QString out;
    for (const QChar c : line) {
        KeyId keys[hangul::kMaxKeysPerCharacter];
        const int n = learning::keysOfCharacter(c, keys);
        for (int i = 0; i < n; ++i) {
            const learning::BoardKey board = learning::boardKeyOf(keys[i]);
            if (board.code == keyboard::keys::Space) {
                out += u' ';
                continue;
            }
            const QChar letter = QChar(board.code).toLower();
            out += board.shift ? letter.toUpper() : letter;
        }
    }
    return out;
}

// A practice world with learner 1 current, their files in a folder of their own, and a small
// Korean dictionary of home-row words (and two that need other keys).
struct LearningWorld {
    PracticeWorld world;
    learning::LearnerSession learners;
    shell::MessageScript messages;
    QString dictionary;

    LearningWorld() : learners(world.dir.filePath(QStringLiteral("learners"))) {
        shell::InitUserSettings(world.store, 1, QStringLiteral("가나"), true);
        world.host.appState.CurUserNo = 1;
        world.host.appState.CurUserName = QStringLiteral("가나");
        dictionary = world.dir.filePath(QStringLiteral("ko.dic"));
        QFile file(dictionary);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral("14\n나라\n머리/S\n어머니\n아니\n이마\n마리\n미나리\n어리\n"
                                      "이리\n나이\n어미\n라마\n바다\n가나\n")
                           .toUtf8());
        }
    }

    std::unique_ptr<learning::frmCourse> openCourse(const QString& dictionaryPath = {}) {
        const QString path = dictionaryPath.isEmpty() ? dictionary : dictionaryPath;
        auto pane = std::make_unique<learning::frmCourse>(
            world.host, world.practice, nullptr, &learners, [path](Language) { return path; });
        pane->show();
        pane->FormActivate();
        return pane;
    }
    learning::LearnerRecord& record() { return *learners.current(); }
};

// Types the pane's line, key for key, with `wrong` typed in place of every `right`, and the
// blank that ends it.
void typeLine(learning::frmCourse& pane, PracticeWorld& world, QChar right = {}, QChar wrong = {}) {
    QString keys = keysOf(pane.lblExm->text());
    if (!right.isNull()) keys.replace(right, wrong);
    typeKeys(pane.txtInput, keys + u' ', world.clock, 150);
}

bool reddish(QRgb pixel) { return qRed(pixel) > qGreen(pixel) + 60 && qRed(pixel) > 150; }

}  // namespace

class LearningScreensTest : public QObject {
    Q_OBJECT

private slots:
    void theCourseReadsItsWordsAwayAndSaysSo();
    void aMissingDictionaryIsSaid();
    void englishLinesAreTypedInLatin();
    void aKeyAlwaysWrongBecomesWeakestFocusAndRed();
    void aNewKeyIsShownAndTold();
    void theDrillsHeatMapIsSwitchedFromTheKeyboard();
    void theStatisticsPageIsTurnedToAndExports();
    void targetSpeedAndResetInTheOptions();
};

void LearningScreensTest::theCourseReadsItsWordsAwayAndSaysSo() {
    LearningWorld w;
    std::unique_ptr<learning::frmCourse> pane = w.openCourse();
    // Until the words are read: nothing to type, and the pane says why.
    if (!pane->ready()) {
        QCOMPARE(pane->lblNote->text(), QStringLiteral("준비 중: 연습할 낱말을 읽고 있습니다."));
        QVERIFY(!pane->txtInput->isEnabled());
    }
    QTRY_VERIFY(pane->ready());
    QVERIFY(pane->txtInput->isEnabled());
    QVERIFY(pane->txtInput->hasFocus() || !pane->isActiveWindow());
    // Home-row words only, the course's first keys.
    const QString line = pane->lblExm->text();
    QVERIFY(!line.isEmpty());
    for (const QString& word : line.split(u' ')) {
        QVERIFY2(!word.contains(QStringLiteral("바")) && !word.contains(QStringLiteral("가")),
                 qPrintable(line));
    }
    QCOMPARE(pane->keyBars->keys().size(), learning::kHomeRowKeys);
    const std::optional<KeyId> next = pane->keyBars->next();
    QVERIFY(next);
    QCOMPARE(*next, learning::unlockOrder(Language::Korean)[learning::kHomeRowKeys]);
    // The board marks the line's first key, the hands its finger.
    KeyId keys[hangul::kMaxKeysPerCharacter];
    learning::keysOfCharacter(line.at(0), keys);
    const learning::BoardKey first = learning::boardKeyOf(keys[0]);
    QCOMPARE(pane->board->target(), first.code);
    QCOMPARE(pane->hands->finger(), keyboard::FingerOf(first.code));
    QVERIFY(pane->board->accessibleDescription().startsWith(QStringLiteral("누를 글쇠 ")));

    // A line typed: scored as short practice scores it, fed to the record and written.
    typeLine(*pane, w.world);
    QVERIFY(!w.world.host.speedShown.isEmpty());
    QCOMPARE(w.world.host.accuracyShown, QStringLiteral("100%"));
    QVERIFY(pane->lblResult->text().startsWith(QStringLiteral("지난 줄: 속도 ")));
    QCOMPARE(w.record().keys().totalPresses(Language::Korean), quint64(keysOf(line).size()));
    const auto written = [&w] {
        learning::LearnerRecord again(w.record().filePath());
        again.load();
        return again.keys() == w.record().keys();
    };
    QTRY_VERIFY(written());
    QVERIFY(pane->lblExm->text() != QString());
}

void LearningScreensTest::aMissingDictionaryIsSaid() {
    LearningWorld w;
    std::unique_ptr<learning::frmCourse> pane =
        w.openCourse(w.world.dir.filePath(QStringLiteral("none.dic")));
    QTRY_VERIFY(pane->ready());
    QCOMPARE(pane->lblNote->text(), learning::dictionaryMissingText(Language::Korean));
    // Without a word that fits, the focus key's own character still makes a line to type.
    QVERIFY(!pane->lblExm->text().isEmpty());
}

void LearningScreensTest::englishLinesAreTypedInLatin() {
    LearningWorld w;
    w.world.host.appState.IsKorean = false;
    const QString dictionary = w.world.dir.filePath(QStringLiteral("en.dic"));
    {
        QFile file(dictionary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("5\nask/S\nsad\nlad\nfalls\nzoo\n");
    }
    std::unique_ptr<learning::frmCourse> pane = w.openCourse(dictionary);
    QTRY_VERIFY(pane->ready());
    QVERIFY(!pane->txtInput->hangulMode());
    QCOMPARE(pane->board->language(), Language::English);
    const QString line = pane->lblExm->text();
    QVERIFY2(!line.contains(QStringLiteral("zoo")), qPrintable(line));
    QCOMPARE(pane->keyBars->keys().size(), learning::kHomeRowKeys);
    typeLine(*pane, w.world);
    QCOMPARE(w.world.host.accuracyShown, QStringLiteral("100%"));
    QCOMPARE(w.record().keys().totalPresses(Language::English), quint64(line.size()));
    QCOMPARE(w.record().keys().totalPresses(Language::Korean), 0u);
    QCOMPARE(pane->course().targetSpeed(), 150);
}

void LearningScreensTest::aKeyAlwaysWrongBecomesWeakestFocusAndRed() {
    LearningWorld w;
    std::unique_ptr<learning::frmCourse> pane = w.openCourse();
    QTRY_VERIFY(pane->ready());
    // ㄹ (the key F) is always typed as ㅎ (G); every other key right, quickly.
    const KeyId rieul = keyOf("ㄹ");
    for (int line = 0; line < 30 && w.record().keys().stats(Language::Korean, rieul).presses < 30;
         ++line) {
        typeLine(*pane, w.world, u'f', u'g');
    }
    const learning::KeyStats& stats = w.record().keys().stats(Language::Korean, rieul);
    QVERIFY(stats.presses >= learning::kFewPresses);
    QCOMPARE(stats.misses, stats.presses);
    QCOMPARE(w.record().keys().confusionCount(Language::Korean, rieul, keyOf("ㅎ")), stats.misses);
    // The course drills it.
    QCOMPARE(pane->course().focusKey(), rieul);
    QCOMPARE(pane->keyBars->focus(), rieul);

    // The statistics page: first of the weakest keys, first of the confusions, red on the map.
    users::frmResult result(w.world.host, nullptr, &w.learners);
    result.show();
    result.FormActivate();
    QTest::keyClick(result.pages(), Qt::Key_Right);
    learning::KeyStatsPage* page = result.keyStats();
    QVERIFY(page->isVisible());
    QVERIFY(page->lstWeak->topLevelItemCount() >= 1);
    QCOMPARE(page->lstWeak->topLevelItem(0)->text(0), QStringLiteral("ㄹ"));
    QCOMPARE(page->lstWeak->topLevelItem(0)->text(1), QStringLiteral("0%"));
    QCOMPARE(page->lstConfusions->item(0)->text(),
             QStringLiteral("ㄹ 대신 ㅎ: %1번").arg(stats.misses));
    const keyboard::KeyHeat heat = page->board->heat().value(70);
    QCOMPARE(heat.plain, std::optional<double>(0.0));
    QVERIFY(heat.description.startsWith(QStringLiteral("ㄹ: 정확도 0%")));
    QVERIFY(heat.description.contains(QStringLiteral("자주 ㅎ(으)로 잘못 누름")));
    const QImage map = page->board->grab().toImage();
    const QRectF cap = page->board->keyRect(70);
    QVERIFY(reddish(map.pixel((cap.topLeft() + QPointF(4, cap.height() - 6)).toPoint())));
    // A key typed right is not red.
    const QRectF other = page->board->keyRect(74);
    QVERIFY(!reddish(map.pixel((other.topLeft() + QPointF(4, other.height() - 6)).toPoint())));

    // The drill's board, tinted by accuracy from its switch.
    keyboard::frmKeyboard drill(w.world.host, nullptr, &w.learners);
    drill.show();
    drill.FormActivate();
    drill.cboHeat->setCurrentIndex(1);
    QVERIFY(drill.heatLayer()->isVisible());
    QVERIFY(drill.heatLegend->isVisible());
    QCOMPARE(drill.heatLayer()->heat().value(70).plain, std::optional<double>(0.0));
    QCOMPARE(drill.keyParts(70).imgKey->accessibleDescription(), heat.description);
    // A key with too few presses is neither good nor bad.
    QCOMPARE(drill.heatLayer()->heat().value(81).plain, std::nullopt);
    QCOMPARE(drill.keyParts(81).imgKey->accessibleDescription(),
             QStringLiteral("ㅂ: 아직 기록이 적음"));
    const QImage board = drill.grab().toImage();
    QVERIFY(
        reddish(board.pixel(drill.keyParts(70).imgKey->geometry().bottomLeft() + QPoint(4, -6))));
    drill.cboHeat->setCurrentIndex(0);
    QVERIFY(!drill.heatLayer()->isVisible());
    QCOMPARE(drill.keyParts(70).imgKey->accessibleDescription(), QString());
}

void LearningScreensTest::aNewKeyIsShownAndTold() {
    LearningWorld w;
    std::unique_ptr<learning::frmCourse> pane = w.openCourse();
    QTRY_VERIFY(pane->ready());
    // Every home-row key is confident already: fast and right over many presses.
    learning::KeyStats confident;
    confident.presses = 60;
    confident.timed = 60;
    confident.meanMs = 150;
    confident.recentCount = learning::kRecentPresses;
    for (KeyId key : learning::unlockOrder(Language::Korean).first(learning::kHomeRowKeys))
        w.record().keys().setStats(Language::Korean, key, confident);
    typeLine(*pane, w.world);
    const KeyId unlocked = learning::unlockOrder(Language::Korean)[learning::kHomeRowKeys];
    const QString moment = learning::newKeyText(unlocked, Language::Korean);
    QVERIFY(pane->lblNewKey->isVisible());
    QCOMPARE(pane->lblNewKey->text(), moment);
    // Told where a screen reader is: on the box the learner types in.
    QVERIFY(pane->txtInput->accessibleDescription().startsWith(moment));
    QCOMPARE(pane->keyBars->keys().size(), learning::kHomeRowKeys + 1);
    // The new key is furthest from confident: the lines drill it.
    QCOMPARE(pane->keyBars->focus(), unlocked);
    QCOMPARE(w.record().file().course.of(Language::Korean).unlocked, learning::kHomeRowKeys + 1);
    // Written with the line, once the window has shown it.
    const auto unlockedOnDisk = [&w] {
        learning::LearnerRecord again(w.record().filePath());
        again.load();
        return again.file().course.of(Language::Korean).unlocked;
    };
    QTRY_COMPARE(unlockedOnDisk(), learning::kHomeRowKeys + 1);
}

void LearningScreensTest::theDrillsHeatMapIsSwitchedFromTheKeyboard() {
    LearningWorld w;
    keyboard::frmKeyboard drill(w.world.host, nullptr, &w.learners);
    drill.show();
    QVERIFY(QTest::qWaitForWindowActive(&drill));
    drill.FormActivate();
    QCOMPARE(QApplication::focusWidget(), drill.lstLevel);
    QVERIFY(drill.cboHeat->isVisible());
    const int faults = drill.drill().faults();
    // Alt+H, the caption's mark, reaches the switch without a press for the drill.
    QTest::keyClick(drill.lstLevel, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), drill.cboHeat);
    QCOMPARE(drill.drill().faults(), faults);
    QTest::keyClick(drill.cboHeat, Qt::Key_Down);
    QCOMPARE(drill.cboHeat->currentText(), QStringLiteral("정확도"));
    QVERIFY(drill.heatLayer()->isVisible());
    // Enter goes back to the drill.
    QTest::keyClick(drill.cboHeat, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), drill.lstLevel);
    QCOMPARE(drill.drill().faults(), faults);
}

void LearningScreensTest::theStatisticsPageIsTurnedToAndExports() {
    LearningWorld w;
    users::frmResult result(w.world.host, nullptr, &w.learners);
    result.show();
    QVERIFY(QTest::qWaitForWindowActive(&result));
    result.FormActivate();
    QCOMPARE(QApplication::focusWidget(), result.pages());
    QCOMPARE(result.pages()->count(), 3);
    QCOMPARE(result.pages()->tabText(0), QStringLiteral("14일 기록"));
    QCOMPARE(result.pages()->tabText(1), QStringLiteral("글쇠 통계"));
    QCOMPARE(result.pages()->tabText(2), QStringLiteral("기록"));
    QVERIFY(!result.keyStats()->isVisible());
    const QString chartHelp = w.world.host.helper;
    QTest::keyClick(result.pages(), Qt::Key_Right);
    learning::KeyStatsPage* page = result.keyStats();
    QVERIFY(page->isVisible());
    QCOMPARE(w.world.host.helper, learning::KeyStatsPage::helperText());
    QVERIFY(page->lblWeakEmpty->isVisible());
    // The keys of the map are walked with the arrows, each read in words.
    page->board->setFocus();
    QTest::keyClick(page->board, Qt::Key_Right);
    QCOMPARE(page->board->currentKey(), qint16(83));  // from A to S: ㄴ
    QCOMPARE(page->lblKey->text(), QStringLiteral("ㄴ: 아직 기록이 적음"));
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(page->board);
    QCOMPARE(map->childCount(), int(keyboard::keyTable().size()));
    QAccessibleInterface* focused = map->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("ㄴ"));
    QCOMPARE(focused->text(QAccessible::Description), QStringLiteral("ㄴ: 아직 기록이 적음"));

    // The export writes the record as CSV where the dialog says.
    w.record().keys().press(Language::Korean, keyOf("ㄴ"), keyOf("ㅇ"), 300, 2460000);
    const QString target = w.world.dir.filePath(QStringLiteral("out.csv"));
    learning::KeyStatsPage::setSaveDialog([&](QWidget*, const QString& suggested) {
        [&] { QVERIFY(suggested.endsWith(QStringLiteral("kerovan-가나.csv"))); }();
        return target;
    });
    QTest::mouseClick(page->cmdExport, Qt::LeftButton);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), learning::statsCsv(w.record().keys()));
    QCOMPARE(w.messages.shown.constLast().icon, shell::MsgIcon::Information);
    // A place that cannot be written is said so.
    learning::KeyStatsPage::setSaveDialog(
        [&](QWidget*, const QString&) { return w.world.dir.filePath(QStringLiteral("no/x.csv")); });
    QFile::remove(w.world.dir.filePath(QStringLiteral("no")));
    {
        QFile blocker(w.world.dir.filePath(QStringLiteral("no")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QTest::mouseClick(page->cmdExport, Qt::LeftButton);
    QCOMPARE(w.messages.shown.constLast().icon, shell::MsgIcon::Warning);
    learning::KeyStatsPage::setSaveDialog({});
    // Back to the chart.
    QTest::keyClick(result.pages(), Qt::Key_Left);
    QVERIFY(!page->isVisible());
    QCOMPARE(w.world.host.helper, chartHelp);
}

void LearningScreensTest::targetSpeedAndResetInTheOptions() {
    LearningWorld w;
    {
        users::frmUser options(w.world.host, nullptr, &w.learners);
        options.show();
        options.FormActivate();
        QVERIFY(options.spnTarget->isVisible());
        QCOMPARE(options.lblTarget->text(), QStringLiteral("한글 목표 속도"));
        QCOMPARE(options.spnTarget->value(), 200);
        QCOMPARE(options.spnTarget->minimum(), learning::kMinTargetSpeed);
        QCOMPARE(options.spnTarget->maximum(), learning::kMaxTargetSpeed);
        options.spnTarget->setFocus();
        QTest::keyClick(options.spnTarget, Qt::Key_Up);
        QTest::keyClick(options.spnTarget, Qt::Key_Up);
        QCOMPARE(options.spnTarget->value(), 220);
        // English keeps a target of its own.
        QTest::mouseClick(options.imgLang[1], Qt::LeftButton);
        QCOMPARE(options.lblTarget->text(), QStringLiteral("영문 목표 속도"));
        QCOMPARE(options.spnTarget->value(), 150);
        QTest::mouseClick(options.imgLang[0], Qt::LeftButton);
        QCOMPARE(options.spnTarget->value(), 220);

        w.record().keys().press(Language::Korean, keyOf("ㄴ"), keyOf("ㄴ"), 300, 2460000);
        // Asked first; No keeps the record.
        w.messages.answers = {shell::MsgAnswer::No};
        QTest::mouseClick(options.cmdResetKeys, Qt::LeftButton);
        QCOMPARE(w.messages.shown.size(), 1);
        QCOMPARE(w.messages.shown.at(0).icon, shell::MsgIcon::Question);
        QCOMPARE(w.messages.shown.at(0).buttons, shell::MsgButtons::YesNo);
        QCOMPARE(w.messages.shown.at(0).defaultButton, shell::MsgDefault::Second);
        QCOMPARE(w.record().keys().totalPresses(Language::Korean), 1u);
        w.messages.answers = {shell::MsgAnswer::Yes};
        QTest::mouseClick(options.cmdResetKeys, Qt::LeftButton);
        QCOMPARE(w.record().keys().totalPresses(Language::Korean), 0u);
        options.close();
    }
    // Written when the options closed: the target stays, the keys are gone.
    learning::LearnerRecord again(w.record().filePath());
    again.load();
    QCOMPARE(again.file().course.of(Language::Korean).targetSpeed, 220);
    QCOMPARE(again.keys().totalPresses(Language::Korean), 0u);
    // The course reads the learner's target.
    std::unique_ptr<learning::frmCourse> pane = w.openCourse();
    QCOMPARE(pane->course().targetSpeed(), 220);
}

QTEST_MAIN(LearningScreensTest)
#include "test_learning_screens.moc"
