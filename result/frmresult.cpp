#include "result/frmresult.h"

frmResult::frmResult(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setFixedSize(Px(6825), Px(6420));
}
