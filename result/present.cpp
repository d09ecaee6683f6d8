#include "result/present.h"

#include "app/controls.h"
#include "app/forms.h"
#include "app/frmabout.h"
#include "app/frmmain.h"
#include "content/catalogue.h"
#include "content/entry.h"
#include "content/format.h"
#include "content/loader.h"
#include "generators/corporatebs.h"
#include "generators/quillory.h"
#include "platform/random.h"
#include "result/frmresult.h"

#include <QPixmap>

std::int16_t gCurrentCategory = 0;
QString gCurrentHeading;
std::int16_t gCurrentCount = 0;
std::int16_t gCurrentLine = 0;

namespace {

// Where the result window lies over the wheel, from the main window's corner.
constexpr int kResultOffsetLeft = 6700;
constexpr int kResultOffsetTop = 4850;

const QString kTooYoung = QStringLiteral("Sorry you aren't old enough");

// How far the fill steps got.
enum class Fill {
    Done,      // everything new is on the window
    NotLoaded, // nothing to present: the window keeps what it had
    Stopped,   // a step failed; what came before it stays done
};

// Shows picture `index` of the picture table at its own size.
bool showPicture(QLabel* image, int index)
{
    if (index < 0 || index >= kPictureCount)
        return false;
    if (!LoadPicture(image, gPictureTable[std::size_t(index)]))
        return false;
    image->resize(image->pixmap().size());
    return true;
}

// Shows a line of the category in the cache, telling whether it could.
bool showLoadedLine(std::int16_t line)
{
    if (line < 0 || line >= gCategoryLines.size())
        return false;
    QString entry = gCategoryLines.text(line);
    QLabel* label = ResultForm().lblResult;
    if (gAdultMode) {
        SplitEntry(StripAdultMark(entry));
    } else {
        if (entry.startsWith(kAdultMark)) {
            label->setText(kTooYoung);
            return true;
        }
        SplitEntry(entry);
    }
    label->setText(JoinEntryParts());
    return true;
}

// ShowEntryLine, telling whether the line could be shown.
bool showEntryLine(std::int16_t line)
{
    if (IsGeneratedCategory(gCurrentCategory))
        return true;
    // Other features may have put another category into the one-category cache.
    QString heading;
    std::int16_t count = 0, left = 0, right = 0;
    LoadCategory(gCurrentCategory, heading, count, left, right);
    return !heading.isEmpty() && showLoadedLine(line);
}

Fill fillStored(std::int16_t category, PresentSetting setting)
{
    frmResult& form = ResultForm();
    QString heading;
    std::int16_t count = 0, left = 0, right = 0;
    LoadCategory(category, heading, count, left, right);
    // A file without entries has nothing to draw from: like one that cannot be loaded.
    if (heading.isEmpty() || count < kFirstEntryLine)
        return Fill::NotLoaded;
    gCurrentCount = count;

    gCurrentCategory = category;
    gCurrentHeading = heading;
    form.lblHeading->setText(heading);

    // Int((count - 4) * r) + 5: each entry line equally likely.
    gCurrentLine = std::int16_t(platform::RandomSlot(gCurrentCount - 4) + 4);

    if (!showPicture(form.imgLeft, left) || !showPicture(form.imgRight, right))
        return Fill::Stopped;

    const bool riddle = category == kRiddleCategory;
    if (riddle)
        form.SetResultHeight(kResultRiddleHeight);
    else
        form.SetResultHeight(setting == PresentSetting::DirectPick ? kResultDirectHeight : kResultSpinHeight);
    form.picRiddle->setVisible(riddle);

    // The category was loaded above and is still the cached one.
    return showLoadedLine(gCurrentLine) ? Fill::Done : Fill::Stopped;
}

Fill fillGenerated(std::int16_t category)
{
    frmResult& form = ResultForm();
    const bool corporate = category == kCorporateCategory;
    gCurrentCategory = category;
    gCurrentHeading = corporate ? QStringLiteral("Corporate BS") : QStringLiteral("Quillory");
    form.lblHeading->setText(corporate ? QStringLiteral("Corporate BS") : QStringLiteral("Quillory Insult"));
    form.lblResult->setText(corporate ? CorporateBS::GenerateCorporatePhrase() : Quillory::GenerateInsult());
    if (!showPicture(form.imgLeft, corporate ? 42 : 52) || !showPicture(form.imgRight, corporate ? 43 : 53))
        return Fill::Stopped;
    form.SetResultHeight(kResultDirectHeight);
    form.picRiddle->hide();
    return Fill::Done;
}

} // namespace

void ShowEntryLine(std::int16_t line) { showEntryLine(line); }

void PresentCategory(std::int16_t category, PresentSetting setting)
{
    const Fill fill = IsGeneratedCategory(category) ? fillGenerated(category) : fillStored(category, setting);
    // A failed step ends the presentation silently in either setting: the
    // window is neither moved nor shown.
    if (fill == Fill::Stopped)
        return;

    // A direct pick shows the window only once something has been presented;
    // the end of a spin shows it whatever it holds.
    const bool direct = setting == PresentSetting::DirectPick;
    if (direct && (gCurrentCategory < 1 || gCurrentCategory > kCategoryCount))
        return;
    frmResult& form = ResultForm();
    form.move(MainForm().pos() + QPoint(Px(kResultOffsetLeft), Px(kResultOffsetTop)));
    // A spin reset the tools when it started.
    if (direct)
        ResetResultTools();
    form.show();
    form.AnnounceEntry();
}

void DismissResult()
{
    ResetResultTools();
    ResultForm().hide();
}

void ResetResultTools()
{
    frmResult& form = ResultForm();
    form.txtSearch->hide();
    form.cmdSearch->hide();
    form.txtEntry->hide();
    form.cmdViewIt->hide();
    form.txtSearch->clear();
}

void frmMain::lblChoose_Click(int Index)
{
    frmAbout& about = AboutForm();
    if (about.isVisible())
        about.hide();
    platform::Randomize();
    PresentCategory(std::int16_t(Index), PresentSetting::DirectPick);
}
