#include "platform/services.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

MessageHandler& messageHandler()
{
    static MessageHandler handler;
    return handler;
}

EndHandler& endHandler()
{
    static EndHandler handler;
    return handler;
}

} // namespace

void ShowMessage(const QString& text)
{
    if (messageHandler()) {
        messageHandler()(text);
        return;
    }
    std::fprintf(stderr, "Jestorama: %s\n", text.toLocal8Bit().constData());
}

void EndProgram()
{
    if (endHandler()) {
        endHandler()();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void SetMessageHandler(MessageHandler handler) { messageHandler() = std::move(handler); }
void SetEndHandler(EndHandler handler) { endHandler() = std::move(handler); }

} // namespace platform
