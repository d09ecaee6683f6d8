#include "app/access.h"

#include "app/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// Dynamic properties that tell the interface factory what a widget is to readers.
constexpr char kButtonProperty[] = "jestoramaReaderButton";
constexpr char kHiddenProperty[] = "jestoramaReaderHidden";
constexpr char kFilterProperty[] = "jestoramaReaderFilter";
constexpr char kValueProperty[] = "jestoramaReaderValue";

// Until the first key press the mouse is assumed: no mark at start-up.
bool gMarksShown = false;
constexpr char kRingName[] = "jestoramaFocusRing";
QPointer<QWidget> gParked;

// A clickable picture or label as a reader meets it: a button with Press.
class ButtonAccess : public QAccessibleWidget {
public:
    explicit ButtonAccess(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        // Without a name of its own the control is named by what it shows.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Queued, as a button's own press is: the reader's call returns at
        // once even when the click starts a spin that runs for seconds.
        auto* label = static_cast<ClickLabel*>(widget());
        QTimer::singleShot(0, label, [label] {
            if (label->isEnabled())
                label->click();
        });
    }
};

// A window or container that leaves out the controls readers need not meet.
class ContainerAccess : public QAccessibleWidget {
public:
    explicit ContainerAccess(QWidget* widget)
        : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client)
    {
    }

    int childCount() const override { return int(listed().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QObjectList children = listed();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(listed().indexOf(child->object())) : -1;
    }

private:
    QObjectList listed() const
    {
        QObjectList children;
        for (QObject* object : widget()->children()) {
            const auto* w = qobject_cast<QWidget*>(object);
            if (w && !w->isWindow() && !w->property(kHiddenProperty).toBool())
                children << object;
        }
        return children;
    }
};

// A caption read together with its value.
class RowAccess : public QAccessibleWidget {
public:
    explicit RowAccess(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* value = qobject_cast<const QLabel*>(widget()->property(kValueProperty).value<QObject*>());
        return CaptionAndValue(static_cast<const QLabel*>(widget())->text(), value ? value->text() : QString());
    }
};

QAccessibleInterface* readerFactory(const QString& classname, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Decided once, for the most derived class.
    if (!widget || classname != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (widget->property(kButtonProperty).toBool())
        return new ButtonAccess(widget);
    if (widget->property(kValueProperty).isValid())
        return new RowAccess(widget);
    // The program's windows derive from QWidget directly; readers should meet
    // them as windows, not as anonymous panes.
    const bool programWindow = widget->isWindow() && object->metaObject()->superClass() == &QWidget::staticMetaObject;
    if (programWindow || widget->property(kFilterProperty).toBool())
        return new ContainerAccess(widget);
    return nullptr;
}

// A ring laid over a window's standard control that has the focus. It lets
// the mouse through and paints nothing else.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QLatin1String(kRingName));
        HideFromReaders(this);
        hide();
        connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
    }

    void follow()
    {
        QWidget* focus = QApplication::focusWidget();
        const bool standard = focus && focus->window() == window() && focus->isVisible() &&
                              !qobject_cast<ClickLabel*>(focus) && focus != window();
        if (!standard || !gMarksShown) {
            hide();
            return;
        }
        constexpr int kMargin = 3;
        setGeometry(QRect(focus->mapTo(window(), QPoint(0, 0)), focus->size()).adjusted(-kMargin, -kMargin, kMargin, kMargin));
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
        return false;
    }
};

// Qt makes a widget's interface as soon as the widget reports a change (a
// label's text, say), and keeps it: one made before the widget was marked
// is dropped, so that the next reader's query makes the marked one.
void renew(QWidget* widget)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void installOnce()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(readerFactory);
    qApp->installEventFilter(new FocusMarkWatch(qApp));
}

} // namespace

void MakeKeyButton(ClickLabel* control, const QString& name, bool inTabChain)
{
    installOnce();
    control->setProperty(kButtonProperty, true);
    control->setAccessibleName(name);
    // Tab, not the mouse, moves the focus to it: a click leaves the focus
    // where the keys put it.
    control->setFocusPolicy(inTabChain ? Qt::TabFocus : Qt::NoFocus);
    renew(control);
}

void MarkStandardFocus(QWidget* window)
{
    installOnce();
    new FocusRing(window);
}

void HideFromReaders(QWidget* control)
{
    installOnce();
    control->setProperty(kHiddenProperty, true);
    if (QWidget* parent = control->parentWidget()) {
        parent->setProperty(kFilterProperty, true);
        renew(parent);
    }
}

void ReadAsPane(QWidget* container)
{
    installOnce();
    container->setProperty(kFilterProperty, true);
    renew(container);
}

void ReadWithValue(QLabel* caption, QLabel* value)
{
    HideFromReaders(value);
    caption->setProperty(kValueProperty, QVariant::fromValue<QObject*>(value));
    renew(caption);
}

QString CaptionAndValue(const QString& caption, const QString& value)
{
    const QString name = caption.trimmed();
    return name.endsWith(u':') ? name + u' ' + value : name + QStringLiteral(": ") + value;
}

bool ClickFocused(QWidget* window)
{
    auto* control = qobject_cast<ClickLabel*>(window->focusWidget());
    if (!control || !control->property(kButtonProperty).toBool() || !control->isEnabled())
        return false;
    control->click();
    return true;
}

bool FocusMarksShown() { return gMarksShown; }

void PaintFocusMark(QWidget* control)
{
    QPainter painter(control);
    painter.setRenderHint(QPainter::Antialiasing);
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
        window->setFocus(Qt::OtherFocusReason);
        gParked = control;
    }
    control->setEnabled(enabled);
    if (enabled && gParked == control) {
        gParked = nullptr;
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
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, key == Qt::Key_Enter ? Qt::Key_Return : key);
}

bool RunKey(std::span<const KeyBinding> table, const QKeyEvent& event)
{
    const QKeyCombination key = TableKey(event);
    for (const KeyBinding& binding : table) {
        if (binding.key == key && (!binding.when || binding.when())) {
            binding.run();
            return true;
        }
    }
    return false;
}
