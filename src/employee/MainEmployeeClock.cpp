/*
 * Runs clocking in and out and the server clock shown beside it. checkCurrentClockIn() derives the
 * clock state from the loaded assignment, and one timer redraws the time each second while another
 * asks the server for its time each minute. The answer is kept as an offset, m_serverOffsetMs,
 * from which updateTime() computes both the shown time and the time since clock-in.
 * doClockInOutProcess() chooses between clocking out, clocking in at once and asking for the
 * popup, and a successful clock request reloads the assignment. The selected projects live here,
 * in m_selectProject, until doClockIn() sends them.
 */
#include "MainEmployeePM.h"

#include "EmployeeRequests.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "net/RequestClient.h"
#include "core/ResponseEnvelope.h"
#include "net/ScriptCatalogue.h"
#include "periods/Clock.h"
#include "periods/DisplayFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

void MainEmployeePM::checkCurrentClockIn()
{
    const XmlRecord clockIn = m_userDataObj.child(QStringLiteral("clockIn"));
    m_currentlyClockedIn = clockIn.childText(QStringLiteral("clockedIn")) == QLatin1String("yes");
    // Both conditions are needed: an editable timesheet and clock entry, compared without regard
    // to case.
    m_canClock = m_canEdit && m_assignmentHoursEntry.toLower() == QLatin1String("clock");
    // The two-argument arg() fills both places in one pass, so an assignment name that contains
    // "%2" is not itself replaced.
    m_clockedInTxt = m_currentlyClockedIn
        ? tr("Clocked in for %1 as of %2").arg(clockIn.childText(QStringLiteral("assignment")), clockIn.childText(QStringLiteral("time")))
        : tr("Touch to Clock In");
    m_clockInOutLbl = m_currentlyClockedIn ? tr("Clock Out") : tr("Clock In");
    m_clockInMoment = m_currentlyClockedIn ? clockInMoment(clockIn.childText(QStringLiteral("time"))) : QDateTime();
    notifyChanged();
    updateTime();
}

void MainEmployeePM::stopClockTimers()
{
    // The loop holds the addresses of the members so that it can null them after deletion; a
    // second call then finds nothing to do.
    for (QTimer** timer : { &m_timeUpdateTimer, &m_timeSynchTimer }) {
        if (*timer) {
            (*timer)->stop();
            delete *timer;
            *timer = nullptr;
        }
    }
}

void MainEmployeePM::startClockTimers()
{
    // Expects no timers to be held. The members are overwritten, and an earlier pair would go on
    // ticking as children of this object, so stopClockTimers() comes first on a restart.
    m_timeUpdateTimer = new QTimer(this);
    m_timeUpdateTimer->setInterval(1000);
    connect(m_timeUpdateTimer, &QTimer::timeout, this, &MainEmployeePM::updateTime);
    m_timeUpdateTimer->start();
    m_timeSynchTimer = new QTimer(this);
    m_timeSynchTimer->setInterval(60000);
    connect(m_timeSynchTimer, &QTimer::timeout, this, &MainEmployeePM::synchTime);
    m_timeSynchTimer->start();
}

void MainEmployeePM::synchTime()
{
    // The clock display is a courtesy: no busy indicator, and a lost answer only keeps the last offset.
    m_app.requests()->post(QUrl(m_phpPath + ScriptCatalogue::scriptFor(QStringLiteral("getServerTime"))), EmployeeRequests::serverTime(m_app),
        this, [this](const ServerAnswer& answer) { handleServerTime(answer); }, RequestClient::Faults::Ignore);
}

void MainEmployeePM::handleServerTime(const ServerAnswer& answer)
{
    bool ok = false;
    const qint64 serverMs = answer.root.childText(QStringLiteral("time")).trimmed().toLongLong(&ok);
    if (!ok)
        return;
    // Device time minus server time: a device 5 seconds ahead gives 5000, which updateTime()
    // subtracts again. An unreadable answer has returned above and leaves the earlier offset in
    // force.
    m_serverOffsetMs = Clock::instance().now().toMSecsSinceEpoch() - serverMs;
    m_haveServerTime = true;
    updateTime();
}

QDateTime MainEmployeePM::clockInMoment(const QString& text)
{
    static const QRegularExpression usual(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*([ap]m)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?\\s*$"));
    if (const QRegularExpressionMatch m = usual.match(text); m.hasMatch()) {
        const int hour12 = m.captured(4).toInt();
        // The pattern lets any two digits through, so 0 and 13 are refused here; otherwise the
        // modulo below would turn 13 into 1.
        if (hour12 < 1 || hour12 > 12)
            return {};
        const bool pm = m.captured(6).toLower() == QLatin1String("pm");
        const QDate date(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        // Taking the hour modulo 12 first puts both twelves right: 12:05am gives 0:05, 12:30pm
        // gives 12:30, and 3:15pm gives 15:15.
        const QTime time(hour12 % 12 + (pm ? 12 : 0), m.captured(5).toInt());
        return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
    }
    if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // The seconds are optional in the pattern; when absent the capture is empty and toInt()
        // gives 0.
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
    }
    return {};
}

QString MainEmployeePM::elapsedText(const QDateTime& from, const QDateTime& now)
{
    if (!from.isValid() || !now.isValid())
        return {};
    const qint64 minutes = from.secsTo(now) / 60;
    // Whole minutes only, the rest is cut off: 119 seconds count as 1. Exactly 1440 minutes are
    // still shown, while 1441 or a clock-in a minute or more ahead of now gives an empty text.
    if (minutes < 0 || minutes > 24 * 60)
        return {};
    return DisplayFormat::duration(minutes);
}

QString MainEmployeePM::serverTimeText(const QDateTime& serverNow)
{
    QString text = QLocale::c().toString(serverNow.toLocalTime().time(), QStringLiteral("hh:mm:ss AP"));
    // Only the hour's leading zero goes: "09:05:07 AM" becomes "9:05:07 AM", and "12:05:07 AM"
    // stays as it is.
    if (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    return text;
}

void MainEmployeePM::updateTime()
{
    const QDateTime serverNow = QDateTime::fromMSecsSinceEpoch(Clock::instance().now().toMSecsSinceEpoch() - m_serverOffsetMs);
    // Until the server has answered once, the text already held is kept, so the device's own time
    // is not shown as the server's.
    const QString text = m_haveServerTime ? serverTimeText(serverNow) : m_serverTime;
    const QString elapsed = m_currentlyClockedIn ? elapsedText(m_clockInMoment, serverNow) : QString();
    if (text == m_serverTime && elapsed == m_clockedInFor)
        return;
    m_serverTime = text;
    m_clockedInFor = elapsed;
    emit serverTimeChanged();
}

void MainEmployeePM::doClockInOutProcess()
{
    if (!m_canClock)
        return;
    if (m_currentlyClockedIn) {
        doClockOut();
        return;
    }
    // The popup is skipped only when it would have nothing to ask: a single "Normal" hour type and
    // no project categories.
    if (onlyNormalHourType() && m_projectCategories.isEmpty()) {
        doClockIn(m_hourTypes->recordAt(0));
        return;
    }
    emit clockInPopupRequested();
}

bool MainEmployeePM::onlyNormalHourType() const
{
    return m_hourTypes->rowCount() == 1 && m_hourTypes->recordAt(0).childText(QStringLiteral("type")) == QLatin1String("Normal");
}

void MainEmployeePM::doClockIn(const XmlRecord& hourType)
{
    QStringList projectIds;
    // Adds an id for each slot, chosen or not, so that the position in the list keeps matching the
    // category.
    for (const XmlRecord& project : m_selectProject)
        projectIds.append(project.childText(QStringLiteral("projectId")));
    send(QStringLiteral("employeeClockIn"),
        EmployeeRequests::clockIn(m_app, m_selectedAssignment.childText(QStringLiteral("assignmentId")), projectIds,
            hourType.childText(QStringLiteral("id"))),
        &MainEmployeePM::handleEmployeeClockIn, &MainEmployeePM::rereadAssignmentAfterFault);
}

void MainEmployeePM::doClockInWithRow(int hourTypeRow)
{
    const XmlRecord hourType = m_hourTypes->recordAt(hourTypeRow);
    if (hourType.isNull())
        return;
    doClockIn(hourType);
}

void MainEmployeePM::doClockOut()
{
    send(QStringLiteral("employeeClockOut"), EmployeeRequests::clockOut(m_app, QString::number(m_currentAssignmentId)),
        &MainEmployeePM::handleEmployeeClockOut, &MainEmployeePM::rereadAssignmentAfterFault);
}

void MainEmployeePM::handleEmployeeClockIn(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    m_app.alert()->error(
        tr("You have successfully clocked in to assignment %1.").arg(answer.root.childText(QStringLiteral("assignment"))), tr("Clock In Success"));
    // Reloads the assignment so that the clock state comes from the server instead of being
    // guessed from this answer.
    getAssignmentInfo(m_currentAssignmentId);
}

void MainEmployeePM::handleEmployeeClockOut(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    m_app.alert()->error(tr("You have successfully clocked out from assignment %1.").arg(answer.root.childText(QStringLiteral("assignment"))),
        tr("Clock Out Success"));
    getAssignmentInfo(m_currentAssignmentId);
}

XmlRecord MainEmployeePM::selectedProject(int category) const
{
    return category >= 1 && category <= 3 ? m_selectProject[category - 1] : XmlRecord();
}

// Capped at 3, the number of slots in m_selectProject; a fourth category is not offered.
int MainEmployeePM::projectCategoryCount() const { return int(qMin<qsizetype>(3, m_projectCategories.size())); }

QString MainEmployeePM::categoryName(int category) const { return m_projectCategories.value(category - 1).categoryName; }

QAbstractItemModel* MainEmployeePM::projectsModel(int category) const { return m_projectModels.value(category - 1); }

int MainEmployeePM::projectRow(int category) const
{
    const XmlRecord held = selectedProject(category);
    // Gives -1 both when nothing is chosen and when the held project is not in the category's
    // present list.
    return held.isNull() ? -1 : int(m_projectCategories.value(category - 1).projects.indexOf(held));
}

QString MainEmployeePM::chooseProject(int category, int row)
{
    if (category < 1 || category > 3)
        return {};
    // value() returns an empty record for a row or category outside the lists, so a bad row leaves
    // the earlier choice untouched and gives an empty name.
    const XmlRecord project = m_projectCategories.value(category - 1).projects.value(row);
    if (project.isNull())
        return {};
    m_selectProject[category - 1] = project;
    return project.childText(QStringLiteral("projectName"));
}
