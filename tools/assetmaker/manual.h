// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The operator manual: Markdown from docs/, rendered to a PDF.
#include <QImage>
#include <QMap>
#include <QString>

// Renders `markdown` to an A4 PDF at `pdfPath`. `pictures` maps the relative
// paths the text refers to ("images/wheel.bmp") to the pictures to embed.
// The file carries no date, so the same text gives the same bytes.
bool RenderManual(const QString& markdown, const QMap<QString, QImage>& pictures, const QString& pdfPath);

// The manual's source, built into the asset maker.
QString ManualSource();
