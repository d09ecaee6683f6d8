#pragma once
// The entry text of the result window. It clips to its height like any label,
// but never shows a line cut in half, and at a riddle's covered height it
// shows the question alone: with a short question the answer's line would
// otherwise fit under it, whatever the font.
#include "app/controls.h"

class EntryLabel : public ClickLabel {
    Q_OBJECT
public:
    // coveredHeight: the height in pixels at or below which only the text's
    // first paragraph (up to the first line break) shows.
    EntryLabel(QWidget* parent, int coveredHeight);

    // The text as painted at the current height.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int coveredHeight_;
};
