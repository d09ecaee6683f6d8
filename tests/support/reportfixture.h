// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for the report, search and dialog tests: a print dialog that
// prints to a PDF file, reading a PDF back as text, ticking boxes.
#include "app/forms.h"
#include "platform/printing.h"
#include "reports/frmprint.h"
#include "reports/frmsearch.h"
#include "rules/searchresults.h"
#include "support/controls.h"
#include "support/fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <initializer_list>

namespace fixture {

// Stands in for the system print dialog: accepts (pointing the printer at a
// PDF file, then making the user's choices, if any) or cancels, counts how
// often it was asked and keeps what it offered.
class PrintToPdf {
public:
    using Choices = std::function<void(QPrinter&)>;
    explicit PrintToPdf(QString pdfPath, bool accept = true, Choices choose = {})
        : path(std::move(pdfPath)), accept_(accept), choose_(std::move(choose))
    {
        platform::SetPrinterChooser([this](QPrinter& printer, QWidget*, QAbstractPrintDialog::PrintDialogOptions choices) {
            ++calls;
            offered = choices;
            if (!accept_)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            if (choose_)
                choose_(printer);
            return true;
        });
    }
    ~PrintToPdf() { platform::SetPrinterChooser({}); }
    PrintToPdf(const PrintToPdf&) = delete;
    PrintToPdf& operator=(const PrintToPdf&) = delete;

    QString path;
    int calls = 0;
    QAbstractPrintDialog::PrintDialogOptions offered;

private:
    bool accept_;
    Choices choose_;
};

// The user's data folder (XDG_DATA_HOME) in a temporary folder that everyone
// may write, while this lives; the report goes there when the program's
// folder cannot take it.
class UserDataHome {
public:
    UserDataHome() : saved_(qgetenv("XDG_DATA_HOME")), wasSet_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7777)); // rwx for everyone
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
    }
    ~UserDataHome()
    {
        if (wasSet_)
            qputenv("XDG_DATA_HOME", saved_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    UserDataHome(const UserDataHome&) = delete;
    UserDataHome& operator=(const UserDataHome&) = delete;

    QString path() const { return dir_.path(); }
    // Where the report lands in it, as the message names it.
    static QString reportPath()
    {
        return QDir::toNativeSeparators(
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Tada.txt")));
    }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
    bool wasSet_;
};

// The text of a PDF as pdftotext lays it out.
inline QString PdfText(const QString& pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                            pdf, QStringLiteral("-")});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(pdf));
    return QString::fromUtf8(run.readAllStandardOutput());
}

inline int PdfPages(const QString& pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdfinfo"), {pdf});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        qFatal("pdfinfo failed on %s", qPrintable(pdf));
    for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// One word as pdftotext places it: its page (from 1) and its box in points
// from the page's top left corner.
struct PdfWord {
    int page;
    QString text;
    QRectF box;
};

struct PdfLayout {
    QList<QSizeF> pageSizes; // in points
    QList<PdfWord> words;
    // The words of page (from 1) in reading order, joined by blanks.
    QString pageText(int page) const
    {
        QStringList text;
        for (const PdfWord& word : words)
            if (word.page == page)
                text << word.text;
        return text.join(QLatin1Char(' '));
    }
};

inline PdfLayout PdfWords(const QString& pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                            pdf, QStringLiteral("-")});
    if (!run.waitForFinished(120000) || run.exitCode() != 0)
        qFatal("pdftotext -bbox failed on %s", qPrintable(pdf));
    PdfLayout layout;
    QXmlStreamReader xml(run.readAllStandardOutput());
    const auto number = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            layout.pageSizes << QSizeF(number("width"), number("height"));
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            layout.words.append({int(layout.pageSizes.size()), xml.readElementText(), box});
        }
    }
    if (xml.hasError())
        qFatal("cannot read pdftotext's output for %s: %s", qPrintable(pdf), qPrintable(xml.errorString()));
    return layout;
}

// The lines of a CR LF text file (the last line's CR LF ends it).
inline QStringList FileLines(const QString& path)
{
    QStringList lines = QString::fromUtf8(ReadBytes(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Ticks boxes the way a click does (the handler runs on each change).
inline void Tick(std::initializer_list<int> categories, bool ticked = true)
{
    for (const int c : categories)
        ControlsOf(PrintForm()).chkItem[std::size_t(c)]->setChecked(ticked);
}

inline QStringList ResultLines()
{
    const SearchResultModel& model = *ControlsOf(SearchForm()).searchLines;
    QStringList lines;
    for (int r = 0; r < model.rowCount(); ++r)
        lines << model.text(r);
    return lines;
}

} // namespace fixture
