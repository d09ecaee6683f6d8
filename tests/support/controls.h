// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window's controls and handlers, as the tests reach them: through
// ControlsOf(window), the view each window declares for its own folder.
#include "about/frmaboutcontrols.h"
#include "app/frmmaincontrols.h"
#include "reports/frmprintcontrols.h"
#include "reports/frmsearchcontrols.h"
#include "result/frmresultcontrols.h"
