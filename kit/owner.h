// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window that owns every other window of the program. The owned windows
// are created hidden on first use, as its children, and destroyed with it;
// afterwards they are only shown and hidden. Each window's header declares
// its own accessor, which is this template at work.
#include <QPointer>
#include <QWidget>

#include <functional>

// The owning window's constructor registers it, its destructor withdraws it.
void RegisterWindowOwner(QWidget* owner);
QWidget& WindowOwner();

// Called with each owned window right after it is made: where the owner
// connects to the signals of the windows it opens.
void SetWindowMade(std::function<void(QWidget&)> made);
void TellWindowMade(QWidget& window);

template <typename Window>
Window& OwnedWindow()
{
    static QPointer<Window> window;
    if (!window) {
        window = new Window(&WindowOwner());
        TellWindowMade(*window);
    }
    return *window;
}
