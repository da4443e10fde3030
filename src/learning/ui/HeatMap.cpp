/*
 * Turns a key record into the tints and words of a board. keyHeat() maps one board key to its
 * plain and shifted key ids and rates each against a target time per key; boardHeat() gathers the
 * results over the key table. That time is derived from the learner's target speed, which the
 * legend's end words also take.
 */
#include "learning/ui/HeatMap.h"

#include <QCoreApplication>

#include "learning/engine/Course.h"

namespace learning {

int targetSpeedOf(const LearnerFile& file, Language language) {
    return targetSpeedOf(file.course.of(language), language);
}

double targetMsOf(const LearnerFile& file, Language language) {
    return msPerKey(targetSpeedOf(file, language));
}

std::optional<keyboard::KeyHeat> keyHeat(const KeyRecord& record, Language language,
                                         qint16 boardCode, HeatKind kind, double targetMs) {
    const KeyId plain = keyIdOf(boardCode, false);
    if (plain == kNoKey) return std::nullopt;
    const KeyId shifted = keyIdOf(boardCode, true);
    keyboard::KeyHeat heat;
    heat.plain = heatValue(record.stats(language, plain), kind, targetMs);
    heat.description = keyDescription(record, language, plain);
    // Without presses the shifted part is left as constructed and adds no words, so the key is
    // described by its plain figures alone.
    if (shifted != kNoKey && record.stats(language, shifted).presses > 0) {
        heat.shifted = heatValue(record.stats(language, shifted), kind, targetMs);
        heat.description += QStringLiteral("; ") + keyDescription(record, language, shifted);
    }
    return heat;
}

keyboard::BoardHeat boardHeat(const KeyRecord& record, Language language, HeatKind kind,
                              double targetMs) {
    keyboard::BoardHeat heat;
    for (const keyboard::KeyDef& key : keyboard::keyTable()) {
        if (auto one = keyHeat(record, language, key.code, kind, targetMs))
            heat.insert(key.code, *one);
    }
    return heat;
}

QString heatWorstText(HeatKind kind, int targetSpeed) {
    if (kind == HeatKind::Accuracy) return QStringLiteral("80%");
    // Integer division rounds an odd target down: 300 gives 150타, 125 gives 62타.
    return QCoreApplication::translate("learning::HeatMap", "%1타").arg(targetSpeed / 2);
}

QString heatBestText(HeatKind kind, int targetSpeed) {
    if (kind == HeatKind::Accuracy) return QStringLiteral("100%");
    return QCoreApplication::translate("learning::HeatMap", "%1타").arg(targetSpeed);
}

}  // namespace learning
