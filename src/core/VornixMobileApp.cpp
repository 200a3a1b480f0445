/*
 * The application's central object: it owns the request client, the view stack and the alerts, and
 * holds the session's paths, login name and key. Request faults arrive in handleRequestFault,
 * which opens the shared alert; the callback given to each alert leads to reportFault, which posts
 * the fault to the error path. Logging out unwinds the stack first, then resets the paths and
 * clears the secrets.
 */
#include "VornixMobileApp.h"

#include "Mobile_LoggingAlert.h"
#include "ViewStack.h"
#include "net/FaultReport.h"
#include "net/RequestClient.h"
#include "periods/Clock.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QPointer>

namespace {
// The object made last; the destructor clears it only when it still points to the object being
// destroyed.
VornixMobileApp* s_instance = nullptr;
}

VornixMobileApp::VornixMobileApp(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , m_requests(new RequestClient(network, this))
    , m_viewStack(new ViewStack(this))
{
    s_instance = this;
    m_isDebug = qEnvironmentVariableIntValue("VORNIX_DEBUG") != 0;
    m_requests->setTimeoutSeconds(requestTimeout());
    // The handler ends in m_alert, which must therefore exist before the first request goes out.
    m_requests->setFaultHandler([this](const RequestFault& fault) { handleRequestFault(fault); });
    m_alert = makeAlert();
}

VornixMobileApp::~VornixMobileApp()
{
    if (s_instance == this)
        s_instance = nullptr;
}

VornixMobileApp* VornixMobileApp::instance() { return s_instance; }

// QString treats null and empty as equal, so without the isNull test a change from unset to empty
// would be lost.
void VornixMobileApp::assign(QString& member, const QString& value)
{
    // Unset (null) and empty are different states of a session field.
    if (member == value && member.isNull() == value.isNull())
        return;
    member = value;
    emit sessionChanged();
}

void VornixMobileApp::setPhpPath(const QString& v) { assign(m_phpPath, v); }
void VornixMobileApp::setPhpPathWithoutCompany(const QString& v) { assign(m_phpPathWithoutCompany, v); }
void VornixMobileApp::setErrorPHPPath(const QString& v) { assign(m_errorPHPPath, v); }
void VornixMobileApp::setErrorPHPPathWithoutCompany(const QString& v) { assign(m_errorPHPPathWithoutCompany, v); }
void VornixMobileApp::setPathForImg(const QString& v) { assign(m_pathForImg, v); }
void VornixMobileApp::setLoginName(const QString& v) { assign(m_loginName, v); }
void VornixMobileApp::setTimezoneOffset(const QString& v) { assign(m_timezoneOffset, v); }

void VornixMobileApp::setPosition(double latitude, double longitude)
{
    // With the default of 6 digits 52.123456 would become 52.1235; 15 significant digits keep the
    // position's precision.
    m_latitude = QString::number(latitude, 'g', 15);
    m_longitude = QString::number(longitude, 'g', 15);
    emit sessionChanged();
}

Mobile_LoggingAlert* VornixMobileApp::makeAlert()
{
    auto* alert = new Mobile_LoggingAlert([this](const RequestFault& fault) { reportFault(fault); }, this);
    m_alerts.append(alert);
    connect(alert, &Mobile_LoggingAlert::openChanged, this, &VornixMobileApp::openAlertsChanged);
    // An alert can be destroyed while open, which changes the list just as closing it does.
    connect(alert, &QObject::destroyed, this, &VornixMobileApp::openAlertsChanged);
    return alert;
}

Mobile_LoggingAlert* VornixMobileApp::createAlert() { return makeAlert(); }

QList<QObject*> VornixMobileApp::openAlerts() const
{
    QList<QObject*> result;
    for (const auto& alert : m_alerts) {
        if (alert && alert->isOpen())
            result.append(alert.data());
    }
    return result;
}

void VornixMobileApp::showBusyCursor()
{
    // Busy is a flag, not a count: a single closeBusyCursor ends it however many calls showed it.
    if (m_busy)
        return;
    m_busy = true;
    emit busyChanged();
}

void VornixMobileApp::closeBusyCursor()
{
    if (!m_busy)
        return;
    m_busy = false;
    emit busyChanged();
}

void VornixMobileApp::handleRequestFault(const RequestFault& fault)
{
    // A failed request brings no answer whose handler would close the indicator, so it is closed
    // here.
    closeBusyCursor();
    m_alert->showError(this, fault);
}

void VornixMobileApp::reportFault(const RequestFault& fault)
{
    // Without a configuration there is nowhere to report to.
    if (m_errorPHPPath.isEmpty())
        return;
    // Faults of the report itself are ignored; handling them would open another alert and could
    // start the next report.
    m_requests->post(QUrl(m_errorPHPPath), FaultReport::fields(fault), this, {}, RequestClient::Faults::Ignore);
}

void VornixMobileApp::showSnackbar(const QString& text)
{
    emit snackbarRequested(text);
}

void VornixMobileApp::doLogOut()
{
    // If views are popped, the first view is activated inside this call, while the paths and the
    // key are still those of the old session.
    m_viewStack->popToFirst();
    setPhpPath(m_phpPathWithoutCompany);
    setErrorPHPPath(m_errorPHPPathWithoutCompany);
    // Nothing reads them before the next sign-in sets them again; a handed-on phone keeps no secret.
    m_password = QString();
    // QString() gives the null state, which stands for unset, not just an empty text.
    m_authenticationKey = QString();
    // Sent last, so listeners find the stack, the paths and the secrets already reset.
    emit loggedOut();
}

void VornixMobileApp::askToLogOut()
{
    // The answer comes later, so the callback holds a QPointer and does nothing once the
    // application object is gone.
    m_alert->ask(tr("Do you want to log out?"), tr("Log Out"), [guard = QPointer<VornixMobileApp>(this)] {
        if (guard)
            guard->doLogOut();
    });
}

void VornixMobileApp::applyStartupParameters(const QStringList& arguments)
{
    static const QString prefix = QStringLiteral("--timezoneOffset=");
    QString given;
    // The last matching argument wins, and one with nothing after the equals sign counts as not
    // given.
    for (const QString& arg : arguments) {
        if (arg.startsWith(prefix))
            given = arg.mid(prefix.size());
    }
    setTimezoneOffset(given.isEmpty() ? deviceTimezoneOffset() : given);
}

QString VornixMobileApp::deviceTimezoneOffset()
{
    const int secondsEastOfUtc = Clock::instance().now().offsetFromUtc();
    // Minutes with the sign turned, positive west of UTC: two hours east is 7200 seconds and gives
    // "-120", five hours west gives "300".
    return QString::number(-secondsEastOfUtc / 60);
}

void VornixMobileApp::applyWindowWidth(int width)
{
    // Only crossing 768 matters: going from 800 to 900 signals nothing, from 800 to 700 changes 50
    // to 25.
    const int height = width >= 768 ? 50 : 25;
    if (height == m_calendarCellHeight)
        return;
    m_calendarCellHeight = height;
    emit sessionChanged();
}

void VornixMobileApp::startPositionUpdates()
{
    if (m_position)
        return;
    m_position = QGeoPositionInfoSource::createDefaultSource(this);
    // Where the platform has no position source, m_position stays null and a later call tries
    // again.
    if (!m_position)
        return;
    connect(m_position, &QGeoPositionInfoSource::positionUpdated, this,
        [this](const QGeoPositionInfo& info) { setPosition(info.coordinate().latitude(), info.coordinate().longitude()); });
    m_position->startUpdates();
}

QUrl VornixMobileApp::viewSource(const QString& view) const
{
    // Filled by one scan at the first call and kept for the life of the process.
    static QHash<QString, QUrl> sources;
    if (sources.isEmpty()) {
        QDirIterator it(QStringLiteral(":/Vornix/qml"), { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The key is the file name without folder or suffix, so view names must be unique
            // across the folders. The path starts with a colon, so putting "qrc" before it gives a
            // full qrc URL.
            sources.insert(QFileInfo(path).baseName(), QUrl(QStringLiteral("qrc") + path));
        }
    }
    // A name without a QML file gets the PendingView page instead of an empty URL.
    return sources.value(view, QUrl(QStringLiteral("qrc:/Vornix/qml/core/PendingView.qml")));
}
