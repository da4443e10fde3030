/*
 * Joins up to three optional pieces into one spoken text, figures separated by commas and the next
 * example set off by a full stop; with all three empty the result is empty.
 */
#include "practice/ui/SpokenResult.h"

#include <QCoreApplication>
#include <QStringList>

namespace practice {

QString spokenLineResult(const QString& speed, const QString& accuracy, const QString& next) {
    QStringList figures;
    if (!speed.isEmpty())
        figures
            << QCoreApplication::translate("practice::SpokenResult", "속도 분당 %1타").arg(speed);
    if (!accuracy.isEmpty())
        figures << QCoreApplication::translate("practice::SpokenResult", "정확도 %1").arg(accuracy);
    QString spoken = figures.join(QStringLiteral(", "));
    if (!next.isEmpty()) {
        // Without figures the text starts directly with the example, with no leading stop.
        if (!spoken.isEmpty()) spoken += QStringLiteral(". ");
        spoken += QCoreApplication::translate("practice::SpokenResult", "다음 글: %1").arg(next);
    }
    return spoken;
}

}  // namespace practice
