// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The choice of Qt's window-system platform: environment in, platform out.
#include "platform/session.h"

#include <QtTest>
#include <optional>

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void requestLeavesNoTrace();
};

void TestSession::choice_data()
{
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("expected");
    // The user's own choice always stands, whatever the session.
    QTest::newRow("user chose wayland") << QByteArray("wayland") << QByteArray("wayland") << QByteArray("wayland-0")
                                        << QByteArray(":0") << QByteArray();
    QTest::newRow("user chose offscreen") << QByteArray("offscreen") << QByteArray("x11") << QByteArray() << QByteArray(":0")
                                          << QByteArray();
    // Wayland desktops with XWayland: X11 first, Wayland as the fallback.
    QTest::newRow("wayland session with xwayland") << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0")
                                                   << QByteArray(":1") << QByteArray("xcb;wayland");
    QTest::newRow("compositor socket, no session type") << QByteArray() << QByteArray() << QByteArray("wayland-1")
                                                        << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::newRow("session type only") << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray(":0")
                                       << QByteArray("xcb;wayland");
    // No X server to fall back on: Wayland it is.
    QTest::newRow("wayland without xwayland") << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0")
                                              << QByteArray() << QByteArray("wayland");
    // Not Wayland: Qt's own choice.
    QTest::newRow("x11 session") << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0") << QByteArray();
    QTest::newRow("bare X server") << QByteArray() << QByteArray() << QByteArray() << QByteArray(":99") << QByteArray();
    QTest::newRow("text console") << QByteArray() << QByteArray("tty") << QByteArray() << QByteArray() << QByteArray();
}

void TestSession::choice()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, expected);
    QCOMPARE(platform::ChooseQtPlatform({qtPlatform, sessionType, waylandDisplay, display}), expected);
}

// The request reads the real environment and is taken back after use, so the
// programs started later see the user's own variables.
void TestSession::requestLeavesNoTrace()
{
    const char* names[] = {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY"};
    std::optional<QByteArray> saved[4];
    for (int i = 0; i < 4; ++i)
        if (qEnvironmentVariableIsSet(names[i]))
            saved[i] = qgetenv(names[i]);
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("WAYLAND_DISPLAY", "wayland-9");
    qputenv("DISPLAY", ":9");
    QVERIFY(platform::RequestQtPlatform());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
    platform::WithdrawQtPlatformRequest();
    QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    // With the user's choice in place nothing is requested.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QVERIFY(!platform::RequestQtPlatform());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));

    for (int i = 0; i < 4; ++i)
        saved[i] ? qputenv(names[i], *saved[i]) : qunsetenv(names[i]);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
