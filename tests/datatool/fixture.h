#pragma once
// Small builders for data-file fixtures and a runner for the tool binary.
#include "content/crypt.h"
#include "content/datakey.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace fixture {

inline QByteArray Key()
{
    return QByteArray(DataFileKey.data(), qsizetype(DataFileKey.size()));
}

// Decoded lines scrambled into a data file, exactly as given.
inline QByteArray DataFile(const QByteArrayList& lines, char lead = 'J')
{
    return Crypt::ScrambleLines(std::vector<QByteArray>(lines.cbegin(), lines.cend()), DataFileKey, lead);
}

// A conforming category around the given entry lines (Windows-1252 bytes).
inline QByteArrayList CategoryLines(const QByteArrayList& entries, const QByteArray& heading = "Heading")
{
    QByteArrayList lines{Key(), heading, QByteArray::number(entries.size() + 4), "3", "4"};
    lines += entries;
    return lines;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun RunTool(const QStringList& args, const QString& workingDir = QString())
{
    QProcess process;
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(QStringLiteral(JESTORAMA_BUILD_DIR "/jestorama-data"), args);
    ToolRun run;
    run.finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace fixture
