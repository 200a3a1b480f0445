#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Events.h"
#include "core/Login.h"
#include "core/ViewPresenter.h"
#include "core/ViewStack.h"
#include "net/ServerAnswer.h"

#include <QString>
#include <optional>

class VornixMobileApp;

// The sign-in presenter of the login view: configuration, form checks, company paths, sign-in,
// remembered login, forgot password and the hand-over by role.
class LoginViewPM : public ViewPresenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QString companyText READ companyText WRITE setCompanyText NOTIFY formChanged)
    Q_PROPERTY(QString usernameText READ usernameText WRITE setUsernameText NOTIFY formChanged)
    Q_PROPERTY(QString passwordText READ passwordText WRITE setPasswordText NOTIFY formChanged)
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY formChanged)
    Q_PROPERTY(QString forgotCompanyText READ forgotCompanyText WRITE setForgotCompanyText NOTIFY formChanged)
    Q_PROPERTY(QString forgotUsernameText READ forgotUsernameText WRITE setForgotUsernameText NOTIFY formChanged)
    Q_PROPERTY(QString viewState READ viewState WRITE setViewState NOTIFY viewStateChanged)
public:
    static inline const QString ShowLogin = QStringLiteral("showLogin");
    static inline const QString ShowForgotPassword = QStringLiteral("showForgotPassword");

    explicit LoginViewPM(VornixMobileApp& app, QObject* parent = nullptr);

    // The form as the view shows it.
    [[nodiscard]] QString companyText() const { return m_companyText; }
    void setCompanyText(const QString& v);
    [[nodiscard]] QString usernameText() const { return m_usernameText; }
    void setUsernameText(const QString& v);
    [[nodiscard]] QString passwordText() const { return m_passwordText; }
    void setPasswordText(const QString& v);
    [[nodiscard]] bool rememberMe() const { return m_rememberMe; }
    void setRememberMe(bool v);
    [[nodiscard]] QString forgotCompanyText() const { return m_forgotCompanyText; }
    void setForgotCompanyText(const QString& v);
    [[nodiscard]] QString forgotUsernameText() const { return m_forgotUsernameText; }
    void setForgotUsernameText(const QString& v);
    [[nodiscard]] QString viewState() const { return m_viewState; }
    void setViewState(const QString& state);

    // What the last request was built from; the password only while its sign-in answer is handled.
    [[nodiscard]] QString company() const { return m_company; }
    [[nodiscard]] QString username() const { return m_username; }
    [[nodiscard]] QString password() const { return m_password; }
    [[nodiscard]] QString phpPath() const { return m_phpPath; }
    [[nodiscard]] bool doRememberMe() const { return m_doRememberMe; }
    [[nodiscard]] std::optional<Login> rememberedLogin() const { return m_remembered; }

    // The view was created: in a debug build the form is filled from the debug settings.
    Q_INVOKABLE void applyDebugPrefill();
    // The login button, or Enter in the Password field.
    Q_INVOKABLE void doLogin();
    // The forgot-password form's send button, or Enter in its Username field.
    Q_INVOKABLE void doForgotPassword();

    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;

    void resetPHPPath();
    void handleConfigData(const ServerAnswer& answer);
    void checkLogin(const ServerAnswer& answer);
    void handleGetManagerInfo(const ServerAnswer& answer);
    void handleEmployeeAssignments(const ServerAnswer& answer);
    // The whole answer as text: it need not be a document.
    void handleForgotPassword(const QByteArray& answer);
    // Writes (or, with remember-me off, removes) the remembered login, or reads it back.
    std::optional<Login> operateOnLocalStorage(bool write, const Login& record = {});

signals:
    void formChanged();
    void viewStateChanged();
    void employeeEvent(const EmployeeEvent& event);
    void managerEvent(const ManagerEvent& event);
    // The device's Back key while the login view is on top.
    void backPressed();

private:
    void loadConfigData();
    void applyRemembered(const std::optional<Login>& record);
    void showFreshError(const QString& message);
    void onEmployeeEvent(const EmployeeEvent& event);
    void onManagerEvent(const ManagerEvent& event);

    VornixMobileApp& m_app;
    QString m_companyText;
    QString m_usernameText;
    QString m_passwordText;
    bool m_rememberMe = false;
    QString m_forgotCompanyText;
    QString m_forgotUsernameText;
    QString m_viewState = ShowLogin;

    QString m_company;
    QString m_username;
    QString m_password;
    QString m_phpPath;
    bool m_doRememberMe = false;
    // The company is in the session paths (a sign-in or forgot-password request went out since activation).
    bool m_companyInPath = false;
    std::optional<Login> m_remembered;
};
