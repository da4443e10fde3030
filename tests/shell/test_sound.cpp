/*
 * Tests sound playing from the call that starts a sound to the bytes that reach an output. The
 * output is a recording one handed in, the program's own client talking to a fake server, or the
 * separately loaded module. Environment variables choose the server, and the folder passed to
 * Sound decides whether a module can be found. Loading goes on after PlaySnd returns, so most
 * checks of outputState use the QTRY macros, which run events while they wait. Servers, variables
 * and folders are declared before the Sound that uses them and so outlive it.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "FakePulseServer.h"
#include "ShellTestSupport.h"
#include "shell/engine/WavImage.h"
#include "shell/ui/Sound.h"
#include "shell/ui/SoundOutput.h"

using shelltest::World;

namespace {

// An output that keeps what it was given.
struct Played {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

// An environment variable set for the life of the object.
class EnvironmentValue {
public:
    // The old state is read in the initialisers, before the body overwrites it. The name is kept
    // as a pointer, so it has to outlive the object, as a literal does.
    EnvironmentValue(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentValue() {
        // A variable that was set but empty is put back as empty, not removed; the saved bytes
        // alone could not tell the two apart.
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Whether a library whose file name holds this text is loaded in the test.
bool loaded(const QByteArray& library) {
    // Linux lists the files mapped into the process here, with their paths. The search is for part
    // of a path, so "libpulse" also matches longer library names; if the list cannot be opened,
    // the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// The sample bytes of one connection to the fake server.
QByteArray samplesSent(const pulsetest::Log& log, int connection = 1) {
    QByteArray samples;
    for (const pulsetest::Received& r : log) {
        // Control messages are left out and the remaining payloads joined in log order, so the
        // result does not depend on how the client divided the samples into frames.
        if (r.connection != connection || r.channel == shell::pulse::kControlChannel) continue;
        samples.append(reinterpret_cast<const char*>(r.payload.data()),
                       static_cast<qsizetype>(r.payload.size()));
    }
    return samples;
}

// Sound takes ownership of its output, so what was played goes into a list held by the test, which
// must outlive the output.
class RecordingOutput final : public shell::SoundOutput {
public:
    explicit RecordingOutput(QList<Played>& log) : log_(log) {}
    void play(const shell::SoundSamples& s) override {
        // Copies the bytes, so the record stays valid whatever happens to the caller's buffer
        // afterwards.
        log_.append({s.sampleRate, s.channels, s.bitsPerSample,
                     QByteArray(s.data, static_cast<qsizetype>(s.size))});
    }
    bool isPlaying() const override { return !log_.isEmpty(); }
    void finish(int) override { finished = true; }
    bool finished = false;

private:
    QList<Played>& log_;
};

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, and the checks that the module is not
    // loaded depend on it.
    void eachSoundGoesToTheOutputAsItsSamples();
    void soundsGoToTheServerWithoutTheModule();
    void noServerMeansSilenceWithoutTheModule();
    void aServerThatDoesNotAnswerHoldsNoCallerBack();
    void noModuleMeansSilence_data();
    void noModuleMeansSilence();
    void theOutputIsMadeAtTheFirstSoundOnly();
    void theOutputCutsTheSoundBefore();
    // Last: the module, once loaded, stays in the process.
    void aServerTheProgramCannotTalkToBringsInTheModule_data();
    void aServerTheProgramCannotTalkToBringsInTheModule();
};

void SoundTest::eachSoundGoesToTheOutputAsItsSamples() {
    World world;
    world.state.SoundOn = true;
    QList<Played> log;
    shell::Sound sound(world.state, std::make_unique<RecordingOutput>(log));
    // An output handed in is ready at once, with nothing to load.
    QCOMPARE(sound.outputState(), shell::SoundOutputState::Ready);
    sound.PlaySnd(QStringLiteral("sndStart"));
    sound.PlaySnd(QStringLiteral("sndNothing"));  // No such sound: nothing reaches the output.
    // Names are matched without regard to case: this plays sndKey, as the comparison below shows.
    sound.PlaySnd(QStringLiteral("SNDKEY"));
    QCOMPARE(log.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto wav = shell::parseWav(shell::Sound::resourceBytes(
            i == 0 ? QStringLiteral("sndStart") : QStringLiteral("sndKey")));
        QVERIFY(wav);
        QCOMPARE(log[i].sampleRate, wav->sampleRate);
        QCOMPARE(log[i].channels, wav->channels);
        QCOMPARE(log[i].bitsPerSample, wav->bitsPerSample);
        QCOMPARE(log[i].samples, wav->samples);
    }
    // The switch is looked at on every call, so turning it off takes effect for the same Sound
    // object.
    world.state.SoundOn = false;
    sound.PlaySnd(QStringLiteral("sndEnd"));
    QCOMPARE(log.size(), 2);
}

void SoundTest::soundsGoToTheServerWithoutTheModule() {
    pulsetest::FakePulseServer server;
    const EnvironmentValue address("PULSE_SERVER", QByteArray("unix:") + server.path().c_str());
    QTemporaryDir folder;
    QFile cookie(folder.filePath(QStringLiteral("cookie")));
    QVERIFY(cookie.open(QIODevice::WriteOnly));
    // A value of the test's own, so that finding it in the authentication below proves which file
    // was read.
    cookie.write(QByteArray(256, '\x5a'));
    cookie.close();
    const EnvironmentValue cookieFile("PULSE_COOKIE", cookie.fileName().toLocal8Bit());
    World world;
    world.state.SoundOn = true;
    // No module in the folder: the program's own client is all there is.
    shell::Sound sound(world.state, folder.path());
    sound.PlaySnd(QStringLiteral("sndStart"));
    QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Ready);
    // The sound's 8-bit samples, as 16-bit ones.
    const auto wav = shell::parseWav(shell::Sound::resourceBytes("sndStart"));
    QVERIFY(wav);
    QByteArray start;
    // Unsigned 8-bit samples rest at 0x80, signed ones at 0. Flipping the top bit moves the
    // centre, and the result becomes the high byte behind a zero low byte: 0x80 gives 0, 0xff
    // gives 0x7f00 or 32512, and 0x00 gives -32768.
    for (char b : wav->samples) {
        start.append('\0');
        start.append(static_cast<char>(b ^ 0x80));
    }
    // Waits for at least the expected amount; the comparison after it then also fails on bytes too
    // many.
    QVERIFY(server.waitFor(
        [&](const pulsetest::Log& log) { return samplesSent(log).size() >= start.size(); }));
    QCOMPARE(samplesSent(server.log()), start);
    // The cookie came from $PULSE_COOKIE.
    const auto log = server.log();
    QVERIFY(log.front().isCommand(shell::pulse::Command::Auth));
    shell::pulse::TagReader auth = log.front().args();
    // Steps over the version, which stands before the cookie.
    auth.u32();
    QCOMPARE(auth.arbitrary(), shell::pulse::Bytes(256, 0x5a));
    QVERIFY(!loaded("libpulse"));
    QVERIFY(!loaded(shell::kSoundModuleFile));
    sound.finish(5000);
}

void SoundTest::noServerMeansSilenceWithoutTheModule() {
    const EnvironmentValue address("PULSE_SERVER", "unix:/nonexistent/kerovan/native");
    QTemporaryDir folder;
    World world;
    world.state.SoundOn = true;
    shell::Sound sound(world.state, folder.path());
    sound.PlaySnd(QStringLiteral("sndStart"));
    // The output stays, silent, and looks for a server again at a later sound.
    QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Ready);
    // A sound that nobody can hear must still come to an end, or callers would take it to be
    // playing for ever.
    QTRY_VERIFY(!sound.isPlaying());
    sound.PlaySnd(QStringLiteral("sndKey"));
    QTRY_VERIFY(!sound.isPlaying());
    sound.finish(1000);
    QVERIFY(!loaded(shell::kSoundModuleFile));
}

void SoundTest::aServerThatDoesNotAnswerHoldsNoCallerBack() {
    pulsetest::Script script;
    // The server takes the connection and records the message but never replies, which leaves the
    // client waiting.
    script.auth = pulsetest::Answer::Silence;
    pulsetest::FakePulseServer server(script);
    const EnvironmentValue address("PULSE_SERVER", QByteArray("unix:") + server.path().c_str());
    QTemporaryDir folder;
    World world;
    world.state.SoundOn = true;
    shell::Sound sound(world.state, folder.path());
    sound.PlaySnd(QStringLiteral("sndStart"));
    // Makes sure that the client has sent its authentication and is waiting for the answer before
    // finish is called.
    QVERIFY(server.waitFor([](const pulsetest::Log& log) { return !log.empty(); }));
    // The server takes seconds to be given up on; the end of the program does not wait for it.
    sound.finish(50);
    // Still loading: finish returned without settling the connection.
    QCOMPARE(sound.outputState(), shell::SoundOutputState::Loading);
    // Then the module is looked for, and there is none.
    QTRY_COMPARE_WITH_TIMEOUT(sound.outputState(), shell::SoundOutputState::Missing, 10000);
}

void SoundTest::noModuleMeansSilence_data() {
    QTest::addColumn<QByteArray>("moduleBytes");
    // Empty bytes mean that no file is written, so the folder stays empty.
    QTest::newRow("no module file") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a shared object\n");
}

void SoundTest::noModuleMeansSilence() {
    QFETCH(QByteArray, moduleBytes);
    // A server the program's own client does not speak to: only the module could.
    const EnvironmentValue address("PULSE_SERVER", "tcp:127.0.0.1:9");
    QTemporaryDir folder;
    if (!moduleBytes.isEmpty()) {
        // The file lives in this block only, so it is closed and its content written out before
        // Sound looks in the folder.
        QFile file(folder.filePath(QString::fromLatin1(shell::kSoundModuleFile)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(moduleBytes);
    }
    World world;
    world.state.SoundOn = true;
    shell::Sound sound(world.state, folder.path());
    sound.PlaySnd(QStringLiteral("sndStart"));
    // The bytes of the sound are put into the state within the call itself, whether or not an
    // output turns up.
    QCOMPARE(world.state.SoundData, shell::Sound::resourceBytes(QStringLiteral("sndStart")));
    QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Missing);
    QVERIFY(!sound.isPlaying());
    sound.PlaySnd(QStringLiteral("sndKey"));
    QVERIFY(!sound.isPlaying());
    sound.finish(1000);
}

void SoundTest::theOutputIsMadeAtTheFirstSoundOnly() {
    World world;
    world.state.SoundOn = false;
    shell::Sound sound(world.state, QStringLiteral(KEROVAN_SOUND_MODULE_DIR));
    // Neither a switched-off sound nor an unknown name may load anything; the first sound that can
    // be played does.
    sound.PlaySnd(QStringLiteral("sndStart"));
    QCOMPARE(sound.outputState(), shell::SoundOutputState::NotLoaded);
    world.state.SoundOn = true;
    sound.PlaySnd(QStringLiteral("sndNothing"));
    QCOMPARE(sound.outputState(), shell::SoundOutputState::NotLoaded);
    // Starting a sound runs no pending events: sounds start from key and paint handlers.
    bool ran = false;
    // A zero timer fires as soon as events are processed, so it would have set the flag if PlaySnd
    // had run an event loop. It fires later, during the QTRY wait, while the flag is still in
    // scope.
    QTimer::singleShot(0, [&ran] { ran = true; });
    sound.PlaySnd(QStringLiteral("sndKey"));
    QVERIFY(!ran);
    QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Ready);
    sound.PlaySnd(QStringLiteral("sndWKey"));
    sound.finish(2000);
}

void SoundTest::theOutputCutsTheSoundBefore() {
    // Heard only through a sound server: KEROVAN_SOUND_SERVER_TEST=1 with one running.
    if (qEnvironmentVariable("KEROVAN_SOUND_SERVER_TEST") != QLatin1String("1")) {
        QSKIP("no sound server asked for (KEROVAN_SOUND_SERVER_TEST=1)");
    }
    World world;
    world.state.SoundOn = true;
    shell::Sound sound(world.state, QStringLiteral(KEROVAN_SOUND_MODULE_DIR));
    sound.PlaySnd(QStringLiteral("sndStart"));  // About six seconds.
    QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Ready);
    // Long enough for the sound to be under way and far shorter than its six seconds, so it is cut
    // in the middle.
    QTest::qWait(300);
    QVERIFY(sound.isPlaying());
    sound.PlaySnd(QStringLiteral("sndKey"));  // A tenth of a second, heard at once, alone.
    // If the first sound went on, playing would last beyond these two seconds; stopping in time
    // shows that it was cut.
    QTRY_VERIFY_WITH_TIMEOUT(!sound.isPlaying(), 2000);
    sound.PlaySnd(QStringLiteral("sndWKey"));
    // Checked without waiting: a sound counts as playing as soon as PlaySnd returns.
    QVERIFY(sound.isPlaying());
    sound.finish(2000);
    QVERIFY(!sound.isPlaying());
}

void SoundTest::aServerTheProgramCannotTalkToBringsInTheModule_data() {
    // Two ways to the module: a server that answers authentication with an error, and an address
    // that the program's own client does not support. The fake server also runs for the second row
    // but is not addressed there.
    QTest::addColumn<bool>("refused");
    QTest::newRow("cookie refused") << true;
    QTest::newRow("tcp server") << false;
}

void SoundTest::aServerTheProgramCannotTalkToBringsInTheModule() {
    QFETCH(bool, refused);
    pulsetest::Script script;
    script.auth = pulsetest::Answer::Error;
    pulsetest::FakePulseServer server(script);
    const EnvironmentValue address("PULSE_SERVER", refused
                                                       ? QByteArray("unix:") + server.path().c_str()
                                                       : QByteArray("tcp:127.0.0.1:9"));
    World world;
    world.state.SoundOn = true;
    {
        // Without the module beside it, the program stays silent.
        QTemporaryDir folder;
        // The block ends this Sound before the next one is made, so the second starts afresh and
        // looks in the other folder.
        shell::Sound sound(world.state, folder.path());
        sound.PlaySnd(QStringLiteral("sndKey"));
        QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Missing);
    }
    // Comes after the silent part, which needs no module and so is tested in every build.
    if (QStringLiteral(KEROVAN_SOUND_MODULE_DIR).isEmpty()) QSKIP("built without the sound module");
    shell::Sound sound(world.state, QStringLiteral(KEROVAN_SOUND_MODULE_DIR));
    sound.PlaySnd(QStringLiteral("sndKey"));
    QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Ready);
    // Ready alone could also mean the program's own client; the list of loaded files shows that
    // the module did the work.
    QVERIFY(loaded(shell::kSoundModuleFile));
    sound.finish(1000);
}

QTEST_MAIN(SoundTest)
#include "test_sound.moc"
