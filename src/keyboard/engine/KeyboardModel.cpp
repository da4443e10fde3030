/*
 * Holds the fixed data of the drill keyboard and answers lookups on it: where each key lies, its
 * label, its picture name, its finger and its Shift. Geometry and fingers come from kRows, which
 * table() expands once into KeyDef records; findKey searches those, and the picture, finger and
 * Shift lookups build on it. A practice character goes through DrillCodeOf to a code that packs
 * key and Shift together, and decodeDrillCode splits it again. The parallel strings and code lists
 * must keep matching positions. No state changes after the tables are built, so calls need no
 * order.
 */
#include "keyboard/engine/KeyboardModel.h"

#include <QCoreApplication>
#include <array>

namespace keyboard {
namespace {

// Indexed by row - 1. The tops are 34 px apart, so caps 32 px high leave 2 px between rows.
constexpr int kRowTop[] = {63, 97, 131, 165, 199};
constexpr int kKeyHeight = 32;

// Compact source form of a key. Top and height are left out because table() derives them from the
// row.
struct RowKey {
    int row;
    qint16 code;
    int left;
    int width;
    int finger;  // -1: no finger of its own
};

// The board as drawn: ordinary keys 32 px wide on a 35 px pitch, each row split between the
// hands by an extra gap of 15-16 px after 6, T, G and B.
constexpr RowKey kRows[] = {
    {1, 192, 3, 32, 0},
    {1, 49, 38, 32, 0},
    {1, 50, 73, 32, 1},
    {1, 51, 108, 32, 2},
    {1, 52, 143, 32, 3},
    {1, 53, 178, 32, 3},
    {1, 54, 213, 32, 3},
    {1, 55, 264, 32, 6},
    {1, 56, 299, 32, 7},
    {1, 57, 334, 32, 8},
    {1, 48, 369, 32, 9},
    {1, 189, 404, 32, 9},
    {1, 187, 439, 32, 9},
    {1, 8, 474, 60, -1},  // Backspace
    {2, 9, 3, 49, -1},    // Tab
    {2, 81, 54, 32, 0},
    {2, 87, 89, 32, 1},
    {2, 69, 124, 32, 2},
    {2, 82, 159, 32, 3},
    {2, 84, 194, 32, 3},
    {2, 89, 244, 32, 6},
    {2, 85, 279, 32, 6},
    {2, 73, 314, 32, 7},
    {2, 79, 349, 32, 8},
    {2, 80, 384, 32, 9},
    {2, 219, 419, 32, 9},
    {2, 221, 454, 32, 9},
    {2, 220, 489, 45, 9},  // backslash, the one wide key with a finger
    {3, 20, 3, 55, -1},    // Caps Lock
    {3, 65, 60, 32, 0},
    {3, 83, 95, 32, 1},
    {3, 68, 130, 32, 2},
    {3, 70, 165, 32, 3},
    {3, 71, 200, 32, 3},
    {3, 72, 250, 32, 6},
    {3, 74, 285, 32, 6},
    {3, 75, 320, 32, 7},
    {3, 76, 355, 32, 8},
    {3, 186, 390, 32, 9},
    {3, 222, 425, 32, 9},
    {3, 13, 460, 74, -1},
    {4, keys::LeftShift, 3, 68, -1},
    {4, 90, 73, 32, 0},
    {4, 88, 108, 32, 1},
    {4, 67, 143, 32, 2},
    {4, 86, 178, 32, 3},
    {4, 66, 213, 32, 3},
    {4, 78, 263, 32, 6},
    {4, 77, 298, 32, 6},
    {4, 188, 333, 32, 7},
    {4, 190, 368, 32, 8},
    {4, 191, 403, 32, 9},
    {4, keys::RightShift, 436, 98, -1},
    {5, keys::LeftCtrl, 3, 53, -1},
    {5, keys::LeftAlt, 78, 53, -1},
    {5, keys::Space, 133, 264, -1},
    {5, keys::RightAlt, 399, 53, -1},
    {5, keys::RightCtrl, 481, 53, -1},
};

// The array is a function-local static, built on the first call and never changed, so the spans
// and pointers handed out by keyTable() and findKey() stay valid for the rest of the run.
const std::array<KeyDef, std::size(kRows)>& table() {
    static const std::array<KeyDef, std::size(kRows)> keys = [] {
        std::array<KeyDef, std::size(kRows)> result{};
        for (size_t i = 0; i < std::size(kRows); ++i) {
            const RowKey& r = kRows[i];
            // The Q key {2, 81, 54, 32, 0} becomes row 2, code 81, left 54, top kRowTop[1] = 97,
            // 32 by 32 px, finger 0. A finger of -1 turns into nullopt, so callers never see the
            // marker value.
            result[i] = KeyDef{r.row,
                               r.code,
                               r.left,
                               kRowTop[r.row - 1],
                               r.width,
                               kKeyHeight,
                               r.finger < 0 ? std::nullopt : std::optional<int>(r.finger)};
        }
        return result;
    }();
    return keys;
}

// The Korean labels of the letter keys A to Z; the seven keys with a shifted jamo show both.
const QString kKoreanLetterLabels[26] = {
    QStringLiteral("ㅁ"),   QStringLiteral("ㅠ"),   QStringLiteral("ㅊ"),   QStringLiteral("ㅇ"),
    QStringLiteral("ㄷㄸ"), QStringLiteral("ㄹ"),   QStringLiteral("ㅎ"),   QStringLiteral("ㅗ"),
    QStringLiteral("ㅑ"),   QStringLiteral("ㅓ"),   QStringLiteral("ㅏ"),   QStringLiteral("ㅣ"),
    QStringLiteral("ㅡ"),   QStringLiteral("ㅜ"),   QStringLiteral("ㅐㅒ"), QStringLiteral("ㅔㅖ"),
    QStringLiteral("ㅂㅃ"), QStringLiteral("ㄱㄲ"), QStringLiteral("ㄴ"),   QStringLiteral("ㅅㅆ"),
    QStringLiteral("ㅕ"),   QStringLiteral("ㅍ"),   QStringLiteral("ㅈㅉ"), QStringLiteral("ㅌ"),
    QStringLiteral("ㅛ"),   QStringLiteral("ㅋ"),
};

// Indexed by finger number, 0 to 9. The macro marks the text for translation without translating
// it; FingerName does that at run time and must use the same context string, or the lookup misses
// and the source text comes back.
const char* const kFingerNames[10] = {
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "왼손 새끼손가락"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "왼손 약지"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "왼손 중지"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "왼손 검지"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "왼손 엄지"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "오른손 엄지"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "오른손 검지"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "오른손 중지"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "오른손 약지"),
    QT_TRANSLATE_NOOP("keyboard::KeyboardModel", "오른손 새끼손가락"),
};

// The shifted symbols take the Shift of the other hand: ~ to ^ lie under the left hand.
constexpr qint16 kSymbolCodes[42] = {
    48,    49,    50,    51,    52,    53,    54,    55,    56,  57,        // 0-9
    192,   189,   187,   219,   221,   220,   186,   222,   188, 190, 191,  // ` - = [ ] \ ; ' , . /
    1192,  1049,  1050,  1051,  1052,  1053,  1054,                         // ~ ! @ # $ % ^
    10055, 10056, 10057, 10048, 10189, 10187,                               // & * ( ) _ +
    10219, 10221, 10220, 10186, 10222, 10188, 10190, 10191,                 // { } | : " < > ?
};

// Runs parallel to kSymbolCodes: 42 characters, each with its code at the same position. "!"
// stands at 22, where the code is 1049: key 49 with the right Shift. Insert or move entries in
// both together.
const QString kSymbolKeys = QStringLiteral("0123456789`-=[]\\;',./~!@#$%^&*()_+{}|:\"<>?");

}  // namespace

std::span<const KeyDef> keyTable() { return table(); }

// A linear scan over the 58 keys. The codes are unique, so the first match is the answer, and the
// pointer refers to the static table, which the caller must not free.
const KeyDef* findKey(qint16 code) {
    for (const KeyDef& key : table()) {
        if (key.code == code) return &key;
    }
    return nullptr;
}

// Works from the code alone, without asking the board table. That is why the sideless codes 16, 17
// and 18 get a label here although findKey knows no such keys.
QString KeyLabel(qint16 code, Language language) {
    // Digit and capital-letter key codes equal their character values, so the code converts
    // straight to its text: 55 is "7" and 81 is "Q". In Korean 81 picks entry 16 of the labels,
    // "ㅂㅃ".
    if (code >= 48 && code <= 57) return QString(QChar(code));
    if (code >= 65 && code <= 90) {
        return language == Language::English ? QString(QChar(code))
                                             : kKoreanLetterLabels[code - 65];
    }
    switch (code) {
        case keys::Backspace:
            return QStringLiteral("DEL");
        case keys::Tab:
            return QStringLiteral("TAB");
        case keys::Enter:
            return QStringLiteral("ENTER");
        case keys::Shift:
        case keys::RightShift:
        case keys::LeftShift:
            return QStringLiteral("SHIFT");
        case keys::Ctrl:
        case keys::RightCtrl:
        case keys::LeftCtrl:
            return QStringLiteral("CTRL");
        case keys::Alt:
        case keys::RightAlt:
        case keys::LeftAlt:
            return QStringLiteral("ALT");
        case keys::CapsLock:
            return QStringLiteral("CAPS");
        case keys::Space:
            return QStringLiteral("SPACE");
        case 186:
            return QStringLiteral(";");
        case 187:
            return QStringLiteral("=");
        case 188:
            return QStringLiteral(",");
        case 189:
            return QStringLiteral("-");
        case 190:
            return QStringLiteral(".");
        case 191:
            return QStringLiteral("/");
        case 192:
            return QStringLiteral("`");
        case 219:
            return QStringLiteral("[");
        case 220:
            return QStringLiteral("\\");
        case 221:
            return QStringLiteral("]");
        case 222:
            return QStringLiteral("'");
        default:
            return {};
    }
}

// Wrong shares the plain cap's name and WrongShift the blue one's, because the cross is not part
// of the name. A caller that shows crosses has to track them itself, as Board does.
QString keyPictureName(qint16 code, KeyPictureState state) {
    const KeyDef* key = findKey(code);
    if (!key) return {};
    QString suffix;
    switch (state) {
        case KeyPictureState::Normal:
        case KeyPictureState::Wrong:
            break;
        case KeyPictureState::Indicated:
        case KeyPictureState::WrongShift:
            suffix = QStringLiteral("I");
            break;
        case KeyPictureState::Pressed:
            suffix = QStringLiteral("P");
            break;
        default:
            return {};
    }
    // 32 px is the ordinary width and is left out of the name: an indicated Q is "KEYI", while the
    // pressed right Shift, 98 px wide, is "KEY98P".
    const QString width = key->width == 32 ? QString() : QString::number(key->width);
    return QStringLiteral("KEY") + width + suffix;
}

// The larger offset has to be tested first, since a left-Shift code also exceeds 1000: 10079 gives
// key 79 with the left Shift, but the second test would make it 9079. Pass drill codes only; the
// board's own modifier codes, such as 10016, use the same number range and would be split too.
DrillTarget decodeDrillCode(qint16 drillCode) {
    if (drillCode > 10000) return {static_cast<qint16>(drillCode - 10000), ShiftNeed::Left};
    if (drillCode > 1000) return {static_cast<qint16>(drillCode - 1000), ShiftNeed::Right};
    return {drillCode, ShiftNeed::None};
}

KeyTables BuildKeyTables(Language language) {
    KeyTables t;
    t.language = language;
    // The position in this string is the key: DrillCodeOf adds 65 to it, so ㅂ at 16 belongs to key
    // 81 (Q). Reordering the characters moves them to other keys.
    t.LetterKeys = language == Language::Korean
                       ? QStringLiteral("ㅁㅠㅊㅇㄷㄹㅎㅗㅑㅓㅏㅣㅡㅜㅐㅔㅂㄱㄴㅅㅕㅍㅈㅌㅛㅋ")
                       : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    t.ShiftJamoKeys = QStringLiteral("ㅃㅉㄸㄲㅆㅒㅖ");
    // Position by position the codes of ShiftJamoKeys. ㅃ is 1081, Q under the left hand with the
    // right Shift; ㅒ is 10079, O under the right hand with the left Shift.
    t.ShiftJamoCodes = {1081, 1087, 1069, 1082, 1084, 10079, 10080};
    t.SymbolKeys = kSymbolKeys;
    t.SymbolCodes = QList<qint16>(std::begin(kSymbolCodes), std::end(kSymbolCodes));

    // The last level: the digits, then the 32 symbols from the back-quote on.
    const QString symbols = kSymbolKeys.mid(10);
    if (language == Language::Korean) {
        // Names and key sets are matched by index, so a level must be added to or removed from
        // both lists at the same place. The names are translated during this call; tables built
        // earlier keep their old texts when the translator changes.
        t.LevelNames = {
            QCoreApplication::translate("keyboard::KeyboardModel", "기본자리 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "왼손 윗줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "검지자리 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "오른손 윗줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "왼손 아랫줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "오른손 아랫줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "왼손 쌍자음 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "나머지 윗줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "숫자/기호글쇠 익히기")};
        // Each character must occur in LetterKeys, ShiftJamoKeys or SymbolKeys, otherwise
        // DrillCodeOf yields 0 for it. A character may appear in several levels, as ㄱ does in the
        // second and third.
        t.LevelKeys = {QStringLiteral("ㅁㄴㅇㄹㅓㅏㅣ"),
                       QStringLiteral("ㅂㅈㄷㄱ"),
                       QStringLiteral("ㄱㅅㅛㅕㄹㅎㅗㅓㅍㅠㅜㅡ"),
                       QStringLiteral("ㅕㅑㅐㅔ"),
                       QStringLiteral("ㅋㅌㅊㅍㅠ"),
                       QStringLiteral("ㅜㅡ"),
                       QStringLiteral("ㅃㅉㄸㄲㅆ"),
                       QStringLiteral("ㅒㅖ"),
                       QStringLiteral("1234567890") + symbols};
    } else {
        t.LevelNames = {
            QCoreApplication::translate("keyboard::KeyboardModel", "기본자리 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "왼손 윗줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "검지자리 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "오른손 윗줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "왼손 아랫줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "오른손 아랫줄 익히기"),
            QCoreApplication::translate("keyboard::KeyboardModel", "숫자/기호글쇠 익히기")};
        t.LevelKeys = {QStringLiteral("ASDFJKL"),
                       QStringLiteral("QWER"),
                       QStringLiteral("RTYUFGHJVBNM"),
                       QStringLiteral("UIOP"),
                       QStringLiteral("ZXCVB"),
                       QStringLiteral("NM"),
                       QStringLiteral("0123456789") + symbols};
    }
    return t;
}

// The three tables share no character, so the order of the searches does not affect the result. In
// the English tables a lower-case "a" is found nowhere and gives 0.
qint16 DrillCodeOf(const KeyTables& tables, QChar character) {
    if (const qsizetype p = tables.LetterKeys.indexOf(character); p >= 0) {
        return static_cast<qint16>(65 + p);
    }
    if (const qsizetype p = tables.ShiftJamoKeys.indexOf(character); p >= 0) {
        // value() returns 0 for a position beyond the list, which is the same answer as for a
        // character without a key.
        return tables.ShiftJamoCodes.value(p);
    }
    if (const qsizetype p = tables.SymbolKeys.indexOf(character); p >= 0) {
        return tables.SymbolCodes.value(p);
    }
    return 0;
}

// nullopt covers two cases, a code that is not on the board and a wide key without a finger; a
// caller that must tell them apart needs findKey.
std::optional<int> FingerOf(qint16 code) {
    const KeyDef* key = findKey(code);
    if (!key) return std::nullopt;
    return key->finger;
}

ShiftNeed shiftFor(qint16 code) {
    const std::optional<int> finger = FingerOf(code);
    if (!finger) return ShiftNeed::None;
    // Fingers 0 to 4 are the left hand. T (finger 3) therefore takes the right Shift and Y (finger
    // 6) the left, in agreement with the offsets written out in the symbol and jamo code lists.
    return *finger <= 4 ? ShiftNeed::Right : ShiftNeed::Left;
}

// The range check guards the array index. Translation happens on each call, so the name follows
// the translator installed at that moment.
QString FingerName(int finger) {
    if (finger < 0 || finger >= 10) return {};
    return QCoreApplication::translate("keyboard::KeyboardModel", kFingerNames[finger]);
}

}  // namespace keyboard
