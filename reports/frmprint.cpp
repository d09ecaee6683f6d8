#include "reports/frmprint.h"

#include "app/frmmain.h"

frmPrint::frmPrint(QWidget* owner) : QWidget(owner, Qt::Window) {}

void frmMain::imgPrint_Click() {}
void frmMain::imgSniff_Click() {}
