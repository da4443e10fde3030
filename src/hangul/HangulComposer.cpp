/*
 * Turns Latin key letters into Korean syllables with a libhangul input context. After each key it
 * copies out two strings: the text that is finished and the syllable still being composed.
 */
#include "hangul/HangulComposer.h"

#include <hangul.h>

namespace hangul {

namespace {

// libhangul hands out zero-terminated UCS-4 strings.
QString fromUcs4(const ucschar* text) {
    if (text == nullptr) return {};
    qsizetype length = 0;
    while (text[length] != 0) ++length;
    // Makes a copy, since the buffer belongs to the context and changes with the next key.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text), length);
}

// libhangul's identifier of the two-set keyboard.
constexpr const char* kTwoSetKeyboard = "2";

}  // namespace

void HangulComposer::ContextDeleter::operator()(_HangulInputContext* context) const {
    hangul_ic_delete(context);
}

HangulComposer::HangulComposer() : context_(hangul_ic_new(kTwoSetKeyboard)) { Q_ASSERT(context_); }

HangulComposer::~HangulComposer() = default;

bool HangulComposer::isJamoKey(char key) {
    return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
}

// Typing r, k, s, k composes ㄱ, 가, 간, and then commits 가 with 나 left in progress. Other keys
// return false and change nothing.
bool HangulComposer::feed(char key) {
    if (!isJamoKey(key)) return false;
    hangul_ic_process(context_.get(), key);
    readStrings();
    return true;
}

// Returns false when no syllable is in progress.
bool HangulComposer::backspace() {
    committed_.clear();
    if (!hangul_ic_backspace(context_.get())) return false;
    preedit_ = fromUcs4(hangul_ic_get_preedit_string(context_.get()));
    return true;
}

// Returns only the unfinished syllable; committed text must be fetched before this call, which
// clears it.
QString HangulComposer::flush() {
    QString flushed = fromUcs4(hangul_ic_flush(context_.get()));
    committed_.clear();
    preedit_.clear();
    return flushed;
}

void HangulComposer::reset() {
    hangul_ic_reset(context_.get());
    committed_.clear();
    preedit_.clear();
}

void HangulComposer::readStrings() {
    committed_ = fromUcs4(hangul_ic_get_commit_string(context_.get()));
    preedit_ = fromUcs4(hangul_ic_get_preedit_string(context_.get()));
}

}  // namespace hangul
