/*
 * Builds a pane of three picture buttons from one small table and turns a click into a modal
 * editing dialog. A row's position in the table doubles as its ItemKind, so one number picks the
 * picture, the caption and the dialog's arrangement. While a dialog runs, its shortEntrySaved
 * signal comes back here, and the saved text is added to the current learner's record.
 */
#include "editor/ui/frmAddSel.h"

#include <QLabel>

#include "editor/ui/ItemButton.h"
#include "editor/ui/frmAddItem.h"
#include "learning/engine/Progress.h"
#include "learning/ui/CurrentLearner.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Helpers.h"

namespace editor {
namespace {

const char* const kHelperText =
    QT_TRANSLATE_NOOP("editor::frmAddSel", "단문과 장문 그리고 게임에 사용될 데이터를 입력합니다.");

struct ItemLook {
    const char* picture;
    const char* pressed;
    const char* caption;
};

// The order must follow ItemKind, because the constructor casts a row's index to the kind it
// opens. Captions are only marked for translation here; tr() looks them up when the pane is built.
const ItemLook kItems[] = {
    {"ADDSHORT", "ADDSHORTP", QT_TRANSLATE_NOOP("editor::frmAddSel", "단문 추가")},
    {"ADDLONG", "ADDLONGP", QT_TRANSLATE_NOOP("editor::frmAddSel", "장문 추가")},
    {"ADDGAME", "ADDGAMEP", QT_TRANSLATE_NOOP("editor::frmAddSel", "게임 단어 추가")},
};

// The three pictures, 72 x 77 px, side by side in the middle of the pane.
constexpr int kItemTop = 104;
constexpr int kItemStep = 136;
// Centres the row in a pane 568 px wide: (568 - 272 - 72) / 2 = 112. The pictures start at 112,
// 248 and 384, and the last ends at 456, again 112 px from the edge.
constexpr int kFirstItemLeft = (568 - 2 * kItemStep - 72) / 2;
constexpr int kCaptionWidth = 130;

}  // namespace

frmAddSel::frmAddSel(shell::PaneHost& host, practice::LongCatalogue& catalogue, QWidget* parent)
    : shell::Pane(host, parent), catalogue_(catalogue) {
    setObjectName(QStringLiteral("frmAddSel"));
    setAccessibleName(tr("추가하기"));
    shell::DrawShadow(this, false);

    auto* lblGuide = new QLabel(tr("무엇을 추가할지 고르세요."), this);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    QPalette guidePalette = lblGuide->palette();
    guidePalette.setColor(QPalette::WindowText, QColor(0, 128, 128));
    lblGuide->setPalette(guidePalette);
    QFont guideFont = lblGuide->font();
    guideFont.setBold(true);
    lblGuide->setFont(guideFont);
    lblGuide->setAlignment(Qt::AlignCenter);
    lblGuide->setGeometry(0, 48, 568, 24);

    for (int i = 0; i < 3; ++i) {
        const ItemLook& look = kItems[i];
        auto* button =
            new ItemButton(QLatin1String(look.picture), QLatin1String(look.pressed), this);
        button->setObjectName(QStringLiteral("imgSelItem%1").arg(i));
        const QString caption = tr(look.caption);
        button->setAccessibleName(caption);
        button->setToolTip(caption);
        const int left = kFirstItemLeft + i * kItemStep;
        button->move(left, kItemTop);
        imgSelItem[static_cast<size_t>(i)] = button;

        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("lblSelItem%1").arg(i));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Centres the caption under its picture: the first starts at 112 + 36 - 65 = 83. Captions
        // of 130 px on a step of 136 px stay 6 px apart.
        label->setGeometry(left + 36 - kCaptionWidth / 2, kItemTop + 77 + 8, kCaptionWidth, 20);
        lblSelItem[static_cast<size_t>(i)] = label;

        const auto kind = static_cast<ItemKind>(i);
        connect(button, &ItemButton::clicked, this, [this, kind] { openItem(kind); });
    }
}

void frmAddSel::FormActivate() {
    host().setHelperSay(tr(kHelperText));
    EditKind = ItemKind::ShortSentence;
    // Ready for the keyboard: Tab moves between the pictures, Space or Enter opens one.
    imgSelItem[0]->setFocus();
}

void frmAddSel::openItem(ItemKind kind) {
    EditKind = kind;
    ItemButton* button = imgSelItem[static_cast<size_t>(kind)];
    // The picture stays pressed while its dialog is open.
    button->setHeld(true);
    // On the stack, since exec() returns only once the dialog has closed; the connection below
    // ends with it.
    frmAddItem dialog(kind, host().state(), catalogue_, this);
    // Each learner keeps the sentences they added, to practise them alone.
    connect(&dialog, &frmAddItem::shortEntrySaved, this, [this](int level, const QString& text) {
        shell::AppState& state = host().state();
        // Looked up again at each save, so the text goes to whoever is current then. Without a
        // record only the learner's copy is skipped.
        learning::LearnerRecord* record = learning::currentRecord(learners_, state, this);
        if (!record) return;
        learning::addMySentence(
            record->file(),
            state.IsKorean ? learning::Language::Korean : learning::Language::English, level, text);
        learning::saveCurrentRecord(learners_, state, this);
    });
    dialog.exec();
    button->setHeld(false);
}

}  // namespace editor
