// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/datatool/draw.h"

#include "content/catalogue.h"
#include "content/entry.h"
#include "content/format.h"
#include "content/loader.h"
#include "generators/corporatebs.h"
#include "generators/generators.h"
#include "generators/quillory.h"
#include "platform/appinfo.h"
#include "platform/random.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace datatool {

// The loader works below gAppPath and reports through the platform's message
// and program-end services; a command-line run points it at its folder and
// turns those reports into its own errors.
class EntryDrawer::LoaderScope {
public:
    // The old path is saved in the initializer, before the body overwrites gAppPath, so the
    // destructor can put it back.
    explicit LoaderScope(const QString& folder)
        : savedPath_(gAppPath)
    {
        gAppPath = folder;
        forgetCache();
        // Each failure is turned into an error of the run; the loader's own words are not shown.
        platform::SetMessageHandler([](const QString&) {});
        // The end handler only records that the loader gave up; fillPools clears damaged before
        // each load and reads it afterwards to tell a damaged file from an empty heading.
        platform::SetEndHandler([this](int) { damaged = true; });
    }
    // Undoes the constructor: both handlers are reset to empty, the cache is dropped again so data
    // of this folder does not outlive the scope, and the saved path comes back.
    ~LoaderScope()
    {
        platform::SetMessageHandler({});
        platform::SetEndHandler({});
        forgetCache();
        gAppPath = savedPath_;
    }
    LoaderScope(const LoaderScope&) = delete;
    LoaderScope& operator=(const LoaderScope&) = delete;

    bool damaged = false;

private:
    // A cached category of another folder must not answer for this one.
    static void forgetCache()
    {
        gLoadedCategory = 0;
        gCategoryLines = TextLines();
    }

    QString savedPath_;
};

namespace {

QString dataFilePath(int category)
{
    return AppFilePath(DataFileName(category));
}

bool hasDataFile(int category)
{
    return FileExists(dataFilePath(category));
}

// Only all-digit text counts as a number, so "3b" or "-1" is looked up as a heading; digits that
// overflow int, such as "99999999999", give -1, which the caller's range check rejects.
std::optional<int> categoryNumber(const QString& text)
{
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::optional<int>(-1);
}

bool sameHeading(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A generated category has no data file to read a heading from, so the name is matched, ignoring
// case, against both headings of its built-in header.
bool namesGenerated(int category, const QString& name)
{
    const GeneratedHeader& header = GeneratedCategoryHeader(category);
    return sameHeading(name, QString::fromLatin1(header.heading)) || sameHeading(name, QString::fromLatin1(header.infoHeading));
}

// Only two generators are chosen between: the corporate category gets a corporate phrase, and any
// other generated category gets an insult.
QString generatedPhrase(int category)
{
    QString phrase = category == kCorporateCategory ? CorporateBS::GenerateCorporatePhrase() : Quillory::GenerateInsult();
    // Each word is followed by a blank, the last one too; a terminal line does without it.
    if (phrase.endsWith(QLatin1Char(' ')))
        phrase.chop(1);
    return phrase;
}

} // namespace

// dir is made canonical first, so links and ".." are resolved before the two tests; e.g.
// "/opt/j/data" holds no data/ of its own, but its name is "data", so "/opt/j" is returned.
std::optional<QString> ProgramFolderOf(const QString& dir)
{
    const QFileInfo info(dir);
    if (!info.isDir())
        return std::nullopt;
    const QString folder = info.canonicalFilePath();
    if (QFileInfo(QDir(folder).filePath(QStringLiteral("data"))).isDir())
        return folder;
    if (QFileInfo(folder).fileName() == QLatin1String("data"))
        return QFileInfo(folder).absolutePath();
    return std::nullopt;
}

void SeedDraws(std::uint64_t seed)
{
    // The program seeds from a clock reading; the seed takes the reading's place.
    platform::SetSeedClock([seed] { return static_cast<std::int64_t>(seed); });
    // Randomize reads the seed clock while it is replaced; the clock is cleared right after, so
    // later seeding goes back to the handler's default.
    platform::Randomize();
    platform::SetSeedClock({});
}

// Nothing is thrown: resolve and fillPools record failures through fail, and the word tables are
// filled only when both succeed, so callers must check failure() before draw().
EntryDrawer::EntryDrawer(const QString& programFolder, const QStringList& categories, bool full)
    : scope_(std::make_unique<LoaderScope>(programFolder)), full_(full)
{
    const auto chosen = resolve(categories);
    if (chosen && fillPools(*chosen))
        FillWordTables();
}

EntryDrawer::~EntryDrawer() = default;

void EntryDrawer::fail(DrawFailure failure, const QString& error)
{
    failure_ = failure;
    error_ = error;
}

std::optional<std::vector<int>> EntryDrawer::resolve(const QStringList& categories)
{
    // Stored categories with a data file present; this list answers an empty choice and is also
    // the only set whose headings a name can match.
    std::vector<int> stored;
    for (int n = 1; n <= kCategoryCount; ++n) {
        if (IsStoredCategory(n) && hasDataFile(n))
            stored.push_back(n);
    }
    if (categories.isEmpty()) {
        if (stored.empty()) {
            fail(DrawFailure::NoData, QStringLiteral("%1: holds no category data files").arg(QDir::toNativeSeparators(gAppPath + QStringLiteral("/data"))));
            return std::nullopt;
        }
        return stored;
    }

    std::vector<int> chosen;
    std::vector<QString> headings; // of the stored categories, once a name asks for them
    // choose keeps the order of first mention and drops repeats, so naming one category both by
    // number and by heading adds it once.
    const auto choose = [&chosen](int n) {
        if (std::find(chosen.begin(), chosen.end(), n) == chosen.end())
            chosen.push_back(n);
    };
    for (const QString& typed : categories) {
        const QString name = typed.trimmed();
        if (const auto number = categoryNumber(name)) {
            // The number is not checked against the stored list here; a number whose data file is
            // absent fails later in fillPools, with the file's path in the message.
            if (*number < 1 || *number > kCategoryCount) {
                fail(DrawFailure::UnknownCategory, QStringLiteral("no category %1: the categories are numbered 1 to %2").arg(name).arg(kCategoryCount));
                return std::nullopt;
            }
            choose(*number);
            continue;
        }
        // A heading is read from the file itself, so each file is read once for all names.
        if (headings.empty()) {
            for (int n : stored) {
                const auto header = LoadCategoryHeader(std::int16_t(n));
                // A header that cannot be read still adds an entry, an empty heading, so headings
                // stays aligned by index with stored.
                headings.push_back(header ? header->heading : QString());
            }
        }
        bool found = false;
        // Every category is tested, not only up to the first match, so a name that fits several
        // headings chooses them all.
        for (int n = 1; n <= kCategoryCount; ++n) {
            const auto at = std::find(stored.begin(), stored.end(), n);
            const bool match = IsGeneratedCategory(n) ? namesGenerated(n, name)
                                                      : at != stored.end() && sameHeading(headings[std::size_t(at - stored.begin())], name);
            if (match) {
                choose(n);
                found = true;
            }
        }
        if (!found) {
            fail(DrawFailure::UnknownCategory,
                 QStringLiteral("no category is called \"%1\": give a number from 1 to %2 or a heading such as \"Limericks\"")
                     .arg(name)
                     .arg(kCategoryCount));
            return std::nullopt;
        }
    }
    return chosen;
}

bool EntryDrawer::fillPools(const std::vector<int>& categories)
{
    qint64 storedWeight = 0;
    int storedPools = 0;
    for (int n : categories) {
        if (IsGeneratedCategory(n)) {
            pools_.push_back({n, {}, 0});
            continue;
        }
        const QString path = QDir::toNativeSeparators(dataFilePath(n));
        if (!hasDataFile(n)) {
            fail(DrawFailure::Unavailable, QStringLiteral("%1: no such file (category %2)").arg(path).arg(n));
            return false;
        }
        // Cleared before each load so that damage reported while an earlier category was loading
        // does not mark this one.
        scope_->damaged = false;
        const auto header = LoadCategoryHeader(std::int16_t(n));
        if (!header) {
            fail(DrawFailure::Unavailable, scope_->damaged
                     ? QStringLiteral("%1: damaged data file (jestorama-data check names the fault)").arg(path)
                     : QStringLiteral("%1: empty heading: the program treats the category as unavailable").arg(path));
            return false;
        }
        Pool pool{n, {}, 0};
        // Entry lines run from kFirstEntryLine up to the header's count inclusive; without full, a
        // line whose first byte is the adult mark stays out of the pool.
        for (int line = kFirstEntryLine; line <= header->count; ++line) {
            if (full_ || !gCategoryLines.bytes(line).startsWith(char(kAdultMark.unicode())))
                pool.lines.push_back(std::int16_t(line));
        }
        // A stored pool weighs one per drawable entry, so every stored entry across the choice is
        // equally likely.
        pool.weight = qint64(pool.lines.size());
        storedWeight += pool.weight;
        ++storedPools;
        pools_.push_back(std::move(pool));
    }
    // A generated category has no count of its own: it weighs as an average stored one.
    const qint64 generatedWeight = storedPools > 0 ? std::max<qint64>(1, (storedWeight + storedPools / 2) / storedPools) : 1;
    for (Pool& pool : pools_) {
        if (IsGeneratedCategory(pool.category))
            pool.weight = generatedWeight;
        total_ += pool.weight;
    }
    // Since a generated weight is at least 1, the total is zero only when there is no generated
    // pool and every chosen stored category is empty or wholly adult-marked.
    if (total_ == 0) {
        fail(DrawFailure::Unavailable, full_ ? QStringLiteral("the categories chosen hold no entries")
                                             : QStringLiteral("every entry of the categories chosen is marked for adults "
                                                              "(--full draws among them)"));
        return false;
    }
    return true;
}

QString EntryDrawer::draw() const
{
    // slot is used as 1-based: a pool takes it when slot is at most its weight, else that weight
    // is subtracted; weights 3 and 8 with slot 5 skip the first pool and take index 1 of the
    // second.
    qint64 slot = platform::RandomSlot(int(total_));
    for (const Pool& pool : pools_) {
        if (slot > pool.weight) {
            slot -= pool.weight;
            continue;
        }
        if (IsGeneratedCategory(pool.category))
            return generatedPhrase(pool.category);
        // Several categories take turns in the loader's one-category cache.
        if (!LoadCategoryHeader(std::int16_t(pool.category)))
            return {};
        // Entry parts are split and rejoined by the program's own routines, with the adult mark
        // stripped; any CR LF in the joined text becomes a plain line end for the terminal.
        const QString entry = gCategoryLines.text(pool.lines[std::size_t(slot - 1)]);
        SplitEntry(StripAdultMark(entry));
        return JoinEntryParts().replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    return {};
}

} // namespace datatool
