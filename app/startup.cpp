// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/forms.h"
#include "app/frmmain.h"
#include "app/frmmaincontrols.h"
#include "content/entry.h"
#include "platform/arguments.h"

Switches gSwitches;
std::int16_t gSwitchCount = 0;

std::int16_t SplitCommandLine(Switches& switches)
{
    return SplitCommandLine(switches, platform::CommandLineText());
}

void SetContentMode(bool adult)
{
    gAdultMode = adult;
    ControlsOf(MainForm()).lblVersion->setText(adult ? QStringLiteral("Adult Version") : QStringLiteral("Kids Version"));
}

void ApplySwitch(int i)
{
    // Applying a switch only sets a flag and a caption; nothing here can fail,
    // so "Global switch error(s) - " has no cause to be shown.
    const QString& argument = gSwitches[std::size_t(i)];
    if (argument == QLatin1String("/full"))
        SetContentMode(true);
    else if (argument == QLatin1String("/kids"))
        SetContentMode(false);
}
