#include "shell/ui/Sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>

#include "shell/engine/AppState.h"
#include "shell/engine/WavImage.h"
#include "shell/ui/Pixmaps.h"

namespace shell {

Sound::Sound(AppState& state, QObject* parent) : QObject(parent), state_(state) {}

Sound::~Sound() { retireSink(); }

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
    if (sink_) sink_->stop();
    // Sound is optional: every failure below means silence, and the program goes on.
    const std::optional<PcmSound> sound = parseWav(state_.SoundData);
    if (!sound) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;

    QAudioFormat format;
    format.setSampleRate(sound->sampleRate);
    format.setChannelCount(sound->channels);
    format.setSampleFormat(sound->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    QByteArray pcm;
    if (device.isFormatSupported(format)) {
        pcm = sound->samples;
    } else {
        format = device.preferredFormat();
        const SampleFormat target =
            format.sampleFormat() == QAudioFormat::UInt8   ? SampleFormat::UInt8
            : format.sampleFormat() == QAudioFormat::Float ? SampleFormat::Float
                                                           : SampleFormat::Int16;
        if (target == SampleFormat::Int16) format.setSampleFormat(QAudioFormat::Int16);
        pcm = convertPcm(*sound, format.sampleRate(), format.channelCount(), target);
        if (pcm.isEmpty()) return;
    }

    if (sink_ && !(sinkFormat_ == format)) retireSink();
    if (!sink_) {
        // Without a parent: the output's platform part takes the parent given here, and must go
        // with the output when it is retired.
        sink_ = new QAudioSink(device, format);
        sinkFormat_ = format;
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // The end of the samples: the output waits for the next sound.
            if (state == QAudio::IdleState && sink_) sink_->stop();
        });
    }
    // The old samples are no longer read once the output has stopped.
    if (buffer_) buffer_->deleteLater();
    buffer_ = new QBuffer(sink_);
    buffer_->setData(pcm);
    if (!buffer_->open(QIODevice::ReadOnly)) return;
    sink_->start(buffer_);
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

void Sound::retireSink() {
    if (!sink_) return;
    sink_->disconnect(this);
    sink_->stop();
    // Deleted from the event loop, never from inside a handler or a destructor (see sink_).
    sink_->deleteLater();
    sink_ = nullptr;
    buffer_ = nullptr;
}

}  // namespace shell
