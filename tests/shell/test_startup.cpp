/*
 * Tests the steps around the program's start and the shell helpers used there: the README check,
 * the offer of example files, finding and updating the practice data, the window scale, messages,
 * sounds, and the drawing of shadows and frames. World supplies a state with a store in memory,
 * and temporary folders play the program and the home folder. Messages are tested in two ways: a
 * MessageScript in scope records them and gives the prepared answers, while without one the real
 * dialog opens and a whenModal handler, set up beforehand, operates it. Web addresses go to a
 * replaceable opener, which a test must put back when it is done.
 */
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "BuildInfo.h"
#include "ShellTestSupport.h"
#include "shell/PlaceholderPane.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/Sound.h"
#include "shell/ui/Startup.h"
#include "shell/ui/WindowScaleStart.h"
#include "widgets/PracticeInput.h"

using namespace shelltest;
using shell::MsgAnswer;
using shell::MsgButtons;
using shell::MsgIcon;

namespace {

// Creates missing folders and replaces an existing file. QVERIFY returns from the function it
// stands in, so this must stay void, and a failure here marks the test as failed without ending
// the caller.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, the same as an empty file; compare the result
// with non-empty bytes to prove that the file is there.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Records the addresses handed to the desktop instead of opening them.
struct OpenedUrls {
    // The opener keeps a pointer to this very object, so the object must not be copied or moved
    // while it is installed. Returning true reports to the caller that the desktop took the
    // address.
    OpenedUrls() {
        shell::setUrlOpener([this](const QUrl& url) {
            urls.append(url);
            return true;
        });
    }
    // Takes the opener out before the list it writes to is gone.
    ~OpenedUrls() { shell::setUrlOpener({}); }
    QList<QUrl> urls;
};

// The titles of count Korean long texts, in catalogue order.
QList<QString> koreanTitles(int count, const QString& twelfth = QString()) {
    QList<QString> titles;
    // Counts from 1 as the catalogue does: a count of 3 gives 글1, 글2, 글3, and the twelfth argument
    // matters only from a count of 12 on.
    for (int i = 1; i <= count; ++i)
        titles.append(i == 12 ? twelfth : QStringLiteral("글%1").arg(i));
    return titles;
}

// A pane with the two practice frames.
class FramedPane final : public shell::Pane {
public:
    // The text frame is 100 by 50, the base of the pixel positions in shadowAndFrames: SW - 2 is
    // column 98, SW - 1 is column 99 and SH - 1 is row 49. Both frames are children of the pane
    // and are deleted with it.
    explicit FramedPane(shell::PaneHost& host) : Pane(host) {
        text_ = new QWidget(this);
        text_->setGeometry(10, 10, 100, 50);
        inputs_ = new QFrame(this);
        inputs_->setGeometry(10, 70, 100, 40);
    }
    void FormActivate() override {}
    QWidget* picFrame(int index) const override { return index == 0 ? text_ : inputs_; }

private:
    QWidget* text_;
    QFrame* inputs_;
};

// The smallest host a pane needs.
class NullHost final : public shell::PaneHost {
public:
    // Holds a reference, so the state has to outlive the host.
    explicit NullHost(shell::AppState& state) : state_(state) {}
    shell::AppState& state() override { return state_; }
    // Kept so that a test can read what a pane said to the learner.
    void setHelperSay(const QString& text) override { helper = text; }
    QString helperSay() const override { return helper; }
    void ShowSpeed(qint16) override {}
    void ShowAccuracy(float) override {}
    QString lblToolText(int) const override { return {}; }
    void imgSelPan_Click(qint16) override {}
    bool bFirstTime() const override { return false; }
    void PlaySnd(const QString&) override {}
    bool GetUserInfo() override { return false; }
    void GotUserInfo() override {}
    void SaveDayRecord() override {}
    QString helper;

private:
    shell::AppState& state_;
};

// An input box that honours SetImeMode, as the practice input boxes do.
class ModeBox final : public QLineEdit {
    Q_OBJECT

public:
    // SetImeMode cannot know this class, which exists in this test alone, so it has to find the
    // method by name through the meta-object; that takes both Q_OBJECT and Q_INVOKABLE. Each call
    // is appended, so the order of the calls can be checked too.
    Q_INVOKABLE void setHangulMode(bool on) { modes.append(on); }
    QList<bool> modes;
};

// The colour the widget paints at (x, y), children left out.
QColor pixelOf(QWidget* widget, int x, int y) {
    // Rendering into an image needs no visible window. The black fill makes a spot the widget
    // leaves unpainted stand out, as black is none of the expected colours.
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image.pixelColor(x, y);
}

}  // namespace

// The tests share one process, so the opener and the environment variables that a test sets would
// carry over into the next one unless cleared.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void unwritableStoreIsToldOnce();
    void readmeFound_data();
    void readmeFound();
    void readmeMissingEndsTheStart();
    void exampleQuestion_data();
    void exampleQuestion();
    void exampleAnswerYesOpensOnlyWebAddresses_data();
    void exampleAnswerYesOpensOnlyWebAddresses();
    void paths_data();
    void paths();
    void anUpdateOfThePracticeFilesIsToldOnce();
    void windowScaleIsSetBeforeTheApplicationReadsIt();
    void realMessageBoxHasTheProgramsTitle();
    void realPromptReturnsTheTypedName();
    void soundOffTouchesNothing();
    void soundOnKeepsTheBytesOfTheResource();
    void quickSuccessionOfSounds();
    void startingASoundRunsNoPendingEvents();
    void unknownSoundIsSilent();
    void promoTexts();
    void shadowAndFrames();
    void placeholderPane();
    void imeModeReachesInputBoxesOnly();
    void openReadmeReportsWhatFails_data();
    void openReadmeReportsWhatFails();
};

// File names differ by letter case on Linux; the search has to ignore case in the folder name as
// well as in the file name.
void StartupTest::readmeFound_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("as delivered") << QStringLiteral("README/README.HTM");
    QTest::newRow("small letters") << QStringLiteral("readme/readme.htm");
    QTest::newRow("mixed") << QStringLiteral("ReadMe/README.htm");
}

void StartupTest::readmeFound() {
    QFETCH(QString, file);
    QTemporaryDir program;
    writeFile(program.filePath(file), "<html></html>");
    World world;
    world.state.AppPath = program.path();
    shell::MessageScript messages;
    QVERIFY(shell::CheckReadme(world.state));
    QVERIFY(messages.shown.isEmpty());
}

void StartupTest::readmeMissingEndsTheStart() {
    QTemporaryDir program;
    // The folder exists but holds another document, so finding README/ alone must not pass.
    writeFile(program.filePath(QStringLiteral("README/OTHER.HTM")), "x");
    World world;
    world.state.AppPath = program.path();
    shell::MessageScript messages;
    QVERIFY(!shell::CheckReadme(world.state));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text,
             QStringLiteral("README파일이 없습니다. 실행할 수 없습니다"));
    QCOMPARE(messages.shown.first().icon, MsgIcon::Warning);
    QCOMPARE(messages.shown.first().buttons, MsgButtons::Ok);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Kerovan"));
    // A refused start leaves no trace: nothing is written to the store and no window stays behind.
    QCOMPARE(world.store.size(), 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The twelfth title alone decides. With spaces trimmed it must be 파란남비 to suppress the question; a
// list of 11 or 0 titles has no twelfth, so the question is asked. In the row with 20 titles the
// ones after it make no difference.
void StartupTest::exampleQuestion_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("twelfth");
    QTest::addColumn<bool>("asked");
    QTest::newRow("eleven texts") << 11 << QString() << true;
    QTest::newRow("no catalogue") << 0 << QString() << true;
    QTest::newRow("the delivered twelfth text") << 12 << QStringLiteral("파란남비") << false;
    QTest::newRow("with spaces around it") << 20 << QStringLiteral("  파란남비 ") << false;
    QTest::newRow("another twelfth text") << 12 << QStringLiteral("노란남비") << true;
}

void StartupTest::exampleQuestion() {
    QFETCH(int, count);
    QFETCH(QString, twelfth);
    QFETCH(bool, asked);
    World world;
    shell::MessageScript messages;
    // With No as the answer nothing may be opened, whether or not the question came up; where it
    // does not, the prepared answer stays unused.
    messages.answers = {MsgAnswer::No};
    OpenedUrls opened;
    shell::AskForExampleFiles(world.state, koreanTitles(count, twelfth));
    QCOMPARE(messages.shown.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(messages.shown.first().text,
                 QStringLiteral("더 많은 양의 예제 파일을 다운받으시겠습니까?"));
        QCOMPARE(messages.shown.first().icon, MsgIcon::Question);
        QCOMPARE(messages.shown.first().buttons, MsgButtons::YesNo);
        QCOMPARE(messages.shown.first().title, QStringLiteral("Kerovan"));
    }
    QVERIFY(opened.urls.isEmpty());
}

void StartupTest::exampleAnswerYesOpensOnlyWebAddresses_data() {
    QTest::addColumn<QString>("setting");  // Empty: not stored.
    QTest::addColumn<QString>("opened");   // Empty: nothing opened.
    QTest::newRow("default address") << QString() << QStringLiteral("https://kerovan.example.org/");
    QTest::newRow("own https address") << QStringLiteral("https://example.net/kerovan")
                                       << QStringLiteral("https://example.net/kerovan");
    // Spaces around a stored address are trimmed before it is used.
    QTest::newRow("http") << QStringLiteral(" http://example.net/ ")
                          << QStringLiteral("http://example.net/");
    QTest::newRow("a local file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("a program") << QStringLiteral("/usr/bin/xterm") << QString();
    // A stored blank is not the same as no entry: it opens nothing, while a missing entry falls
    // back to the default address.
    QTest::newRow("empty setting") << QStringLiteral(" ") << QString();
}

void StartupTest::exampleAnswerYesOpensOnlyWebAddresses() {
    QFETCH(QString, setting);
    QFETCH(QString, opened);
    World world;
    if (!setting.isEmpty())
        world.store.setValue(QStringLiteral("config"), QStringLiteral("HOMEPAGE"), setting);
    shell::MessageScript messages;
    messages.answers = {MsgAnswer::Yes};
    OpenedUrls urls;
    // Three titles have no twelfth, so the question is sure to come and gets the Yes prepared
    // above.
    shell::AskForExampleFiles(world.state, koreanTitles(3));
    if (opened.isEmpty()) {
        QVERIFY(urls.urls.isEmpty());
    } else {
        QCOMPARE(urls.urls, QList<QUrl>{QUrl(opened)});
    }
}

// A program's folders as the build makes them or as they are installed: the executable's folder,
// and the folder of README/ and DATA/ that the program finds from it.
struct ProgramTree {
    // Creates the executable's folder and the README, but no DATA: each test writes the practice
    // files it needs. The temporary folder removes the whole tree at the end.
    explicit ProgramTree(bool buildTree) {
        executable = root.filePath(QStringLiteral("bin"));
        QDir().mkpath(executable);
        if (buildTree) {
            // The marker is an empty file beside the executable; its presence alone makes this a
            // build tree, where README/ and DATA/ lie in the executable's own folder.
            writeFile(QDir(executable).filePath(shell::kBuildTreeMarker), "");
            files = executable;
        } else {
            // The installed folder is given relative to the executable. cleanPath resolves the
            // steps upward, so the result can be compared as text with AppPath.
            files = QDir::cleanPath(
                QDir(executable).filePath(QString::fromUtf8(build::kFilesFromExecutable)));
        }
        writeFile(files + QStringLiteral("/README/README.HTM"), "<html></html>");
    }
    QTemporaryDir root;
    QString executable;
    QString files;
};

void StartupTest::paths_data() {
    QTest::addColumn<bool>("buildTree");
    QTest::newRow("build tree") << true;
    QTest::newRow("installed") << false;
}

// A build tree works directly in the delivered DATA, while an installed program copies it into the
// learner's folder and works there. The rows check that the right folder is chosen and that the
// other one stays untouched or is never made.
void StartupTest::paths() {
    QFETCH(bool, buildTree);
    ProgramTree program(buildTree);
    QTemporaryDir home;
    const QString delivered = program.files + QStringLiteral("/DATA");
    writeFile(delivered + QStringLiteral("/kvl.lst"),
              "Kor01:\xc6\xc4\xb6\xf5\r\nEng01:Blue\r\n");  // "파란" in code page 949.
    // Installed, a writable DATA beside the executable is not used.
    if (!buildTree) writeFile(program.executable + QStringLiteral("/DATA/kvl.lst"), "Kor01:x\r\n");
    const QString userCopy = home.filePath(QStringLiteral("Kerovan2/DATA"));
    World world;
    // The folder is passed with a closing slash here and without one in the second call; AppPath
    // has to come out clean either way.
    const shell::DataUpdate update =
        shell::LoadPaths(world.state, program.executable + QStringLiteral("/"), userCopy);
    // The first copy into the learner's folder is no update, so there is nothing to tell.
    QVERIFY(update.isEmpty());
    QCOMPARE(world.state.AppPath, program.files);
    QCOMPARE(world.state.DataPath, buildTree ? delivered : userCopy);
    QVERIFY(shell::CheckReadme(world.state));
    QCOMPARE(QFileInfo::exists(userCopy), !buildTree);
    // The delivered folder holds what was delivered, and nothing more.
    QCOMPARE(QDir(delivered).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("kvl.lst")});
    QCOMPARE(shell::SoundModuleFolder(program.executable),
             buildTree ? program.executable
                       : QDir::cleanPath(
                             QDir(program.executable)
                                 .filePath(QString::fromUtf8(build::kModulesFromExecutable))));
    // The next start clears away what an interrupted save left in the data folder an hour ago.
    const QString leftover = world.state.DataPath + QStringLiteral("/kvl.lst.Q7wLp2");
    writeFile(leftover, "Kor01:");
    QFile file(leftover);
    // setFileTime needs an open file, and ReadWrite keeps the content. The file was written a
    // moment ago, so its age has to be set by hand.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                             QFileDevice::FileModificationTime));
    file.close();
    // A second World plays the next start, with nothing carried over from the first state.
    World again;
    shell::LoadPaths(again.state, program.executable, userCopy);
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(QFile::exists(world.state.DataPath + QStringLiteral("/kvl.lst")));
}

// Two files take the two possible ways. Kor01.kvl was not touched by the learner, so the new
// delivery replaces it; kvl.lst has gained a line of the learner's own, so it stays as it is
// although the delivered one changed too. The message must name each file under the right heading.
void StartupTest::anUpdateOfThePracticeFilesIsToldOnce() {
    ProgramTree program(false);
    QTemporaryDir home;
    const QString delivered = program.files + QStringLiteral("/DATA");
    const QString userCopy = home.filePath(QStringLiteral("Kerovan2/DATA"));
    writeFile(delivered + QStringLiteral("/kvl.lst"), "Kor01:one\r\n");
    writeFile(delivered + QStringLiteral("/Kor01.kvl"), "one\r\n");
    World world;
    // This first start makes the learner's copy; without it there would be nothing for a later
    // delivery to update.
    QVERIFY(shell::LoadPaths(world.state, program.executable, userCopy).isEmpty());
    // The learner adds a text of their own; then a new version changes both files.
    writeFile(userCopy + QStringLiteral("/kvl.lst"), "Kor01:one\r\nKor02:mine\r\n");
    writeFile(delivered + QStringLiteral("/kvl.lst"), "Kor01:one, revised\r\n");
    writeFile(delivered + QStringLiteral("/Kor01.kvl"), "one, revised\r\n");

    const shell::DataUpdate update = shell::LoadPaths(world.state, program.executable, userCopy);
    // Filled by the handler while TellDataUpdate waits for the box to be closed, and therefore
    // compared after that call.
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shownText = box->text();
        shownIcon = box->icon();
        QCOMPARE(box->windowTitle(), QStringLiteral("Kerovan"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    shell::TellDataUpdate(update);
    QCOMPARE(shownText, QStringLiteral("연습 파일이 새 판으로 바뀌었습니다.\r\n"
                                       "\r\n새로 받은 파일: Kor01.kvl"
                                       "\r\n직접 고친 파일은 고친 그대로 두었습니다: kvl.lst"));
    QCOMPARE(shownIcon, QMessageBox::Information);
    QCOMPARE(readFile(userCopy + QStringLiteral("/Kor01.kvl")), QByteArray("one, revised\r\n"));
    QCOMPARE(readFile(userCopy + QStringLiteral("/kvl.lst")),
             QByteArray("Kor01:one\r\nKor02:mine\r\n"));

    // The next start has nothing to tell.
    shell::MessageScript messages;
    // The script starts only now, because the box above had to be a real one. The revised files
    // were dealt with by the last call, so the same delivery must not be announced again, not even
    // the file that was kept.
    shell::TellDataUpdate(shell::LoadPaths(world.state, program.executable, userCopy));
    QVERIFY(messages.shown.isEmpty());
}

// Qt reads QT_SCALE_FACTOR when the application object is made. That has long happened in this
// test, so the variable itself is checked and not a window's size.
void StartupTest::windowScaleIsSetBeforeTheApplicationReadsIt() {
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");  // No screen to fit: the automatic size is 100 %.
    struct Case {
        QByteArray desktop;  // QT_SCALE_FACTOR before; "-" for none.
        QStringList arguments;
        QString stored;
        QByteArray after;  // "-" for none.
    };
    // The rows fix the order of precedence: the --scale argument, then a factor already set by the
    // desktop, then the stored setting. Percentages become factors, so 150 gives 1.5, and 100 % is
    // expressed by leaving the variable unset: --scale=100 even removes the desktop's 1.75.
    const Case cases[] = {
        {"-", {"kerovan"}, "150", "1.5"},
        {"-", {"kerovan"}, "auto", "-"},
        {"-", {"kerovan", "--scale", "200"}, "125", "2"},
        {"1.75", {"kerovan"}, "125", "1.75"},  // The desktop's own factor stays.
        {"1.75", {"kerovan", "--scale=100"}, "125", "-"},
    };
    for (const Case& c : cases) {
        if (c.desktop == "-") {
            qunsetenv("QT_SCALE_FACTOR");
        } else {
            qputenv("QT_SCALE_FACTOR", c.desktop);
        }
        shell::applyWindowScale(c.arguments, c.stored);
        // qgetenv gives an empty array for both an unset and an empty variable, so the check asks
        // separately whether it is set.
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR")
                                                              : QByteArray("-"),
                 c.after);
    }
    qunsetenv("QT_SCALE_FACTOR");
    if (!display.isEmpty()) qputenv("DISPLAY", display);
}

void StartupTest::realMessageBoxHasTheProgramsTitle() {
    whenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Kerovan"));
        QCOMPARE(box->text(), QStringLiteral("더 많은 양의 예제 파일을 다운받으시겠습니까?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // Pressing No closes the box, which lets the show call below return with the answer.
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    QCOMPARE(shell::Messages::show(nullptr,
                                   QStringLiteral("더 많은 양의 예제 파일을 다운받으시겠습니까?"),
                                   MsgIcon::Question, MsgButtons::YesNo),
             MsgAnswer::No);

    // The second box covers what the first does not: a title of its own, no icon, and Esc, which
    // has to count as Cancel.
    whenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("삭제 확인"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(shell::Messages::show(nullptr, QStringLiteral("가의 정보를 삭제합니다"), MsgIcon::None,
                                   MsgButtons::OkCancel, QStringLiteral("삭제 확인")),
             MsgAnswer::Cancel);
}

void StartupTest::realPromptReturnsTheTypedName() {
    // The prompt types Hangul through the program's own composer and gives the input mode back.
    widgets::InputMode mode;
    widgets::PracticeInput practiceBox(mode);
    // This box shares the input mode with the prompt. It is set to Latin letters first, so that
    // the prompt's switch to Hangul, and the switch back, can be seen.
    practiceBox.setHangulMode(false);
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Kerovan"));
        auto* label = dialog->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("사용자 이름을 입력하십시오"));
        auto* box = dialog->findChild<widgets::PracticeInput*>(QStringLiteral("txtPrompt"));
        QVERIFY(box);
        QCOMPARE(box->text(), QString());
        QVERIFY(box->hangulMode());
        // On the Korean two-set layout these keys are ㄱ, ㅏ, ㄴ, ㅏ. After three of them the box
        // holds 간; the last vowel pulls ㄴ over into a new syllable, which gives 가나. So the row of
        // keys tests the composer and not just the typing.
        for (Qt::Key key : {Qt::Key_R, Qt::Key_K, Qt::Key_S, Qt::Key_K}) QTest::keyClick(box, key);
        QCOMPARE(box->text(), QStringLiteral("가나"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(shell::Messages::prompt(nullptr, mode, QStringLiteral("사용자 이름을 입력하십시오")),
             std::optional<QString>(QStringLiteral("가나")));
    QVERIFY(!practiceBox.hangulMode());
    // A rejected prompt gives no value at all, which the caller can tell from a name left empty.
    whenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(shell::Messages::prompt(nullptr, mode, QStringLiteral("?")), std::optional<QString>());

    // With a limit, the box takes no more characters as they are typed.
    whenModal([](QWidget* modal) {
        auto* box = modal->findChild<widgets::PracticeInput*>(QStringLiteral("txtPrompt"));
        QVERIFY(box);
        // Nine syllables of two keys each against a limit of 8: the limit counts composed
        // characters and not keys, so eight remain and the ninth is refused.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(box, Qt::Key_R);
            QTest::keyClick(box, Qt::Key_K);
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(shell::Messages::prompt(nullptr, mode, QStringLiteral("?"), shell::kProgramTitle, 8),
             std::optional<QString>(QStringLiteral("가가가가가가가가")));
}

void StartupTest::soundOffTouchesNothing() {
    World world;
    world.state.SoundOn = false;
    // A mark that must survive: with the sound off, PlaySnd leaves even the bytes of the last
    // sound alone.
    world.state.SoundData = "earlier";
    shell::Sound sound(world.state);
    sound.PlaySnd(QStringLiteral("sndStart"));
    QCOMPARE(world.state.SoundData, QByteArray("earlier"));
    QVERIFY(!sound.isPlaying());
}

void StartupTest::soundOnKeepsTheBytesOfTheResource() {
    World world;
    world.state.SoundOn = true;
    shell::Sound sound(world.state);
    const QByteArray resource = shell::Sound::resourceBytes(QStringLiteral("sndKey"));
    QVERIFY(resource.startsWith("RIFF"));
    QFile file(QStringLiteral(":/sounds/sndKey.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(resource, file.readAll());  // The whole file, whether stored packed or as it is.
    // Resource names are matched without regard to letter case.
    QCOMPARE(shell::Sound::resourceBytes(QStringLiteral("SNDKEY")), resource);
    sound.PlaySnd(QStringLiteral("SndKey"));
    QCOMPARE(world.state.SoundData, resource);
}

// SoundData has to hold the latest sound as soon as PlaySnd returns, without waiting for events
// and without a trace of the sound it replaced.
void StartupTest::quickSuccessionOfSounds() {
    World world;
    world.state.SoundOn = true;
    shell::Sound sound(world.state);
    sound.PlaySnd(QStringLiteral("sndStart"));
    sound.PlaySnd(QStringLiteral("sndWKey"));
    QCOMPARE(world.state.SoundData, shell::Sound::resourceBytes(QStringLiteral("sndWKey")));
    // Runs the event loop, so whatever the first two sounds left pending can happen before the
    // third one starts.
    QTest::qWait(50);
    sound.PlaySnd(QStringLiteral("sndEnd"));
    QCOMPARE(world.state.SoundData, shell::Sound::resourceBytes(QStringLiteral("sndEnd")));
}

void StartupTest::startingASoundRunsNoPendingEvents() {
    // Sounds start from key and paint handlers, which must not be re-entered. (Without an audio
    // device this passes trivially; with one it guards the output's handling.)
    World world;
    world.state.SoundOn = true;
    bool ran = false;
    {
        shell::Sound sound(world.state);
        sound.PlaySnd(QStringLiteral("sndStart"));
        // A timer of 0 ms fires as soon as the event loop runs. If PlaySnd, or the end of the
        // sound object at the closing brace, processed events, ran would turn true too early.
        QTimer::singleShot(0, [&ran] { ran = true; });
        sound.PlaySnd(QStringLiteral("sndKey"));
        sound.PlaySnd(QStringLiteral("sndWKey"));
        QVERIFY(!ran);
    }
    QVERIFY(!ran);  // Nor does the end of the sound service.
    // Proves that the timer was really pending, so that the checks before it mean something.
    QTRY_VERIFY(ran);
}

void StartupTest::unknownSoundIsSilent() {
    World world;
    world.state.SoundOn = true;
    world.state.SoundData = "earlier";
    shell::Sound sound(world.state);
    sound.PlaySnd(QStringLiteral("sndNothing"));
    // An unknown name clears the bytes of the sound before, whereas a sound that is switched off
    // keeps them.
    QVERIFY(world.state.SoundData.isEmpty());
    QVERIFY(!sound.isPlaying());
}

// Texts and words exist for 1 to 7, and the numbers just outside, 0 and 8, give an empty string.
// PromoText also reaches the words, ten places further on: 11 gives word 1.
void StartupTest::promoTexts() {
    for (qint16 n = 1; n <= 7; ++n) {
        QVERIFY2(!shell::PromoText(n).isEmpty(), qPrintable(QString::number(n)));
        QVERIFY2(!shell::PromoWord(n).isEmpty(), qPrintable(QString::number(n)));
        QVERIFY(shell::PromoText(n) != shell::PromoWord(n));
    }
    QCOMPARE(shell::PromoText(8), QString());
    QCOMPARE(shell::PromoWord(0), QString());
    QCOMPARE(shell::PromoText(11), shell::PromoWord(1));
}

void StartupTest::shadowAndFrames() {
    World world;
    NullHost host(world.state);
    FramedPane pane(host);
    // With true, the call also dresses the two practice frames: their pixels are read below before
    // DrawPracticeFrames is called by the test itself.
    shell::DrawShadow(&pane, true);
    QCOMPARE(pane.size(), QSize(576, 329));
    QCOMPARE(pane.palette().color(QPalette::Window), QColor(Qt::white));
    auto* bottom = pane.findChild<QLabel*>(QStringLiteral("imgShadow0"));
    auto* right = pane.findChild<QLabel*>(QStringLiteral("imgShadow1"));
    QVERIFY(bottom && right);
    // The strips close the pane off exactly: 320 + 9 = 329 is its height and 568 + 8 = 576 its
    // width. They share one row at the corner, as the right strip is 321 high.
    QCOMPARE(bottom->geometry(), QRect(0, 320, 576, 9));
    QCOMPARE(right->geometry(), QRect(568, 0, 8, 321));
    // The strips show their pictures, drawn at each paint: the pane keeps no copy of them.
    for (QLabel* strip : {bottom, right}) {
        const QString name =
            strip == bottom ? QStringLiteral("ShadowWidth") : QStringLiteral("ShadowHeight");
        // Images compare equal only in the same format, hence the conversion of the expected
        // picture below. The strip is rendered without its background, so the transparent parts
        // have to match as well.
        QImage drawn(strip->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        strip->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage picture = shell::pixmap(name, strip->size(), 1.0)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(drawn == picture, qPrintable(name));
        QVERIFY(strip->pixmap().isNull());
    }
    QCOMPARE(pane.findChild<QWidget*>(QStringLiteral("lnBody0"))->geometry(), QRect(0, 0, 569, 1));
    QCOMPARE(pane.findChild<QWidget*>(QStringLiteral("lnBody1"))->geometry(), QRect(0, 0, 1, 321));

    // The samples cross the edge from the outside inwards: outline, dark line, light line, and the
    // plain fill in the middle.
    QWidget* text = pane.picFrame(0);
    QCOMPARE(pixelOf(text, 50, 25), QColor(240, 255, 255));
    QCOMPARE(pixelOf(text, 1, 20), QColor(225, 225, 225));   // The 2 px outline.
    QCOMPARE(pixelOf(text, 2, 20), QColor(128, 128, 128));   // Line 1.
    QCOMPARE(pixelOf(text, 3, 20), QColor(187, 192, 192));   // Line 4.
    QCOMPARE(pixelOf(text, 98, 20), QColor(128, 128, 128));  // Line 6, SW - 2.
    QCOMPARE(pixelOf(text, 99, 20), QColor(187, 192, 192));  // Line 8, SW - 1.
    QCOMPARE(pixelOf(text, 50, 49), QColor(187, 192, 192));  // Line 7, SH - 1.
    auto* inputs = static_cast<QFrame*>(pane.picFrame(1));
    QCOMPARE(inputs->palette().color(QPalette::Window), QColor(244, 244, 244));
    QCOMPARE(inputs->frameShape(), QFrame::Box);

    // Drawing again does not pile up parts, and the frame follows a new size.
    shell::DrawPracticeFrames(&pane);
    // The width grows from 100 to 120 and nothing is drawn again by call, so the painter has to
    // take the size at each paint. The dark line moves from column 98 to 118, and column 98
    // becomes plain fill.
    text->resize(text->width() + 20, text->height());
    QCOMPARE(pixelOf(text, 118, 20), QColor(128, 128, 128));  // SW - 2 of the new width.
    QCOMPARE(pixelOf(text, 98, 20), QColor(240, 255, 255));
    // A second painter on the same widget would go unnoticed in the pixels, so the objects are
    // counted.
    QCOMPARE(text->findChildren<QObject*>(QStringLiteral("practiceFramePainter")).size(), 1);
    shell::DrawShadow(&pane, false);
    QCOMPARE(pane.findChildren<QLabel*>(QStringLiteral("imgShadow0")).size(), 1);
}

void StartupTest::placeholderPane() {
    World world;
    NullHost host(world.state);
    shell::Pane* pane =
        new shell::PlaceholderPane(host, QStringLiteral("frmGame"), QStringLiteral("타자게임"));
    QCOMPARE(pane->objectName(), QStringLiteral("frmGame"));
    QCOMPARE(pane->size(), QSize(576, 329));
    QVERIFY(pane->findChild<QLabel*>(QStringLiteral("imgShadow1")));
    // Activating the pane hands its title to the host as helper text, which is where the next line
    // finds it.
    pane->FormActivate();
    QCOMPARE(host.helper, QStringLiteral("타자게임"));
    // The pane has no parent widget to delete it, and it has to go before the host it refers to.
    delete pane;
}

void StartupTest::imeModeReachesInputBoxesOnly() {
    ModeBox box;
    shell::SetImeMode(&box, true);
    shell::SetImeMode(&box, false);
    QCOMPARE(box.modes, (QList<bool>{true, false}));
    QLineEdit plain;
    shell::SetImeMode(&plain, true);  // Nothing to do, nothing breaks.
    shell::SetImeMode(nullptr, true);
}

void StartupTest::openReadmeReportsWhatFails_data() {
    QTest::addColumn<QString>("file");  // Written under the program folder; empty: none.
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("reported");  // The message's first line; empty: no message.
    QTest::newRow("opened, any letter case") << "README/README.HTM" << true << QString();
    QTest::newRow("no document") << QString() << true << QStringLiteral("README 파일이 없습니다.");
    QTest::newRow("the desktop cannot open it")
        << "readme/readme.htm" << false << QStringLiteral("README 파일을 열 수 없습니다.");
}

// OpenReadme can fail at two points, with no document found or with a desktop that refuses it.
// Each has to give false and one warning with its own first line; success gives true and no
// message.
void StartupTest::openReadmeReportsWhatFails() {
    QFETCH(QString, file);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, reported);
    QTemporaryDir program;
    if (!file.isEmpty()) writeFile(program.filePath(file), "x");
    World world;
    world.state.AppPath = program.path();
    QList<QUrl> opened;
    // The return value plays the desktop's answer. The lambda refers to locals of this test, so it
    // is taken out again straight after the call.
    shell::setUrlOpener([&](const QUrl& url) {
        opened.append(url);
        return desktopOpens;
    });
    shell::MessageScript messages;
    QCOMPARE(shell::OpenReadme(world.state, nullptr), reported.isEmpty());
    shell::setUrlOpener({});
    // Without a document the desktop must not be asked at all.
    QCOMPARE(opened.size(), file.isEmpty() ? 0 : 1);
    // The address has to carry the file's own spelling, as a changed letter case would name no
    // file on Linux.
    if (!file.isEmpty()) QCOMPARE(opened.first().toLocalFile(), program.filePath(file));
    QCOMPARE(messages.shown.size(), reported.isEmpty() ? 0 : 1);
    // Successful rows end here: there is no message to look at, and first() needs a list that is
    // not empty.
    if (reported.isEmpty()) return;
    const shell::MessageRequest& message = messages.shown.first();
    QCOMPARE(message.text.section(QStringLiteral("\r\n"), 0, 0), reported);
    QCOMPARE(message.icon, shell::MsgIcon::Warning);
    // The message says where: the folder looked in, or the file that would not open.
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(program.path())),
             qPrintable(message.text));
}

namespace {

// A store whose file cannot be written (a read-only folder, a full disk).
class UnwritableStore final : public core::SettingsStore {
public:
    // Values are kept in memory and can be read back as usual, so the failure shows in sync()
    // alone, just as learners notice nothing until their records are saved.
    QString value(const QString& section, const QString& key,
                  const QString& defaultValue) const override {
        return memory.value(section, key, defaultValue);
    }
    void setValue(const QString& section, const QString& key, const QString& text) override {
        memory.setValue(section, key, text);
    }
    bool contains(const QString& section, const QString& key) const override {
        return memory.contains(section, key);
    }
    bool sync() override { return false; }
    // A recognisable path, which the warning must end with so that the learner knows where the
    // saving failed.
    QString location() const override { return QStringLiteral("/home/learner/.config/x.ini"); }
    core::MemorySettingsStore memory;
};

}  // namespace

// Each failed save returns false, so a caller learns of it every time, but the learner is told at
// the first failure only: two calls, one message.
void StartupTest::unwritableStoreIsToldOnce() {
    World world;
    UnwritableStore store;
    world.state.store = &store;
    shell::MessageScript messages;
    QVERIFY(!shell::SaveStore(world.state, nullptr));
    QVERIFY(!shell::SaveStore(world.state, nullptr));
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown.at(0).text.startsWith(
        QStringLiteral("설정과 연습 기록을 저장할 수 없습니다.")));
    QVERIFY(messages.shown.at(0).text.endsWith(QStringLiteral("/home/learner/.config/x.ini")));
    QCOMPARE(messages.shown.at(0).icon, MsgIcon::Warning);
    // A store that writes says nothing.
    World fine;
    QVERIFY(shell::SaveStore(fine.state, nullptr));
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
