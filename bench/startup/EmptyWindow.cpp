// A yardstick of the start-up benchmark: a minimal Qt Widgets program that
// shows one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
