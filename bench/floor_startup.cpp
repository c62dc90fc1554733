// The floor of start-up, in plain Qt 6: a window with a menu bar and two push buttons, and a
// translucent tool window above it. Used by startup.sh.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor window");
    QMenu* menu = window.menuBar()->addMenu("Check for Update");
    menu->addAction("Check Now");
    menu->addAction("About...");
    auto* content = new QWidget;
    auto* advice = new QPushButton("Advice", content);
    advice->setGeometry(50, 340, 80, 24);
    auto* fortune = new QPushButton("Fortune", content);
    fortune->setGeometry(210, 340, 80, 24);
    window.setCentralWidget(content);
    window.setGeometry(150, 150, 340, 382);

    QWidget overlay(&window, Qt::Tool | Qt::FramelessWindowHint);
    overlay.setAttribute(Qt::WA_TranslucentBackground);
    overlay.setGeometry(170, 170, 300, 300);

    window.show();
    overlay.show();
    return QApplication::exec();
}
