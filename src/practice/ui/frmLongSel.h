#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "practice/engine/LongCatalogue.h"

class QListWidget;
class QPushButton;

namespace practice {

// The modal chooser of a long text: the titles of one language's texts in catalogue order.
class frmLongSel : public QDialog {
    Q_OBJECT

public:
    explicit frmLongSel(const QList<LongTextEntry>& texts, QWidget* parent = nullptr);

    // True once a title was confirmed. A title whose text file cannot be read is not: the
    // missing-file message is shown and the chooser stays open.
    bool OK = false;
    // Catalogue index (from 0) of the confirmed text; -1 when none was.
    int chosenIndex() const;

    QListWidget* lstFile = nullptr;
    QPushButton* cmdSelect = nullptr;  // 확인
    QPushButton* Command1 = nullptr;   // 취소

private:
    void confirm();

    QList<int> catalogueIndex_;  // Catalogue index of each list row.
    QStringList fileNames_;      // Text file of each list row.
    int chosen_ = -1;
};

}  // namespace practice
