// The yardstick for start-up time and memory: a bare Qt program with one line
// of text in its window, the least any program that shows text loads and draws.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(500, 200);
    QLabel line(QStringLiteral("Version 4.0.0"), &window);
    line.move(5, 113);
    window.show();
    return QApplication::exec();
}
