/*
 * Drives the sign-in view, from the server configuration to the first view after login. Activation
 * loads the configuration, which supplies the base paths, and fills the form from the remembered
 * login. doLogin() checks the form, puts the company into the paths and posts; checkLogin() stores
 * the session and asks for the data of the user's role, whose handlers emit an event that pushes
 * the next view. The forgot-password form shares the path handling. Both forms write m_company,
 * and resetPHPPath() reads it, so it must be set before that call.
 */
#include "LoginViewPM.h"

#include "LoginForm.h"
#include "LoginStorage.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "net/FormFields.h"
#include "net/RequestClient.h"
#include "net/RequestFault.h"
#include "core/ResponseEnvelope.h"
#include "net/ScriptCatalogue.h"
#include "periods/Utils.h"

#include <QScopeGuard>
#include <utility>

namespace
{
// Only marked for translation here; tr() looks it up when the message is shown, so it follows the
// language in use at that time.
const char* const ServerPathError
    = QT_TRANSLATE_NOOP("LoginViewPM", "There was an error getting the server path configuration. Please refresh the page to reload and "
                                       "contact technical support if the issue is not resolved.");

QUrl scriptUrl(const QString& phpPath, const QString& request)
{
    return QUrl(phpPath + ScriptCatalogue::scriptFor(request));
}
}

LoginViewPM::LoginViewPM(VornixMobileApp& app, QObject* parent)
    : ViewPresenter(parent)
    , m_app(app)
{
    // The presenter listens to its own events: the answer handlers only emit them, and these slots
    // do the navigation.
    connect(this, &LoginViewPM::employeeEvent, this, &LoginViewPM::onEmployeeEvent);
    connect(this, &LoginViewPM::managerEvent, this, &LoginViewPM::onManagerEvent);
}

// Each setter stays silent when the value is unchanged, so a text field that writes back what it
// was just given does not set off another round of updates. All the form's fields share the one
// signal.
#define LOGIN_FORM_SETTER(Name, Type, member)                                                                                              \
    void LoginViewPM::Name(Type v)                                                                                                         \
    {                                                                                                                                      \
        if (member == v)                                                                                                                   \
            return;                                                                                                                        \
        member = v;                                                                                                                        \
        emit formChanged();                                                                                                                \
    }
LOGIN_FORM_SETTER(setCompanyText, const QString&, m_companyText)
LOGIN_FORM_SETTER(setUsernameText, const QString&, m_usernameText)
LOGIN_FORM_SETTER(setPasswordText, const QString&, m_passwordText)
LOGIN_FORM_SETTER(setRememberMe, bool, m_rememberMe)
LOGIN_FORM_SETTER(setForgotCompanyText, const QString&, m_forgotCompanyText)
LOGIN_FORM_SETTER(setForgotUsernameText, const QString&, m_forgotUsernameText)
#undef LOGIN_FORM_SETTER

void LoginViewPM::setViewState(const QString& state)
{
    // Anything other than the forgot-password state counts as the login state, so an unknown name
    // cannot leave the view in a state of its own.
    const QString next = state == ShowForgotPassword ? ShowForgotPassword : ShowLogin;
    if (next == m_viewState)
        return;
    m_viewState = next;
    emit viewStateChanged();
}

void LoginViewPM::applyDebugPrefill()
{
    // Outside debug mode only the password is emptied; the company and username keep what they
    // hold.
    if (!m_app.isDebug()) {
        setPasswordText(QString());
        return;
    }
    setUsernameText(qEnvironmentVariable("VORNIX_DEBUG_USERNAME"));
    setPasswordText(qEnvironmentVariable("VORNIX_DEBUG_PASSWORD"));
    setCompanyText(qEnvironmentVariable("VORNIX_DEBUG_COMPANY"));
}

void LoginViewPM::onActivated(const std::optional<QVariant>& returned)
{
    Q_UNUSED(returned)
    m_companyInPath = false;
    // The company flag is cleared before this request, so unless a sign-in starts in the meantime,
    // the answer sets the paths without a company.
    loadConfigData();
    setPasswordText(QString());
    // A record found once is not read again, so coming back to this view keeps the company and
    // username in the form. The flag has to be true before the call, because
    // operateOnLocalStorage() reads nothing without it; applyRemembered() takes it back when there
    // is no record.
    if (!m_remembered) {
        m_doRememberMe = true;
        applyRemembered(operateOnLocalStorage(false));
    }
}

bool LoginViewPM::onBack()
{
    // The bottom view: Back only settles the form.
    emit backPressed();
    return true;
}

void LoginViewPM::applyRemembered(const std::optional<Login>& record)
{
    m_remembered = record;
    // When the edition has a fixed company, it replaces the remembered one and also fills the
    // field when nothing is remembered.
    const QString edition = AppConstants::COMPANY_LOGIN;
    if (record) {
        setCompanyText(edition.isEmpty() ? record->companyName : edition);
        setUsernameText(record->username);
        setRememberMe(true);
    } else {
        setCompanyText(edition);
        setUsernameText(QString());
        setRememberMe(false);
        m_doRememberMe = false;
    }
}

void LoginViewPM::loadConfigData()
{
    // A configuration that cannot be read leaves the paths as they were and is not reported.
    m_app.requests()->loadDocument(
        m_app.configLocation(), this, [this](const ServerAnswer& a) { handleConfigData(a); }, [](const RequestFault&) {});
}

void LoginViewPM::handleConfigData(const ServerAnswer& answer)
{
    m_app.setConfigDataXML(answer.root);
    const QString domain = answer.root.childText(QStringLiteral("domainlink"));
    // An empty domain is stored like any other, and the user is then told of the error.
    m_phpPath = domain;
    m_app.setPhpPath(domain);
    m_app.setPhpPathWithoutCompany(domain);
    if (domain.isEmpty())
        m_app.alert()->error(tr(ServerPathError), tr("Server Path Error"));
    const QString errorUrl = domain + answer.root.childText(QStringLiteral("errorphp"));
    m_app.setErrorPHPPath(errorUrl);
    m_app.setErrorPHPPathWithoutCompany(errorUrl);
    // A late answer must not take the company out of the paths of a sign-in already under way.
    if (m_companyInPath) {
        // This has to follow the setters above, since the company is inserted into the base paths
        // they have just stored. Without a known scheme nothing is inserted and the new plain
        // paths stay.
        resetPHPPath();
        m_phpPath = m_app.phpPath();
    }
}

void LoginViewPM::showFreshError(const QString& message)
{
    // Each message gets an alert of its own, which removes itself once closed. deleteLater() is
    // needed because the alert is still emitting its signal when the lambda runs.
    Mobile_LoggingAlert* alert = m_app.createAlert();
    connect(alert, &Mobile_LoggingAlert::openChanged, alert, [alert] {
        if (!alert->isOpen())
            alert->deleteLater();
    });
    alert->error(message, tr("Error"));
}

void LoginViewPM::doLogin()
{
    const QString errors = LoginForm::loginErrors(m_companyText, m_usernameText, m_passwordText);
    if (!errors.isEmpty()) {
        showFreshError(errors);
        return;
    }
    // The request, the paths and the remembered login work from these copies, so typing in the
    // form while the answer is awaited does not change what is stored afterwards.
    m_company = m_companyText;
    m_username = m_usernameText;
    m_password = m_passwordText;
    m_doRememberMe = m_rememberMe;
    resetPHPPath();
    m_phpPath = m_app.phpPath();
    // From here until a refusal or the next activation, a configuration answer puts the company
    // back into the paths.
    m_companyInPath = true;

    // The fields must be filled before the password member is emptied below.
    FormFields fields;
    fields.add(QStringLiteral("username"), m_username)
        .add(QStringLiteral("password"), m_password)
        .add(QStringLiteral("company"), m_company)
        .addMobile();
    // Only the request and its answer handler hold the password from here; a fault drops both.
    const QString typed = std::exchange(m_password, QString());
    m_app.showBusyCursor();
    m_app.requests()->post(scriptUrl(m_phpPath, QStringLiteral("login_user")), fields, this, [this, typed](const ServerAnswer& a) {
        // checkLogin() takes the password from the member, so it is put back just for that call.
        m_password = typed;
        checkLogin(a);
    });
}

void LoginViewPM::resetPHPPath()
{
    const QString base = m_app.phpPathWithoutCompany();
    const QString errorBase = m_app.errorPHPPathWithoutCompany();
    // The base path alone decides where the company goes, for the error URL too.
    const int cut = LoginForm::schemeCut(base);
    // A base path without http or https has no known place for the company, so both current paths
    // are left as they are.
    if (cut == 0)
        return;
    m_app.setPhpPath(LoginForm::insertCompany(base, cut, m_company));
    m_app.setErrorPHPPath(LoginForm::insertCompany(errorBase, cut, m_company));
}

void LoginViewPM::checkLogin(const ServerAnswer& answer)
{
    // Whatever the answer, the presenter's copy of the password is not kept past it.
    const auto forget = qScopeGuard([this] { m_password.clear(); });
    m_app.closeBusyCursor();
    // The element is looked for at any depth, and its absence, not its text, marks an answer of
    // the wrong kind.
    const XmlRecord results = answer.root.anywhere(QStringLiteral("loginresults"));
    if (results.isNull()) {
        // Not a sign-in answer (a page of another server): Login would otherwise do nothing at all.
        ResponseEnvelope::reportWrongKind(m_app, answer, QStringLiteral("loginresults"));
        return;
    }
    const QString result = results.text();
    if (result == QLatin1String("no")) {
        // A refusal shows the server's own message. Clearing the flag afterwards lets a later
        // configuration answer set the plain paths again.
        showFreshError(answer.errorMessage());
        Utils::setToDefault(m_app);
        m_companyInPath = false;
        return;
    }
    // Only the exact text "yes" signs in; with any other text nothing is stored and no further
    // request is sent.
    if (result != QLatin1String("yes"))
        return;

    // This happens before the role's data is requested, so the login is remembered even if that
    // request fails. If the user did not ask to be remembered, the same call deletes an earlier
    // record.
    operateOnLocalStorage(true, Login { m_company, m_username });
    // The key, name and password go into the app before addCommon() is handed the app for the next
    // request. The password must also be copied before the guard clears it on return.
    m_app.setAuthenticationKey(answer.authenticationKey());
    m_app.setLoginName(m_username);
    m_app.setPassword(m_password);

    // The role decides which data is fetched and so which view follows. With any other role no
    // request is sent and this view stays.
    const QString role = answer.root.childText(QStringLiteral("roleType"));
    FormFields fields;
    fields.addCommon(m_app).addMobile();
    if (role == QLatin1String("manager")) {
        m_app.showBusyCursor();
        m_app.requests()->post(scriptUrl(m_phpPath, QStringLiteral("getManagerInfo")), fields, this,
            [this](const ServerAnswer& a) { handleGetManagerInfo(a); });
    } else if (role == QLatin1String("employee")) {
        m_app.showBusyCursor();
        m_app.requests()->post(scriptUrl(m_phpPath, QStringLiteral("getEmployeeAssignments")), fields, this,
            [this](const ServerAnswer& a) { handleEmployeeAssignments(a); });
    }
    m_app.setPathForImg(LoginForm::pathForImg(m_phpPath));
}

void LoginViewPM::handleGetManagerInfo(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    emit managerEvent(ManagerEvent { ManagerEvent::LOAD_MANAGER_INFO_COMPLETE, QVariant::fromValue(answer.root) });
}

void LoginViewPM::handleEmployeeAssignments(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    // The list may be empty; the event is emitted all the same and onEmployeeEvent() decides by
    // its size.
    const XmlRecordList assignments = answer.root.all(QStringLiteral("assignments/assignment"));
    emit employeeEvent(EmployeeEvent { EmployeeEvent::LOAD_EMPLOYEE_ASSIGNMENT_COMPLETE, QVariant::fromValue(assignments) });
}

void LoginViewPM::onManagerEvent(const ManagerEvent& event)
{
    if (event.type == ManagerEvent::LOAD_MANAGER_INFO_COMPLETE)
        m_app.viewStack()->push(QStringLiteral("MainManagerApplication"), event.data);
}

void LoginViewPM::onEmployeeEvent(const EmployeeEvent& event)
{
    if (event.type != EmployeeEvent::LOAD_EMPLOYEE_ASSIGNMENT_COMPLETE)
        return;
    const XmlRecordList assignments = event.data.value<XmlRecordList>();
    // A single assignment leaves nothing to choose, so the employee's main view opens with it
    // directly; several lead to the selection view. With none, no view is pushed.
    if (assignments.size() == 1) {
        m_app.viewStack()->push(QStringLiteral("MainEmployeeApplication"),
            QVariantList { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(assignments), QVariant::fromValue(assignments.first()) });
    } else if (assignments.size() > 1) {
        m_app.viewStack()->push(
            QStringLiteral("SelectAssignmentView"), QVariantList { QVariant::fromValue(assignments), QStringLiteral("left"), QVariant() });
    }
}

void LoginViewPM::doForgotPassword()
{
    // A fixed company replaces whatever was typed before the check runs, so the check sees the
    // name that will be sent.
    if (!AppConstants::COMPANY_LOGIN.isEmpty())
        setForgotCompanyText(AppConstants::COMPANY_LOGIN);
    const QString errors = LoginForm::forgotErrors(m_forgotCompanyText, m_forgotUsernameText);
    if (!errors.isEmpty()) {
        showFreshError(errors);
        return;
    }
    // Only the company is copied, because the path needs it; the username goes straight from the
    // form into the request.
    m_company = m_forgotCompanyText;
    resetPHPPath();
    m_phpPath = m_app.phpPath();
    m_companyInPath = true;
    FormFields fields;
    fields.add(QStringLiteral("username"), m_forgotUsernameText).add(QStringLiteral("company"), m_company).addMobile();
    // The answer is taken as raw bytes because it is a piece of HTML to be shown, not a record to
    // be read.
    m_app.requests()->postForBytes(
        scriptUrl(m_phpPath, QStringLiteral("sendidData")), fields, this, [this](const QByteArray& a) { handleForgotPassword(a); });
}

void LoginViewPM::handleForgotPassword(const QByteArray& answer)
{
    // The server's text is shown whatever it says, so success and failure look alike here.
    m_app.alert()->error(LoginForm::stripForgotAnswer(QString::fromUtf8(answer)), tr("Info"));
}

std::optional<Login> LoginViewPM::operateOnLocalStorage(bool write, const Login& record)
{
    // m_doRememberMe steers both directions. When writing, it chooses between saving and deleting,
    // and the empty return value carries no result; when reading, it must be set for the file to
    // be opened at all.
    if (write) {
        // Replacing in one step keeps the earlier record intact if the new one cannot be written.
        if (m_doRememberMe)
            LoginStorage::write(record);
        else
            LoginStorage::remove();
        return std::nullopt;
    }
    if (!m_doRememberMe)
        return std::nullopt;
    return LoginStorage::read();
}
