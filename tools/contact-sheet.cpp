// contact-sheet OUT.png [RATIO]: draws every picture of the shell onto one sheet, in the colours
// it is shown on, at the given device pixel ratio (default 1), so the art can be looked at.
// Run it with QT_QPA_PLATFORM=offscreen when there is no display.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "shell/ui/Pixmaps.h"

namespace {

const QColor kPaneBlue(33, 106, 180);

void draw(QPainter& p, const QString& name, int x, int y, qreal ratio, QSize size = {}) {
    p.drawPixmap(x, y, shell::pixmap(name, size, ratio));
}

void label(QPainter& p, int x, int y, const QString& text, QColor color = Qt::black) {
    p.setPen(color);
    p.drawText(x, y, text);
}

void drawSheet(QPainter& p, qreal ratio) {
    p.fillRect(0, 0, 1000, 1080, QColor(247, 247, 247));
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);

    // The top pane as the main window shows it: title strip, nine buttons, captions.
    const int paneW = 700;
    p.fillRect(0, 0, paneW, 74, kPaneBlue);
    p.fillRect(0, 0, paneW, 21, Qt::black);
    draw(p, "WinTitle", 2, 3, ratio);
    label(p, 20, 15, "Kerovan", Qt::white);
    draw(p, "WinClose", paneW - 16 - 3, 2, ratio);
    draw(p, "WinMiniature", paneW - 16 - 3 - 16 - 3, 2, ratio);
    const char* captions[] = {"준비",     "키보드연습", "단문연습", "장문연습", "게임",
                              "학습상황", "사용자설정", "추가하기", "종료"};
    for (int i = 0; i < 9; ++i) {
        const int x = 20 + i * 66;
        // Button 2 shows its pressed look (the open pane), button 5 its hover look.
        const QString look = i == 2 ? "P" : (i == 5 ? "U" : "");
        draw(p, QStringLiteral("Button%1%2").arg(i).arg(look), x, 24, ratio);
        label(p, x - 8, 72, QString::fromUtf8(captions[i]), Qt::white);
    }

    // Every button in its three looks on the pane's blue.
    p.fillRect(0, 84, paneW, 3 * 44 + 8, kPaneBlue);
    const char* looks[] = {"", "U", "P"};
    for (int l = 0; l < 3; ++l) {
        label(p, 4, 84 + 26 + l * 44, looks[l][0] ? looks[l] : "-", Qt::white);
        for (int i = 0; i < 9; ++i)
            draw(p, QStringLiteral("Button%1%2").arg(i).arg(looks[l]), 20 + i * 66, 90 + l * 44,
                 ratio);
    }

    // The marks.
    int y = 240;
    p.fillRect(0, y, paneW, 70, Qt::black);
    draw(p, "WinTitle", 10, y + 10, ratio);
    draw(p, "WinClose", 34, y + 10, ratio);
    draw(p, "WinMiniature", 58, y + 10, ratio);
    draw(p, "Miniature", 90, y + 10, ratio);
    draw(p, "kerovan-icon", 140, y + 3, ratio, QSize(64, 64));
    p.fillRect(220, y, 480, 70, QColor(247, 247, 247));
    draw(p, "Miniature", 230, y + 10, ratio);
    draw(p, "kerovan-icon", 280, y + 3, ratio, QSize(64, 64));
    draw(p, "WinTitle", 360, y + 10, ratio);
    p.fillRect(400, y, 300, 70, kPaneBlue);
    draw(p, "Miniature", 410, y + 10, ratio);
    draw(p, "WinTitle", 460, y + 10, ratio);
    draw(p, "kerovan-icon", 500, y + 3, ratio, QSize(64, 64));

    // A pane with its drop shadow, as the panes lay it out: body 568 x 320, strips at its edges.
    y = 330;
    p.fillRect(10, y, 568, 320, Qt::white);
    draw(p, "ShadowWidth", 10, y + 320, ratio);
    draw(p, "ShadowHeight", 10 + 568, y, ratio);
    label(p, 30, y + 30, "pane body with ShadowWidth and ShadowHeight");
    draw(p, "KEROVANSMALL", 30, y + 60, ratio);

    // The splash with the user list and its buttons where the chooser puts them.
    y = 670;
    draw(p, "Kerovan", 10, y, ratio);
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    p.drawRect(10 + 269, y + 207, 121 - 1, 20 - 1);
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(10 + 268, y + 227, 120 - 1, 20 - 1);
    p.drawRect(10 + 268, y + 250, 120 - 1, 20 - 1);
    label(p, 10 + 274, y + 221, "사용자");
    label(p, 10 + 300, y + 241, "확인(Enter)");
    label(p, 10 + 290, y + 264, "이용자 관리(U)");
    draw(p, "Kerovan", 420, y, ratio);
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: contact-sheet OUT.png [RATIO]");
        return 2;
    }
    const qreal ratio = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
    QImage sheet(QSize(qRound(830 * ratio), qRound(960 * ratio)), QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(ratio);
    {
        QPainter p(&sheet);
        drawSheet(p, ratio);
    }
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
