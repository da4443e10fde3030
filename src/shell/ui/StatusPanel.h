#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;

namespace shell {

// The status panel picStatus at the right end of the helper line, 232 x 26 px: the total time
// and the course time ("HH:NN:SS"), the last speed (up to 32767) and the accuracy (up to
// "100%"), each under or beside its caption. Values keep the shown texts lblTool(0..3); the
// captions are lblTool(4..7).
class StatusPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{232, 26};
    // The English interface adds the words per minute beside the speed: a column this wide.
    static constexpr int kWordsColumn = 62;

    explicit StatusPanel(QWidget* parent = nullptr);

    // lblTool(index) by PaneHost::StatusField order: 0 course time, 1 speed, 2 accuracy, 3 total
    // time, 4 to 7 their captions.
    QLabel* lblTool(int index) const;
    QString text(int index) const;

    void setTotalTime(qint64 elapsedMs);
    void setCourseTime(qint64 elapsedMs);
    void setSpeed(qint16 strokesPerMinute);
    void setAccuracy(float fraction);

private:
    std::array<QLabel*, 8> lblTool_{};
    QLabel* lblWordsPerMinute_ = nullptr;  // English interface only.
};

}  // namespace shell
