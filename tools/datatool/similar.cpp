// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/datatool/similar.h"

#include "content/datakey.h"
#include "content/entry.h"
#include "content/format.h"
#include "tools/datatool/check.h"
#include "tools/datatool/fileio.h"
#include "tools/datatool/source.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <libstemmer.h>
#include <memory>
#include <queue>

namespace datatool {
namespace {

// Words that carry the grammar rather than the joke; the fragments that
// contractions leave ("don" of "don't") are among them.
const QSet<QString>& stopWords()
{
    // Built once, on the first call; every word in it has at least three letters, because
    // contentWords drops shorter runs before it looks here.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {"about", "above", "after", "again", "against", "all", "and", "any", "are", "aren", "because", "been",
              "before", "being", "below", "between", "both", "but", "can", "cannot", "could", "couldn", "did", "didn",
              "does", "doesn", "doing", "don", "down", "during", "each", "few", "for", "from", "further", "had", "hadn",
              "has", "hasn", "have", "haven", "having", "her", "here", "hers", "herself", "him", "himself", "his", "how",
              "into", "isn", "its", "itself", "just", "let", "more", "most", "mustn", "myself", "nor", "not", "now", "off",
              "once", "only", "other", "ought", "our", "ours", "ourselves", "out", "over", "own", "same", "shan", "she",
              "should", "shouldn", "some", "such", "than", "that", "the", "their", "theirs", "them", "themselves", "then",
              "there", "these", "they", "this", "those", "through", "too", "under", "until", "very", "was", "wasn",
              "were", "weren", "what", "when", "where", "which", "while", "who", "whom", "why", "will", "with", "won",
              "would", "wouldn", "you", "your", "yours", "yourself", "yourselves"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

class Stemmer {
public:
    // sb_stemmer_new gives null when it cannot make the stemmer; unique_ptr calls
    // sb_stemmer_delete only on a non-null pointer, and stem() then hands each word back
    // unchanged.
    Stemmer() : stemmer_(sb_stemmer_new("english", "UTF_8"), sb_stemmer_delete) {}

    QString stem(const QString& word)
    {
        if (!stemmer_)
            return word;
        const QByteArray utf8 = word.toUtf8();
        // The result points into the stemmer's own buffer, reused by the next call, so it is
        // copied into a QString at once with its length from sb_stemmer_length; null means
        // stemming failed and the word stays as it was.
        const sb_symbol* stemmed = sb_stemmer_stem(stemmer_.get(), reinterpret_cast<const sb_symbol*>(utf8.constData()), int(utf8.size()));
        if (!stemmed)
            return word;
        return QString::fromUtf8(reinterpret_cast<const char*>(stemmed), sb_stemmer_length(stemmer_.get()));
    }

private:
    std::unique_ptr<sb_stemmer, void (*)(sb_stemmer*)> stemmer_;
};

struct Word {
    QString stem;
    QString surface; // the word as the entry writes it, for the listing
};

// The content words of a stored entry: runs of letters in lower case, at
// least three long, function words left out, each reduced to its stem.
std::vector<Word> contentWords(const QString& stored, Stemmer& stemmer)
{
    // Part markers become spaces so the words on either side do not run together; lower case makes
    // "The" and "the" one term and lets the stop-word set match, so surfaces are lower case too.
    const QString text = StripAdultMark(stored).replace(kPartMarker, QLatin1String(" ")).toLower();
    std::vector<Word> words;
    qsizetype start = -1;
    // Closes the open run at end (exclusive); start -1 means no run is open. For "don't cat":
    // "don" is a stop word, "t" is too short, and only "cat" is kept, closed by the call after the
    // loop.
    const auto endWord = [&](qsizetype end) {
        if (start < 0)
            return;
        const QString word = text.mid(start, end - start);
        start = -1;
        if (word.size() >= 3 && !stopWords().contains(word))
            words.push_back({stemmer.stem(word), word});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isLetter()) {
            if (start < 0)
                start = i;
        } else {
            endWord(i);
        }
    }
    endWord(text.size());
    return words;
}

struct Weighted {
    int term;
    double weight;
    QString surface;
};

// Two views of the same weights: per entry, for merging two entries, and per term, so that
// FindSimilarPairs visits only entries that share a term.
struct Vectors {
    std::vector<std::vector<Weighted>> entries;             // each entry's terms, in term order
    std::vector<std::vector<std::pair<int, double>>> terms; // each term's entries and weights, in entry order
};

// tf-idf: (1 + ln tf) x ln(N / df), each entry's vector scaled to length 1.
Vectors weigh(const std::vector<SimilarEntry>& entries)
{
    Stemmer stemmer;
    QHash<QString, int> termIds;
    std::vector<std::vector<std::pair<int, int>>> counts(entries.size()); // term, occurrences
    std::vector<std::vector<QString>> surfaces(entries.size());
    std::vector<int> documentFrequency;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        // Maps a term id to its slot in counts[e]: a repeat raises the count, keeps the first
        // surface and leaves the document frequency alone, which therefore counts entries, not
        // occurrences.
        QHash<int, std::size_t> seen;
        for (const Word& word : contentWords(entries[e].text, stemmer)) {
            auto id = termIds.constFind(word.stem);
            if (id == termIds.cend()) {
                id = termIds.insert(word.stem, int(documentFrequency.size()));
                documentFrequency.push_back(0);
            }
            const int term = id.value();
            const auto found = seen.constFind(term);
            if (found != seen.cend()) {
                ++counts[e][found.value()].second;
                continue;
            }
            seen.insert(term, counts[e].size());
            counts[e].push_back({term, 1});
            surfaces[e].push_back(word.surface);
            ++documentFrequency[std::size_t(term)];
        }
    }

    Vectors v;
    v.entries.resize(entries.size());
    v.terms.resize(documentFrequency.size());
    const double n = double(entries.size());
    for (std::size_t e = 0; e < entries.size(); ++e) {
        double length = 0;
        for (std::size_t k = 0; k < counts[e].size(); ++k) {
            const auto [term, tf] = counts[e][k];
            // Example with 4 entries: a term used twice in an entry and found in that entry only
            // weighs (1 + ln 2) x ln 4 ≈ 1.69 x 1.39 ≈ 2.35; a term found in every entry weighs ln
            // 1 = 0.
            const double weight = (1.0 + std::log(double(tf))) * std::log(n / documentFrequency[std::size_t(term)]);
            v.entries[e].push_back({term, weight, surfaces[e][k]});
            length += weight * weight;
        }
        length = std::sqrt(length);
        // length is 0 when the entry has no content words or all its terms occur in every entry;
        // the weights then stay 0 instead of dividing by zero.
        for (Weighted& w : v.entries[e])
            w.weight = length > 0 ? w.weight / length : 0;
        std::sort(v.entries[e].begin(), v.entries[e].end(), [](const Weighted& a, const Weighted& b) { return a.term < b.term; });
        for (const Weighted& w : v.entries[e]) {
            // Zero weights are left out of the postings; as e only grows, each term's list comes
            // out in entry order.
            if (w.weight > 0)
                v.terms[std::size_t(w.term)].push_back({int(e), w.weight});
        }
    }
    return v;
}

// Higher score first; on a tie the earlier pair.
bool ranksBefore(const SimilarPair& a, const SimilarPair& b)
{
    // Serves both as the ranking and as the priority queue's comparator; scores compare exactly,
    // and only an equal score falls back to the indexes.
    if (a.score != b.score)
        return a.score > b.score;
    return a.first != b.first ? a.first < b.first : a.second < b.second;
}

QStringList sharedWords(const Vectors& v, std::size_t a, std::size_t b)
{
    constexpr int kShown = 5;
    std::vector<std::pair<double, QString>> shared;
    const auto& x = v.entries[a];
    const auto& y = v.entries[b];
    // A merge of two term-sorted lists; each shared term's product of weights is its share of the
    // cosine.
    for (std::size_t i = 0, j = 0; i < x.size() && j < y.size();) {
        if (x[i].term < y[j].term) {
            ++i;
        } else if (y[j].term < x[i].term) {
            ++j;
        } else {
            // A term of zero weight occurs in every entry and says nothing about this pair.
            if (x[i].weight > 0)
                shared.push_back({x[i].weight * y[j].weight, x[i].surface});
            ++i;
            ++j;
        }
    }
    // Stable, so equal shares keep term-id order; at most kShown surfaces, taken from the first
    // entry.
    std::stable_sort(shared.begin(), shared.end(), [](const auto& p, const auto& q) { return p.first > q.first; });
    QStringList words;
    for (std::size_t i = 0; i < shared.size() && i < kShown; ++i)
        words.append(shared[i].second);
    return words;
}

void readFile(const QString& path, SimilarInputs& inputs)
{
    const FileResult input = ReadInputFile(path);
    if (!input.error.isEmpty()) {
        inputs.errors.append(input.error);
        return;
    }
    QStringList entries;
    int firstLine = 0;
    if (path.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive)) {
        const UnpackResult unpacked = UnpackDataFile(input.bytes, DataFileKey);
        if (unpacked.error) {
            inputs.errors.append(QStringLiteral("%1:%2: %3").arg(path).arg(unpacked.error->line).arg(unpacked.error->message));
            return;
        }
        entries = unpacked.source.entries;
        firstLine = kFirstEntryLine;
    } else {
        const ParsedSource parsed = ParseSource(input.bytes);
        if (parsed.error) {
            inputs.errors.append(QStringLiteral("%1:%2: %3").arg(path).arg(parsed.error->line).arg(parsed.error->message));
            return;
        }
        entries = parsed.source.entries;
        firstLine = kSourceHeaderLines + 1;
    }
    for (qsizetype i = 0; i < entries.size(); ++i)
        inputs.entries.push_back({path, firstLine + int(i), entries.at(i)});
}

} // namespace

std::vector<SimilarPair> FindSimilarPairs(const std::vector<SimilarEntry>& entries, int top)
{
    // Otherwise the first pair would meet an empty queue, whose top() the comparison below would
    // then read.
    if (top <= 0)
        return {};
    const Vectors v = weigh(entries);
    // The best pairs so far, the weakest on top, so that it is the one to go.
    std::priority_queue<SimilarPair, std::vector<SimilarPair>, decltype(&ranksBefore)> best(ranksBefore);
    // dot sums entry a's products with each later entry b; touched lists the b that got a share,
    // so the reset costs only what was visited, not a pass over all entries.
    std::vector<double> dot(entries.size(), 0.0);
    std::vector<std::size_t> touched;
    for (std::size_t a = 0; a < entries.size(); ++a) {
        for (const Weighted& w : v.entries[a]) {
            for (const auto& [b, weight] : v.terms[std::size_t(w.term)]) {
                if (std::size_t(b) <= a)
                    continue;
                // Every posting weight is positive, so a dot still at 0 means b has not been
                // touched yet for this a.
                if (dot[std::size_t(b)] == 0.0)
                    touched.push_back(std::size_t(b));
                dot[std::size_t(b)] += w.weight * weight;
            }
        }
        std::sort(touched.begin(), touched.end());
        for (std::size_t b : touched) {
            // Two unit vectors give at most 1, but rounding can land a hair above it; the clamp
            // keeps the 0-to-1 range. Entries sharing no weighted term never reach touched.
            const SimilarPair pair{std::min(dot[b], 1.0), a, b, {}};
            dot[b] = 0.0;
            // Until the queue holds top pairs each goes in; after that a pair replaces the weakest
            // only if it ranks before it, so an equal pair with later indexes stays out.
            if (int(best.size()) < top) {
                best.push(pair);
            } else if (ranksBefore(pair, best.top())) {
                best.pop();
                best.push(pair);
            }
        }
        touched.clear();
    }
    std::vector<SimilarPair> pairs;
    for (; !best.empty(); best.pop())
        pairs.push_back(best.top());
    // Popping yields the weakest first; reversing puts the most alike first.
    std::reverse(pairs.begin(), pairs.end());
    for (SimilarPair& pair : pairs)
        pair.shared = sharedWords(v, pair.first, pair.second);
    return pairs;
}

SimilarInputs ReadSimilarInputs(const QStringList& paths)
{
    SimilarInputs inputs;
    const CheckTargets targets = CollectCheckTargets(paths, {QStringLiteral("cat*.txt"), QStringLiteral("cat*.dat")});
    inputs.errors = targets.errors;
    for (const QString& file : targets.files)
        readFile(file, inputs);
    return inputs;
}

} // namespace datatool
