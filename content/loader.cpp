// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/loader.h"

#include "content/crypt.h"
#include "content/datakey.h"
#include "content/format.h"
#include "platform/appinfo.h"
#include "platform/services.h"

#include <QFileInfo>

std::int16_t gLoadedCategory = 0;
TextLines gCategoryLines;

QString DataFileName(int N)
{
    return QStringLiteral("\\data\\cat%1.dat").arg(N);
}

bool FileExists(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/')))
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

namespace {

void reportCorruption(int N)
{
    platform::ShowMessage(QStringLiteral("Oops! Data file corruption in file ") + ShownRelativePath(DataFileName(N)));
    // The status tells a launcher or a script that the program ended on a failure.
    platform::EndProgram(1);
}

} // namespace

void LoadCategory(std::int16_t N, QString& heading, std::int16_t& count, std::int16_t& left, std::int16_t& right)
{
    if (N != gLoadedCategory || gLoadedCategory == 0) {
        const QString path = AppFilePath(DataFileName(N));
        if (!FileExists(path)) {
            platform::ShowMessage(QStringLiteral("Oops! Data file not found ") + ShownRelativePath(DataFileName(N)));
            heading.clear();
            return;
        }
        std::optional<TextLines> lines = Crypt::DescrambleFile(path, DataFileKey);
        // An unreadable file and one that breaks the format are both damaged:
        // nothing of it is cached, and the program ends.
        if (!lines || FindFormatProblem(*lines, DataFileKey)) {
            lines.reset();
            reportCorruption(N);
            heading.clear();
            return;
        }
        heading = lines->text(kHeadingLine);
        if (heading.isEmpty())
            return;
        // The previous category's bytes go before anything else is asked
        // for: one category is held, and two only while a file is read.
        gCategoryLines = std::move(*lines);
        gLoadedCategory = N;
    } else {
        heading = gCategoryLines.text(kHeadingLine);
        if (heading.isEmpty())
            return;
    }
    count = *ParseHeaderNumber(gCategoryLines.bytes(kCountLine));
    left = *ParseHeaderNumber(gCategoryLines.bytes(kLeftPictureLine));
    right = *ParseHeaderNumber(gCategoryLines.bytes(kRightPictureLine));
}

std::optional<CategoryHeader> LoadCategoryHeader(std::int16_t N)
{
    CategoryHeader header;
    LoadCategory(N, header.heading, header.count, header.left, header.right);
    if (header.heading.isEmpty())
        return std::nullopt;
    return header;
}
