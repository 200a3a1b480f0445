#pragma once

#include "Settle.h"

#include "AppTestSession.h"
#include "DemoServer.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "startup/ViewRegistry.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Signing in to the demo company from the login view, shared by the end-to-end and window tests.
namespace DemoSignIn {
// Types the demo company's sign-in on the login view and sends it.
inline void typeLogin(VornixMobileApp& app, const QString& user)
{
    auto* login = app.viewStack()->presenterOf<LoginViewPM>(0);
    login->setCompanyText(QStringLiteral("demo"));
    login->setUsernameText(user);
    login->setPasswordText(QStringLiteral("demo"));
    login->doLogin();
}

// Signs in as an employee and picks the assignment row; the home, or null when it did not open.
inline MainEmployeePM* asEmployee(VornixMobileApp& app, const QString& user, int row)
{
    typeLogin(app, user);
    [&] {
        QTRY_COMPARE_WITH_TIMEOUT(app.viewStack()->currentView(), QStringLiteral("SelectAssignmentView"), 15000);
        app.viewStack()->presenterOf<SelectAssignmentPM>(1)->selectAssignment(row);
        QTRY_COMPARE(app.viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    }();
    if (QTest::currentTestFailed())
        return nullptr;
    return app.viewStack()->presenterOf<MainEmployeePM>(2);
}
} // namespace DemoSignIn

// The app on its login view against an in-process demo server in a fresh directory, for end-to-end tests.
// Header only: only tests that link the demo server include it. The checks inside fail the running test;
// callers that go on after a step test QTest::currentTestFailed().
class DemoSession {
public:
    void start()
    {
        LoginStorage::remove();
        m_dir = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<DemoServer>();
        QVERIFY2(m_server->start(0, m_dir->filePath(QStringLiteral("server"))), qPrintable(m_server->errorString()));
        const QString config = AppTestSession::writeConfig(m_dir->path(), QStringLiteral("http://localhost:%1/php/").arg(m_server->port()));
        QVERIFY(!config.isEmpty());
        m_app = std::make_unique<VornixMobileApp>(m_useNetwork ? m_useNetwork : &m_network);
        m_app->setConfigLocation(QUrl::fromLocalFile(config));
        registerViews(*m_app);
        m_app->viewStack()->push(QStringLiteral("Mobile_LoginView"), {}, ViewStack::NoTransition);
        QTRY_VERIFY(!m_app->phpPathWithoutCompany().isEmpty() && m_app->phpPathWithoutCompany() != QLatin1String("/php/"));
    }

    void stop()
    {
        m_app.reset();
        m_server.reset();
        m_dir.reset();
        LoginStorage::remove();
    }

    void settle() { QVERIFY(Settle::app(*m_app, 15000)); }

    void typeLogin(const QString& user) { DemoSignIn::typeLogin(*m_app, user); }
    MainEmployeePM* signInAsEmployee(const QString& user, int row) { return DemoSignIn::asEmployee(*m_app, user, row); }

    // The app's network for the next start, when the test watches what is sent.
    void useNetwork(QNetworkAccessManager* network) { m_useNetwork = network; }

    // The server goes away mid-session, as when it is stopped halfway.
    void stopServer() { m_server.reset(); }

    [[nodiscard]] VornixMobileApp* app() const { return m_app.get(); }
    [[nodiscard]] DemoServer* server() const { return m_server.get(); }
    [[nodiscard]] QTemporaryDir* dir() const { return m_dir.get(); }

private:
    QNetworkAccessManager m_network;
    QNetworkAccessManager* m_useNetwork = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DemoServer> m_server;
    std::unique_ptr<VornixMobileApp> m_app;
};
