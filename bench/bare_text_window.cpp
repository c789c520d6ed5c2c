// A second yardstick: the bare Qt program with one line of text in its window,
// which is what it takes for any window to load the fonts and draw text.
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
