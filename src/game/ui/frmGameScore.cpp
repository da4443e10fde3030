/*
 * Shows the score table as a fixed-size modal dialog and stores it when the dialog closes. The
 * constructor reads the table, inserts the result of a game that has ended and creates the labels,
 * which showRows() then fills. On closing, done() hands the remembered result, not the displayed
 * table, to ScoreTable::update(). showModal() runs this sequence from start to end and returns
 * whether the write succeeded.
 */
#include "game/ui/frmGameScore.h"

#include <QLabel>
#include <QPushButton>

#include "core/SettingsStore.h"

namespace game {
namespace {

constexpr int kHeadingTop = 14;
constexpr int kHeadingHeight = 18;
constexpr int kRowStep = kHeadingHeight + 4;
struct Column {
    const char* heading;
    int left;
    int width;
    Qt::Alignment align;
};
// The context string must stay equal to the class name that tr() uses, or tr(c.heading) finds no
// translation for these headings.
const Column kColumns[] = {
    {QT_TRANSLATE_NOOP("game::frmGameScore", "순위"), 18, 36, Qt::AlignCenter},
    {QT_TRANSLATE_NOOP("game::frmGameScore", "이름"), 60, 112, Qt::AlignLeft | Qt::AlignVCenter},
    {QT_TRANSLATE_NOOP("game::frmGameScore", "점수"), 176, 62, Qt::AlignRight | Qt::AlignVCenter},
    {QT_TRANSLATE_NOOP("game::frmGameScore", "단계"), 246, 40, Qt::AlignCenter},
};
// The last column ends at 246 + 40 = 286, which leaves 18 on the right, the same margin as on the
// left.
constexpr int kWidth = 304;

// Holds the one handler that setShowHandler() and showModal() share; as a function-local static it
// is created empty on first use.
frmGameScore::ShowHandler& showHandler() {
    static frmGameScore::ShowHandler handler;
    return handler;
}

}  // namespace

frmGameScore::frmGameScore(core::SettingsStore& store, const GameResult& result, QWidget* parent)
    : QDialog(parent), store_(store), table_(ScoreTable::read(store)) {
    setObjectName(QStringLiteral("frmGameScore"));
    setWindowTitle(tr("점수판"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // While life is above 0 nothing is inserted: result_ stays empty, so done() passes no entry,
    // and enteredRank_ stays 0, so no row is coloured.
    if (result.life <= 0) {
        result_ = ScoreEntry{result.player, result.score, result.level};
        enteredRank_ = table_.insert(result.player, result.score, result.level);
    }

    QFont headingFont = font();
    headingFont.setBold(true);
    for (int column = 0; column < 4; ++column) {
        const Column& c = kColumns[column];
        auto* heading = new QLabel(tr(c.heading), this);
        heading->setObjectName(QStringLiteral("lblHead%1").arg(column));
        heading->setFont(headingFont);
        heading->setAlignment(c.align);
        heading->setStyleSheet(QStringLiteral("color: rgb(0,128,128);"));
        heading->setGeometry(c.left, kHeadingTop, c.width, kHeadingHeight);
    }
    // Made row by row, so that a screen reader walking the table reads it row by row.
    for (int rank = 1; rank <= ScoreTable::kRows; ++rank) {
        for (int column = 0; column < 4; ++column) {
            const Column& c = kColumns[column];
            auto* cellLabel = new QLabel(this);
            cellLabel->setObjectName(QStringLiteral("lblCell%1_%2").arg(rank).arg(column));
            cellLabel->setTextFormat(Qt::PlainText);
            cellLabel->setAlignment(c.align);
            // The headings take the place of rank 0, so rank 1 stands at 14 + 22 = 36.
            cellLabel->setGeometry(c.left, kHeadingTop + rank * kRowStep, c.width, kHeadingHeight);
            cells_[rank - 1][column] = cellLabel;
        }
    }
    // Counts the heading line as one more row: with ten rows the button stands at 14 + 11 * 22 + 8
    // = 264 and the dialog is 302 high.
    const int buttonTop = kHeadingTop + (ScoreTable::kRows + 1) * kRowStep + 8;
    cmdOK = new QPushButton(tr("확인(Enter)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(tr("확인"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setGeometry((kWidth - 96) / 2, buttonTop, 96, 26);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(kWidth, buttonTop + 26 + 12);
    // Needs every label in cells_ and the final enteredRank_, so it comes after both.
    showRows();
    cmdOK->setFocus();
}

void frmGameScore::showRows() {
    for (int rank = 1; rank <= ScoreTable::kRows; ++rank) {
        const ScoreEntry& entry = table_.row(rank);
        const QString texts[4] = {QString::number(rank), entry.name, QString::number(entry.score),
                                  QString::number(entry.level)};
        for (int column = 0; column < 4; ++column) cells_[rank - 1][column]->setText(texts[column]);
        // One row read as one line by a screen reader; the row just entered is said to be new,
        // as its colour shows.
        QString spoken = entry.name.isEmpty() ? tr("%1위 비어 있음").arg(rank)
                                              : tr("%1위 %2 %3점 %4단계")
                                                    .arg(rank)
                                                    .arg(entry.name)
                                                    .arg(entry.score)
                                                    .arg(entry.level);
        if (rank == enteredRank_) spoken += tr(", 새 기록");
        cells_[rank - 1][1]->setAccessibleName(spoken);
    }
    // Ranks start at 1 and cells_ at 0; rank 0 has no row to colour.
    if (enteredRank_ > 0) {
        for (QLabel* cellLabel : cells_[enteredRank_ - 1]) {
            cellLabel->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
        }
    }
}

void frmGameScore::done(int result) {
    // Every way of closing writes the table back, rank by rank, empty rows included.
    if (!written_) {
        // The flag keeps a second call from entering the same result twice. OK, Escape and the
        // close button all lead here, so cancelling saves as well.
        written_ = true;
        saved_ = ScoreTable::update(store_, result_);
    }
    QDialog::done(result);
}

bool frmGameScore::showModal(core::SettingsStore& store, const GameResult& result,
                             QWidget* parent) {
    frmGameScore dialog(store, result, parent);
    if (showHandler()) {
        dialog.show();
        showHandler()(dialog);
        // A handler may return with the dialog still open; closing it here makes the write happen
        // before saved_ is read.
        if (!dialog.written_) dialog.done(QDialog::Accepted);
    } else {
        dialog.exec();
    }
    return dialog.saved_;
}

void frmGameScore::setShowHandler(ShowHandler handler) { showHandler() = std::move(handler); }

}  // namespace game
