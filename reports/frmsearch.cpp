#include "reports/frmsearch.h"

frmSearch::frmSearch(QWidget* owner) : QWidget(owner, Qt::Window) {}
