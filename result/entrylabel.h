// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The entry text of the result window. It clips to its height like any label,
// but never shows a line cut in half, and at a riddle's covered height it
// shows the question alone: with a short question the answer's line would
// otherwise fit under it, whatever the font.
//
// Screen readers read the shown text only, labelled by the heading, so a
// covered answer stays covered for them too.
#include "kit/controls.h"

#include <QPointer>

class EntryLabel : public ClickLabel {
    Q_OBJECT
public:
    // coveredHeight: the height in pixels at or below which only the text's
    // first paragraph (up to the first line break) shows.
    EntryLabel(QWidget* parent, int coveredHeight);

    // The text as painted at the current height.
    QString shownText() const;
    // The height the whole text needs at the current width and font.
    int fullTextHeight() const;

    // The label that names this text for readers.
    void setHeading(QWidget* heading) { heading_ = heading; }
    QWidget* heading() const { return heading_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int coveredHeight_;
    QPointer<QWidget> heading_;
};
