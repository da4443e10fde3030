#pragma once

// Key presses as a desktop with another keyboard layout sends them: the native scan code names
// the physical key, while the Qt key and the text are what the layout puts on it.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string_view>

namespace testing_support {

// The xkb key codes of the 26 letter keys of a US board, in the order of kLetterPlaces.
inline constexpr char kLetterPlaces[] = "qwertyuiopasdfghjklzxcvbnm";
inline constexpr quint32 kLetterScanCodes[] = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 38, 39, 40,
                                               41, 42, 43, 44, 45, 46, 52, 53, 54, 55, 56, 57, 58};

// What a layout types on those keys, plain and with Shift.
struct DesktopLayout {
    const char* name;
    const char* plain;
    const char* shifted;
};

inline constexpr DesktopLayout kLayouts[] = {
    {"us", "qwertyuiopasdfghjklzxcvbnm", "QWERTYUIOPASDFGHJKLZXCVBNM"},
    {"fr", "azertyuiopqsdfghjklwxcvbn,", "AZERTYUIOPQSDFGHJKLWXCVBN?"},
    {"de", "qwertzuiopasdfghjklyxcvbnm", "QWERTZUIOPASDFGHJKLYXCVBNM"},
    {"dvorak", "',.pyfgcrlaoeuidhtn;qjkxbm", "\"<>PYFGCRLAOEUIDHTN:QJKXBM"},
};

inline const DesktopLayout& desktopLayout(const QString& name) {
    for (const DesktopLayout& layout : kLayouts) {
        if (name == QLatin1String(layout.name)) return layout;
    }
    Q_ASSERT_X(false, "desktopLayout", "unknown layout");
    return kLayouts[0];
}

// Sends one key press and its release: the scan code (0 for an event that carries none), the
// text the layout gives the key, with or without Shift.
using KeySender = std::function<void(quint32 scanCode, QChar text, Qt::KeyboardModifiers)>;

// The Qt key the layout's text names ('\r' is Enter).
inline int qtKeyOf(QChar text) {
    return text == u'\r' ? int(Qt::Key_Return) : int(text.toUpper().unicode());
}

// Straight to a widget.
inline void pressPlacedKey(QWidget* target, quint32 scanCode, QChar text,
                           Qt::KeyboardModifiers modifiers) {
    QKeyEvent down(QEvent::KeyPress, qtKeyOf(text), modifiers, scanCode, 0, 0, QString(text));
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKeyOf(text), modifiers, scanCode, 0, 0, QString(text));
    QApplication::sendEvent(target, &up);
}

// To whichever widget has the keyboard focus, as the window delivers keys: a shortcut override
// first, then the press and the release.
inline void pressInFocus(quint32 scanCode, QChar text, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QKeyEvent override(QEvent::ShortcutOverride, qtKeyOf(text), modifiers, scanCode, 0, 0,
                       QString(text));
    QApplication::sendEvent(focus, &override);
    if (override.isAccepted() && !focus->hasFocus()) return;
    pressPlacedKey(focus, scanCode, text, modifiers);
}

// Types by place under a layout: each letter names the key a US board has it on, an upper-case
// one pressed with Shift; a blank is the space bar and '\r' Enter.
inline void typeByPlace(const KeySender& send, const QString& layoutName, const QString& places) {
    const DesktopLayout& layout = desktopLayout(layoutName);
    for (const QChar c : places) {
        if (c == u' ') {
            send(65, u' ', Qt::NoModifier);
            continue;
        }
        if (c == u'\r') {
            send(36, u'\r', Qt::NoModifier);
            continue;
        }
        const std::size_t index = std::string_view(kLetterPlaces).find(char(c.toLower().unicode()));
        Q_ASSERT_X(index != std::string_view::npos, "typeByPlace", "not a letter key");
        const bool shift = c.isUpper();
        send(kLetterScanCodes[index],
             QChar::fromLatin1((shift ? layout.shifted : layout.plain)[index]),
             shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

inline void typeByPlace(QWidget* target, const QString& layoutName, const QString& places) {
    typeByPlace(
        [target](quint32 scanCode, QChar text, Qt::KeyboardModifiers modifiers) {
            pressPlacedKey(target, scanCode, text, modifiers);
        },
        layoutName, places);
}

}  // namespace testing_support
