#include "platform/printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform {
namespace {

PrinterChooser& chooser()
{
    static PrinterChooser instance;
    return instance;
}

} // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    if (chooser())
        return chooser()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrinterChooser(PrinterChooser newChooser) { chooser() = std::move(newChooser); }

} // namespace platform
