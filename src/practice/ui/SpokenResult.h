#pragma once

#include <QString>

namespace practice {

// What a screen reader is told when a line has been typed: the speed and accuracy the status panel
// shows for it, then the example that comes next ("속도 분당 143타, 정확도 100%. 다음 글: 어림").
// An empty figure or example is left out.
QString spokenLineResult(const QString& speed, const QString& accuracy, const QString& next);

}  // namespace practice
