// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop.h"

#include "platform/appinfo.h"
#include "platform/services.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

void showMessageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(AppTitle), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void endNow(int status)
{
    // At once, even from inside a nested event loop: hide every window and
    // leave without running anything else.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

void InstallDesktopServices()
{
    SetMessageHandler(showMessageBox);
    SetEndHandler(endNow);
}

} // namespace platform
