#pragma once
// The data file linter behind "check".
//
// Line numbers are the decoded file's own line indexes, the numbering the
// count value uses: 0 the key line, 1 the heading, 2 the count value, 3 and 4
// the pictures, entry k on line k + 4. An entry on line L is line L - 1 of the
// unpacked source.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace datatool {

struct Finding {
    int line;
    QString message;
};

struct CheckReport {
    std::vector<Finding> findings; // in line order
    int entries = 0;               // entry lines the file holds (after line 4)
};

// Every rule of the data format the file breaks (the loader's rules and the
// stricter ones: count value equal to the last line's index, at least one
// entry) and every content problem: empty, duplicate or over-long entries,
// control characters and bytes that are not Windows-1252 characters.
CheckReport CheckDataFile(const QByteArray& data, std::string_view key);

struct CheckTargets {
    QStringList files;  // in the order given; a folder's files in category order
    QStringList errors; // one line each: paths that are missing or hold no data files
};

// The files to check: a file path as given, a folder's every cat*.dat.
CheckTargets CollectCheckTargets(const QStringList& paths);

} // namespace datatool
