/*
 * Holds the state of one timesheet review and exposes it to QML as read-only properties, list
 * models and invokable actions. The view state names the open panel, and the actions move between
 * panels or send a request whose answer comes back to a handler. Nearly all properties share one
 * change signal, emitted after a group of fields has been updated; the photo has its own pair.
 * Three private members guard the timing: a load counter against stale answers, a flag for a
 * running re-read, and a flag for having left.
 */
#pragma once

#include "ManagerViewBase.h"
#include "core/RereadRetry.h"
#include "ReviewBlockRow.h"
#include "xml/ElementListModel.h"

#include <QtQml/qqmlregistration.h>

// The review of one timesheet: overview, a day's blocks, notes, expenses, attachments and a photo,
// one panel at a time; approval, rejection and the manager's notes.
class TimeSheetDetailView : public ManagerViewBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimeSheetDetailViewLogic)
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QString viewState READ viewState NOTIFY changed)
    Q_PROPERTY(RereadRetry* rereadRetry READ rereadRetry CONSTANT)
    Q_PROPERTY(QString timesheetDetailTitle READ timesheetDetailTitle NOTIFY changed)
    Q_PROPERTY(QString headerTimePeriod READ headerTimePeriod NOTIFY changed)
    Q_PROPERTY(QString headerFromTimePeriod READ headerFromTimePeriod NOTIFY changed)
    Q_PROPERTY(QString headerToTimePeriod READ headerToTimePeriod NOTIFY changed)
    Q_PROPERTY(QString timesheetAssignmentName READ timesheetAssignmentName NOTIFY changed)
    Q_PROPERTY(QString timesheetStatus READ timesheetStatus NOTIFY changed)
    Q_PROPERTY(bool timesheetProcessed READ timesheetProcessed NOTIFY changed)
    Q_PROPERTY(bool canDecide READ canDecide NOTIFY changed)
    Q_PROPERTY(QString totalHours READ totalHours NOTIFY changed)
    Q_PROPERTY(QString totalOvertime READ totalOvertime NOTIFY changed)
    Q_PROPERTY(QString totalExpense READ totalExpense NOTIFY changed)
    Q_PROPERTY(QString timesheetNoteText READ timesheetNoteText NOTIFY changed)
    Q_PROPERTY(QString day READ day NOTIFY changed)
    Q_PROPERTY(QString hoursWorked READ hoursWorked NOTIFY changed)
    Q_PROPERTY(QString entryType READ entryType NOTIFY changed)
    Q_PROPERTY(bool showClockColumns READ showClockColumns NOTIFY changed)
    Q_PROPERTY(bool simplified READ simplified NOTIFY changed)
    Q_PROPERTY(bool lunchEnabled READ lunchEnabled NOTIFY changed)
    Q_PROPERTY(int expenseCount READ expenseCount NOTIFY changed)
    Q_PROPERTY(int noteCount READ noteCount NOTIFY changed)
    Q_PROPERTY(QString photoLink READ photoLink NOTIFY photoChanged)
    Q_PROPERTY(QString photoName READ photoName NOTIFY photoChanged)
    Q_PROPERTY(QAbstractItemModel* days READ daysModel CONSTANT)
    // What the empty day, block and note lists say; the day list says nothing before the answer.
    Q_PROPERTY(QString daysEmptyTitle READ daysEmptyTitle NOTIFY changed)
    Q_PROPERTY(QString blocksEmptyTitle READ blocksEmptyTitle CONSTANT)
    Q_PROPERTY(QString notesEmptyTitle READ notesEmptyTitle CONSTANT)
    Q_PROPERTY(QString notesEmptyHint READ notesEmptyHint CONSTANT)
    Q_PROPERTY(QAbstractItemModel* blocks READ blocksModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* notes READ notesModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* expenseModel READ expenseModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* attachmentModel READ attachmentModel CONSTANT)
public:
    [[nodiscard]] RereadRetry* rereadRetry() const { return m_rereadRetry; }
    // The state before the first document is read, and again after the view has been popped.
    static inline const QString StateDefault = QStringLiteral("default");
    // The panel a first load opens, and the only one from which going back leaves the view.
    static inline const QString StateTimesheet = QStringLiteral("showTimesheet");
    static inline const QString StateDetail = QStringLiteral("showDetail");
    static inline const QString StateNotes = QStringLiteral("showNotes");
    static inline const QString StateExpense = QStringLiteral("showExpense");
    // Lies between the expense panel and the photo, so going back from here returns to the
    // expenses.
    static inline const QString StateAttachments = QStringLiteral("showAttachmentList");
    static inline const QString StatePhoto = QStringLiteral("showPhoto");
    // Only marked for translation here: static members are initialised before main(), when no
    // translator is installed yet. The lookup happens where the text is used.
    static inline const QString InitialTitle = QStringLiteral(QT_TR_NOOP("Timesheet Details"));
    // Translated when doAddNote() asks the question, for the same reason as the title above.
    static inline const QString NoteQuestion = QStringLiteral(QT_TR_NOOP(
        "You are about to add a note to this timesheet. This action cannot be undone and the employee will be able to read the note. "
        "Do you wish to continue?"));

    explicit TimeSheetDetailView(VornixMobileApp& app, QObject* parent = nullptr);

    [[nodiscard]] QString viewState() const { return m_viewState; }
    [[nodiscard]] QString timesheetDetailTitle() const { return m_title; }
    [[nodiscard]] QString headerTimePeriod() const { return m_headerTimePeriod; }
    [[nodiscard]] QString headerFromTimePeriod() const { return m_headerFrom; }
    [[nodiscard]] QString headerToTimePeriod() const { return m_headerTo; }
    [[nodiscard]] QString timesheetAssignmentName() const { return m_assignmentName; }
    [[nodiscard]] QString timesheetStatus() const { return m_timesheetStatus; }
    [[nodiscard]] bool timesheetProcessed() const { return m_timesheetProcessed; }
    // Approve and reject are offered while the timesheet waits for a decision.
    [[nodiscard]] bool canDecide() const;
    // Read straight from the totals record, so it changes with each document without a field of
    // its own.
    [[nodiscard]] QString totalHours() const { return m_totals.childText(QStringLiteral("totalHours")); }
    [[nodiscard]] QString totalOvertime() const { return m_totals.childText(QStringLiteral("totalOvertime")); }
    [[nodiscard]] QString totalExpense() const { return m_totalExpense; }
    [[nodiscard]] QString timesheetNoteText() const { return m_noteText; }
    [[nodiscard]] QString day() const { return m_day; }
    [[nodiscard]] QString hoursWorked() const { return m_hoursWorked; }
    [[nodiscard]] QString entryType() const { return m_entryType; }
    [[nodiscard]] bool showClockColumns() const { return m_showClockColumns; }
    [[nodiscard]] bool simplified() const { return m_simplified; }
    [[nodiscard]] bool lunchEnabled() const { return m_lunchEnabled; }
    // Counts the expenses of the last document read, not the rows of a model.
    [[nodiscard]] int expenseCount() const { return int(m_expenseData.size()); }
    [[nodiscard]] int noteCount() const { return int(m_timesheetNotesXML.size()); }
    // A null totals record stands for "no document read yet", which keeps the empty message away
    // while loading.
    [[nodiscard]] QString daysEmptyTitle() const { return m_totals.isNull() ? QString() : tr("No days in this timesheet"); }
    [[nodiscard]] QString blocksEmptyTitle() const { return tr("No time entered on this day"); }
    [[nodiscard]] QString notesEmptyTitle() const { return tr("No notes yet"); }
    [[nodiscard]] QString notesEmptyHint() const { return tr("Tap Add Note to write one."); }
    // The picture on show: the attachment's link under the image base; photoRequested asks the panel to fetch it.
    [[nodiscard]] QString photoLink() const { return m_photoLink; }
    [[nodiscard]] QString photoName() const { return m_photoName; }
    [[nodiscard]] ElementListModel* daysModel() const { return m_days; }
    [[nodiscard]] ElementListModel* blocksModel() const { return m_blocks; }
    [[nodiscard]] ElementListModel* notesModel() const { return m_notes; }
    [[nodiscard]] ElementListModel* expenseModel() const { return m_expenseModel; }
    [[nodiscard]] ElementListModel* attachmentModel() const { return m_attachmentModel; }

    [[nodiscard]] qint64 currentTimesheetId() const { return m_currentTimesheetId; }
    // Handed back through the view stack when the review is left, so the list can keep its filter.
    [[nodiscard]] XmlRecord currentSelectedStatus() const { return m_currentSelectedStatus; }
    [[nodiscard]] XmlRecordList timesheetList() const { return m_timesheetList; }
    [[nodiscard]] XmlRecordList timesheetDetailsData() const { return m_days->records(); }
    [[nodiscard]] XmlRecordList listDetail() const { return m_blocks->records(); }
    // The rows on show. They can lag behind timesheetNotesXML(), which is the document's list,
    // until viewNotes() copies it over.
    [[nodiscard]] XmlRecordList noteXML() const { return m_notes->records(); }
    [[nodiscard]] XmlRecordList timesheetNotesXML() const { return m_timesheetNotesXML; }
    [[nodiscard]] XmlRecordList expenseData() const { return m_expenseData; }
    // The attachments of all expenses; attachmentList() holds just those of the expense opened
    // last.
    [[nodiscard]] XmlRecordList expenseAttachments() const { return m_expenseAttachments; }
    [[nodiscard]] XmlRecordList attachmentList() const { return m_attachmentModel->records(); }
    [[nodiscard]] XmlRecordList hourTypes() const { return m_hourTypes; }
    [[nodiscard]] XmlRecordList expenseCategories() const { return m_expenseCategories; }
    [[nodiscard]] QList<ReviewProjectCategory> projectCategories() const { return m_projectCategories; }
    [[nodiscard]] QString assignmentId() const { return m_assignmentId; }
    // Set only after the manager confirmed the note, unlike the draft, which is kept before the
    // question.
    [[nodiscard]] QString newNote() const { return m_newNote; }

    // Date texts of the period (dateFormatter) and of a day (dtFormatter); unreadable texts pass as sent.
    Q_INVOKABLE [[nodiscard]] QString formatDate(bool start) const;
    [[nodiscard]] static QString formatPeriodDate(const QString& dateText);
    Q_INVOKABLE [[nodiscard]] static QString formatTimeDate(const QString& dateText);

    // Sends the approval directly, without the notifications check; getNotifications() calls it
    // through its handler when there is nothing to read.
    Q_INVOKABLE void approveTimesheet();
    // The reason is sent as given; blank text is not filtered here.
    Q_INVOKABLE void rejectSelectedTimesheets(const QString& reason);
    // Serves the Back key too: onBack() calls it and reports the key as handled even when nothing
    // moved.
    Q_INVOKABLE void goToMainManagerScreen();
    // Called from C++ by the day row, which passes its own record, so it needs no Q_INVOKABLE. The
    // same holds for doShowNote() and the block row.
    void getTimesheetDate(const XmlRecord& day);
    void doShowNote(const XmlRecord& block);
    Q_INVOKABLE void doAddNote(const QString& text);
    // Text made only of spaces or line breaks counts as blank. doAddNote() applies the same test,
    // so a popup can use it to enable its button.
    Q_INVOKABLE [[nodiscard]] static bool noteIsBlank(const QString& text) { return text.trimmed().isEmpty(); }
    Q_INVOKABLE void viewNotes();
    Q_INVOKABLE void showExpenses();
    // The add-note control: forgets any pending note before the popup opens empty.
    Q_INVOKABLE void doCreateNewNote();
    // The approve button: the notifications check of this one timesheet.
    Q_INVOKABLE void getNotifications();
    // The expense list's editExpense and the attachment list's loadAttachment.
    Q_INVOKABLE void editExpense(const QVariant& expense);
    // Switches to the photo panel and opens the busy indicator; a null record does neither.
    Q_INVOKABLE void loadAttachment(const QVariant& attachment);

    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;

    // Each handler first lets the response envelope accept the answer and changes nothing when it
    // is refused.
    void handleTimesheetData(const ServerAnswer& answer);
    void handleNotifications(const ServerAnswer& answer);
    void handleStatusUpdate(const ServerAnswer& answer);
    void handleAddNote(const ServerAnswer& answer);

signals:
    // Emit it after the fields are set, because bindings read the getters as soon as it fires.
    void changed();
    // Says that link and name are new; photoRequested follows it and starts the fetch.
    void photoChanged();
    void photoRequested();

private:
    void getTimesheetById();
    // Marks the load as a re-read, which keeps the open panel and allows a retry offer on failure.
    void reread();
    void rereadFailed();
    [[nodiscard]] std::function<void(const RequestFault&)> rereadAfterFault();
    // The shared path of approval and rejection; an approval passes an empty reason.
    void updateStatus(const QString& status, const QString& reason);
    void setViewState(const QString& state);
    void takeEntryData();

    // The models are created with this view as parent, which deletes them. The pointers stay the
    // same for its lifetime, so their properties can be CONSTANT while the records change.
    ElementListModel* m_days;
    ElementListModel* m_blocks;
    ElementListModel* m_notes;
    ElementListModel* m_expenseModel;
    ElementListModel* m_attachmentModel;
    XmlRecordList m_timesheetList;
    XmlRecord m_currentSelectedStatus;
    // Comes from the entry record first and is replaced by the id in the document when that one
    // parses. Every request about this timesheet is built from it.
    qint64 m_currentTimesheetId = 0;
    QString m_assignmentName;
    QString m_viewState = StateDefault;
    QString m_title = tr(qUtf8Printable(InitialTitle));
    QString m_headerTimePeriod, m_headerFrom, m_headerTo;
    // Must be replaced before the header dates are formatted, as formatDate() reads from it.
    XmlRecord m_totals;
    XmlRecord m_assignment;
    // The notes of the last document or of the last accepted note answer, whichever came later.
    XmlRecordList m_timesheetNotesXML;
    XmlRecordList m_expenseData;
    XmlRecordList m_expenseAttachments;
    XmlRecordList m_hourTypes;
    XmlRecordList m_expenseCategories;
    // Rebuilt from the assignment on each document; the block rows use it to turn project ids into
    // names.
    QList<ReviewProjectCategory> m_projectCategories;
    QString m_noteText, m_totalExpense, m_timesheetStatus, m_day, m_hoursWorked, m_entryType, m_assignmentId, m_newNote;
    bool m_showClockColumns = false;
    bool m_simplified = false;
    bool m_lunchEnabled = false;
    bool m_timesheetProcessed = false;
    QString m_photoLink, m_photoName;
    // Answers of a load sent before the last status change are stale and dropped.
    int m_loadGeneration = 0;
    // Set by reread() and cleared by the next document that is read or by a failed read.
    bool m_rereading = false;
    // Never set back to false, so one view object is popped at most once and reads nothing again
    // through reread() afterwards.
    bool m_left = false;
    // Owned through its parent. It is given the reread() call to repeat after a failed re-read,
    // and the offer is withdrawn once a document arrives.
    RereadRetry* m_rereadRetry = new RereadRetry(this);
};
