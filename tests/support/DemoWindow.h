#pragma once

#include "DemoSession.h"
#include "RenderShot.h"
#include "periods/Clock.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>

// The whole app in a real window against an in-process demo server, shared by the tests of a window test
// case (started in initTestCase). Header only, like DemoSession.
class DemoWindow {
public:
    void start()
    {
        LoginStorage::remove();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QAccessible::setActive(true);
        QVERIFY(m_server.start(0, m_dir.filePath(QStringLiteral("server"))));
        const QString config = AppTestSession::writeConfig(m_dir.path(), m_server.baseUrl().toString());
        QVERIFY(!config.isEmpty());
        m_app = std::make_unique<VornixMobileApp>(&m_network);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = AppTestSession::startWindow(*m_app, *m_engine, config);
        QVERIFY(m_window);
        QTRY_VERIFY(m_app->phpPathWithoutCompany() != QLatin1String("/php/"));
    }

    // The start of every window test case: test paths, the app's clock fixed at now, the window
    // up and its splash gone.
    void startAt(const QDateTime& now)
    {
        QStandardPaths::setTestModeEnabled(true);
        Clock::instance().setFixedNow(now);
        start();
        if (!QTest::currentTestFailed())
            QVERIFY(RenderShot::splashGone(m_window));
    }

    void stop()
    {
        m_engine.reset();
        m_app.reset();
        LoginStorage::remove();
    }

    [[nodiscard]] VornixMobileApp* app() const { return m_app.get(); }
    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    [[nodiscard]] QQmlApplicationEngine* engine() const { return m_engine.get(); }

private:
    QTemporaryDir m_dir;
    DemoServer m_server;
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};
