// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/frmabout.h"

#include "about/frmaboutcontrols.h"
#include "content/catalogue.h"
#include "content/loader.h"
#include "kit/artwork.h"
#include "kit/keys.h"
#include "kit/layout.h"
#include "kit/owner.h"
#include "kit/placement.h"
#include "kit/readers.h"
#include "platform/appinfo.h"

#include <QKeyEvent>

// Read by the main window's UpdateCategoryCounts. While it is false, refreshing the counts only
// appends the total to the main window's title. Once it is true, the About window is also opened.
bool gShowAbout = false;

frmAbout& AboutForm() { return OwnedWindow<frmAbout>(); }

namespace {

// One row of the window: caption (with its control index) and count label.
constexpr int kCountLeft = 4300;
// Count labels run from 4300 to 5095 twips and are right-aligned, so their figures share one right
// edge.
constexpr int kCountWidth = 795;
// Row tops in kRows step by about 350 twips, so labels 255 high leave a gap between rows.
constexpr int kRowHeight = 255;
constexpr int kCaptionLeft = 1900;
// A caption spans 1900 + 2400 = 4300 twips, so its right edge meets the count label's left edge at
// kCountLeft.
constexpr int kCaptionWidth = 2400;

// captionIndex picks the Label1 slot and is the value passed to Label1_Click. category picks
// lblCount and Category(). The two can differ: the lblPellquist row has caption index 0 but
// category 23.
struct AboutRow {
    int top;
    int captionIndex;
    const char* countName;
    int category;          // 0 for the total
    const char* fixedText; // the fixed figure of a generated category
    // Only the lblBrackendon row overrides this, with 1920.
    int captionLeft = kCaptionLeft;
};

// Each captionIndex from 0 to 35 appears exactly once. Two rows carry fixed figures instead of
// file counts, and the last row (category 0) is the total.
constexpr std::array<AboutRow, kAboutRowCount> kRows{{
    {1920, 34, "lblAutoAcronyms", 34, nullptr},
    {2270, 20, "lblBlondes", 20, nullptr},
    {2620, 22, "lblBrackendon", 22, nullptr, 1920},
    {2970, 2, "lblMandralo", 2, nullptr},
    {3320, 30, "lblCorpBS", kCorporateCategory, "1,019,454,315"},
    {3650, 28, "lblDads", 27, nullptr},
    {4000, 9, "lblDaffys", 9, nullptr},
    {4350, 33, "lblDemotes", 33, nullptr},
    {4680, 7, "lblOstrel", 7, nullptr},
    {5000, 3, "lblFortunes", 3, nullptr},
    {5350, 0, "lblPellquist", 23, nullptr},
    {5700, 13, "lblTovicks", 13, nullptr},
    {6050, 26, "lblHepsters", 26, nullptr},
    {6400, 27, "lblInsults", 28, nullptr},
    {6750, 1, "lblJokes", 1, nullptr},
    {7100, 21, "lblKids", 21, nullptr},
    {7450, 5, "lblLimericks", 5, nullptr},
    {7800, 25, "lblMovies", 25, nullptr},
    {8150, 4, "lblMurphys", 4, nullptr},
    {8500, 16, "lblArmsLegs", 16, nullptr},
    {8850, 35, "lblPoop", 35, nullptr},
    {9200, 12, "lblPuns", 12, nullptr},
    {9550, 31, "lblQuotes", 31, nullptr},
    {9900, 15, "lblRP", 15, nullptr},
    {10250, 17, "lblRiddles", 17, nullptr},
    {10600, 10, "lblWendlows", 10, nullptr},
    {10950, 29, "lblQuillory", kInsultCategory, "19600"},
    {11300, 8, "lblSniglets", 8, nullptr},
    {11650, 6, "lblTrek", 6, nullptr},
    {12000, 23, "lblDalverns", 24, nullptr},
    {12350, 11, "lblTechTerms", 11, nullptr},
    {12700, 14, "lblAMan", 14, nullptr},
    {13050, 18, "lblSwifties", 18, nullptr},
    {13400, 19, "lblZarvos", 19, nullptr},
    {13750, 32, "lblYoMama", 32, nullptr},
    {14100, 24, "lblTotal", 0, nullptr},
}};

// The caption of a row: the About caption of the category the row shows.
QString rowCaption(const AboutRow& row)
{
    // The total row has no catalogue entry, so its caption is a literal. Every other row's caption
    // is read as UTF-8 from the catalogue.
    return row.category == 0 ? QStringLiteral("Total:") : QString::fromUtf8(Category(row.category).aboutCaption);
}

} // namespace

frmAbout::frmAbout(QWidget* owner) : QWidget(owner, Qt::Window)
{
    const ZoomScope zoom(AboutZoom());
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(Px(kAboutWidth), Px(kAboutHeight));

    // The background is read when the window is first shown: the window is
    // built at start-up for its counts, and most sessions never open it.
    imgAbout = MakeImage(this, kImgAbout, {});
    connect(imgAbout, &ClickLabel::clicked, this, &frmAbout::imgAbout_Click);
    // Readers meet the background as a Close button. With inTabChain false it takes no focus, so
    // Escape is the keyboard's way to close the window.
    MakeKeyButton(imgAbout, QStringLiteral("Close"), false);

    lblHeading = MakeLabel(this, {1150, 630, 4500, 405});
    lblHeading->setFont(ComicFont(17.25, true));
    lblHeading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    lblNote = MakeLabel(this, {2303, 1200, 2205, 255});
    lblNote->setFont(SansFont(8.25, false, true));
    lblNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNote->setText(QStringLiteral("35 Catagories"));

    // Captions go into Label1 by captionIndex. Counts go into lblCount by category, except the two
    // fixed-figure rows and the total, which get members of their own.
    for (const AboutRow& row : kRows) {
        ClickLabel* caption = MakeLabel(this, {row.captionLeft, row.top, kCaptionWidth, kRowHeight});
        caption->setFont(SansFont(12, true));
        caption->setText(rowCaption(row));
        Label1[std::size_t(row.captionIndex)] = caption;
        // The index is passed along, but Label1_Click ignores it and hides the window.
        connect(caption, &ClickLabel::clicked, this, [this, k = row.captionIndex] { Label1_Click(k); });

        const bool corp = row.category == kCorporateCategory;
        // The corporate figure has 13 characters with separators, so its label spans 3800 to 5600
        // twips. That reaches 505 twips past the other counts' right edge.
        const TwipsRect place = corp ? TwipsRect{3800, 3320, 1800, kRowHeight}
                                     : TwipsRect{kCountLeft, row.top, kCountWidth, kRowHeight};
        ClickLabel* count = MakeLabel(this, place);
        count->setObjectName(QLatin1String(row.countName));
        // Fixed figures are set in italic, which sets them apart from counts read from data files.
        count->setFont(SansFont(12, true, row.fixedText != nullptr));
        count->setAlignment(Qt::AlignRight | Qt::AlignTop);
        if (row.fixedText) {
            count->setText(QString::fromLatin1(row.fixedText));
            count->setToolTip(QStringLiteral("Possible combinations"));
            (corp ? lblCorpBS : lblQuillory) = count;
        } else if (row.category == 0) {
            lblTotal = count;
        } else {
            // CountOf and ShowCounts index lblCount only for categories that pass
            // IsStoredCategory.
            lblCount[std::size_t(row.category)] = count;
        }
        // The reader interface reads the count label's text when it is queried. A later setText in
        // ShowCounts is therefore heard without further calls.
        ReadWithValue(caption, count);
    }

    Label2 = MakeLabel(this, {1900, 14420, 1455, 180});
    Label2->setFont(SansFont(8.25, false, true));
    Label2->setText(QStringLiteral("* Excluding these"));

    lblSupport = MakeLabel(this, {2205, 14700, 2400, 255});
    lblSupport->setFont(SansFont(8.25, false, true));
    lblSupport->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSupport->setText(QStringLiteral("Help: the Operator Manual"));

    // The strip between the panel and the row of pictures at the foot of the
    // background is free for one more line.
    lblLicence = MakeLabel(this, {300, 14990, 6210, 210},
                           QStringLiteral("The program: GPL-3.0-or-later. Its entries, pictures and manual: "
                                          "CC-BY-SA-4.0. Copyright: The Jestorama developers."));
    lblLicence->setFont(SansFont(8.25, false, true));
    lblLicence->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The visible line is the short form; the full licence statement is the tooltip given to
    // MakeLabel.
    lblLicence->setText(QStringLiteral("Free software: GPL-3.0-or-later and CC-BY-SA-4.0"));
}

void frmAbout::showEvent(QShowEvent* event)
{
    // A null pixmap means no load has succeeded yet. A picture file that is missing is therefore
    // tried again on every show.
    if (imgAbout->pixmap().isNull()) {
        const ZoomScope zoom(AboutZoom());
        LoadPicture(imgAbout, kAboutPicture);
    }
    QWidget::showEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Bindings hold plain function pointers, so the lambda cannot capture this. It reaches the
    // window through AboutForm() instead.
    static constexpr KeyBinding keys[] = {
        {Qt::Key_Escape, [] { ControlsOf(AboutForm()).imgAbout_Click(); }},
    };
    if (!RunKey(keys, *event))
        QWidget::keyPressEvent(event);
}

std::int16_t frmAbout::CountOf(std::int16_t category) const
{
    if (!IsStoredCategory(category))
        return 0;
    bool ok = false;
    // The count is read back from the label's text. An empty label (a category that failed to
    // load) or unparsable text gives 0. For example, " 57 " gives 57, while 40000 fails toShort
    // and gives 0.
    const short count = lblCount[std::size_t(category)]->text().trimmed().toShort(&ok);
    return ok ? count : 0;
}

void frmAbout::imgAbout_Click() { hide(); }
// Clicking any row caption closes the window, just as the background does.
void frmAbout::Label1_Click(int) { hide(); }

long long frmAbout::ShowCounts()
{
    long long total = 0; // the true sum, whatever the files say
    for (int i = 1; i <= kCategoryCount; ++i) {
        // Skipped categories keep whatever their labels already show, such as the fixed figures.
        if (!IsStoredCategory(i))
            continue;
        const std::optional<CategoryHeader> header = LoadCategoryHeader(std::int16_t(i));
        // A category that cannot be loaded shows no count and adds nothing.
        lblCount[std::size_t(i)]->setText(header ? QString::number(header->count) : QString());
        if (header)
            total += header->count;
    }
    lblHeading->setText(QStringLiteral("%1 %2").arg(QLatin1String(AppTitle), QLatin1String(AppVersion)));
    // The fixed figures are not part of this sum; only the header counts of stored categories are
    // added.
    lblTotal->setText(QString::number(total));
    return total;
}

void frmAbout::Open()
{
    // Over the wheel of the main window, which owns it.
    PlaceWindow(this, parentWidget()->pos() + ToPixels(kAboutOffset));
    // The first show triggers showEvent's deferred picture load. raise and activateWindow then
    // bring a window that is already open to the front and give it the keys.
    show();
    raise();
    activateWindow();
}
