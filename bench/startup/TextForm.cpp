// The second yardstick of the start-up benchmark: a minimal Qt Widgets form
// that shows text, as every window of the program does: a menu bar, two
// labels, a text box and a drop-down list. Against the empty window it pays
// the start-up of the fonts, the text layout and the style's controls.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Form");
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("E&xit", &app, &QApplication::quit);
    auto* client = new QWidget(&window);
    auto* grid = new QGridLayout(client);
    grid->addWidget(new QLabel("Span length"), 0, 0);
    grid->addWidget(new QLineEdit("6000"), 0, 1);
    grid->addWidget(new QLabel("Concrete"), 1, 0);
    auto* grade = new QComboBox;
    grade->addItems({"C20/25", "C25/30", "C30/37", "C35/45"});
    grid->addWidget(grade, 1, 1);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
