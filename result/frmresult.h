#pragma once
// The borderless result window over the wheel.
#include "app/controls.h"

#include <QWidget>

class frmResult : public QWidget {
    Q_OBJECT
public:
    explicit frmResult(QWidget* owner);
};
