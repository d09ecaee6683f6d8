// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared test fixtures: a throw-away program folder with data files, and
// recorders for the platform services.
#include "content/crypt.h"
#include "content/datakey.h"
#include "content/loader.h"
#include "platform/appinfo.h"
#include "platform/random.h"
#include "platform/services.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>

namespace fixture {

// The key line every data file starts with.
inline QByteArray Key()
{
    return QByteArray(DataFileKey.data(), qsizetype(DataFileKey.size()));
}

// Decoded lines scrambled into a data file, exactly as given.
inline QByteArray DataFile(const std::vector<QByteArray>& lines, char lead = 'J')
{
    return Crypt::ScrambleLines(lines, DataFileKey, lead);
}

// The decoded lines of a well-formed category file.
inline std::vector<QByteArray> CategoryLines(const QByteArray& heading, const std::vector<QByteArray>& entries,
                                             int left = 0, int right = 1)
{
    std::vector<QByteArray> lines{Key(), heading, QByteArray::number(qsizetype(entries.size()) + 4),
                                  QByteArray::number(left), QByteArray::number(right)};
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The whole file; a marker that no expected content equals when it cannot be read.
inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Puts category n straight into the cache, as if loaded from the given
// decoded lines (which need not pass the loader's checks).
inline void CacheCategory(int n, const std::vector<QByteArray>& lines)
{
    QByteArray buffer;
    for (const QByteArray& line : lines)
        buffer += line + "\r\n";
    gCategoryLines = TextLines::Split(buffer);
    gLoadedCategory = std::int16_t(n);
}

// A temporary program folder that becomes gAppPath while it lives; the
// category cache starts empty.
class AppFolder {
public:
    AppFolder()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        savedPath_ = gAppPath;
        gAppPath = dir_.path();
        gLoadedCategory = 0;
        gCategoryLines = TextLines();
    }
    ~AppFolder()
    {
        gAppPath = savedPath_;
        gLoadedCategory = 0;
        gCategoryLines = TextLines();
    }
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString dataFile(int n) const { return dir_.path() + QStringLiteral("/data/cat%1.dat").arg(n); }

    void writeRaw(int n, const QByteArray& bytes) const
    {
        if (!WriteBytes(dataFile(n), bytes))
            qFatal("cannot write fixture %s", qPrintable(dataFile(n)));
    }
    void writeLines(int n, const std::vector<QByteArray>& lines, char lead = 'J') const
    {
        writeRaw(n, DataFile(lines, lead));
    }
    void writeCategory(int n, const QByteArray& heading, const std::vector<QByteArray>& entries, int left = 0,
                       int right = 1) const
    {
        writeLines(n, CategoryLines(heading, entries, left, right));
    }

private:
    QTemporaryDir dir_;
    QString savedPath_;
};

// Records messages and end-of-program requests instead of showing or exiting.
class PlatformRecorder {
public:
    PlatformRecorder()
    {
        platform::SetMessageHandler([this](const QString& text) { messages << text; });
        platform::SetEndHandler([this](int status) {
            ++endRequests;
            endStatus = status;
        });
    }
    ~PlatformRecorder()
    {
        platform::SetMessageHandler({});
        platform::SetEndHandler({});
    }
    PlatformRecorder(const PlatformRecorder&) = delete;
    PlatformRecorder& operator=(const PlatformRecorder&) = delete;

    QStringList messages;
    int endRequests = 0;
    int endStatus = -1; // the exit status of the last end request
};

// Feeds the shared random generator fixed values, in order, while it lives.
class RandomFeed {
public:
    explicit RandomFeed(std::deque<float> values) : values_(std::move(values))
    {
        platform::SetRndFeed([this] {
            if (values_.empty())
                qFatal("random feed exhausted");
            const float v = values_.front();
            values_.pop_front();
            return v;
        });
    }
    ~RandomFeed() { platform::SetRndFeed({}); }
    RandomFeed(const RandomFeed&) = delete;
    RandomFeed& operator=(const RandomFeed&) = delete;

    void push(float v) { values_.push_back(v); }

private:
    std::deque<float> values_;
};

// The largest value the generator gives: its engine's largest output through
// the program's own conversion (the largest float below 1).
inline const float kAlmostOne = platform::UnitFromEngine(platform::kEngineMax);

// The random value that draws item k (1-based) of n.
inline float DrawOf(int k, int n) { return (float(k) - 0.5f) / float(n); }

} // namespace fixture
