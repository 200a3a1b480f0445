#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One day cell of a month grid; the two marks notify only when they really change.
class CalendarIListDay : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDateTime date READ date CONSTANT)
    Q_PROPERTY(bool currentMonth READ currentMonth CONSTANT)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(bool inSelectedRange READ inSelectedRange WRITE setInSelectedRange NOTIFY inSelectedRangeChanged)
    Q_PROPERTY(QString dateLabel READ dateLabel CONSTANT)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)

public:
    CalendarIListDay(const QDateTime& date, bool currentMonth, bool isSelected, bool inSelectedRange, QObject* parent = nullptr);

    [[nodiscard]] QDateTime date() const { return m_date; }
    [[nodiscard]] bool currentMonth() const { return m_currentMonth; }
    [[nodiscard]] bool isSelected() const { return m_isSelected; }
    [[nodiscard]] bool inSelectedRange() const { return m_inSelectedRange; }
    [[nodiscard]] QString dateLabel() const;
    // Year, month 0..11 and day written together: 5 January 2015 is "201505".
    [[nodiscard]] QString uid() const;

    void setIsSelected(bool value);
    void setInSelectedRange(bool value);
    // The identity follows from the date; lists may try to assign it, which changes nothing.
    void setUid(const QString&) { }

signals:
    void isSelectedChanged();
    void inSelectedRangeChanged();
    // Never raised: the identity is fixed by the date.
    void uidChanged();

private:
    QDateTime m_date;
    bool m_currentMonth = false;
    bool m_isSelected = false;
    bool m_inSelectedRange = false;
};
