// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetmaker/assetmaker.h"

#include "content/catalogue.h"
#include "kit/artwork.h"
#include "kit/layout.h"
#include "kit/zoom.h"
#include "tools/assetmaker/drawkit.h"
#include "tools/assetmaker/gifwriter.h"
#include "tools/assetmaker/icon.h"
#include "tools/assetmaker/manual.h"
#include "tools/assetmaker/pictures.h"
#include "tools/assetmaker/pngwriter.h"
#include "tools/assetmaker/wheel.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

QString Slashed(const char* stored) { return QString::fromLatin1(stored).replace(QLatin1Char('\\'), QLatin1Char('/')); }

namespace {

// The colour a GIF's soft edges are blended into: the result window's, under
// every GIF there is.
QColor MatteFor() { return QColor::fromRgb(kResultCyan); }

// The picture called name (the plain size's file name) written to path, in
// the format path's suffix names: a bitmap's twice-size companion is a PNG.
bool Save(const QImage& image, const QString& name, const QString& path)
{
    const QString format = QFileInfo(path).suffix().toLower();
    if (format == QLatin1String("gif"))
        return WriteGif(image, path, MatteFor());
    // JPEG and BMP pictures are opaque, and so are their companions (a BMP is
    // then written 24 bits a pixel).
    const QString plain = QFileInfo(name).suffix().toLower();
    const bool opaque = plain == QLatin1String("jpg") || plain == QLatin1String("bmp");
    if (format == QLatin1String("png"))
        return WritePng(image, path, opaque);
    QImageWriter writer(path, format.toUpper().toLatin1());
    if (format == QLatin1String("jpg"))
        writer.setQuality(90);
    return writer.write(opaque ? image.convertToFormat(QImage::Format_RGB32) : image);
}

} // namespace

QMap<QString, QImage> AllPictures(int scale)
{
    const DrawingScale drawingScale(scale);
    QMap<QString, QImage> pictures;
    for (int i = 0; i < kPictureCount; ++i) {
        const QString name = Slashed(kPictureNames[static_cast<std::size_t>(i)]);
        if (!pictures.contains(name)) // the table names some files twice
            pictures.insert(name, DrawCategoryPicture(i));
    }
    pictures.insert(Slashed(kWheelPicture), DrawWheel());
    pictures.insert(Slashed(kLampLitPicture), DrawLamp(true));
    pictures.insert(Slashed(kLampUnlitPicture), DrawLamp(false));
    pictures.insert(Slashed(kSpinPicture), DrawSpinButton());
    pictures.insert(Slashed(kSearchPicture), DrawSearchButton());
    pictures.insert(Slashed(kPrintPicture), DrawPrintButton());
    pictures.insert(Slashed(kHelpPicture), DrawHelpButton());
    pictures.insert(Slashed(kExitPicture), DrawExitButton());
    pictures.insert(Slashed(kAboutPicture), DrawAboutBackground());
    pictures.insert(Slashed(kRiddleCoverPicture), DrawRiddleCover());
    pictures.insert(Slashed(kForwardPicture), DrawArrow(true));
    pictures.insert(Slashed(kBackwardPicture), DrawArrow(false));
    return pictures;
}

QStringList MakeAssets(const QString& outputDir)
{
    QStringList problems;
    const QDir out(outputDir);
    if (!out.mkpath(QStringLiteral("images")))
        return {QStringLiteral("cannot create %1").arg(out.filePath(QStringLiteral("images")))};
    const QMap<QString, QImage> pictures = AllPictures();
    const QMap<QString, QImage> twiceSize = AllPictures(2);
    for (auto it = pictures.begin(); it != pictures.end(); ++it)
        for (const auto& [image, file] : {std::pair{it.value(), it.key()}, std::pair{twiceSize.value(it.key()), TwiceSizeName(it.key())}})
            if (!Save(image, it.key(), out.filePath(file)))
                problems << QStringLiteral("cannot write %1").arg(out.filePath(file));
    // The desktop's icon at each size of its theme, which has folders of its
    // own for larger pixels.
    for (const int size : kIconSizes) {
        const QString name = IconPath(size);
        if (!out.mkpath(QFileInfo(name).path()) || !Save(DrawAppIcon(size), name, out.filePath(name)))
            problems << QStringLiteral("cannot write %1").arg(out.filePath(name));
    }

    const QString manual = ManualSource();
    if (manual.isEmpty())
        problems << QStringLiteral("the manual's source is missing");
    else if (!RenderManual(manual, pictures, out.filePath(QString::fromLatin1(kManualFile))))
        problems << QStringLiteral("cannot write %1").arg(out.filePath(QString::fromLatin1(kManualFile)));
    return problems;
}
