#include "platform/printing.h"

#include "platform/replaceable.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform {
namespace {

struct PrintDialog {
    using Signature = bool(QPrinter&, QWidget*);
};

} // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    if (Replacement<PrintDialog>())
        return Replacement<PrintDialog>()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrinterChooser(PrinterChooser newChooser) { Replacement<PrintDialog>() = std::move(newChooser); }

} // namespace platform
