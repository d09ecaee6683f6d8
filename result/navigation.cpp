// The result window's tools, and the two main window timers that serve it.
#include "app/forms.h"
#include "app/frmmain.h"
#include "content/catalogue.h"
#include "content/format.h"
#include "platform/desktop.h"
#include "result/frmresult.h"
#include "result/present.h"
#include "rules/entrynumber.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// While a generated phrase is on show there is no entry to step, number or search.
bool generatedOnShow() { return IsGeneratedCategory(gCurrentCategory); }

} // namespace

// One entry on or back, wrapping round at either end.
void frmResult::stepEntry(bool forward)
{
    if (generatedOnShow())
        return;
    if (forward)
        gCurrentLine = gCurrentLine + 1 > gCurrentCount ? std::int16_t(kFirstEntryLine) : std::int16_t(gCurrentLine + 1);
    else
        gCurrentLine = gCurrentLine - 1 < kFirstEntryLine ? gCurrentCount : std::int16_t(gCurrentLine - 1);
    // The next riddle starts with its answer covered again.
    if (gCurrentCategory == kRiddleCategory)
        SetResultHeight(kResultRiddleHeight);
    ShowEntryLine(gCurrentLine);
    AnnounceEntry();
}

void frmResult::imgForward_Click() { stepEntry(true); }
void frmResult::imgBackward_Click() { stepEntry(false); }

void frmResult::imgLeft_Click()
{
    if (generatedOnShow())
        return;
    // Enabling a running time-out does not restart it: a second click does
    // not keep the line up longer.
    QTimer& timeout = MainForm().tmrTimeout;
    if (!timeout.isActive())
        timeout.start();
    lblInfo->show();
    // Joined, not substituted: a heading may itself hold "%1".
    lblInfo->setText(gCurrentHeading + QLatin1Char(' ') + QString::number(gCurrentLine - (kFirstEntryLine - 1)) +
                     QStringLiteral(" out of ") + QString::number(gCurrentCount));
}

void frmResult::imgRight_Click()
{
    if (generatedOnShow())
        return;
    txtEntry->show();
    cmdViewIt->show();
    txtEntry->clear();
    txtEntry->setFocus();
}

void frmResult::cmdViewIt_Click()
{
    const QString typed = txtEntry->text();
    if (!typed.isEmpty()) {
        const double n = EntryNumber(typed);
        // Numbers outside the category are ignored without a word.
        if (n >= 1 && n <= gCurrentCount - (kFirstEntryLine - 1)) {
            gCurrentLine = std::int16_t(n + (kFirstEntryLine - 1));
            ShowEntryLine(gCurrentLine);
            AnnounceEntry();
        }
    }
    // The typed text stays in the hidden box until the tools open again.
    txtEntry->hide();
    cmdViewIt->hide();
}

void frmResult::txtEntry_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13)
        cmdViewIt_Click();
}

void frmResult::lblHeading_Click()
{
    if (generatedOnShow())
        return;
    txtSearch->show();
    cmdSearch->show();
    txtSearch->setFocus();
}

// The whole caption, line breaks included, even the part a riddle's cover hides.
void frmResult::lblResult_Click()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(lblResult->text());
}

void frmResult::picMain_Click()
{
    DismissResult();
}

// The search tools of this window only take text; there is nothing to do here.
void frmResult::txtSearch_Click() {}

// Every 10 ms: while a riddle is on show, pointing at its cover uncovers the
// answer, which then stays uncovered.
void frmMain::tmrMousOver_Timer()
{
    // The category first: asking where the cursor is may cost a round trip
    // to the display server, a hundred times a second.
    if (gCurrentCategory != kRiddleCategory)
        return;
    frmResult& result = ResultForm();
    if (result.RiddleCovered() && platform::CursorOverWindow(result.picRiddle))
        result.UncoverRiddle();
}

void frmMain::tmrTimeout_Timer()
{
    ResultForm().lblInfo->hide();
    tmrTimeout.stop();
}
