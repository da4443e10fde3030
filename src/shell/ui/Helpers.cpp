#include "shell/ui/Helpers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <memory>
#include <utility>

#include "shell/engine/AppState.h"
#include "shell/engine/DataFolder.h"
#include "shell/engine/InterfaceLanguage.h"
#include "shell/engine/ShellText.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pane.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/ScreenReader.h"
#include "widgets/PracticeInput.h"

namespace shell {

bool SaveStore(AppState& state, QWidget* parent) {
    if (!state.store || state.store->sync()) return true;
    ShowSaveFailure(state, parent);
    return false;
}

void ShowSaveFailure(AppState& state, QWidget* parent) {
    if (state.saveFailureShown) return;
    state.saveFailureShown = true;
    QString text = QCoreApplication::translate(
        "shell::Helpers",
        "설정과 연습 기록을 저장할 수 없습니다.\r\n연습은 계속할 수 있지만, 프로그램을 닫으면 "
        "오늘의 기록은 남지 않습니다.");
    const QString where = state.store ? state.store->location() : QString();
    if (!where.isEmpty()) {
        text += QStringLiteral("\r\n\r\n") +
                QCoreApplication::translate("shell::Helpers", "저장할 곳: %1").arg(where);
    }
    Messages::show(parent, text, MsgIcon::Warning, MsgButtons::Ok,
                   QCoreApplication::translate("shell::Helpers", "저장할 수 없음"));
}

void SetImeMode(QWidget* window, bool hangul) {
    if (!window) return;
    const QMetaObject* meta = window->metaObject();
    // The lookup needs the exact normalized signature. Widgets without the method are left alone
    // here, since invokeMethod would otherwise log a warning for them.
    if (meta->indexOfMethod("setHangulMode(bool)") < 0) return;
    QMetaObject::invokeMethod(window, "setHangulMode", Q_ARG(bool, hangul));
}

void LimitTypedCharacters(widgets::PracticeInput* box, int count) {
    if (!box) return;
    // How many characters the box held before the change under way, and whether that change was
    // typed (the program may set a longer text, and the learner may shorten it).
    struct Before {
        qsizetype length = 0;
        bool typing = false;
    };
    auto before = std::make_shared<Before>(Before{characterCount(box->text())});
    // A typed change reports itself before the box reports the new text.
    QObject::connect(box, &QLineEdit::textEdited, box, [before] { before->typing = true; });
    QObject::connect(box, &widgets::PracticeInput::typedTextChanged, box,
                     [box, count, before](const QString& typed) {
                         const bool typing = std::exchange(before->typing, false);
                         const qsizetype length = characterCount(typed);
                         const qsizetype allowed = std::max<qsizetype>(count, before->length);
                         if (!typing || length <= allowed) {
                             before->length = length;
                             return;
                         }
                         // What was typed lies just before the caret: its last characters go, as
                         // many as are too many. A vowel that would split the last syllable leaves
                         // that syllable as it was typed, and a paste is cut. The box ends the
                         // syllable it was composing.
                         QString text = typed;
                         int caret = box->cursorPosition();
                         for (qsizetype extra = length - allowed; extra > 0 && caret > 0; --extra) {
                             const bool pair = caret > 1 && text.at(caret - 1).isLowSurrogate() &&
                                               text.at(caret - 2).isHighSurrogate();
                             const int width = pair ? 2 : 1;
                             text.remove(caret - width, width);
                             caret -= width;
                         }
                         before->length = characterCount(text);
                         box->setText(text);
                         box->setCursorPosition(caret);
                     });
    QObject::connect(box, &QLineEdit::textChanged, box, [before] { before->typing = false; });
}

namespace {

// Finds a direct child by type and name, or creates it, owned by the parent. A child with the same
// name but another type does not match, so a second one would be made beside it.
template <typename T>
T* namedChild(QWidget* parent, const QString& name) {
    T* child = parent->findChild<T*>(name, Qt::FindDirectChildrenOnly);
    if (!child) {
        child = new T(parent);
        child->setObjectName(name);
    }
    return child;
}

// A strip of the pane's shadow: drawn from the picture at each paint, so a hidden pane holds no
// copy of it (the picture cache is emptied whenever a pane is left).
class ShadowStrip final : public QLabel {
    Q_OBJECT

public:
    explicit ShadowStrip(QWidget* parent) : QLabel(parent) {}

    void setPicture(const QString& name) {
        picture_ = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isEmpty()) return;
        QPainter painter(this);
        // The picture is requested at the strip's current size and pixel ratio, so a resize or a
        // move to another screen is followed at the next paint.
        painter.drawPixmap(rect(), shell::pixmap(picture_, size(), devicePixelRatioF()));
    }

private:
    QString picture_;
};

}  // namespace

QRect paneBody(const QSize& paneSize) {
    constexpr int kRightStripWidth = 8;
    constexpr int kBottomStripHeight = 9;
    return {0, 0, qMax(0, paneSize.width() - kRightStripWidth),
            qMax(0, paneSize.height() - kBottomStripHeight)};
}

void DrawShadow(Pane* pane, bool withFrames) {
    if (!pane) return;
    pane->setAutoFillBackground(true);
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Window, Qt::white);
    pane->setPalette(palette);

    // Design sizes in pixels: the bottom strip 576 x 9 at y 320, the right strip 8 x 321 at x 568.
    const QRect body = paneBody(pane->size());
    const int bodyRight = body.width();    // lnBody(0)'s end x.
    const int bodyBottom = body.height();  // lnBody(1)'s end y.

    auto* lineTop = namedChild<QFrame>(pane, QStringLiteral("lnBody0"));
    auto* lineLeft = namedChild<QFrame>(pane, QStringLiteral("lnBody1"));
    for (QFrame* line : {lineTop, lineLeft}) {
        line->setAutoFillBackground(true);
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::Window, Qt::black);
        line->setPalette(linePalette);
    }
    lineTop->setGeometry(0, 0, bodyRight + 1, 1);
    lineLeft->setGeometry(0, 0, 1, bodyBottom + 1);

    auto* bottom = namedChild<ShadowStrip>(pane, QStringLiteral("imgShadow0"));
    auto* right = namedChild<ShadowStrip>(pane, QStringLiteral("imgShadow1"));
    bottom->setGeometry(0, bodyBottom, pane->width(), pane->height() - bodyBottom);
    bottom->setPicture(QStringLiteral("ShadowWidth"));
    right->setGeometry(bodyRight, 0, pane->width() - bodyRight, bodyBottom + 1);
    right->setPicture(QStringLiteral("ShadowHeight"));

    for (QWidget* part : {static_cast<QWidget*>(lineTop), static_cast<QWidget*>(lineLeft),
                          static_cast<QWidget*>(bottom), static_cast<QWidget*>(right)}) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        hideFromReaders(part);
        part->show();
        part->raise();
    }
    if (withFrames) DrawPracticeFrames(pane);
}

namespace {

// Paints the sunken frame about the text to be typed whenever its widget paints, rather than
// keeping a picture of it as the widget's background: a picture the size of the frame is 140 KB
// to 570 KB per pane (four times that on a screen of ratio 2) for a fill and eight lines.
class PracticeFramePainter final : public QObject {
public:
    // The frame owns its painter, so both go together. The class has no Q_OBJECT, which is why
    // DrawPracticeFrames recognises it by object name.
    explicit PracticeFramePainter(QWidget* frame) : QObject(frame) {
        setObjectName(QStringLiteral("practiceFramePainter"));
        frame->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) paint(static_cast<QWidget*>(watched));
        // Returning false lets the frame's own paint event follow, on top of what was drawn here.
        return false;
    }

private:
    static void paint(QWidget* frame) {
        const int sw = frame->width();
        const int sh = frame->height();
        QPainter painter(frame);
        painter.fillRect(frame->rect(), QColor(240, 255, 255));
        painter.setPen(QPen(QColor(225, 225, 225), 2));
        painter.drawRect(QRect(QPoint(1, 1), QPoint(sw - 3, sh - 3)));
        struct Line {
            int x1, y1, x2, y2;
            QColor colour;
        };
        const QColor grey(128, 128, 128);
        const QColor light(187, 192, 192);
        // Later lines cover earlier ones where they cross. With sw = 100 the right edge has grey
        // at x 98 and light at x 99, the last column.
        const Line lines[] = {
            {2, 2, 2, sh - 4, grey},
            {2, 2, sw - 4, 2, grey},
            {3, 3, sw - 5, 3, light},
            {3, 3, 3, sh - 5, light},
            {0, sh - 2, sw - 2, sh - 2, grey},
            {sw - 2, 0, sw - 2, sh - 1, grey},
            {1, sh - 1, sw - 1, sh - 1, light},
            {sw - 1, 1, sw - 1, sh - 1, light},
        };
        for (const Line& line : lines) {
            painter.setPen(QPen(line.colour, 1));
            painter.drawLine(line.x1, line.y1, line.x2, line.y2);
        }
    }
};

}  // namespace

void DrawPracticeFrames(Pane* pane) {
    if (!pane) return;
    if (QWidget* frame = pane->picFrame(0)) {
        // The background colour is there for whatever the frame's children leave unpainted.
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, QColor(240, 255, 255));
        frame->setPalette(palette);
        // A second painter would repeat the whole drawing at each paint.
        if (!frame->findChild<QObject*>(QStringLiteral("practiceFramePainter"),
                                        Qt::FindDirectChildrenOnly)) {
            new PracticeFramePainter(frame);
        }
        // Installing a filter does not schedule a paint by itself.
        frame->update();
    }
    if (QWidget* inputs = pane->picFrame(1)) {
        inputs->setAutoFillBackground(true);
        QPalette palette = inputs->palette();
        palette.setColor(QPalette::Window, QColor(244, 244, 244));
        inputs->setPalette(palette);
        // The border applies only if the widget really is a QFrame; the background is set either
        // way.
        if (auto* frame = qobject_cast<QFrame*>(inputs)) {
            frame->setFrameShape(QFrame::Box);
            frame->setFrameShadow(QFrame::Plain);
            frame->setLineWidth(1);
        }
    }
}

namespace {

// Returned by reference so that setUrlOpener can replace the very object openExternal calls.
UrlOpener& urlOpener() {
    static UrlOpener opener;
    return opener;
}

const QHash<int, QString>& stringTable() {
    static const QHash<int, QString> table = [] {
        // The ":/" path can be opened only once the resources are registered. If opening fails,
        // the empty table is kept for the rest of the run.
        initResources();
        QFile file(QStringLiteral(":/strings/StringTable.txt"));
        if (!file.open(QIODevice::ReadOnly)) return QHash<int, QString>();
        return parseStringTable(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

}  // namespace

bool openExternal(const QUrl& url) {
    if (urlOpener()) return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpener opener) { urlOpener() = std::move(opener); }

bool OpenReadme(const AppState& state, QWidget* parent) {
    // The English interface shows the English page where the installation has one.
    QString path;
    if (language::current() == language::Interface::English)
        path = findCaseInsensitive(state.AppPath, QStringLiteral("README/README-en.htm"));
    if (path.isEmpty())
        path = findCaseInsensitive(state.AppPath, QStringLiteral("README/README.htm"));
    QString failure;
    if (path.isEmpty()) {
        failure = QCoreApplication::translate("shell::Helpers",
                                              "README 파일이 없습니다.\r\n\r\n찾아본 곳: %1")
                      .arg(QDir::toNativeSeparators(
                          QDir(state.AppPath).filePath(QStringLiteral("README"))));
    } else if (!openExternal(QUrl::fromLocalFile(path))) {
        failure = QCoreApplication::translate(
                      "shell::Helpers",
                      "README 파일을 열 수 없습니다.\r\n문서를 여는 프로그램이 없거나 "
                      "열지 못했습니다.\r\n\r\n파일: %1")
                      .arg(QDir::toNativeSeparators(path));
    }
    if (failure.isEmpty()) return true;
    Messages::show(parent, failure, MsgIcon::Warning, MsgButtons::Ok,
                   QStringLiteral("Kerovan README"));
    return false;
}

QString PromoText(qint16 n) { return stringTable().value(n); }

// The short words sit ten entries further on: n = 3 reads entry 13. The sum is an int, so it
// cannot overflow qint16.
QString PromoWord(qint16 n) { return stringTable().value(n + 10); }

}  // namespace shell

#include "Helpers.moc"
