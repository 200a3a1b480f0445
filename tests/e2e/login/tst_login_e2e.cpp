/*
 * Signs in through the login presenter and checks which view each seeded account reaches, with
 * what data, and what a refused sign-in leaves behind. One server and one configuration file, made
 * in initTestCase(), serve the whole run, while init() builds a new app for each test and data
 * row. Since signIn() asks for the login to be remembered, the stored login is removed before and
 * after each of them. The app reads its configuration by itself, and init() waits for that,
 * because signIn() needs the server's address.
 */
#include "AppTestSession.h"
#include "DemoServer.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "startup/ViewRegistry.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "scripts/Sessions.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Signing in to the demo server as each seeded account, and with a wrong password.
class LoginEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seededAccountsLandOnTheirViews_data();
    void seededAccountsLandOnTheirViews();
    void wrongPasswordShowsServerMessage();

private:
    void signIn(const QString& username, const QString& password);

    QTemporaryDir m_dir;
    DemoServer m_server;
    // Declared before m_app, so it is destroyed after the app that is given its address.
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    LoginViewPM* m_pm = nullptr;
};

void LoginEndToEndTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Started before the configuration is written, because the file needs the address, and with it
    // the port, of the running server.
    QVERIFY2(m_server.start(0, m_dir.filePath(QStringLiteral("server"))), qPrintable(m_server.errorString()));
    QVERIFY(!AppTestSession::writeConfig(m_dir.path(), m_server.baseUrl().toString()).isEmpty());
}

void LoginEndToEndTest::init()
{
    // Comes before the app is made, so that the app cannot start from the login another row left
    // behind.
    LoginStorage::remove();
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    m_app->setConfigLocation(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("config.xml"))));
    registerViews(*m_app);
    m_app->viewStack()->push(QStringLiteral("Mobile_LoginView"), {}, ViewStack::NoTransition);
    m_pm = m_app->viewStack()->presenterOf<LoginViewPM>(0);
    QVERIFY(m_pm);
    QTRY_COMPARE(m_app->phpPathWithoutCompany(), m_server.baseUrl().toString());
}

void LoginEndToEndTest::cleanup()
{
    // Points into the app's view stack, so it is cleared before the app goes.
    m_pm = nullptr;
    m_app.reset();
    LoginStorage::remove();
}

void LoginEndToEndTest::signIn(const QString& username, const QString& password)
{
    m_pm->setCompanyText(QStringLiteral("demo"));
    m_pm->setUsernameText(username);
    m_pm->setPasswordText(password);
    // Set for the refused sign-in as well, which lets that test show that only a successful one is
    // stored.
    m_pm->setRememberMe(true);
    m_pm->doLogin();
}

void LoginEndToEndTest::seededAccountsLandOnTheirViews_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("assignments");
    QTest::newRow("jordan, three assignments") << "jordan"
                                               << "SelectAssignmentView" << 3;
    QTest::newRow("sam, one assignment") << "sam"
                                         << "MainEmployeeApplication" << 1;
    // The manager's 0 is not compared with anything: that branch of the test returns before the
    // assignments are counted.
    QTest::newRow("morgan, manager") << "morgan"
                                     << "MainManagerApplication" << 0;
}

void LoginEndToEndTest::seededAccountsLandOnTheirViews()
{
    QFETCH(QString, username);
    QFETCH(QString, view);
    QFETCH(int, assignments);
    signIn(username, QStringLiteral("demo"));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->viewStack()->currentView(), view, 20000);
    // The company typed at sign-in becomes part of the host name: "demo" gives demo.localhost,
    // with the server's port.
    QCOMPARE(m_app->phpPath(), QStringLiteral("http://demo.localhost:%1/php/").arg(m_server.port()));
    QCOMPARE(m_app->pathForImg(), QStringLiteral("http://demo.localhost:%1").arg(m_server.port()));
    QCOMPARE(m_app->loginName(), username);
    QVERIFY(!m_app->authenticationKey().isEmpty());
    QCOMPARE(LoginStorage::read(), (Login { "demo", username }));

    // Position 1 is the view right above the login. The manager's view is handed a record, the
    // employee's views a list.
    const QVariant data = m_app->viewStack()->dataAt(1);
    if (view == QLatin1String("MainManagerApplication")) {
        const XmlRecord root = data.value<XmlRecord>();
        QCOMPARE(root.pathText(QStringLiteral("manager/username")), username);
        QVERIFY(root.all(QStringLiteral("employees/employee")).size() >= 2);
        return;
    }
    const QVariantList list = data.toList();
    // The assignments stand at a different place in each list: first for the choice view, followed
    // by "left", and second for the home, between the name of the action and the chosen
    // assignment.
    const XmlRecordList entries = list.value(view == QLatin1String("SelectAssignmentView") ? 0 : 1).value<XmlRecordList>();
    QCOMPARE(entries.size(), assignments);
    for (const XmlRecord& entry : entries)
        QCOMPARE(entry.name(), QStringLiteral("assignment"));
    if (assignments == 1) {
        QCOMPARE(list.value(0).toString(), AppConstants::SET_ASSIGNMENT_VIEW);
        QCOMPARE(list.value(2).value<XmlRecord>(), entries.first());
    } else {
        QCOMPARE(list.value(1).toString(), QStringLiteral("left"));
    }
}

void LoginEndToEndTest::wrongPasswordShowsServerMessage()
{
    signIn(QStringLiteral("sam"), QStringLiteral("not-the-password"));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->openAlerts().size(), 1, 20000);
    const auto* alert = qobject_cast<Mobile_LoggingAlert*>(m_app->openAlerts().first());
    QCOMPARE(alert->msgTitle(), QStringLiteral("Error"));
    QCOMPARE(alert->msg(), Sessions::invalidCredentials);
    QVERIFY(!m_app->isBusy());
    QCOMPARE(m_app->viewStack()->depth(), 1);
    // The address is still the one without the company, so another attempt starts from the same
    // place.
    QCOMPARE(m_app->phpPath(), m_server.baseUrl().toString());
    QCOMPARE(m_app->errorPHPPath(), m_server.baseUrl().toString() + QStringLiteral("logError.php"));
    QVERIFY(m_app->authenticationKey().isEmpty());
    // Nothing is stored although the login was to be remembered.
    QVERIFY(!QFile::exists(LoginStorage::filePath()));
}

QTEST_GUILESS_MAIN(LoginEndToEndTest)
#include "tst_login_e2e.moc"
