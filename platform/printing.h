// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system print dialog and the print job. A report is printed on the
// printer the user picks here; tests replace the dialog with a chooser that
// points the printer at a PDF file, so nothing modal opens under test.
#include <QAbstractPrintDialog>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// Shows the print dialog, modal over parent, set up on printer and offering
// only the given choices. True when the user accepted; false when the dialog
// was cancelled.
bool ChoosePrinter(QPrinter& printer, QWidget* parent, QAbstractPrintDialog::PrintDialogOptions offered);

using PrinterChooser = std::function<bool(QPrinter&, QWidget*, QAbstractPrintDialog::PrintDialogOptions)>;
// An empty chooser restores the system print dialog.
void SetPrinterChooser(PrinterChooser chooser);

// A print job that reaches its destination only once it is whole. While the
// pages are drawn the printer writes into a spool file; finish() hands the
// finished file on (in place of the chosen PDF file, or to the print system
// for a printer), and a spool that is not finished is removed. So a
// cancelled print leaves no job queued and no file half written.
class PrintSpool {
public:
    // Before painting on printer starts.
    explicit PrintSpool(QPrinter& printer);
    ~PrintSpool();
    PrintSpool(const PrintSpool&) = delete;
    PrintSpool& operator=(const PrintSpool&) = delete;

    // Once the painter on the printer has ended; false when the file could
    // not be handed on, and failure() then says why. The spool queued on a
    // printer and an earlier PDF file that the new one replaces are deleted
    // in steps, with between (where given) run in between: deleting a large
    // file in one go is a long step.
    bool finish(const std::function<void()>& between = {});
    QString failure() const { return failure_; }

private:
    QPrinter& printer_;
    QString target_; // the chosen PDF file; empty for a printer
    QString spool_;
    QString failure_;
    bool finished_ = false;
};

} // namespace platform
