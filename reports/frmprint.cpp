// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/frmprint.h"

#include "about/frmabout.h"
#include "content/catalogue.h"
#include "kit/keys.h"
#include "kit/layout.h"
#include "kit/owner.h"
#include "kit/placement.h"
#include "reports/frmprintcontrols.h"
#include "reports/frmsearchcontrols.h"
#include "reports/printout.h"
#include "reports/report.h"
#include "reports/search.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

bool gSearchMode = false;

namespace {

// The title bar and frame the outer heights allow for (a classic caption and
// border): the window manager's real frame is unknown until the window is
// shown, and the layout must not depend on it.
constexpr int kFrameHeight = 405;

constexpr int kCheckLeft = 1995;
// Up to the count column: the free stand-in faces are wider than the
// original's, and "Devils Dictionary" must not be cut.
constexpr int kCheckWidth = 1845;
constexpr int kRowHeight = 255;
constexpr int kFirstRowTop = 460;
constexpr int kLastRowTop = 8060;
constexpr int kCountLeft = 3840;
constexpr int kCountWidth = 500;
constexpr TwipsRect kSearchBox{1542, 9080, 2000, 400};

// The stored categories in the alphabetical order of their captions.
std::vector<int> rowsInCaptionOrder()
{
    std::vector<int> rows;
    for (int i = 1; i <= kCategoryCount; ++i)
        if (IsStoredCategory(i))
            rows.push_back(i);
    std::stable_sort(rows.begin(), rows.end(), [](int a, int b) {
        return QString::compare(QString::fromUtf8(Category(a).reportCaption), QString::fromUtf8(Category(b).reportCaption),
                                Qt::CaseInsensitive) < 0;
    });
    return rows;
}

} // namespace

std::int16_t CategoryCount(std::int16_t index) { return AboutForm().CountOf(index); }

frmPrint& PrintForm() { return OwnedWindow<frmPrint>(); }

// A dialog of the main window: the window manager keeps it above it.
frmPrint::frmPrint(QWidget* owner) : QWidget(owner, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Print"));
    setFont(SansFont(8.25));

    Label1 = MakeLabel(this, {1095, 150, 2895, 300});
    Label1->setFont(SansFont(9.75, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const QFont captions = SansFont(8.25);
    auto makeBox = [this, &captions](int index, const QString& caption, const TwipsRect& rect) {
        auto* box = new QCheckBox(caption, this);
        box->setFont(captions);
        Place(box, rect);
        connect(box, &QCheckBox::toggled, this, [this, index] { chkItem_Click(index); });
        box->installEventFilter(this);
        chkItem[std::size_t(index)] = box;
    };

    const std::vector<int> rows = rowsInCaptionOrder();
    const int gaps = int(rows.size()) - 1;
    for (int r = 0; r < int(rows.size()); ++r) {
        const int i = rows[std::size_t(r)];
        const int top = kFirstRowTop + ((kLastRowTop - kFirstRowTop) * r + gaps / 2) / gaps;
        makeBox(i, QString::fromUtf8(Category(i).reportCaption), {kCheckLeft, top, kCheckWidth, kRowHeight});
        lblCount[std::size_t(i)] = MakeLabel(this, {kCountLeft, top, kCountWidth, kRowHeight});
    }
    // The generated categories complete the arrays but are never seen.
    for (const int i : {kCorporateCategory, kInsultCategory}) {
        makeBox(i, QString::fromUtf8(Category(i).reportCaption), {0, kFirstRowTop, 600, kRowHeight});
        chkItem[std::size_t(i)]->hide();
        lblCount[std::size_t(i)] = MakeLabel(this, {0, kFirstRowTop, kCountWidth, kRowHeight});
        lblCount[std::size_t(i)]->hide();
    }
    makeBox(kAll, QStringLiteral("All"), {1995, 8300, 600, 255});
    lblCount[kAll] = MakeLabel(this, {3550, 8300, 1000, 255});

    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    Place(cmdPrint, {1575, 8660, 855, 255});
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::cmdPrint_Click);
    cmdCancel = new QPushButton(QStringLiteral("Return"), this);
    Place(cmdCancel, {2655, 8660, 855, 255});
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::cmdCancel_Click);

    txtSearch = new QLineEdit(this);
    Place(txtSearch, kSearchBox);
    txtSearch->setAccessibleName(QStringLiteral("Search text"));
    txtSearch->installEventFilter(this);

    SetOuterHeight(kReportHeight);
    MarkStandardFocus(this);
}

void frmPrint::SetOuterHeight(int twips)
{
    const int client = Px(twips - kFrameHeight);
    setFixedSize(Px(5085), client);
    // In report mode the box lies (partly) below the buttons' edge; it is
    // hidden so that neither a sliver of it nor the keyboard can reach it.
    txtSearch->setVisible(ToPixels(kSearchBox).bottom() < client);
}

void frmPrint::chkItem_Click(int index)
{
    if (index == kAll) {
        const bool all = chkItem[kAll]->isChecked();
        // Each box that really changes runs this handler for itself.
        for (int i = 1; i <= kCategoryCount; ++i)
            chkItem[std::size_t(i)]->setChecked(all);
        return;
    }
    const std::int16_t count = CategoryCount(std::int16_t(index));
    lblCount[std::size_t(index)]->setText(chkItem[std::size_t(index)]->isChecked() ? QString::number(count)
                                                                                   : QString());
    // A click sends the focus to the search text; Space leaves it on the box,
    // so that the keys can go on to tick the next one.
    if (gSearchMode && !tickingByKey_)
        txtSearch->setFocus(Qt::OtherFocusReason);
}

void frmPrint::txtSearch_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13) {
        cmdPrint_Click();
        return;
    }
    // Pending work may run; other keystrokes wait so they keep their order.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool frmPrint::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QCheckBox*>(watched);
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (box && keyEvent && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // The box ticks on the press; its release has nothing left to do.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            tickingByKey_ = true;
            box->toggle();
            tickingByKey_ = false;
        }
        return true;
    }
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            txtSearch_KeyPress(13);
            return true;
        }
        if (!key->text().isEmpty())
            txtSearch_KeyPress(key->text().at(0).unicode());
    }
    return QWidget::eventFilter(watched, event);
}

void frmPrint::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button; on a category box it is the action,
    // as a dialog's default button is.
    static constexpr KeyBinding keys[] = {
        {Qt::Key_Escape, [] { ControlsOf(PrintForm()).cmdCancel_Click(); }},
        {Qt::Key_Return, [] { qobject_cast<QPushButton*>(PrintForm().focusWidget())->click(); },
         [] { return qobject_cast<QPushButton*>(PrintForm().focusWidget()) != nullptr; }},
        {Qt::Key_Return, [] { ControlsOf(PrintForm()).cmdPrint_Click(); },
         [] { return qobject_cast<QCheckBox*>(PrintForm().focusWidget()) != nullptr; }},
    };
    if (!RunKey(keys, *event))
        QWidget::keyPressEvent(event);
}

void frmPrint::cmdCancel_Click()
{
    gSearchMode = false; // first, so that clearing the boxes does not move the focus
    for (int i = 1; i <= kCategoryCount; ++i) {
        chkItem[std::size_t(i)]->setChecked(false);
        lblCount[std::size_t(i)]->setText(QString());
    }
    hide();
}

void frmPrint::closeEvent(QCloseEvent* event)
{
    cmdCancel_Click();
    event->accept();
}

void frmPrint::Open(SelectionMode mode)
{
    const bool search = mode == SelectionMode::Search;
    Label1->setText(search ? QStringLiteral("Select Search Catagory") : QStringLiteral("Select desired report"));
    cmdPrint->setText(search ? QStringLiteral("Search") : QStringLiteral("Print"));
    gSearchMode = search;
    SetOuterHeight(search ? kSearchHeight : kReportHeight);
    // Placed at its new height, so that all of it fits the screen.
    // Over the wheel of the main window, which owns it.
    PlaceWindow(this, parentWidget()->pos() + ToPixels(kSelectionOffset));
    if (search)
        txtSearch->clear();
    show();
    raise();
    activateWindow();
    // The user came to type a search text.
    if (search)
        txtSearch->setFocus(Qt::OtherFocusReason);
}

void frmPrint::cmdPrint_Click()
{
    bool anyTicked = false;
    for (int i = 1; i <= kCategoryCount; ++i)
        anyTicked = anyTicked || chkItem[std::size_t(i)]->isChecked();
    if (!anyTicked)
        return;

    std::vector<std::int16_t> ticked;
    for (const std::int16_t c : ReportWalkOrder)
        if (chkItem[std::size_t(c)]->isChecked())
            ticked.push_back(c);

    if (!gSearchMode) {
        PrintReport(ticked, this);
        return;
    }
    const QString text = txtSearch->text();
    if (text.isEmpty())
        return;
    for (const std::int16_t c : ticked)
        SearchCategory(c, text);
}
