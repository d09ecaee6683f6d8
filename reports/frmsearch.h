#pragma once
// The search results window.
#include <QWidget>

class frmSearch : public QWidget {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* owner);
};
