// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saying to a screen reader what a window now shows. Orca leaves a label's
// changes unsaid; what it speaks every time, without a role word, is a
// notification that shows inside a status bar. Each window that speaks gets
// such a pair of its own, which paints nothing.
class QString;
class QWidget;

// Has a screen reader speak the text, as said by the given window.
void Announce(QWidget* window, const QString& text);
// The text the window last said; empty when it has said nothing.
QString LastAnnouncement(const QWidget* window);
