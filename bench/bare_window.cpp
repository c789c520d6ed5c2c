// The yardstick for start-up time and memory: a bare Qt program that shows one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(500, 200);
    window.show();
    return QApplication::exec();
}
