// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files that take another file's place only once they are whole.
#include <QFile>
#include <QString>
#include <functional>

namespace platform {

// The first name "<stem>.<eight random hex digits>.<suffix>" that make(name)
// makes into a file; empty when make fails for any other reason than a name
// already taken.
QString MakeUniquelyNamed(const QString& stem, const char* suffix, const std::function<bool(const QString&)>& make);

// A new empty file in folder whose name nobody else uses (stem, a random
// part, ".part"), made with permissions less the umask, as any new file of
// the user; empty when the folder takes no new file.
QString ReserveFile(const QString& folder, const QString& stem, QFileDevice::Permissions permissions);

// A file written under a name of its own beside the file at path, which takes
// that file's place by one rename once commit() is called: a failure on the
// way (a full disk) leaves the earlier file as it was. Where the folder takes
// no new file but the file itself may be written, it is rewritten in place.
// Unlike QSaveFile, the new file is not forced out to the disk before the
// rename: what is written this way can be made again at any time, and the
// flush is most of the time a large file takes.
class ReplacingFile : public QFile {
public:
    explicit ReplacingFile(const QString& path);
    // A new file not committed is removed.
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Opens the new file for writing; false (with errorString() saying why)
    // when neither a new file nor the file itself can be written.
    bool openNew();
    // The new file, closed, takes the earlier one's place; false on failure,
    // when the new file is removed.
    bool commit();
    // Removes the new file; the earlier one stays as it was.
    void cancelWriting();

private:
    QString target_;
    bool inPlace_ = false;
};

} // namespace platform
