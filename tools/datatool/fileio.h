// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading inputs and writing outputs so that a failed run never leaves a
// half-written file and never touches an input.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace datatool {

struct FileResult {
    QByteArray bytes;
    QString error; // empty on success; a one-line reason otherwise
};

// The whole file; error names the path and the reason.
FileResult ReadInputFile(const QString& path);

// Writes through a temporary file in the same folder and renames it over path
// only once every byte is written, creating missing parent folders. Returns the
// reason on failure, nothing on success.
std::optional<QString> WriteOutputFile(const QString& path, const QByteArray& bytes);

struct OutputFile {
    QString path;
    QByteArray bytes;
};
// Several outputs of one run: every file is fully written before the first is
// renamed into place, so a failure leaves all of them as they were.
std::optional<QString> WriteOutputFiles(const std::vector<OutputFile>& files);

// True when both paths name the same existing file (an output must never
// replace an input).
bool SameFile(const QString& a, const QString& b);

} // namespace datatool
