#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QStringList>

class CalendarIListDay;

// The items of a month calendar: seven weekday headers followed by the day cells of the grid.
class CalendarIList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QStringList daysOfWeek READ daysOfWeek CONSTANT)
    Q_PROPERTY(qint64 dayOfMS READ dayOfMS CONSTANT)
    Q_PROPERTY(int month READ month NOTIFY contentsReplaced)
    Q_PROPERTY(int year READ year NOTIFY contentsReplaced)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate NOTIFY contentsReplaced)
    Q_PROPERTY(QStringList headers READ headers NOTIFY contentsReplaced)
    Q_PROPERTY(QList<QDateTime> selectedDates READ selectedDates NOTIFY selectedDatesChanged)
    Q_PROPERTY(int count READ itemCount NOTIFY contentsReplaced)

public:
    enum Role { IsHeaderRole = Qt::UserRole + 1, LabelRole, DayRole };

    explicit CalendarIList(QObject* parent = nullptr);

    [[nodiscard]] static QStringList daysOfWeek();
    [[nodiscard]] static qint64 dayOfMS();

    [[nodiscard]] int month() const { return m_month; }
    [[nodiscard]] int year() const { return m_year; }
    [[nodiscard]] QDateTime selectedDate() const { return m_selectedDate; }
    [[nodiscard]] QList<QDateTime> selectedDates() const { return m_selectedDates; }
    [[nodiscard]] QStringList headers() const { return m_headers; }
    [[nodiscard]] QList<CalendarIListDay*> days() const { return m_days; }
    // Headers and days together, as the grid shows them (42 or 49).
    [[nodiscard]] int itemCount() const { return int(m_headers.size() + m_days.size()); }

    // Replaces the whole contents in one step; month is 0..11.
    Q_INVOKABLE void setMonthAndYear(
        int month, int year, const QDateTime& selectedDate = {}, int weekStart = 0, const QString& periodType = {});
    // Re-marks the present day items for the period of date, without replacing them.
    Q_INVOKABLE void setSelectedDateRange(const QDateTime& date, int weekStart, const QString& periodType);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    // Month, year, selected date and the items changed together.
    void contentsReplaced();
    void selectedDatesChanged();

private:
    void setSelectedDates(const QList<QDateTime>& dates);

    int m_month = 0;
    int m_year = 1970;
    QDateTime m_selectedDate;
    QStringList m_headers;
    QList<CalendarIListDay*> m_days;
    QList<QDateTime> m_selectedDates;
};
