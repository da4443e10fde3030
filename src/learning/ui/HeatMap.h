#pragma once

#include <QString>

#include "keyboard/ui/BoardView.h"
#include "learning/engine/KeyRecord.h"
#include "learning/engine/LearnerFile.h"

// The key record as the heat maps of the key drill and the statistics page show it.
namespace learning {

// The learner's target speed in a language in 타/분 (their own, or the language's default), and
// the time per key it asks for in milliseconds.
int targetSpeedOf(const LearnerFile& file, Language language);
double targetMsOf(const LearnerFile& file, Language language);

// One board key's figures: its tint on the scale of kind and its words (keyDescription, with the
// shifted key's when it was ever pressed). Keys that type nothing (Enter, Shift...) have none.
std::optional<keyboard::KeyHeat> keyHeat(const KeyRecord& record, Language language,
                                         qint16 boardCode, HeatKind kind, double targetMs);
// Every board key's.
keyboard::BoardHeat boardHeat(const KeyRecord& record, Language language, HeatKind kind,
                              double targetMs);

// The words at the ends of the legend: "80%" and "100%", or half the target speed and the target
// speed in 타/분.
QString heatWorstText(HeatKind kind, int targetSpeed);
QString heatBestText(HeatKind kind, int targetSpeed);

}  // namespace learning
