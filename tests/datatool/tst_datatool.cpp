// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tst_datatool.h"

#include <QTest>

QTEST_GUILESS_MAIN(DataToolTest)
