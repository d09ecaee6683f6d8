// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The About window: the title with the version and each category's count.
#include "content/catalogue.h"
#include "kit/controls.h"

#include <QWidget>
#include <array>

// False during start-up; true once the user has asked for the About window.
extern bool gShowAbout;

// The window's rows: one per category, the generated ones included, and the total.
inline constexpr int kAboutRowCount = kCategoryCount + 1;

class frmAbout : public QWidget {
    Q_OBJECT
public:
    // Its controls and handlers are its own: the code of its folder and its
    // tests reach them through this view (about/frmaboutcontrols.h).
    struct Controls;

    explicit frmAbout(QWidget* owner);

    // Fills every stored category's count from its data file, and the total,
    // which it returns.
    long long ShowCounts();
    // Shows the window over the main window's wheel, in front.
    void Open();
    // The count value a stored category's row shows: what the report asks
    // for. 0 where the row is empty or the category is not stored.
    std::int16_t CountOf(std::int16_t category) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ClickLabel* imgAbout = nullptr;
    ClickLabel* lblHeading = nullptr;
    ClickLabel* lblNote = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* lblSupport = nullptr;
    // Under the support line: the licences the program may be shared under.
    ClickLabel* lblLicence = nullptr;
    ClickLabel* lblCorpBS = nullptr;
    ClickLabel* lblQuillory = nullptr;
    ClickLabel* lblTotal = nullptr;
    // Row captions by control index (not by category).
    std::array<ClickLabel*, kAboutRowCount> Label1{};
    // The count label of each stored category, by category index.
    PerCategory<ClickLabel*> lblCount{};
    void imgAbout_Click();
    void Label1_Click(int k);
};

// The About window, made hidden on first use (kit/owner.h).
frmAbout& AboutForm();
