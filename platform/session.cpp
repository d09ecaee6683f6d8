#include "platform/session.h"

#include <QtGlobal>

namespace platform {

SessionEnvironment CurrentSessionEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
}

QByteArray ChooseQtPlatform(const SessionEnvironment& env)
{
    if (!env.qtPlatform.isEmpty())
        return {};
    const bool wayland = env.sessionType == "wayland" || !env.waylandDisplay.isEmpty();
    if (!wayland)
        return {};
    // Qt tries the platforms in order and takes the first that starts.
    return env.display.isEmpty() ? QByteArray("wayland") : QByteArray("xcb;wayland");
}

bool RequestQtPlatform()
{
    const QByteArray choice = ChooseQtPlatform(CurrentSessionEnvironment());
    return !choice.isEmpty() && qputenv("QT_QPA_PLATFORM", choice);
}

void WithdrawQtPlatformRequest() { qunsetenv("QT_QPA_PLATFORM"); }

} // namespace platform
