#include "shell/ui/Sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QMediaDevices>

#include "shell/engine/AppState.h"
#include "shell/engine/WavImage.h"
#include "shell/ui/Pixmaps.h"

namespace shell {

Sound::Sound(AppState& state, QObject* parent) : QObject(parent), state_(state) {}

Sound::~Sound() { stop(); }

QByteArray Sound::resourceBytes(const QString& name) {
    initResources();
    const QString wanted = name + QStringLiteral(".wav");
    const QDir dir(QStringLiteral(":/sounds"));
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            QFile file(dir.filePath(entry));
            if (file.open(QIODevice::ReadOnly)) return file.readAll();
        }
    }
    return {};
}

void Sound::PlaySnd(const QString& name) {
    if (!state_.SoundOn) return;
    state_.SoundData = resourceBytes(name);
    stop();
    // Sound is optional: every failure below means silence, and the program goes on.
    const std::optional<PcmSound> sound = parseWav(state_.SoundData);
    if (!sound) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;

    QAudioFormat format;
    format.setSampleRate(sound->sampleRate);
    format.setChannelCount(sound->channels);
    format.setSampleFormat(sound->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (device.isFormatSupported(format)) {
        pcm_ = sound->samples;
    } else {
        format = device.preferredFormat();
        const SampleFormat target = format.sampleFormat() == QAudioFormat::UInt8   ? SampleFormat::UInt8
                                    : format.sampleFormat() == QAudioFormat::Float ? SampleFormat::Float
                                                                                   : SampleFormat::Int16;
        if (target == SampleFormat::Int16) format.setSampleFormat(QAudioFormat::Int16);
        pcm_ = convertPcm(*sound, format.sampleRate(), format.channelCount(), target);
        if (pcm_.isEmpty()) return;
    }

    buffer_ = std::make_unique<QBuffer>(&pcm_);
    if (!buffer_->open(QIODevice::ReadOnly)) return;
    sink_ = std::make_unique<QAudioSink>(device, format);
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // The end of the samples: free the device for the next sound.
        if (state == QAudio::IdleState && sink_) sink_->stop();
    });
    sink_->start(buffer_.get());
}

bool Sound::isPlaying() const { return sink_ && sink_->state() == QAudio::ActiveState; }

void Sound::finish(int maxMs) {
    QElapsedTimer waited;
    waited.start();
    while (isPlaying() && waited.elapsed() < maxMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void Sound::stop() {
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_.reset();
    }
    buffer_.reset();
}

}  // namespace shell
