// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "random": one entry of the installed collection at the terminal, drawn
// through the program's own loader, entry syntax and generators.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace datatool {

// The program folder (the one holding data/) that DIR names: DIR itself, or
// its parent when DIR is that data folder. nullopt when neither holds data/.
std::optional<QString> ProgramFolderOf(const QString& dir);

// Seeds the program's random generator with a fixed number instead of the
// clock, so a run can be repeated.
void SeedDraws(std::uint64_t seed);

enum class DrawFailure {
    None,
    NoData,          // the data folder holds no category data file
    UnknownCategory, // a CATEGORY that is neither a number from 1 to 35 nor a heading
    Unavailable,     // a data file missing or damaged, or nothing left to draw from
};

// The categories a draw chooses among, each with the entries it may show.
// While it lives the program folder is the loader's folder and the loader's
// messages are collected instead of shown.
class EntryDrawer {
public:
    // categories as typed (numbers or headings); none means every stored
    // category the folder holds. full allows entries with the adult mark.
    EntryDrawer(const QString& programFolder, const QStringList& categories, bool full);
    ~EntryDrawer();
    EntryDrawer(const EntryDrawer&) = delete;
    EntryDrawer& operator=(const EntryDrawer&) = delete;

    DrawFailure failure() const { return failure_; }
    // Why it failed, one line.
    const QString& error() const { return error_; }

    // One entry, each stored entry of the choice equally likely (a generated
    // category weighs as much as an average stored one), its parts on
    // separate lines. Only after a success.
    QString draw() const;

private:
    struct Pool {
        int category;
        std::vector<std::int16_t> lines; // the entry lines it may show; empty for a generated category
        qint64 weight;
    };
    class LoaderScope;

    std::optional<std::vector<int>> resolve(const QStringList& categories);
    bool fillPools(const std::vector<int>& categories);
    void fail(DrawFailure failure, const QString& error);

    std::unique_ptr<LoaderScope> scope_;
    bool full_;
    std::vector<Pool> pools_;
    qint64 total_ = 0;
    DrawFailure failure_ = DrawFailure::None;
    QString error_;
};

} // namespace datatool
