// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/placement.h"

#include "kit/controls.h"
#include "kit/layout.h"
#include "kit/placement.h"
#include "kit/zoom.h"
#include "platform/frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <functional>

namespace {

// Asked once: every framed window of the program gets the same kind of frame.
QMargins& announcedFrame()
{
    // Initialised on the first call only, so the platform is asked once, before any window has a
    // real frame to measure.
    static QMargins frame = platform::ExpectedFrameMargins();
    return frame;
}

// The real frame, as soon as one window has it.
QMargins& seenFrame()
{
    // Null until a FrameCheck records the first real frame; FrameMargins takes null to mean none
    // seen yet.
    static QMargins frame;
    return frame;
}

bool Framed(const QWidget* window) { return !window->windowFlags().testFlag(Qt::FramelessWindowHint); }

QMargins RealFrame(const QWidget* window)
{
    // Before the window manager frames the window, frameGeometry equals geometry and the margins
    // are null. Example: outer (100,100)–(420,340), inner (104,130)–(415,335) give 4, 30, 5, 5.
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// Where the frame goes, given the frame's size.
using Rule = std::function<QRect(const QSize& frameSize)>;

// Re-applies a window's rule once, when the window manager has framed the
// window and the real frame differs from the one it was placed with.
class FrameCheck : public QObject {
public:
    // Parented to the window, so it is deleted with it.
    explicit FrameCheck(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    void arm(Rule rule, const QMargins& assumed)
    {
        rule_ = std::move(rule);
        assumed_ = assumed;
        armed_ = true;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only a visible window's Move or Resize can show the real frame; every event still passes
        // on.
        if (!armed_ || (event->type() != QEvent::Move && event->type() != QEvent::Resize) || !window_->isVisible())
            return false;
        const QMargins real = RealFrame(window_);
        if (real.isNull())
            return false; // not framed yet
        // Disarmed before moving, so the Move event that move() sends does not apply the rule
        // again.
        armed_ = false;
        seenFrame() = real;
        if (real != assumed_) {
            // The rule gets the client size grown by the real frame, as Place gave it the assumed
            // one.
            const QRect frame = rule_(window_->size().grownBy(real));
            if (frame.topLeft() != window_->frameGeometry().topLeft())
                window_->move(frame.topLeft());
        }
        return false;
    }

private:
    QWidget* window_;
    Rule rule_;
    QMargins assumed_;
    bool armed_ = false;
};

void Place(QWidget* window, Rule rule)
{
    const QMargins frame = FrameMargins(window);
    // For a top-level window, move() sets the frame's top left, so the rule's corner is used as it
    // is.
    window->move(rule(window->size().grownBy(frame)).topLeft());
    if (!Framed(window))
        return;
    FrameCheck* check = nullptr;
    // A window placed again re-arms its one FrameCheck instead of gaining a second filter.
    for (QObject* child : window->children())
        if ((check = dynamic_cast<FrameCheck*>(child)))
            break;
    if (!check)
        check = new FrameCheck(window);
    check->arm(std::move(rule), frame);
}

} // namespace

void ChooseWindowZoom()
{
    const QSize area = PrimaryArea().size();
    SetWindowZoom(ChooseZoom(qgetenv("JESTORAMA_ZOOM"), announcedFrame(), area));
    // The About window's zoom is capped at the windows' zoom just set.
    SetAboutZoom(FitZoom(QSize(kAboutWidth, kAboutHeight), announcedFrame(), area, WindowZoom()));
    ApplyZoomToStyle();
}

QMargins FrameMargins(const QWidget* window)
{
    if (!Framed(window))
        return QMargins();
    const QMargins real = RealFrame(window);
    if (!real.isNull())
        return real;
    // Before this window is framed: another window's real frame if one has been seen, otherwise
    // the announced one.
    return seenFrame().isNull() ? announcedFrame() : seenFrame();
}

QRect AvailableArea(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    // A point on no screen falls back to the primary screen's area.
    return screen ? screen->availableGeometry() : PrimaryArea();
}

QRect PrimaryArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void PlaceWindow(QWidget* window, const QPoint& frameTopLeft)
{
    Place(window, [frameTopLeft](const QSize& frameSize) {
        const QRect wanted(frameTopLeft, frameSize);
        return MovedInside(wanted, AvailableArea(wanted.center()));
    });
}

void CentreWindow(QWidget* window)
{
    Place(window, [](const QSize& frameSize) {
        const QRect area = PrimaryArea();
        // Centring a frame larger than the area puts its top left outside; MovedInside brings that
        // corner back in.
        return MovedInside(QRect(CentredIn(frameSize, area), frameSize), area);
    });
}
