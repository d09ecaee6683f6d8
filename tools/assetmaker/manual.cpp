#include "tools/assetmaker/manual.h"

#include "app/appinfo.h"
#include "tools/assetmaker/drawkit.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

namespace {

// Widths of embedded pictures, in the layout's logical pixels (96 per inch);
// the text column of an A4 page with 2 cm margins is about 643 of them.
int PictureWidth(const QString& name, const QImage& image)
{
    if (name.endsWith(QLatin1String("wheel.png")))
        return 600;
    return image.width();
}

void StyleDocument(QTextDocument& doc, const QMap<QString, QImage>& pictures)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        const int level = block.blockFormat().headingLevel();
        if (level > 0) {
            QTextCharFormat heading;
            heading.setFontFamilies({QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
            heading.setFontWeight(QFont::Bold);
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
    QList<Placed> placed;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const auto found = pictures.find(image.name());
            if (found == pictures.end())
                continue;
            const int width = PictureWidth(image.name(), found.value());
            image.setWidth(width);
            image.setHeight(double(width) * found.value().height() / found.value().width());
            placed.append({fragment.position(), fragment.length(), image});
        }
    for (const Placed& p : placed) {
        QTextCursor pick(&doc);
        pick.setPosition(p.position);
        pick.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
        pick.setCharFormat(p.format);
    }
}

// Qt stamps the creation time into the file. A fixed stamp of the same
// length keeps every cross-reference offset valid.
void FixDate(QByteArray& pdf)
{
    const QByteArray key("/CreationDate (D:");
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
        const qsizetype begin = at + key.size();
        const qsizetype end = pdf.indexOf(')', begin);
        if (end < 0)
            return;
        static const char kFixed[] = "20000101000000";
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

} // namespace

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

    const QString temporary = pdfPath + QStringLiteral(".part");
    {
        QPdfWriter writer(temporary);
        writer.setCreator(QStringLiteral("Jestorama asset maker"));
        writer.setTitle(QStringLiteral("Jestorama Operator Manual"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        doc.print(&writer);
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
    return out.write(pdf) == pdf.size();
}
