#include "shell/ui/StatusPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "shell/engine/InterfaceLanguage.h"
#include "shell/engine/ShellText.h"
#include "shell/ui/ScreenReader.h"
#include "shell/ui/mdiMainParts.h"

namespace shell {

using namespace mainwindow;

namespace {

// {label index, geometry, caption, tooltip}. Four columns that never overlap: captions of the
// two clocks (36 px), the clocks (74 px, "HH:NN:SS"), captions of speed and accuracy (48 px),
// and speed and accuracy (74 px, "32767" and "100%" with room to spare at any scale).
struct StatusCell {
    int index;
    QRect geometry;
    const char* caption;
    const char* tooltip;
};

const StatusCell kStatusCells[8] = {
    {4,
     {0, 0, 36, 13},
     QT_TRANSLATE_NOOP("shell::StatusPanel", "전체"),
     QT_TRANSLATE_NOOP("shell::StatusPanel", "Kerovan 시작 후 경과한 시간")},
    {3,
     {36, 0, 74, 13},
     "",
     QT_TRANSLATE_NOOP("shell::StatusPanel", "Kerovan 시작 후 경과한 시간")},
    {6,
     {110, 0, 48, 13},
     QT_TRANSLATE_NOOP("shell::StatusPanel", "속  도"),
     QT_TRANSLATE_NOOP("shell::StatusPanel", "글쇠의 입력 속도")},
    {1, {158, 0, 74, 13}, "", QT_TRANSLATE_NOOP("shell::StatusPanel", "글쇠의 입력 속도")},
    {5,
     {0, 13, 36, 13},
     QT_TRANSLATE_NOOP("shell::StatusPanel", "과정"),
     QT_TRANSLATE_NOOP("shell::StatusPanel", "각 과정의 시작 후 경과시간")},
    {0,
     {36, 13, 74, 13},
     "",
     QT_TRANSLATE_NOOP("shell::StatusPanel", "각 과정의 시작 후 경과시간")},
    {7,
     {110, 13, 48, 13},
     QT_TRANSLATE_NOOP("shell::StatusPanel", "정확도"),
     QT_TRANSLATE_NOOP("shell::StatusPanel", "이번 실행에서 친 글쇠 전체의 정확도")},
    {2,
     {158, 13, 74, 13},
     "",
     QT_TRANSLATE_NOOP("shell::StatusPanel", "이번 실행에서 친 글쇠 전체의 정확도")},
};

const char* const kClock = "kerovanClock";

bool isClock(int index) { return index == 0 || index == 3; }
bool isClockCaption(int index) { return index == 4 || index == 5; }

// A clock goes on every second: a screen reader knows it by a name that stays and reads the time
// as its description, when it is asked, rather than hearing of a new name every second.
class ClockAccessible final : public QAccessibleWidget {
public:
    explicit ClockAccessible(QLabel* clock) : QAccessibleWidget(clock, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description || t == QAccessible::Value)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* clockFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || !object->property(kClock).toBool()) return nullptr;
    return new ClockAccessible(static_cast<QLabel*>(object));
}

}  // namespace

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picStatus"));
    resize(kSize);
    fillBackground(this, Qt::black);
    const QFont statusFont = pixelFont(QStringLiteral("NanumGothicCoding"), 12);
    static const bool clocksInstalled = [] {
        QAccessible::installFactory(clockFactory);
        return true;
    }();
    Q_UNUSED(clocksInstalled);
    for (const StatusCell& cell : kStatusCells) {
        // The interface of a clock is chosen by its mark, given before Qt makes one for a text.
        auto* label = new QLabel(this);
        if (isClock(cell.index)) label->setProperty(kClock, true);
        if (cell.caption[0] != '\0') label->setText(tr(cell.caption));
        label->setObjectName(QStringLiteral("lblTool%1").arg(cell.index));
        label->setGeometry(cell.geometry);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(statusFont);
        label->setToolTip(tr(cell.tooltip));
        // A caption reads as what it stands for; a value reads as itself, with the tooltip as
        // its description. A clock is named what it stands for (a label with a name of its own
        // does not tell of each new text), and its caption would only say that again.
        if (cell.caption[0] != '\0' || isClock(cell.index))
            label->setAccessibleName(tr(cell.tooltip));
        if (isClockCaption(cell.index)) hideFromReaders(label);
        setTextColour(label, kHelperGreen);
        lblTool_[static_cast<size_t>(cell.index)] = label;
    }
    // English typing tutors count words per minute (five keystrokes a word): the English
    // interface shows them beside the speed.
    if (language::current() == language::Interface::English) {
        lblWordsPerMinute_ = new QLabel(this);
        lblWordsPerMinute_->setObjectName(QStringLiteral("lblWordsPerMinute"));
        lblWordsPerMinute_->setGeometry(kSize.width(), 0, kWordsColumn, 13);
        lblWordsPerMinute_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblWordsPerMinute_->setFont(statusFont);
        lblWordsPerMinute_->setToolTip(
            QStringLiteral("Words per minute: five keystrokes make a word"));
        setTextColour(lblWordsPerMinute_, kHelperGreen);
        resize(kSize.width() + kWordsColumn, kSize.height());
    }
    // Every character the clocks and figures will show, drawn once now: the text renderer keeps
    // each glyph it has drawn, so a digit first shown while the learner types costs no drawing of
    // its glyph on the way of a key.
    QImage scratch(160, 16, QImage::Format_RGB32);
    QPainter scratchPainter(&scratch);
    scratchPainter.setFont(statusFont);
    scratchPainter.drawText(0, 13, QStringLiteral("0123456789:%"));
}

QLabel* StatusPanel::lblTool(int index) const {
    if (index < 0 || index >= int(lblTool_.size())) return nullptr;
    return lblTool_[static_cast<size_t>(index)];
}

QString StatusPanel::text(int index) const {
    const QLabel* label = lblTool(index);
    return label ? label->text() : QString();
}

void StatusPanel::setTotalTime(qint64 elapsedMs) { lblTool_[3]->setText(formatElapsed(elapsedMs)); }

void StatusPanel::setCourseTime(qint64 elapsedMs) {
    lblTool_[0]->setText(formatElapsed(elapsedMs));
}

void StatusPanel::setSpeed(qint16 strokesPerMinute) {
    lblTool_[1]->setText(speedText(strokesPerMinute));
    if (lblWordsPerMinute_) {
        lblWordsPerMinute_->setText(QStringLiteral("%1 WPM").arg(wordsPerMinute(strokesPerMinute)));
    }
}

void StatusPanel::setAccuracy(float fraction) { lblTool_[2]->setText(accuracyText(fraction)); }

}  // namespace shell
