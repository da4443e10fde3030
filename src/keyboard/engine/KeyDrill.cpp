/*
 * Runs a key drill: it picks a target key, judges each press against it and keeps the pictures of
 * the on-screen keyboard in step. SetLevel() starts a level through NextKey(), which draws a
 * target and lights it. KeyPress() counts a fault or a hit, and a hit leads back to NextKey(),
 * whose LevelEnd tells the caller when the level is done. KeyRelease() then restores the picture
 * of the released key, using the target and the list of wrong keys that KeyPress() left behind.
 */
#include "keyboard/engine/KeyDrill.h"

#include <QCoreApplication>

#include "core/LegacyNumbers.h"

namespace keyboard {
namespace {

// A draw that keeps hitting the previous target gives up after this many tries and takes the
// next usable character instead, so a scripted or unlucky random source cannot hang the drill.
constexpr int kMaxDraws = 64;

}  // namespace

Board::Board() {
    for (const KeyDef& key : keyTable()) {
        keys_.insert(key.code, KeyLook{keyPictureName(key.code, KeyPictureState::Normal), false});
    }
}

// A code outside the key table, or a state that has no picture for this key, changes nothing,
// neither picture nor cross.
void Board::SetKeyPicture(qint16 code, KeyPictureState state) {
    const auto it = keys_.find(code);
    if (it == keys_.end()) return;
    const QString name = keyPictureName(code, state);
    if (name.isEmpty()) return;
    it->picture = name;
    // Other states leave the cross alone, so it outlasts the release of the key until
    // hideCrosses() runs.
    if (state == KeyPictureState::Wrong || state == KeyPictureState::WrongShift) it->cross = true;
}

void Board::hideCrosses() {
    for (KeyLook& look : keys_) look.cross = false;
}

QString Board::picture(qint16 code) const { return keys_.value(code).picture; }

bool Board::crossShown(qint16 code) const { return keys_.value(code).cross; }

KeyDrill::KeyDrill(core::Random& random, std::function<qint16()> recurCount)
    : random_(random), recurCount_(std::move(recurCount)) {
    tables_ = keyboard::BuildKeyTables(Language::Korean);
}

void KeyDrill::BuildKeyTables(Language language) { tables_ = keyboard::BuildKeyTables(language); }

// An invalid level leaves the running one untouched. The total score and faults carry over from
// level to level; just the level counts restart. prevDrillCode_ is kept too, so the first target
// differs from the last one of the level before.
LevelEnd KeyDrill::SetLevel(qint16 level) {
    // A level without keys could never show a target.
    if (level < 0 || level >= levelCount()) return LevelEnd::None;
    mLevel = level;
    // NextKey() lights the new target but does not put out the old one, so the old key and both
    // Shifts are reset first.
    if (targetKey_ > 0) {
        board_.SetKeyPicture(targetKey_, KeyPictureState::Normal);
        board_.SetKeyPicture(keys::LeftShift, KeyPictureState::Normal);
        board_.SetKeyPicture(keys::RightShift, KeyPictureState::Normal);
    }
    ClearMarks();
    levelCorrect_ = 0;
    levelFaults_ = 0;
    return NextKey();
}

void KeyDrill::ClearMarks() {
    board_.hideCrosses();
    wrongKeys_.clear();
}

// Returns a position in keySet whose character has a key and does not repeat the previous target.
// The comparison is on the drill code, which holds key and Shift together, so the same key may
// follow with a different Shift need.
int KeyDrill::drawPosition(const QString& keySet) {
    const int n = int(keySet.size());
    auto usable = [&](int p) {
        const qint16 code = DrillCodeOf(tables_, keySet.at(p));
        return code != 0 && code != prevDrillCode_;
    };
    int p = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        p = random_.below(n);
        if (usable(p)) return p;
    }
    // Walks on from the last draw and wraps round: with n = 4 and p = 2 it tries 3, 0, 1 and
    // finally 2 itself.
    for (int step = 1; step <= n; ++step) {
        const int q = (p + step) % n;
        if (usable(q)) return q;
    }
    return -1;
}

LevelEnd KeyDrill::NextKey() {
    const QString keySet = tables_.LevelKeys.value(mLevel);
    const qint32 n = qint32(keySet.size());
    // The repeat count is asked for at each key, so a changed setting takes effect within the
    // level; without a callback it is 1. A set of 8 characters then needs 16, and the 17th hit
    // ends the level because the comparison is strict.
    const qint32 needed = 2 * n * qint32(recurCount_ ? recurCount_() : 1);
    if (qint32(levelCorrect_) > needed) {
        // No new target is drawn and mLevel stays as it is; the caller moves on with SetLevel().
        return mLevel < levelCount() - 1 ? LevelEnd::Next : LevelEnd::Finished;
    }

    const int position = drawPosition(keySet);
    if (position < 0) return LevelEnd::None;  // No character of the set has a key.
    targetChar_ = keySet.at(position);
    const qint16 drillCode = DrillCodeOf(tables_, keySet.at(position));
    prevDrillCode_ = drillCode;
    const DrillTarget target = decodeDrillCode(drillCode);
    needShift_ = target.shift;
    targetKey_ = target.key;
    board_.SetKeyPicture(targetKey_, KeyPictureState::Indicated);
    if (needShift_ == ShiftNeed::Left)
        board_.SetKeyPicture(keys::LeftShift, KeyPictureState::Indicated);
    if (needShift_ == ShiftNeed::Right) {
        board_.SetKeyPicture(keys::RightShift, KeyPictureState::Indicated);
    }
    // A key without a finger leaves currentFinger_ as it was.
    if (const std::optional<int> finger = FingerOf(targetKey_)) currentFinger_ = *finger;
    fingerChosen_ = true;
    return LevelEnd::None;
}

std::optional<int> KeyDrill::shownFinger() const {
    return fingerChosen_ ? std::optional<int>(currentFinger_) : std::nullopt;
}

std::optional<int> KeyDrill::shiftFinger() const {
    if (!fingerChosen_) return std::nullopt;
    switch (needShift_) {
        case ShiftNeed::Left:
            return 0;
        case ShiftNeed::Right:
            return 9;
        case ShiftNeed::None:
            break;
    }
    return std::nullopt;
}

QString KeyDrill::indicatorText() const {
    if (!fingerChosen_) return QCoreApplication::translate("keyboard::KeyDrill", "손가락 안내");
    const QString name = FingerName(currentFinger_);
    // 으로 after a final consonant other than ㄹ (손가락으로), 로 otherwise (검지로).
    const char16_t last = name.isEmpty() ? u' ' : name.back().unicode();
    // The remainder by 28 is the index of the final consonant: 0 means none and 8 is ㄹ. 락 gives 1
    // and takes 으로, 지 gives 0 and takes 로; an empty name, read as a blank, also takes 로.
    const bool finalConsonant =
        last >= 0xAC00 && last <= 0xD7A3 && (last - 0xAC00) % 28 != 0 && (last - 0xAC00) % 28 != 8;
    return (finalConsonant ? QCoreApplication::translate("keyboard::KeyDrill", "%1으로 누르세요.")
                           : QCoreApplication::translate("keyboard::KeyDrill", "%1로 누르세요."))
        .arg(name);
}

// Changes the picture only; judging and counting are left to KeyPress().
void KeyDrill::showPressed(qint16 code) {
    if (code == keys::ImeProcessing || code == keys::Shift || code == keys::Ctrl ||
        code == keys::Alt) {
        return;
    }
    board_.SetKeyPicture(code, KeyPictureState::Pressed);
}

PressOutcome KeyDrill::KeyPress(qint16 code, ModifierMask modifiers) {
    if (code == keys::ImeProcessing) return {PressResult::InputMethodOff, LevelEnd::None};
    if (code == keys::Shift || code == keys::Ctrl || code == keys::Alt) return {};

    board_.SetKeyPicture(code, KeyPictureState::Pressed);
    // The key is judged before the Shift state, so a wrong key with a wrong Shift counts as one
    // fault, reported as Wrong.
    if (code != targetKey_) {
        wrongKeys_.append(code);
        board_.SetKeyPicture(code, KeyPictureState::Wrong);
        faults_ = core::addSkippingOverflow(faults_, 1);
        levelFaults_ = core::addSkippingOverflow(levelFaults_, 1);
        return {PressResult::Wrong, LevelEnd::None};
    }
    // Exactly Shift when a Shift is needed; anything but exactly Shift when none is, so Ctrl or
    // Alt alone do not spoil a plain key. Which Shift is held is not looked at.
    const bool shiftHeld = modifiers == maskOf(Modifier::Shift);
    // The two sides are equal in just the faulty cases: no Shift needed but held, or needed but
    // not held. Shift with Ctrl has mask 3, not 1, so it fails where Shift is needed and passes
    // where none is.
    if ((needShift_ == ShiftNeed::None) == shiftHeld) {
        wrongKeys_.append(code);
        board_.SetKeyPicture(code, KeyPictureState::WrongShift);
        faults_ = core::addSkippingOverflow(faults_, 1);
        levelFaults_ = core::addSkippingOverflow(levelFaults_, 1);
        return {PressResult::WrongShift, LevelEnd::None};
    }
    if (needShift_ == ShiftNeed::Left)
        board_.SetKeyPicture(keys::LeftShift, KeyPictureState::Normal);
    if (needShift_ == ShiftNeed::Right) {
        board_.SetKeyPicture(keys::RightShift, KeyPictureState::Normal);
    }
    // Must come before NextKey(), so that the new target starts with no crosses and an empty list
    // of wrong keys.
    ClearMarks();
    score_ = core::addSkippingOverflow(score_, 1);
    levelCorrect_ = core::addSkippingOverflow(levelCorrect_, 1);
    return {PressResult::Right, NextKey()};
}

void KeyDrill::KeyRelease(qint16 code) {
    const bool found = wrongKeys_.contains(code);
    // True for a key that is neither target nor listed as wrong, and for the target pressed with
    // the wrong Shift, which the next line lights again. A listed key that is not the target keeps
    // its wrong picture.
    if ((code != targetKey_) != found) board_.SetKeyPicture(code, KeyPictureState::Normal);
    if (code == targetKey_) board_.SetKeyPicture(code, KeyPictureState::Indicated);
}

// Resets the pictures of the listed wrong keys; target, score and level counts are kept.
void KeyDrill::Deactivate() {
    for (const qint16 code : wrongKeys_) board_.SetKeyPicture(code, KeyPictureState::Normal);
    wrongKeys_.clear();
}

}  // namespace keyboard
