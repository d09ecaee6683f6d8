// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The borderless result window over the wheel: heading, the category's two
// pictures, the entry text and a few small tools. Filled by the presentation
// (present.h); its tools follow the rules in rules/navigation.h.
#include "kit/controls.h"
#include "rules/presentation.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QKeyEvent;

// How long the info line stays up once shown, in ms: two seconds, or what a
// test sets (an empty function restores the two seconds).
int InfoLineTimeoutMs();
void SetInfoLineTimeout(std::function<int()> period);

class frmResult : public QWidget {
    Q_OBJECT
public:
    // Its controls and handlers are its own: the code of its folder and its
    // tests reach them through this view (result/frmresultcontrols.h).
    struct Controls;

    explicit frmResult(QWidget* owner);

    // Sets the entry label's height, given in twips.
    void SetResultHeight(int twips);
    // A riddle on show with its answer still covered.
    bool RiddleCovered() const;
    // Shows the covered riddle's answer, as pointing at "Give up?" does.
    void UncoverRiddle();
    // Whether the pointer is on the riddle's cover.
    bool PointerOnRiddleCover() const;
    // Takes the info line away: its time-out has run out.
    void HideInfoLine();
    // Tells a screen reader the heading and the entry now on show.
    void AnnounceEntry();
    // The direct pick of a category on the wheel: the About window goes and
    // the category is presented with a freshly seeded draw.
    void Pick(std::int16_t category);
    // Presents the category a spin stopped at, whatever it holds.
    void ShowSpinEnd(std::int16_t category);
    // Hides the window with its optional tools.
    void Dismiss();
    // The result window's keys, which work from the main window too while the
    // result window shows; false when the key is not one of them.
    static bool TakeKey(const QKeyEvent& event);
    // Presents the category at the given data line (an entry line, 5 up) and
    // brings the window forward with the keyboard focus: what opening a
    // search hit does.
    void Present(std::int16_t category, std::int16_t line);
    // Puts a presentation on the controls in the order of its steps. False
    // when a step fails (a picture or the entry line): the steps before it
    // stay done.
    bool ShowPresentation(const Presentation& presentation);

signals:
    // The info line has come up: whoever owns its time-out starts it.
    void infoLineShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stepEntry(bool forward);
    // Hides the entry number tools; the focus stays on the window.
    void closeEntryNumber();
    void buildControls();
    void connectHandlers();
    void nameForReaders();

private:
    // The background: every other control lies inside it.
    ClickLabel* picMain = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdViewIt = nullptr;
    ClickLabel* picRiddle = nullptr;
    QLineEdit* txtEntry = nullptr;
    ClickLabel* imgForward = nullptr;
    ClickLabel* imgBackward = nullptr;
    ClickLabel* lblInfo = nullptr;
    ClickLabel* imgRight = nullptr;
    ClickLabel* imgLeft = nullptr;
    ClickLabel* lblHeading = nullptr;
    ClickLabel* lblResult = nullptr;
    // Handlers.
    void imgForward_Click();
    void imgBackward_Click();
    void imgLeft_Click();
    void imgRight_Click();
    void cmdViewIt_Click();
    void txtEntry_KeyPress(int KeyAscii);
    void lblHeading_Click();
    void lblResult_Click();
    void picMain_Click();
    void txtSearch_Click();
};

// The result window, made hidden on first use (kit/owner.h).
frmResult& ResultForm();
