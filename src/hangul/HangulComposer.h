#pragma once

#include <QString>
#include <memory>

struct _HangulInputContext;

namespace hangul {

// The two-set (dubeolsik) Hangul automaton: keys of the Latin layout in, syllables out.
// Keys are the ASCII letters of the key caps, lower case for a plain press and upper case
// for a shifted one; the caller decides the case from the Shift state alone, so that Caps Lock
// never changes a jamo. Shifted q w e r t o p give ㅃ ㅉ ㄸ ㄲ ㅆ ㅒ ㅖ, other shifted letters
// their plain jamo.
class HangulComposer {
public:
    HangulComposer();
    ~HangulComposer();
    HangulComposer(const HangulComposer&) = delete;
    HangulComposer& operator=(const HangulComposer&) = delete;

    // True for the keys feed() takes: a–z and A–Z.
    static bool isJamoKey(char key);

    // Feeds one key. Returns false, changing nothing, for a key that is not a letter.
    // Afterwards committed() holds the text this key completed (often empty) and preedit() the
    // syllable now being composed.
    bool feed(char key);

    // Takes back the last jamo of the syllable being composed. Returns false, changing nothing,
    // when nothing is being composed (the caller then deletes a whole character itself).
    bool backspace();

    // Ends the composition and returns the syllable that was being composed (empty if none).
    QString flush();

    // Drops the composition without returning it.
    void reset();

    // Text completed by the last feed(); empty after backspace(), flush() and reset().
    const QString& committed() const { return committed_; }
    // The syllable or lone jamo being composed; empty when nothing is.
    const QString& preedit() const { return preedit_; }
    bool isComposing() const { return !preedit_.isEmpty(); }

private:
    struct ContextDeleter {
        void operator()(_HangulInputContext* context) const;
    };
    void readStrings();

    std::unique_ptr<_HangulInputContext, ContextDeleter> context_;
    QString committed_;
    QString preedit_;
};

}  // namespace hangul
