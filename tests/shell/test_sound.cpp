#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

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

// A sound server that takes connections and never answers them.
class SilentServer {
public:
    explicit SilentServer(const QString& path) : path_(path.toLocal8Bit()) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path_.constData(), sizeof address.sun_path);
        listening_ = fd_ >= 0 &&
                     ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(fd_, 8) == 0;
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.constData());
    }
    bool listening() const { return listening_; }

private:
    QByteArray path_;
    int fd_ = -1;
    bool listening_ = false;
};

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
    void eachSoundGoesToTheOutputAsItsSamples();
    void noModuleMeansSilence_data();
    void noModuleMeansSilence();
    // The module, once loaded, stays in the process: this one comes first of those that load it.
    void theOutputIsMadeAtTheFirstSoundOnly();
    void aMissingServerMeansSilence();
    void aServerThatDoesNotAnswerHoldsNoCallerBack();
    void theOutputCutsTheSoundBefore();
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

void SoundTest::aMissingServerMeansSilence() {
    if (QStringLiteral(KEROVAN_SOUND_MODULE_DIR).isEmpty()) QSKIP("built without the sound module");
    const EnvironmentValue address("PULSE_SERVER", "unix:/nonexistent/kerovan/native");
    World world;
    world.state.SoundOn = true;
    shell::Sound sound(world.state, QStringLiteral(KEROVAN_SOUND_MODULE_DIR));
    sound.PlaySnd(QStringLiteral("sndStart"));
    // The output stays, silent, and looks for a server again at a later sound.
    QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Ready);
    QTRY_VERIFY(!sound.isPlaying());
    sound.PlaySnd(QStringLiteral("sndKey"));
    QTRY_VERIFY(!sound.isPlaying());
    sound.finish(1000);
}

void SoundTest::aServerThatDoesNotAnswerHoldsNoCallerBack() {
    if (QStringLiteral(KEROVAN_SOUND_MODULE_DIR).isEmpty()) QSKIP("built without the sound module");
    QTemporaryDir folder;
    SilentServer server(folder.filePath(QStringLiteral("native")));
    QVERIFY(server.listening());
    const EnvironmentValue address(
        "PULSE_SERVER", "unix:" + folder.filePath(QStringLiteral("native")).toLocal8Bit());
    World world;
    world.state.SoundOn = true;
    QElapsedTimer held;
    held.start();
    {
        shell::Sound sound(world.state, QStringLiteral(KEROVAN_SOUND_MODULE_DIR));
        sound.PlaySnd(QStringLiteral("sndStart"));
        sound.PlaySnd(QStringLiteral("sndKey"));
        QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Ready);
        sound.PlaySnd(QStringLiteral("sndWKey"));
        // The end of the program waits no longer than it allows for a server that never answers.
        sound.finish(50);
    }
    // The server would be given up on only after many seconds.
    QVERIFY2(held.elapsed() < 5000, qPrintable(QString::number(held.elapsed())));
}

void SoundTest::noModuleMeansSilence_data() {
    QTest::addColumn<QByteArray>("moduleBytes");
    // Empty bytes mean that no file is written, so the folder stays empty.
    QTest::newRow("no module file") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a shared object\n");
}

void SoundTest::noModuleMeansSilence() {
    QFETCH(QByteArray, moduleBytes);
    QTemporaryDir folder;
    if (!moduleBytes.isEmpty()) {
        QFile file(folder.filePath(QString::fromLatin1(shell::kSoundModuleFile)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(moduleBytes);
    }
    World world;
    world.state.SoundOn = true;
    shell::Sound sound(world.state, folder.path());
    sound.PlaySnd(QStringLiteral("sndStart"));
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
    sound.PlaySnd(QStringLiteral("sndStart"));
    QCOMPARE(sound.outputState(), shell::SoundOutputState::NotLoaded);
    // No audio library is in the process before the first sound.
    QVERIFY(!loaded("libpulse"));
    world.state.SoundOn = true;
    sound.PlaySnd(QStringLiteral("sndNothing"));
    QCOMPARE(sound.outputState(), shell::SoundOutputState::NotLoaded);
    // Starting a sound runs no pending events: sounds start from key and paint handlers.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    sound.PlaySnd(QStringLiteral("sndKey"));
    QVERIFY(!ran);
    if (QStringLiteral(KEROVAN_SOUND_MODULE_DIR).isEmpty()) QSKIP("built without the sound module");
    QTRY_COMPARE(sound.outputState(), shell::SoundOutputState::Ready);
    QVERIFY(loaded(shell::kSoundModuleFile));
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

QTEST_MAIN(SoundTest)
#include "test_sound.moc"
