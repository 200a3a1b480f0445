#pragma once

#include "ManagerRequests.h"
#include "ManagerViewBase.h"
#include "xml/ElementListModel.h"

#include <QtQml/qqmlregistration.h>

// The manager's home: the timesheets waiting under one status, ticks, bulk approval and rejection.
class MainManagerApplication : public ManagerViewBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(MainManagerApplicationLogic)
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QString viewState READ viewState NOTIFY changed)
    Q_PROPERTY(QString timesheetSummary READ timesheetSummary NOTIFY changed)
    Q_PROPERTY(bool showButtonContainer READ showButtonContainer NOTIFY changed)
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(QString managerName READ managerName NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* timesheets READ timesheetsModel CONSTANT)
    Q_PROPERTY(QString listEmptyTitle READ listEmptyTitle NOTIFY changed)
    Q_PROPERTY(QString listEmptyHint READ listEmptyHint NOTIFY changed)
public:
    static inline const QString StateDefault = QStringLiteral("default");
    static inline const QString StateMain = QStringLiteral("main");

    explicit MainManagerApplication(VornixMobileApp& app, QObject* parent = nullptr);

    [[nodiscard]] QString viewState() const { return m_viewState; }
    [[nodiscard]] QString timesheetSummary() const { return m_timesheetSummary; }
    // A load of the list failed: the screen says so and offers retryLoad instead of a spinner.
    [[nodiscard]] bool canRetry() const { return m_loadFailed; }
    [[nodiscard]] bool showButtonContainer() const { return m_showButtonContainer; }
    [[nodiscard]] bool hasStatus() const { return !m_selectedStatus.isNull(); }
    [[nodiscard]] QString statusTitle() const { return m_selectedStatus.childText(QStringLiteral("title")); }
    [[nodiscard]] QString managerName() const;
    // What an empty list of the chosen status says, and where to look instead.
    [[nodiscard]] QString listEmptyTitle() const { return hasStatus() ? tr("No timesheets under this status.") : QString(); }
    [[nodiscard]] QString listEmptyHint() const
    {
        return hasStatus() ? tr("Tap Status to see the timesheets of another status, or Refresh to look again.") : QString();
    }
    [[nodiscard]] ElementListModel* timesheetsModel() const { return m_timesheets; }
    [[nodiscard]] XmlRecord userDataObj() const { return m_userDataObj; }
    [[nodiscard]] XmlRecordList timesheetList() const { return m_timesheets->records(); }
    [[nodiscard]] XmlRecordList timesheetStatuses() const { return m_timesheetStatuses; }
    [[nodiscard]] XmlRecord selectedStatus() const { return m_selectedStatus; }
    [[nodiscard]] XmlRecordList alertList() const { return m_alertList; }
    [[nodiscard]] XmlRecordList notificationList() const { return m_notificationList; }
    // A period date of a row: the server's date text in the list's format, or as sent when unreadable.
    [[nodiscard]] static QString formatPeriodDate(const QString& dateText);
    // The note after a status change went through: "2 timesheets approved", "1 timesheet rejected".
    [[nodiscard]] static QString statusChangedText(const QString& status, int count);

    Q_INVOKABLE void getTimesheetByStatus();
    // The refresh control: the list of the status, or the statuses while none is chosen yet.
    Q_INVOKABLE void doRefresh();
    Q_INVOKABLE void retryLoad();
    Q_INVOKABLE void approveSelectedTimesheets();
    Q_INVOKABLE void rejectSelectedTimesheets(const QString& reason);
    Q_INVOKABLE void showSetStatus();
    Q_INVOKABLE void itemDetail(const QVariant& record);
    // "All" or "None".
    Q_INVOKABLE void setTimesheetSelection(const QString& command);
    // The approve button: the notifications check first.
    Q_INVOKABLE void getNotifications();
    // A row's check box: ticks or unticks its record and shows or hides the buttons.
    void processTimesheetCheck(const XmlRecord& record, bool ticked);

    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;
    [[nodiscard]] QString openRowKey() const override { return m_openedTimesheetId; }
    // The row of the timesheet with this id, when the list holds it.
    bool openRow(const QString& timesheetId) override;

    void handleStatuses(const ServerAnswer& answer);
    void handleTimesheetList(const ServerAnswer& answer);
    void handleNotifications(const ServerAnswer& answer);
    void handleStatusUpdate(const ServerAnswer& answer);

signals:
    void changed();

private:
    void getTimesheetStatus();
    void updateStatus(const QString& status, const QString& reason);
    [[nodiscard]] QList<ManagerRequests::Pick> ticked() const;
    void setButtonsShown(bool shown);
    void loadFailed();
    // Callers emit changed() themselves; a new state also guards against the rest of a double tap.
    void setViewState(const QString& state);

    ElementListModel* m_timesheets;
    XmlRecord m_userDataObj;
    XmlRecordList m_timesheetStatuses;
    XmlRecord m_selectedStatus;
    XmlRecordList m_alertList;
    XmlRecordList m_notificationList;
    QString m_viewState = StateDefault;
    // The status change on its way and how many timesheets it names.
    QString m_statusSent;
    int m_statusSentCount = 0;
    QString m_timesheetSummary;
    bool m_showButtonContainer = false;
    bool m_loadFailed = false;
    // The timesheet whose review the list opened last.
    QString m_openedTimesheetId;
};
