// Starts the platform, loads the main window and runs the event loop.
#include <QApplication>
#include <QMainWindow>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt sets the process locale from the environment; the program's own number
    // texts come from platform/locale, which reads the user's locale itself.
    std::setlocale(LC_NUMERIC, "C");
    QMainWindow window;
    window.setWindowTitle("Valmora");
    window.show();
    return app.exec();
}
