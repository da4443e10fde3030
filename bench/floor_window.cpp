// The floor for the start-up figures: the least a Qt Widgets program with one text box costs.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setCentralWidget(new QLineEdit(&window));
    window.resize(400, 120);
    window.show();
    return QApplication::exec();
}
