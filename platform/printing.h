#pragma once
// The system print dialog. A report is printed on the printer the user picks
// here; tests replace the dialog with a chooser that points the printer at a
// PDF file, so nothing modal opens under test.
#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// Shows the print dialog, modal over parent, set up on printer. True when
// the user accepted; false when the dialog was cancelled.
bool ChoosePrinter(QPrinter& printer, QWidget* parent);

using PrinterChooser = std::function<bool(QPrinter&, QWidget*)>;
// An empty chooser restores the system print dialog.
void SetPrinterChooser(PrinterChooser chooser);

} // namespace platform
