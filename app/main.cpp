// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmmain.h"
#include "kit/placement.h"
#include "packaging/installdirs.h"
#include "platform/arguments.h"
#include "platform/desktop.h"
#include "platform/heap.h"
#include "platform/session.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::PrepareHeap();
    // The switches are read from the arguments as typed; the toolkit sees the
    // program name only, so none of its own options can be taken out of the
    // count or obeyed (the display still comes from the environment).
    platform::KeepArguments(argc, argv);
    int toolkitArgc = argc > 0 ? 1 : 0;
    char* toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    const bool platformRequested = platform::RequestQtPlatform();
    platform::WatchPlatformStart();
    QApplication app(toolkitArgc, toolkitArgv);
    platform::EndPlatformStartWatch();
    if (platformRequested)
        platform::WithdrawQtPlatformRequest();
    QApplication::setApplicationName(QStringLiteral("Jestorama"));
    // The desktop matches the windows to the menu entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    platform::InstallDesktopServices();
    ChooseWindowZoom();
    frmMain main;
    main.Form_Load();
    main.show();
    return QApplication::exec();
}
