#include "platform/desktop.h"

#include "platform/appinfo.h"
#include "platform/programplace.h"
#include "platform/replaceable.h"
#include "platform/services.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

struct CursorSource {
    using Signature = QPoint();
};
struct CommandLineSource {
    using Signature = QString();
};
struct ProgramFolderSource {
    using Signature = QString();
};

QStringList& keptArguments()
{
    static QStringList arguments;
    return arguments;
}


void showMessageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(AppTitle), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void endNow(int status)
{
    // At once, even from inside a nested event loop: hide every window and
    // leave without running anything else.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

void InstallDesktopServices()
{
    SetMessageHandler(showMessageBox);
    SetEndHandler(endNow);
}

int OpenDocument(const QString& path, const QString& /*parameters*/, int /*showMode*/)
{
    if (!QFileInfo::exists(path))
        return 2;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? 33 : 31;
}

bool PointInWindowRect(const QPoint& p, const QRect& r)
{
    // r.right() is left + width - 1 in Qt; the window rectangle's right edge is left + width.
    return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() && p.y() <= r.top() + r.height();
}

bool CursorOverWindow(const QWidget* window)
{
    if (!window)
        return false;
    const QPoint cursor = Replacement<CursorSource>() ? Replacement<CursorSource>()() : QCursor::pos();
    return PointInWindowRect(cursor, QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
}

void SetCursorPosSource(std::function<QPoint()> source) { Replacement<CursorSource>() = std::move(source); }

void KeepArguments(int argc, const char* const argv[])
{
    QStringList& kept = keptArguments();
    kept.clear();
    for (int i = 1; i < argc; ++i)
        kept.append(QString::fromLocal8Bit(argv[i]));
}

QString CommandLineText()
{
    if (Replacement<CommandLineSource>())
        return Replacement<CommandLineSource>()();
    return keptArguments().join(QLatin1Char(' '));
}

void SetCommandLineText(std::function<QString()> source) { Replacement<CommandLineSource>() = std::move(source); }

QString ProgramFolder()
{
    return Replacement<ProgramFolderSource>() ? Replacement<ProgramFolderSource>()() : RunningProgramPlace().folder;
}

void SetProgramFolder(std::function<QString()> source) { Replacement<ProgramFolderSource>() = std::move(source); }

} // namespace platform
