/*
 * Drives the login presenter through a real application object and a local HTTP server, then
 * checks what was sent, shown, stored and forgotten. For each test init() starts a fresh server
 * and application and writes a configuration file that points to that server; startView() then
 * pushes the view and waits until the configuration is read, which has to happen before m_pm is
 * used. A test puts its answers into m_answers, fills the form and calls doLogin() or
 * doForgotPassword(). Requests run in the event loop, so results that depend on an answer are
 * awaited with the QTRY macros, while results of the call itself are compared at once.
 */
#include "Settle.h"
#include "TestHttpServer.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginForm.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const QByteArray okay = "<errorStatus>okay</errorStatus>";

// The answer carries the key K1 even for a refused sign-in, so tests can prove that such a key is
// not kept. The later answers bring K2 and K3, which shows whose key the application holds.
QByteArray loginAnswer(const QByteArray& result, const QByteArray& role, const QByteArray& message = {})
{
    return "<response>" + okay + "<errorMessage>" + message + "</errorMessage><authenticationKey>K1</authenticationKey><loginresults>"
        + result + "</loginresults><roleType>" + role + "</roleType></response>";
}

// The ids run from 1 to count; a count of 0 gives an empty assignments element, still a valid
// answer.
QByteArray assignments(int count)
{
    QByteArray list;
    for (int i = 1; i <= count; ++i)
        list += "<assignment><assignmentId>" + QByteArray::number(i) + "</assignmentId></assignment>";
    return "<response>" + okay + "<authenticationKey>K2</authenticationKey><assignments>" + list + "</assignments></response>";
}

// Gives the nine permission bits without the file type, or -1 when the file can't be examined,
// which equals no mode a test expects.
int modeOf(const QString& path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Keeps one entry per open alert, so the sizes compared in the tests are those of the
// application's own list; an object of another class would stand in it as null.
QList<Mobile_LoggingAlert*> openAlerts(const VornixMobileApp& app)
{
    QList<Mobile_LoggingAlert*> result;
    for (QObject* o : app.openAlerts())
        result.append(qobject_cast<Mobile_LoggingAlert*>(o));
    return result;
}
}

// The sign-in presenter against a scripted loopback server: form checks, paths, fields, storage, hand-over.
class LoginViewPMTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row too, not just around each test
    // method, so rows can't influence one another through the application or the server.
    void init();
    void cleanup();

    void formCheckCollectsMessages_data();
    void formCheckCollectsMessages();
    void hostileCompanyOpensNoConnection_data();
    void hostileCompanyOpensNoConnection();
    void companyGoesIntoHost_data();
    void companyGoesIntoHost();
    void signInSendsExactFields();
    void lateConfigurationKeepsTheCompany();
    void adminStaysWithKeyAndImageBase();
    void answerWithoutLoginResults_data();
    void answerWithoutLoginResults();
    void uncheckedRememberMeDeletesFile();
    void refusedSignInRestoresPaths();
    void assignmentsChooseTheView_data();
    void assignmentsChooseTheView();
    void managerGetsHisHome();
    void emptyDomainlinkWarns();
    void unreadableConfigIsNotReported();
    void forgotPasswordAnswerIsText_data();
    void forgotPasswordAnswerIsText();
    void failedSaveKeepsRememberedLogin();
    void secretsGoWhenNotNeeded_data();
    void secretsGoWhenNotNeeded();
    void pathForImgRules_data();
    void pathForImgRules();
    void loginFileIsPrivateAndHoldsNoPassword();
    void corruptLoginFileCountsAsNone_data();
    void corruptLoginFileCountsAsNone();
    void rememberedLoginIsReadOnce();
    void debugPrefillComesFromEnvironment();

private:
    // Only the login view has a presenter here, so the views it opens stay passive.
    void registerLoginView()
    {
        // The factory belongs to one application's view stack, so a test that replaces m_app has
        // to register it again.
        m_app->viewStack()->registerView(QStringLiteral("Mobile_LoginView"), [this] { return new LoginViewPM(*m_app); });
    }
    void writeConfig(const QByteArray& domainlink);
    void startView();
    void fillForm(const QString& company, const QString& username, const QString& password, bool remember = false);
    // Needs a listening server, as the port is part of the text. The host is a name and not a
    // number because the company is put in front of it: acme gives acme.localhost.
    [[nodiscard]] QString base() const { return QStringLiteral("http://localhost:%1/php/").arg(m_server->port()); }

    QTemporaryDir m_dir;
    QString m_configFile;
    // The application gets a pointer to this manager, so it is declared before m_app and outlives
    // it.
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    std::unique_ptr<TestHttpServer> m_server;
    // Maps a script name to the body it answers with. The handler reads it when a request arrives,
    // so entries may be added after the server has started.
    QMap<QString, QByteArray> m_answers;
    // Taken from the view stack by startView() and not deleted here; null until then.
    LoginViewPM* m_pm = nullptr;
};

void LoginViewPMTest::initTestCase()
{
    // Moves Qt's standard locations to a test folder, so files placed by them stay apart from the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_configFile = m_dir.filePath(QStringLiteral("config.xml"));
}

void LoginViewPMTest::init()
{
    // Activating the view reads a remembered login, so one left by an aborted run would fill the
    // form of the next test.
    LoginStorage::remove();
    m_server = std::make_unique<TestHttpServer>();
    // The port is known from here on, and base() below depends on it.
    QVERIFY(m_server->listen());
    m_answers.clear();
    // A script without an entry gets a plain okay envelope, so side requests such as logError.php
    // need no preparation.
    m_server->setHandler(
        [this](const RecordedRequest& r) { return TestReply::xml(m_answers.value(r.script(), "<response>" + okay + "</response>")); });
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    // The configuration is a local file, so loading it opens no connection and the connection
    // counts show just what the presenter does.
    m_app->setConfigLocation(QUrl::fromLocalFile(m_configFile));
    registerLoginView();
    // Nothing reads the file before startView(), so a test can still replace it with its own
    // domainlink.
    writeConfig(base().toUtf8());
}

void LoginViewPMTest::cleanup()
{
    // The pointer is dropped before the application that holds the presenter, and the application
    // goes before the server it talks to.
    m_pm = nullptr;
    m_app.reset();
    m_server.reset();
    LoginStorage::remove();
}

void LoginViewPMTest::writeConfig(const QByteArray& domainlink)
{
    QFile file(m_configFile);
    // Truncating matters when a test writes a shorter domainlink over the first one, as the tail
    // of the old text would spoil the XML. The file is closed on return, before startView() reads
    // it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        "<config><errorStatus>okay</errorStatus><domainlink>" + domainlink + "</domainlink><errorphp>logError.php</errorphp></config>");
}

// Expects an empty stack, since it fetches the presenter at index 0. A failed check leaves this
// helper and not the calling test, which then goes on.
void LoginViewPMTest::startView()
{
    m_app->viewStack()->push(QStringLiteral("Mobile_LoginView"), {}, ViewStack::NoTransition);
    m_pm = m_app->viewStack()->presenterOf<LoginViewPM>(0);
    QVERIFY(m_pm);
    // The configuration is answered from the event loop.
    QTRY_VERIFY(!m_app->configDataXML().isNull());
}

// Sets the remember flag too, so a value loaded by the activation is overwritten, with false
// unless the caller says otherwise.
void LoginViewPMTest::fillForm(const QString& company, const QString& username, const QString& password, bool remember)
{
    m_pm->setCompanyText(company);
    m_pm->setUsernameText(username);
    m_pm->setPasswordText(password);
    m_pm->setRememberMe(remember);
}

void LoginViewPMTest::formCheckCollectsMessages_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    // Messages come in the order username, password, company. The first two end with a line break
    // and the company message does not.
    QTest::newRow("all missing, blank company") << "  "
                                                << ""
                                                << ""
                                                << "Please enter your Username.\nPlease enter your Password.\nPlease enter your Company.";
    // Without a company message the line break of the password message stays at the end.
    QTest::newRow("password only") << "acme"
                                   << "jo"
                                   << ""
                                   << "Please enter your Password.\n";
    // Blanks and a tab count as no company, so the user is asked for one; a name with a blank in
    // front, such as \" acme\", is an invalid one instead.
    QTest::newRow("blank company is not an invalid one") << " \t "
                                                         << "jo"
                                                         << "pw"
                                                         << "Please enter your Company.";
    QTest::newRow("invalid company after the others") << "a.b"
                                                      << ""
                                                      << "pw"
                                                      << "Please enter your Username.\n" + LoginForm::CompanyInvalid;
}

void LoginViewPMTest::formCheckCollectsMessages()
{
    QFETCH(QString, company);
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(QString, message);
    startView();
    // Counted after the view has started, so the comparison at the end covers the sign-in attempt
    // alone.
    const int before = m_server->connectionCount();
    fillForm(company, username, password);
    m_pm->doLogin();

    // The form check is finished when doLogin() returns, so the alert is looked for without
    // waiting.
    const auto alerts = openAlerts(*m_app);
    QCOMPARE(alerts.size(), 1);
    // The message has an alert object of its own; the one returned by alert() is used for faults
    // and notices.
    QVERIFY(alerts.first() != m_app->alert());
    QCOMPARE(alerts.first()->msgTitle(), QStringLiteral("Error"));
    QCOMPARE(alerts.first()->msg(), message);
    QVERIFY(!alerts.first()->confirmPopup());
    QVERIFY(!m_app->isBusy());
    QCOMPARE(m_server->connectionCount(), before);
}

void LoginViewPMTest::hostileCompanyOpensNoConnection_data()
{
    QTest::addColumn<QString>("company");
    // The company becomes the first label of a host name. A slash, # or ? would end the host
    // early, @ would turn the text before it into user information, a colon would start a port,
    // and %61cme decodes to acme. Labels also can't begin or end with a hyphen. The line break is
    // written out in the row name to keep that name on one line.
    for (const char* c : { "evil.com/", "acme@evil.com/", "evil.com#", "evil.com?", "acme.evil", "acme:81", "a b", " acme", "acme\n",
             "-acme", "acme-", "caf\u00e9", "%61cme", "[::1]", "acme\\evil" })
        QTest::newRow(QByteArray(c).replace('\n', "\\n").constData()) << QString::fromUtf8(c);
    // A host label holds at most 63 characters, so this is the shortest length that is too long.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('a'));
}

void LoginViewPMTest::hostileCompanyOpensNoConnection()
{
    QFETCH(QString, company);
    startView();
    QCOMPARE(m_server->connectionCount(), 0);
    fillForm(company, QStringLiteral("jo"), QStringLiteral("secret"));
    // Both roads that use the company are tried in one run: the sign-in here and the forgotten
    // password below.
    m_pm->doLogin();
    m_pm->setForgotCompanyText(company);
    m_pm->setForgotUsernameText(QStringLiteral("jo"));
    m_pm->doForgotPassword();
    // An absence can't be awaited, so a further request is sent and waited for; a connection
    // started by either road would have shown up by then.
    QVERIFY(Settle::laterRequest(*m_app->requests(), *m_server));

    QCOMPARE(m_server->connectionCount(), 1); // the later request's alone
    QCOMPARE(m_app->viewStack()->depth(), 1);
    // The company was refused before the paths were built, so they are still without one.
    QCOMPARE(m_app->phpPath(), base());
    const auto alerts = openAlerts(*m_app);
    // One alert per road, and the second has not replaced the first.
    QCOMPARE(alerts.size(), 2);
    QCOMPARE(alerts.at(0)->msg(), LoginForm::CompanyInvalid);
    QCOMPARE(alerts.at(1)->msg(), LoginForm::CompanyInvalid);
}

void LoginViewPMTest::companyGoesIntoHost_data()
{
    QTest::addColumn<QString>("basePath");
    QTest::addColumn<QString>("phpPath");
    QTest::addColumn<QString>("errorPath");
    // The company goes right behind the two slashes and the port stays where it was. The error
    // path is the same base with the errorphp name of the configuration added.
    QTest::newRow("http") << "http://h.example:8080/php/"
                          << "http://acme.h.example:8080/php/"
                          << "http://acme.h.example:8080/php/logError.php";
    QTest::newRow("https") << "https://h.example/php/"
                           << "https://acme.h.example/php/"
                           << "https://acme.h.example/php/logError.php";
    // Without a scheme there is no host to extend, so the path stays unchanged.
    QTest::newRow("no scheme") << "/php/"
                               << "/php/"
                               << "/php/logError.php";
}

void LoginViewPMTest::companyGoesIntoHost()
{
    QFETCH(QString, basePath);
    QFETCH(QString, phpPath);
    QFETCH(QString, errorPath);
    // Has to come before startView(), which loads the configuration.
    writeConfig(basePath.toUtf8());
    startView();
    QCOMPARE(m_app->errorPHPPathWithoutCompany(), basePath + QStringLiteral("logError.php"));
    m_pm->setCompanyText(QStringLiteral("acme"));
    m_pm->setForgotCompanyText(QStringLiteral("acme"));
    m_pm->setForgotUsernameText(QStringLiteral("jo"));
    // The forgot-password road sends no busy indicator and leaves the paths as built.
    m_pm->doForgotPassword();
    // The paths are built inside the call, so they are compared at once and no answer from the
    // example hosts is awaited.
    QCOMPARE(m_app->phpPath(), phpPath);
    QCOMPARE(m_app->errorPHPPath(), errorPath);
    QCOMPARE(m_pm->phpPath(), phpPath);
    // The base without the company is kept beside the built path and does not change with it.
    QCOMPARE(m_app->phpPathWithoutCompany(), basePath);
}

void LoginViewPMTest::signInSendsExactFields()
{
    startView();
    m_answers.insert(QStringLiteral("login.php"), loginAnswer("yes", "employee"));
    m_answers.insert(QStringLiteral("getEmployeeAssignments.php"), assignments(0));
    // Username and password go as typed, blanks and all.
    fillForm(QStringLiteral("Acme-2"), QStringLiteral(" jo "), QStringLiteral("p&ss w=rd "));
    m_pm->doLogin();
    // The indicator opens within doLogin(), before the first answer can arrive.
    QVERIFY(m_app->isBusy());
    // The second request depends on the first answer; once it has been seen, the indicator closes
    // when its own answer is handled.
    QTRY_COMPARE(m_server->requestsFor(QStringLiteral("getEmployeeAssignments.php")).size(), 1);
    QTRY_VERIFY(!m_app->isBusy());

    // value(0) gives an empty record when the request is absent, so the comparisons below fail
    // instead of reading past the list.
    const RecordedRequest login = m_server->requestsFor(QStringLiteral("login.php")).value(0);
    // Host names are case-blind and travel in lower case.
    QCOMPARE(login.host, QStringLiteral("acme-2.localhost:%1").arg(m_server->port()).toUtf8());
    QCOMPARE(login.path, QByteArray("/php/login.php"));
    // Compares the whole list, so an added, lost or reordered field is noticed as well.
    QCOMPARE(login.fields.names(), (QStringList { "username", "password", "company", "isMobileApp" }));
    QCOMPARE(login.fields.value("username"), QStringLiteral(" jo "));
    QCOMPARE(login.fields.value("password"), QStringLiteral("p&ss w=rd "));
    // The form field keeps the spelling as typed; the lower case concerns the host alone.
    QCOMPARE(login.fields.value("company"), QStringLiteral("Acme-2"));
    QCOMPARE(login.fields.value("isMobileApp"), QStringLiteral("yes"));

    const RecordedRequest list = m_server->requestsFor(QStringLiteral("getEmployeeAssignments.php")).value(0);
    QCOMPARE(list.fields.names(), (QStringList { "authenticationKey", "username", "password", "isMobileApp" }));
    // The key comes from the sign-in answer, so this request can't be sent before that answer is
    // read.
    QCOMPARE(list.fields.value("authenticationKey"), QStringLiteral("K1"));
    QCOMPARE(list.fields.value("username"), QStringLiteral(" jo "));
    QCOMPARE(list.fields.value("password"), QStringLiteral("p&ss w=rd "));
    // K2 from the list answer has replaced K1: the application holds the key of the latest answer.
    QCOMPARE(m_app->authenticationKey(), QStringLiteral("K2"));
    // No assignment: the user stays on the login view without a message.
    QCOMPARE(m_app->viewStack()->depth(), 1);
    QVERIFY(openAlerts(*m_app).isEmpty());

    // The paths still carry Acme-2 from the sign-in. The new company has to take its place, not go
    // in front of it, which the host compared at the end proves.
    m_pm->setForgotCompanyText(QStringLiteral("acme"));
    m_pm->setForgotUsernameText(QStringLiteral("jo"));
    m_pm->doForgotPassword();
    QTRY_COMPARE(m_server->requestsFor(QStringLiteral("forgotPassword.php")).size(), 1);
    const RecordedRequest forgot = m_server->requestsFor(QStringLiteral("forgotPassword.php")).value(0);
    // This request carries no password and no key, and the comparison covers the order and the
    // values of its fields.
    QCOMPARE(
        forgot.fields.items(), (QList<QPair<QString, QString>> { { "username", "jo" }, { "company", "acme" }, { "isMobileApp", "yes" } }));
    QCOMPARE(forgot.host, QStringLiteral("acme.localhost:%1").arg(m_server->port()).toUtf8());
}

// Two things overlap here: a second load of the configuration and a sign-in that has already put
// the company into the paths. When the load finishes last, it must renew the base without wiping
// the company, or the follow-up request would go to the plain host.
void LoginViewPMTest::lateConfigurationKeepsTheCompany()
{
    startView();
    m_answers.insert(QStringLiteral("login.php"), loginAnswer("yes", "employee"));
    m_answers.insert(QStringLiteral("getEmployeeAssignments.php"), assignments(0));
    // The view becomes active again (as after a logout) and the user signs in before the
    // configuration it asks for has come back.
    m_pm->onActivated(std::nullopt);
    fillForm(QStringLiteral("acme"), QStringLiteral("jo"), QStringLiteral("pw"));
    m_pm->doLogin();
    QTRY_COMPARE(m_server->requestsFor(QStringLiteral("getEmployeeAssignments.php")).size(), 1);
    const QByteArray companyHost = QStringLiteral("acme.localhost:%1").arg(m_server->port()).toUtf8();
    QCOMPARE(m_server->requestsFor(QStringLiteral("getEmployeeAssignments.php")).value(0).host, companyHost);
    QVERIFY(m_app->phpPath().contains(QStringLiteral("//acme.localhost:")));
    QVERIFY(m_app->errorPHPPath().contains(QStringLiteral("//acme.localhost:")));
    // The base must not take over the company in exchange.
    QVERIFY(!m_app->phpPathWithoutCompany().contains(QStringLiteral("acme")));
}

void LoginViewPMTest::adminStaysWithKeyAndImageBase()
{
    startView();
    m_answers.insert(QStringLiteral("login.php"), loginAnswer("yes", "admin"));
    fillForm(QStringLiteral("acme"), QStringLiteral("ada"), QStringLiteral("pw"), true);
    m_pm->doLogin();
    // No further request follows for this role, so the key is the sign that the answer has been
    // handled.
    QTRY_COMPARE(m_app->authenticationKey(), QStringLiteral("K1"));
    QVERIFY(!m_app->isBusy());
    QCOMPARE(m_app->loginName(), QStringLiteral("ada"));
    QCOMPARE(m_app->password(), QStringLiteral("pw"));
    // Derived from the built path by cutting /php/ at its end, so the company stays in the host.
    QCOMPARE(m_app->pathForImg(), QStringLiteral("http://acme.localhost:%1").arg(m_server->port()));
    QCOMPARE(m_app->phpPath(), QStringLiteral("http://acme.localhost:%1/php/").arg(m_server->port()));
    QCOMPARE(m_app->viewStack()->depth(), 1);
    // One request in total: this role asks for neither assignments nor manager data.
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY(openAlerts(*m_app).isEmpty());
    // The box was checked, so the company and the user name are now in the file.
    QCOMPARE(LoginStorage::read(), (Login { "acme", "ada" }));
}

void LoginViewPMTest::answerWithoutLoginResults_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("fault");
    QTest::newRow("an HTML page") << QByteArray("<html><body></body></html>") << true;
    // The envelope is well formed and even has a key, but without a loginresults element it is no
    // sign-in answer.
    QTest::newRow("an envelope alone") << QByteArray("<response>" + okay + "<authenticationKey>K1</authenticationKey></response>") << true;
    // A sign-in answer with a result that is neither yes nor no keeps its quiet road.
    QTest::newRow("another result") << QByteArray("<response>" + okay + "<loginresults>maybe</loginresults></response>") << false;
}

void LoginViewPMTest::answerWithoutLoginResults()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, fault);
    startView();
    m_answers.insert(QStringLiteral("login.php"), answer);
    fillForm(QStringLiteral("acme"), QStringLiteral("ada"), QStringLiteral("pw"), true);
    m_pm->doLogin();
    QTRY_COMPARE(m_server->requestsFor(QStringLiteral("login.php")).size(), 1);
    QTRY_VERIFY(!m_app->isBusy());
    if (fault) {
        // The report is a request of its own that starts after the answer, so it has to be awaited
        // separately.
        QTRY_COMPARE(m_server->requestsFor(QStringLiteral("logError.php")).size(), 1);
        QCOMPARE(openAlerts(*m_app).size(), 1);
        QCOMPARE(m_app->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    } else {
        // The answer is handled at once when the busy indicator closes.
        QVERIFY(openAlerts(*m_app).isEmpty());
        QCOMPARE(m_server->requestsFor(QStringLiteral("logError.php")).size(), 0);
    }
    // The K1 of the bare envelope must not be taken over.
    QVERIFY(m_app->authenticationKey().isEmpty());
    QCOMPARE(m_app->viewStack()->depth(), 1);
    // The box was checked, yet a sign-in that did not succeed writes no file.
    QVERIFY(!LoginStorage::read().has_value());
}

void LoginViewPMTest::uncheckedRememberMeDeletesFile()
{
    // Written before startView(), because the activation reads it.
    QVERIFY(LoginStorage::write(Login { "acme", "ada" }));
    startView();
    // Activation read the remembered login into the form.
    QCOMPARE(m_pm->companyText(), QStringLiteral("acme"));
    QCOMPARE(m_pm->usernameText(), QStringLiteral("ada"));
    QVERIFY(m_pm->rememberMe());

    m_answers.insert(QStringLiteral("login.php"), loginAnswer("yes", "admin"));
    m_pm->setPasswordText(QStringLiteral("pw"));
    m_pm->setRememberMe(false);
    m_pm->doLogin();
    QTRY_COMPARE(m_app->authenticationKey(), QStringLiteral("K1"));
    // The file is already gone when the key becomes visible, so no wait is needed.
    QVERIFY(!QFile::exists(LoginStorage::filePath()));

    // The next start comes up with an empty form.
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    // A new application knows neither the configuration nor the view, so both are set again. Until
    // startView() fetches the new presenter, m_pm points to the one of the replaced application.
    m_app->setConfigLocation(QUrl::fromLocalFile(m_configFile));
    registerLoginView();
    startView();
    QCOMPARE(m_pm->companyText(), AppConstants::COMPANY_LOGIN);
    QVERIFY(m_pm->usernameText().isEmpty());
    QVERIFY(!m_pm->rememberMe());
    QVERIFY(!m_pm->doRememberMe());
}

void LoginViewPMTest::refusedSignInRestoresPaths()
{
    QVERIFY(LoginStorage::write(Login { "acme", "ada" }));
    startView();
    m_answers.insert(QStringLiteral("login.php"), loginAnswer("no", "", "Invalid username or password."));
    m_pm->setPasswordText(QStringLiteral("wrong"));
    // The box is unchecked on purpose: a refused sign-in must leave the remembered file alone,
    // which the last line verifies.
    m_pm->setRememberMe(false);
    m_pm->doLogin();
    QTRY_VERIFY(!m_app->isBusy());
    QTRY_COMPARE(openAlerts(*m_app).size(), 1);
    const Mobile_LoggingAlert* alert = openAlerts(*m_app).first();
    QVERIFY(alert != m_app->alert());
    QCOMPARE(alert->msgTitle(), QStringLiteral("Error"));
    QCOMPARE(alert->msg(), QStringLiteral("Invalid username or password."));
    // The company was in the paths while the request ran and is taken out again, so the next
    // attempt starts from the plain base.
    QCOMPARE(m_app->phpPath(), base());
    QCOMPARE(m_app->errorPHPPath(), base() + QStringLiteral("logError.php"));
    // The refusing answer did contain K1.
    QVERIFY(m_app->authenticationKey().isEmpty());
    QVERIFY(m_app->password().isEmpty());
    QCOMPARE(LoginStorage::read(), (Login { "acme", "ada" }));
}

void LoginViewPMTest::assignmentsChooseTheView_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("view");
    // With one assignment there is nothing to choose, so the choice view is skipped.
    QTest::newRow("one") << 1 << "MainEmployeeApplication";
    QTest::newRow("two") << 2 << "SelectAssignmentView";
}

void LoginViewPMTest::assignmentsChooseTheView()
{
    QFETCH(int, count);
    QFETCH(QString, view);
    startView();
    m_answers.insert(QStringLiteral("login.php"), loginAnswer("yes", "employee"));
    m_answers.insert(QStringLiteral("getEmployeeAssignments.php"), assignments(count));
    fillForm(QStringLiteral("acme"), QStringLiteral("jo"), QStringLiteral("pw"));
    m_pm->doLogin();
    // The login view stays underneath, hence a depth of 2; a logout can return to it.
    QTRY_COMPARE(m_app->viewStack()->depth(), 2);
    QCOMPARE(m_app->viewStack()->currentView(), view);
    QVERIFY(!m_app->isBusy());
    const QVariantList data = m_app->viewStack()->dataAt(1).toList();
    // Both views get three values, but in a different order and meaning, so code that reads them
    // has to know which view it serves.
    QCOMPARE(data.size(), 3);
    if (count == 1) {
        QCOMPARE(data.at(0).toString(), AppConstants::SET_ASSIGNMENT_VIEW);
        const XmlRecordList list = data.at(1).value<XmlRecordList>();
        QCOMPARE(list.size(), 1);
        // The third value is the assignment in use, the same record as the first of the list.
        QCOMPARE(data.at(2).value<XmlRecord>(), list.first());
        QCOMPARE(list.first().childText("assignmentId"), QStringLiteral("1"));
    } else {
        const XmlRecordList list = data.at(0).value<XmlRecordList>();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1).childText("assignmentId"), QStringLiteral("2"));
        QCOMPARE(data.at(1).toString(), QStringLiteral("left"));
        // With two assignments none is picked yet, so the third value stays null.
        QVERIFY(data.at(2).isNull());
    }
}

void LoginViewPMTest::managerGetsHisHome()
{
    startView();
    m_answers.insert(QStringLiteral("login.php"), loginAnswer("yes", "manager"));
    m_answers.insert(QStringLiteral("getManagerInfo.php"),
        "<response>" + okay + "<authenticationKey>K3</authenticationKey><manager><username>mo</username></manager></response>");
    fillForm(QStringLiteral("acme"), QStringLiteral("mo"), QStringLiteral("pw"), true);
    m_pm->doLogin();
    QTRY_COMPARE(m_app->viewStack()->currentView(), QStringLiteral("MainManagerApplication"));
    // The view gets the whole answer from its root element down, not just the manager element.
    const XmlRecord root = m_app->viewStack()->dataAt(1).value<XmlRecord>();
    QCOMPARE(root.name(), QStringLiteral("response"));
    QCOMPARE(root.pathText("manager/username"), QStringLiteral("mo"));
    // As with the assignments, the key of the second answer replaces that of the first.
    QCOMPARE(m_app->authenticationKey(), QStringLiteral("K3"));

    // Logout and back: the configuration is loaded again and the remembered login fills the form.
    m_app->setConfigDataXML({});
    // The old document was cleared just before, so the wait below ends with a newly loaded one and
    // not with the old one.
    m_app->doLogOut();
    QTRY_VERIFY(!m_app->configDataXML().isNull());
    // The logout takes the company out of the paths.
    QCOMPARE(m_app->phpPath(), base());
    QCOMPARE(m_pm->companyText(), QStringLiteral("acme"));
    QCOMPARE(m_pm->usernameText(), QStringLiteral("mo"));
    // The file holds no password, so the user has to type it again.
    QVERIFY(m_pm->passwordText().isEmpty());
}

void LoginViewPMTest::emptyDomainlinkWarns()
{
    writeConfig("");
    startView();
    // This warning uses the application's shared alert, unlike the messages of the form check.
    QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Server Path Error"));
    QVERIFY(m_app->alert()->isOpen());
    QVERIFY(m_app->alert()->msg().startsWith(QStringLiteral("There was an error getting the server path configuration.")));
    QCOMPARE(m_app->phpPath(), QString());
    // With an empty base the error path is the bare script name.
    QCOMPARE(m_app->errorPHPPath(), QStringLiteral("logError.php"));
}

void LoginViewPMTest::unreadableConfigIsNotReported()
{
    startView();
    QCOMPARE(m_app->phpPath(), base());
    // The next activation finds no document: the paths stay, nothing is shown or reported.
    m_app->setConfigLocation(m_server->url(QStringLiteral("missing.xml")));
    // The configuration now comes through the server, so the attempt to load it can be counted,
    // and its body is no XML.
    m_answers.insert(QStringLiteral("missing.xml"), "not xml");
    // Covering the login view and uncovering it again makes it active once more, which starts
    // another load.
    m_app->viewStack()->push(QStringLiteral("Other"));
    m_app->viewStack()->pop();
    QTRY_COMPARE(m_server->requestsFor(QStringLiteral("missing.xml")).size(), 1);
    // Gives a late alert or report the time to appear before their absence is checked.
    QVERIFY(Settle::laterRequest(*m_app->requests(), *m_server));
    QCOMPARE(m_app->phpPath(), base());
    QVERIFY(m_app->openAlerts().isEmpty());
    QCOMPARE(m_server->requestsFor(QStringLiteral("logError.php")).size(), 0);
}

void LoginViewPMTest::forgotPasswordAnswerIsText_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("answer");
    // A null text marks the rows that must end as a fault; the test branches on isNull(), so the
    // text rows must not be null.
    QTest::addColumn<QString>("shown");
    const int answer = int(TestReply::Mode::Answer);
    QTest::newRow("red div") << 200 << answer << QByteArray("<div style=\"color:red;\">Text</div>") << "Text";
    QTest::newRow("plain text") << 200 << answer << QByteArray("An e-mail with your password was sent.") << "An e-mail with your password was sent.";
    // Two elements side by side are no XML document, so the answer has to be treated as text;
    // paragraph tags are not removed.
    QTest::newRow("two elements") << 200 << answer << QByteArray("<p>Sent.</p><p>Check your inbox.</p>") << "<p>Sent.</p><p>Check your inbox.</p>";
    // The text behind the element is kept: removing the two tags leaves \"No such user (acme)\".
    QTest::newRow("text after markup") << 200 << answer << QByteArray("<div style=\"color:red;\">No such user</div> (acme)") << "No such user (acme)";
    // Transport faults stay faults: the fault alert and one report, no "Info".
    QTest::newRow("HTTP 500") << 500 << answer << QByteArray("<html><body>Internal error</body></html>") << QString();
    QTest::newRow("connection dropped") << 200 << int(TestReply::Mode::CloseAfterRequest) << QByteArray() << QString();
}

void LoginViewPMTest::forgotPasswordAnswerIsText()
{
    QFETCH(int, status);
    QFETCH(int, mode);
    QFETCH(QByteArray, answer);
    QFETCH(QString, shown);
    startView();
    // Captures by value, because the server keeps the handler until cleanup(), when the locals of
    // this method are gone.
    m_server->setHandler([=](const RecordedRequest& r) {
        // Other scripts get an empty response, so an error report is answered normally and can be
        // counted.
        if (r.script() != QLatin1String("forgotPassword.php"))
            return TestReply::xml("<response/>");
        return TestReply { .mode = TestReply::Mode(mode), .status = status, .contentType = "text/html", .body = answer };
    });
    m_pm->setViewState(LoginViewPM::ShowForgotPassword);
    m_pm->setForgotCompanyText(QStringLiteral("acme"));
    m_pm->setForgotUsernameText(QStringLiteral("jo"));
    m_pm->doForgotPassword();
    // Compared right after the call: this road opens no busy indicator.
    QVERIFY(!m_app->isBusy());
    QTRY_VERIFY(m_app->alert()->isOpen());
    if (!shown.isNull()) {
        QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Info"));
        QCOMPARE(m_app->alert()->msg(), shown);
        // The alert is already open here, but a wrong report could still be on its way, so the
        // count of 0 waits for a later request.
        QVERIFY(Settle::laterRequest(*m_app->requests(), *m_server));
        QCOMPARE(m_server->requestsFor(QStringLiteral("logError.php")).size(), 0);
    } else {
        QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Error"));
        QCOMPARE(m_app->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
        QTRY_COMPARE(m_server->requestsFor(QStringLiteral("logError.php")).size(), 1);
    }
    // Only the first opening and the first closing tag go.
    QCOMPARE(LoginForm::stripForgotAnswer(QStringLiteral("<b><div style=\"color:red;\">A</div><div>B</div></b>")),
        QStringLiteral("<b>A<div>B</div></b>"));
}

void LoginViewPMTest::failedSaveKeepsRememberedLogin()
{
    QVERIFY(LoginStorage::write(Login { "acme", "ada" }));
    // A child under a zero file-size limit: every write fails as on a full disk.
    const pid_t child = fork();
    // The limit and the ignored signal stay in the child, so the tests that follow write normally.
    if (child == 0) {
        // Going over the limit raises this signal, whose default action ends the process. Ignored,
        // the write returns an error that the storage can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none { 0, 0 };
        setrlimit(RLIMIT_FSIZE, &none);
        // The exit code is 0 when the save fails, as it should here. _exit skips the exit handlers
        // and buffers inherited from the parent, which would otherwise run or be written twice.
        _exit(LoginStorage::write(Login { "beta", "bo" }) ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this has to be checked before the code is
    // read.
    QVERIFY(WIFEXITED(status));
    QVERIFY2(WEXITSTATUS(status) == 0, "the failed save was reported as done");
    QCOMPARE(LoginStorage::read(), (Login { "acme", "ada" }));
    // A failed save also leaves no half-written or temporary file beside the old one.
    QCOMPARE(QDir(QFileInfo(LoginStorage::filePath()).absolutePath()).entryList(QDir::Files), QStringList { "login.file" });
}

void LoginViewPMTest::secretsGoWhenNotNeeded_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("logout after sign-in") << "logout";
    QTest::newRow("refused sign-in") << "refused";
    QTest::newRow("sign-in answer without a result") << "no result";
    QTest::newRow("transport fault at sign-in") << "fault";
}

void LoginViewPMTest::secretsGoWhenNotNeeded()
{
    QFETCH(QString, road);
    startView();
    // One assignment opens a second view, so there is something to log out from.
    if (road == "logout") {
        m_answers.insert(QStringLiteral("login.php"), loginAnswer("yes", "employee"));
        m_answers.insert(QStringLiteral("getEmployeeAssignments.php"), assignments(1));
    } else if (road == "refused") {
        m_answers.insert(QStringLiteral("login.php"), loginAnswer("no", "", "Invalid username or password."));
    } else if (road == "no result") {
        // The key is sent without a result, so the last lines prove that it was dropped.
        m_answers.insert(QStringLiteral("login.php"), "<response>" + okay + "<authenticationKey>K1</authenticationKey></response>");
    } else {
        // Replaces the handler of init(), so m_answers is not consulted on this road; the error
        // report still gets an answer.
        m_server->setHandler([](const RecordedRequest& r) {
            return r.script() == QLatin1String("login.php") ? TestReply { .status = 500, .body = "<html/>" } : TestReply::xml("<response/>");
        });
    }
    fillForm(QStringLiteral("acme"), QStringLiteral("ada"), QStringLiteral("Sup3rSecret"));
    m_pm->doLogin();
    QTRY_VERIFY(!m_app->isBusy());
    if (road == "logout") {
        QTRY_COMPARE(m_app->viewStack()->depth(), 2);
        // While signed in, the application keeps the password and the latest key, and the
        // presenter has already given up its own copy.
        QCOMPARE(m_app->password(), QStringLiteral("Sup3rSecret"));
        QCOMPARE(m_app->authenticationKey(), QStringLiteral("K2"));
        QCOMPARE(m_pm->password(), QString());
        m_app->doLogOut();
        // The logout takes effect within the call, so the stack and the secrets are checked
        // without a wait.
        QCOMPARE(m_app->viewStack()->depth(), 1);
        QCOMPARE(m_pm->passwordText(), QString());
    } else {
        // Lets the error handling of the failed roads finish, so nothing set late escapes the
        // checks below.
        QVERIFY(Settle::laterRequest(*m_app->requests(), *m_server));
        // Only the masked field keeps what was typed.
        QCOMPARE(m_pm->passwordText(), QStringLiteral("Sup3rSecret"));
    }
    // Shared end of the four roads: neither the application nor the presenter holds a secret any
    // longer.
    QCOMPARE(m_app->password(), QString());
    QCOMPARE(m_app->authenticationKey(), QString());
    QCOMPARE(m_pm->password(), QString());
}

void LoginViewPMTest::pathForImgRules_data()
{
    QTest::addColumn<QString>("phpPath");
    QTest::addColumn<QString>("pathForImg");
    // The path is cut when php is the last folder and a slash closes it: /php/ goes and the rest
    // stays, without a slash at the end.
    QTest::newRow("ends in /php/") << "https://acme.h/php/"
                                   << "https://acme.h";
    QTest::newRow("deeper") << "https://acme.h/app/php/"
                            << "https://acme.h/app";
    // The php in the host name must not count, so a plain search for the first php would cut in
    // the wrong place.
    QTest::newRow("php in host") << "https://php.acme.h/php/"
                                 << "https://php.acme.h";
    // Without the closing slash the rule does not apply and the path is returned unchanged.
    QTest::newRow("no slash") << "https://acme.h/php"
                              << "https://acme.h/php";
    QTest::newRow("other folder") << "https://acme.h/api/"
                                  << "https://acme.h/api/";
    // Here php is followed by another folder, so nothing is cut.
    QTest::newRow("php not second to last") << "https://acme.h/php/v2/"
                                            << "https://acme.h/php/v2/";
    QTest::newRow("with a port") << "http://localhost:8080/app/php/"
                                 << "http://localhost:8080/app";
    QTest::newRow("empty") << ""
                           << "";
}

void LoginViewPMTest::pathForImgRules()
{
    QFETCH(QString, phpPath);
    QFETCH(QString, pathForImg);
    QCOMPARE(LoginForm::pathForImg(phpPath), pathForImg);
}

void LoginViewPMTest::loginFileIsPrivateAndHoldsNoPassword()
{
    startView();
    m_answers.insert(QStringLiteral("login.php"), loginAnswer("yes", "admin"));
    fillForm(QStringLiteral("acme"), QStringLiteral("ada"), QStringLiteral("Sup3rSecret"), true);
    m_pm->doLogin();
    QTRY_COMPARE(m_app->authenticationKey(), QStringLiteral("K1"));

    QFile file(LoginStorage::filePath());
    QVERIFY(file.exists());
    // Read and write for the owner, nothing for group and others.
    QCOMPARE(modeOf(LoginStorage::filePath()), 0600);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Searches the raw bytes of the file, so the password would be found whatever field it was
    // stored in.
    QVERIFY(!text.contains("Sup3rSecret"));
    QVERIFY(!text.contains("K1"));
    QVERIFY(text.contains("acme") && text.contains("ada"));
    // Replacing keeps the mode.
    QVERIFY(LoginStorage::write(Login { "beta", "bo" }));
    QCOMPARE(modeOf(LoginStorage::filePath()), 0600);
    QCOMPARE(LoginStorage::read(), (Login { "beta", "bo" }));
}

void LoginViewPMTest::corruptLoginFileCountsAsNone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the first byte is zero, where a C string would end: two bytes, a
    // blank and seven letters make 10.
    QTest::newRow("garbage") << QByteArray("\x00\xff garbage", 10);
    // Cuts three bytes from a valid file, which leaves its JSON unfinished.
    QTest::newRow("truncated") << LoginStorage::encode(Login { "acme", "ada" }).chopped(3);
    QTest::newRow("other version") << QByteArray(R"({"version":2,"companyName":"acme","username":"ada"})");
    QTest::newRow("missing name") << QByteArray(R"({"version":1,"companyName":"acme"})");
    // A field beyond the known ones makes the file count as none, even though the two names are
    // present.
    QTest::newRow("extra field") << QByteArray(R"({"version":1,"companyName":"acme","username":"ada","password":"x"})");
    // The layout is right and just the length is out of bounds, with 5000 characters in one name.
    QTest::newRow("too large") << QByteArray(R"({"version":1,"companyName":")") + QByteArray(5000, 'a') + R"(","username":"ada"})";
}

void LoginViewPMTest::corruptLoginFileCountsAsNone()
{
    QFETCH(QByteArray, content);
    // Creates the folder and the file first, so that the bad content can simply be written over
    // it.
    QVERIFY(LoginStorage::write(Login { "acme", "ada" }));
    {
        // The inner block closes the file, so its content is on disk before the view reads it.
        QFile file(LoginStorage::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    startView();
    // No error is expected: the view starts as if there were no file, with the box unchecked.
    QVERIFY(!m_pm->rememberedLogin());
    QVERIFY(m_pm->companyText().isEmpty());
    QVERIFY(m_pm->usernameText().isEmpty());
    QVERIFY(!m_pm->rememberMe());
}

void LoginViewPMTest::rememberedLoginIsReadOnce()
{
    QVERIFY(LoginStorage::write(Login { "acme", "ada" }));
    startView();
    QCOMPARE(m_pm->companyText(), QStringLiteral("acme"));
    m_pm->setCompanyText(QStringLiteral("beta"));
    m_pm->setUsernameText(QStringLiteral("bo"));
    m_pm->setPasswordText(QStringLiteral("pw"));
    // Cleared so that the wait below proves a second activation has loaded the configuration anew.
    m_app->setConfigDataXML({});
    m_app->viewStack()->push(QStringLiteral("Other"));
    m_app->viewStack()->pop();
    QTRY_VERIFY(!m_app->configDataXML().isNull());
    // Reading the file again would have brought acme and ada back over what was typed.
    QCOMPARE(m_pm->companyText(), QStringLiteral("beta"));
    QCOMPARE(m_pm->usernameText(), QStringLiteral("bo"));
    // Becoming active again empties the password field, while the other two keep their text.
    QVERIFY(m_pm->passwordText().isEmpty());
}

void LoginViewPMTest::debugPrefillComesFromEnvironment()
{
    // The variables stay set for the rest of the process. Their values reach the form when debug
    // is on, which no other test here turns on.
    qputenv("VORNIX_DEBUG_USERNAME", "dbg-user");
    qputenv("VORNIX_DEBUG_PASSWORD", "dbg-pass");
    qputenv("VORNIX_DEBUG_COMPANY", "dbg-co");
    startView();
    m_pm->setPasswordText(QStringLiteral("typed"));
    // With debug off the call takes nothing from the environment but still empties the typed
    // password.
    m_pm->applyDebugPrefill();
    QCOMPARE(m_pm->passwordText(), QString());
    QCOMPARE(m_pm->usernameText(), QString());

    // The same variables now fill the three fields, so the debug flag alone makes the difference.
    m_app->setDebug(true);
    m_pm->applyDebugPrefill();
    QCOMPARE(m_pm->usernameText(), QStringLiteral("dbg-user"));
    QCOMPARE(m_pm->passwordText(), QStringLiteral("dbg-pass"));
    QCOMPARE(m_pm->companyText(), QStringLiteral("dbg-co"));
}

// Runs the tests with an event loop but without a display, which the network requests and the QTRY
// waits need and a presenter without widgets allows.
QTEST_GUILESS_MAIN(LoginViewPMTest)
#include "tst_loginviewpm.moc"
