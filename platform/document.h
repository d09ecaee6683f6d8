// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a document with the desktop's viewer for its type.
#include <QString>

namespace platform {

// Opens a document with the desktop's viewer for its type. The parameter text
// and show mode have no counterpart here and are ignored; 33 means "started"
// (above 32 is success, as callers of the original service expect), 2 "not found".
int OpenDocument(const QString& path, const QString& parameters, int showMode);

} // namespace platform
