// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/session.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler gHandlerBefore = nullptr;
std::vector<HeldMessage> gHeldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The toolkit's last word when no window-system platform could start.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", kNoDisplayLine);
        std::_Exit(1);
    }
    gHeldMessages.push_back({type, context.category, text});
    if (type == QtFatalMsg)
        EndPlatformStartWatch(); // hands it on, and the toolkit aborts as it would have
}

} // namespace

void WatchPlatformStart() { gHandlerBefore = qInstallMessageHandler(holdMessage); }

void EndPlatformStartWatch()
{
    qInstallMessageHandler(gHandlerBefore);
    const std::vector<HeldMessage> held = std::move(gHeldMessages);
    gHeldMessages.clear();
    for (const HeldMessage& message : held) {
        const char* category = message.category.isNull() ? nullptr : message.category.constData();
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, category), message.text);
    }
}

} // namespace platform
