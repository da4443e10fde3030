/*
 * Shows a short guide one page at a time, with two buttons to turn it. paging_ holds the position:
 * cmdMove_Click moves it, and showPage then fills the picture, title and body from the page it
 * names and tells a screen reader the new text. Moving on from the last page opens another pane
 * instead, and the guide's page stays as drawn. An accessibility factory gives the picture its
 * graphic role.
 */
#include "users/ui/frmReady.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>

#include "shell/ui/Helpers.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/ScreenReader.h"
#include "users/ui/GuideText.h"

namespace users {
namespace {

// Marked for translation here; FormActivate passes it through tr(), so the text follows the
// language in force.
const char* const kHelperText = QT_TRANSLATE_NOOP(
    "users::frmReady",
    "타자를 배우는 데 도움이 될 글과, Kerovan에서 타자 연습을 진행시키는 방법을 설명합니다.");

constexpr qint16 kKeyDrillPane = 1;

// The page's illustration: drawn sharp as the picture buttons are, but only a picture. Tab passes
// it by and a screen reader reads it as a graphic named after the page.
class TutorPicture final : public shell::PictureButton {
    Q_OBJECT

public:
    explicit TutorPicture(QWidget* parent) : shell::PictureButton(parent) {
        setFocusPolicy(Qt::NoFocus);
    }
};

// Qt passes the object's class name and, if no factory answers, the names of its base classes in
// turn. Comparing with TutorPicture's own name leaves other picture buttons alone; the class needs
// Q_OBJECT to have that name.
QAccessibleInterface* tutorPictureFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TutorPicture::staticMetaObject.className())) {
        if (auto* picture = qobject_cast<TutorPicture*>(object)) {
            return new QAccessibleWidget(picture, QAccessible::Graphic);
        }
    }
    return nullptr;
}

}  // namespace

frmReady::frmReady(shell::PaneHost& host, QWidget* parent) : shell::Pane(host, parent) {
    setObjectName(QStringLiteral("frmReady"));
    setAccessibleName(tr("준비"));
    // A static initialiser runs once for the program, so a second frmReady does not install the
    // factory again. It stands before the picture is made, so the factory is there when Qt first
    // asks about it.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(tutorPictureFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    shell::DrawShadow(this, false);

    ImgTutor = new TutorPicture(this);
    ImgTutor->setObjectName(QStringLiteral("ImgTutor"));
    ImgTutor->move(5, 5);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(165, 21, 361, 18);
    QFont titleFont;
    titleFont.setFamilies({QStringLiteral("Gulim"), QStringLiteral("NanumGothic")});
    titleFont.setPointSizeF(11.25);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 128, 128));
    lblTitle->setPalette(titlePalette);

    lblBody = new GuideText(this);
    lblBody->setObjectName(QStringLiteral("lblBody"));
    lblBody->setGeometry(165, 44, 361, 260);
    QFont bodyFont;
    bodyFont.setFamilies({QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"),
                          QStringLiteral("NanumGothic")});
    bodyFont.setPointSizeF(9);
    lblBody->setFont(bodyFont);
    QPalette bodyPalette = lblBody->palette();
    bodyPalette.setColor(QPalette::WindowText, Qt::black);
    lblBody->setPalette(bodyPalette);

    cmdMove[Next] = new QPushButton(tr("다음"), this);
    cmdMove[Next]->setObjectName(QStringLiteral("cmdMove0"));
    cmdMove[Next]->setGeometry(455, 292, 83, 19);
    cmdMove[Previous] = new QPushButton(tr("이전"), this);
    cmdMove[Previous]->setObjectName(QStringLiteral("cmdMove1"));
    cmdMove[Previous]->setGeometry(368, 292, 83, 19);
    // The next button lies to the right, at x 455 against 368, yet comes first in the tab order.
    setTabOrder(cmdMove[Next], cmdMove[Previous]);
    for (QPushButton* button : cmdMove) button->setAccessibleName(button->text());
    connect(cmdMove[Next], &QPushButton::clicked, this, [this] { cmdMove_Click(Next); });
    connect(cmdMove[Previous], &QPushButton::clicked, this, [this] { cmdMove_Click(Previous); });

    showPage();
}

void frmReady::FormActivate() {
    host().setHelperSay(tr(kHelperText));
    cmdMove[Next]->setFocus();
}

void frmReady::cmdMove_Click(Move index) {
    if (index == Next) {
        // next() either moves the page or reports that the key drill follows; in that case there
        // is no new page, so showPage is left out.
        if (paging_.next() == GuidePaging::Step::OpenKeyDrill) {
            host().imgSelPan_Click(kKeyDrillPane);
            return;
        }
    } else {
        paging_.previous();
    }
    showPage();
}

void frmReady::showPage() {
    const GuidePage page = guidePage(paging_.mPage());
    lblTitle->setText(page.title);
    lblBody->setParagraphs(page.paragraphs);
    const QSize size = shell::pictureSize(page.picture);
    ImgTutor->resize(size);
    ImgTutor->setPicture(page.picture);
    ImgTutor->setAccessibleName(page.title);
    const bool back = paging_.canGoBack();
    // The buttons that turn the pages read the page: the one pressed tells the new one at once,
    // and a button the focus moves to reads it as it takes the focus.
    const QString spoken = (QStringList{page.title} + page.paragraphs).join(QLatin1Char(' '));
    for (QPushButton* button : cmdMove) button->setAccessibleDescription(spoken);
    // Keep the focus on a button when "이전" is disabled under it.
    const bool focusMoves = !back && cmdMove[Previous]->hasFocus();
    // Moved before the button is disabled, since Qt takes the focus off a disabled widget and
    // hands it on by itself.
    if (focusMoves) cmdMove[Next]->setFocus();
    cmdMove[Previous]->setEnabled(back);
    // The next button has just read the new description on taking the focus; going on would tell
    // it twice.
    if (focusMoves) return;
    for (QPushButton* button : cmdMove) {
        if (button->hasFocus()) shell::tellDescription(button, spoken);
    }
}

}  // namespace users

#include "frmReady.moc"
