// A white window with an overlay above it, redrawn on commands read from stdin: "rect" paints a
// grey square in the overlay's middle with the rest cleared, "disc" a grey disc with smoothed
// edges there, "clear" clears it all. Each command
// is answered with "done" once flushed; the X11 tests take screenshots in between.
#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWidget>
#include <cstdio>
#include <iostream>
#include <string>

#include "framework/color.h"
#include "kit/cg_context.h"
#include "kit/overlay_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    QWidget background;
    background.setWindowFlags(Qt::FramelessWindowHint);
    background.setStyleSheet("background: white");
    background.setGeometry(0, 0, 240, 240);
    background.show();

    kit::OverlayWindowMBS overlay;
    if (overlay.Create(40, 40, 160, 160) != 0) return 2;
    overlay.Show();
    kit::CGContextMBS& context = overlay.Context();
    context.SetFillColor(framework::RGB(64, 64, 64, 0));

    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string command;
        if (!std::getline(std::cin, command) || command == "quit") {
            QApplication::quit();
            return;
        }
        context.ClearRect(kit::CGMakeRectMBS(0, 0, 160, 160));
        if (command == "rect") {
            context.BeginPath();
            context.MoveToPoint(60, 60);
            context.AddLineToPoint(100, 60);
            context.AddLineToPoint(100, 100);
            context.AddLineToPoint(60, 100);
            context.FillPath();
        } else if (command == "disc") {
            context.BeginPath();
            context.MoveToPoint(130, 80);
            context.AddQuadCurveToPoint(130, 130, 80, 130);
            context.AddQuadCurveToPoint(30, 130, 30, 80);
            context.AddQuadCurveToPoint(30, 30, 80, 30);
            context.AddQuadCurveToPoint(130, 30, 130, 80);
            context.FillPath();
        }
        context.Flush();
        std::cout << "done" << std::endl;
    });
    std::cout << "ready" << std::endl;
    return QApplication::exec();
}
