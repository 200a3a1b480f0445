/*
 * Keeps one timesheet day as an XML document and lets a QML screen show and change it. The screen
 * binds to properties that read plain fields or the selected block's XML; most refresh on
 * changed(), while the values loaded into the pickers refresh on pickerLoaded(). An edit starts in
 * doEditTime, which selects a block, and ends in doSetTimeSimple, which puts a new or kept block
 * into the day, rebuilds the list and passes its blocks on to be saved. Requests leave through
 * send(), which is given the member that handles the answer. The add, delete and place-on-OK flags
 * tell the next save what to do with the selected block, so they must change in step with it.
 */
#pragma once

#include "DaySave.h"
#include "core/RereadRetry.h"
#include "core/ViewPresenter.h"
#include "net/FormFields.h"
#include "net/RequestFault.h"
#include "net/ServerAnswer.h"
#include "xml/ElementListModel.h"
#include "xml/XmlRecord.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

// Pointers and references to these are enough here, so their full headers are left to the source
// files.
class HeldChanges;
class TimeBlockListModel;
class VornixMobileApp;

// One day of an employee's timesheet: its blocks, whether and how they may be edited, the block
// being edited with the pickers bound to one of its fields, the day's total and the day save.
class TimesheetDayDetailPM : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QString currentState READ currentState NOTIFY changed)
    Q_PROPERTY(RereadRetry* rereadRetry READ rereadRetry CONSTANT)
    Q_PROPERTY(QString assignmentEntry READ assignmentEntry NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(bool simpleEntry READ simpleEntry NOTIFY changed)
    Q_PROPERTY(bool canShowLunch READ canShowLunch NOTIFY changed)
    Q_PROPERTY(int hours READ hours NOTIFY changed)
    Q_PROPERTY(QString hoursWorked READ hoursWorked NOTIFY changed)
    Q_PROPERTY(QString editLbl READ editLbl NOTIFY changed)
    Q_PROPERTY(QString selectedDay READ selectedDay NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* dp READ dpModel CONSTANT)
    Q_PROPERTY(QString blocksEmptyTitle READ blocksEmptyTitle CONSTANT)
    Q_PROPERTY(QString blocksEmptyHint READ blocksEmptyHint NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* hourTypes READ hourTypesModel CONSTANT)
    Q_PROPERTY(int projectCategoryCount READ projectCategoryCount NOTIFY changed)
    Q_PROPERTY(QString selectedHoursTypeName READ selectedHoursTypeName NOTIFY changed)
    Q_PROPERTY(QString selectedProjectName READ selectedProjectName NOTIFY changed)
    Q_PROPERTY(QString selectedProjectName2 READ selectedProjectName2 NOTIFY changed)
    Q_PROPERTY(QString selectedProjectName3 READ selectedProjectName3 NOTIFY changed)
    Q_PROPERTY(int timeStepIncrement READ timeStepIncrement NOTIFY changed)
    // The block being edited, as its fields show it.
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString timeInText READ timeInText NOTIFY changed)
    Q_PROPERTY(QString timeOutText READ timeOutText NOTIFY changed)
    Q_PROPERTY(QString workingHourText READ workingHourText NOTIFY changed)
    Q_PROPERTY(QString lunchText READ lunchText NOTIFY changed)
    Q_PROPERTY(QString basicRegularText READ basicRegularText NOTIFY changed)
    Q_PROPERTY(QString basicOvertimeText READ basicOvertimeText NOTIFY changed)
    Q_PROPERTY(QString basicDoubletimeText READ basicDoubletimeText NOTIFY changed)
    // The picker area: the field the pickers serve, which picker shows and what it was loaded with.
    Q_PROPERTY(QString currentField READ currentField NOTIFY changed)
    Q_PROPERTY(bool showSelectTime READ showSelectTime NOTIFY changed)
    Q_PROPERTY(bool showSelectHour READ showSelectHour NOTIFY changed)
    Q_PROPERTY(bool showSelectList READ showSelectList NOTIFY changed)
    Q_PROPERTY(QString pickerCaption READ pickerCaption NOTIFY changed)
    Q_PROPERTY(QDateTime pickerTime READ pickerTime NOTIFY pickerLoaded)
    Q_PROPERTY(int pickerHour READ pickerHour NOTIFY pickerLoaded)
    Q_PROPERTY(int pickerMinute READ pickerMinute NOTIFY pickerLoaded)
    Q_PROPERTY(QAbstractItemModel* pickerList READ pickerList NOTIFY pickerLoaded)
    Q_PROPERTY(QString pickerListRole READ pickerListRole NOTIFY pickerLoaded)
    Q_PROPERTY(int pickerListRow READ pickerListRow NOTIFY changed)
public:
    // The property is CONSTANT, so bindings read this pointer without a change signal and it must
    // stay the same for the presenter's life.
    [[nodiscard]] RereadRetry* rereadRetry() const { return m_rereadRetry; }
    // The state names are a contract with the screen, which sees them as plain strings.
    // keepTypedBlock treats any state other than default and detail as an open editor, so a new
    // state that is not an editor must be added to its test.
    static inline const QString StateDefault = QStringLiteral("default");
    static inline const QString StateDetail = QStringLiteral("detail");
    static inline const QString StateInOut = QStringLiteral("inOut");
    static inline const QString StateClocks = QStringLiteral("clocks");
    static inline const QString StateHours = QStringLiteral("hours");
    static inline const QString StateBasic = QStringLiteral("basic");

    explicit TimesheetDayDetailPM(VornixMobileApp& app, QObject* parent = nullptr);
    ~TimesheetDayDetailPM() override;

    [[nodiscard]] QString currentState() const { return m_currentState; }
    [[nodiscard]] QString assignmentEntry() const { return m_assignmentEntry; }
    [[nodiscard]] bool canEdit() const { return m_canEdit; }
    [[nodiscard]] bool canAdd() const { return m_canAdd; }
    // What the empty block list says, and what to do when a block can be added.
    [[nodiscard]] QString blocksEmptyTitle() const { return tr("No time entered for this day"); }
    [[nodiscard]] QString blocksEmptyHint() const
    {
        // Being able to add wins over the entry type: a Clock day that allows adding gets the Add
        // Time hint, and only one that does not is pointed to the home screen. Other days without
        // adding get no hint.
        if (m_canAdd)
            return tr("Tap Add Time to enter your hours.");
        return m_assignmentEntry == QLatin1String("Clock") ? tr("Clock in and out on the home screen; your time shows here.") : QString();
    }
    [[nodiscard]] bool simpleEntry() const { return m_simpleEntry; }
    [[nodiscard]] bool canShowLunch() const { return m_canShowLunch; }
    // Whole hours only, with the remaining minutes dropped: 125 minutes gives 2 and 59 gives 0.
    [[nodiscard]] int hours() const { return int(m_totalMinutes / 60); }
    [[nodiscard]] QString hoursWorked() const { return m_hoursWorked; }
    [[nodiscard]] QString editLbl() const { return m_editLbl; }
    [[nodiscard]] QString selectedDay() const { return m_selectedDay; }
    [[nodiscard]] XmlRecordList dp() const;
    [[nodiscard]] TimeBlockListModel* dpModel() const { return m_dp; }
    [[nodiscard]] ElementListModel* hourTypesModel() const { return m_hourTypes; }
    [[nodiscard]] XmlRecord userDataObj() const { return m_userDataObj; }
    [[nodiscard]] XmlRecord timesheet() const { return m_timesheet; }
    [[nodiscard]] XmlRecord selectedTime() const { return m_selectedTime; }
    // This can be more than three, but selectProjectsOf fills selections for the first three
    // categories only.
    [[nodiscard]] int projectCategoryCount() const { return int(m_categories.size()); }
    Q_INVOKABLE [[nodiscard]] QString categoryName(int category) const;
    Q_INVOKABLE [[nodiscard]] QAbstractItemModel* projectsModel(int category) const;
    [[nodiscard]] XmlRecord selectedProject(int category) const;
    [[nodiscard]] QString selectedHoursTypeName() const { return m_selectedHoursTypeName; }
    // The three name getters map to fixed slots 0 to 2 of one array, and each slot belongs to the
    // category at the same index.
    [[nodiscard]] QString selectedProjectName() const { return m_selectedProjectName[0]; }
    [[nodiscard]] QString selectedProjectName2() const { return m_selectedProjectName[1]; }
    [[nodiscard]] QString selectedProjectName3() const { return m_selectedProjectName[2]; }
    [[nodiscard]] int timeStepIncrement() const { return m_timeStepIncrement; }
    [[nodiscard]] DaySave::BasicHours basicHours() const { return m_basic; }
    [[nodiscard]] bool doAdd() const { return m_doAdd; }
    [[nodiscard]] bool deleteTimeBlock() const { return m_deleteTimeBlock; }
    [[nodiscard]] bool firstLoad() const { return m_firstLoad; }

    // There is no separate editing flag: any non-null selected block counts, so clearing
    // m_selectedTime is what ends an edit.
    [[nodiscard]] bool editing() const { return !m_selectedTime.isNull(); }
    // An open editor: its Back cancels the block, so a road that leaves asks first.
    [[nodiscard]] bool holdsUnsavedInput() const override { return editing() && canEdit(); }
    // Read from the block's XML on each call, with no cached copy, so whoever writes the block
    // must also see that changed() is emitted or the field keeps its old text.
    [[nodiscard]] QString timeInText() const { return m_selectedTime.childText(QStringLiteral("checkin")); }
    [[nodiscard]] QString timeOutText() const { return m_selectedTime.childText(QStringLiteral("checkout")); }
    [[nodiscard]] QString workingHourText() const;
    [[nodiscard]] QString lunchText() const { return m_selectedTime.childText(QStringLiteral("lunchTime")); }
    [[nodiscard]] QString basicRegularText() const;
    [[nodiscard]] QString basicOvertimeText() const;
    [[nodiscard]] QString basicDoubletimeText() const;

    [[nodiscard]] QString currentField() const { return m_currentField; }
    // The three show flags compare one enum value, so at most one picker can be visible and
    // Picker::None hides them all.
    [[nodiscard]] bool showSelectTime() const { return m_show == Picker::Time; }
    [[nodiscard]] bool showSelectHour() const { return m_show == Picker::Duration; }
    [[nodiscard]] bool showSelectList() const { return m_show == Picker::List; }
    [[nodiscard]] QString pickerCaption() const { return m_pickerCaption; }
    [[nodiscard]] QDateTime pickerTime() const { return m_pickerTime; }
    [[nodiscard]] int pickerHour() const { return m_pickerHour; }
    [[nodiscard]] int pickerMinute() const { return m_pickerMinute; }
    [[nodiscard]] QAbstractItemModel* pickerList() const { return m_pickerList; }
    [[nodiscard]] QString pickerListRole() const { return m_pickerListRole; }
    // Announced by changed() and not by pickerLoaded(), unlike the list and its role, so a new row
    // can be shown without asking the pickers to load again.
    [[nodiscard]] int pickerListRow() const { return m_pickerListRow; }

    // The five inputs: assignment information, assignment entry, entry type, timesheet, day answer.
    void onViewAdd(const QVariantList& inputs);
    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;

    // Takes the record it is given as the selected block and may write default times into it. A
    // caller that wants the day left alone until OK must pass a copy.
    void doEditTime(const XmlRecord& block);
    // The screen's row tap: edit the visible block at row, then put its first field forward.
    Q_INVOKABLE void doEditRow(int row);
    // The new block stays outside the day document until doSetTimeSimple places it there.
    Q_INVOKABLE void doAddNewEntry();
    void doDeleteTimeConfirm(const XmlRecord& block);
    // The row's delete control; nothing on a day that cannot be edited.
    Q_INVOKABLE void doDeleteRow(int row);
    // Takes no block of its own: it acts on the selected one, so doDeleteTimeConfirm selects the
    // block before it asks the user.
    void doDeleteTime();
    Q_INVOKABLE void doSetTimeSimple();
    // The blocks passed in are saved as they are, except during a deletion, when the list is read
    // again after the selected block has been marked.
    void handleUpdateTimesheetDetail(const XmlRecordList& blocks);

    // The editor fields and the picker area.
    Q_INVOKABLE void touchField(const QString& field);
    // Has to follow doEditTime when a row is opened, because doEditTime clears the pickers.
    Q_INVOKABLE void programmaticallySetHightlight();
    Q_INVOKABLE void timeChanged(int hour12, int minute, const QString& ampm);
    Q_INVOKABLE void durationChanged(int hours, int minutes);
    Q_INVOKABLE void listChosen(int row);
    Q_INVOKABLE void doOk();
    Q_INVOKABLE void doCancel();

    // The block-note popup.
    Q_INVOKABLE [[nodiscard]] QVariant blockAt(int row) const;
    // previous is handed back unchanged when the block's date cannot be read, so the popup keeps
    // the title it had.
    Q_INVOKABLE [[nodiscard]] static QString noteTitleFor(const QVariant& block, const QString& previous);
    Q_INVOKABLE [[nodiscard]] static QString noteOf(const QVariant& block);
    // Saves the whole day and not just the note, since it ends in doSetTimeSimple.
    Q_INVOKABLE void saveNote(const QVariant& block, const QString& text);

    void getTimesheetDate(const QString& dayId);
    void rereadDay();
    void getBasicTimesheetData(const QString& timesheetId);
    void getAssignmentInfo(const QString& assignmentId);

signals:
    void changed();
    // The pickers are to show what the current field holds.
    void pickerLoaded();

private:
    enum class Picker { None, Time, Duration, List };
    enum class Pending { None, Opening, Later, Save, Day, Basic };
    using Handler = void (TimesheetDayDetailPM::*)(const ServerAnswer&);

    // Each request names its pending kind together with the member that takes its answer; the day
    // save, for example, pairs Pending::Save with handleSave and also passes a script.
    void send(const QString& request, const FormFields& fields, Pending pending, Handler handler, const QString& script = {});
    void handleRequestFault(const RequestFault& fault);
    void handleAssignmentInfo(const ServerAnswer& answer);
    void handleSave(const ServerAnswer& answer);
    void handleTimesheetDay(const ServerAnswer& answer);
    void handleBasicTimesheetData(const ServerAnswer& answer);

    void deriveFromAssignment();
    void rebuildList();
    void setState(const QString& state);
    void chooseFirstScreen();
    void closeScreen();
    void clearPickers();
    // These block helpers depend on the state of the day. keepTypedBlock must run while the old
    // day's block is still readable, adoptSavedBlock compares against the reloaded day, and
    // placeTypedBlock runs at OK to put the typed block into it.
    void appendEditedBlock();
    void showReloadedList();
    void keepTypedBlock();
    void placeTypedBlock();
    void adoptSavedBlock();
    void selectProjectsOf(const XmlRecord& block);
    // A negative hour asks for the current time; 0 to 23 asks for that full hour today.
    [[nodiscard]] QDateTime defaultTime(int hour) const;
    [[nodiscard]] bool isClockEntry() const;
    [[nodiscard]] bool blockEditable() const;
    [[nodiscard]] QString dayId() const { return m_timesheet.childText(QStringLiteral("timesheetdetailsid")); }

    // Held by reference, so the application object must outlive the presenter.
    VornixMobileApp& m_app;
    // One notice per handled answer or action, told once the request it sent has left.
    HeldChanges* m_changes;
    Pending m_pending = Pending::None;

    XmlRecord m_userDataObj;
    // Supplies the assignmentId sent with the day save.
    XmlRecord m_selectedAssignment;
    QString m_assignmentEntry;
    // Supplies the timesheetid for the save, while the id of the single day comes from m_timesheet
    // through dayId().
    XmlRecord m_timesheetDataObj;
    // The day document itself. Its blocks sit either in a single "data" child or as "block"
    // children of "blocks", and appendEditedBlock moves the day from the first form to the second
    // when another block joins.
    XmlRecord m_timesheet;
    QString m_status;

    QString m_currentState = StateDefault;
    bool m_canEdit = false;
    bool m_canAdd = false;
    bool m_simpleEntry = false;
    bool m_canShowLunch = false;
    // Kept in minutes so that hours() can derive from it by division.
    qint64 m_totalMinutes = 0;
    QString m_hoursWorked = QStringLiteral("00:00");
    QString m_editLbl;
    QString m_selectedDay;
    // Neither model pointer has a default, so the constructor has to set both before any getter or
    // edit uses them.
    TimeBlockListModel* m_dp;
    ElementListModel* m_hourTypes;
    // selectProjectsOf reads projects without a null check, so a category may join the list only
    // with its model set.
    struct Category {
        QString name;
        ElementListModel* projects;
    };
    QList<Category> m_categories;
    // Runs parallel to m_selectedProjectName: slot k of both describes the project chosen in
    // category k, and the two are reset and filled together.
    XmlRecord m_selectProject[3];
    QString m_selectedProjectName[3];
    QString m_selectedHoursTypeName;
    // Goes into the input of each day save, whatever the entry type.
    DaySave::BasicHours m_basic;
    int m_timeStepIncrement = 1;

    // Either a record inside m_timesheet, where writes change the day at once, or a separate copy
    // while a block is being added or was kept over a reload. The copy reaches the day only
    // through appendEditedBlock or placeTypedBlock.
    XmlRecord m_selectedTime;
    // doEditTime clears this, so doAddNewEntry sets it last.
    bool m_doAdd = false;
    // Raised by doDeleteTime and read when the save is built; opening a block for editing lowers
    // it again.
    bool m_deleteTimeBlock = false;
    bool m_firstLoad = false;
    // The day is reloaded after a refused save; an open editor keeps its typed block.
    bool m_reloadAfterRefusal = false;
    // The block being edited is a copy of what the user typed, to go into the day at the next OK.
    bool m_placeTypedOnOk = false;
    bool m_reloadAfterSaveFault = false;
    RereadRetry* m_rereadRetry = new RereadRetry(this);

    QString m_currentField;
    Picker m_show = Picker::None;
    QString m_pickerCaption;
    QDateTime m_pickerTime;
    int m_pickerHour = 0;
    int m_pickerMinute = 0;
    QAbstractItemModel* m_pickerList = nullptr;
    QString m_pickerListRole;
    // -1 means that no row is chosen, as row 0 is a real entry.
    int m_pickerListRow = -1;
};
