// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetmaker/manual.h"

#include "tools/assetmaker/drawkit.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

// Widths of embedded pictures, in the layout's logical pixels (96 per inch);
// the text column of an A4 page with 2 cm margins is about 643 of them.
int PictureWidth(const QString& name, const QImage& image)
{
    // The checks run in order, so help.png gets its fixed width before the general .png rule
    // applies. Other PNGs get 36 pixels across their longer side: a 70 x 65 picture gets 36, a 20
    // x 40 one gets 18. Names containing arrow get 20; anything else keeps its own width.
    if (name.endsWith(QLatin1String("wheel.bmp")))
        return 600;
    // The buttons stand in a table: about a line and a half high each.
    if (name.endsWith(QLatin1String("help.png")))
        return 72;
    if (name.endsWith(QLatin1String(".png")))
        return qRound(36.0 * image.width() / std::max(image.width(), image.height()));
    if (name.contains(QLatin1String("arrow")))
        return 20;
    return image.width();
}

// Gives a table a thin, collapsed grid at full column width. Row 0 becomes a tinted bold header,
// rows 2, 4 and so on get a light band, and odd rows keep the default background.
void StyleTable(QTextTable* table)
{
    QTextTableFormat format = table->format();
    format.setBorder(0.8);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(170, 176, 205));
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setTopMargin(4);
    format.setBottomMargin(8);
    table->setFormat(format);
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            if (row == 0) {
                cellFormat.setBackground(QColor(226, 232, 255));
                cellFormat.setFontWeight(QFont::Bold);
            } else if (row % 2 == 0) {
                cellFormat.setBackground(QColor(247, 248, 255));
            }
            cell.setFormat(cellFormat);
        }
}

// Formats the Markdown result in place: first headings by level, then embedded pictures by width,
// then tables.
void StyleDocument(QTextDocument& doc, const QMap<QString, QImage>& pictures)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        const int level = block.blockFormat().headingLevel();
        if (level > 0) {
            QTextCharFormat heading;
            heading.setFontFamilies({QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
            heading.setFontWeight(QFont::Bold);
            // A level 1 heading gets 24 pt, level 2 gets 16 pt and any deeper level 12.5 pt; only
            // level 1 loses its top margin.
            heading.setFontPointSize(level == 1 ? 24 : level == 2 ? 16 : 12.5);
            heading.setForeground(level == 1 ? QColor(150, 30, 20) : level == 2 ? QColor(40, 50, 140) : QColor(30, 30, 60));
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(heading);
            QTextBlockFormat spacing = block.blockFormat();
            spacing.setTopMargin(level == 1 ? 0 : 14);
            spacing.setBottomMargin(6);
            cursor.setBlockFormat(spacing);
        }
    }
    // Pictures get their widths in a second pass: changing a format while
    // walking the fragments would move the walk's footing.
    struct Placed {
        int position, length;
        QTextImageFormat format;
    };
    // Each match keeps its position and length so that the second pass can select the same
    // characters again.
    QList<Placed> placed;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const auto found = pictures.find(image.name());
            // Images missing from the map keep whatever size the Markdown gave them.
            if (found == pictures.end())
                continue;
            const int width = PictureWidth(image.name(), found.value());
            image.setWidth(width);
            // The height follows the picture's shape: a 300 x 200 picture set to 600 wide gets 400
            // high.
            image.setHeight(double(width) * found.value().height() / found.value().width());
            placed.append({fragment.position(), fragment.length(), image});
        }
    for (const Placed& p : placed) {
        QTextCursor pick(&doc);
        pick.setPosition(p.position);
        pick.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
        pick.setCharFormat(p.format);
    }
    // childFrames lists only the frames one level below the root, so a table nested inside a table
    // cell is not styled.
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            StyleTable(table);
}

// Qt stamps the creation time into the file. A fixed stamp of the same
// length keeps every cross-reference offset valid.
void FixDate(QByteArray& pdf)
{
    const QByteArray key("/CreationDate (D:");
    // Every occurrence of the key is rewritten, and the search resumes one byte after the last
    // match. If a date has no closing parenthesis, the rest of the file is left as it is.
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
        const qsizetype begin = at + key.size();
        const qsizetype end = pdf.indexOf(')', begin);
        if (end < 0)
            return;
        static const char kFixed[] = "20000101000000";
        // The first 14 characters take the fixed stamp. Any later digits become 0 and a minus sign
        // becomes a plus, so the length never changes.
        for (qsizetype i = begin, k = 0; i < end; ++i, ++k) {
            if (k < 14)
                pdf[i] = kFixed[k];
            else if (pdf[i] >= '0' && pdf[i] <= '9')
                pdf[i] = '0';
            else if (pdf[i] == '-')
                pdf[i] = '+';
        }
    }
}

// Pages are laid out in logical pixels of 96 per inch: A4 with 2 cm margins.
constexpr double kLayoutDpi = 96.0;
// At 96 per inch, A4 is about 793.7 by 1122.5 layout pixels and the margin about 75.6, which
// leaves a text column of about 642.5.
constexpr double kPageWidth = 210.0 / 25.4 * kLayoutDpi;
constexpr double kPageHeight = 297.0 / 25.4 * kLayoutDpi;
constexpr double kPageMargin = 20.0 / 25.4 * kLayoutDpi;
// Height reserved under each page's text for the footer line; it is added to the root frame's
// bottom margin.
constexpr double kFooterRoom = 18.0;

// Returns false when the block already breaks before, so a block moved in an earlier pass never
// counts as a new move and KeepTogether's passes come to an end.
bool BreakBefore(QTextDocument& doc, QTextBlock block)
{
    QTextBlockFormat format = block.blockFormat();
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        return false;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
    // The layout only redoes the changed block; what follows it moves too.
    doc.markContentsDirty(0, doc.characterCount());
    return true;
}

// Moves a heading that would end a page, and a short table that would be cut
// in two, to the next page; a table takes its heading and lead-in line along.
// Works from the top down, one move at a time: a move only pushes later text.
void KeepTogether(QTextDocument& doc)
{
    // The layout places page n from n * kPageHeight on, margins included, so pageOf maps a layout
    // y to its page. usable is the text height of one page, about 953 pixels.
    const double usable = kPageHeight - 2 * kPageMargin - kFooterRoom;
    auto pageOf = [](double y) { return int(y / kPageHeight); };
    for (int pass = 0; pass < 60; ++pass) {
        QAbstractTextDocumentLayout* layout = doc.documentLayout();
        bool moved = false;
        for (QTextBlock block = doc.begin(); block.isValid() && !moved; block = block.next()) {
            if (block.blockFormat().headingLevel() > 0) {
                const double top = layout->blockBoundingRect(block).top();
                const double pageEnd = (pageOf(top) + 1) * kPageHeight - kPageMargin - kFooterRoom;
                // A heading with less than 110 pixels left before the footer room moves down.
                // Example: on page 0 the text area ends at 1122.5 - 75.6 - 18 ≈ 1028.9, so a
                // heading whose top is at 1000 has 28.9 left and moves.
                if (pageEnd - top < 110)
                    moved = BreakBefore(doc, block);
                continue;
            }
            QTextTable* table = QTextCursor(block).currentTable();
            // Each table is checked once, at the block of its first cell.
            if (!table || table->cellAt(0, 0).firstCursorPosition().block() != block)
                continue;
            const QRectF box = layout->frameBoundingRect(table);
            // Tables that fit on one page stay where they are. So do tables taller than 80% of a
            // page's text (about 763 pixels), which would be cut wherever they started.
            if (pageOf(box.top()) == pageOf(box.bottom()) || box.height() > usable * 0.8)
                continue;
            // Walks back from just before the table, over any table blocks, to the lead-in line,
            // then also takes a heading that sits directly above it.
            QTextBlock lead = doc.findBlock(table->firstPosition() - 1);
            while (lead.isValid() && QTextCursor(lead).currentTable())
                lead = lead.previous();
            if (lead.isValid() && lead.previous().isValid() && lead.previous().blockFormat().headingLevel() > 0)
                lead = lead.previous();
            if (lead.isValid())
                moved = BreakBefore(doc, lead);
        }
        // Each pass makes at most one move and the next pass sees the reflowed layout. The loop
        // stops when a pass moves nothing or after 60 passes.
        if (!moved)
            return;
    }
}

} // namespace

// Reads the manual from the Qt resources and gives an empty string if the resource cannot be
// opened.
QString ManualSource()
{
    QFile file(QStringLiteral(":/docs/manual.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool RenderManual(const QString& markdown, const QMap<QString, QImage>& pictures, const QString& pdfPath)
{
    QTextDocument doc;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(10.5);
    doc.setDefaultFont(body);
    doc.setMarkdown(markdown);
    // After the text: setting the text clears the document's resources.
    for (auto it = pictures.begin(); it != pictures.end(); ++it)
        doc.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    StyleDocument(doc, pictures);

    QTextFrameFormat page = doc.rootFrame()->frameFormat();
    page.setLeftMargin(kPageMargin);
    page.setRightMargin(kPageMargin);
    page.setTopMargin(kPageMargin);
    page.setBottomMargin(kPageMargin + kFooterRoom);
    doc.rootFrame()->setFrameFormat(page);
    // Setting the page size makes the layout paginate at kPageHeight, which KeepTogether's page
    // arithmetic relies on, so it has to come first.
    doc.setPageSize(QSizeF(kPageWidth, kPageHeight));
    KeepTogether(doc);

    // The PDF goes to a side file first, so only the bytes with the fixed date reach pdfPath.
    const QString temporary = pdfPath + QStringLiteral(".part");
    {
        // The writer and the painter live in this scope; leaving it ends painting and finishes the
        // side file before it is read back.
        QPdfWriter writer(temporary);
        writer.setCreator(QStringLiteral("Jestorama asset maker"));
        writer.setTitle(QStringLiteral("Jestorama Operator Manual"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        QPainter painter(&writer);
        if (!painter.isActive())
            return false;
        // The writer's 300 dpi over the layout's 96 gives a scale of 3.125, so layout pixels keep
        // their physical size.
        const double scale = writer.resolution() / kLayoutDpi;
        const QFont footer = PlainFont(10, false); // layout pixels: the painter scales them
        for (int i = 0; i < doc.pageCount(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            painter.scale(scale, scale);
            // Shifts page i's slice of the one long layout to the top of the sheet. The clip
            // rectangle given to drawContents is in layout coordinates, so only that slice is
            // drawn.
            painter.translate(0, -i * kPageHeight);
            doc.drawContents(&painter, QRectF(0, i * kPageHeight, kPageWidth, kPageHeight));
            painter.restore();
            painter.save();
            painter.scale(scale, scale);
            painter.setFont(footer);
            painter.setPen(QColor(120, 120, 140));
            // The footer's 16-pixel box ends at the bottom margin, inside the 18 pixels the root
            // frame leaves free below the text.
            painter.drawText(QRectF(kPageMargin, kPageHeight - kPageMargin - 16, kPageWidth - 2 * kPageMargin, 16),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("Jestorama Operator Manual \u00B7 page %1 of %2").arg(i + 1).arg(doc.pageCount()));
            painter.restore();
        }
    }
    QFile part(temporary);
    if (!part.open(QIODevice::ReadOnly))
        return false;
    QByteArray pdf = part.readAll();
    part.close();
    part.remove();
    FixDate(pdf);
    QFile out(pdfPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True only if every byte was written.
    return out.write(pdf) == pdf.size();
}
