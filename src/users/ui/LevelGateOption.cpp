/*
 * Edits the accuracy needed to move on to the next level. The learner's file holds it as one
 * number, where 0 means no gate; load spreads it over a check box and a spin box, and a change to
 * either runs save, which folds both into the number again. Nothing here notices a change of
 * learner, so load has to be called then.
 */
#include "users/ui/LevelGateOption.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>

#include "learning/engine/Progress.h"
#include "learning/ui/CurrentLearner.h"
#include "shell/ui/PaneHost.h"

namespace users {

namespace {

const char* const kNote = QT_TRANSLATE_NOOP(
    "users::LevelGateOption", "단문연습과 키보드연습에서 못 미치면 그 단계를 다시 합니다.");

}  // namespace

LevelGateOption::LevelGateOption(shell::PaneHost& host, learning::LearnerSession& learners,
                                 QWidget* parent)
    : QWidget(parent), host_(host), learners_(learners) {
    setObjectName(QStringLiteral("LevelGateOption"));
    chkGate = new QCheckBox(tr("정확도가"), this);
    chkGate->setObjectName(QStringLiteral("chkGate"));
    chkGate->setAccessibleName(tr("정확도가 기준에 닿아야 다음 단계로"));
    chkGate->setAccessibleDescription(tr(kNote));
    spnGate = new QSpinBox(this);
    spnGate->setObjectName(QStringLiteral("spnGate"));
    spnGate->setAccessibleName(tr("다음 단계에 필요한 정확도"));
    // Set before any value, because QSpinBox clamps values to its range and its default maximum is
    // 99.
    spnGate->setRange(learning::kMinGate, 100);
    spnGate->setSuffix(QStringLiteral(" %"));
    spnGate->setValue(learning::kDefaultGate);
    spnGate->setAlignment(Qt::AlignRight);
    QPalette box = spnGate->palette();
    box.setColor(QPalette::Base, QColor(255, 255, 233));
    spnGate->setPalette(box);
    lblGate = new QLabel(tr("이상일 때만 다음 단계로"), this);
    lblGate->setObjectName(QStringLiteral("lblGate"));
    lblGate->setBuddy(spnGate);
    // The note is the check box's tooltip and description: the row is all the room there is.
    chkGate->setToolTip(tr(kNote));
    spnGate->setToolTip(tr(kNote));

    // Each widget is placed from the one before. right() is the last pixel inside, x + width - 1:
    // a spin box at x 80 and 70 wide ends at 149, so the label starts at 155.
    const int rowHeight = 20;
    chkGate->setGeometry(0, 0, chkGate->sizeHint().width(), rowHeight);
    const int spinWidth = spnGate->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 34;
    spnGate->setGeometry(chkGate->width() + 4, 0, spinWidth, rowHeight);
    lblGate->setGeometry(spnGate->geometry().right() + 6, 0, lblGate->sizeHint().width(),
                         rowHeight);
    resize(lblGate->geometry().right() + 1, rowHeight);
    setTabOrder(chkGate, spnGate);

    // Connected after the initial setValue above, which therefore saves nothing.
    connect(chkGate, &QCheckBox::toggled, this, [this](bool on) {
        spnGate->setEnabled(on);
        save();
    });
    connect(spnGate, &QSpinBox::valueChanged, this, [this] { save(); });
    load();
}

void LevelGateOption::load() {
    const learning::LearnerRecord* record =
        learning::currentRecord(&learners_, host_.state(), this);
    setEnabled(record != nullptr);
    const int gate = record ? learning::levelGate(record->file()) : 0;
    // Keeps the setters below from saving. With 95 stored, setChecked(true) would otherwise write
    // the spin box's old value before 95 is shown.
    loading_ = true;
    chkGate->setChecked(gate > 0);
    spnGate->setValue(gate > 0 ? gate : learning::kDefaultGate);
    // toggled is not emitted when the check state stays the same, so the spin box is enabled or
    // disabled here too.
    spnGate->setEnabled(gate > 0);
    loading_ = false;
}

void LevelGateOption::save() {
    if (loading_) return;
    learning::LearnerRecord* record = learning::currentRecord(&learners_, host_.state(), this);
    if (!record) return;
    // Unchecking stores 0 and the percentage is not kept: the next load shows kDefaultGate.
    learning::setLevelGate(record->file(), chkGate->isChecked() ? spnGate->value() : 0);
    learning::saveCurrentRecord(&learners_, host_.state(), this);
}

}  // namespace users
