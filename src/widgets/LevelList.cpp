#include "widgets/LevelList.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace widgets {

LevelList::LevelList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (browsing_ || row < 0) return;
        chosenRow_ = row;
        emit levelChosen(row);
    });
}

bool LevelList::isBrowseKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

bool LevelList::isChooseKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        default:
            return false;
    }
}

void LevelList::showChosen() {
    if (chosenRow_ < 0 || currentRow() == chosenRow_) return;
    const QScopedValueRollback<bool> browsing(browsing_, true);
    setCurrentRow(chosenRow_);
}

void LevelList::keyPressEvent(QKeyEvent* event) {
    if (isBrowseKey(*event)) {
        const QScopedValueRollback<bool> browsing(browsing_, true);
        QListWidget::keyPressEvent(event);
        return;
    }
    if (isChooseKey(*event)) {
        event->accept();
        if (event->isAutoRepeat() || currentRow() < 0) return;
        chosenRow_ = currentRow();
        emit levelChosen(chosenRow_);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void LevelList::keyboardSearch(const QString& search) {
    // Typing the start of an entry's name finds it, as the arrows do.
    const QScopedValueRollback<bool> browsing(browsing_, true);
    QListWidget::keyboardSearch(search);
}

void LevelList::focusOutEvent(QFocusEvent* event) {
    showChosen();
    QListWidget::focusOutEvent(event);
}

void LevelList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Every change but browsing is a choice, also one the program makes with signals blocked.
    if (!browsing_) chosenRow_ = current.isValid() ? current.row() : -1;
    if (!hasFocus()) {
        // A list view tells assistive technology that the new entry has the focus even when the
        // list has not: a screen reader would leave the control that has it (the typing box, at
        // the end of a level) to read the list. The view's own handling is only that telling.
        QAbstractItemView::currentChanged(current, previous);
        return;
    }
    QListWidget::currentChanged(current, previous);
}

}  // namespace widgets
