// The floor for the start-up, memory and latency figures: the least a Qt Widgets program that
// looks like Kerovan's main window costs. It has the main window's size, no window-manager frame,
// the four faces the program draws with (NanumGothic and NanumGothicCoding, each regular and
// bold, the bold ones for a Latin title and name as in the program), Hangul and Latin captions,
// a row of buttons and a focused line edit. It measures its
// keys with the program's own latency probe when KEROVAN_LATENCY_LOG names a log.
#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "shell/ui/LatencyProbe.h"

namespace {

QFont face(const char* family, int pixels, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto latencyProbe = shell::LatencyProbe::fromEnvironment();
    QApplication::setFont(face("NanumGothic", 12));

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Kerovan floor"));
    auto* layout = new QVBoxLayout(&window);

    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Kerovan"), &window);
    title->setFont(face("NanumGothic", 12, true));
    titleRow->addWidget(title, 1);
    auto* user = new QLabel(QStringLiteral("tester"), &window);
    user->setFont(face("NanumGothicCoding", 16, true));
    titleRow->addWidget(user);
    layout->addLayout(titleRow);

    auto* buttons = new QHBoxLayout;
    for (const char* caption :
         {"준비", "키보드연습", "단문연습", "장문연습", "게임", "학습상황", "사용자설정", "종료"}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &window);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(0);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    auto* example =
        new QLabel(QStringLiteral("밤 열한 시 오십 분, the last bus came at 11:50."), &window);
    example->setFont(face("NanumGothicCoding", 18));
    layout->addWidget(example);
    auto* box = new QLineEdit(&window);
    box->setFont(face("NanumGothicCoding", 18));
    layout->addWidget(box);
    // Enter starts a new line, as a practice box is emptied when its line is done.
    QObject::connect(box, &QLineEdit::returnPressed, box, &QLineEdit::clear);

    auto* status = new QGridLayout;
    const char* cells[][2] = {
        {"전체", "00:00:00"}, {"속  도", "0"}, {"과정", "00:00:00"}, {"정확도", "100%"}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            auto* cell = new QLabel(QString::fromUtf8(cells[i][j]), &window);
            cell->setFont(face("NanumGothicCoding", 12));
            status->addWidget(cell, i / 2, (i % 2) * 2 + j);
        }
    }
    layout->addLayout(status);
    layout->addStretch(1);

    window.setFixedSize(670, 450);
    window.show();
    window.activateWindow();
    box->setFocus();
    return QApplication::exec();
}
