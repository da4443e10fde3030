#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QAudioSink;
class QBuffer;

namespace shell {

struct AppState;

// The program's sounds: WAV resources under ":/sounds", played from memory in the background, one
// at a time.
class Sound : public QObject {
    Q_OBJECT

public:
    explicit Sound(AppState& state, QObject* parent = nullptr);
    ~Sound() override;

    // Plays the sound resource name ("sndStart", letter case ignored). Nothing at all when sound is
    // off; otherwise the bytes are kept in the state's SoundData and played without waiting. A new
    // sound cuts the one still playing. A name without a resource, an unreadable file or a missing
    // audio device give no sound and no message.
    void PlaySnd(const QString& name);

    // Whether a sound is playing now.
    bool isPlaying() const;

    // Lets the sound that is playing end, waiting at most maxMs (the end sound as the program
    // quits).
    void finish(int maxMs);

    // The WAV image of a sound resource, empty when there is none.
    static QByteArray resourceBytes(const QString& name);

private:
    void stop();

    AppState& state_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    QByteArray pcm_;
};

}  // namespace shell
