// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services.h"

#include "platform/replaceable.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Each tag type keys its own Replacement slot, and its Signature matches the handler type its
// setter takes.
struct Message {
    using Signature = void(const QString&);
};
struct ProgramEnd {
    using Signature = void(int);
};

} // namespace

void ShowMessage(const QString& text)
{
    if (Replacement<Message>()) {
        Replacement<Message>()(text);
        return;
    }
    // Without a handler the text goes to standard error in the local 8-bit encoding.
    std::fprintf(stderr, "Jestorama: %s\n", text.toLocal8Bit().constData());
}

void EndProgram(int status)
{
    if (Replacement<ProgramEnd>()) {
        // A replaced end returns, so the caller goes on running.
        Replacement<ProgramEnd>()(status);
        return;
    }
    // _Exit skips atexit handlers and the flushing of stdio streams, so every open output stream
    // is flushed first.
    std::fflush(nullptr);
    std::_Exit(status);
}

void SetMessageHandler(MessageHandler handler) { Replacement<Message>() = std::move(handler); }
void SetEndHandler(EndHandler handler) { Replacement<ProgramEnd>() = std::move(handler); }

} // namespace platform
