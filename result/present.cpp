#include "result/present.h"

#include "app/frmmain.h"

void ResetResultTools() {}

void frmMain::lblChoose_Click(int) {}
void frmMain::tmrMousOver_Timer() {}
void frmMain::tmrTimeout_Timer() {}
