// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A started main window whose program folder also holds every picture of the
// picture table, each of its own size, so a test can tell which one a control
// shows.
#include "app/forms.h"
#include "content/catalogue.h"
#include "platform/appinfo.h"
#include "result/frmresult.h"
#include "result/present.h"
#include "support/controls.h"
#include "support/mainfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace fixture {

// The size the picture file at `index` is written with. Indexes that name the
// same file share the size of the first of them.
inline QSize PictureSize(int index)
{
    for (int first = 0; first < index; ++first) {
        if (QLatin1String(kPictureNames[std::size_t(first)]) == QLatin1String(kPictureNames[std::size_t(index)]))
            return PictureSize(first);
    }
    return QSize(20 + index, 10 + index);
}

// Writes every picture of the table below the program folder (gAppPath).
inline void WritePictures()
{
    QDir(gAppPath).mkpath(QStringLiteral("images"));
    for (int i = 0; i < kPictureCount; ++i) {
        QImage image(PictureSize(i), QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 5, 200, 220));
        // PNG whatever the name says; the reader goes by the content.
        if (!image.save(AppFilePath(QLatin1String(kPictureNames[std::size_t(i)])), "PNG"))
            qFatal("cannot write picture %d", i);
    }
}

inline void RemovePicture(int index)
{
    QFile::remove(AppFilePath(QLatin1String(kPictureNames[std::size_t(index)])));
}

// The fixture categories of MainWindow plus the pictures.
inline void WriteCategoriesAndPictures(const AppFolder& app)
{
    MainWindow::writeEveryCategory(app);
    WritePictures();
}

// The fixture categories and pictures, with category n replaced by one
// holding exactly the given entries.
inline std::function<void(const AppFolder&)> WithCategory(int n, const QByteArray& heading,
                                                          std::vector<QByteArray> entries, int left, int right)
{
    return [=](const AppFolder& app) {
        WriteCategoriesAndPictures(app);
        app.writeCategory(n, heading, entries, left, right);
    };
}

// Opens the entry-number box and the search box; true when both show.
inline bool OpenBothToolSets(frmResult& result)
{
    ControlsOf(result).imgRight_Click();
    ControlsOf(result).lblHeading_Click();
    return !ControlsOf(result).txtEntry->isHidden() && !ControlsOf(result).txtSearch->isHidden();
}

inline bool ToolsHidden(frmResult& result)
{
    return ControlsOf(result).txtEntry->isHidden() && ControlsOf(result).cmdViewIt->isHidden() && ControlsOf(result).txtSearch->isHidden() &&
           ControlsOf(result).cmdSearch->isHidden();
}

// A clean presentation state for each test: the globals outlive the windows.
inline void ResetPresentationState()
{
    gCurrentCategory = 0;
    gCurrentHeading.clear();
    gCurrentCount = 0;
    gCurrentLine = 0;
}

} // namespace fixture
