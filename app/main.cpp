#include "app/frmmain.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jestorama"));
    platform::InstallDesktopServices();
    frmMain main;
    main.Form_Load();
    main.show();
    return QApplication::exec();
}
