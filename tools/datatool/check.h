// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The data file linter behind "check".
//
// Line numbers are the decoded file's own line indexes, the numbering the
// count value uses: 0 the key line, 1 the heading, 2 the count value, 3 and 4
// the pictures, entry k on line k + 4. An entry on line L is line L - 1 of the
// unpacked source.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

namespace datatool {

struct Finding {
    int line;
    QString message;
};

struct FoldedEntry {
    int line;
    QString text; // FoldEntry of the entry
};

struct CheckReport {
    std::vector<Finding> findings;    // in line order
    int entries = 0;                  // entry lines the file holds (after line 4)
    std::vector<FoldedEntry> folded;  // every entry that shows text, for repeats across files
};

// Words that an entry shown in kids mode must not hold: lower case, whole words.
using KidsWords = QSet<QString>;

// A joke's identity for repeat checks: its letters and digits in lower case,
// so case, blanks, punctuation, part markers and the adult mark hide nothing.
QString FoldEntry(QByteArrayView stored);

// Every rule of the data format the file breaks (the loader's rules and the
// stricter ones: count value equal to the last line's index, at least one
// entry) and every content problem: empty, repeated or over-long entries, a
// blank after the adult mark, control characters, bytes that are not
// Windows-1252 characters and, given a word list, unmarked entries that hold
// one of its words.
CheckReport CheckDataFile(const QByteArray& data, std::string_view key, const KidsWords& kidsWords = {});

// Where an entry was first seen, across the files of one check run.
struct EntryPlace {
    QString file;
    int line;
};
using SeenEntries = QHash<QString, EntryPlace>;

// Adds to the report every entry that repeats an entry of an earlier file and
// remembers this file's entries for the files after it.
void CheckRepeatsAcross(const QString& file, CheckReport& report, SeenEntries& seen);

// The kids-mode word list: one word a line; blank lines and lines starting
// with "#" are skipped.
KidsWords ParseKidsWords(const QByteArray& text);

struct CheckTargets {
    QStringList files;  // in the order given; a folder's files in category order
    QStringList errors; // one line each: paths that are missing or hold no data files
};

// The files to check: a file path as given, a folder's every cat*.dat. Given
// other name patterns, a folder stands for the files of the first pattern
// that it holds.
CheckTargets CollectCheckTargets(const QStringList& paths, const QStringList& patterns = {QStringLiteral("cat*.dat")});

} // namespace datatool
