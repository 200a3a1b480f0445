#pragma once

#include "ExpenseForm.h"
#include "core/RereadRetry.h"
#include "core/ViewPresenter.h"
#include "net/FormFields.h"
#include "net/RequestFault.h"
#include "net/ServerAnswer.h"
#include "xml/ElementListModel.h"
#include "xml/XmlRecord.h"

#include <QDateTime>
#include <functional>
#include <QtQml/qqmlregistration.h>

class VornixMobileApp;

// The expense screen of one pay period: the list, the form with its attachments and one picture;
// it sends every request that changes expenses or attachments.
class EmployeeExpensePM : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QString viewState READ viewState NOTIFY changed)
    Q_PROPERTY(RereadRetry* rereadRetry READ rereadRetry CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString lblBar READ lblBar NOTIFY changed)
    Q_PROPERTY(QString editLbl READ editLbl NOTIFY changed)
    Q_PROPERTY(QString headerTimePeriod READ headerTimePeriod NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool canAddMileage READ canAddMileage NOTIFY changed)
    Q_PROPERTY(bool canAddAttachment READ canAddAttachment NOTIFY changed)
    Q_PROPERTY(QString billableOptions READ billableOptions NOTIFY changed)
    Q_PROPERTY(QString reimbursableOptions READ reimbursableOptions NOTIFY changed)
    Q_PROPERTY(QString pathForImg READ pathForImg NOTIFY changed)
    Q_PROPERTY(QString viewedLink READ viewedLink NOTIFY changed)
    Q_PROPERTY(bool hasAttachment READ hasAttachment NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* expenseModel READ expenseModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* attachmentModel READ attachmentModel CONSTANT)
    Q_PROPERTY(ExpenseForm* form READ form CONSTANT)
public:
    [[nodiscard]] RereadRetry* rereadRetry() const { return m_rereadRetry; }
    static inline const QString StateDefault = QStringLiteral("default");
    static inline const QString StateShowExpense = QStringLiteral("showExpense");
    static inline const QString StateEditExpense = QStringLiteral("editExpense");
    static inline const QString StateUploadPhoto = QStringLiteral("uploadPhoto");
    static inline const QString StateShowAttachment = QStringLiteral("showAttachment");
    // The photo road's preview of a new picture.
    static inline const QString StateRotateImage = QStringLiteral("rotateImage");
    static inline const QString ACTION_DATE = QStringLiteral("date");
    static inline const QString ACTION_PROJECT = QStringLiteral("project");
    static inline const QString ACTION_CATEGORY = QStringLiteral("category");

    explicit EmployeeExpensePM(VornixMobileApp& app, QObject* parent = nullptr);

    [[nodiscard]] QString viewState() const { return m_viewState; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString lblBar() const { return m_lblBar; }
    [[nodiscard]] QString editLbl() const { return m_editLbl; }
    [[nodiscard]] QString headerTimePeriod() const { return m_headerTimePeriod; }
    [[nodiscard]] bool canEdit() const { return m_canEdit; }
    [[nodiscard]] bool canAddMileage() const { return m_canAddMileage; }
    [[nodiscard]] bool canAddAttachment() const { return m_canEdit && bool(m_addAttachment); }
    [[nodiscard]] QString billableOptions() const { return m_billableOptions; }
    [[nodiscard]] QString reimbursableOptions() const { return m_reimbursableOptions; }
    [[nodiscard]] QString pathForImg() const { return m_pathForImg; }
    [[nodiscard]] QString viewedLink() const { return m_viewedAttachment.childText(QStringLiteral("link")); }
    [[nodiscard]] bool hasAttachment() const { return m_hasAttachment; }
    [[nodiscard]] ElementListModel* expenseModel() const { return m_expenseModel; }
    [[nodiscard]] ElementListModel* attachmentModel() const { return m_attachmentModel; }
    [[nodiscard]] ExpenseForm* form() const { return m_form; }

    // Entry data and bookkeeping, for tests and the photo road.
    [[nodiscard]] QString currentAssignmentId() const { return m_assignmentId; }
    [[nodiscard]] QDateTime timeperiodEndDate() const { return m_periodEnd; }
    [[nodiscard]] double mileageAmount() const { return m_mileageAmount; }
    [[nodiscard]] QString mileageService() const { return m_mileageService; }
    [[nodiscard]] XmlRecordList expenseBlocksData() const; // the visible records
    [[nodiscard]] XmlRecordList expenseAttachments() const { return m_expenseAttachments; }
    [[nodiscard]] XmlRecordList attachmentList() const { return m_attachmentModel->records(); }
    [[nodiscard]] XmlRecord selectedExpense() const { return m_selectedExpense; }
    [[nodiscard]] XmlRecord viewedAttachment() const { return m_viewedAttachment; }
    [[nodiscard]] bool newExpense() const { return m_newExpense; }
    [[nodiscard]] bool deletingExpense() const { return m_deletingExpense; }
    [[nodiscard]] bool updateTimesheetDetailFailed() const { return m_updateTimesheetDetailFailed; }

    // The photo road's seams: the add control runs this; pending uploads of a new expense are
    // attached by the attacher once the expense has its id.
    void setAddAttachmentHandler(std::function<void()> handler);
    [[nodiscard]] QList<qint64>& pendingUploads() { return m_newAttachmentIds; }
    void setPendingUploadAttacher(std::function<void()> attacher) { m_attachPendingUpload = std::move(attacher); }
    void setNeedToUpdateAttachmentAfterSave(bool v) { m_needToUpdateAttachmentAfterSave = v; }
    void setViewState(const QString& state);
    // The upload's answer (its new attachment is attached, or kept pending for an unsaved
    // expense), and the attaching of the top pending upload to the selected expense.
    void onUploadComplete(const ServerAnswer& answer);
    // An upload to a saved expense links the picture at once: after a fault its lists are read again.
    void rereadAfterUploadFault();
    void attachTopPendingUpload();

    // The list's events: "addNewExpense", "editExpense", "deleteExpense".
    Q_INVOKABLE void onListEvent(const QString& type, const QVariant& data);
    // The form's and attachment list's events: "showAttachmentList", "addAttachment",
    // "loadAttachment", "deleteAttachment".
    Q_INVOKABLE void onFormEvent(const QString& type, const QVariant& data);
    void editExpense(const QString& type, const QVariantList& data);
    void deleteExpense(const XmlRecord& record);
    Q_INVOKABLE void doSave();
    Q_INVOKABLE bool doBack();
    Q_INVOKABLE void doShowAttachments();
    void loadAttachment(const XmlRecord& record);
    void doDeleteAttachment(const XmlRecord& record);
    Q_INVOKABLE void deleteWhileViewing();
    void getTimesheet();
    void rereadLists();

    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;

    void handleUpdateExpenses(const ServerAnswer& answer);
    void handleTimesheet(const ServerAnswer& answer);
    void handleUpdateAttachmentDetail(const ServerAnswer& answer);

signals:
    void changed();
    // The list recomputes its view state (on every return from the form).
    void listStateRequested();
    // The picture area fetches viewedLink anew.
    void pictureRequested();

private:
    using AnswerFn = void (EmployeeExpensePM::*)(const ServerAnswer&);
    using FaultFn = void (EmployeeExpensePM::*)();
    // Sends through the request layer; onFault runs after the application has shown the fault.
    void send(const QString& request, const FormFields& fields, AnswerFn onAnswer, FaultFn onFault = nullptr);
    void readEntryData(const QVariantList& data);
    void replaceLists(const XmlRecord& root);
    void refreshExpenses();
    void setProjectNames();
    void assembleAttachmentList();
    void writeFormIntoSelected();
    void findNewExpenseAfterSave();
    void discardNextPendingUpload();
    void saveFailed();
    void timesheetReadFailed();
    void saveFaulted();
    void attachmentChangeFaulted();
    void showServersAttachments();
    void adoptSavedExpense();
    // The id of the list's record that is the selected expense by the matching rule; empty when none is.
    [[nodiscard]] QString savedIdOfSelected() const;
    void showList();
    void attachmentChangeFailed();

    VornixMobileApp& m_app;
    ExpenseForm* m_form;
    ElementListModel* m_expenseModel;
    ElementListModel* m_attachmentModel;

    QString m_viewState = StateDefault;
    QString m_lblBar = tr("Expense");
    QString m_editLbl;
    QString m_headerTimePeriod;
    XmlRecordList m_expenses; // every record, those marked deleted included
    XmlRecordList m_categories;
    XmlRecordList m_projects;
    QString m_assignmentId;
    QDateTime m_periodEnd;
    XmlRecordList m_expenseAttachments;
    bool m_canEdit = false;
    bool m_canAddMileage = false;
    double m_mileageAmount = 0;
    QString m_mileageService;
    QString m_billableOptions;
    QString m_reimbursableOptions;
    QString m_pathForImg;

    XmlRecord m_selectedExpense;
    XmlRecord m_viewedAttachment;
    bool m_newExpense = false;
    bool m_hasAttachment = false;
    QList<qint64> m_newAttachmentIds;
    bool m_needToUpdateAttachmentAfterSave = false;
    bool m_deleteAttachmentForNewExpense = false;
    bool m_deletingAttachment = false;
    bool m_deletingExpense = false;
    bool m_updateTimesheetDetailFailed = false;
    bool m_reloadingAfterFault = false;
    bool m_rereadAfterSaveFault = false;
    RereadRetry* m_rereadRetry = new RereadRetry(this);
    bool m_entryRead = false;
    std::function<void()> m_addAttachment;
    std::function<void()> m_attachPendingUpload;
};
