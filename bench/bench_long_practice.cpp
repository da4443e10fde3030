// The long-text practice screen driven by simulated keys under the offscreen platform: the CPU
// one keystroke costs in the screen (composer, matcher, check line, repaint of what changed), and
// whether resident memory grows over a long session.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/Clock.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "practice/engine/LongCatalogue.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmLongSel.h"
#include "shell/engine/AppState.h"
#include "shell/ui/PaneHost.h"
#include "widgets/PracticeInput.h"

namespace {

// Drives one real frmLong screen with synthetic key events, in a world that both benchmarks share,
// so the place in the text and the memory in use carry over from one to the other. The LongWorld
// constructor writes a generated text, lists it in a catalogue, and answers the chooser that asks
// for a text. From then on typeNext reads the open line from the screen itself, sends its next
// character and runs the event loop. main has to create the QApplication before a benchmark first
// calls world(), since that call builds widgets.
class BenchHost final : public shell::PaneHost {
public:
    shell::AppState appState;
    QString helper;

    shell::AppState& state() override { return appState; }
    void setHelperSay(const QString& text) override { helper = text; }
    QString helperSay() const override { return helper; }
    void ShowSpeed(qint16) override {}
    void ShowAccuracy(float) override {}
    QString lblToolText(int) const override { return {}; }
    void imgSelPan_Click(qint16) override {}
    bool bFirstTime() const override { return false; }
    void PlaySnd(const QString&) override {}
    bool GetUserInfo() override { return false; }
    void GotUserInfo() override {}
    void SaveDayRecord() override {}
};

// A long English text of plain words, long enough that no run reaches its end.
QString longText(int lines) {
    static const char* const words[] = {"the",   "quiet", "river", "runs",  "past",  "old",
                                        "mills", "and",   "green", "hills", "where", "small",
                                        "birds", "sing",  "every", "early", "day",   "light"};
    QString text;
    quint32 seed = 7;
    for (int line = 0; line < lines; ++line) {
        QString row;
        while (row.size() < 48) {
            // The fixed start value and the wrap at 32 bits give the same text on every run.
            seed = seed * 1103515245u + 12345u;
            if (!row.isEmpty()) row += u' ';
            // The low bits of such a generator repeat after few steps, so the word is picked from
            // the upper half.
            row += QLatin1String(words[(seed >> 16) % std::size(words)]);
        }
        text += row + u'\n';
    }
    return text;
}

// One long-practice screen in a shown window, its text chosen, the first line open.
struct LongWorld {
    QTemporaryDir dir;
    core::FakeClock clock{1'000'000};
    core::ScriptedRandom random{0.3};
    core::MemorySettingsStore store;
    BenchHost host;
    practice::PracticeState practice;
    QWidget window;
    practice::frmLong* screen = nullptr;

    LongWorld() {
        shell::AppState& state = host.appState;
        state.DataPath = dir.path();
        state.IsKorean = false;
        state.RecurCount = 1;
        // The state gets the addresses of this object's own members, so the world must stay where
        // it was built.
        state.clock = &clock;
        state.random = &random;
        state.store = &store;
        // Text and catalogue line must be on disk before LoadLongCatalogue reads the folder.
        practice::writeLongText(practice::longTextPath(dir.path(), QStringLiteral("Eng01")),
                                longText(12000));
        practice::appendCatalogueLine(dir.path(), QStringLiteral("Eng01"), QStringLiteral("Bench"));
        practice.LongTexts = practice::LoadLongCatalogue(dir.path());

        window.resize(600, 360);
        screen = new practice::frmLong(host, practice, &window);
        screen->setGeometry(0, 0, 600, 360);
        window.show();
        // Queued before FormActivate, because a modal chooser holds that call until it is
        // answered; the timer then fires inside the chooser's own event loop.
        QTimer::singleShot(0, [] { chooseFirstText(); });
        screen->FormActivate();
        QCoreApplication::processEvents();
    }

    static void chooseFirstText() {
        // Null both when no modal window is up yet and when it is another kind; either way it
        // looks again 5 ms later.
        auto* chooser = qobject_cast<practice::frmLongSel*>(QApplication::activeModalWidget());
        if (!chooser) {
            QTimer::singleShot(5, [] { chooseFirstText(); });
            return;
        }
        chooser->lstFile->setCurrentRow(0);
        QTest::mouseClick(chooser->cmdSelect, Qt::LeftButton);
    }

    widgets::PracticeInput* openBox() const {
        for (int i = 0; i < practice::frmLong::kLines; ++i) {
            if (screen->txtInput[i]->isEnabled()) return screen->txtInput[i];
        }
        return nullptr;
    }

    // Types the next character of the open line (the blank that ends it after its last one) and
    // lets the screen repaint.
    void typeNext() {
        // Looked up afresh for each key, since the open box changes when a line is finished.
        widgets::PracticeInput* box = openBox();
        if (!box) return;
        const int line = int(std::find(screen->txtInput.begin(), screen->txtInput.end(), box) -
                             screen->txtInput.begin());
        const QString example = screen->lblView[line]->text();
        const QString typed = box->text();
        // The count of typed characters is the index of the next: after "the" it is 3, the blank
        // in "the quiet".
        const QChar c = typed.size() < example.size() ? example.at(typed.size()) : QChar(u' ');
        // Qt's letter keys run in order from Key_A, so 'c' gives Key_A + 2; a blank's key code
        // equals its character code.
        const Qt::Key key = c.isLetter() ? Qt::Key(Qt::Key_A + (c.toLower().unicode() - 'a'))
                                         : Qt::Key(c.unicode());
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c),
                            c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        clock.advance(150);
        // Repaints are only posted by the key, so they must run here to count towards it.
        QCoreApplication::processEvents();
    }
};

LongWorld& world() {
    // Never deleted, so no widget is destroyed after main's QApplication has gone.
    static LongWorld* instance = new LongWorld;
    return *instance;
}

qint64 residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    // Without this file both readings are 0 and the growth shows as 0.
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   51200 kB" is cut after the colon, trimmed and split at the blank, which gives
        // 51200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void BM_LongPracticeKeystroke(benchmark::State& state) {
    LongWorld& w = world();
    for (auto _ : state) w.typeNext();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LongPracticeKeystroke)->Unit(benchmark::kMicrosecond);

// Resident memory over many keystrokes: after a warm-up, the growth per 1 000 keys.
void BM_LongPracticeMemory(benchmark::State& state) {
    LongWorld& w = world();
    const int keys = int(state.range(0));
    for (int i = 0; i < 3000; ++i) w.typeNext();
    const qint64 before = residentKiB();
    for (auto _ : state) {
        for (int i = 0; i < keys; ++i) w.typeNext();
    }
    const qint64 after = residentKiB();
    state.counters["rss_before_KiB"] = double(before);
    state.counters["rss_growth_KiB"] = double(after - before);
    state.counters["growth_KiB_per_1000_keys"] = double(after - before) * 1000.0 / keys;
}
// The growth is divided by the keys of one pass, so the rate holds only with a single iteration.
BENCHMARK(BM_LongPracticeMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform is chosen in the QApplication constructor, so this comes first; a value already
    // set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argv, so what is left unrecognised
    // here is a mistake.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
