// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/keys.h"

#include "kit/controls.h"
#include "kit/readers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Until the first key press the mouse is assumed: no mark at start-up.
bool gMarksShown = false;
// Name by which showMarks finds a window's ring among its direct children; MarkStandardFocus gives
// each window one.
constexpr char kRingName[] = "jestoramaFocusRing";
// The control SetEnabledKeepingFocus took the focus from while disabling it, to give it back
// later; only one is held at a time, and the QPointer turns null if that control is destroyed.
QPointer<QWidget> gParked;

// A ring laid over a window's standard control that has the focus. It lets
// the mouse through and paints nothing else.
class FocusRing : public QWidget {
public:
    // A child of the window, so it lies over the window's controls and is destroyed with it.
    explicit FocusRing(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QLatin1String(kRingName));
        HideFromReaders(this);
        hide();
        // Every focus change in the program reaches every ring, so follow checks that the focus is
        // in its own window.
        connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
    }

    void follow()
    {
        QWidget* focus = QApplication::focusWidget();
        // Click labels paint their own mark, and the window holding the focus itself (as after
        // HideKeepingFocus) is no control: neither gets the ring.
        const bool standard = focus && focus->window() == window() && focus->isVisible() &&
                              !qobject_cast<ClickLabel*>(focus) && focus != window();
        if (!standard || !gMarksShown) {
            hide();
            return;
        }
        constexpr int kMargin = 3;
        // The control's rectangle in window coordinates, grown by 3 on each side: a 100x20 control
        // at (50,40) gives a ring at (47,37) of 106x26, so the mark painted inside it clears the
        // control.
        setGeometry(QRect(focus->mapTo(window(), QPoint(0, 0)), focus->size()).adjusted(-kMargin, -kMargin, kMargin, kMargin));
        // Raised so that controls made after the ring do not cover it.
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { PaintFocusMark(this); }
};

void showMarks(bool shown)
{
    if (gMarksShown == shown)
        return;
    gMarksShown = shown;
    // Only the focused control shows a mark, so only it and its window's ring need repainting.
    if (QWidget* focus = QApplication::focusWidget()) {
        focus->update();
        if (QWidget* ring = focus->window()->findChild<QWidget*>(QLatin1String(kRingName), Qt::FindDirectChildrenOnly))
            static_cast<FocusRing*>(ring)->follow();
    }
}

// Keys show the focus mark, the mouse hides it.
class FocusMarkWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            showMarks(true);
        else if (event->type() == QEvent::MouseButtonPress)
            showMarks(false);
        // False lets every key and mouse press go on to its target.
        return false;
    }
};

} // namespace

void WatchFocusMarks()
{
    static bool installed = false;
    // One filter serves the whole program, however many windows call this; without a QApplication
    // there is nothing to install it on.
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new FocusMarkWatch(qApp));
}

void MarkStandardFocus(QWidget* window)
{
    WatchFocusMarks();
    new FocusRing(window);
}

bool ClickFocused(QWidget* window)
{
    auto* control = qobject_cast<ClickLabel*>(window->focusWidget());
    // Only an enabled click label that IsKeyButton accepts is pressed; any other focus leaves the
    // key to the caller.
    if (!control || !IsKeyButton(control) || !control->isEnabled())
        return false;
    control->click();
    return true;
}

bool FocusMarksShown() { return gMarksShown; }

void PaintFocusMark(QWidget* control)
{
    QPainter painter(control);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 5-wide dark pen, so the whole stroke stays inside the ring widget.
    const QRectF ring = QRectF(control->rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    // A dark edge round a bright line: visible on the light and the dark
    // parts of the wheel alike.
    painter.setPen(QPen(QColor(20, 20, 20), 5));
    painter.drawRoundedRect(ring, 6, 6);
    painter.setPen(QPen(QColor(255, 214, 0), 2.5));
    painter.drawRoundedRect(ring, 6, 6);
}

void SetEnabledKeepingFocus(QWidget* control, bool enabled)
{
    QWidget* window = control->window();
    if (!enabled && window->focusWidget() == control) {
        // The focus is moved to the window before the control is disabled.
        window->setFocus(Qt::OtherFocusReason);
        gParked = control;
    }
    control->setEnabled(enabled);
    if (enabled && gParked == control) {
        gParked = nullptr;
        // The focus is given back only while it still rests on the window or nowhere.
        if (window->focusWidget() == window || !window->focusWidget())
            control->setFocus(Qt::OtherFocusReason);
    }
}

void HideKeepingFocus(QWidget* control)
{
    QWidget* window = control->window();
    QWidget* focus = window->focusWidget();
    if (focus && (focus == control || control->isAncestorOf(focus)))
        window->setFocus(Qt::OtherFocusReason);
    control->hide();
}

QKeyCombination TableKey(const QKeyEvent& event)
{
    const auto key = Qt::Key(event.key());
    // Modifiers lose the keypad flag, so a keypad key matches the same rows as the main one.
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, key == Qt::Key_Enter ? Qt::Key_Return : key);
}

bool RunKey(std::span<const KeyBinding> table, const QKeyEvent& event)
{
    const QKeyCombination key = TableKey(event);
    for (const KeyBinding& binding : table) {
        // The first matching row wins; a row with no condition always applies.
        if (binding.key == key && (!binding.when || binding.when())) {
            binding.run();
            return true;
        }
    }
    return false;
}
