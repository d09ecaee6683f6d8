// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the program's heap is set up before the first window is built.

namespace platform {

// Large blocks (full-window pictures, the window's backing store, decoded
// data files) come from one heap whose first tens of megabytes are backed by
// huge pages where the system offers them, so filling a full-window buffer
// takes a handful of page faults instead of thousands. Freed blocks stay in
// the heap for the next one of the same size. Call once, first thing in main.
void PrepareHeap();

} // namespace platform
