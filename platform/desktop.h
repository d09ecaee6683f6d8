#pragma once
// Desktop services that need the widget toolkit: the real message box and
// program end, opening a document, the cursor test, the command line and the
// program folder. Replaceable where a test must not block or leave.
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Message boxes become QMessageBox; ending closes every window and exits.
void InstallDesktopServices();

// Opens a document with the desktop's viewer for its type. The parameter text
// and show mode have no counterpart here and are ignored; 33 means "started"
// (above 32 is success, as callers of the original service expect), 2 "not found".
int OpenDocument(const QString& path, const QString& parameters, int showMode);

// True when the cursor lies on or inside the widget's screen rectangle, all
// four edges (right and bottom included) counting as inside.
bool CursorOverWindow(const QWidget* window);
// The same test on plain values.
bool PointInWindowRect(const QPoint& point, const QRect& window);

// Tests replace the cursor position; an empty function restores QCursor::pos.
void SetCursorPosSource(std::function<QPoint()> source);

// Keeps the arguments as the user typed them (argv[1] on), before the toolkit
// starts. The toolkit is then given the program name only, so that its own
// options (-platform, -reverse, -style...) are words like any other here.
void KeepArguments(int argc, const char* const argv[]);
// The kept arguments joined by single blanks.
QString CommandLineText();
void SetCommandLineText(std::function<QString()> source);

// The program's folder (gAppPath): see RunningProgramPlace. Tests point it
// at a fixture folder.
QString ProgramFolder();
void SetProgramFolder(std::function<QString()> source);

} // namespace platform
