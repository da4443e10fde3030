/*
 * Runs one dialog in three layouts, picked by the kind given to the constructor: an entry for a
 * chosen level, a titled long text, or a game word. The constructor builds all the controls, and a
 * Setup method hides and places them for its kind. For short entries, control alternates between
 * choosing a level, which fixes ChosenLevel and TargetFile, and typing until a save or cancel
 * leads back to the list. Whether cmdAdd is enabled tells these two phases apart. Saving passes
 * the text to the engine functions and turns their result into a message.
 */
#include "editor/ui/frmAddItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>

#include "editor/engine/TextImport.h"
#include "editor/ui/PracticeTextEdit.h"
#include "practice/engine/PracticeFiles.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/PracticeInput.h"

namespace editor {
namespace {

using shell::Messages;
using shell::MsgAnswer;
using shell::MsgButtons;
using shell::MsgIcon;

// These constants are only marked for the translation files here; the lookup happens where tr()
// receives them.
const char* const kSaveTitle = QT_TRANSLATE_NOOP("editor::frmAddItem", "파일 저장");
const char* const kReadTitle = QT_TRANSLATE_NOOP("editor::frmAddItem", "파일에서 읽기");
const char* const kDiscardTitle = QT_TRANSLATE_NOOP("editor::frmAddItem", "Add Paragraph");
const char* const kDiscardQuestion =
    QT_TRANSLATE_NOOP("editor::frmAddItem", "입력한 모든 글이 지워집니다. 계속하시겠습니까?");
// What the sentence box says while a level is being chosen.
const char* const kChooseFirst =
    QT_TRANSLATE_NOOP("editor::frmAddItem", "단계를 고르고 추가를 누르면 여기에 입력합니다.");

// Geometry, in pixels.
constexpr int kMargin = 12;
constexpr int kBoxWidth = 320;
constexpr int kButtonLeft = kMargin + kBoxWidth + 14;
constexpr int kButtonWidth = 104;
constexpr int kButtonHeight = 26;
// With buttons 26 pixels high, a step of 32 leaves a gap of 6 between them.
constexpr int kButtonStep = 32;
// The column starts at 12 + 320 + 14 = 346, and 346 + 104 + 12 gives a dialog 462 pixels wide.
constexpr int kDialogWidth = kButtonLeft + kButtonWidth + kMargin;
constexpr int kLineHeight = 26;
constexpr int kCaptionHeight = 18;

// The icon a refusal is shown with: the checks' messages are critical, the write guard's has
// none.
MsgIcon iconFor(SaveResult result) {
    return result == SaveResult::WriteFailed || result == SaveResult::CatalogueFull
               ? MsgIcon::None
               : MsgIcon::Critical;
}

}  // namespace

frmAddItem::frmAddItem(ItemKind kind, shell::AppState& state, practice::LongCatalogue& catalogue,
                       QWidget* parent)
    : QDialog(parent), kind_(kind), state_(state), catalogue_(catalogue) {
    setObjectName(QStringLiteral("frmAddItem"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lstSelLevel = new QListWidget(this);
    lstSelLevel->setObjectName(QStringLiteral("lstSelLevel"));
    lstSelLevel->setAccessibleName(tr("단계"));
    QPalette listPalette = lstSelLevel->palette();
    listPalette.setColor(QPalette::Base, QColor(255, 255, 233));
    lstSelLevel->setPalette(listPalette);

    for (int i = 0; i < 2; ++i) {
        lblCaption[i] = new QLabel(this);
        lblCaption[i]->setObjectName(QStringLiteral("lblCaption%1").arg(i));
    }
    // Both boxes work on the one input mode of the application state, so switching between Hangul
    // and English in either applies to the other.
    txtText = new widgets::PracticeInput(state_.inputMode, this);
    txtText->setObjectName(QStringLiteral("txtText"));
    lblCaption[0]->setBuddy(txtText);
    txtLongSentence = new PracticeTextEdit(state_.inputMode, this);
    txtLongSentence->setObjectName(QStringLiteral("txtLongSentence"));
    txtLongSentence->setAccessibleName(tr("문장 입력"));
    lblCaption[1]->setBuddy(txtLongSentence);

    auto makeButton = [this](const QString& name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAccessibleName(caption);
        // Enter belongs to the boxes (see below), never to a button the focus is not on.
        button->setAutoDefault(false);
        return button;
    };
    cmdAdd = makeButton(QStringLiteral("cmdAdd"), tr("추가"));
    cmdCancel = makeButton(QStringLiteral("cmdCancel"), tr("취소"));
    cmdSave = makeButton(QStringLiteral("cmdSave"), tr("저장"));
    cmdRead = makeButton(QStringLiteral("cmdRead"), tr("파일에서 읽기(&F)"));
    // makeButton took the whole caption as the accessible name; this replaces it with one that
    // lacks the shortcut marker.
    cmdRead->setAccessibleName(tr("파일에서 읽기"));
    cmdRead->setToolTip(tr("UTF-8이나 CP949로 쓴 텍스트 파일을 읽어 옵니다"));
    cmdQuit = makeButton(QStringLiteral("cmdQuit"), tr("종료"));

    connect(cmdAdd, &QPushButton::clicked, this, &frmAddItem::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddItem::cmdCancel_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmAddItem::cmdSave_Click);
    connect(cmdRead, &QPushButton::clicked, this, &frmAddItem::cmdRead_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &QDialog::accept);
    // Enter or a double click on a level chooses it.
    connect(lstSelLevel, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // While an entry is being typed cmdAdd is disabled, and activating a level must not
        // restart the entry and clear its text.
        if (!cmdAdd->isEnabled()) return;
        // cmdAdd_Click wants a row that is both current and selected, so both are set before
        // calling it.
        lstSelLevel->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        cmdAdd_Click();
    });
    // Enter in the one-line box saves the entry; under a title it moves on to the body.
    connect(txtText, &QLineEdit::returnPressed, this, [this] {
        if (kind_ == ItemKind::LongText) {
            txtLongSentence->setFocus();
        } else if (cmdSave->isEnabled()) {
            cmdSave_Click();
        }
    });

    // Runs last because the Setup methods hide, place and enable controls that must all exist by
    // now.
    switch (kind_) {
        case ItemKind::ShortSentence:
            SetupShort();
            break;
        case ItemKind::LongText:
            SetupLong();
            break;
        case ItemKind::GameWord:
            SetupGame();
            break;
    }
}

// Stacks the buttons in a fixed order and closes the gaps of hidden ones, so a Setup method has to
// hide its unused buttons before calling this. It tests isHidden() and not isVisible(), because
// before the dialog is shown no child is visible yet, while only those explicitly hidden count as
// hidden. In the game layout Cancel, Save and Quit land at 12, 44 and 76.
void frmAddItem::placeButtons(int top) {
    int y = top;
    for (QPushButton* button : {cmdAdd, cmdCancel, cmdSave, cmdRead, cmdQuit}) {
        if (button->isHidden()) continue;
        button->setGeometry(kButtonLeft, y, kButtonWidth, kButtonHeight);
        y += kButtonStep;
    }
}

// Requests the mode of the current practice language for both boxes. It is repeated when a new
// entry begins, not just on the first show, because the learner may have switched modes in
// between.
void frmAddItem::setInputMode() {
    shell::SetImeMode(txtText, state_.IsKorean);
    shell::SetImeMode(txtLongSentence, state_.IsKorean);
}

void frmAddItem::SetupShort() {
    setWindowTitle(tr("단문 추가"));
    TargetFile.clear();
    lstSelLevel->addItems(addLevelCaptions(state_.IsKorean));
    // No level is preselected: with neither a current row nor a selection, cmdAdd_Click and
    // startEntry refuse to begin an entry.
    lstSelLevel->setCurrentRow(-1);
    lstSelLevel->clearSelection();
    lstSelLevel->setToolTip(tr("단계를 선택하세요."));
    // Makes room for every row without scrolling: ten levels with rows of 20 pixels would give
    // 206.
    const int listHeight = lstSelLevel->sizeHintForRow(0) * lstSelLevel->count() + 6;
    lstSelLevel->setGeometry(kMargin, kMargin, kBoxWidth, listHeight);
    txtText->setGeometry(kMargin, kMargin + listHeight + 10, kBoxWidth, kLineHeight);
    txtText->setAccessibleName(tr("추가할 문장"));
    txtText->setEnabled(false);
    txtText->setPlaceholderText(tr(kChooseFirst));
    // Lets eventFilter see the keys pressed in the list, so that typing there can begin an entry.
    lstSelLevel->installEventFilter(this);
    lblCaption[0]->hide();
    lblCaption[1]->hide();
    txtLongSentence->hide();
    cmdRead->hide();
    cmdCancel->setEnabled(false);
    cmdSave->setEnabled(false);
    placeButtons(kMargin);
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the extra 1. With a list of 206 pixels the box starts at 228, its bottom() is 253, and the
    // dialog becomes 266 high.
    setFixedSize(kDialogWidth, txtText->geometry().bottom() + kMargin + 1);
    setTabOrder(lstSelLevel, txtText);
}

// The layout runs downwards from the title: its box covers 30 to 55, the body's caption starts at
// 65, the body covers 83 to 322, and the dialog ends at 335. The later positions derive from the
// earlier geometry, so the title box has to be placed before the body.
void frmAddItem::SetupLong() {
    setWindowTitle(tr("장문 추가"));
    TargetFile.clear();
    lstSelLevel->hide();
    cmdAdd->hide();
    lblCaption[0]->setText(tr("제목 입력 :"));
    lblCaption[0]->setGeometry(kMargin, kMargin, kBoxWidth, kCaptionHeight);
    txtText->setGeometry(kMargin, kMargin + kCaptionHeight, kBoxWidth, kLineHeight);
    txtText->setAccessibleName(tr("제목 입력"));
    const int bodyCaptionTop = txtText->geometry().bottom() + 10;
    lblCaption[1]->setText(tr("문장 입력 :"));
    lblCaption[1]->setGeometry(kMargin, bodyCaptionTop, kBoxWidth, kCaptionHeight);
    txtLongSentence->setGeometry(kMargin, bodyCaptionTop + kCaptionHeight, kBoxWidth, 240);
    txtText->setEnabled(true);
    txtLongSentence->setEnabled(true);
    txtLongSentence->clear();
    cmdCancel->setEnabled(true);
    cmdSave->setEnabled(true);
    // Starts the buttons level with the title box, below its caption.
    placeButtons(kMargin + kCaptionHeight);
    setFixedSize(kDialogWidth, txtLongSentence->geometry().bottom() + kMargin + 1);
    setTabOrder(txtText, txtLongSentence);
}

void frmAddItem::SetupGame() {
    setWindowTitle(tr("게임 단어 추가"));
    TargetFile.clear();
    lstSelLevel->hide();
    cmdAdd->hide();
    cmdRead->hide();
    txtLongSentence->hide();
    lblCaption[1]->hide();
    lblCaption[0]->setText(tr("단어게임에 사용할 단어를 입력하세요"));
    lblCaption[0]->setGeometry(kMargin, kMargin, kBoxWidth, kCaptionHeight);
    txtText->setGeometry(kMargin, kMargin + kCaptionHeight, kBoxWidth, kLineHeight);
    txtText->setAccessibleName(tr("게임 단어"));
    txtText->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdSave->setEnabled(true);
    placeButtons(kMargin);
    // The height is counted in button steps and not from the box: 12 + 3 * 32 + 26 + 12 = 146,
    // while the box already ends at 56.
    setFixedSize(kDialogWidth, kMargin + 3 * kButtonStep + kButtonHeight + kMargin);
}

void frmAddItem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can receive further show events after being hidden; the guard keeps those from
    // moving the focus or repeating the message about a missing game file.
    if (activated_) return;
    activated_ = true;
    setInputMode();
    switch (kind_) {
        case ItemKind::ShortSentence:
            lstSelLevel->setFocus();
            break;
        case ItemKind::LongText:
            txtLongSentence->setFocus();
            break;
        case ItemKind::GameWord: {
            const QString file = practice::dataFilePath(
                state_.DataPath, practice::gameWordFileName(state_.LangTag()));
            if (!QFileInfo::exists(file)) {
                // Saving creates the file; the dialog stays usable.
                Messages::show(this, tr("게임에 사용되는 데이터가 없습니다!."), MsgIcon::Critical,
                               MsgButtons::Ok, tr("치명적인 오류!"));
            } else {
                txtText->setFocus();
            }
            break;
        }
    }
}

// Moves from choosing a level to typing. It can end without doing so, when no level is selected or
// the level's file is missing, and then the list and cmdAdd stay enabled for another choice.
// startEntry relies on this and checks the box afterwards.
void frmAddItem::cmdAdd_Click() {
    const int position = lstSelLevel->currentRow();
    // A list can have a current row that is not selected, so the row number alone does not prove a
    // choice.
    if (position < 0 || !lstSelLevel->currentItem()->isSelected()) {
        // No level chosen yet.
        lstSelLevel->setFocus();
        return;
    }
    // The list length matters as well as the position, since the last two levels have file names
    // of their own: of ten levels, position 8 leads to the WS.kvl file and position 9 to Prov.kvl.
    const QString target =
        shortTargetPath(state_.DataPath, state_.LangTag(), position, lstSelLevel->count());
    // saveShort works from these two members and not from the list. Leaving them set when the file
    // is missing does no harm, because cmdSave stays disabled until an entry really begins.
    ChosenLevel = static_cast<qint16>(position);
    TargetFile = target;
    if (!QFileInfo::exists(target)) {
        Messages::show(this, tr("단문 연습에 필요한 파일이 없습니다."), MsgIcon::Critical);
        return;
    }
    // Locks the choice, so the highlighted level stays the one the entry will be written to.
    lstSelLevel->setEnabled(false);
    txtText->clear();
    txtText->setPlaceholderText(QString());
    // Has to come before setFocus() below, as a disabled box cannot take the focus.
    txtText->setEnabled(true);
    cmdAdd->setEnabled(false);
    cmdCancel->setEnabled(true);
    cmdSave->setEnabled(true);
    setInputMode();
    txtText->setFocus();
}

// Begins an entry from a key or a click, without the button. The result comes from the box's state
// because cmdAdd_Click returns nothing: if the level's file is missing the box stays disabled,
// this returns false, and eventFilter does not forward the key.
bool frmAddItem::startEntry() {
    if (kind_ != ItemKind::ShortSentence || !cmdAdd->isEnabled()) return false;
    const QListWidgetItem* level = lstSelLevel->currentItem();
    if (!level || !level->isSelected()) return false;
    cmdAdd_Click();
    return txtText->isEnabled();
}

// Lets the learner type straight away with a level selected. The key that began the entry is sent
// on to the box, so its first letter is not lost, and returning true keeps the list from using the
// same key for its own search.
bool frmAddItem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstSelLevel && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Space and the arrows stay the list's own; Ctrl and Alt make no text.
        const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                            text != QStringLiteral(" ") &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typing && startEntry()) {
            QCoreApplication::sendEvent(txtText, key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The box is a direct child of the dialog, so its geometry and the click position share the same
// coordinates and can be compared directly.
void frmAddItem::mousePressEvent(QMouseEvent* event) {
    // A disabled box leaves its clicks to the dialog.
    if (!txtText->isEnabled() && txtText->geometry().contains(event->position().toPoint())) {
        // When a click on the box cannot begin an entry, the focus goes to the list, where a level
        // has to be chosen first.
        if (!startEntry() && kind_ == ItemKind::ShortSentence) lstSelLevel->setFocus();
        return;
    }
    QDialog::mousePressEvent(event);
}

// Returns to the level phase, the reverse of the last part of cmdAdd_Click. The list keeps its
// selection, so typing again continues with the same level. cmdCancel and cmdSave are left alone
// here; each caller sets them afterwards.
void frmAddItem::chooseLevel() {
    lstSelLevel->setEnabled(true);
    txtText->clear();
    txtText->setPlaceholderText(tr(kChooseFirst));
    txtText->setEnabled(false);
    cmdAdd->setEnabled(true);
    lstSelLevel->setFocus();
}

// Anything but a Yes keeps the text. Callers ask only when there is something to lose.
bool frmAddItem::askDiscard() {
    return Messages::show(this, tr(kDiscardQuestion), MsgIcon::Critical, MsgButtons::YesNo,
                          tr(kDiscardTitle), shell::MsgDefault::Second) == MsgAnswer::Yes;
}

void frmAddItem::cmdCancel_Click() {
    switch (kind_) {
        case ItemKind::ShortSentence:
            chooseLevel();
            cmdCancel->setEnabled(false);
            cmdSave->setEnabled(false);
            break;
        case ItemKind::LongText:
            // An empty body asks nothing and keeps the title.
            if (!txtLongSentence->toPlainText().isEmpty() && askDiscard()) {
                txtText->clear();
                txtLongSentence->clear();
            }
            txtText->setFocus();
            break;
        case ItemKind::GameWord:
            if (!txtText->text().isEmpty() && askDiscard()) txtText->clear();
            txtText->setFocus();
            break;
    }
}

void frmAddItem::cmdSave_Click() {
    switch (kind_) {
        case ItemKind::ShortSentence:
            saveShort();
            break;
        case ItemKind::LongText:
            saveLong();
            break;
        case ItemKind::GameWord:
            saveGame();
            break;
    }
}

// Any result but a failed write leads back to the level list. The text is copied before that,
// because chooseLevel clears the box.
void frmAddItem::saveShort() {
    // Ends a syllable still being composed before the text is read.
    txtText->commitComposition();
    const QString text = txtText->text();
    // The level decides which check applies: of ten levels, position 7 takes a word and position 8
    // a sentence.
    const SaveResult result =
        saveShortEntry(TargetFile, levelEntry(ChosenLevel, lstSelLevel->count()), text);
    if (result == SaveResult::WriteFailed) {
        // Nothing was written; the typed text stays for another try.
        Messages::show(this, messageText(result), iconFor(result));
        txtText->setFocus();
        return;
    }
    if (result == SaveResult::Saved) {
        // Emitted before the message opens, so a directly connected receiver learns of the entry
        // without waiting for the learner to close it.
        emit shortEntrySaved(ChosenLevel, text);
        Messages::show(this, savedEntryMessage(text), MsgIcon::Information, MsgButtons::Ok,
                       tr(kSaveTitle));
    } else {
        Messages::show(this, messageText(result), iconFor(result));
    }
    // Saved or refused, the dialog goes back to choosing a level; a refused text is discarded.
    chooseLevel();
    cmdCancel->setEnabled(true);
    // Saving stays blocked until cmdAdd_Click has fixed a level and a target again.
    cmdSave->setEnabled(false);
}

// Reads both boxes, stops at characters the file cannot hold, and otherwise leaves the remaining
// checks and the writing to saveLongText, whose result decides the message, the focus and whether
// the typed text stays.
void frmAddItem::saveLong() {
    txtText->commitComposition();
    txtLongSentence->commitComposition();
    const QString title = txtText->text();
    // What the file cannot hold is named, not dropped: the learner mends it first.
    const QString unsupported =
        unsupportedCharacters(title + u'\n' + txtLongSentence->toPlainText());
    // An empty title or body skips this check, so that saveLongText reports the missing part
    // first. Otherwise the focus goes to the title if it holds such a character, and to the body
    // if only that does.
    if (!title.isEmpty() && !txtLongSentence->toPlainText().isEmpty() && !unsupported.isEmpty()) {
        Messages::show(this, unsupportedMessage(unsupported), MsgIcon::Critical, MsgButtons::Ok,
                       kSaveTitle);
        (unsupportedCharacters(title).isEmpty() ? static_cast<QWidget*>(txtLongSentence)
                                                : static_cast<QWidget*>(txtText))
            ->setFocus();
        return;
    }
    const LongTextSaved saved = saveLongText(catalogue_, state_.DataPath, state_.LangTag(), title,
                                             txtLongSentence->toPlainText());
    switch (saved.result) {
        case SaveResult::EmptyTitle:
            Messages::show(this, messageText(saved.result), MsgIcon::Critical, MsgButtons::Ok,
                           tr(kSaveTitle));
            txtText->setFocus();
            return;
        case SaveResult::EmptyBody:
            Messages::show(this, messageText(saved.result), MsgIcon::Critical, MsgButtons::Ok,
                           tr(kSaveTitle));
            txtLongSentence->setFocus();
            return;
        case SaveResult::CatalogueFull:
            Messages::show(this, messageText(saved.result), MsgIcon::None);
            // The language takes no further long text, so the dialog closes instead of waiting for
            // another try.
            accept();
            return;
        case SaveResult::Saved:
            // Here the member gets a bare file name, whereas for short entries it holds a full
            // path.
            TargetFile = saved.fileName;
            Messages::show(this, savedMessage(title), MsgIcon::Information, MsgButtons::Ok,
                           tr(kSaveTitle));
            // The boxes are emptied only after a successful save, and the dialog stays open for
            // the next text.
            txtText->clear();
            txtLongSentence->clear();
            txtText->setFocus();
            return;
        default:
            // Nothing was written; the typed text stays for another try.
            Messages::show(this, messageText(saved.result), iconFor(saved.result));
            return;
    }
}

void frmAddItem::cmdRead_Click() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The test for an empty name is needed because QDir takes an empty path as the current folder,
    // which would pass exists().
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog dialog(this, tr("장문으로 읽을 파일"), folder,
                       tr("텍스트 파일 (*.txt);;모든 파일 (*)"));
    dialog.setObjectName(QStringLiteral("dlgRead"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        txtLongSentence->setFocus();
        return;
    }
    readFile(dialog.selectedFiles().first());
}

// Neither box receives anything from the file until it has been opened, decoded and, where the
// body already has text, approved by the learner. Each earlier return therefore leaves what was
// typed in place.
void frmAddItem::readFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Messages::show(this, tr("%1 파일을 열지 못했습니다.").arg(name), MsgIcon::Critical,
                       MsgButtons::Ok, tr(kReadTitle));
        return;
    }
    // One byte more than is looked at tells a file that is too long.
    const ImportedText imported = importText(file.read(kMaxImportBytes + 1));
    file.close();
    if (imported.status != ImportStatus::Read) {
        Messages::show(this, importMessage(imported, name), MsgIcon::Critical, MsgButtons::Ok,
                       tr(kReadTitle));
        txtLongSentence->setFocus();
        return;
    }
    // What was typed already goes only when the learner says so.
    txtLongSentence->commitComposition();
    // Asked only after the file proved readable, so nobody gives up text for a file that cannot be
    // used.
    if (!txtLongSentence->toPlainText().isEmpty() && !askDiscard()) {
        txtLongSentence->setFocus();
        return;
    }
    txtLongSentence->setPlainText(imported.body);
    txtText->commitComposition();
    // The file name is only a suggestion: a title already typed stays. The composition is ended
    // first, so a title begun with a single syllable counts as typed too.
    if (txtText->text().isEmpty()) txtText->setText(titleFromFileName(path));
    // Characters the long-text file cannot hold change the icon to a warning but do not keep the
    // body out of the box. The learner can mend them there, and saveLong refuses to save until
    // that is done.
    Messages::show(this, importMessage(imported, name),
                   imported.unsupported.isEmpty() ? MsgIcon::Information : MsgIcon::Warning,
                   MsgButtons::Ok, tr(kReadTitle));
    txtLongSentence->setFocus();
}

// Only a failed write keeps the word. A saved word and one refused by the check are both cleared,
// and the focus returns to the box, so words can be entered one after another.
void frmAddItem::saveGame() {
    txtText->commitComposition();
    const QString word = txtText->text();
    const SaveResult result = saveGameWord(state_.DataPath, state_.LangTag(), word);
    if (result == SaveResult::Saved) {
        Messages::show(this, savedEntryMessage(word), MsgIcon::Information, MsgButtons::Ok,
                       tr(kSaveTitle));
    } else {
        Messages::show(this, messageText(result), iconFor(result));
    }
    if (result == SaveResult::WriteFailed) {
        // Nothing was written; the typed word stays for another try.
        txtText->setFocus();
        return;
    }
    txtText->clear();
    // Puts the next word back in the practice language's mode, even if the learner switched while
    // typing this one.
    setInputMode();
    txtText->setFocus();
}

}  // namespace editor
