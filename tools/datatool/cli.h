// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of jestorama-data: parses the arguments, runs one command
// and reports on the two streams it is given.
#include <QIODevice>
#include <QStringList>

namespace datatool {

enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

// args without the program name. Errors go to err as one line starting
// "jestorama-data: ".
int RunDataTool(const QStringList& args, QIODevice& out, QIODevice& err);

QString UsageText();

} // namespace datatool
