// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the wheel with its labels and lamps, the picture buttons
// and the four timers. Each handler is a short call into the subsystem that
// does the work: the spin (spin.h), the presentation (result/present.h), the
// selection dialog (reports/frmprint.h), the About window.
#include "content/catalogue.h"
#include "kit/controls.h"

#include <QTimer>
#include <QWidget>
#include <array>

class frmMain : public QWidget {
    Q_OBJECT
public:
    // Its controls and handlers are its own: the code of its folder and its
    // tests reach them through this view (app/frmmaincontrols.h).
    struct Controls;

    frmMain();
    ~frmMain() override;

    // Start-up: caption, program folder, random seed, tables, counts, content
    // mode and centring. Runs once, before the window is first shown.
    void Form_Load();
    // Adds the About counts; at start-up also appends the total to the caption.
    void UpdateCategoryCounts();
    void HideAllLights();
    // Starts the result window's info line time-out (InfoLineTimeoutMs)
    // unless it is running.
    void StartInfoLineTimeout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    // Names for readers, the Tab order and the first focus.
    void setUpKeysAndReaders();
    // Ctrl+Q and F1, which work from every window of the program.
    void setUpProgramKeys();
    void loadPictures();
    void connectHandlers();
    void centreOnScreen();

private:
    // Controls, indexed by category where they come one per category.
    ClickLabel* imgInstructions = nullptr;
    PerCategory<ClickLabel*> imgFlash{};
    PerCategory<ClickLabel*> imgFlashRed{};
    PerCategory<ClickLabel*> lblChoose{};
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label1 = nullptr;
    ClickLabel* lblVersion = nullptr;
    ClickLabel* lblSpin = nullptr;
    ClickLabel* imgSpin = nullptr;
    ClickLabel* imgSniff = nullptr;
    ClickLabel* imgPrint = nullptr;
    ClickLabel* imgExit = nullptr;
    FilePictureLabel* imgWheel = nullptr;
    QTimer tmrSpin;
    QTimer tmrFinish;
    QTimer tmrTimeout;
    QTimer tmrMousOver;
    // Handlers.
    void Form_QueryUnload();
    void imgExit_Click();
    void lblChoose_Click(int Index);
    void imgFlash_Click(int Index);
    void imgFlashRed_Click(int Index);
    void Label1_Click();
    void Label2_Click();
    void imgWheel_Click();
    void imgInstructions_Click();
    void imgSpin_Click();
    void lblSpin_Click();
    void tmrSpin_Timer();
    void tmrFinish_Timer();
    void tmrMousOver_Timer();
    void tmrTimeout_Timer();
    void imgPrint_Click();
    void imgSniff_Click();
};
