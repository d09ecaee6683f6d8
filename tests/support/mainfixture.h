// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A started main window over a fixture program folder, for window tests.
#include "app/frmmain.h"
#include "content/catalogue.h"
#include "platform/arguments.h"
#include "platform/cursor.h"
#include "platform/programfolder.h"
#include "support/fixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fixture {

// The pictures and entry texts MainWindow::writeEveryCategory gives category i.
inline int LeftPictureOf(int i) { return 2 * (i - 1) % 68; }
inline int RightPictureOf(int i) { return (2 * i - 1) % 68; }
inline QString EntryText(int k, int of) { return QStringLiteral("Entry %1 of %2").arg(k).arg(of); }

class MainWindow {
public:
    // Writes the stored categories the test needs before start-up, then runs
    // start-up with the given command-line text (nullopt: the arguments kept
    // by platform::KeepArguments, as the program reads them).
    explicit MainWindow(const std::function<void(const AppFolder&)>& writeData = writeEveryCategory,
                        const std::optional<QString>& commandLine = QString())
    {
        writeData(app);
        platform::SetProgramFolder([path = app.path()] { return path; });
        if (commandLine)
            platform::SetCommandLineText([text = *commandLine] { return text; });
        form = std::make_unique<frmMain>();
        form->Form_Load();
    }
    ~MainWindow()
    {
        form.reset();
        platform::SetProgramFolder({});
        platform::SetCommandLineText({});
        platform::SetCursorPosSource({});
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Every stored category i with heading "Heading i" and i entries
    // "Entry 1 of i" ... (so its count value is i + 4).
    static void writeEveryCategory(const AppFolder& app)
    {
        for (int i = 1; i <= 35; ++i) {
            if (i == 29 || i == 30)
                continue;
            app.writeLines(i, categoryLines(i));
        }
    }

    // The decoded lines writeEveryCategory gives category i.
    static std::vector<QByteArray> categoryLines(int i)
    {
        std::vector<QByteArray> entries;
        for (int k = 1; k <= i; ++k)
            entries.push_back(EntryText(k, i).toLatin1());
        return CategoryLines("Heading " + QByteArray::number(i), entries, LeftPictureOf(i), RightPictureOf(i));
    }

    // The collection's total as the About window sums it: the count values of
    // the stored categories, optionally without one of them.
    static int fixtureTotal(int without = 0)
    {
        int total = 0;
        for (int i = 1; i <= 35; ++i)
            if (IsStoredCategory(i) && i != without)
                total += i + 4;
        return total;
    }

    AppFolder app;
    PlatformRecorder recorder;
    std::unique_ptr<frmMain> form;
};

} // namespace fixture
