#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "shell/ui/SoundOutput.h"

namespace shell {

struct AppState;

// Where the sound output stands.
enum class SoundOutputState {
    NotLoaded,  // No sound asked for yet: no audio library is loaded.
    Loading,    // The output is being made, away from the caller's thread.
    Ready,      // Sounds go to the output.
    Missing,    // No output could be made: the program stays silent.
};

// The program's sounds: WAV resources under ":/sounds", played from memory in the background, one
// at a time. The output, the sound module's (see SoundOutput.h), is made at the first sound, on a
// thread of its own: loading the audio libraries never stalls a key or a window.
class Sound : public QObject {
    Q_OBJECT

public:
    // The module is looked for in the executable's folder.
    explicit Sound(AppState& state, QObject* parent = nullptr);
    // The module is looked for in moduleFolder.
    Sound(AppState& state, const QString& moduleFolder, QObject* parent = nullptr);
    // Sounds go to this output; no module is loaded.
    Sound(AppState& state, std::unique_ptr<SoundOutput> output, QObject* parent = nullptr);
    ~Sound() override;

    // Plays the sound resource name ("sndStart", letter case ignored). Nothing at all when sound is
    // off; otherwise the bytes are kept in the state's SoundData and played without waiting. A new
    // sound cuts the one still playing. A name without a resource, an unreadable file, a missing
    // audio server (or sound module, where one is needed) give no sound and no message.
    void PlaySnd(const QString& name);

    // Whether a sound is playing now.
    bool isPlaying() const;

    // Lets the sound that is playing end, waiting at most maxMs (the end sound as the program
    // quits).
    void finish(int maxMs);

    SoundOutputState outputState() const;

    // The WAV image of a sound resource, empty when there is none.
    static QByteArray resourceBytes(const QString& name);

private:
    void startLoading();
    void load();
    std::unique_ptr<SoundOutput> loadModule() const;

    AppState& state_;
    const QString moduleFolder_;
    mutable std::mutex mutex_;
    std::condition_variable outputMade_;
    SoundOutputState outputState_ = SoundOutputState::NotLoaded;
    std::unique_ptr<SoundOutput> output_;
    // The WAV image of the newest sound asked for while the output is made (a copy of SoundData).
    QByteArray pendingImage_;
    std::thread loader_;
};

}  // namespace shell
