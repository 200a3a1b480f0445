#pragma once

#include "CalendarIList.h"
#include "CalendarIListDay.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>

// The month calendar control: shows one month of its own item list, keeps the user's chosen
// day and tells its owner when a choice leaves the marked pay period.
class CalendarDateField : public QObject {
    Q_OBJECT
    Q_PROPERTY(CalendarIList* list READ list CONSTANT)
    Q_PROPERTY(QObject* dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QStringList monthNames READ monthNames CONSTANT)
    Q_PROPERTY(int weekOffset READ weekOffset WRITE setWeekOffset NOTIFY weekOffsetChanged)
    Q_PROPERTY(QString assignmentWeekType READ assignmentWeekType WRITE setAssignmentWeekType NOTIFY assignmentWeekTypeChanged)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QList<QDateTime> selectedDates READ selectedDates NOTIFY selectedDatesChanged)
    Q_PROPERTY(CalendarIListDay* selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(int month READ month NOTIFY titleChanged)
    Q_PROPERTY(int year READ year NOTIFY titleChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit CalendarDateField(QObject* parent = nullptr);

    [[nodiscard]] CalendarIList* list() const { return m_list; }
    [[nodiscard]] QObject* dataProvider() const;
    // The control always shows its own list; another source is ignored.
    void setDataProvider(QObject*) { }

    [[nodiscard]] static QStringList monthNames();
    [[nodiscard]] int weekOffset() const { return m_weekOffset; }
    [[nodiscard]] QString assignmentWeekType() const { return m_assignmentWeekType; }
    [[nodiscard]] QDateTime selectedDate() const { return m_selectedDate; }
    [[nodiscard]] QList<QDateTime> selectedDates() const;
    [[nodiscard]] CalendarIListDay* selectedItem() const { return m_selectedItem; }
    [[nodiscard]] int month() const;
    [[nodiscard]] int year() const;
    // "January 2015"; empty until the first month is built.
    [[nodiscard]] QString title() const { return m_title; }

    // Shows the month of date with its pay period marked; no event.
    Q_INVOKABLE void setInitialValue(const QDateTime& date, int weekStart = 0, const QString& periodType = {});
    // Stores the week start and rebuilds around the stored day (or today).
    void setWeekOffset(int weekStart);
    void setAssignmentWeekType(const QString& type);
    // A choice of day; raises selectedDateChange when it leaves the marked period.
    void setSelectedDate(const QDateTime& date);

    // The cell's tap: only days of the month shown count.
    Q_INVOKABLE void chooseItem(CalendarIListDay* day);
    Q_INVOKABLE void prevMonth() { changeMonth(-1); }
    Q_INVOKABLE void nextMonth() { changeMonth(1); }
    // Shows the month step months away without any period marked.
    Q_INVOKABLE void changeMonth(int step);

signals:
    void selectedDateChange();
    void selectedDateChanged();
    void selectedDatesChanged();
    void selectedItemChanged();
    void weekOffsetChanged();
    void assignmentWeekTypeChanged();
    void titleChanged();
    void dataProviderChanged();

private:
    void build(const QDateTime& date);
    void updateTitle();

    CalendarIList* m_list = nullptr;
    int m_weekOffset = 0;
    QString m_assignmentWeekType;
    QDateTime m_selectedDate;
    QPointer<CalendarIListDay> m_selectedItem;
    QString m_title;
};
