// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's name and version, its folder, and paths below that folder.
#include "platform/version.h"

#include <QString>

inline constexpr char AppTitle[] = "Jestorama";

// The program's folder, without a trailing separator. Set once at start-up.
extern QString gAppPath;

// A path below the program folder, written with "\" as in the catalogue and
// data formats, turned into a full path with the platform's separator.
QString AppFilePath(const QString& relative);
// The same relative path as the user sees it in messages: "\data\cat7.dat"
// becomes "/data/cat7.dat" on Linux.
QString ShownRelativePath(const QString& relative);
