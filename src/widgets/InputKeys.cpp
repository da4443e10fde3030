/*
 * Turns Qt key events into what a Hangul typing box must know before it edits text: whether the
 * press switches the mode, is a bare modifier, or stands for a board character. For the last,
 * hangulBoardCharOf asks platformScanCodes how to read the scan code and passes the result through
 * the KeyPositions functions. paintModeMark is separate and only draws. No state is kept here, so
 * calls may come in any order.
 */
#include "widgets/InputKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

namespace widgets {

namespace {

// Native scan code of the right Alt key under X11 and Wayland (evdev code 100 plus 8).
constexpr quint32 kRightAltScanCode = 108;

}  // namespace

Qt::KeyboardModifiers plainModifiers(const QKeyEvent& event) {
    return event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

ScanCodes platformScanCodes() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows") || platform == QLatin1String("cocoa")) {
        return ScanCodes::None;
    }
    // Offscreen lands here too: its scan code of 0 fails the range test in KeyPositions, so the Qt
    // key is used.
    return ScanCodes::Xkb;
}

char hangulBoardCharOf(const QKeyEvent& event) {
    const bool shift = plainModifiers(event).testFlag(Qt::ShiftModifier);
    const ScanCodes scanCodes = platformScanCodes();
    // Tested first because keyCodeOf falls back to the Qt key without saying so, and a sign would
    // then be placed by its symbol instead of typing its own text.
    if (hasKnownPosition(event.nativeScanCode(), scanCodes)) {
        return boardCharOf(keyCodeOf(event.nativeScanCode(), event.key(), scanCodes), shift);
    }
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return boardCharOf(qint16(key), shift);
    return 0;
}

QKeyEvent withText(const QKeyEvent& event, const QString& text) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), text, event.isAutoRepeat(),
                     quint16(event.count()), event.device());
}

bool isInputModeKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Hangul:
        case Qt::Key_AltGr:
            return true;
        // Either Alt key can report Key_Alt, so the scan code has to tell them apart.
        case Qt::Key_Alt:
            return event.nativeScanCode() == kRightAltScanCode;
        case Qt::Key_Space:
            // An exact match, so Ctrl+Shift+Space does not switch.
            return plainModifiers(event) == Qt::ShiftModifier;
        default:
            return false;
    }
}

bool isModifierOnlyKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

void paintModeMark(QPainter& painter, const QRect& rect, bool hangul) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hangul ? QColor(214, 228, 255) : QColor(228, 228, 228));
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // drawText needs a pen, which was off to give the tag no outline.
    painter.setPen(hangul ? QColor(30, 60, 150) : QColor(90, 90, 90));
    painter.drawText(rect, Qt::AlignCenter, hangul ? kHangulMark : kLatinMark);
    painter.restore();
}

}  // namespace widgets
