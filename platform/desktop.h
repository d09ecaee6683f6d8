// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop's own message box and program end, installed in place of the
// core's stand-ins (services.h); tests keep those.

namespace platform {

// Message boxes become QMessageBox; ending closes every window and exits.
void InstallDesktopServices();

} // namespace platform
