#pragma once

#include "core/RereadRetry.h"
#include "core/ViewPresenter.h"
#include "net/FormFields.h"
#include "periods/CalendarDateField.h"
#include "net/ServerAnswer.h"
#include "xml/ElementListModel.h"
#include "xml/XmlRecord.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QTimer;
class VornixMobileApp;

// The employee home: assignment, pay period and its timesheet, clock state and the views the home opens.
class MainEmployeePM : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QString viewState READ viewState NOTIFY changed)
    Q_PROPERTY(QString currentViewState READ currentViewState NOTIFY changed)
    Q_PROPERTY(QString markedTab READ markedTab NOTIFY changed)
    Q_PROPERTY(bool showCalendar READ showCalendar NOTIFY changed)
    Q_PROPERTY(CalendarDateField* calendar READ calendar NOTIFY changed)
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY changed)
    Q_PROPERTY(QString employeeAssignment READ employeeAssignment NOTIFY changed)
    Q_PROPERTY(QString headerFromTimePeriod READ headerFromTimePeriod NOTIFY changed)
    Q_PROPERTY(QString headerToTimePeriod READ headerToTimePeriod NOTIFY changed)
    Q_PROPERTY(QString headerTimePeriod READ headerTimePeriod NOTIFY changed)
    Q_PROPERTY(QString headerTimePeriodOnTwoLines READ headerTimePeriodOnTwoLines NOTIFY changed)
    Q_PROPERTY(QString tsStatus READ tsStatus NOTIFY changed)
    Q_PROPERTY(QString totalHours READ totalHours NOTIFY changed)
    Q_PROPERTY(QString totalExpenses READ totalExpenses NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool canUnsubmit READ canUnsubmit NOTIFY changed)
    Q_PROPERTY(bool showPlusIcon READ showPlusIcon NOTIFY changed)
    // The status panel: a timesheet of the period is shown, and which of its actions it offers.
    Q_PROPERTY(bool hasTimesheet READ hasTimesheet NOTIFY changed)
    Q_PROPERTY(bool offersSubmit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool offersUnsubmit READ offersUnsubmit NOTIFY changed)
    Q_PROPERTY(bool offersTimesheetAction READ offersTimesheetAction NOTIFY changed)
    Q_PROPERTY(bool canShowExpense READ canShowExpense NOTIFY changed)
    Q_PROPERTY(bool canClock READ canClock NOTIFY changed)
    Q_PROPERTY(bool currentlyClockedIn READ currentlyClockedIn NOTIFY changed)
    Q_PROPERTY(bool isClockAssignment READ isClockAssignment NOTIFY changed)
    Q_PROPERTY(bool listenersReady READ listenersReady NOTIFY changed)
    Q_PROPERTY(QString clockedInTxt READ clockedInTxt NOTIFY changed)
    Q_PROPERTY(QString clockInOutLbl READ clockInOutLbl NOTIFY changed)
    Q_PROPERTY(QString serverTime READ serverTime NOTIFY serverTimeChanged)
    Q_PROPERTY(QString clockedInFor READ clockedInFor NOTIFY serverTimeChanged)
    Q_PROPERTY(QString assignmentHoursEntry READ assignmentHoursEntry NOTIFY changed)
    Q_PROPERTY(int weekOffset READ weekOffset NOTIFY changed)
    Q_PROPERTY(QString assignmentWeekType READ assignmentWeekType NOTIFY changed)
    Q_PROPERTY(int submitTimesheet READ submitTimesheet NOTIFY changed)
    Q_PROPERTY(QString newNote READ newNote NOTIFY changed)
    // What was typed into the note popup, kept until the server took it (the popup opens with it).
    Q_PROPERTY(QString noteDraft READ noteDraft NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* timesheetDetail READ timesheetDetailModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* timesheetNotes READ notesModel CONSTANT)
    // What an empty day list or note list says is missing, and what to do about it.
    Q_PROPERTY(QString daysEmptyTitle READ daysEmptyTitle NOTIFY changed)
    Q_PROPERTY(QString daysEmptyHint READ daysEmptyHint NOTIFY changed)
    Q_PROPERTY(QString notesEmptyTitle READ notesEmptyTitle NOTIFY changed)
    Q_PROPERTY(QString notesEmptyHint READ notesEmptyHint NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* hourTypes READ hourTypesModel CONSTANT)
    Q_PROPERTY(int projectCategoryCount READ projectCategoryCount NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(RereadRetry* rereadRetry READ rereadRetry CONSTANT)
public:
    static inline const QString StateDefault = QStringLiteral("default");
    static inline const QString StateDetail = QStringLiteral("detail");
    static inline const QString StateSetTime = QStringLiteral("setTime");
    static inline const QString StateShowNotes = QStringLiteral("showNotes");
    static inline const QString NoTimesheetStatus = QStringLiteral(QT_TR_NOOP("Touch to Create a Timesheet"));

    struct ProjectCategory {
        QString categoryName;
        XmlRecordList projects;
    };

    explicit MainEmployeePM(VornixMobileApp& app, QObject* parent = nullptr);
    ~MainEmployeePM() override;

    // Screen state.
    [[nodiscard]] QString viewState() const { return m_viewState; }
    [[nodiscard]] QString currentViewState() const { return m_currentViewState; }
    [[nodiscard]] QString markedTab() const { return m_markedTab; }
    [[nodiscard]] bool showCalendar() const { return m_showCalendar; }
    [[nodiscard]] CalendarDateField* calendar() const { return m_calendar; }
    [[nodiscard]] bool listenersReady() const { return m_listenersReady; }

    // Assignment and period.
    [[nodiscard]] XmlRecordList assignmentDataObj() const { return m_assignmentDataObj; }
    [[nodiscard]] XmlRecord selectedAssignment() const { return m_selectedAssignment; }
    [[nodiscard]] qint64 currentAssignmentId() const { return m_currentAssignmentId; }
    [[nodiscard]] XmlRecord userDataObj() const { return m_userDataObj; }
    [[nodiscard]] XmlRecord timesheetDataObj() const { return m_timesheetDataObj; }
    [[nodiscard]] QList<QDateTime> seltimeperiod() const { return m_seltimeperiod; }
    [[nodiscard]] QDateTime selectedDate() const { return m_selectedDate; }
    [[nodiscard]] int weekOffset() const { return m_weekOffset; }
    [[nodiscard]] QString assignmentWeekType() const { return m_assignmentWeekType; }
    [[nodiscard]] QString assignmentHoursEntry() const { return m_assignmentHoursEntry; }
    [[nodiscard]] bool isClockAssignment() const { return m_assignmentHoursEntry == QLatin1String("Clock"); }

    // Timesheet figures.
    [[nodiscard]] QString employeeName() const { return m_employeeName; }
    [[nodiscard]] QString employeeAssignment() const { return m_employeeAssignment; }
    [[nodiscard]] QString headerFromTimePeriod() const { return m_headerFrom; }
    [[nodiscard]] QString headerToTimePeriod() const { return m_headerTo; }
    [[nodiscard]] QString headerTimePeriod() const { return m_headerTimePeriod; }
    // The same range broken after its joining word, for a bar too narrow for one line.
    [[nodiscard]] QString headerTimePeriodOnTwoLines() const
    {
        if (m_headerFrom.isEmpty())
            return {};
        return tr("%1 to %2").arg(m_headerFrom, QLatin1Char('\n') + m_headerTo).replace(QLatin1String(" \n"), QLatin1String("\n"));
    }
    [[nodiscard]] QString tsStatus() const { return m_tsStatus; }
    [[nodiscard]] QString totalHours() const { return m_totalHours; }
    [[nodiscard]] QString totalExpenses() const { return m_totalExpenses; }
    [[nodiscard]] bool canEdit() const { return m_canEdit; }
    [[nodiscard]] bool canUnsubmit() const { return m_canUnsubmit; }
    [[nodiscard]] bool showPlusIcon() const { return m_showPlusIcon; }
    [[nodiscard]] bool hasTimesheet() const { return !m_showPlusIcon && !m_tsStatus.isEmpty(); }
    [[nodiscard]] QString daysEmptyTitle() const;
    [[nodiscard]] QString daysEmptyHint() const;
    [[nodiscard]] QString notesEmptyTitle() const;
    [[nodiscard]] QString notesEmptyHint() const;
    [[nodiscard]] bool offersUnsubmit() const { return m_canUnsubmit && !m_canEdit; }
    // An approved timesheet offers none, so the panel keeps no room for one.
    [[nodiscard]] bool offersTimesheetAction() const { return hasTimesheet() && (m_canEdit || offersUnsubmit()); }
    [[nodiscard]] bool canShowExpense() const { return m_canShowExpense; }
    [[nodiscard]] XmlRecordList timesheetDetail() const { return m_timesheetDetail->records(); }
    [[nodiscard]] XmlRecordList timesheetNotesXML() const { return m_notes->records(); }
    [[nodiscard]] XmlRecordList expenseBlocksData() const { return m_expenseBlocksData; }
    [[nodiscard]] XmlRecordList expenseAttachments() const { return m_expenseAttachments; }
    [[nodiscard]] XmlRecordList projectTypes() const { return m_projectTypes; }
    [[nodiscard]] XmlRecordList expenseCategories() const { return m_expenseCategories; }
    [[nodiscard]] XmlRecordList hourTypesList() const { return m_hourTypes->records(); }
    [[nodiscard]] QList<ProjectCategory> projectCategories() const { return m_projectCategories; }
    [[nodiscard]] QString timesheetDetailId() const { return m_timesheetDetailId; }
    [[nodiscard]] int submitTimesheet() const { return m_submitTimesheet; }
    [[nodiscard]] QString newNote() const { return m_newNote; }
    [[nodiscard]] QString noteDraft() const { return m_noteDraft; }
    [[nodiscard]] ElementListModel* timesheetDetailModel() const { return m_timesheetDetail; }
    [[nodiscard]] ElementListModel* notesModel() const { return m_notes; }
    [[nodiscard]] ElementListModel* hourTypesModel() const { return m_hourTypes; }

    // Clock.
    [[nodiscard]] bool currentlyClockedIn() const { return m_currentlyClockedIn; }
    [[nodiscard]] bool canClock() const { return m_canClock; }
    [[nodiscard]] QString clockedInTxt() const { return m_clockedInTxt; }
    [[nodiscard]] QString clockInOutLbl() const { return m_clockInOutLbl; }
    [[nodiscard]] QString serverTime() const { return m_serverTime; }
    [[nodiscard]] QTimer* timeUpdateTimer() const { return m_timeUpdateTimer; }
    [[nodiscard]] QTimer* timeSynchTimer() const { return m_timeSynchTimer; }
    // The server clock as shown: the platform's "09:41:07 AM" without its leading zero.
    [[nodiscard]] static QString serverTimeText(const QDateTime& serverNow);
    // How long the employee has been clocked in ("2 h 05 min"), empty when not clocked in or when
    // clockIn/time does not read as a moment.
    [[nodiscard]] QString clockedInFor() const { return m_clockedInFor; }
    // clockIn/time read as a local moment: "M/d/yyyy h:mm" with "am"/"pm" (any case, optional space),
    // or "yyyy-MM-dd HH:mm" with optional seconds; anything else gives an invalid QDateTime.
    [[nodiscard]] static QDateTime clockInMoment(const QString& text);
    // The time from a clock-in to now, in whole minutes: "0 min", "45 min", "2 h 05 min"; empty when
    // the clock-in is in the future or more than a day ago (the text would not be believed).
    [[nodiscard]] static QString elapsedText(const QDateTime& from, const QDateTime& now);

    // Project choices of the next clock-in, one per category (1 to 3).
    [[nodiscard]] XmlRecord selectedProject(int category) const;
    [[nodiscard]] int projectCategoryCount() const;
    Q_INVOKABLE [[nodiscard]] QString categoryName(int category) const;
    Q_INVOKABLE [[nodiscard]] QAbstractItemModel* projectsModel(int category) const;
    // Row of the held choice in that category's list, -1 when none.
    Q_INVOKABLE [[nodiscard]] int projectRow(int category) const;
    // The project at row becomes the choice of that category; gives its name for the input.
    Q_INVOKABLE QString chooseProject(int category, int row);
    // The clock-in popup skips the hour-type step for an assignment with only the plain hour type.
    Q_INVOKABLE [[nodiscard]] bool onlyNormalHourType() const;

    // Operations.
    void setAssignment(const QVariantList& tagListEntry);
    void getAssignmentInfo(qint64 assignmentId);
    Q_INVOKABLE void getTimesheet();
    void checkCurrentClockIn();
    Q_INVOKABLE void getTheNotifications();
    void submitTheTimesheet();
    Q_INVOKABLE void unsubmitTimesheetConfirm();
    Q_INVOKABLE void deleteTimesheetConfirm();
    void unsubmitTimesheet();
    void deleteTimesheet();
    Q_INVOKABLE void doCreateTimesheet(const QString& kind);
    Q_INVOKABLE void getTimesheetDate(const QString& dayId);
    Q_INVOKABLE void showExpense();
    [[nodiscard]] static QString billableUserSettingOption(const XmlRecord& assignmentInfo);
    void synchTime();
    void updateTime();
    void doClockIn(const XmlRecord& hourType);
    Q_INVOKABLE void doClockInWithRow(int hourTypeRow);
    Q_INVOKABLE void doClockOut();

    // The screen's controls.
    Q_INVOKABLE void doSetTime();
    Q_INVOKABLE void doReloadList();
    Q_INVOKABLE void changePeriod(int step);
    // A swipe over the period bar: to the right the period before, any other the period after.
    Q_INVOKABLE void swipePeriod(qreal dx, qreal dy);
    Q_INVOKABLE void doCreateNewTimesheet();
    Q_INVOKABLE void doClockInOutProcess();
    // Forgets any pending note text before the note popup opens empty.
    Q_INVOKABLE void doCreateNewNote();
    Q_INVOKABLE void doExpensesTab();
    Q_INVOKABLE void doNotesTab();
    Q_INVOKABLE void markTab(const QString& tab);
    Q_INVOKABLE [[nodiscard]] bool noteIsBlank(const QString& text) const;
    Q_INVOKABLE void doAddNote(const QString& text);
    Q_INVOKABLE [[nodiscard]] static QString noteDate(const QString& sent);
    Q_INVOKABLE [[nodiscard]] static QString noteTime(const QString& sent);
    void calculateView();
    // The home's first load failed: nothing is shown yet, and trying again is the way on.
    [[nodiscard]] bool canRetry() const { return m_loadFailed; }
    [[nodiscard]] RereadRetry* rereadRetry() const { return m_rereadRetry; }
    Q_INVOKABLE void retryLoad();

    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;
    [[nodiscard]] QString openRowKey() const override { return m_timesheetDetailId; }
    // The period's day with this id, as a tap on its row opens it.
    bool openRow(const QString& dayId) override;

    void handleAssignmentInfo(const ServerAnswer& answer);
    void handleTimesheet(const ServerAnswer& answer);
    void handleNotifications(const ServerAnswer& answer);
    void handleTimesheetDay(const ServerAnswer& answer);
    void handleServerTime(const ServerAnswer& answer);
    void handleEmployeeClockIn(const ServerAnswer& answer);
    void handleEmployeeClockOut(const ServerAnswer& answer);
    void handleAddNote(const ServerAnswer& answer);

signals:
    void changed();
    void serverTimeChanged();
    // The screen opens its popups on these.
    void clockInPopupRequested();
    void creationKindRequested();
    // A submit, unsubmit or delete went through: a short word for the screen.
    void timesheetOutcome(const QString& message);

private:
    using Handler = void (MainEmployeePM::*)(const ServerAnswer&);
    void handleSubmitted(const ServerAnswer& answer);
    void handleUnsubmitted(const ServerAnswer& answer);
    void handleDeleted(const ServerAnswer& answer);
    void handleTimesheetChange(const ServerAnswer& answer, const QString& message);
    using FaultStep = void (MainEmployeePM::*)();
    // faultStep, when given, puts the presenter back after a transport fault (reported as usual).
    void send(const QString& request, const FormFields& fields, Handler handler, FaultStep faultStep = nullptr);
    // Emits changed(), once for all the changes made while one answer is handled: each emission
    // makes every binding of the home evaluate again.
    void notifyChanged();
    [[nodiscard]] QList<QDateTime> todaysPeriod() const;
    // Loads a period's timesheet; the period becomes the one shown only when its answer is a success.
    void requestTimesheet(const QList<QDateTime>& period);
    void assignmentLoadFailed();
    void timesheetLoadFailed();
    // After a transport fault on a change: once its alert is dismissed, what the home shows is read again.
    void rereadTimesheetAfterFault();
    void rereadAssignmentAfterFault();
    void rereadTimesheet();
    void rereadAssignment();
    void offerRetryIfRereading();
    void forgetShownTimesheet();
    // Back from a view above: the screen the user left, usable whatever the reload brings.
    void restoreScreenAfterReturn();
    void setViewState(const QString& state);
    void followViewStateRequest();
    void closeCalendar();
    void stopClockTimers();
    void startClockTimers();
    void ensureCalendar();
    [[nodiscard]] bool hasPeriod() const { return !m_seltimeperiod.isEmpty(); }
    [[nodiscard]] QString periodEndText() const;

    VornixMobileApp& m_app;
    int m_answerDepth = 0;
    bool m_changePending = false;
    QString m_phpPath;

    QString m_viewState = StateDefault;
    QString m_currentViewState = StateDetail;
    QString m_markedTab;
    bool m_showCalendar = false;
    QPointer<CalendarDateField> m_calendar;
    bool m_listenersReady = false;
    bool m_swipeGuard = false;

    struct PendingAssignment {
        XmlRecordList list;
        XmlRecord entry;
    };
    // An assignment handed over, taken once its information has arrived.
    std::optional<PendingAssignment> m_pendingAssignment;
    // The period whose timesheet is being loaded; m_seltimeperiod is the one shown.
    QList<QDateTime> m_pendingPeriod;
    bool m_loadFailed = false;
    enum class Reread { None, Timesheet, Assignment };
    Reread m_rereading = Reread::None;
    RereadRetry* m_rereadRetry = new RereadRetry(this);
    XmlRecordList m_assignmentDataObj;
    XmlRecord m_selectedAssignment;
    qint64 m_currentAssignmentId = 0;
    bool m_assignmentChanged = false;
    XmlRecord m_userDataObj;
    XmlRecord m_timesheetDataObj;
    QList<QDateTime> m_seltimeperiod;
    QDateTime m_selectedDate;
    int m_weekOffset = -1;
    QString m_assignmentWeekType;
    QString m_assignmentHoursEntry;

    QString m_employeeName;
    QString m_employeeAssignment;
    QString m_headerFrom;
    QString m_headerTo;
    QString m_headerTimePeriod;
    QString m_tsStatus;
    QString m_totalHours;
    QString m_totalExpenses;
    bool m_canEdit = false;
    bool m_canUnsubmit = false;
    bool m_showPlusIcon = false;
    bool m_canShowExpense = false;
    ElementListModel* m_timesheetDetail;
    ElementListModel* m_notes;
    ElementListModel* m_hourTypes;
    XmlRecordList m_expenseBlocksData;
    XmlRecordList m_expenseAttachments;
    XmlRecordList m_projectTypes;
    XmlRecordList m_expenseCategories;
    QList<ProjectCategory> m_projectCategories;
    QList<ElementListModel*> m_projectModels;
    XmlRecord m_selectProject[3];
    QString m_timesheetDetailId;
    int m_submitTimesheet = 1;
    QString m_newNote;
    QString m_noteDraft;

    bool m_currentlyClockedIn = false;
    bool m_canClock = false;
    QString m_clockedInTxt;
    QString m_clockInOutLbl;
    QString m_serverTime;
    QString m_clockedInFor;
    QDateTime m_clockInMoment;
    QTimer* m_timeUpdateTimer = nullptr;
    QTimer* m_timeSynchTimer = nullptr;
    qint64 m_serverOffsetMs = 0;
    bool m_haveServerTime = false;
};
