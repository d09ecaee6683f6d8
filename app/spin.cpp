#include "app/frmmain.h"

void frmMain::imgSpin_Click() {}
void frmMain::lblSpin_Click() { imgSpin_Click(); }
void frmMain::tmrSpin_Timer() {}
void frmMain::tmrFinish_Timer() {}
