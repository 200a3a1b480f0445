/*
 * Holds the fixed strings and colours that the views share, for C++ and QML alike. Each value
 * exists twice: as a static constant that C++ reads without an object, and as a private member of
 * the singleton, initialised from that constant and published to QML through a property with the
 * constant's name. A new value for both sides therefore needs a constant, a member and a property,
 * while its text or number is written once, in the constant.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The vocabulary shared across views: answers, view-return tags, period types, edition and colours.
class AppConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString SHOW_ALERT MEMBER m_showAlert CONSTANT)
    Q_PROPERTY(QString SHOW_NOTIFICATION MEMBER m_showNotification CONSTANT)
    Q_PROPERTY(QString ANSWER_ACCEPT MEMBER m_answerAccept CONSTANT)
    Q_PROPERTY(QString ANSWER_DENY MEMBER m_answerDeny CONSTANT)
    Q_PROPERTY(QString SET_ASSIGNMENT_VIEW MEMBER m_setAssignmentView CONSTANT)
    Q_PROPERTY(QString EDIT_TIME_VIEW MEMBER m_editTimeView CONSTANT)
    Q_PROPERTY(QString ASSIGNMENT_WEEK_TYPE_WEEKLY MEMBER m_weekly CONSTANT)
    Q_PROPERTY(QString ASSIGNMENT_WEEK_TYPE_B1 MEMBER m_b1 CONSTANT)
    Q_PROPERTY(QString ASSIGNMENT_WEEK_TYPE_B2 MEMBER m_b2 CONSTANT)
    Q_PROPERTY(QString ASSIGNMENT_WEEK_TYPE_BIMONTHLY MEMBER m_bimonthly CONSTANT)
    Q_PROPERTY(QString ASSIGNMENT_WEEK_TYPE_MONTHLY MEMBER m_monthly CONSTANT)
    Q_PROPERTY(QString COMPANY_NAME MEMBER m_companyName CONSTANT)
    Q_PROPERTY(QString COMPANY_LOGIN MEMBER m_companyLogin CONSTANT)
    Q_PROPERTY(QString APP_LOGO_160 MEMBER m_logo160 CONSTANT)
    Q_PROPERTY(QString APP_LOGO_320 MEMBER m_logo320 CONSTANT)
    Q_PROPERTY(QString SPLASH_SCREEN_960 MEMBER m_splash CONSTANT)
    Q_PROPERTY(QColor LOGIN_BG_COLOR MEMBER m_loginBg CONSTANT)
    Q_PROPERTY(QColor BUTTON_GRADIENT MEMBER m_button CONSTANT)
    Q_PROPERTY(QColor BASE_BG_COLOR MEMBER m_baseBg CONSTANT)
    Q_PROPERTY(QColor HIGHLIGHT_COLOR MEMBER m_highlight CONSTANT)
    Q_PROPERTY(QColor DARK_HIGHLIGHT_COLOR MEMBER m_darkHighlight CONSTANT)
    Q_PROPERTY(QColor ACCENT_COLOR MEMBER m_accent CONSTANT)
public:
    using QObject::QObject;

    // String comparison is case-sensitive, so the capitals and the space count here, unlike in the
    // camel-case view tags below.
    static inline const QString SHOW_ALERT = QStringLiteral("Show Alert");
    static inline const QString SHOW_NOTIFICATION = QStringLiteral("Show Notification");
    static inline const QString ANSWER_ACCEPT = QStringLiteral("accept");
    static inline const QString ANSWER_DENY = QStringLiteral("deny");
    static inline const QString SET_ASSIGNMENT_VIEW = QStringLiteral("setAssignmentView");
    static inline const QString EDIT_TIME_VIEW = QStringLiteral("editTimeView");
    // The week types are plain strings rather than an enum, so the compiler catches no misspelt
    // literal; comparing with the constants avoids that.
    static inline const QString ASSIGNMENT_WEEK_TYPE_WEEKLY = QStringLiteral("weekly");
    static inline const QString ASSIGNMENT_WEEK_TYPE_B1 = QStringLiteral("b1");
    static inline const QString ASSIGNMENT_WEEK_TYPE_B2 = QStringLiteral("b2");
    static inline const QString ASSIGNMENT_WEEK_TYPE_BIMONTHLY = QStringLiteral("bimonthly");
    static inline const QString ASSIGNMENT_WEEK_TYPE_MONTHLY = QStringLiteral("monthly");
    static inline const QString COMPANY_NAME = QStringLiteral("Carrowby Didu Doziva");
    // Not empty only in an edition made for one company.
    static inline const QString COMPANY_LOGIN = QString();
    // The qrc: form is a URL, as a QML image source takes it; QFile or QImage in C++ would need
    // the path form that begins with :/ instead.
    static inline const QString APP_LOGO_160 = QStringLiteral("qrc:/Vornix/assets/images/logo160.png");
    static inline const QString APP_LOGO_320 = QStringLiteral("qrc:/Vornix/assets/images/logo320.png");
    static inline const QString SPLASH_SCREEN_960 = QStringLiteral("qrc:/Vornix/assets/images/splash960.png");
    // QColor reads the number as 0xRRGGBB and makes the colour opaque: 0xD1D1D1 is 209 for red,
    // green and blue.
    static inline const QColor LOGIN_BG_COLOR = QColor(0xD1D1D1);
    // This is red 155, green 0, blue 33. The two highlight colours below repeat the number, so
    // changing it here leaves them as they are.
    static inline const QColor BUTTON_GRADIENT = QColor(0x9B0021);
    static inline const QColor BASE_BG_COLOR = QColor(0x2178BC);
    static inline const QColor HIGHLIGHT_COLOR = QColor(0x9B0021);
    static inline const QColor DARK_HIGHLIGHT_COLOR = QColor(0x9B0021);
    static inline const QColor ACCENT_COLOR = QColor(0x040808);

private:
    // The members copy the constants when the singleton is built; QString shares its data, so the
    // text is not duplicated. Their properties are CONSTANT, without a change signal, so a later
    // assignment to a member would not update existing bindings.
    QString m_showAlert = SHOW_ALERT;
    QString m_showNotification = SHOW_NOTIFICATION;
    QString m_answerAccept = ANSWER_ACCEPT;
    QString m_answerDeny = ANSWER_DENY;
    QString m_setAssignmentView = SET_ASSIGNMENT_VIEW;
    QString m_editTimeView = EDIT_TIME_VIEW;
    QString m_weekly = ASSIGNMENT_WEEK_TYPE_WEEKLY;
    QString m_b1 = ASSIGNMENT_WEEK_TYPE_B1;
    QString m_b2 = ASSIGNMENT_WEEK_TYPE_B2;
    QString m_bimonthly = ASSIGNMENT_WEEK_TYPE_BIMONTHLY;
    QString m_monthly = ASSIGNMENT_WEEK_TYPE_MONTHLY;
    QString m_companyName = COMPANY_NAME;
    QString m_companyLogin = COMPANY_LOGIN;
    QString m_logo160 = APP_LOGO_160;
    QString m_logo320 = APP_LOGO_320;
    QString m_splash = SPLASH_SCREEN_960;
    QColor m_loginBg = LOGIN_BG_COLOR;
    QColor m_button = BUTTON_GRADIENT;
    QColor m_baseBg = BASE_BG_COLOR;
    QColor m_highlight = HIGHLIGHT_COLOR;
    QColor m_darkHighlight = DARK_HIGHLIGHT_COLOR;
    QColor m_accent = ACCENT_COLOR;
};
