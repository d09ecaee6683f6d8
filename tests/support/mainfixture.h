#pragma once
// A started main window over a fixture program folder, for window tests.
#include "app/frmmain.h"
#include "platform/desktop.h"
#include "support/fixture.h"

#include <memory>

namespace fixture {

class MainWindow {
public:
    // Writes the stored categories the test needs before start-up, then runs
    // start-up with the given command-line text.
    explicit MainWindow(const std::function<void(const AppFolder&)>& writeData = writeEveryCategory,
                        const QString& commandLine = QString())
    {
        writeData(app);
        platform::SetProgramFolder([path = app.path()] { return path; });
        platform::SetCommandLineText([commandLine] { return commandLine; });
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
            std::vector<QByteArray> entries;
            for (int k = 1; k <= i; ++k)
                entries.push_back(QByteArray("Entry ") + QByteArray::number(k) + " of " + QByteArray::number(i));
            app.writeCategory(i, "Heading " + QByteArray::number(i), entries, 2 * (i - 1) % 68, (2 * i - 1) % 68);
        }
    }

    AppFolder app;
    PlatformRecorder recorder;
    std::unique_ptr<frmMain> form;
};

} // namespace fixture
