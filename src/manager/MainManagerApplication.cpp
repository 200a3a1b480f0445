/*
 * Runs the manager's list as a chain of requests: the statuses come first, their handler picks a
 * status and asks for its timesheets, and that answer fills the model and switches to the main
 * state. Ticks live in the records themselves, and bulk requests collect them from there when they
 * are sent. Approval by button passes the notifications check, which either approves at once or
 * opens a view whose accepting answer comes back through onActivated. An accepted status change
 * starts the chain again from the statuses.
 */
#include "MainManagerApplication.h"

#include "core/AppConstants.h"
#include "core/RereadAfterFault.h"
#include "core/ResponseEnvelope.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "instruments/CreationTimeManager.h"
#include "periods/DisplayFormat.h"

namespace {
// The child text that holds a row's tick. A record without it counts as unticked, since only
// "true" is looked for.
const QString Select = QStringLiteral("select");
const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");
}

MainManagerApplication::MainManagerApplication(VornixMobileApp& app, QObject* parent)
    : ManagerViewBase(app, parent)
    , m_timesheets(new ElementListModel({ QStringLiteral("timesheetId"), QStringLiteral("name"), QStringLiteral("assignmentTitle"),
                                            QStringLiteral("startDate"), QStringLiteral("endDate"), QStringLiteral("regularHours"),
                                            QStringLiteral("overtimeHours"), QStringLiteral("billableExpenses"), QStringLiteral("clockedIn"),
                                            QStringLiteral("clockedTimeFormatted"), Select },
          this))
{
}

QString MainManagerApplication::managerName() const { return m_userDataObj.pathText(QStringLiteral("manager/userFullName")); }

QString MainManagerApplication::formatPeriodDate(const QString& dateText) { return DisplayFormat::dateText(dateText); }

// Without a returned value the view starts afresh from its view data. Otherwise a status record
// changes the selection, the accept answer approves the ticked timesheets, and other values change
// nothing here.
void MainManagerApplication::onActivated(const std::optional<QVariant>& returned)
{
    if (!returned.has_value()) {
        // The path must be copied before getTimesheetStatus, because send() builds its address
        // from the copy.
        copyServerPath();
        m_userDataObj = viewData().value<XmlRecord>();
        emit changed();
        getTimesheetStatus();
        return;
    }
    const QVariant& value = *returned;
    // The exact type is required, so a text that could merely be converted to a record still
    // reaches the accept test below.
    if (value.canConvert<XmlRecord>() && value.typeId() == qMetaTypeId<XmlRecord>()) {
        const XmlRecord status = value.value<XmlRecord>();
        if (!status.isNull()) {
            m_selectedStatus = status;
            // The request first: the view's bindings run while it is on its way.
            getTimesheetStatus();
            emit changed();
        }
    } else if (value.typeId() == QMetaType::QString && value.toString() == AppConstants::ANSWER_ACCEPT) {
        approveSelectedTimesheets();
    }
}

void MainManagerApplication::setViewState(const QString& state)
{
    if (m_viewState == state)
        return;
    m_viewState = state;
    viewStateChanged();
}

bool MainManagerApplication::onBack()
{
    // The manager's home is the first view after sign-in: leaving it is signing out, never by accident.
    m_app.askToLogOut();
    return true;
}

// First half of a load; handleStatuses goes on with getTimesheetByStatus. Both halves report a
// fault to loadFailed.
void MainManagerApplication::getTimesheetStatus()
{
    send(QStringLiteral("getManagerTimesheetStatuses"), ManagerRequests::statuses(m_app),
        [this](const ServerAnswer& a) { handleStatuses(a); }, [this](const RequestFault&) { loadFailed(); });
}

void MainManagerApplication::getTimesheetByStatus()
{
    send(QStringLiteral("getManagerTimesheetList"),
        ManagerRequests::timesheetList(m_app, m_selectedStatus.childText(QStringLiteral("status"))),
        [this](const ServerAnswer& a) { handleTimesheetList(a); }, [this](const RequestFault&) { loadFailed(); });
}

void MainManagerApplication::loadFailed()
{
    // A list that could not be read is not shown as if it were the server's.
    m_loadFailed = true;
    setViewState(StateDefault);
    m_showButtonContainer = false;
    emit changed();
}

// Starts from the statuses whichever half failed. A status already chosen survives, because
// handleStatuses fills only an empty selection.
void MainManagerApplication::retryLoad()
{
    m_loadFailed = false;
    emit changed();
    getTimesheetStatus();
}

void MainManagerApplication::doRefresh()
{
    if (m_selectedStatus.isNull())
        getTimesheetStatus();
    else
        getTimesheetByStatus();
}

// The position is the index in the whole list, not among the ticked rows: ticks on the first and
// third rows give positions 0 and 2.
QList<ManagerRequests::Pick> MainManagerApplication::ticked() const
{
    QList<ManagerRequests::Pick> picks;
    const XmlRecordList& records = m_timesheets->records();
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).childText(Select) == True)
            picks.append({ i, records.at(i).childText(QStringLiteral("timesheetId")) });
    }
    return picks;
}

void MainManagerApplication::getNotifications()
{
    send(QStringLiteral("showValidManagerNotifications"), ManagerRequests::notifications(m_app, ticked()),
        [this](const ServerAnswer& a) { handleNotifications(a); });
}

void MainManagerApplication::approveSelectedTimesheets() { updateStatus(ManagerRequests::Approved, QString()); }

void MainManagerApplication::rejectSelectedTimesheets(const QString& reason)
{
    // The reason is kept as a draft before the request leaves and is cleared only when
    // handleStatusUpdate accepts the answer, so a failed rejection does not lose it.
    setReasonDraft(reason);
    updateStatus(ManagerRequests::Rejected, reason);
}

void MainManagerApplication::updateStatus(const QString& status, const QString& reason)
{
    // Both values are remembered for the note to the user, as handleStatusUpdate words it from
    // them and not from the answer.
    m_statusSent = status;
    m_statusSentCount = int(ticked().size());
    send(QStringLiteral("managerUpdateStatus"), ManagerRequests::updateStatus(m_app, ticked(), status, reason, true),
        [this](const ServerAnswer& a) { handleStatusUpdate(a); }, RereadAfterFault::handler(m_app, this, [this] { getTimesheetStatus(); }));
}

void MainManagerApplication::showSetStatus()
{
    viewStack()->push(QStringLiteral("SetTimesheetStatusView"),
        QVariantList { QVariant::fromValue(m_selectedStatus), QVariant::fromValue(m_timesheetStatuses) }, ViewStack::SlideLeft);
}

void MainManagerApplication::itemDetail(const QVariant& record)
{
    const XmlRecord r = record.value<XmlRecord>();
    if (r.isNull())
        return;
    CreationTimeManager::getInstance()->startTimer(viewStack());
    // Remembered so that openRowKey can name this row later.
    m_openedTimesheetId = r.childText(QStringLiteral("timesheetId"));
    viewStack()->push(QStringLiteral("TimeSheetDetailView"),
        QVariantList { QVariant::fromValue(m_timesheets->records()), QVariant::fromValue(m_selectedStatus), QVariant::fromValue(r) },
        ViewStack::SlideLeft);
    // Only handleTimesheetList sets StateMain again, so leaving it here lasts until a list has
    // been read.
    setViewState(StateDefault);
    emit changed();
}

// Opens the first record with this id exactly as a tap would, and returns false when the list
// holds none.
bool MainManagerApplication::openRow(const QString& timesheetId)
{
    for (const XmlRecord& record : m_timesheets->records()) {
        if (record.childText(QStringLiteral("timesheetId")) == timesheetId) {
            itemDetail(QVariant::fromValue(record));
            return true;
        }
    }
    return false;
}

void MainManagerApplication::setTimesheetSelection(const QString& command)
{
    const bool all = command == QLatin1String("All");
    // Any other command leaves the ticks and the buttons as they are.
    if (!all && command != QLatin1String("None"))
        return;
    for (XmlRecord r : m_timesheets->records()) {
        r.setChildText(Select, all ? True : False);
        m_timesheets->refresh(r);
    }
    setButtonsShown(all);
}

void MainManagerApplication::processTimesheetCheck(const XmlRecord& record, bool ticked)
{
    XmlRecord r = record;
    if (r.isNull())
        return;
    r.setChildText(Select, ticked ? True : False);
    m_timesheets->refresh(r);
    const XmlRecordList& records = m_timesheets->records();
    // The whole list is scanned because unticking one row must not hide the buttons while another
    // is still ticked: with two ticks, removing one keeps them shown.
    const bool any = std::any_of(records.cbegin(), records.cend(), [](const XmlRecord& x) { return x.childText(Select) == True; });
    setButtonsShown(any);
}

void MainManagerApplication::setButtonsShown(bool shown)
{
    // Ticking a second row changes nothing here, so the bindings on changed() are not run again.
    if (m_showButtonContainer == shown)
        return;
    m_showButtonContainer = shown;
    emit changed();
}

void MainManagerApplication::handleStatuses(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    m_timesheetStatuses = answer.root.all(QStringLiteral("statuses/status"));
    if (m_timesheetStatuses.isEmpty())
        return;
    // A status chosen earlier stays the very record it was.
    if (m_selectedStatus.isNull())
        m_selectedStatus = m_timesheetStatuses.first();
    // The selection has to be settled before this call, which sends the selected record's status
    // text.
    getTimesheetByStatus();
    emit changed();
}

void MainManagerApplication::handleTimesheetList(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    // The records are replaced before the summary is built, since the summary counts the model's
    // rows: the title "Open" with three rows gives "Open (3)".
    m_timesheets->replaceRecords(answer.root.all(QStringLiteral("timesheets/timesheet")));
    m_timesheetSummary = tr("%1 (%2)").arg(statusTitle(), QString::number(m_timesheets->rowCount()));
    setViewState(StateMain);
    m_loadFailed = false;
    // The ticks were stored in the records just replaced, so the buttons go with them.
    m_showButtonContainer = false;
    emit changed();
}

void MainManagerApplication::handleNotifications(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    const ApprovalCheck check = ApprovalCheck::fromAnswer(answer.root);
    m_alertList = check.alerts;
    m_notificationList = check.notifications;
    // With messages to show, nothing is approved yet: the ticks stay in the records until
    // onActivated receives the accept answer.
    if (check.hasMessages())
        viewStack()->push(QStringLiteral("AlertNotificationView"), check.viewData(), ViewStack::SlideLeft);
    else
        approveSelectedTimesheets();
}

void MainManagerApplication::handleStatusUpdate(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    setReasonDraft({});
    m_app.showSnackbar(statusChangedText(m_statusSent, m_statusSentCount));
    // Rereading the statuses also reloads the list, under the status still selected.
    getTimesheetStatus();
}

QString MainManagerApplication::statusChangedText(const QString& status, int count)
{
    // Anything but Approved is worded as rejected; updateStatus is called with just these two.
    const bool approved = status == ManagerRequests::Approved;
    // Plural forms come from the catalogues (English included): "1 timesheet approved", "2 timesheets approved".
    return approved ? tr("%n timesheet(s) approved", nullptr, count) : tr("%n timesheet(s) rejected", nullptr, count);
}
