// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result/frmresult.h"

#include "content/catalogue.h"
#include "kit/announce.h"
#include "kit/artwork.h"
#include "kit/keys.h"
#include "kit/layout.h"
#include "kit/owner.h"
#include "kit/readers.h"
#include "platform/cursor.h"
#include "platform/replaceable.h"
#include "result/entrylabel.h"
#include "result/present.h"
#include "result/resultkeys.h"
#include "rules/navigation.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kInfoLineTimeoutMs = 2000;
struct InfoLineTimeout {
    using Signature = int();
};

// While a generated phrase is on show there is no entry to step, number or search.
bool generatedOnShow() { return IsGeneratedCategory(gCurrentCategory); }

// The window and its controls, in twips.
constexpr int kResultWidth = 6825;
constexpr int kResultHeight = 6420;
constexpr TwipsRect kPicMain{0, 0, 6820, 6420};
constexpr TwipsRect kTxtSearch{2412, 780, 2000, 400};
constexpr TwipsRect kCmdSearch{3072, 1200, 680, 255};
constexpr TwipsRect kCmdViewIt{5440, 5760, 650, 255};
constexpr TwipsRect kPicRiddle{2662, 840, 1500, 450};
constexpr TwipsRect kTxtEntry{4200, 5720, 1000, 375};
constexpr TwipsRect kImgForward{3547, 5640, 450, 450};
constexpr TwipsRect kImgBackward{2827, 5640, 450, 450};
constexpr TwipsRect kLblInfo{240, 5750, 2500, 250};
constexpr TwipsRect kImgRight{5470, 60, 1215, 975};
constexpr TwipsRect kImgLeft{60, 60, 1095, 975};
constexpr TwipsRect kLblHeading{1350, 120, 4000, 680};
constexpr TwipsRect kLblResult{527, 1500, 5800, kResultDirectHeight};

// Shows picture `index` of the picture table at its own size.
bool showPicture(QLabel* image, int index)
{
    if (index < 0 || index >= kPictureCount)
        return false;
    if (!LoadPicture(image, gPictureTable[std::size_t(index)]))
        return false;
    image->resize(image->pixmap().deviceIndependentSize().toSize());
    return true;
}

template <typename Control>
Control* placed(Control* control, const TwipsRect& rect, const QFont& font)
{
    Place(control, rect);
    control->setFont(font);
    return control;
}

} // namespace

frmResult& ResultForm() { return OwnedWindow<frmResult>(); }

frmResult::frmResult(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    // Between uses of its text boxes the keys rest on the window itself,
    // where its key table works.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(Px(kResultWidth), Px(kResultHeight));
    FillBackground(this, kResultCyan);
    buildControls();
    connectHandlers();
    nameForReaders();
}

// The pictures and arrows are buttons for readers; the keys reach them
// through the window's key table, not through Tab.
void frmResult::nameForReaders()
{
    MakeKeyButton(imgBackward, QStringLiteral("Previous entry"), false);
    MakeKeyButton(imgForward, QStringLiteral("Next entry"), false);
    MakeKeyButton(imgLeft, QStringLiteral("Entry number"), false);
    MakeKeyButton(imgRight, QStringLiteral("Go to entry"), false);
    MakeKeyButton(picRiddle, QStringLiteral("Give up?"), false);
    picRiddle->setAccessibleDescription(QStringLiteral("Shows the answer"));
    // Named by the heading it shows.
    MakeKeyButton(lblHeading, QString(), false);
    txtEntry->setAccessibleName(QStringLiteral("Item number"));
    txtSearch->setAccessibleName(QStringLiteral("Search text"));
    // The background holds the controls; Escape does what its click does.
    ReadAsPane(picMain);
    static_cast<EntryLabel*>(lblResult)->setHeading(lblHeading);
}

// Created from the bottom of the stacking order up: the labels and images
// first, then the text boxes, buttons and the riddle cover, which lie over them.
void frmResult::buildControls()
{
    picMain = MakeLabel(this, kPicMain);
    FillBackground(picMain, kResultCyan);

    lblResult = new EntryLabel(picMain, Px(kResultRiddleHeight));
    Place(lblResult, kLblResult);
    lblResult->setToolTip(QStringLiteral("Click to copy to clipboard"));
    lblResult->setFont(ComicFont(12));
    lblResult->setWordWrap(true);
    // Top-aligned, so that a riddle cut short shows its question, not its middle.
    lblResult->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    FillBackground(lblResult, 0xffffffff);
    QPalette pal = lblResult->palette();
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Text));
    lblResult->setPalette(pal);

    lblHeading = MakeLabel(picMain, kLblHeading, QStringLiteral("Search"));
    lblHeading->setFont(ComicFont(20.25, true));
    lblHeading->setWordWrap(true);
    lblHeading->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblHeading->setText(QStringLiteral("-"));

    imgLeft = MakeImage(picMain, kImgLeft, {}, QStringLiteral("View entry number"));
    imgRight = MakeImage(picMain, kImgRight, {}, QStringLiteral("Pick an entry"));

    lblInfo = MakeLabel(picMain, kLblInfo);
    lblInfo->setFont(SansFont(8.25));

    imgBackward = MakeImage(picMain, kImgBackward, QString::fromLatin1(kBackwardPicture));
    imgForward = MakeImage(picMain, kImgForward, QString::fromLatin1(kForwardPicture));

    txtEntry = placed(new QLineEdit(picMain), kTxtEntry, SansFont(8.25));
    txtEntry->setToolTip(QStringLiteral("Item number"));
    txtEntry->hide();

    picRiddle = MakeLabel(picMain, kPicRiddle);
    FillBackground(picRiddle, kResultCyan);
    if (!LoadPicture(picRiddle, QString::fromLatin1(kRiddleCoverPicture))) {
        // Without its picture the cover still says what it is for.
        picRiddle->setFont(ComicFont(10, true));
        picRiddle->setAlignment(Qt::AlignCenter);
        picRiddle->setText(QStringLiteral("Give up?"));
    }
    picRiddle->hide();

    cmdViewIt = placed(new QPushButton(QStringLiteral("View It"), picMain), kCmdViewIt, SansFont(8.25));
    cmdViewIt->hide();
    cmdSearch = placed(new QPushButton(QStringLiteral("Search"), picMain), kCmdSearch, SansFont(8.25));
    cmdSearch->hide();
    txtSearch = placed(new QLineEdit(picMain), kTxtSearch, SansFont(9.75));
    txtSearch->hide();
}

void frmResult::connectHandlers()
{
    connect(imgForward, &ClickLabel::clicked, this, &frmResult::imgForward_Click);
    connect(imgBackward, &ClickLabel::clicked, this, &frmResult::imgBackward_Click);
    connect(imgLeft, &ClickLabel::clicked, this, &frmResult::imgLeft_Click);
    connect(imgRight, &ClickLabel::clicked, this, &frmResult::imgRight_Click);
    connect(cmdViewIt, &QPushButton::clicked, this, &frmResult::cmdViewIt_Click);
    connect(lblHeading, &ClickLabel::clicked, this, &frmResult::lblHeading_Click);
    connect(lblResult, &ClickLabel::clicked, this, &frmResult::lblResult_Click);
    connect(picMain, &ClickLabel::clicked, this, &frmResult::picMain_Click);
    // Pointing at the cover uncovers the answer; pressing it (a reader's
    // Press) does too.
    connect(picRiddle, &ClickLabel::clicked, this, &frmResult::UncoverRiddle);
    // cmdSearch has no action; txtSearch and txtEntry report through the filter.
    txtEntry->installEventFilter(this);
    txtSearch->installEventFilter(this);
}

bool frmResult::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        // Escape closes the entry number box alone, not the window.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            closeEntryNumber();
            return true;
        }
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty()) {
            const int keyAscii = typed.at(0).unicode();
            txtEntry_KeyPress(keyAscii);
            // Enter has done its work; any other key goes into the box as typed.
            if (keyAscii == 13)
                return true;
        }
    } else if (watched == txtSearch && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        txtSearch_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void frmResult::keyPressEvent(QKeyEvent* event)
{
    if (!ResultWindowKey(*event))
        QWidget::keyPressEvent(event);
}

void frmResult::SetResultHeight(int twips)
{
    lblResult->resize(lblResult->width(), Px(twips));
}

bool frmResult::RiddleCovered() const
{
    return gCurrentCategory == kRiddleCategory && lblResult->height() != Px(kResultRevealHeight);
}

void frmResult::UncoverRiddle()
{
    if (!RiddleCovered())
        return;
    SetResultHeight(kResultRevealHeight);
    // The question was said when it came; now the answer alone.
    const QString shown = static_cast<EntryLabel*>(lblResult)->shownText();
    const qsizetype lineBreak = shown.indexOf(QLatin1String("\r\n"));
    Announce(this, lineBreak < 0 ? shown : shown.mid(lineBreak + 2));
}

// The window takes the heading as its name, so a reader names both.
void frmResult::AnnounceEntry()
{
    setAccessibleName(lblHeading->text());
    Announce(this, lblHeading->text() + QStringLiteral(". ") + static_cast<EntryLabel*>(lblResult)->shownText());
}

void frmResult::Pick(std::int16_t category) { PickCategory(category); }

void frmResult::ShowSpinEnd(std::int16_t category) { PresentCategory(category, PresentSetting::SpinEnd); }

void frmResult::Dismiss() { DismissResult(); }

bool frmResult::TakeKey(const QKeyEvent& event) { return ResultWindowKey(event); }

bool frmResult::PointerOnRiddleCover() const { return platform::CursorOverWindow(picRiddle); }

void frmResult::HideInfoLine() { lblInfo->hide(); }

void frmResult::Present(std::int16_t category, std::int16_t line)
{
    PickCategory(category, line);
    if (!isVisible() || gCurrentCategory != category)
        return;
    // Over the window that asked, which may cover the result window's place.
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

bool frmResult::ShowPresentation(const Presentation& presentation)
{
    lblHeading->setText(presentation.heading);
    if (presentation.phrase)
        lblResult->setText(*presentation.phrase);
    if (!showPicture(imgLeft, presentation.leftPicture) || !showPicture(imgRight, presentation.rightPicture))
        return false;
    SetResultHeight(presentation.labelHeight);
    picRiddle->setVisible(presentation.riddleCover);
    if (presentation.phrase)
        return true;
    // The category was loaded by the preparation and is still the cached one.
    const std::optional<QString> caption = LoadedLineCaption(presentation.line);
    if (!caption)
        return false;
    lblResult->setText(*caption);
    return true;
}

// One entry on or back, wrapping round at either end.
void frmResult::stepEntry(bool forward)
{
    if (generatedOnShow())
        return;
    gCurrentLine = SteppedLine(gCurrentLine, gCurrentCount, forward);
    // The next riddle starts with its answer covered again.
    if (gCurrentCategory == kRiddleCategory)
        SetResultHeight(kResultRiddleHeight);
    ShowEntryLine(gCurrentLine);
    AnnounceEntry();
}

int InfoLineTimeoutMs()
{
    const auto& period = platform::Replacement<InfoLineTimeout>();
    return period ? period() : kInfoLineTimeoutMs;
}

void SetInfoLineTimeout(std::function<int()> period)
{
    platform::Replacement<InfoLineTimeout>() = std::move(period);
}

void frmResult::imgForward_Click() { stepEntry(true); }
void frmResult::imgBackward_Click() { stepEntry(false); }

void frmResult::imgLeft_Click()
{
    if (generatedOnShow())
        return;
    emit infoLineShown();
    lblInfo->show();
    lblInfo->setText(InfoLine(gCurrentHeading, gCurrentLine, gCurrentCount));
    Announce(this, lblInfo->text());
}

void frmResult::imgRight_Click()
{
    if (generatedOnShow())
        return;
    txtEntry->show();
    cmdViewIt->show();
    txtEntry->clear();
    txtEntry->setFocus();
}

void frmResult::cmdViewIt_Click()
{
    // A number outside the category is ignored without a word.
    if (const std::optional<std::int16_t> line = TypedEntryLine(txtEntry->text(), gCurrentCount)) {
        gCurrentLine = *line;
        ShowEntryLine(gCurrentLine);
        AnnounceEntry();
    }
    // The typed text stays in the hidden box until the tools open again.
    closeEntryNumber();
}

void frmResult::closeEntryNumber()
{
    HideKeepingFocus(txtEntry);
    HideKeepingFocus(cmdViewIt);
}

void frmResult::txtEntry_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13)
        cmdViewIt_Click();
}

void frmResult::lblHeading_Click()
{
    if (generatedOnShow())
        return;
    txtSearch->show();
    cmdSearch->show();
    txtSearch->setFocus();
}

// The whole caption, line breaks included, even the part a riddle's cover hides.
void frmResult::lblResult_Click()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(lblResult->text());
}

void frmResult::picMain_Click()
{
    DismissResult();
}

// The search tools of this window only take text; there is nothing to do here.
void frmResult::txtSearch_Click() {}
