// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peer of printing the report: the least a Qt program does to put the
// report's lines on PDF pages. Each line of the file is drawn at 10 points
// onto a QPdfWriter page, a new page when one is full: no wrapping, no page
// choices, no progress, no event loop. The floor of Qt's own PDF engine.
//
// jestorama-bench-printpeer REPORT PDF prints "pages seconds", the seconds
// from reading the file to the finished PDF.
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: jestorama-bench-printpeer REPORT PDF\n", stderr);
        return 2;
    }
    QElapsedTimer clock;
    clock.start();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray content = file.readAll();

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    QPainter painter(&writer);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &writer);
    const qreal lineHeight = metrics.lineSpacing();
    const qreal pageHeight = writer.height();

    int pages = 1;
    qreal y = 0;
    for (qsizetype from = 0; from < content.size();) {
        qsizetype end = content.indexOf("\r\n", from);
        if (end < 0)
            end = content.size();
        if (y + lineHeight > pageHeight) {
            writer.newPage();
            ++pages;
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), QString::fromUtf8(content.constData() + from, end - from));
        y += lineHeight;
        from = end + 2;
    }
    if (!painter.end())
        return 1;
    std::printf("%d %.6f\n", pages, double(clock.nsecsElapsed()) / 1e9);
    return 0;
}
