// The long-text dialog reading a text file: what comes into the title and body boxes, what the
// learner is told, and what saving it then writes.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/Cp949.h"
#include "editor/engine/TextImport.h"
#include "editor/ui/PracticeTextEdit.h"
#include "editor/ui/frmAddItem.h"
#include "practice/PracticeScreenFixture.h"
#include "practice/engine/PracticeFiles.h"
#include "shell/ShellTestSupport.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/PracticeInput.h"

using editor::frmAddItem;
using editor::ItemKind;
using shell::MessageScript;
using shell::MsgAnswer;
using shell::MsgIcon;
using testing_support::PracticeWorld;

namespace {

QString utf16(const char16_t* text) { return QString::fromUtf16(text); }
QByteArray utf8(const char16_t* text) { return utf16(text).toUtf8(); }
QByteArray cp949(const char16_t* text) { return core::cp949::encode(utf16(text)).value_or("?"); }

// A file the learner picks, its bytes as given.
QString writeFile(PracticeWorld& world, const QString& name, const QByteArray& bytes) {
    const QString path = world.dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

// The dialog on screen and active, as the selection screen opens it.
struct OpenDialog {
    frmAddItem dialog;
    explicit OpenDialog(PracticeWorld& world)
        : dialog(ItemKind::LongText, world.host.appState, world.practice.LongTexts) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
};

// Presses "파일에서 읽기" by keys and picks path in the file dialog it opens.
void readByKeys(frmAddItem& dialog, const QString& path) {
    bool asked = false;
    // The file dialog, once it is the window that takes the keys: the editor's own dialog may be
    // the active modal window for a moment while the file dialog opens over it.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!files || !files->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        asked = true;
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
        QVERIFY(files->nameFilters().value(0).contains(QStringLiteral("*.txt")));
        // The whole path typed into the name box, as a learner may: the dialog reads its folders
        // on a thread of its own, and a file chosen in a folder it has not read yet is not found.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        QMetaObject::invokeMethod(files, "accept");
    });
    timer->start();
    dialog.cmdRead->setFocus();
    QTest::keyClick(dialog.cmdRead, Qt::Key_Space);
    QVERIFY(asked);
}

}  // namespace

class TextImportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void readsAFile_data();
    void readsAFile();
    void typedTextGoesOnlyWhenTheLearnerSays();
};

void TextImportDialogTest::readsAFile_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("body");   // In the body box after reading; empty: nothing read.
    QTest::addColumn<QString>("title");  // In the title box.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("onSave");  // What saving it says; empty: saved.

    const QString saved;
    QTest::newRow("UTF-8, LF") << utf16(u"봄 이야기.txt") << utf8(u"봄이 온다.\n꽃이 핀다.\n")
                               << utf16(u"봄이 온다.\n꽃이 핀다.") << utf16(u"봄 이야기")
                               << int(MsgIcon::Information) << saved;
    QTest::newRow("UTF-8 with its mark, CR LF, an empty line")
        << QStringLiteral("bom.txt") << QByteArray("\xEF\xBB\xBF") + utf8(u"하나\r\n\r\n  둘  \r\n")
        << utf16(u"하나\n둘") << QStringLiteral("bom") << int(MsgIcon::Information) << saved;
    QTest::newRow("CP949, CR LF") << QStringLiteral("autumn.txt") << cp949(u"가을 저녁\r\n산책\r\n")
                                  << utf16(u"가을 저녁\n산책") << QStringLiteral("autumn")
                                  << int(MsgIcon::Information) << saved;
    QTest::newRow("CP949, LF") << QStringLiteral("lf.txt") << cp949(u"똠방각하\n뷁\n")
                               << utf16(u"똠방각하\n뷁") << QStringLiteral("lf")
                               << int(MsgIcon::Information) << saved;
    QTest::newRow("characters CP949 lacks")
        << QStringLiteral("marks.txt") << utf8(u"좋은 날 ✓\n\U0001F600 웃음\n")
        << utf16(u"좋은 날 ✓\n\U0001F600 웃음") << QStringLiteral("marks") << int(MsgIcon::Warning)
        << editor::unsupportedMessage(utf16(u"✓\U0001F600"));
    QTest::newRow("empty") << QStringLiteral("empty.txt") << QByteArray("\r\n  \n") << QString()
                           << QString() << int(MsgIcon::Critical) << QString();
    QTest::newRow("UTF-16") << QStringLiteral("wide.txt")
                            << QByteArray("\xFF\xFE\x00\xAC\x98\xB0", 6) << QString() << QString()
                            << int(MsgIcon::Critical) << QString();
}

void TextImportDialogTest::readsAFile() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, body);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, onSave);
    PracticeWorld world;
    const QString path = writeFile(world, fileName, bytes);
    QVERIFY(!path.isEmpty());
    OpenDialog open(world);
    MessageScript messages;
    readByKeys(open.dialog, path);

    // Told once: what was found (the encoding, the pages, what the file cannot hold), or why
    // nothing was read.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).text, editor::importMessage(editor::importText(bytes), fileName));
    QCOMPARE(int(messages.shown.at(0).icon), icon);
    QCOMPARE(open.dialog.txtLongSentence->toPlainText(), body);
    QCOMPARE(open.dialog.txtText->text(), title);
    QCOMPARE(open.dialog.focusWidget(), open.dialog.txtLongSentence);
    if (body.isEmpty()) return;

    QTest::keyClick(open.dialog.cmdSave, Qt::Key_Space);
    QCOMPARE(messages.shown.size(), 2);
    const QString text = world.path(QStringLiteral("Kor01.kvl"));
    if (onSave.isEmpty()) {
        QCOMPARE(messages.shown.at(1).text, editor::savedMessage(title));
        // The file holds the paragraphs as the practice reads them back.
        QString paragraphs = body;
        paragraphs.replace(u'\n', QStringLiteral("\r\n"));
        QCOMPARE(practice::LoadText(text).value_or(QString()), paragraphs + QStringLiteral("\r\n"));
        QCOMPARE(world.practice.LongTexts.KorLongCount(), 1);
    } else {
        // Named before saving, nothing written.
        QCOMPARE(messages.shown.at(1).text, onSave);
        QCOMPARE(messages.shown.at(1).icon, MsgIcon::Critical);
        QVERIFY(!QFile::exists(text));
        QCOMPARE(open.dialog.txtLongSentence->toPlainText(), body);
    }
}

void TextImportDialogTest::typedTextGoesOnlyWhenTheLearnerSays() {
    PracticeWorld world;
    // More than a long text holds (and more than is read at all): cut after its last whole
    // paragraph that fits.
    QByteArray huge;
    const QByteArray paragraph = QByteArray(4095, 'a') + "\n";
    huge.reserve(editor::kMaxImportBytes + paragraph.size());
    while (huge.size() <= editor::kMaxImportBytes) huge += paragraph;
    const QString path = writeFile(world, QStringLiteral("huge.txt"), huge);
    QVERIFY(!path.isEmpty());
    OpenDialog open(world);
    testing_support::typeKeys(open.dialog.txtText, "wpahr", world.clock, 10);
    testing_support::typeKeys(open.dialog.txtLongSentence, "dkssud", world.clock, 10);
    const QString title = open.dialog.txtText->text();
    QCOMPARE(title, QStringLiteral("제목"));

    MessageScript messages;
    messages.answers = {MsgAnswer::No};
    readByKeys(open.dialog, path);
    // Asked first, with No as its default; No keeps what was typed.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).defaultButton, shell::MsgDefault::Second);
    QCOMPARE(open.dialog.txtLongSentence->toPlainText(), QStringLiteral("안녕"));

    messages.answers = {MsgAnswer::Yes};
    readByKeys(open.dialog, path);
    QCOMPARE(messages.shown.size(), 3);
    const editor::ImportedText imported =
        editor::importText(huge.left(editor::kMaxImportBytes + 1));
    QVERIFY(imported.cut);
    QCOMPARE(messages.shown.at(2).text,
             editor::importMessage(imported, QStringLiteral("huge.txt")));
    QCOMPARE(open.dialog.txtLongSentence->toPlainText().size(), imported.body.size());
    // The title typed stays.
    QCOMPARE(open.dialog.txtText->text(), title);
}

QTEST_MAIN(TextImportDialogTest)
#include "test_text_import_dialog.moc"
