// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

constexpr char kBarName[] = "jestoramaSpeechBar";
constexpr char kNoteName[] = "jestoramaSpeech";

// Gives a plain QWidget whatever accessible role is passed in, so the pair can be reported as a
// status bar and a notification.
class RoleAccess : public QAccessibleWidget {
public:
    RoleAccess(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// Qt asks every installed factory for an interface; this one answers only for exact QWidget
// instances named like the bar or the note, and returns null otherwise, leaving all other objects
// to Qt's own interfaces.
QAccessibleInterface* speechFactory(const QString& classname, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || classname != QLatin1String("QWidget"))
        return nullptr;
    if (object->objectName() == QLatin1String(kBarName))
        return new RoleAccess(widget, QAccessible::StatusBar);
    if (object->objectName() == QLatin1String(kNoteName))
        return new RoleAccess(widget, QAccessible::Notification);
    return nullptr;
}

QWidget* findNote(const QWidget* window)
{
    return window->findChild<QWidget*>(QLatin1String(kNoteName));
}

// A point-sized pair under every other control of the window.
QWidget* noteOf(QWidget* window)
{
    if (QWidget* note = findNote(window))
        return note;
    // The factory is installed once per process, the first time any window needs a note, and
    // before the bar and note are made.
    static const bool installed = [] {
        QAccessible::installFactory(speechFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // One pixel at the corner and lowered, so the window's other controls cover it.
    auto* bar = new QWidget(window);
    bar->setObjectName(QLatin1String(kBarName));
    bar->setGeometry(0, 0, 1, 1);
    bar->lower();
    bar->show();
    auto* note = new QWidget(bar);
    note->setObjectName(QLatin1String(kNoteName));
    note->setGeometry(0, 0, 1, 1);
    return note;
}

} // namespace

void Announce(QWidget* window, const QString& text)
{
    QWidget* note = noteOf(window);
    // A reader speaks the notification each time it comes to show.
    note->hide();
    note->setAccessibleName(text);
    note->show();
}

QString LastAnnouncement(const QWidget* window)
{
    const QWidget* note = findNote(window);
    return note ? note->accessibleName() : QString();
}
