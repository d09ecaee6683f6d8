#include "tst_datatool.h"

#include <QTest>

QTEST_GUILESS_MAIN(DataToolTest)
