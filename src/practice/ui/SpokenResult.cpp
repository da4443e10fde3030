#include "practice/ui/SpokenResult.h"

#include <QStringList>

namespace practice {

QString spokenLineResult(const QString& speed, const QString& accuracy, const QString& next) {
    QStringList figures;
    if (!speed.isEmpty()) figures << QStringLiteral("속도 분당 %1타").arg(speed);
    if (!accuracy.isEmpty()) figures << QStringLiteral("정확도 %1").arg(accuracy);
    QString spoken = figures.join(QStringLiteral(", "));
    if (!next.isEmpty()) {
        if (!spoken.isEmpty()) spoken += QStringLiteral(". ");
        spoken += QStringLiteral("다음 글: ") + next;
    }
    return spoken;
}

}  // namespace practice
