// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "similar": the pairs of entries that look most alike, for editors who hunt
// the same joke told twice. Entries are compared by the uncommon words they
// share: tf-idf weights over word stems (Snowball's English stemmer), common
// function words left out, and the cosine of the two weight vectors.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

namespace datatool {

struct SimilarEntry {
    QString file;
    int line;     // where an editor finds it: the source line, or the data file's decoded line
    QString text; // as stored, "~" and "<CR>" included
};

struct SimilarPair {
    double score;              // 0 (nothing shared) to 1 (the same words)
    std::size_t first, second; // indexes into the entries compared, first < second
    QStringList shared;        // the words that weigh most in the score, as the first entry writes them
};

// The `top` pairs with the highest scores, most alike first; ties in the
// entries' order. Pairs that share no word are never listed.
std::vector<SimilarPair> FindSimilarPairs(const std::vector<SimilarEntry>& entries, int top);

struct SimilarInputs {
    std::vector<SimilarEntry> entries;
    QStringList errors; // one line each: paths that could not be read
};

// Every entry of the files: collection sources (catN.txt, entry k on line
// k + 3) and data files (*.dat, entry k on decoded line k + 4, as "check"
// counts). A folder stands for its cat*.txt files, or its cat*.dat files when
// it holds no sources.
SimilarInputs ReadSimilarInputs(const QStringList& paths);

} // namespace datatool
