// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/frame.h"

#include "platform/replaceable.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <optional>

#if JESTORAMA_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace platform {
namespace {

// What a window manager that cannot tell is assumed to draw: a generous title
// bar and thin borders.
constexpr QMargins kUsualFrame(4, 36, 4, 4);

struct FrameSource {
    using Signature = QMargins();
};

#if JESTORAMA_HAVE_XCB
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit items, empty when it is not set.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 4096), nullptr), &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// Device pixels: nullopt where this is no X11 session.
std::optional<QMargins> AskX11WindowManager()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (Property(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty())
        return QMargins(); // no window manager: no frame
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> supported = Property(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return kUsualFrame;

    // An unmapped window stands in for the program's windows, which all have
    // a fixed size (a window manager may leave the resize handle off those);
    // the window manager writes the frame it would give it.
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // WM_NORMAL_HINTS: flags (minimum and maximum size given), then the
    // minimum and maximum sizes at their places in the 18 fields.
    uint32_t hints[18] = {};
    hints[0] = 16 | 32;
    hints[5] = hints[7] = 100;
    hints[6] = hints[8] = 100;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    std::vector<uint32_t> frame;
    // A window manager answers within a few milliseconds, a starved one on a
    // busy machine later; one that does not answer at all costs a second once.
    for (int wait = 0; wait < 500 && frame.size() < 4; ++wait) {
        frame = Property(c, probe, extents, XCB_ATOM_CARDINAL);
        if (frame.size() < 4)
            QThread::msleep(2);
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    if (frame.size() < 4)
        return kUsualFrame;
    // Left, right, top, bottom.
    return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
}
#endif

QMargins AskWindowManager()
{
#if JESTORAMA_HAVE_XCB
    if (const std::optional<QMargins> device = AskX11WindowManager()) {
        // Qt lays out in logical pixels; a frame of device pixels is that much smaller.
        const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
        const auto logical = [ratio](int pixels) { return int(std::ceil(pixels / ratio)); };
        return QMargins(logical(device->left()), logical(device->top()), logical(device->right()),
                        logical(device->bottom()));
    }
#endif
    // Headless platforms draw no frames; any other desktop draws one of its own.
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("offscreen") || name == QLatin1String("minimal"))
        return QMargins();
    return kUsualFrame;
}

} // namespace

QMargins ExpectedFrameMargins()
{
    if (Replacement<FrameSource>())
        return Replacement<FrameSource>()();
    return AskWindowManager();
}

void SetFrameMarginsSource(std::function<QMargins()> source) { Replacement<FrameSource>() = std::move(source); }

} // namespace platform
