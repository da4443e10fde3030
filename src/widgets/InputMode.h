#pragma once

#include <QList>
#include <functional>

namespace widgets {

// Hangul or alphanumeric input, one for the whole program as the desktop's input context is: a
// box that was given Latin input leaves the next box in Latin input too. The application state
// owns the one instance; every practice input box is given it and listens to it.
class InputMode {
public:
    using Listener = std::function<void(bool hangul)>;

    InputMode() = default;
    InputMode(const InputMode&) = delete;
    InputMode& operator=(const InputMode&) = delete;

    bool hangul() const { return hangul_; }

    // Switches the mode and tells every listener (in the order they registered); nothing happens
    // when the mode is already on. A listener may add or remove listeners.
    void setHangul(bool on) {
        if (on == hangul_) return;
        hangul_ = on;
        const QList<Entry> entries = entries_;
        for (const Entry& entry : entries) {
            if (isListening(entry.id)) entry.listener(on);
        }
    }

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        entries_.append({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(int id) {
        entries_.removeIf([id](const Entry& entry) { return entry.id == id; });
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    bool isListening(int id) const {
        for (const Entry& entry : entries_) {
            if (entry.id == id) return true;
        }
        return false;
    }

    bool hangul_ = false;
    int lastId_ = 0;
    QList<Entry> entries_;
};

}  // namespace widgets
