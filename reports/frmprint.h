#pragma once
// The report and search selection dialog.
#include <QWidget>

class frmPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* owner);
};
