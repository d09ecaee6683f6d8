// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of damaged or hostile input the program reads, with what the
// user sees: the message (or none), whether the program ends, what the window
// shows. No row may crash or hang, and none may change a file.
#include "about/frmabout.h"
#include "app/startup.h"
#include "content/catalogue.h"
#include "content/crypt.h"
#include "content/datakey.h"
#include "content/entry.h"
#include "content/loader.h"
#include "inputfixture.h"
#include "kit/artwork.h"
#include "platform/appinfo.h"
#include "platform/session.h"
#include "rules/entrynumber.h"
#include "support/controls.h"
#include "support/presentfixture.h"
#include "support/reportfixture.h"
#include "support/urlcatcher.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

using fixture::AppFolder;
using fixture::MainWindow;
using fixture::Snapshot;

namespace {

// Compared as a whole string, so any change to the wording or to the path shown fails every
// damaged-file row.
const QString kCorrupt7 = QStringLiteral("Oops! Data file corruption in file /data/cat7.dat");
// Unlike the damaged-file message, this one is raised again at each pick of the category, so
// missingDataFile expects it twice.
const QString kMissing7 = QStringLiteral("Oops! Data file not found /data/cat7.dat");

// Category 7 as the main fixture writes it (7 entries, count value 11), with
// one line replaced.
QByteArray withLine(int line, const QByteArray& text)
{
    // The fixture's lines in order: the key at index 0, the heading at 1, the count at 2, the two
    // picture numbers at 3 and 4, and the seven entries from 5 on. The count value 11 is the index
    // of the last line (4 + 7 entries).
    auto lines = MainWindow::categoryLines(7);
    // The index is not checked, so line must lie in 0..11 for the twelve fixture lines.
    lines[std::size_t(line)] = text;
    // The lines become file bytes the same way as for a sound file, so the replaced line is the
    // only difference.
    return fixture::DataFile(lines);
}

// Keeps only the first count lines: 1 leaves the key alone, 3 stops after the count, 4 stops
// before the right picture. A count above 12 would pad with empty lines.
QByteArray firstLines(int count)
{
    auto lines = MainWindow::categoryLines(7);
    lines.resize(std::size_t(count));
    return fixture::DataFile(lines);
}

// A real PNG of one solid colour. It is used as a data file that is no category file, as a picture
// under a .jpg name, and as the base of the forged oversized header.
QByteArray pngBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Writes into the in-memory array, so the PNG bytes end up in bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Seeded, so each row gets the same bytes on every run and a failure can be repeated.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    // The array starts uninitialised, but the loop overwrites every byte with a value in 0..255.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// The checksum of PNG chunks.
quint32 crc32(QByteArrayView bytes)
{
    // Reflected CRC-32 as PNG chunks use it: the register starts at all ones and is inverted at
    // the end.
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        // For each bit, shift right. When the low bit was 1, the mask 0u - 1 is all ones and the
        // polynomial is XORed in; when it was 0, the mask is 0 and nothing is added.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The final inversion. For the huge-PNG row, this value is written big-endian after the IHDR
    // data.
    return ~crc;
}

// No bounds check, so index must lie inside kPictureNames.
QString pictureFile(int index) { return AppFilePath(QLatin1String(kPictureNames[std::size_t(index)])); }

// Picks category 7 directly with the lowest draw (its first entry).
void pick7(MainWindow& main)
{
    // The feed is alive only while this function runs, so only the draws made inside the click
    // below take these zeros.
    fixture::RandomFeed feed({0.0f, 0.0f, 0.0f, 0.0f});
    // Calls the handler for category 7 directly, without a mouse event, so no other widget takes
    // part.
    ControlsOf(*main.form).lblChoose_Click(7);
}

// A started program whose category 1 holds the search fixture's entries.
const QByteArray kLongEntry = QByteArray(9999, 'x') + "y";
void writeSearchable(const AppFolder& app)
{
    // All categories and pictures are written first, then category 1 is rewritten with the seven
    // search entries. In the hits, "My dog" is numbered 5 and kLongEntry 11, the line indices in
    // the file.
    fixture::WriteCategoriesAndPictures(app);
    app.writeCategory(1, "Jokes", {"My dog", "~Cheeky one", "Knock<CR>Who is there", "wide   gap", "Caf\xe9 cr\xe8me",
                                   "tab\there", kLongEntry});
}

// While it lives, no file of this process may grow beyond the given size: a
// write past it fails as on a full disk (the signal such a write raises is
// ignored meanwhile).
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is lowered. A write past RLIMIT_FSIZE raises that
    // signal, whose default action ends the process. While it is ignored, the write fails with
    // EFBIG, the error reportWriteFails expects in the message.
    explicit FileSizeLimit(rlim_t bytes)
    {
        saved_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft
        // limit back.
        limit.rlim_cur = bytes;
        // set() reports this, and reportWriteFails checks it before relying on the limit.
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The size limit is lifted before the signal's old handling returns, so no write meets both
    // the old handler and the low limit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, saved_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // False when setrlimit refused the new soft limit.
    bool set() const { return set_; }

private:
    // The limits in force before, put back whole by the destructor.
    rlimit before_{};
    // The SIGXFSZ handling in force before, as std::signal returned it.
    void (*saved_)(int) = SIG_DFL;
    // Holds whether the constructor's setrlimit call succeeded; set() returns it.
    bool set_ = false;
};

// The process's umask while it lives.
class Umask {
public:
    // umask returns the mask it replaces, so the old mask is kept for the destructor from the same
    // call.
    explicit Umask(mode_t mask) : before_(::umask(mask)) {}
    ~Umask() { ::umask(before_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    // The mask to put back when this object ends.
    mode_t before_;
};

} // namespace

// Each test builds a MainWindow over a fresh program folder and drives the forms through their
// handlers. It then checks the recorder's messages and end requests, and usually compares a
// Snapshot with one taken before.
class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before every test function and every data row, so each row starts from the
    // same presentation state.
    void init()
    {
        fixture::ResetPresentationState();
        // Kids mode by default, since commandLine rows can switch the global to adult mode.
        gAdultMode = false;
    }

    // A damaged category file is found at start-up, when the About counts load
    // every category: one message, then the program ends.
    void damagedDataFile_data()
    {
        // Each row is the whole content of cat7.dat.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0 bytes") << QByteArray();
        QTest::newRow("1 byte") << QByteArray("J");
        // The whole file is scrambled with another key, so every line reads wrongly, not only the
        // key line.
        QTest::newRow("wrong key") << Crypt::ScrambleLines(MainWindow::categoryLines(7), "A different key, also 38 characters..");
        // Flipping the lowest bit of character 10 changes one character, so the fixture key must
        // hold at least 11 characters.
        QByteArray oneOff = fixture::Key();
        oneOff[10] = char(oneOff[10] ^ 1);
        QTest::newRow("key with one character changed") << withLine(0, oneOff);
        // The key line must match exactly: capitals or one trailing blank already count as damage.
        QTest::newRow("key in capitals") << withLine(0, fixture::Key().toUpper());
        QTest::newRow("key with a trailing blank") << withLine(0, fixture::Key() + ' ');
        // Cut files: 1 line is the key alone, 3 ends after the count, 4 ends before the right
        // picture number.
        QTest::newRow("only the key line") << firstLines(1);
        QTest::newRow("header lines missing") << firstLines(3);
        QTest::newRow("picture lines missing") << firstLines(4);
        // From here to the end of the count rows, the count must be plain digits with no sign,
        // blank or exponent, and its value must fit in 16 bits (32768 fails). It must be at least
        // 4 and at most the last line index, 11; 12 fails.
        QTest::newRow("count not a number") << withLine(2, "eleven");
        QTest::newRow("count empty") << withLine(2, "");
        QTest::newRow("count with a sign") << withLine(2, "+11");
        QTest::newRow("count with a blank") << withLine(2, " 11");
        QTest::newRow("count 1e1") << withLine(2, "1e1");
        QTest::newRow("count 32768, beyond 16 bits") << withLine(2, "32768");
        QTest::newRow("count of 20 digits") << withLine(2, "99999999999999999999");
        QTest::newRow("count negative") << withLine(2, "-5");
        QTest::newRow("count 3, below 4") << withLine(2, "3");
        QTest::newRow("count 0") << withLine(2, "0");
        QTest::newRow("count beyond the lines") << withLine(2, "12");
        // Leading zeros are allowed (see oddDataFile), but the value behind them is still checked,
        // so 0032768 fails as 32768 does.
        QTest::newRow("count 32768 behind zeros") << withLine(2, "0032768");
        QTest::newRow("twenty nines behind zeros") << withLine(2, "000" + QByteArray(20, '9'));
        // Picture numbers out of range fail as damage too, while 12 and 0 pass in other rows.
        QTest::newRow("left picture 68") << withLine(3, "68");
        QTest::newRow("right picture -1") << withLine(4, "-1");
        QTest::newRow("picture not a number") << withLine(3, "twelve");
        // Arbitrary bytes and a PNG stand for files that are no category file at all.
        QTest::newRow("4,000 random bytes") << randomBytes(4000, 8);
        QTest::newRow("a PNG picture") << pngBytes(QSize(40, 30));
    }
    void damagedDataFile()
    {
        QFETCH(QByteArray, bytes);
        QMap<QString, QByteArray> before;
        // The setup runs before the program starts, so before is the folder exactly as the program
        // first meets it.
        MainWindow main([&](const AppFolder& app) {
            fixture::WriteCategoriesAndPictures(app);
            app.writeRaw(7, bytes);
            before = Snapshot(app.path());
        });
        // One message in all, and the program asks to end once.
        QCOMPARE(main.recorder.messages, QStringList{kCorrupt7});
        QCOMPARE(main.recorder.endRequests, 1);
        // A launcher or a script is told that the program ended on a failure.
        QCOMPARE(main.recorder.endStatus, 1);
        // Nothing of the damaged file was kept.
        QVERIFY(gLoadedCategory != 7);
        // About shows no count for category 7.
        QCOMPARE(ControlsOf(AboutForm()).lblCount[7]->text(), QString());
        // Snapshot records permissions and content hashes, so equality shows nothing was
        // rewritten, removed or chmodded.
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    // Files that pass the loader's checks but are odd in some way: no message,
    // and a pick shows what the file allows, or nothing.
    void oddDataFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The count the About form shows for category 7, as read from the file.
        QTest::addColumn<QString>("aboutCount");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");

        // Count 4 is the line before any entry, so the category has no entries and a pick shows
        // nothing.
        QTest::newRow("count 4: no entries") << withLine(2, "4") << "4" << false << QString();
        // With an empty heading the About count is blank and the category is not presented.
        QTest::newRow("empty heading: unavailable") << withLine(1, "") << "" << false << QString();
        // With a count below the last line, the first entry is still shown.
        QTest::newRow("count below the last line") << withLine(2, "6") << "6" << true << "Entry 1 of 7";
        // The count is read as a number, so About shows 11 for 00011, for 000011 and for 11 behind
        // 100 zeros. Zeros take no part in any digit limit.
        QTest::newRow("count with leading zeros") << withLine(2, "00011") << "11" << true << "Entry 1 of 7";
        QTest::newRow("count with six digits") << withLine(2, "000011") << "11" << true << "Entry 1 of 7";
        QTest::newRow("count behind 100 zeros") << withLine(2, QByteArray(100, '0') + "11") << "11" << true << "Entry 1 of 7";
        QTest::newRow("picture with leading zeros") << withLine(3, "0000012") << "11" << true << "Entry 1 of 7";
        // With its first byte zeroed, the file still loads and shows the first entry.
        QTest::newRow("lead byte 0") << [] {
            QByteArray f = fixture::DataFile(MainWindow::categoryLines(7));
            f[0] = 0;
            return f;
        }() << "11" << true << "Entry 1 of 7";
        // CR LF is appended after the sound file, scrambled with the data-file key at a position
        // taken from the file's length.
        QTest::newRow("CR LF after the last line") << fixture::DataFile(MainWindow::categoryLines(7)) + [] {
            QByteArray pair("\r\n");
            Crypt::ScrambleBytes(pair.data(), 2, DataFileKey, fixture::DataFile(MainWindow::categoryLines(7)).size() - 1);
            return pair;
        }() << "11" << true << "Entry 1 of 7";
        // A lone CR or LF inside a line does not split it: the label shows the text unchanged.
        QTest::newRow("lone CR and LF in an entry") << withLine(5, "one\rtwo\nthree") << "11" << true
                                                    << "one\rtwo\nthree";
        QTest::newRow("entry of 10,000 characters") << withLine(5, QByteArray(10000, 'w')) << "11" << true
                                                    << QString(10000, u'w');
        // An entry of nothing but <CR> markers leaves the label empty.
        QTest::newRow("entry of markers only") << withLine(5, "<CR><CR><CR><CR><CR>") << "11" << true << QString();
        // An entry of only the adult mark gives the refusal text while the program is in kids
        // mode.
        QTest::newRow("entry of the adult mark only, kids mode") << withLine(5, "~") << "11" << true
                                                                 << "Sorry you aren't old enough";
        // Each byte comes through as the code unit of the same value, NUL and 0x81 included.
        QTest::newRow("control bytes and 0x81 in an entry") << withLine(5, QByteArray("a\0b\x01\x81", 5)) << "11"
                                                            << true << QString::fromUtf16(u"a\0b\x01\x81", 5);
    }
    void oddDataFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QMap<QString, QByteArray> before;
        MainWindow main([&](const AppFolder& app) {
            fixture::WriteCategoriesAndPictures(app);
            app.writeRaw(7, bytes);
            before = Snapshot(app.path());
        });
        // QTEST compares with the row's aboutCount column.
        QTEST(ControlsOf(AboutForm()).lblCount[7]->text(), "aboutCount");
        pick7(main);
        QCOMPARE(ResultForm().isVisible(), shown);
        // The text is checked only when the result window shows, since otherwise the label is not
        // what the row is about.
        if (shown)
            QTEST(ControlsOf(ResultForm()).lblResult->text(), "text");
        // An odd file gives no message, and the program goes on.
        QVERIFY(main.recorder.messages.isEmpty());
        QCOMPARE(main.recorder.endRequests, 0);
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    // A missing category file is reported at start-up and at every pick of
    // it; the program goes on.
    void missingDataFile_data()
    {
        QTest::addColumn<QString>("what");
        // Each row puts something other than a readable file at cat7.dat. All are treated as
        // missing, not damaged.
        QTest::newRow("file missing") << "missing";
        QTest::newRow("a folder named cat7.dat") << "folder";
        QTest::newRow("a link to nowhere") << "dangling";
        // A pipe must not be opened, since a read would wait for a writer.
        QTest::newRow("a named pipe") << "fifo";
    }
    void missingDataFile()
    {
        QFETCH(QString, what);
        QMap<QString, QByteArray> before;
        MainWindow main([&](const AppFolder& app) {
            fixture::WriteCategoriesAndPictures(app);
            const QString path = app.dataFile(7);
            // WriteCategoriesAndPictures has just made the file, so it is removed first.
            QVERIFY(QFile::remove(path));
            if (what == QLatin1String("folder"))
                QVERIFY(QDir().mkdir(path));
            else if (what == QLatin1String("dangling"))
                QVERIFY(QFile::link(app.path() + QStringLiteral("/nowhere.dat"), path));
            else if (what == QLatin1String("fifo"))
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            before = Snapshot(app.path());
        });
        // One message at start-up, and no request to end.
        QCOMPARE(main.recorder.messages, QStringList{kMissing7});
        QCOMPARE(main.recorder.endRequests, 0);
        QCOMPARE(ControlsOf(AboutForm()).lblCount[7]->text(), QString());
        // The total leaves category 7 out.
        QVERIFY(main.form->windowTitle().endsWith(QStringLiteral(" (%1)").arg(MainWindow::fixtureTotal(7))));

        // The pick reports the missing file again and shows no result.
        pick7(main);
        QCOMPARE(main.recorder.messages, (QStringList{kMissing7, kMissing7}));
        QVERIFY(!ResultForm().isVisible());
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    void dataFolderMissing()
    {
        // Only the pictures are written, and the whole data folder is removed.
        MainWindow main([](const AppFolder& app) {
            fixture::WritePictures();
            QVERIFY(QDir(app.path() + QStringLiteral("/data")).removeRecursively());
        });
        QStringList expected;
        // Expects one message per stored category among 1..35, in ascending order.
        for (int i = 1; i <= 35; ++i)
            if (IsStoredCategory(i))
                expected << QStringLiteral("Oops! Data file not found /data/cat%1.dat").arg(i);
        QCOMPARE(main.recorder.messages, expected);
        QCOMPARE(main.recorder.endRequests, 0);
        // The title's total counts no stored entries at all.
        QVERIFY(main.form->windowTitle().endsWith(QStringLiteral(" (0)")));
        // The generated categories still work.
        ControlsOf(*main.form).lblChoose_Click(29);
        QVERIFY(ResultForm().isVisible());
        // The program does not recreate the data folder.
        QVERIFY(!QDir(main.app.path() + QStringLiteral("/data")).exists());
    }

    // A file that exists but cannot be read counts as damaged.
    void unreadableDataFile()
    {
        // Optional, so that the ids are dropped inside the setup after the files are written and
        // the modes set, and taken back after start-up.
        std::optional<fixture::OrdinaryUser> user;
        QMap<QString, QByteArray> before;
        MainWindow main([&](const AppFolder& app) {
            fixture::WriteCategoriesAndPictures(app);
            // Read and enter only, so an ordinary user can reach the data file but not change the
            // folder.
            QVERIFY(fixture::SetMode(app.path(), fixture::kOpenFolder));
            // No permission bits at all, so only root could read the file.
            QVERIFY(fixture::SetMode(app.dataFile(7), {}));
            before = Snapshot(app.path());
            // From here the program starts as "nobody", when run as root.
            user.emplace();
        });
        // Read before reset, because reset takes root back and ordinary() would then say false.
        const bool ordinary = user->ordinary();
        // Root is back before the skip or the checks, so the rest of the test and the cleanup run
        // as before.
        user.reset();
        if (!ordinary)
            QSKIP("running as root and the ids of an ordinary user could not be taken");
        // A file that cannot be read ends the program, as a damaged one does.
        QCOMPARE(main.recorder.messages, QStringList{kCorrupt7});
        QCOMPARE(main.recorder.endRequests, 1);
        QCOMPARE(main.recorder.endStatus, 1);
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    // Pictures are shown if they can be read; a category whose picture cannot
    // be read is not presented, without a message.
    void badPicture_data()
    {
        // shown is whether the result window appears after picking category 7. No row may give a
        // message.
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("shown");
        QTest::newRow("picture missing") << "missing" << false;
        QTest::newRow("picture of 0 bytes") << "empty" << false;
        // Half a JPEG still decodes to a picture, but 20 bytes do not.
        QTest::newRow("JPEG cut in half") << "halfjpeg" << true;
        QTest::newRow("JPEG cut after its header") << "jpeghead" << false;
        // GIF00a is neither GIF version's signature.
        QTest::newRow("GIF with a bad header") << "badgif" << false;
        QTest::newRow("random bytes") << "random" << false;
        QTest::newRow("a folder in the picture's place") << "folder" << false;
        // A header that claims a huge size is refused, not allocated.
        QTest::newRow("PNG claiming 100,000 x 100,000 pixels") << "huge" << false;
        // A PNG under a .jpg name is shown, so the format is found from the content, not the name.
        QTest::newRow("PNG content under a .jpg name") << "png" << true;
    }
    void badPicture()
    {
        QFETCH(QString, what);
        QFETCH(bool, shown);
        // Category 7 shows pictures 0 (a JPEG name) and 14 (a GIF name).
        const int jpeg = 0, gif = 14;
        QVERIFY(QByteArray(kPictureNames[jpeg]).endsWith(".jpg"));
        QVERIFY(QByteArray(kPictureNames[gif]).endsWith(".gif"));
        QMap<QString, QByteArray> before;
        MainWindow main([&](const AppFolder& app) {
            fixture::WriteCategoriesAndPictures(app);
            auto lines = MainWindow::categoryLines(7);
            lines[3] = QByteArray::number(jpeg);
            lines[4] = QByteArray::number(gif);
            app.writeLines(7, lines);
            // Noise, so that most of the file is scan data and half of it
            // still holds the start of the picture.
            QImage photo(QSize(160, 120), QImage::Format_RGB32);
            // Random pixels compress poorly, so scan data makes up most of the JPEG.
            QRandomGenerator noise(11);
            for (int y = 0; y < photo.height(); ++y)
                for (int x = 0; x < photo.width(); ++x)
                    photo.setPixel(x, y, noise.generate() | 0xFF000000u);
            QByteArray jpegBytes;
            QBuffer buffer(&jpegBytes);
            buffer.open(QIODevice::WriteOnly);
            // Quality 90. The file is written only in the halfjpeg and jpeghead rows.
            QVERIFY(photo.save(&buffer, "JPG", 90));
            const QString jpegFile = pictureFile(jpeg), gifFile = pictureFile(gif);
            if (what == QLatin1String("missing")) {
                QVERIFY(QFile::remove(jpegFile));
            } else if (what == QLatin1String("empty")) {
                QVERIFY(fixture::WriteBytes(jpegFile, {}));
            } else if (what == QLatin1String("halfjpeg")) {
                QVERIFY(fixture::WriteBytes(jpegFile, jpegBytes.left(jpegBytes.size() / 2)));
            } else if (what == QLatin1String("jpeghead")) {
                // The first 20 bytes, too few to decode.
                QVERIFY(fixture::WriteBytes(jpegFile, jpegBytes.left(20)));
            } else if (what == QLatin1String("badgif")) {
                QVERIFY(fixture::WriteBytes(gifFile, "GIF00a" + randomBytes(200, 3)));
            } else if (what == QLatin1String("random")) {
                QVERIFY(fixture::WriteBytes(jpegFile, randomBytes(3000, 5)));
            } else if (what == QLatin1String("folder")) {
                // The file is removed before a folder of the same name is made.
                QVERIFY(QFile::remove(jpegFile));
                QVERIFY(QDir().mkdir(jpegFile));
            } else if (what == QLatin1String("huge")) {
                // A 1 x 1 PNG whose header (checksum and all) says 100,000 x 100,000.
                QByteArray png = pngBytes(QSize(1, 1));
                // Width and height are 4-byte big-endian values in the IHDR chunk.
                const QByteArray side = QByteArray::fromHex("000186a0");
                // In PNG, the 8-byte signature, the chunk length and the chunk type come first, so
                // the width sits at offset 16 and the height at 20.
                png.replace(16, 4, side);
                png.replace(20, 4, side);
                // The CRC covers the chunk type and its 13 data bytes, 17 bytes from offset 12. It
                // is stored right after them, at 29.
                const quint32 crc = crc32(QByteArrayView(png).sliced(12, 17));
                for (int i = 0; i < 4; ++i)
                    png[29 + i] = char(crc >> (24 - 8 * i));
                QVERIFY(fixture::WriteBytes(jpegFile, png));
            } else if (what == QLatin1String("png")) {
                QVERIFY(fixture::WriteBytes(jpegFile, pngBytes(QSize(70, 65))));
            }
            // Taken after every change, so only the program's own effects can differ.
            before = Snapshot(app.path());
        });
        pick7(main);
        QCOMPARE(ResultForm().isVisible(), shown);
        // In every row, a picture that cannot be read gives no message.
        QVERIFY(main.recorder.messages.isEmpty());
        QCOMPARE(main.recorder.endRequests, 0);
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    // Without any picture the program starts and works; stored categories
    // cannot be presented, generated ones can.
    void everyPictureMissing()
    {
        // The default setup, used without a setup function.
        MainWindow main;
        QVERIFY(main.recorder.messages.isEmpty());
        pick7(main);
        QVERIFY(!ResultForm().isVisible());
        // Category 30 is not presented either, and still no message comes.
        ControlsOf(*main.form).lblChoose_Click(30);
        QVERIFY(!ResultForm().isVisible());
        QVERIFY(main.recorder.messages.isEmpty());
    }

    // The help picture opens the manual only when it is an ordinary file.
    void manual_data()
    {
        QTest::addColumn<QString>("what");
        // How many open requests the catcher records.
        QTest::addColumn<int>("opened");
        QTest::newRow("manual missing") << "missing" << 0;
        QTest::newRow("a folder named like the manual") << "folder" << 0;
        QTest::newRow("a link to nowhere") << "dangling" << 0;
        // Size does not matter: an empty ordinary file is still handed to the viewer.
        QTest::newRow("manual of 0 bytes: the viewer is asked") << "empty" << 1;
    }
    void manual()
    {
        QFETCH(QString, what);
        MainWindow main;
        // The manual's path in the program folder.
        const QString path = AppFilePath(QString::fromLatin1(kManualFile));
        if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (what == QLatin1String("dangling"))
            QVERIFY(QFile::link(main.app.path() + QStringLiteral("/gone.pdf"), path));
        else if (what == QLatin1String("empty"))
            QVERIFY(fixture::WriteBytes(path, {}));
        const auto before = Snapshot(main.app.path());
        // catcher.opened collects the requests made while the catcher lives.
        UrlCatcher catcher;
        ControlsOf(*main.form).imgInstructions_Click();
        QTEST(int(catcher.opened.size()), "opened");
        QVERIFY(main.recorder.messages.isEmpty());
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    // The report is written where the program lives; where it cannot be, in
    // the user's data folder, and the message and the printout follow it;
    // where neither can take it, the user is told and nothing is printed.
    void reportFolder_data()
    {
        QTest::addColumn<QString>("what");
        // program is the program folder, user is the user data folder, and none means nothing was
        // saved.
        QTest::addColumn<QString>("where"); // program, user or none
        QTest::newRow("writable folder: saved there") << "writable" << "program";
        QTest::newRow("program folder not writable: the user's folder") << "folder" << "user";
        QTest::newRow("read-only Tada.txt: the user's folder") << "readonly" << "user";
        QTest::newRow("a folder named Tada.txt: the user's folder") << "tadafolder" << "user";
        QTest::newRow("neither folder writable: told, nothing printed") << "neither" << "none";
    }
    void reportFolder()
    {
        QFETCH(QString, what);
        QFETCH(QString, where);
        // The user's data folder for this test, the fallback place for the report.
        fixture::UserDataHome home;
        MainWindow main(fixture::WriteCategoriesAndPictures);
        const QString report = AppFilePath(QStringLiteral("Tada.txt"));
        const QString userReport = fixture::UserDataHome::reportPath();
        // Open to everyone first, so "nobody" can write there in the writable row.
        QVERIFY(fixture::SetMode(main.app.path(), fixture::kEveryone));
        if (what == QLatin1String("folder") || what == QLatin1String("neither")) {
            // Enter and read only, so Tada.txt cannot be created in the folder.
            QVERIFY(fixture::SetMode(main.app.path(), fixture::kOpenFolder));
        } else if (what == QLatin1String("readonly")) {
            QVERIFY(fixture::WriteBytes(report, "an earlier report\r\n"));
            QVERIFY(fixture::SetMode(report, fixture::kReadOnly));
        } else if (what == QLatin1String("tadafolder")) {
            // A folder in the report's place cannot be opened as a file, even by root.
            QVERIFY(QDir().mkdir(report));
        }
        if (what == QLatin1String("neither"))
            QVERIFY(fixture::SetMode(home.path(), fixture::kOpenFolder));
        QTemporaryDir out;
        // "nobody" must be able to write the PDF here.
        QVERIFY(fixture::SetMode(out.path(), fixture::kEveryone));
        fixture::PrintToPdf printer(out.filePath(QStringLiteral("report.pdf")));
        // Taken after the modes are set, so only the save can make a difference.
        const auto before = Snapshot(main.app.path());

        ControlsOf(*main.form).imgPrint_Click();
        // Ticks categories 1 and 7 on the print form.
        fixture::Tick({1, 7});
        {
            // The ids are dropped only for the click. The destructor takes root back before the
            // checks and the SetMode calls below.
            fixture::OrdinaryUser user;
            // Root writes where the permission bits say no.
            const bool needsOrdinary = what != QLatin1String("writable") && what != QLatin1String("tadafolder");
            if (!user.ordinary() && needsOrdinary)
                QSKIP("running as root and the ids of an ordinary user could not be taken");
            QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);
        }
        // The printer is called once in every row; in the none row it leaves no file.
        QCOMPARE(printer.calls, 1);
        QCOMPARE(main.recorder.endRequests, 0);
        if (where == QLatin1String("none")) {
            QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Report could not be saved: ") + userReport +
                                                         QStringLiteral(" (its folder cannot be created)")});
            QVERIFY(!QFile::exists(printer.path)); // nothing printed
        } else {
            // The path the message names is the one whose first line is checked.
            const QString written = where == QLatin1String("program") ? report : userReport;
            QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Report saved to ") + written});
            QCOMPARE(fixture::FileLines(written).value(0), QStringLiteral("Jestorama Report"));
            // The printout is the file written, not an earlier one.
            QVERIFY(fixture::PdfText(printer.path).contains(QStringLiteral("Jestorama Report")));
        }
        // A save in the program folder adds Tada.txt, so only the other rows compare.
        if (where != QLatin1String("program"))
            QCOMPARE(Snapshot(main.app.path()), before);
        // Leave the folders removable.
        QVERIFY(fixture::SetMode(main.app.path(), fixture::kEveryone));
        // Restored after the program-folder restore above, so QTemporaryDir-style cleanup can
        // remove both.
        QVERIFY(fixture::SetMode(home.path(), fixture::kEveryone));
    }

    // A disk that fills up while the report is written: the earlier report
    // stays byte for byte, no piece of the new one is left behind, the user
    // is told, and nothing prints.
    void reportWriteFails_data()
    {
        // 0 lets no byte be written; 64 KB lets part of the roughly 300 KB report through.
        QTest::addColumn<int>("room"); // the bytes a file may take
        QTest::newRow("no room at all") << 0;
        QTest::newRow("room for a part of the report") << 64 * 1024;
    }
    void reportWriteFails()
    {
        QFETCH(int, room);
        MainWindow main([](const AppFolder& app) {
            fixture::WriteCategoriesAndPictures(app);
            // About 300 KB of report, more than one piece of the writer's buffer.
            app.writeCategory(1, "Jokes", std::vector<QByteArray>(300, QByteArray(1000, 'j')));
        });
        const QString report = AppFilePath(QStringLiteral("Tada.txt"));
        // An earlier report that must survive byte for byte.
        const QByteArray earlier = "Jestorama Report\r\n\r\nan earlier report\r\n";
        QVERIFY(fixture::WriteBytes(report, earlier));
        QTemporaryDir out;
        fixture::PrintToPdf printer(out.filePath(QStringLiteral("report.pdf")));
        const auto before = Snapshot(main.app.path());
        // Start-up messages are dropped, so only the save's message is compared.
        main.recorder.messages.clear();

        ControlsOf(*main.form).imgPrint_Click();
        fixture::Tick({1, 7});
        {
            // The limit holds only for the click, so the second save below has room.
            FileSizeLimit limit{rlim_t(room)};
            QVERIFY(limit.set());
            QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);
        }
        QCOMPARE(printer.calls, 1);
        // The message carries the system's text for EFBIG, the error a write past the limit gives
        // while SIGXFSZ is ignored.
        QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Report could not be saved: ") + report +
                                                     QStringLiteral(" (") + qt_error_string(EFBIG) + u')'});
        QCOMPARE(fixture::ReadBytes(report), earlier);
        // Equal snapshots show no partial or spare file was left.
        QCOMPARE(Snapshot(main.app.path()), before); // and nothing left beside it
        QVERIFY(!QFile::exists(printer.path)); // nothing printed

        // With room again, the next report replaces the earlier one whole.
        main.recorder.messages.clear();
        QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);
        QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Report saved to ") + report});
        // The 300 and the 7 are the entries of the two ticked categories; the rest are the
        // report's other lines.
        QCOMPARE(fixture::FileLines(report).size(), 1 + 3 + 300 + 3 + 7);
    }

    // The printed PDF file is made as any new file of the user: readable by
    // whom the umask allows.
    void printedPdfMode_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("mode");
        // The mode is 0666 without the umask bits, for example 0666 & ~022 = 0644 and 0666 & ~077
        // = 0600.
        QTest::newRow("umask 022") << 022 << 0644;
        QTest::newRow("umask 077") << 077 << 0600;
        QTest::newRow("umask 002") << 002 << 0664;
    }
    void printedPdfMode()
    {
        QFETCH(int, umask);
        MainWindow main(fixture::WriteCategoriesAndPictures);
        QTemporaryDir out;
        fixture::PrintToPdf printer(out.filePath(QStringLiteral("report.pdf")));
        ControlsOf(*main.form).imgPrint_Click();
        fixture::Tick({7});
        {
            // The mask holds only for the click that writes the PDF.
            const Umask mask(mode_t(umask & 0777));
            QTest::mouseClick(ControlsOf(PrintForm()).cmdPrint, Qt::LeftButton);
        }
        QCOMPARE(main.recorder.messages, QStringList{QStringLiteral("Report saved to ") +
                                                     AppFilePath(QStringLiteral("Tada.txt"))});
        struct stat info {};
        // stat reports the mode as it was created under the umask.
        QCOMPARE(::stat(QFile::encodeName(printer.path).constData(), &info), 0);
        // & 07777 drops the file-type bits and keeps the permission bits.
        QTEST(int(info.st_mode & 07777), "mode");
    }

    // Started where there is no display (over ssh, from cron): one line that
    // says so, exit status 1, no abort. The program gets no further than the
    // toolkit's start, so its folder does not matter.
    void noDisplay_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value to set; DISPLAY, WAYLAND_DISPLAY and
                                                      // QT_QPA_PLATFORM are unset unless given
        QTest::newRow("no display, no platform chosen") << QStringList();
        QTest::newRow("an X display that does not answer") << QStringList{"DISPLAY=:987"};
        QTest::newRow("X chosen, no display") << QStringList{"QT_QPA_PLATFORM=xcb"};
        QTest::newRow("Wayland session, no compositor") << QStringList{"XDG_SESSION_TYPE=wayland"};
    }
    void noDisplay()
    {
        QFETCH(QStringList, environment);
        // Starts from this process's environment and takes out every variable that could point at
        // a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        // A runtime folder of its own, so that no compositor's socket is found there.
        QTemporaryDir runtime;
        // Owner-only 0700, as a runtime folder is.
        QVERIFY(fixture::SetMode(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcess run;
        run.setProcessEnvironment(env);
        // Runs the built program itself, since it must fail before any test hook could take part.
        run.start(QStringLiteral(JESTORAMA_BUILD_DIR "/jestorama"), {});
        // Waits up to 60 seconds, so a hang fails the row instead of blocking the run.
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit); // not ended by a signal
        // The exit code is 1, with no abort and no crash.
        QCOMPARE(run.exitCode(), 1);
        // Standard error holds exactly the one line, and nothing more.
        QCOMPARE(QString::fromLocal8Bit(run.readAllStandardError()), QString::fromLatin1(platform::kNoDisplayLine) + u'\n');
        QCOMPARE(run.readAllStandardOutput(), QByteArray());
    }

    // Arguments past the tenth are ignored; odd ones are ignored silently.
    void commandLine_data()
    {
        QTest::addColumn<QString>("text");
        // Whether adult mode results.
        QTest::addColumn<bool>("adult");
        // The expected gSwitchCount, the number of arguments read, at most ten.
        QTest::addColumn<int>("count");
        // /full as the eleventh or twelfth argument is not read, so kids mode stays.
        QTest::newRow("eleven, /full the eleventh") << "a b c d e f g h i j /full" << false << 10;
        QTest::newRow("twelve, /full the last") << "a b c d e f g h i j k /full" << false << 10;
        QStringList many;
        for (int i = 0; i < 1000; ++i)
            many << QStringLiteral("/full");
        QTest::newRow("a thousand, /full from the first") << many.join(u' ') << true << 10;
        // The first ten are /kids, so the later /full arguments are never read.
        QTest::newRow("a thousand, /full from the eleventh")
            << QStringLiteral("/kids ").repeated(10) + many.join(u' ') << false << 10;
        // One long argument counts once and sets nothing.
        QTest::newRow("one argument of 100,000 characters") << QString(100000, u'f') << false << 1;
        QTest::newRow("control characters") << QStringLiteral("\x01/full\x7f") << false << 1;
        // Only blanks and tabs separate arguments: a no-break space or a line feed keeps the text
        // as one argument.
        QTest::newRow("no-break space is no separator") << QStringLiteral("/full\u00a0/kids") << false << 1;
        QTest::newRow("line feed is no separator") << QStringLiteral("/kids\n/full") << false << 1;
        // Characters outside Windows-1252 form arguments of their own, and /full between them
        // still counts.
        QTest::newRow("characters outside Windows-1252") << QStringLiteral("\u2603 /full \U0001F600") << true << 3;
        // Blanks and tabs alone give no arguments at all.
        QTest::newRow("only blanks and tabs") << QStringLiteral(" \t \t  ") << false << 0;
    }
    void commandLine()
    {
        QFETCH(QString, text);
        QFETCH(bool, adult);
        QMap<QString, QByteArray> before;
        // The second argument is the command-line text the program starts with.
        MainWindow main([&](const AppFolder& app) {
            MainWindow::writeEveryCategory(app);
            before = Snapshot(app.path());
        }, text);
        QCOMPARE(gAdultMode, adult);
        QCOMPARE(ControlsOf(*main.form).lblVersion->text(), adult ? QStringLiteral("Adult Version") : QStringLiteral("Kids Version"));
        QTEST(int(gSwitchCount), "count");
        QVERIFY(main.recorder.messages.isEmpty());
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    // Whatever is typed as an entry number: the entry it names, or nothing
    // changes; never a message. Category 7 has 7 entries; entry 3 is on show.
    void entryNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("entry");
        // entry 3 means nothing changed, since 3 is on show before each typed value.
        QTest::newRow("1e999") << "1e999" << 3;
        QTest::newRow("-1e999") << "-1e999" << 3;
        QTest::newRow("1e-999") << "1e-999" << 3;
        QTest::newRow("nan") << "nan" << 3;
        QTest::newRow("inf") << "inf" << 3;
        QTest::newRow("-0.5") << "-0.5" << 3;
        // Halves go to the even neighbour: 0.5 gives 0, which names no entry, and 1.5 gives 2.
        QTest::newRow("0.5 rounds to 0") << "0.5" << 3;
        QTest::newRow("1.5 rounds to 2") << "1.5" << 2;
        // Leading blanks are skipped and trailing text is ignored.
        QTest::newRow("   7abc") << "   7abc" << 7;
        QTest::newRow("empty") << "" << 3;
        QTest::newRow("blanks") << "     " << 3;
        // Blanks between digits are dropped, so 77 is read, beyond the 7 entries.
        QTest::newRow("7 7 reads 77") << "7 7" << 3;
        // 0x7 reads as 0, and &H7 also changes nothing.
        QTest::newRow("0x7") << "0x7" << 3;
        QTest::newRow("&H7") << "&H7" << 3;
        QTest::newRow("+7") << "+7" << 7;
        // An e without digits is ignored, while 70e-1 reads as 7.
        QTest::newRow("7e") << "7e" << 7;
        QTest::newRow("70e-1") << "70e-1" << 7;
        QTest::newRow("leading zeros") << QString(300, u'0') + u'6' << 6;
        // A number far beyond the entries changes nothing, and neither does a non-ASCII digit or
        // minus sign.
        QTest::newRow("400 digits") << QString(400, u'9') << 3;
        QTest::newRow("tiny without exponent") << QStringLiteral("0.") + QString(400, u'0') + u'1' << 3;
        QTest::newRow("10,000 characters") << QString(10000, u'x') << 3;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << 3;
        QTest::newRow("full-width digit") << QStringLiteral("\uff17") << 3;
        QTest::newRow("minus sign U+2212") << QStringLiteral("\u22127") << 3;
        QTest::newRow("emoji") << QStringLiteral("\U0001F600") << 3;
    }
    void entryNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, entry);
        MainWindow main(fixture::WriteCategoriesAndPictures);
        pick7(main);
        frmResult& result = ResultForm();
        QVERIFY(result.isVisible());
        // Shows the entry box used below.
        ControlsOf(result).imgRight_Click();
        ControlsOf(result).txtEntry->setText(QStringLiteral("3"));
        // Key 13 is Enter, which takes the typed number.
        ControlsOf(result).txtEntry_KeyPress(13);
        QCOMPARE(int(gCurrentLine), 3 + 4);
        const auto before = Snapshot(main.app.path());

        ControlsOf(result).imgRight_Click();
        ControlsOf(result).txtEntry->setText(typed);
        ControlsOf(result).txtEntry_KeyPress(13);
        QCOMPARE(int(gCurrentLine), entry + 4);
        QCOMPARE(ControlsOf(result).lblResult->text(), fixture::EntryText(entry, 7));
        // After Enter, the box and its button are hidden again in every row.
        QVERIFY(ControlsOf(result).txtEntry->isHidden() && ControlsOf(result).cmdViewIt->isHidden());
        QVERIFY(main.recorder.messages.isEmpty());
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    // The reading itself, for numbers beyond what a double holds.
    void entryNumberReading_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        // Overflow gives infinity with the sign kept.
        QTest::newRow("1e999") << "1e999" << qInf();
        QTest::newRow("-1e999") << "-1e999" << -qInf();
        // Underflow gives zero.
        QTest::newRow("1e-999") << "1e-999" << 0.0;
        QTest::newRow("tiny without exponent") << QStringLiteral("0.") + QString(400, u'0') + u'1' << 0.0;
        QTest::newRow("tiny, negative") << QStringLiteral("-0.") + QString(400, u'0') + u'1' << 0.0;
        // Mantissa and exponent are combined before the value is formed: 1e-400 times 1e400 gives
        // 1, not 0 times 1e400.
        QTest::newRow("tiny scaled back to 1") << QStringLiteral("0.") + QString(399, u'0') + QStringLiteral("1e400")
                                               << 1.0;
        // Likewise 7e400 scaled by 1e-400 gives 7.
        QTest::newRow("huge scaled back to 7") << QStringLiteral("7") + QString(400, u'0') + QStringLiteral("e-400")
                                               << 7.0;
    }
    void entryNumberReading()
    {
        QFETCH(QString, typed);
        QTEST(LeadingNumber(typed), "value");
    }

    // Texts searched for in category 1 from the selection dialog.
    void searchText_data()
    {
        QTest::addColumn<QString>("text");
        // Each hit is the entry's line index, " - ", then its text.
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("empty: nothing happens") << "" << QStringList();
        // Three blanks match only the entry that has three in a row.
        QTest::newRow("blanks") << "   " << QStringList{"8 - wide   gap"};
        // One blank matches every entry with a space, not the tab entry or the long one.
        QTest::newRow("one blank") << " " << QStringList{"5 - My dog", "6 - ~Cheeky one", "7 - Knock<CR>Who is there",
                                                         "8 - wide   gap", QStringLiteral("9 - Caf\u00e9 cr\u00e8me")};
        QTest::newRow("~") << "~" << QStringList{"6 - ~Cheeky one"};
        QTest::newRow("<CR>") << "<CR>" << QStringList{"7 - Knock<CR>Who is there"};
        // The search ignores case, so <cr> matches <CR> and CAFÉ matches Café.
        QTest::newRow("<cr>") << "<cr>" << QStringList{"7 - Knock<CR>Who is there"};
        QTest::newRow("tab") << "\t" << QStringList{"10 - tab\there"};
        QTest::newRow("10,000 characters, no hit") << QString(10000, u'x') << QStringList();
        QTest::newRow("10,000 characters, one hit")
            << QString(9999, u'X') + u'y' << QStringList{QStringLiteral("11 - ") + QString::fromLatin1(kLongEntry)};
        QTest::newRow("Windows-1252 letter") << QStringLiteral("CAF\u00c9") << QStringList{QStringLiteral("9 - Caf\u00e9 cr\u00e8me")};
        // Characters outside Windows-1252, a lone surrogate and NUL find nothing.
        QTest::newRow("outside Windows-1252") << QStringLiteral("\u2603") << QStringList();
        QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QStringList();
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QStringList();
        QTest::newRow("NUL") << QString(QChar(0)) << QStringList();
    }
    void searchText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hits);
        MainWindow main(writeSearchable);
        const auto before = Snapshot(main.app.path());
        // Opens the selection dialog, where only category 1 is then ticked.
        ControlsOf(*main.form).imgSniff_Click();
        fixture::Tick({1});
        ControlsOf(PrintForm()).txtSearch->setText(text);
        // Enter starts the search.
        ControlsOf(PrintForm()).txtSearch_KeyPress(13);

        // The first line is the heading, then the hits.
        const QStringList lines = fixture::ResultLines();
        if (text.isEmpty()) {
            QVERIFY(lines.isEmpty());
        } else {
            QCOMPARE(lines.value(0), QStringLiteral("Jokes-"));
            QCOMPARE(lines.mid(1), hits);
        }
        // The search window shows only when there are hits.
        QCOMPARE(SearchForm().isVisible(), !hits.isEmpty());
        QVERIFY(main.recorder.messages.isEmpty());
        QCOMPARE(Snapshot(main.app.path()), before);
    }

    // The result window's own search box takes any text and does nothing.
    void resultSearchBox()
    {
        MainWindow main(fixture::WriteCategoriesAndPictures);
        pick7(main);
        frmResult& result = ResultForm();
        // Shows the result window's own search box.
        ControlsOf(result).lblHeading_Click();
        ControlsOf(result).txtSearch->setText(QString(10000, u'~') + QStringLiteral("\U0001F600"));
        ControlsOf(result).txtSearch_Click();
        // The box's click and the button change neither the entry shown nor the search window.
        QTest::mouseClick(ControlsOf(result).cmdSearch, Qt::LeftButton);
        QCOMPARE(ControlsOf(result).lblResult->text(), fixture::EntryText(1, 7));
        QVERIFY(!SearchForm().isVisible());
        QVERIFY(main.recorder.messages.isEmpty());
    }
};

// A full application, since the tests build widgets.
QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
