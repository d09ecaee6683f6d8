// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report and search selection dialog: one check box per stored category
// with its count, "All", the action button, Return and the search text.
#include "kit/controls.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;

enum class SelectionMode { Report, Search };

// False: report mode; true: search mode. Set by the two opening commands,
// cleared by Return.
extern bool gSearchMode;

// The count value the About window shows for a stored category; 0 for 29,
// 30, an index outside 1..35 or a label without a number.
std::int16_t CategoryCount(std::int16_t index);

class frmPrint : public QWidget {
    Q_OBJECT
public:
    // Its controls and handlers are its own: the code of its folder and its
    // tests reach them through this view (reports/frmprintcontrols.h).
    struct Controls;

    explicit frmPrint(QWidget* owner);

    // Element 50 of both arrays stands for all categories.
    static constexpr int kAll = 50;
    // Outer heights (title bar included) of the two modes, in twips.
    static constexpr int kReportHeight = 9595;
    static constexpr int kSearchHeight = 10195;

    // Places the dialog over the wheel in the given mode and shows it in front.
    void Open(SelectionMode mode);

    // Sets the outer height; the search box is shown only where it fits.
    void SetOuterHeight(int twips);

private:
    // Space on a check box ticks it without sending the focus to the search box.
    bool tickingByKey_ = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The close button ends like Return.
    void closeEvent(QCloseEvent* event) override;

private:
    ClickLabel* Label1 = nullptr;
    std::array<QCheckBox*, kAll + 1> chkItem{};
    std::array<ClickLabel*, kAll + 1> lblCount{};
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLineEdit* txtSearch = nullptr;
    void chkItem_Click(int index);
    void txtSearch_KeyPress(int KeyAscii);
    // The action: a report in report mode, a search in search mode.
    void cmdPrint_Click();
    // Return: report mode, every category box cleared, the dialog hidden.
    void cmdCancel_Click();
};

// The selection dialog, made hidden on first use (kit/owner.h).
frmPrint& PrintForm();
