/*
 * Shows the current learner's key record as a coloured board, a list of weak keys with their daily
 * trend and a list of confusions, and exports it as CSV. activate() has the feed load the record
 * and picks the practice language, then refresh() rebuilds all the views; a change in either combo
 * box runs refresh() again. Choosing a key on the board runs only showKey(). The page keeps no
 * pointer to the record: refresh() and exportStats() each ask the feed for it.
 */
#include "learning/ui/KeyStatsPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <cmath>

#include "keyboard/ui/BoardView.h"
#include "learning/engine/StatsExport.h"
#include "learning/ui/HeatMap.h"
#include "shell/engine/AppState.h"
#include "shell/ui/MessageBoxes.h"

namespace learning {

namespace {

// One replacement for the save dialog, shared by all pages. While it is empty, exportStats() opens
// the system's dialog.
KeyStatsPage::SaveDialog& saveDialog() {
    static KeyStatsPage::SaveDialog dialog;
    return dialog;
}

constexpr int kWeakKeys = 10;
constexpr int kConfusions = 6;
// The number 14 is also written out in the column heading, its tool tip and the sentences of
// trendWords(), so a change here must reach those texts too.
constexpr int kTrendDays = 14;
// The column of the trend in the list of weak keys, and where its values are kept.
constexpr int kTrendColumn = 3;
// A role of its own keeps the values apart from the cell's display text, which stays empty so that
// nothing is written under the line.
constexpr int kTrendRole = Qt::UserRole + 1;

QLabel* caption(QWidget* parent, const QString& name, const QString& text, const QRect& box) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(box);
    return label;
}

// Rounds to the nearest whole percent, so 0.996 already reads 100%.
QString percent(double share) { return QStringLiteral("%1%").arg(qRound(share * 100)); }

// Takes milliseconds and shows hundredths of a second: 347 becomes 0.35초. A key without a mean
// time gets a dash.
QString seconds(std::optional<double> ms) {
    return ms ? QCoreApplication::translate("learning::KeyStatsPage", "%1초")
                    .arg(*ms / 1000.0, 0, 'f', 2)
              : QStringLiteral("-");
}

// The last fourteen days' accuracy of a key, oldest first; NaN for a day without presses.
QList<double> trendOf(const KeyRecord& record, Language language, KeyId key, Day today) {
    QList<double> values;
    // back runs from 13 down to 0, so the list has one value for each day, missing ones included,
    // and ends with today.
    for (int back = kTrendDays - 1; back >= 0; --back) {
        const DayStats day = record.dayStats(language, key, today - back);
        // 8 misses in 50 presses give 1 - 0.16 = 0.84. NaN keeps a day without practice apart from
        // a day of nothing but misses, which is 0.
        values.append(day.presses ? 1.0 - double(day.misses) / day.presses : std::nan(""));
    }
    return values;
}

// Puts the trend into one sentence for the tool tip and for screen readers. Only the first and the
// last day with presses are compared; what happened between them is not told.
QString trendWords(const QList<double>& values) {
    QList<double> known;
    for (double v : values) {
        if (!std::isnan(v)) known.append(v);
    }
    if (known.isEmpty())
        return QCoreApplication::translate("learning::KeyStatsPage", "14일 동안 기록 없음");
    if (known.size() == 1)
        return QCoreApplication::translate("learning::KeyStatsPage", "14일 동안 하루: %1")
            .arg(percent(known.first()));
    // The rounded texts are compared, not the values: 0.912 and 0.908 both read 91% and count as
    // unchanged, which avoids a sentence that goes from 91% to 91%.
    const QString first = percent(known.first());
    const QString last = percent(known.last());
    // 퍼센트 takes 로.
    if (first == last)
        return QCoreApplication::translate("learning::KeyStatsPage", "14일 동안 %1 그대로")
            .arg(last);
    return QCoreApplication::translate("learning::KeyStatsPage", "14일 동안 %1에서 %2로")
        .arg(first, last);
}

// The trend as a small line: each day with presses a point, 80 % or less at the bottom and
// 100 % at the top (the accuracy heat map's scale), in the heat colours.
class TrendDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The base class draws the cell's background and selection first, so the trend line lies
        // on top of them.
        QStyledItemDelegate::paint(painter, option, index);
        const QVariantList values = index.data(kTrendRole).toList();
        if (values.isEmpty()) return;
        const QRectF box = QRectF(option.rect).adjusted(4, 4, -4, -4);
        // Fourteen values have thirteen gaps between them, which puts the first day on the left
        // edge and today on the right. The division needs at least two values; trendOf() supplies
        // fourteen.
        const qreal step = box.width() / (values.size() - 1);
        // The view paints its other cells with the same painter, so the pen, brush and
        // antialiasing set here must be undone at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(215, 230, 244), 1));
        painter->drawLine(box.bottomLeft(), box.bottomRight());
        QPolygonF line;
        for (qsizetype i = 0; i < values.size(); ++i) {
            const double v = values.at(i).toDouble();
            // A skipped day adds no point, but i still counts it: later points keep the place of
            // their day and the line runs straight across the gap.
            if (std::isnan(v)) continue;
            // 0.9 gives 0.5, half the height; 0.72 would be negative and is clamped to 0, on the
            // base line.
            const double place = std::clamp((v - 0.8) / 0.2, 0.0, 1.0);
            line.append(QPointF(box.left() + i * step, box.bottom() - place * box.height()));
        }
        painter->setPen(QPen(QColor(0, 128, 128), 1.2));
        painter->drawPolyline(line);
        for (qsizetype i = 0; i < line.size(); ++i) {
            // The colour's share is worked back from the point's height, because line leaves out
            // the days without presses and its indexes no longer match those of values.
            const double place = (box.bottom() - line.at(i).y()) / box.height();
            painter->setPen(Qt::NoPen);
            painter->setBrush(keyboard::heatColour(place));
            painter->drawEllipse(line.at(i), 2, 2);
        }
        painter->restore();
    }
};

}  // namespace

// Takes effect for pages already open too, since the function is read at each export. An empty one
// brings the system's dialog back.
void KeyStatsPage::setSaveDialog(SaveDialog dialog) { saveDialog() = std::move(dialog); }

QString KeyStatsPage::helperText() {
    return tr(
        "글쇠마다의 정확도와 빠르기를 색으로 보여 줍니다. 자판에서 방향키로 글쇠를 고르면 그 "
        "글쇠의 기록이 나옵니다.");
}

// Makes every widget a child of the page, so Qt deletes them with it, at fixed positions. The
// views stay unfilled until activate() runs.
KeyStatsPage::KeyStatsPage(LearnerSession* learners, shell::AppState& state, QWidget* parent)
    : QWidget(parent), feed_(learners, state), state_(state) {
    setObjectName(QStringLiteral("keyStatsPage"));
    setAccessibleName(tr("글쇠 통계"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setAccessibleName(tr("자판"));
    // The order counts: language() and activate() both take index 0 as Korean and 1 as English.
    cboLanguage->addItems({tr("한글 자판"), tr("영문 자판")});
    cboLanguage->setGeometry(8, 4, 96, 22);

    lblHeat = caption(this, QStringLiteral("lblHeat"), tr("글쇠 색(&H)"), QRect(114, 4, 64, 22));
    cboHeat = new QComboBox(this);
    cboHeat->setObjectName(QStringLiteral("cboHeat"));
    cboHeat->setAccessibleName(tr("글쇠 색"));
    // heatKind() goes by these positions, with speed at index 1.
    cboHeat->addItems({tr("정확도"), tr("속도")});
    cboHeat->setGeometry(180, 4, 92, 22);
    lblHeat->setBuddy(cboHeat);

    board = new keyboard::BoardView(this);
    board->setObjectName(QStringLiteral("board"));
    board->setAccessibleName(tr("글쇠 색 지도"));
    board->setToolTip(tr("방향키로 글쇠를 고르면 기록을 보여 줍니다"));
    board->setKeysBrowsable(true);
    board->setGeometry(8, 30, 374, 118);

    legend = new keyboard::HeatLegend(this);
    legend->setObjectName(QStringLiteral("legend"));
    legend->setGeometry(8, 152, 374, 16);

    lblKey = caption(this, QStringLiteral("lblKey"), QString(), QRect(8, 170, 374, 30));
    lblKey->setWordWrap(true);
    lblKey->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblConfusions = caption(this, QStringLiteral("lblConfusions"), tr("자주 틀리는 글쇠(&C)"),
                            QRect(8, 200, 374, 19));
    lstConfusions = new QListWidget(this);
    lstConfusions->setObjectName(QStringLiteral("lstConfusions"));
    lstConfusions->setAccessibleName(tr("자주 틀리는 글쇠"));
    lstConfusions->setGeometry(8, 220, 374, 68);
    // Two columns of three.
    lstConfusions->setFlow(QListView::TopToBottom);
    lstConfusions->setWrapping(true);
    lstConfusions->setResizeMode(QListView::Adjust);
    // Three rows of 20 fit the height of 68 and two columns of 180 the width of 374, room for the
    // kConfusions entries. With both scroll bars off, a higher limit would leave entries out of
    // view.
    lstConfusions->setGridSize(QSize(180, 20));
    lstConfusions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstConfusions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblConfusions->setBuddy(lstConfusions);

    lblWeak = caption(this, QStringLiteral("lblWeak"), tr("약한 글쇠(&W)"), QRect(392, 4, 168, 22));
    lstWeak = new QTreeWidget(this);
    lstWeak->setObjectName(QStringLiteral("lstWeak"));
    lstWeak->setAccessibleName(tr("약한 글쇠"));
    lstWeak->setGeometry(392, 30, 168, 226);
    lstWeak->setRootIsDecorated(false);
    lstWeak->setUniformRowHeights(true);
    lstWeak->setHeaderLabels(
        {tr("글쇠"), tr("정확도", "weak keys column heading"), tr("평균"), tr("14일")});
    lstWeak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstWeak->header()->setSectionsMovable(false);
    lstWeak->header()->setStretchLastSection(false);
    lstWeak->setColumnWidth(0, 30);
    lstWeak->setColumnWidth(1, 42);
    lstWeak->setColumnWidth(2, 46);
    // The keys are ordered by how they went lately: the accuracy shown is that of the last
    // presses.
    lstWeak->headerItem()->setToolTip(1, tr("최근 %1번 가운데 맞게 누른 몫").arg(kRecentPresses));
    lstWeak->headerItem()->setToolTip(2, tr("앞 글쇠에서 이 글쇠까지 걸린 평균 시간"));
    lstWeak->headerItem()->setToolTip(3, tr("14일 동안 날마다의 정확도"));
    // This call sets the mode of all columns, so the trend column's own mode must come after it or
    // be lost. The others are given 30 + 42 + 46 = 118 of the list's 168 pixels, and the trend
    // stretches over the rest.
    lstWeak->header()->setSectionResizeMode(QHeaderView::Fixed);
    lstWeak->header()->setSectionResizeMode(kTrendColumn, QHeaderView::Stretch);
    // The view does not take ownership of a delegate; the list as its parent deletes it.
    lstWeak->setItemDelegateForColumn(kTrendColumn, new TrendDelegate(lstWeak));
    lblWeak->setBuddy(lstWeak);
    // Lies within the list's area and is created after it, so it is stacked above the list and its
    // text shows over the empty rows.
    lblWeakEmpty =
        caption(this, QStringLiteral("lblWeakEmpty"), QString(), QRect(398, 56, 156, 90));
    lblWeakEmpty->setWordWrap(true);
    lblWeakEmpty->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdExport = new QPushButton(tr("CSV로 내보내기(&E)..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setToolTip(tr("글쇠 기록 전체를 CSV 파일로 씁니다"));
    cmdExport->setGeometry(392, 262, 168, 26);

    for (QLabel* label : {lblWeakEmpty, lblKey}) {
        QPalette grey = label->palette();
        grey.setColor(QPalette::WindowText, QColor(64, 64, 64));
        label->setPalette(grey);
    }

    setTabOrder(cboLanguage, cboHeat);
    setTabOrder(cboHeat, board);
    setTabOrder(board, lstConfusions);
    setTabOrder(lstConfusions, lstWeak);
    setTabOrder(lstWeak, cmdExport);

    // Connected only now that all widgets exist: a combo box reports an index change when its
    // first items are added, and refresh() would then use pointers not yet set.
    connect(cboLanguage, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(cboHeat, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(board, &keyboard::BoardView::currentKeyChanged, this,
            [this](qint16 code) { showKey(code); });
    connect(cmdExport, &QPushButton::clicked, this, &KeyStatsPage::exportStats);
}

// An index other than 1, even -1 for no choice, counts as Korean.
Language KeyStatsPage::language() const {
    return cboLanguage->currentIndex() == 1 ? Language::English : Language::Korean;
}

HeatKind KeyStatsPage::heatKind() const {
    return cboHeat->currentIndex() == 1 ? HeatKind::Speed : HeatKind::Accuracy;
}

void KeyStatsPage::activate() {
    // Loading comes first, because refresh() only reads a record that is already held.
    feed_.activate(this);
    {
        // The practice language first; the learner may look at the other one.
        const QSignalBlocker blocker(cboLanguage);
        // With the signal blocked, a change of language does not refresh by itself; the call below
        // does it once, whether the index changed or not.
        cboLanguage->setCurrentIndex(state_.IsKorean ? 0 : 1);
    }
    refresh();
}

void KeyStatsPage::refresh() {
    const Language lang = language();
    board->setLanguage(lang);
    const LearnerRecord* record = feed_.record();
    // Stands in when there is no record, so the code below needs no separate path. It is static
    // because keys is a reference and must have something lasting to refer to.
    static const KeyRecord kNone;
    const KeyRecord& keys = record ? record->keys() : kNone;
    const int speed = record ? targetSpeedOf(record->file(), lang) : defaultTargetSpeed(lang);
    board->setHeat(boardHeat(keys, lang, heatKind(), msPerKey(speed)));
    legend->setEnds(heatWorstText(heatKind(), speed), heatBestText(heatKind(), speed));
    // Comes after setLanguage() and setHeat(), so the board is asked for the text of its current
    // key with the new language and figures in place.
    showKey(board->currentKey());

    lstWeak->clear();
    // As a Julian day number, the date can be stepped back by plain subtraction, across month and
    // year ends too.
    const Day today = state_.today().toJulianDay();
    const QList<KeyId> weakest = weakestKeys(keys, lang, kWeakKeys);
    for (KeyId key : weakest) {
        const KeyStats& stats = keys.stats(lang, key);
        // Constructing the item with the list as parent appends it, so the rows keep the order of
        // weakestKeys(); clear() deletes them at the next refresh.
        auto* item = new QTreeWidgetItem(lstWeak);
        item->setText(0, keyLabel(key, lang));
        item->setText(1, percent(stats.recentAccuracy().value_or(0)));
        item->setText(2, seconds(stats.meanTimeMs()));
        const QList<double> trend = trendOf(keys, lang, key, today);
        QVariantList values;
        for (double v : trend) values.append(v);
        item->setData(kTrendColumn, kTrendRole, values);
        const QString words = trendWords(trend);
        // The trend is only painted, so its words are also stored as text that a screen reader can
        // find.
        item->setData(kTrendColumn, Qt::AccessibleTextRole, words);
        item->setToolTip(kTrendColumn, words);
        item->setData(0, Qt::AccessibleTextRole,
                      tr("%1: 최근 정확도 %2, 평균 %3; %4")
                          .arg(keyLabel(key, lang), item->text(1), item->text(2), words));
    }
    lblWeakEmpty->setText(tr("아직 글쇠마다 %1번 넘게 친 기록이 없습니다. 연습할수록 약한 글쇠가 "
                             "여기 나옵니다.")
                              .arg(kFewPresses));
    lblWeakEmpty->setVisible(weakest.isEmpty());
    if (!weakest.isEmpty()) lstWeak->setCurrentItem(lstWeak->topLevelItem(0));

    lstConfusions->clear();
    for (const Confusion& confusion : keys.topConfusions(lang, kConfusions))
        lstConfusions->addItem(confusionText(confusion, lang));
    // Tested after filling, so the notice is added only when there are no confusions. It is
    // enabled but not selectable, and it ensures that row 0 exists for setCurrentRow().
    if (lstConfusions->count() == 0) {
        auto* none = new QListWidgetItem(tr("아직 없습니다"), lstConfusions);
        none->setFlags(Qt::ItemIsEnabled);
    }
    lstConfusions->setCurrentRow(0);
    cmdExport->setEnabled(record != nullptr);
}

// Code 0 means no key and empties the label. The same text becomes the board's accessible
// description, because the focus stays on the board while the arrow keys move.
void KeyStatsPage::showKey(qint16 code) {
    lblKey->setText(code ? board->keyText(code) : QString());
    board->setAccessibleDescription(lblKey->text());
}

void KeyStatsPage::exportStats() {
    const LearnerRecord* record = feed_.record();
    // The button is disabled without a record, but only as of the last refresh, so the record is
    // checked again at the click.
    if (!record) return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name no documents folder, or one that does not exist; the home folder then
    // serves as the starting place.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("kerovan-%1.csv")
            .arg(state_.CurUserName.isEmpty() ? tr("글쇠기록") : state_.CurUserName));
    const QString path =
        saveDialog() ? saveDialog()(this, suggested)
                     : QFileDialog::getSaveFileName(this, tr("글쇠 기록 내보내기"), suggested,
                                                    QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled, which ends the export without a message.
    if (path.isEmpty()) return;
    // The whole key record is passed, so the language and colour chosen on the page do not narrow
    // what is exported.
    if (writeWhole(path, statsCsv(record->keys()).toUtf8())) {
        shell::Messages::show(this,
                              tr("글쇠 기록을 %1에 썼습니다.").arg(QDir::toNativeSeparators(path)),
                              shell::MsgIcon::Information);
    } else {
        shell::Messages::show(
            this,
            tr("%1에 쓸 수 없습니다. 다른 곳을 고르십시오.").arg(QDir::toNativeSeparators(path)),
            shell::MsgIcon::Warning);
    }
}

}  // namespace learning
