// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolder.h"

#include "platform/programplace.h"
#include "platform/replaceable.h"

namespace platform {
namespace {

// Tag type whose Signature gives Replacement a slot for a function returning the folder; the slot
// stays empty until SetProgramFolder fills it.
struct ProgramFolderSource {
    using Signature = QString();
};

} // namespace

QString ProgramFolder()
{
    // The replacement is checked on every call, so installing or emptying it takes effect at once;
    // otherwise the folder is looked up anew each time.
    return Replacement<ProgramFolderSource>() ? Replacement<ProgramFolderSource>()() : RunningProgramPlace().folder;
}

void SetProgramFolder(std::function<QString()> source) { Replacement<ProgramFolderSource>() = std::move(source); }

} // namespace platform
