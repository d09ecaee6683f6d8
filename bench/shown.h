// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Knowing when a window is on screen: its native window's first expose event.
// Qt paints a widget window while handling that event, so once it has been
// handled the window is shown and drawn.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

// Watches every event of the application (so it can be installed before the
// widget has a native window) and calls done once, right after the widget's
// window has been exposed and painted.
class ShownWatcher : public QObject {
public:
    ShownWatcher(QWidget& widget, std::function<void()> done) : widget_(widget), done_(std::move(done))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ShownWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!shown_ && event->type() == QEvent::Expose && watched == widget_.windowHandle() &&
            widget_.windowHandle()->isExposed()) {
            shown_ = true;
            // Queued, so the expose event is handled (and the window painted) first.
            QTimer::singleShot(0, this, [this] {
                if (done_)
                    done_();
            });
        }
        return false;
    }

private:
    QWidget& widget_;
    std::function<void()> done_;
    bool shown_ = false;
};

// The offscreen platform warns at every raise(); the figures raise windows
// thousands of times. Other messages pass on as before.
inline void QuietenRaise()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message == QLatin1String("This plugin does not support raise()"))
            return;
        if (previous)
            previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

// Shows the widget and runs the event loop until it is exposed and painted.
// Returns at once when it is already on screen.
inline void ShowAndWait(QWidget& widget)
{
    if (widget.isVisible() && widget.windowHandle() && widget.windowHandle()->isExposed())
        return;
    bool painted = false;
    ShownWatcher watcher(widget, [&painted] { painted = true; });
    widget.show();
    widget.raise();
    const QDeadlineTimer deadline(10000);
    while (!painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (deadline.hasExpired()) {
            std::fputs("bench: a window was never shown\n", stderr);
            std::abort();
        }
    }
}

} // namespace bench
