/*
 * Shows the current learner's results in a table and exports them as CSV. refresh reads them into
 * entries_, which the page owns; HistoryModel keeps a pointer to that list and formats each cell
 * when the view asks for it. The constructor reads no results, so the table stays empty until
 * refresh is called. exportCsv begins with a refresh of its own, so the file, the table and the
 * summary come from the same list.
 */
#include "users/ui/HistoryPage.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

#include "learning/engine/LearnerFile.h"
#include "learning/ui/CurrentLearner.h"
#include "shell/engine/AppState.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/PaneHost.h"

namespace users {

// The results as table rows: date, practice, what, speed, characters per minute, accuracy.
class HistoryModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes no ownership: the list must stay alive while the model uses it. The reset matters even
    // when the pointer is unchanged, as it is at each refresh after the first, because it makes
    // the view drop its old rows, selection and current index.
    void setEntries(const QList<learning::ResultEntry>* entries) {
        beginResetModel();
        entries_ = entries;
        endResetModel();
    }

    // A valid parent is a cell, and cells of a flat table have no children. Before the first
    // setEntries there is no list, which counts as no rows.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || !entries_ ? 0 : int(entries_->size());
    }
    // The 6 has to agree with the cases in data and with kHeaders and its bound in headerData.
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 6; }

    QVariant data(const QModelIndex& index, int role) const override {
        // A default QVariant tells the view that there is nothing to show; at() must not be
        // reached with a row past the end.
        if (!entries_ || !index.isValid() || index.row() >= entries_->size()) return {};
        const learning::ResultEntry& e = entries_->at(index.row());
        // Answered before the text roles are filtered below. Columns 3 to 5 hold numbers and are
        // aligned right so that their digits line up.
        if (role == Qt::TextAlignmentRole) {
            return index.column() >= 3 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
        // The tooltip repeats the cell's text, which lets a title cut off by the column's width be
        // read in full.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        // Any kind other than LongPage is shown as short practice, with its title alone and no
        // page number.
        const bool page = e.kind == learning::ResultKind::LongPage;
        switch (index.column()) {
            case 0:
                return e.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            case 1:
                return page ? QCoreApplication::translate("users::HistoryPage", "장문")
                            : QCoreApplication::translate("users::HistoryPage", "단문");
            case 2:
                return page ? QCoreApplication::translate("users::HistoryPage", "%1 %2쪽")
                                  .arg(e.title)
                                  .arg(e.page)
                            : e.title;
            case 3:
                return QString::number(e.strokesPerMinute());
            case 4:
                return QString::number(e.charsPerMinute());
            case 5:
                // The second percent sign has no digit after it, so arg leaves it in place: 97
                // gives "97%".
                return QStringLiteral("%1%").arg(e.accuracyPercent());
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // The array is built once with source strings; the translation is looked up at each
        // request.
        static const char* const kHeaders[] = {QT_TRANSLATE_NOOP("users::HistoryPage", "날짜"),
                                               QT_TRANSLATE_NOOP("users::HistoryPage", "연습"),
                                               QT_TRANSLATE_NOOP("users::HistoryPage", "단계와 글"),
                                               QT_TRANSLATE_NOOP("users::HistoryPage", "타/분"),
                                               QT_TRANSLATE_NOOP("users::HistoryPage", "자/분"),
                                               QT_TRANSLATE_NOOP("users::HistoryPage", "정확도")};
        return section >= 0 && section < 6
                   ? QCoreApplication::translate("users::HistoryPage", kHeaders[section])
                   : QVariant();
    }

private:
    // Not owned; refresh points it at the page's entries_.
    const QList<learning::ResultEntry>* entries_ = nullptr;
};

namespace {

constexpr int kMargin = 12;

}  // namespace

HistoryPage::HistoryPage(shell::PaneHost& host, learning::LearnerSession& learners, QWidget* parent)
    : QWidget(parent), host_(host), learners_(learners) {
    setObjectName(QStringLiteral("HistoryPage"));
    setAccessibleName(tr("연습 기록"));
    // Without this a child widget does not paint its own background, and the white set below would
    // not show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setTextFormat(Qt::PlainText);

    cmdExport = new QPushButton(tr("CSV로 저장(&S)…"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setAccessibleName(tr("CSV로 저장"));
    cmdExport->setToolTip(tr("모든 기록을 스프레드시트에서 여는 CSV 파일로 저장합니다"));
    // Keeps Enter from pressing the button should the page stand inside a dialog.
    cmdExport->setAutoDefault(false);
    connect(cmdExport, &QPushButton::clicked, this, &HistoryPage::exportCsv);

    model_ = new HistoryModel(this);
    lstHistory = new QTableView(this);
    lstHistory->setObjectName(QStringLiteral("lstHistory"));
    lstHistory->setAccessibleName(tr("끝낸 단계와 쪽, 최근 것부터"));
    lstHistory->setModel(model_);
    lstHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstHistory->setWordWrap(false);
    lstHistory->setAlternatingRowColors(true);
    lstHistory->verticalHeader()->hide();
    // With fixed rows the view need not measure each row's contents; the height comes from the
    // page's font plus 6 px.
    lstHistory->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lstHistory->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // No scroll bar is needed because column 2 stretches to the width the other columns leave.
    lstHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette list = lstHistory->palette();
    list.setColor(QPalette::Base, QColor(255, 255, 233));
    list.setColor(QPalette::AlternateBase, QColor(246, 246, 222));
    lstHistory->setPalette(list);
    QHeaderView* header = lstHistory->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call above, which sets the mode of all columns, and setModel, without
    // which the header has no column 2.
    header->setSectionResizeMode(2, QHeaderView::Stretch);

    auto* top = new QHBoxLayout;
    top->addWidget(lblSummary, 1);
    top->addWidget(cmdExport);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, 6, kMargin, 8);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addWidget(lstHistory, 1);
    // The button was created before the table and would otherwise come first in the tab order.
    setTabOrder(lstHistory, cmdExport);
}

QString HistoryPage::helperText() {
    return tr(
        "끝낸 단계와 쪽마다 날짜, 속도와 정확도가 최근 것부터 남습니다. CSV 파일로 저장할 수 "
        "있습니다.");
}

void HistoryPage::refresh() {
    // Cleared before the lookup, so that without a current record the page turns empty instead of
    // keeping the previous learner's results.
    entries_.clear();
    shell::AppState& state = host_.state();
    if (const learning::LearnerRecord* record = learning::currentRecord(&learners_, state, this))
        entries_ = learning::history(record->file());
    model_->setEntries(&entries_);
    lblSummary->setText(
        entries_.isEmpty()
            ? tr("아직 끝낸 단계나 쪽이 없습니다.")
            : tr("끝낸 단계와 쪽 %1개 (최근 것부터, 1년 넘게 보관)").arg(entries_.size()));
    cmdExport->setEnabled(!entries_.isEmpty());
    // The reset dropped the current index; the first row, the newest result, becomes the starting
    // point for the keyboard.
    if (!entries_.isEmpty()) lstHistory->setCurrentIndex(model_->index(0, 0));
}

void HistoryPage::exportCsv() {
    // Picks up results added since the page was last shown; it also moves the table's current row
    // back to the top.
    refresh();
    // The disabled button does not cover this case: the method is public, and the refresh may have
    // just emptied the list.
    if (entries_.isEmpty()) return;
    const shell::AppState& state = host_.state();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The test for an empty path is needed as well, because QDir reads an empty path as the
    // current directory, which exists.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog dialog(this, tr("연습 기록 저장"), folder, tr("CSV 파일 (*.csv)"));
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no extension: "results" is saved as "results.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(tr("%1 연습 기록.csv").arg(state.CurUserName));
    // Cancelling ends here without a message, since nothing was written.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    if (!learning::writeWhole(path, learning::historyCsv(entries_).toUtf8())) {
        shell::Messages::show(this, tr("%1에 저장하지 못했습니다.").arg(path),
                              shell::MsgIcon::Warning);
        return;
    }
    // The path is filled in last, so a percent sign and digit in a file name are not taken for a
    // placeholder.
    shell::Messages::show(this,
                          tr("기록 %1개를 %2에 저장하였습니다.")
                              .arg(entries_.size())
                              .arg(QDir::toNativeSeparators(path)),
                          shell::MsgIcon::Information);
}

}  // namespace users
