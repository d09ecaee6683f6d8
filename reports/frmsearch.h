// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The search results window: the latest search text and every result line
// added since the last Return.
#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;
class SearchResultModel;

class frmSearch : public QWidget {
    Q_OBJECT
public:
    // Its controls and handlers are its own: the code of its folder and its
    // tests reach them through this view (reports/frmsearchcontrols.h).
    struct Controls;

    explicit frmSearch(QWidget* owner);

    // Shows the window in front with the keys in the list.
    void ShowHits();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The close button ends like Return.
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* txtSearch = nullptr;
    QListView* lstSearch = nullptr;
    QPushButton* cmdCancel = nullptr;
    // The lines lstSearch shows, in the order they were added.
    SearchResultModel* searchLines = nullptr;
    // Return: empties the list and hides the window.
    void cmdCancel_Click();
    // A double click on a hit line presents that entry in the result window,
    // which takes the keys; category lines do nothing.
    void lstSearch_DblClick();
    // Enter (character code 13) in the list does the same.
    void lstSearch_KeyPress(int KeyAscii);
};

// The search results window, made hidden on first use (kit/owner.h).
frmSearch& SearchForm();
