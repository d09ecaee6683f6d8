// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPrintSpool : public QObject {
    Q_OBJECT
private slots:
    // A finished PDF takes the place of an earlier file of the same name,
    // small or large (a large one goes in pieces), and nothing else is left
    // in the folder; where the earlier file has another name too, that name
    // keeps the earlier content whole.
    void replacesEarlierFile_data()
    {
        QTest::addColumn<int>("earlierBytes"); // 0: no earlier file
        QTest::addColumn<bool>("secondName");
        QTest::newRow("no earlier file") << 0 << false;
        QTest::newRow("small earlier file") << 100 << false;
        QTest::newRow("large earlier file") << (40 << 20) << false;
        QTest::newRow("large earlier file with a second name") << (40 << 20) << true;
    }
    void replacesEarlierFile()
    {
        QFETCH(int, earlierBytes);
        QFETCH(bool, secondName);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("out.pdf"));
        const QString second = dir.filePath(QStringLiteral("kept.pdf"));
        QByteArray earlier;
        for (int k = 0; earlier.size() < earlierBytes; ++k)
            earlier += "earlier printout, line " + QByteArray::number(k) + '\n';
        QStringList expected{QStringLiteral("out.pdf")};
        if (earlierBytes > 0) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        if (secondName) {
            QCOMPARE(link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()), 0);
            expected.prepend(QStringLiteral("kept.pdf"));
        }

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        {
            platform::PrintSpool spool(printer);
            QPainter painter;
            QVERIFY(painter.begin(&printer));
            painter.drawText(QPointF(100, 100), QStringLiteral("the new printout"));
            QVERIFY(painter.end());
            QVERIFY(spool.finish([] { QCoreApplication::processEvents(); }));
        }

        QVERIFY(readAll(target).startsWith("%PDF"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        if (secondName)
            QVERIFY(readAll(second) == earlier);
    }
};

QTEST_MAIN(TestPrintSpool)
#include "tst_printspool.moc"
