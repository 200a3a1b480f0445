/*
 * Shows the statuses to choose from, hands the touched one back through the view stack, and can
 * load the list anew. Activation takes the current status and the list from the view data, while a
 * refresh replaces just the list. Leaving by touch or by Back runs through one method, which lets
 * only the first call pop.
 */
#include "SetTimesheetStatusView.h"

#include "ManagerRequests.h"
#include "core/ResponseEnvelope.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"

SetTimesheetStatusView::SetTimesheetStatusView(VornixMobileApp& app, QObject* parent)
    : ManagerViewBase(app, parent)
    , m_statusList(new ElementListModel({ QStringLiteral("status"), QStringLiteral("title"), QStringLiteral("clock") }, this))
{
}

void SetTimesheetStatusView::onActivated(const std::optional<QVariant>& returned)
{
    Q_UNUSED(returned)
    copyServerPath();
    // Position 0 holds the chosen status, position 1 the status records; a missing position reads
    // as an empty value.
    const QVariantList data = viewData().toList();
    m_selectedStatus = data.value(0).value<XmlRecord>();
    m_statusList->setRecords(data.value(1).value<XmlRecordList>());
    emit changed();
}

bool SetTimesheetStatusView::isCurrent(const QVariant& status) const
{
    const XmlRecord r = status.value<XmlRecord>();
    return !r.isNull() && !m_selectedStatus.isNull()
        && r.childText(QStringLiteral("status")) == m_selectedStatus.childText(QStringLiteral("status"));
}

void SetTimesheetStatusView::selectTimesheetStatus(bool load, const QVariant& status)
{
    // A second touch while the slide runs must not pop the list too.
    if (m_left || !viewStack() || viewStack()->topPresenter() != this)
        return;
    m_left = true;
    m_selectedStatus = status.value<XmlRecord>();
    m_doLoadTimesheet = load;
    // Without the load flag an invalid QVariant goes back, so the receiver can tell leaving from
    // choosing.
    viewStack()->pop(m_doLoadTimesheet ? QVariant::fromValue(m_selectedStatus) : QVariant(), ViewStack::SlideRight);
}

bool SetTimesheetStatusView::onBack()
{
    selectTimesheetStatus(false, QVariant::fromValue(m_selectedStatus));
    return true;
}

void SetTimesheetStatusView::refreshTimesheet()
{
    send(QStringLiteral("getManagerTimesheetStatuses"), ManagerRequests::statuses(m_app),
        [this](const ServerAnswer& a) { handleStatuses(a); });
}

void SetTimesheetStatusView::handleStatuses(const ServerAnswer& answer)
{
    // A refused answer leaves the list as it was.
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    m_statusList->setRecords(answer.root.all(QStringLiteral("statuses/status")));
    emit changed();
}
