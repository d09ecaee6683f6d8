// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as app/main.cpp runs it, ending once the main window
// is on screen, so a whole process can be timed from exec to shown.
//
// JESTORAMA_BENCH_FOLDER  program folder to use instead of the executable's
//                         (a folder laid out like it: data/, images/)
// JESTORAMA_BENCH_SEARCH  once the window is shown, search every category for
//                         this text through the search dialog, and end once
//                         the results window is shown (at once if nothing matched)
#include "app/forms.h"
#include "about/frmaboutcontrols.h"
#include "app/frmmain.h"
#include "app/frmmaincontrols.h"
#include "bench/shown.h"
#include "kit/placement.h"
#include "platform/desktop.h"
#include "platform/heap.h"
#include "platform/programfolder.h"
#include "reports/frmprint.h"
#include "reports/frmprintcontrols.h"
#include "reports/frmsearch.h"
#include "reports/frmsearchcontrols.h"
#include "result/frmresultcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <memory>

namespace {

// The user's way: the search picture, "All", the text, the Search button.
void searchEverything(frmMain& main, const QString& text)
{
    ControlsOf(main).imgSniff_Click();
    frmPrint& dialog = PrintForm();
    ControlsOf(dialog).chkItem[frmPrint::kAll]->setChecked(true);
    ControlsOf(dialog).txtSearch->setText(text);
    ControlsOf(dialog).cmdPrint_Click();
}

} // namespace

int main(int argc, char* argv[])
{
    platform::PrepareHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jestorama"));
    platform::InstallDesktopServices();
    const QString folder = qEnvironmentVariable("JESTORAMA_BENCH_FOLDER");
    if (!folder.isEmpty())
        platform::SetProgramFolder([folder] { return folder; });
    const QString search = qEnvironmentVariable("JESTORAMA_BENCH_SEARCH");
    ChooseWindowZoom();

    frmMain main;
    std::unique_ptr<bench::ShownWatcher> resultsShown;
    bench::ShownWatcher mainShown(main, [&] {
        if (search.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        frmSearch& results = SearchForm();
        resultsShown = std::make_unique<bench::ShownWatcher>(results, [] { QCoreApplication::quit(); });
        searchEverything(main, search);
        if (!results.isVisible())
            QCoreApplication::quit();
    });
    main.Form_Load();
    main.show();
    return QApplication::exec();
}
