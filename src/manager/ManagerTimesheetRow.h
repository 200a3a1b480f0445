/*
 * Presents one timesheet record to QML as ready-made label texts, together with a state that tells
 * whether the clock line shows. The view sets the list and the record in either order, and each
 * setter rebuilds the texts from what is there so far. The getters only hand out the stored
 * results.
 */
#pragma once

#include "xml/XmlRecord.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A forward declaration is enough here, as the code that needs the full class is in the .cpp.
class MainManagerApplication;

// One row of the manager's list: refills every text whenever its (recycled) record changes.
class ManagerTimesheetRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(QVariant record READ recordValue WRITE setRecordValue NOTIFY recordChanged)
    Q_PROPERTY(QString state READ state NOTIFY textsChanged)
    Q_PROPERTY(QString nameLbl READ nameLbl NOTIFY textsChanged)
    Q_PROPERTY(QString assignmentLbl READ assignmentLbl NOTIFY textsChanged)
    Q_PROPERTY(QString periodLbl READ periodLbl NOTIFY textsChanged)
    Q_PROPERTY(QString regHoursLbl READ regHoursLbl NOTIFY textsChanged)
    Q_PROPERTY(QString otHoursLbl READ otHoursLbl NOTIFY textsChanged)
    Q_PROPERTY(QString expensesLbl READ expensesLbl NOTIFY textsChanged)
    Q_PROPERTY(QString clockText READ clockText NOTIFY textsChanged)
    Q_PROPERTY(bool currentlyClockedIn READ currentlyClockedIn NOTIFY textsChanged)
    Q_PROPERTY(bool clockLineShown READ clockLineShown NOTIFY textsChanged)
public:
    static inline const QString StateDefault = QStringLiteral("defaultItemRenderer");
    static inline const QString StateClock = QStringLiteral("showClockedIn");

    explicit ManagerTimesheetRow(QObject* parent = nullptr);

    // Defined in the .cpp, because turning the pointer into a QObject needs the full class.
    [[nodiscard]] QObject* list() const;
    void setList(QObject* list);
    [[nodiscard]] XmlRecord record() const { return m_record; }
    void setRecord(const XmlRecord& record);
    [[nodiscard]] QVariant recordValue() const { return QVariant::fromValue(m_record); }
    // A variant that holds no record yields a default-constructed one, which replaces the previous
    // record.
    void setRecordValue(const QVariant& v) { setRecord(v.value<XmlRecord>()); }

    [[nodiscard]] QString state() const { return m_state; }
    [[nodiscard]] QString nameLbl() const { return m_name; }
    [[nodiscard]] QString assignmentLbl() const { return m_assignment; }
    [[nodiscard]] QString periodLbl() const { return m_period; }
    [[nodiscard]] QString regHoursLbl() const { return m_regHours; }
    [[nodiscard]] QString otHoursLbl() const { return m_otHours; }
    [[nodiscard]] QString expensesLbl() const { return m_expenses; }
    [[nodiscard]] QString clockText() const { return m_clockText; }
    // True only for a row clocked in, while clockLineShown is also true for one clocked out.
    [[nodiscard]] bool currentlyClockedIn() const { return m_currentlyClockedIn; }
    [[nodiscard]] bool clockLineShown() const { return m_state == StateClock; }

    // The row's check box was ticked or unticked.
    Q_INVOKABLE void processTimesheetCheck(bool ticked);

signals:
    // Emitted only when the pointer really changes, unlike recordChanged, which follows every
    // assignment.
    void listChanged();
    void recordChanged();
    void textsChanged();

private:
    void refill();

    // The row does not own the list. The pointer turns null when the list is destroyed, so it is
    // tested before each use.
    QPointer<MainManagerApplication> m_list;
    XmlRecord m_record;
    QString m_state = StateDefault;
    // Copies taken at the last refill; a later change inside the record shows only after the next
    // one.
    QString m_name, m_assignment, m_period, m_regHours, m_otHours, m_expenses, m_clockText;
    bool m_currentlyClockedIn = false;
};
