// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/readers.h"

#include "kit/controls.h"
#include "kit/keys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>

namespace {

// Dynamic properties that tell the interface factory what a widget is to readers.
constexpr char kButtonProperty[] = "jestoramaReaderButton";
constexpr char kHiddenProperty[] = "jestoramaReaderHidden";
constexpr char kFilterProperty[] = "jestoramaReaderFilter";
constexpr char kValueProperty[] = "jestoramaReaderValue";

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
}

} // namespace

void MakeKeyButton(ClickLabel* control, const QString& name, bool inTabChain)
{
    installOnce();
    // Its focus mark shows once a key is pressed.
    WatchFocusMarks();
    control->setProperty(kButtonProperty, true);
    control->setAccessibleName(name);
    // Tab, not the mouse, moves the focus to it: a click leaves the focus
    // where the keys put it.
    control->setFocusPolicy(inTabChain ? Qt::TabFocus : Qt::NoFocus);
    renew(control);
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

bool IsKeyButton(const QWidget* control) { return control->property(kButtonProperty).toBool(); }

QString CaptionAndValue(const QString& caption, const QString& value)
{
    const QString name = caption.trimmed();
    return name.endsWith(u':') ? name + u' ' + value : name + QStringLiteral(": ") + value;
}

