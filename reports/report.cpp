// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/report.h"

#include "content/catalogue.h"
#include "content/format.h"
#include "content/loader.h"
#include "platform/replacingfile.h"
#include "reports/reportbuffer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string>

namespace {

constexpr PerCategory<int> kUnderline{
    0, 4, 14, 7, 13, 9, 9, 19, 8, 11, 6, 10, 4, 6, 11, 15, 12, 7, 10, 4, 7, 11, 12, 13, 13, 12, 12, 9, 7, 0, 0, 6, 7,
    11, 13, 9,
};

} // namespace

int ReportUnderlineLength(int index)
{
    return index >= 1 && index <= kCategoryCount ? kUnderline[std::size_t(index)] : 0;
}

namespace {

enum class Sections { Whole, CutShort, WriteFailed };

Sections writeSections(ReportBuffer& out, const std::vector<std::int16_t>& categories)
{
    constexpr std::size_t kLineEndSize = sizeof kReportLineEnd - 1;
    const QByteArrayView lineEnd(kReportLineEnd, kLineEndSize);

    if (!out.reserve(sizeof kReportTitle - 1 + kLineEndSize))
        return Sections::WriteFailed;
    out.put(kReportTitle, sizeof kReportTitle - 1);
    out.put(lineEnd);
    DecimalCounter number;
    for (const std::int16_t c : categories) {
        const std::optional<CategoryHeader> header = LoadCategoryHeader(c);
        const QByteArray headingUtf8 = header ? header->heading.toUtf8() : QByteArray();
        const auto underline = std::size_t(ReportUnderlineLength(c));
        if (!out.reserve(3 * kLineEndSize + std::size_t(headingUtf8.size()) + underline))
            return Sections::WriteFailed;
        out.put(lineEnd);
        out.put(headingUtf8);
        out.put(lineEnd);
        out.put(std::string(underline, '-').data(), underline);
        out.put(lineEnd);
        if (!header || header->count < kFirstEntryLine)
            continue; // the loader has told the user, or the category has no entries
        // The entries in order, each numbered from 1 and written as stored.
        const qsizetype last = std::min<qsizetype>(header->count, gCategoryLines.size() - 1);
        bool written = true;
        number.reset();
        if (last >= kFirstEntryLine) {
            gCategoryLines.visit(kFirstEntryLine, last, [&](qsizetype, QByteArrayView line) {
                // A number has at most 5 digits; a stored byte becomes at most 3.
                if (!written || !out.reserve(5 + 2 + 3 * std::size_t(line.size()) + kLineEndSize)) {
                    written = false;
                    return;
                }
                out.put(number.text());
                out.put(". ", 2);
                out.putStoredLine(line);
                out.put(lineEnd);
                number.next();
            });
        }
        if (!written)
            return Sections::WriteFailed;
        if (last < header->count)
            return Sections::CutShort;
    }
    return Sections::Whole;
}

} // namespace

bool WriteReport(const QString& path, const std::vector<std::int16_t>& categories, QString* failure)
{
    // The new report takes the earlier one's place only once it is whole, so
    // a full disk leaves the earlier one as it was. Where no file can be made
    // beside it, it is rewritten in place, as is a device or a pipe of that
    // name (which must stay what it is).
    const QFileInfo existing(path);
    platform::ReplacingFile whole(path);
    QFile direct(path);
    const bool replaced = !existing.exists() || existing.isFile();
    QFileDevice& file = replaced ? static_cast<QFileDevice&>(whole) : direct;
    const auto failed = [&] {
        if (failure)
            *failure = file.error() != QFileDevice::NoError ? file.errorString()
                                                            : QStringLiteral("it could not be written whole");
        if (replaced)
            whole.cancelWriting();
        return false;
    };

    if (!(replaced ? whole.openNew() : direct.open(QIODevice::WriteOnly)))
        return failed();
    ReportBuffer out(file);
    const Sections written = writeSections(out, categories);
    // A report cut short by its data keeps the lines before the missing one.
    if (written == Sections::WriteFailed || !out.flush() || !file.flush() || file.error() != QFileDevice::NoError)
        return failed();
    if (replaced && !whole.commit())
        return failed();
    return written == Sections::Whole;
}

QStringList ReportFolders(const QString& programFolder, bool installed, const QString& userFolder)
{
    QStringList folders;
    if (!installed && !programFolder.isEmpty())
        folders << programFolder;
    if (!userFolder.isEmpty())
        folders << userFolder;
    return folders;
}

QString ChooseReportFile(const QStringList& folders, QString& failure)
{
    for (const QString& folder : folders) {
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(QString::fromLatin1(kReportFileName)));
        if (!QDir().mkpath(folder)) {
            failure = path + QStringLiteral(" (its folder cannot be created)");
            continue;
        }
        // Appending creates the file without emptying an earlier report.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            return path;
        failure = path + QStringLiteral(" (") + file.errorString() + QLatin1Char(')');
    }
    return {};
}
