#include "app/frmmain.h"
#include "platform/desktop.h"
#include "platform/heap.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::PrepareHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jestorama"));
    platform::InstallDesktopServices();
    frmMain main;
    main.Form_Load();
    main.show();
    return QApplication::exec();
}
