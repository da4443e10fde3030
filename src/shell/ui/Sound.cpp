#include "shell/ui/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLibrary>
#include <QResource>

#include "shell/engine/AppState.h"
#include "shell/engine/WavImage.h"
#include "shell/ui/Pixmaps.h"

namespace shell {

namespace {

// The samples of a WAV image as the output takes them; empty when the image is not a sound. The
// view points into the image's bytes.
SoundSamples samplesOf(const std::optional<PcmSound>& sound) {
    if (!sound) return {};
    return {sound->sampleRate, sound->channels, sound->bitsPerSample, sound->samples.constData(),
            static_cast<std::size_t>(sound->samples.size())};
}

}  // namespace

Sound::Sound(AppState& state, QObject* parent)
    : Sound(state, QCoreApplication::applicationDirPath(), parent) {}

Sound::Sound(AppState& state, const QString& moduleFolder, QObject* parent)
    : QObject(parent), state_(state), moduleFolder_(moduleFolder) {}

Sound::Sound(AppState& state, std::unique_ptr<SoundOutput> output, QObject* parent)
    : QObject(parent),
      state_(state),
      outputState_(output ? SoundOutputState::Ready : SoundOutputState::Missing),
      output_(std::move(output)) {}

Sound::~Sound() {
    if (loader_.joinable()) loader_.join();
}

QByteArray Sound::resourceBytes(const QString& name) {
    initResources();
    const QString wanted = name + QStringLiteral(".wav");
    const QDir dir(QStringLiteral(":/sounds"));
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            const QResource resource(dir.filePath(entry));
            if (!resource.isValid()) return {};
            // A sound stored as it is stays where the program holds it: the state's SoundData
            // then refers to it rather than keeping a copy for the whole run.
            if (resource.compressionAlgorithm() == QResource::NoCompression) {
                return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                               static_cast<qsizetype>(resource.size()));
            }
            return resource.uncompressedData();
        }
    }
    return {};
}

void Sound::PlaySnd(const QString& name) {
    if (!state_.SoundOn) return;
    state_.SoundData = resourceBytes(name);
    // Sound is optional: every failure below means silence, and the program goes on.
    const std::optional<PcmSound> sound = parseWav(state_.SoundData);
    std::lock_guard lock(mutex_);
    switch (outputState_) {
        case SoundOutputState::Ready:
            if (sound) output_->play(samplesOf(sound));
            return;
        case SoundOutputState::Missing:
            return;
        case SoundOutputState::NotLoaded:
            if (!sound) return;
            startLoading();
            [[fallthrough]];
        case SoundOutputState::Loading:
            // The newest sound is the one heard once the output is there.
            pendingImage_ = sound ? state_.SoundData : QByteArray();
            return;
    }
}

void Sound::startLoading() {
    outputState_ = SoundOutputState::Loading;
    // Loading the audio libraries takes milliseconds: never on the way of a window or a key.
    loader_ = std::thread([this] { load(); });
}

std::unique_ptr<SoundOutput> Sound::loadModule() const {
    // Kept loaded for the rest of the run (a QLibrary object does not unload when it goes).
    QLibrary module(QDir(moduleFolder_).filePath(QString::fromLatin1(kSoundModuleFile)));
    if (auto make = reinterpret_cast<SoundOutputMaker>(module.resolve(kSoundOutputEntry))) {
        return std::unique_ptr<SoundOutput>(make());
    }
    return nullptr;
}

void Sound::load() {
    // The module brings in PulseAudio's client library; it is looked for once, and kept. Its
    // output looks for a server that is missing or went away again at a later sound.
    std::unique_ptr<SoundOutput> output = loadModule();
    std::lock_guard lock(mutex_);
    output_ = std::move(output);
    outputState_ = output_ ? SoundOutputState::Ready : SoundOutputState::Missing;
    // The newest sound asked for while the output was made is the one heard.
    if (output_ && !pendingImage_.isEmpty()) output_->play(samplesOf(parseWav(pendingImage_)));
    pendingImage_.clear();
    outputMade_.notify_all();
}

bool Sound::isPlaying() const {
    std::lock_guard lock(mutex_);
    if (outputState_ == SoundOutputState::Loading) return !pendingImage_.isEmpty();
    return output_ && output_->isPlaying();
}

void Sound::finish(int maxMs) {
    QElapsedTimer waited;
    waited.start();
    std::unique_lock lock(mutex_);
    // An output still being made (a server slow to answer) holds the caller no longer either.
    outputMade_.wait_for(lock, std::chrono::milliseconds(maxMs),
                         [this] { return outputState_ != SoundOutputState::Loading; });
    const int left = maxMs - static_cast<int>(waited.elapsed());
    if (output_ && left > 0) output_->finish(left);
}

SoundOutputState Sound::outputState() const {
    std::lock_guard lock(mutex_);
    return outputState_;
}

}  // namespace shell
