#include "reports/search.h"

#include "app/forms.h"
#include "app/frmmain.h"
#include "app/layout.h"
#include "content/codepage.h"
#include "content/format.h"
#include "content/loader.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"

#include <QLineEdit>
#include <algorithm>
#include <bit>
#include <charconv>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Every byte whose upper case is letter, twice over when there is only one;
// empty when more than two bytes share that upper case.
std::vector<std::uint8_t> foldingTo(std::uint8_t letter)
{
    const auto& upper = Cp1252UpperTable();
    std::vector<std::uint8_t> bytes;
    for (int b = 0; b < 256; ++b)
        if (upper[std::size_t(b)] == letter)
            bytes.push_back(std::uint8_t(b));
    if (bytes.size() == 1)
        bytes.push_back(bytes.front());
    if (bytes.size() > 2)
        bytes.clear();
    return bytes;
}

} // namespace

SearchPattern::SearchPattern(QStringView text)
{
    const std::optional<QByteArray> encoded = EncodeCp1252(text);
    if (!encoded)
        return;
    const auto& upper = Cp1252UpperTable();
    std::string needle(std::size_t(encoded->size()), '\0');
    std::transform(encoded->begin(), encoded->end(), needle.begin(),
                   [&](char c) { return char(upper[static_cast<unsigned char>(c)]); });
    needle_ = std::move(needle);
    if (!needle_->empty()) {
        first_ = foldingTo(std::uint8_t(needle_->front()));
        last_ = foldingTo(std::uint8_t(needle_->back()));
    }
}

bool SearchPattern::searchesJoinedLines() const
{
    if (!needle_ || needle_->empty())
        return false;
    const auto& upper = Cp1252UpperTable();
    return needle_->find(char(upper['\r'])) == std::string::npos &&
           needle_->find(char(upper['\n'])) == std::string::npos;
}

// The bytes between the first and the last, which the candidate search has
// already compared.
bool SearchPattern::confirm(const char* at) const
{
    const auto& upper = Cp1252UpperTable();
    const std::size_t last = needle_->size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        if (upper[static_cast<unsigned char>(at[i])] != static_cast<unsigned char>((*needle_)[i]))
            return false;
    return true;
}

qsizetype SearchPattern::find(QByteArrayView bytes, qsizetype from) const
{
    if (!needle_)
        return -1;
    const qsizetype length = qsizetype(needle_->size());
    if (from < 0 || from > bytes.size() - length)
        return -1;
    if (length == 0)
        return from;
    const char* const data = bytes.data();
    const qsizetype lastStart = bytes.size() - length; // the last place an occurrence can begin
    qsizetype at = from;
#if defined(__SSE2__)
    // Sixteen places at a time: a place is a candidate when its first and
    // last bytes fold to the needle's; the bytes between are compared after.
    if (!first_.empty() && !last_.empty()) {
        const __m128i first0 = _mm_set1_epi8(char(first_[0])), first1 = _mm_set1_epi8(char(first_[1]));
        const __m128i last0 = _mm_set1_epi8(char(last_[0])), last1 = _mm_set1_epi8(char(last_[1]));
        for (; at + 15 <= lastStart; at += 16) {
            const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + length - 1));
            const __m128i headHits = _mm_or_si128(_mm_cmpeq_epi8(heads, first0), _mm_cmpeq_epi8(heads, first1));
            const __m128i tailHits = _mm_or_si128(_mm_cmpeq_epi8(tails, last0), _mm_cmpeq_epi8(tails, last1));
            for (auto mask = unsigned(_mm_movemask_epi8(_mm_and_si128(headHits, tailHits))); mask != 0;
                 mask &= mask - 1) {
                const qsizetype place = at + std::countr_zero(mask);
                if (confirm(data + place))
                    return place;
            }
        }
    }
#endif
    const auto& upper = Cp1252UpperTable();
    const auto head = static_cast<unsigned char>(needle_->front());
    const auto tail = static_cast<unsigned char>(needle_->back());
    for (; at <= lastStart; ++at) {
        if (upper[static_cast<unsigned char>(data[at])] == head &&
            upper[static_cast<unsigned char>(data[at + length - 1])] == tail && confirm(data + at))
            return at;
    }
    return -1;
}

bool SearchPattern::matches(QByteArrayView line) const { return find(line) >= 0; }

void SearchResultModel::Batch::addLine(std::initializer_list<QByteArrayView> pieces)
{
    for (const QByteArrayView piece : pieces)
        bytes_.append(piece);
    ends_.push_back(bytes_.size());
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ends_.size());
}

QByteArrayView SearchResultModel::bytes(int row) const
{
    const qsizetype begin = row == 0 ? 0 : ends_[std::size_t(row) - 1];
    return QByteArrayView(buffer_).sliced(begin, ends_[std::size_t(row)] - begin);
}

QString SearchResultModel::text(int row) const { return DecodeCp1252(bytes(row)); }

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row());
    if (role == Qt::ToolTipRole) {
        // The whole line, wrapped, for entries wider than the list; escaped
        // so that "<CR>" and the like read as typed.
        return QStringLiteral("<p>%1</p>").arg(text(index.row()).toHtmlEscaped());
    }
    return {};
}

void SearchResultModel::append(Batch&& batch)
{
    if (batch.ends_.empty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(batch.ends_.size()) - 1);
    const qsizetype base = buffer_.size();
    buffer_.append(batch.bytes_);
    ends_.reserve(ends_.size() + batch.ends_.size());
    for (const qsizetype end : batch.ends_)
        ends_.push_back(base + end);
    endInsertRows();
}

void SearchResultModel::clear()
{
    beginResetModel();
    buffer_ = QByteArray();
    ends_ = {};
    endResetModel();
}

void SearchCategory(std::int16_t index, const QString& text)
{
    frmSearch& results = SearchForm();
    results.move(MainForm().pos().x() + Px(3800), PrintForm().pos().y());
    results.txtSearch->setText(text);

    QString heading;
    std::int16_t count = 0, left = 0, right = 0;
    LoadCategory(index, heading, count, left, right);
    if (heading.isEmpty())
        count = 0;

    SearchResultModel::Batch lines;
    // A loaded category is the cached one: its heading is line 1 as stored.
    lines.addLine({heading.isEmpty() ? QByteArrayView() : gCategoryLines.bytes(kHeadingLine), "-"});

    const SearchPattern pattern(text);
    int hits = 0;
    // Never past the lines the category holds, whatever its count value says.
    const qsizetype last = std::min<qsizetype>(count, gCategoryLines.size() - 1);
    auto addHit = [&](qsizetype n, QByteArrayView line) {
        ++hits;
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        lines.addLine({QByteArrayView(digits, end - digits), " - ", line});
    };
    if (last >= kFirstEntryLine && pattern.searchesJoinedLines()) {
        // One pass over all the entry lines at once; after a hit the search
        // goes on at the next line, as a line is listed once.
        const QByteArrayView run = gCategoryLines.run(kFirstEntryLine, last);
        const char* const base = run.data();
        const qsizetype length = pattern.length();
        qsizetype n = kFirstEntryLine;
        for (qsizetype at = pattern.find(run); at >= 0;) {
            // The hit lies within one line: the first that ends at or after its end.
            QByteArrayView line = gCategoryLines.bytes(n);
            while (line.data() + line.size() - base < at + length)
                line = gCategoryLines.bytes(++n);
            addHit(n, line);
            ++n;
            at = pattern.find(run, line.data() + line.size() - base + 2);
        }
    } else {
        for (qsizetype n = kFirstEntryLine; n <= last; ++n) {
            const QByteArrayView line = gCategoryLines.bytes(n);
            if (pattern.matches(line))
                addHit(n, line);
        }
    }
    results.searchLines->append(std::move(lines));

    if (hits > 0) {
        results.show();
        results.raise();
        results.activateWindow();
    }
}
