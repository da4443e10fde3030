/*
 * Builds a list of the texts that name a file and turns the highlighted row into a catalogue
 * index. The confirm button and a double click both end in confirm(), which checks that the file
 * can be read before it closes the dialog. The caller then reads the outcome from OK or
 * chosenIndex().
 */
#include "practice/ui/frmLongSel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "practice/engine/PracticeFiles.h"
#include "shell/ui/MessageBoxes.h"

namespace practice {

frmLongSel::frmLongSel(const QList<LongTextEntry>& texts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLongSel"));
    setWindowTitle(tr("글 선택"));
    setModal(true);

    lstFile = new QListWidget(this);
    lstFile->setObjectName(QStringLiteral("lstFile"));
    lstFile->setAccessibleName(tr("글 목록"));
    QPalette listPalette = lstFile->palette();
    listPalette.setColor(QPalette::Base, QColor(255, 255, 233));
    lstFile->setPalette(listPalette);
    for (int i = 0; i < texts.size(); ++i) {
        // Title, index and file name are added together, so one row number fits all three. If
        // entry 1 of 0, 1, 2 has no file, rows 0 and 1 map to entries 0 and 2.
        if (texts.at(i).FileName.isEmpty()) continue;
        lstFile->addItem(texts.at(i).Title);
        catalogueIndex_.append(i);
        fileNames_.append(texts.at(i).FileName);
    }
    // The first title starts as the current, selected row: what is highlighted is what Enter
    // (through the default button) and a double click confirm.
    lstFile->setSelectionMode(QAbstractItemView::SingleSelection);
    if (lstFile->count() > 0) lstFile->setCurrentRow(0);

    cmdSelect = new QPushButton(tr("확인"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    Command1 = new QPushButton(tr("취소"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstFile);
    layout->addLayout(buttons);
    resize(300, 320);

    connect(cmdSelect, &QPushButton::clicked, this, &frmLongSel::confirm);
    connect(lstFile, &QListWidget::itemDoubleClicked, this, &frmLongSel::confirm);
    connect(Command1, &QPushButton::clicked, this, [this] {
        OK = false;
        reject();
    });
}

// OK decides, so a cancelled dialog gives -1 whatever chosen_ holds.
int frmLongSel::chosenIndex() const { return OK ? chosen_ : -1; }

void frmLongSel::confirm() {
    const int row = lstFile->currentRow();
    // This check comes before OK and chosen_ are touched: an unreadable file leaves both as they
    // were and the dialog open for another pick.
    if (row >= 0 && !isReadableFile(fileNames_.value(row))) {
        const MissingFileMessage message = missingFileMessage(PracticeUse::LongPractice);
        shell::Messages::show(this, message.text, shell::MsgIcon::Critical, shell::MsgButtons::Ok,
                              message.title);
        lstFile->setFocus();
        return;
    }
    if (row >= 0) {
        // The row maps to its own catalogue entry, also when entries without a file were
        // left out of the list.
        chosen_ = catalogueIndex_.value(row, -1);
        OK = chosen_ >= 0;
    } else {
        // No current row, as with an empty list: the dialog closes as rejected, without a message.
        OK = false;
    }
    if (OK) {
        accept();
    } else {
        reject();
    }
}

}  // namespace practice
