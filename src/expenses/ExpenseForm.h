#pragma once

#include "xml/ElementListModel.h"
#include "xml/XmlRecord.h"

#include <QDate>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class VornixMobileApp;

// The expense form's state: the record being edited, the texts of its fields, the toggles, the open
// wheel or choice list and the slide. It sends nothing; the expense screen reads it when it saves.
class ExpenseForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the expense screen")
    Q_PROPERTY(QString formState READ formState NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY changed)
    Q_PROPERTY(QString decimalAmount READ decimalAmount WRITE setDecimalAmount NOTIFY changed)
    Q_PROPERTY(QString mileage READ mileage WRITE setMileage NOTIFY changed)
    Q_PROPERTY(QString decimalMileage READ decimalMileage WRITE setDecimalMileage NOTIFY changed)
    Q_PROPERTY(bool isBillable READ isBillable WRITE setIsBillable NOTIFY changed)
    Q_PROPERTY(bool isReimbursable READ isReimbursable WRITE setIsReimbursable NOTIFY changed)
    Q_PROPERTY(bool billableOptions READ billableOptions NOTIFY changed)
    Q_PROPERTY(bool reimbursableOptions READ reimbursableOptions NOTIFY changed)
    Q_PROPERTY(bool canAddMileage READ canAddMileage NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    // A mileage entry's category is fixed and its amount follows the miles.
    Q_PROPERTY(bool categoryEditable READ categoryEditable NOTIFY changed)
    Q_PROPERTY(bool amountEditable READ amountEditable NOTIFY changed)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY changed)
    Q_PROPERTY(QString projectName READ projectName NOTIFY changed)
    Q_PROPERTY(QString displaySelectedDate READ displaySelectedDate NOTIFY changed)
    Q_PROPERTY(QString shownDate READ shownDate NOTIFY changed)
    Q_PROPERTY(bool hasAttachment READ hasAttachment NOTIFY changed)
    Q_PROPERTY(bool attachmentHighlighted READ attachmentHighlighted NOTIFY changed)
    Q_PROPERTY(bool slidUp READ slidUp NOTIFY slidUpChanged)
    Q_PROPERTY(bool editCategory READ editCategory NOTIFY changed)
    Q_PROPERTY(QString choicesEmptyText READ choicesEmptyText NOTIFY changed)
    Q_PROPERTY(QString labelField READ labelField NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* choices READ choices CONSTANT)
    Q_PROPERTY(int choiceRow READ choiceRow NOTIFY changed)
    // The wheel's day as numbers: a QDate reaches QML as a UTC midnight and shows the day before west of it.
    Q_PROPERTY(int wheelYear READ wheelYear NOTIFY changed)
    Q_PROPERTY(int wheelMonth READ wheelMonth NOTIFY changed)
    Q_PROPERTY(int wheelDay READ wheelDay NOTIFY changed)
public:
    static inline const QString StateDefault = QStringLiteral("default");
    static inline const QString StateShowDate = QStringLiteral("showDate");
    static inline const QString StateShowList = QStringLiteral("showList");
    static inline const QString StateUploadPhoto = QStringLiteral("uploadPhoto");
    static inline const QString StateShowAttachment = QStringLiteral("showAttachment");

    explicit ExpenseForm(VornixMobileApp& app, QObject* parent = nullptr);

    // Set by the expense screen.
    void setCategories(const XmlRecordList& v) { m_categories = v; }
    void setProjects(const XmlRecordList& v) { m_projects = v; }
    void setCanEdit(bool v);
    void setMileageAmount(double v) { m_mileageAmount = v; }
    void setMileageService(const QString& v) { m_mileageService = v; }
    void setNewExpense(bool v) { m_newExpense = v; }

    // Loads "addNewExpense" ([null, mileage, billable, reimbursable]) or "editExpense"
    // ([record, billable, reimbursable]).
    void editExpense(const QString& type, const QVariantList& data);

    [[nodiscard]] XmlRecord selectedExpense() const { return m_selected; }
    [[nodiscard]] QString formState() const { return m_state; }
    Q_INVOKABLE void setFormState(const QString& state);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& v);
    [[nodiscard]] QString amount() const { return m_amount; }
    void setAmount(const QString& v);
    [[nodiscard]] QString decimalAmount() const { return m_decimalAmount; }
    void setDecimalAmount(const QString& v);
    [[nodiscard]] QString mileage() const { return m_mileage; }
    void setMileage(const QString& v);
    [[nodiscard]] QString decimalMileage() const { return m_decimalMileage; }
    void setDecimalMileage(const QString& v);
    [[nodiscard]] bool isBillable() const { return m_isBillable; }
    void setIsBillable(bool v);
    [[nodiscard]] bool isReimbursable() const { return m_isReimbursable; }
    void setIsReimbursable(bool v);
    [[nodiscard]] bool billableOptions() const { return m_billableOptions; }
    [[nodiscard]] bool reimbursableOptions() const { return m_reimbursableOptions; }
    [[nodiscard]] bool canAddMileage() const { return m_canAddMileage; }
    [[nodiscard]] bool canEdit() const { return m_canEdit; }
    [[nodiscard]] bool categoryEditable() const { return m_canEdit && !m_canAddMileage; }
    [[nodiscard]] bool amountEditable() const { return m_canEdit && !m_canAddMileage; }
    [[nodiscard]] QString categoryName() const { return m_categoryName; }
    [[nodiscard]] QString projectName() const { return m_projectName; }
    [[nodiscard]] QString displaySelectedDate() const { return m_displayDate; }
    // The date row's text: displaySelectedDate in the app's date format.
    [[nodiscard]] QString shownDate() const;
    [[nodiscard]] bool hasAttachment() const { return m_hasAttachment; }
    void setHasAttachment(bool v);
    [[nodiscard]] bool attachmentHighlighted() const { return m_highlighted; }
    void setAttachmentHighlighted(bool v);
    [[nodiscard]] bool slidUp() const { return m_slidUp; }
    [[nodiscard]] bool editCategory() const { return m_editCategory; }
    // What an empty choice list says.
    [[nodiscard]] QString choicesEmptyText() const
    {
        return m_editCategory ? tr("No categories for this assignment.") : tr("No projects for this assignment.");
    }
    [[nodiscard]] QString labelField() const { return m_editCategory ? QStringLiteral("serviceName") : QStringLiteral("projectName"); }
    [[nodiscard]] ElementListModel* choices() const { return m_choices; }
    [[nodiscard]] int choiceRow() const { return m_choiceRow; }
    [[nodiscard]] QDate wheelDate() const { return m_wheelDate; }
    [[nodiscard]] int wheelYear() const { return m_wheelDate.year(); }
    [[nodiscard]] int wheelMonth() const { return m_wheelDate.month(); }
    [[nodiscard]] int wheelDay() const { return m_wheelDate.day(); }

    // The rows of the entry area.
    Q_INVOKABLE void openDate();
    Q_INVOKABLE void setWheelDate(int year, int month, int day);
    // The date wheel's days of a month (28 to 31), and the day it keeps when the month or year turns:
    // the same one, or the month's last when the month is shorter.
    Q_INVOKABLE [[nodiscard]] static int daysInMonth(int year, int month);
    Q_INVOKABLE [[nodiscard]] static int clampedDay(int year, int month, int day);
    Q_INVOKABLE void openList(bool categories);
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void doAttachmentClick();
    Q_INVOKABLE void doShowAttachments();
    // A text field took focus: close a wheel or list, then slide up.
    Q_INVOKABLE void textFocused();
    // A toggle row took focus: close a wheel or list, slide back.
    Q_INVOKABLE void toggleFocused();
    Q_INVOKABLE void doMoveAction(bool up = false);
    // The screen clears the five texts on every return to the list.
    void clearTexts();

signals:
    void changed();
    void slidUpChanged();
    // "showAttachmentList" (no data): the screen shows the attachments (or saves a new expense first).
    void formEvent(const QString& type, const QVariant& data);
    // A "." went into a whole part ("amount" or "mileage"): its fraction field takes the focus.
    void fractionFocusRequested(const QString& field);

private:
    void recomputeAmount();
    void assignText(QString& member, const QString& v);
    // Splits a whole part typed or pasted with a "." into whole and fraction; true when it had one.
    [[nodiscard]] static bool splitAtDot(const QString& typed, QString& whole, QString& fraction);
    void applyChoice(const XmlRecord& entry);

    VornixMobileApp& m_app;
    XmlRecordList m_categories;
    XmlRecordList m_projects;
    bool m_canEdit = false;
    double m_mileageAmount = 0;
    QString m_mileageService;
    bool m_newExpense = false;

    XmlRecord m_selected;
    QString m_state = StateDefault;
    QString m_description, m_amount, m_decimalAmount, m_mileage, m_decimalMileage;
    bool m_isBillable = false;
    bool m_isReimbursable = false;
    bool m_billableOptions = false;
    bool m_reimbursableOptions = false;
    bool m_canAddMileage = false;
    QString m_categoryName, m_projectName, m_displayDate;
    bool m_hasAttachment = false;
    bool m_highlighted = false;
    bool m_slidUp = false;
    bool m_editCategory = false;
    ElementListModel* m_choices;
    int m_choiceRow = -1;
    QDate m_wheelDate;
};
