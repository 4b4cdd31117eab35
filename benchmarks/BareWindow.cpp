// The floor for start-up time and memory: the least Qt window with a menu and a table.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.setCentralWidget(new QTableWidget(5, 5));
    window.resize(600, 440);
    window.show();
    return QApplication::exec();
}
