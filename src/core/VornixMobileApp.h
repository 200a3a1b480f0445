#pragma once

#include "net/SessionFields.h"
#include "xml/XmlRecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Mobile_LoggingAlert;
class QNetworkAccessManager;
class QGeoPositionInfoSource;
class RequestClient;
class ViewStack;
struct RequestFault;

// The application object: the session every screen reads and writes, the view stack, the busy
// indicator, the shared alert, the transport-fault handler and logout. One per process.
class VornixMobileApp : public QObject, public SessionFields {
    Q_OBJECT
    Q_PROPERTY(QString phpPath READ phpPath WRITE setPhpPath NOTIFY sessionChanged)
    Q_PROPERTY(QString phpPathWithoutCompany READ phpPathWithoutCompany WRITE setPhpPathWithoutCompany NOTIFY sessionChanged)
    Q_PROPERTY(QString errorPHPPath READ errorPHPPath WRITE setErrorPHPPath NOTIFY sessionChanged)
    Q_PROPERTY(QString errorPHPPathWithoutCompany READ errorPHPPathWithoutCompany WRITE setErrorPHPPathWithoutCompany NOTIFY sessionChanged)
    Q_PROPERTY(QString pathForImg READ pathForImg WRITE setPathForImg NOTIFY sessionChanged)
    Q_PROPERTY(QString loginName READ loginName NOTIFY sessionChanged)
    Q_PROPERTY(QString timezoneOffset READ timezoneOffset WRITE setTimezoneOffset NOTIFY sessionChanged)
    Q_PROPERTY(QString latitude READ latitude NOTIFY sessionChanged)
    Q_PROPERTY(QString longitude READ longitude NOTIFY sessionChanged)
    Q_PROPERTY(int calendarCellHeight READ calendarCellHeight NOTIFY sessionChanged)
    Q_PROPERTY(bool isDebug READ isDebug CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(int requestTimeout READ requestTimeout CONSTANT)
    Q_PROPERTY(Mobile_LoggingAlert* alert READ alert CONSTANT)
    Q_PROPERTY(QList<QObject*> openAlerts READ openAlerts NOTIFY openAlertsChanged)
    Q_PROPERTY(ViewStack* viewStack READ viewStack CONSTANT)
    Q_PROPERTY(RequestClient* requests READ requests CONSTANT)
public:
    explicit VornixMobileApp(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~VornixMobileApp() override;

    // The one application object of the process (the last one made, in tests).
    [[nodiscard]] static VornixMobileApp* instance();

    [[nodiscard]] QString phpPath() const { return m_phpPath; }
    void setPhpPath(const QString& v);
    [[nodiscard]] QString phpPathWithoutCompany() const { return m_phpPathWithoutCompany; }
    void setPhpPathWithoutCompany(const QString& v);
    [[nodiscard]] QString errorPHPPath() const { return m_errorPHPPath; }
    void setErrorPHPPath(const QString& v);
    [[nodiscard]] QString errorPHPPathWithoutCompany() const { return m_errorPHPPathWithoutCompany; }
    void setErrorPHPPathWithoutCompany(const QString& v);
    [[nodiscard]] QString pathForImg() const { return m_pathForImg; }
    void setPathForImg(const QString& v);
    [[nodiscard]] QString authenticationKey() const override { return m_authenticationKey; }
    void setAuthenticationKey(const QString& v) { m_authenticationKey = v; }
    [[nodiscard]] QString loginName() const override { return m_loginName; }
    void setLoginName(const QString& v);
    // Held in memory only: never stored, logged or reported.
    [[nodiscard]] QString password() const override { return m_password; }
    void setPassword(const QString& v) { m_password = v; }
    [[nodiscard]] XmlRecord configDataXML() const { return m_configDataXML; }
    void setConfigDataXML(const XmlRecord& v) { m_configDataXML = v; }
    [[nodiscard]] QString timezoneOffset() const override { return m_timezoneOffset; }
    void setTimezoneOffset(const QString& v);
    [[nodiscard]] QString latitude() const override { return m_latitude; }
    [[nodiscard]] QString longitude() const override { return m_longitude; }
    void setPosition(double latitude, double longitude);
    [[nodiscard]] int calendarCellHeight() const { return m_calendarCellHeight; }
    [[nodiscard]] bool isDebug() const { return m_isDebug; }
    void setDebug(bool on) { m_isDebug = on; }
    [[nodiscard]] QString version() const { return QStringLiteral("4.2"); }
    [[nodiscard]] int requestTimeout() const { return 60; }
    qint64 pushTime = 0;
    qint64 elementAddTime = 0;

    [[nodiscard]] Mobile_LoggingAlert* alert() const { return m_alert; }
    // A fresh alert, independent of the shared one and of every other.
    Q_INVOKABLE Mobile_LoggingAlert* createAlert();
    [[nodiscard]] QList<QObject*> openAlerts() const;
    [[nodiscard]] ViewStack* viewStack() const { return m_viewStack; }
    [[nodiscard]] RequestClient* requests() const { return m_requests; }

    // Busy indicator: not counted, one close undoes any number of opens.
    Q_INVOKABLE void showBusyCursor();
    Q_INVOKABLE void closeBusyCursor();
    [[nodiscard]] bool isBusy() const { return m_busy; }

    void handleRequestFault(const RequestFault& fault);
    // Back to the login view with the base paths; the password and the key are dropped.
    Q_INVOKABLE void doLogOut();
    // A short note at the bottom of the window that an action went through (a saved day).
    Q_INVOKABLE void showSnackbar(const QString& text);
    // The device's Back key on a first view after sign-in: "Do you want to log out?", Yes logs out.
    void askToLogOut();

    // Where the configuration document is loaded from (the packaged sample unless --config names one).
    [[nodiscard]] QUrl configLocation() const { return m_configLocation; }
    void setConfigLocation(const QUrl& location) { m_configLocation = location; }
    // The QML file that draws a view: the file of that name in any feature folder.
    Q_INVOKABLE [[nodiscard]] QUrl viewSource(const QString& view) const;

    // Start-up: the --timezoneOffset=N parameter or the device's offset (UTC minus local, minutes).
    void applyStartupParameters(const QStringList& arguments);
    [[nodiscard]] static QString deviceTimezoneOffset();
    // Once laid out: the calendar's cell height follows the window width.
    Q_INVOKABLE void applyWindowWidth(int width);
    // Subscribes to position updates when the device has a source.
    void startPositionUpdates();

signals:
    void sessionChanged();
    void busyChanged();
    void openAlertsChanged();
    void snackbarRequested(const QString& text);
    void loggedOut();

private:
    void reportFault(const RequestFault& fault);
    void assign(QString& member, const QString& value);
    Mobile_LoggingAlert* makeAlert();

    QString m_phpPath = QStringLiteral("/php/");
    QString m_phpPathWithoutCompany = QStringLiteral("/php/");
    QString m_errorPHPPath;
    QString m_errorPHPPathWithoutCompany;
    QString m_pathForImg;
    QString m_authenticationKey;
    QString m_loginName;
    QString m_password;
    XmlRecord m_configDataXML;
    QUrl m_configLocation;
    QString m_timezoneOffset = QStringLiteral("240");
    QString m_latitude = QStringLiteral("");
    QString m_longitude = QStringLiteral("");
    int m_calendarCellHeight = 50;
    bool m_isDebug = false;
    bool m_busy = false;

    RequestClient* m_requests;
    ViewStack* m_viewStack;
    Mobile_LoggingAlert* m_alert;
    QList<QPointer<Mobile_LoggingAlert>> m_alerts;
    QGeoPositionInfoSource* m_position = nullptr;
};
