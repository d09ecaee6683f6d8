// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peer of the program's start-up: the least a Qt Widgets program does to
// show a window of the main window's size (at JESTORAMA_ZOOM where that is
// set, as the program would take it), then quit.
#include "bench/shown.h"
#include "kit/layout.h"
#include "kit/zoom.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetWindowZoom(ParseZoomOverride(qgetenv("JESTORAMA_ZOOM")).value_or(1.0));
    QWidget window;
    window.setFixedSize(Px(kMainWidth), Px(kMainHeight));
    bench::ShownWatcher quitWhenShown(window, [] { QCoreApplication::quit(); });
    window.show();
    return QApplication::exec();
}
