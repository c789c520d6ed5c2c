// A bare Qt program that shows one empty window: it draws no text, so it shows
// what start-up and memory are before any font is loaded.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(500, 200);
    window.show();
    return QApplication::exec();
}
