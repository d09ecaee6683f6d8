#include "reports/report.h"

#include "content/catalogue.h"
#include "content/codepage.h"
#include "content/format.h"
#include "content/loader.h"
#include "platform/appinfo.h"
#include "platform/printing.h"
#include "platform/services.h"
#include "reports/frmprint.h"
#include "reports/search.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cstring>
#include <string>

namespace {

constexpr std::array<int, kCategoryCount + 1> kUnderline{
    0, 4, 14, 7, 13, 9, 9, 19, 8, 11, 6, 10, 4, 6, 11, 15, 12, 7, 10, 4, 7, 11, 12, 13, 13, 12, 12, 9, 7, 0, 0, 6, 7,
    11, 13, 9,
};

constexpr char kLineEnd[] = "\r\n";
// The report is built in memory and handed to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 1 << 18;

// The report's bytes on their way to the file: one buffer is filled while a
// second thread writes the other, so converting the lines and the system's
// copying them into the file run side by side.
class ReportBuffer {
public:
    explicit ReportBuffer(QFile& file) : file_(file), buffer_(kWriteChunk), writer_([this] { writeHandedOver(); }) {}
    // Whatever was handed over is written before the writer ends.
    ~ReportBuffer()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        writer_.join();
    }
    ReportBuffer(const ReportBuffer&) = delete;
    ReportBuffer& operator=(const ReportBuffer&) = delete;

    // Room for at least size more bytes; false once the file has taken
    // handed-over bytes only in part.
    bool reserve(std::size_t size)
    {
        if (used_ + size <= buffer_.size())
            return true;
        if (!flush())
            return false;
        if (size > buffer_.size())
            buffer_.resize(size);
        return true;
    }
    // Hands the filled bytes to the writer; false once a write has failed.
    bool flush()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
        if (failed_)
            return false;
        if (used_ == 0)
            return true;
        std::swap(buffer_, writing_);
        writingSize_ = used_;
        pending_ = true;
        lock.unlock();
        changed_.notify_all();
        used_ = 0;
        if (buffer_.size() < kWriteChunk)
            buffer_.resize(kWriteChunk);
        return true;
    }
    // Waits until every handed-over byte is in the file; false if any write failed.
    bool finish()
    {
        if (!flush())
            return false;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
        return !failed_;
    }
    // Pieces go in only after reserve() has made room for them.
    void put(const char* bytes, std::size_t size)
    {
        std::memcpy(buffer_.data() + used_, bytes, size);
        used_ += size;
    }
    void putNumber(qsizetype n) { used_ = std::size_t(std::to_chars(end(), end() + 24, n).ptr - buffer_.data()); }
    void putStoredLine(QByteArrayView cp1252)
    {
        used_ = std::size_t(Cp1252ToUtf8(cp1252.data(), std::size_t(cp1252.size()), end()) - buffer_.data());
    }

private:
    char* end() { return buffer_.data() + used_; }

    void writeHandedOver()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return pending_ || stop_; });
            if (!pending_)
                return;
            const auto size = qint64(writingSize_);
            lock.unlock();
            const bool written = file_.write(writing_.data(), size) == size;
            lock.lock();
            failed_ = failed_ || !written;
            pending_ = false;
            changed_.notify_all();
        }
    }

    QFile& file_;
    std::vector<char> buffer_; // being filled, by the caller's thread
    std::size_t used_ = 0;

    std::mutex mutex_; // guards what follows
    std::condition_variable changed_;
    std::vector<char> writing_; // being written, by the writer
    std::size_t writingSize_ = 0;
    bool pending_ = false;
    bool failed_ = false;
    bool stop_ = false;
    std::thread writer_; // last: starts once the rest is ready
};

// Control characters other than the tab would print as boxes or break the
// line on their own; a stored lone CR or LF prints as a blank.
QString printable(QString line)
{
    for (QChar& c : line)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return line;
}

} // namespace

int ReportUnderlineLength(int index)
{
    return index >= 1 && index <= kCategoryCount ? kUnderline[std::size_t(index)] : 0;
}

bool WriteReport(const QString& path, const std::vector<std::int16_t>& categories)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    ReportBuffer out(file);
    // The longest stored line in UTF-8 is three bytes per stored byte.
    constexpr std::size_t kNumberRoom = 24;
    constexpr std::size_t kLineEndSize = sizeof kLineEnd - 1;

    if (!out.reserve(sizeof kReportTitle - 1 + kLineEndSize))
        return false;
    out.put(kReportTitle, sizeof kReportTitle - 1);
    out.put(kLineEnd, kLineEndSize);
    for (const std::int16_t c : categories) {
        const std::optional<CategoryHeader> header = LoadCategoryHeader(c);
        const QByteArray headingUtf8 = header ? header->heading.toUtf8() : QByteArray();
        const auto underline = std::size_t(ReportUnderlineLength(c));
        if (!out.reserve(3 * kLineEndSize + std::size_t(headingUtf8.size()) + underline))
            return false;
        out.put(kLineEnd, kLineEndSize);
        out.put(headingUtf8.constData(), std::size_t(headingUtf8.size()));
        out.put(kLineEnd, kLineEndSize);
        out.put(std::string(underline, '-').data(), underline);
        out.put(kLineEnd, kLineEndSize);
        if (!header)
            continue; // the loader has told the user; the section has no entries
        for (qsizetype n = kFirstEntryLine; n <= header->count; ++n) {
            if (n >= gCategoryLines.size()) {
                out.finish(); // the lines before the missing one stay in the file
                return false;
            }
            const QByteArrayView line = gCategoryLines.bytes(n);
            if (!out.reserve(kNumberRoom + 2 + 3 * std::size_t(line.size()) + kLineEndSize))
                return false;
            out.putNumber(n - (kFirstEntryLine - 1));
            out.put(". ", 2);
            out.putStoredLine(line);
            out.put(kLineEnd, kLineEndSize);
        }
    }
    if (!out.finish())
        return false;
    return file.flush() && file.error() == QFileDevice::NoError;
}

bool PrintReportFile(const QString& path, QPrinter& printer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kReportPointSize);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const qreal lineHeight = metrics.lineSpacing();
    const qreal pageWidth = printer.width();
    const qreal pageHeight = printer.height();
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    qreal y = 0;
    // One printed row; a full page moves on to the next one first.
    auto nextRow = [&]() -> bool {
        if (y > 0 && y + lineHeight > pageHeight) {
            if (!printer.newPage())
                return false;
            y = 0;
        }
        return true;
    };

    // Lines end at CR LF; the file's last line is ended by one too.
    qsizetype from = 0;
    while (from < content.size()) {
        qsizetype end = content.indexOf(kLineEnd, from);
        if (end < 0)
            end = content.size();
        const QString text = printable(QString::fromUtf8(QByteArrayView(content).sliced(from, end - from)));
        from = end + 2;

        if (text.isEmpty()) {
            if (!nextRow())
                return false;
            y += lineHeight;
            continue;
        }
        QTextLayout layout(text, font, &printer);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pageWidth);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (!nextRow())
                return false;
            layout.lineAt(i).draw(&painter, QPointF(0, y));
            y += lineHeight;
        }
    }
    return painter.end();
}

void frmPrint::cmdPrint_Click()
{
    bool anyTicked = false;
    for (int i = 1; i <= kCategoryCount; ++i)
        anyTicked = anyTicked || chkItem[std::size_t(i)]->isChecked();
    if (!anyTicked)
        return;

    std::vector<std::int16_t> ticked;
    for (const std::int16_t c : ReportWalkOrder)
        if (chkItem[std::size_t(c)]->isChecked())
            ticked.push_back(c);

    if (gSearchMode) {
        const QString text = txtSearch->text();
        if (text.isEmpty())
            return;
        for (const std::int16_t c : ticked)
            SearchCategory(c, text);
        return;
    }

    // From here on every failure ends the report without a word.
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::ChoosePrinter(printer, this))
        return;
    const QString path = AppFilePath(QString::fromLatin1(kReportFileName));
    if (!WriteReport(path, ticked))
        return;
    if (!PrintReportFile(path, printer))
        return;
    platform::ShowMessage(QStringLiteral("Report saved to ") + QDir::toNativeSeparators(path));
}
