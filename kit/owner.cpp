// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/owner.h"

#include <cassert>

namespace {

QPointer<QWidget> gOwner;
std::function<void(QWidget&)> gMade;

} // namespace

void RegisterWindowOwner(QWidget* owner)
{
    gOwner = owner;
    // Withdrawing the owner also drops the callback, so no window made later is reported.
    if (!owner)
        gMade = nullptr;
}

QWidget& WindowOwner()
{
    // OwnedWindow makes each window as the owner's child, so the owner must be registered first.
    assert(gOwner && "the owning window exists before any window it owns");
    return *gOwner;
}

void SetWindowMade(std::function<void(QWidget&)> made) { gMade = std::move(made); }

void TellWindowMade(QWidget& window)
{
    if (gMade)
        gMade(window);
}
