// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/document.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

int OpenDocument(const QString& path, const QString& /*parameters*/, int /*showMode*/)
{
    if (!QFileInfo::exists(path))
        return 2;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? 33 : 31;
}

} // namespace platform
