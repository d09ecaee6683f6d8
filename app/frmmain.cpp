// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmmain.h"

#include "app/forms.h"
#include "about/frmabout.h"
#include "app/frmmaincontrols.h"
#include "app/spin.h"
#include "app/startup.h"
#include "content/catalogue.h"
#include "content/loader.h"
#include "generators/generators.h"
#include "kit/artwork.h"
#include "kit/keys.h"
#include "kit/layout.h"
#include "kit/owner.h"
#include "kit/placement.h"
#include "kit/readers.h"
#include "platform/appinfo.h"
#include "platform/document.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/services.h"
#include "reports/frmprint.h"
#include "result/frmresult.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>
#include <vector>

namespace {

QString tip(const char* text) { return QString::fromUtf8(text); }

// Moves the keyboard focus one category on or back round the wheel; from
// outside the wheel it enters at the first or the last category.
void stepCategoryFocus(int step)
{
    frmMain& main = MainForm();
    const auto& labels = ControlsOf(main).lblChoose;
    const auto focused = std::find(labels.begin() + 1, labels.end(), main.focusWidget());
    int index = focused == labels.end() ? (step > 0 ? 0 : kCategoryCount + 1) : int(focused - labels.begin());
    index = (index + step + kCategoryCount - 1) % kCategoryCount + 1;
    labels[std::size_t(index)]->setFocus(Qt::OtherFocusReason);
}

// The main window's keys. Space and Enter press the focused control.
constexpr KeyBinding kMainKeys[] = {
    {Qt::CTRL | Qt::Key_P, [] { ControlsOf(MainForm()).imgPrint_Click(); }},
    {Qt::CTRL | Qt::Key_F, [] { ControlsOf(MainForm()).imgSniff_Click(); }},
    {Qt::Key_Left, [] { stepCategoryFocus(-1); }},
    {Qt::Key_Up, [] { stepCategoryFocus(-1); }},
    {Qt::Key_Right, [] { stepCategoryFocus(1); }},
    {Qt::Key_Down, [] { stepCategoryFocus(1); }},
    {Qt::Key_Space, [] { ClickFocused(&MainForm()); }},
    {Qt::Key_Return, [] { ClickFocused(&MainForm()); }},
};

} // namespace

frmMain::frmMain() : QWidget(nullptr)
{
    RegisterMainForm(this);
    // The info line's time-out is this window's timer: it starts when the
    // result window says the line has come up.
    SetWindowMade([this](QWidget& window) {
        if (auto* result = qobject_cast<frmResult*>(&window))
            connect(result, &frmResult::infoLineShown, this, &frmMain::StartInfoLineTimeout);
    });
    setFixedSize(Px(kMainWidth), Px(kMainHeight));
    // Beyond the wheel picture the window shows its own background.
    FillBackground(this, kMainBackdrop);
    buildControls();
    connectHandlers();
    setUpKeysAndReaders();
    setUpProgramKeys();

    tmrSpin.setInterval(50);
    tmrFinish.setInterval(0);
    tmrTimeout.setInterval(InfoLineTimeoutMs());
    tmrMousOver.setInterval(10);
    tmrMousOver.start();
}

frmMain::~frmMain()
{
    RegisterMainForm(nullptr);
}

// Controls are created from the bottom of the stacking order up, so each one
// lies over those created before it.
void frmMain::buildControls()
{
    imgWheel = MakeFileImage(this, kImgWheel);
    imgExit = MakeImage(this, kImgExit, {}, QStringLiteral("Buh bye..."));
    imgPrint = MakeImage(this, kImgPrint, {}, QStringLiteral("Print"));
    imgSniff = MakeImage(this, kImgSniff, {}, QStringLiteral("Find something"));
    imgSpin = MakeImage(this, kImgSpin, {});

    lblSpin = MakeLabel(this, kLblSpin, QStringLiteral("Spin the wheel"));
    lblSpin->setText(QStringLiteral("SPIN"));
    lblSpin->setFont(SansFont(13.5, true));
    lblSpin->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSpin->setStyleSheet(QStringLiteral("color: white;"));

    lblVersion = MakeLabel(this, kLblVersion, QStringLiteral("Rating"));
    lblVersion->setFont(SansFont(8.25, false, true));
    lblVersion->setStyleSheet(QStringLiteral("color: white;"));

    Label1 = MakeLabel(this, kLabel1);
    Label1->setText(QStringLiteral("Jest"));
    Label2 = MakeLabel(this, kLabel2, QStringLiteral("About"));
    Label2->setText(QStringLiteral("orama"));
    for (ClickLabel* title : {Label1, Label2}) {
        title->setFont(ComicFont(24, true));
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    for (int i = 1; i <= kCategoryCount; ++i) {
        const WheelPosition& pos = kWheel[std::size_t(i)];
        lblChoose[std::size_t(i)] = MakeLabel(this, pos.label, tip(Category(i).wheelTip));
    }
    for (int i = 1; i <= kCategoryCount; ++i) {
        const WheelPosition& pos = kWheel[std::size_t(i)];
        const int redTop = i == 5 ? kRedLampFiveTop : pos.lampTop;
        imgFlashRed[std::size_t(i)] =
            MakeImage(this, {pos.lampLeft, redTop, kLampSize, kLampSize}, {}, tip(Category(i).wheelTip));
    }
    for (int i = 1; i <= kCategoryCount; ++i) {
        const WheelPosition& pos = kWheel[std::size_t(i)];
        imgFlash[std::size_t(i)] =
            MakeImage(this, {pos.lampLeft, pos.lampTop, kLampSize, kLampSize}, {}, tip(Category(i).lightTip));
    }
    imgInstructions = MakeImage(this, kImgInstructions, {}, QStringLiteral("Get a little help"));
}

void frmMain::setUpKeysAndReaders()
{
    MakeKeyButton(imgSpin, QStringLiteral("Spin the wheel"));
    for (int i = 1; i <= kCategoryCount; ++i)
        MakeKeyButton(lblChoose[std::size_t(i)], WheelCaption(i));
    MakeKeyButton(Label2, QStringLiteral("About"));
    MakeKeyButton(imgInstructions, QStringLiteral("Operator manual"));
    MakeKeyButton(imgSniff, QStringLiteral("Find something"));
    MakeKeyButton(imgPrint, QStringLiteral("Print"));
    MakeKeyButton(imgExit, QStringLiteral("Exit"));
    // The bare wheel dismisses the entry on show; Escape does the same.
    MakeKeyButton(imgWheel, QStringLiteral("Wheel"), false);
    imgWheel->setAccessibleDescription(QStringLiteral("Closes the entry on show"));

    // The lamps repeat their categories, the word SPIN its picture and the
    // title's first line its second.
    for (int i = 1; i <= kCategoryCount; ++i) {
        HideFromReaders(imgFlash[std::size_t(i)]);
        HideFromReaders(imgFlashRed[std::size_t(i)]);
    }
    HideFromReaders(lblSpin);
    HideFromReaders(Label1);

    // SPIN, the wheel in its order, then the title and the picture buttons.
    std::vector<QWidget*> chain{imgSpin};
    for (int i = 1; i <= kCategoryCount; ++i)
        chain.push_back(lblChoose[std::size_t(i)]);
    chain.insert(chain.end(), {Label2, imgInstructions, imgSniff, imgPrint, imgExit});
    for (std::size_t k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
    imgSpin->setFocus(Qt::OtherFocusReason);
}

void frmMain::setUpProgramKeys()
{
    const auto add = [this](QKeyCombination key, void (frmMain::*handler)()) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    add(Qt::CTRL | Qt::Key_Q, &frmMain::imgExit_Click);
    add(QKeyCombination(Qt::Key_F1), &frmMain::imgInstructions_Click);
}

void frmMain::loadPictures()
{
    imgWheel->loadPicture(kWheelPicture);
    LoadPicture(imgExit, kExitPicture);
    LoadPicture(imgPrint, kPrintPicture);
    LoadPicture(imgSniff, kSearchPicture);
    LoadPicture(imgSpin, kSpinPicture);
    LoadPicture(imgInstructions, kHelpPicture);
    // Seventy lamps, two pictures.
    const QPixmap unlit = PictureFile(kLampUnlitPicture);
    const QPixmap lit = PictureFile(kLampLitPicture);
    for (int i = 1; i <= kCategoryCount; ++i) {
        imgFlashRed[std::size_t(i)]->setPixmap(unlit);
        imgFlash[std::size_t(i)]->setPixmap(lit);
    }
}

void frmMain::connectHandlers()
{
    for (int i = 1; i <= kCategoryCount; ++i) {
        connect(lblChoose[std::size_t(i)], &ClickLabel::clicked, this, [this, i] { lblChoose_Click(i); });
        connect(imgFlash[std::size_t(i)], &ClickLabel::clicked, this, [this, i] { imgFlash_Click(i); });
        connect(imgFlashRed[std::size_t(i)], &ClickLabel::clicked, this, [this, i] { imgFlashRed_Click(i); });
    }
    connect(imgExit, &ClickLabel::clicked, this, &frmMain::imgExit_Click);
    connect(Label1, &ClickLabel::clicked, this, &frmMain::Label1_Click);
    connect(Label2, &ClickLabel::clicked, this, &frmMain::Label2_Click);
    connect(imgWheel, &ClickLabel::clicked, this, &frmMain::imgWheel_Click);
    connect(imgInstructions, &ClickLabel::clicked, this, &frmMain::imgInstructions_Click);
    connect(imgSpin, &ClickLabel::clicked, this, &frmMain::imgSpin_Click);
    connect(lblSpin, &ClickLabel::clicked, this, &frmMain::lblSpin_Click);
    connect(imgPrint, &ClickLabel::clicked, this, &frmMain::imgPrint_Click);
    connect(imgSniff, &ClickLabel::clicked, this, &frmMain::imgSniff_Click);
    connect(&tmrSpin, &QTimer::timeout, this, &frmMain::tmrSpin_Timer);
    connect(&tmrFinish, &QTimer::timeout, this, &frmMain::tmrFinish_Timer);
    connect(&tmrMousOver, &QTimer::timeout, this, &frmMain::tmrMousOver_Timer);
    connect(&tmrTimeout, &QTimer::timeout, this, &frmMain::tmrTimeout_Timer);
}

void frmMain::Form_Load()
{
    setWindowTitle(QStringLiteral("%1 v%2").arg(QLatin1String(AppTitle), QLatin1String(AppVersion)));
    gAppPath = platform::ProgramFolder();
    loadPictures();
    platform::Randomize();

    FillWordTables();
    FillPictureTable();

    gShowAbout = false;
    UpdateCategoryCounts();

    SetContentMode(false);
    gSwitchCount = SplitCommandLine(gSwitches);
    for (int i = 1; i <= gSwitchCount; ++i)
        ApplySwitch(i);

    centreOnScreen();
}

void frmMain::centreOnScreen() { CentreWindow(this); }

void frmMain::HideAllLights()
{
    for (int i = 1; i <= kCategoryCount; ++i)
        imgFlash[std::size_t(i)]->setVisible(false);
}

// Ending the program: nothing is asked and nothing is saved.
void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    Form_QueryUnload();
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    // While the result window shows, its keys come first, whichever of the
    // two windows has the focus.
    if (!frmResult::TakeKey(*event) && !RunKey(kMainKeys, *event))
        QWidget::keyPressEvent(event);
}

// While a spin runs the focus waits on the window: Tab would carry it on to
// Exit, where the next Enter or Space would end the program.
bool frmMain::focusNextPrevChild(bool next)
{
    if (!imgSpin->isEnabled())
        return true;
    return QWidget::focusNextPrevChild(next);
}

void frmMain::Form_QueryUnload() { platform::EndProgram(); }
void frmMain::imgExit_Click() { platform::EndProgram(); }

void frmMain::lblChoose_Click(int Index) { ResultForm().Pick(std::int16_t(Index)); }
void frmMain::imgFlash_Click(int Index) { lblChoose_Click(Index); }
void frmMain::imgFlashRed_Click(int Index) { lblChoose_Click(Index); }

void frmMain::Label1_Click()
{
    gShowAbout = true;
    UpdateCategoryCounts();
}

void frmMain::Label2_Click()
{
    gShowAbout = true;
    UpdateCategoryCounts();
}

void frmMain::imgWheel_Click()
{
    ResultForm().Dismiss();
}

void frmMain::imgSpin_Click() { StartSpin(*this); }
void frmMain::lblSpin_Click() { imgSpin_Click(); }
void frmMain::tmrSpin_Timer() { StepFastPhase(*this); }
void frmMain::tmrFinish_Timer() { StepFinishPhase(*this); }

void frmMain::imgPrint_Click() { PrintForm().Open(SelectionMode::Report); }
void frmMain::imgSniff_Click() { PrintForm().Open(SelectionMode::Search); }

// The About counts; at start-up the total also goes into the caption.
void frmMain::UpdateCategoryCounts()
{
    frmAbout& about = AboutForm();
    const long long total = about.ShowCounts();
    if (gShowAbout)
        about.Open();
    else
        setWindowTitle(windowTitle() + QStringLiteral(" (%1)").arg(total));
}

void frmMain::imgInstructions_Click()
{
    const QString manual = AppFilePath(QString::fromLatin1(kManualFile));
    if (FileExists(manual))
        platform::OpenDocument(manual, QString(), 1);
}

// Every 10 ms: while a riddle is on show, pointing at its cover uncovers the
// answer, which then stays uncovered.
void frmMain::tmrMousOver_Timer()
{
    // The category first: asking where the cursor is may cost a round trip
    // to the display server, a hundred times a second.
    if (gCurrentCategory != kRiddleCategory)
        return;
    frmResult& result = ResultForm();
    if (result.RiddleCovered() && result.PointerOnRiddleCover())
        result.UncoverRiddle();
}

void frmMain::tmrTimeout_Timer()
{
    ResultForm().HideInfoLine();
    tmrTimeout.stop();
}

void frmMain::StartInfoLineTimeout()
{
    // A running time-out is not restarted: a second click does not keep the
    // line up longer.
    if (!tmrTimeout.isActive())
        tmrTimeout.start(InfoLineTimeoutMs());
}
