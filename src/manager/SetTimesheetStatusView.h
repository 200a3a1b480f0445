#pragma once

#include "ManagerViewBase.h"
#include "xml/ElementListModel.h"

#include <QtQml/qqmlregistration.h>

// The status filter: the server's statuses to choose from; hands back the touched one, or nothing.
class SetTimesheetStatusView : public ManagerViewBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(SetTimesheetStatusViewLogic)
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QAbstractItemModel* statusList READ statusList CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyHint READ emptyHint CONSTANT)
    Q_PROPERTY(QVariant selectedStatus READ selectedStatusValue NOTIFY changed)
public:
    explicit SetTimesheetStatusView(VornixMobileApp& app, QObject* parent = nullptr);

    [[nodiscard]] ElementListModel* statusList() const { return m_statusList; }
    [[nodiscard]] QString emptyTitle() const { return tr("No statuses to choose from"); }
    [[nodiscard]] QString emptyHint() const { return tr("Tap the refresh button to load them again."); }
    [[nodiscard]] XmlRecord selectedStatus() const { return m_selectedStatus; }
    [[nodiscard]] QVariant selectedStatusValue() const { return QVariant::fromValue(m_selectedStatus); }
    [[nodiscard]] XmlRecordList timesheetStatuses() const { return m_statusList->records(); }
    [[nodiscard]] bool doLoadTimesheet() const { return m_doLoadTimesheet; }
    // The status is the one the filter was opened with (same key), so its row can be marked.
    Q_INVOKABLE [[nodiscard]] bool isCurrent(const QVariant& status) const;

    // Keeps the record and the flag, then leaves; the list gets the record only when the flag is set.
    Q_INVOKABLE void selectTimesheetStatus(bool load, const QVariant& status);
    Q_INVOKABLE void refreshTimesheet();

    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;

    void handleStatuses(const ServerAnswer& answer);

signals:
    void changed();

private:
    ElementListModel* m_statusList;
    XmlRecord m_selectedStatus;
    bool m_doLoadTimesheet = false;
    bool m_left = false;
};
