#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The clock time of the time picker: hour 1 to 12, minute and half-day, kept from one time of day.
class TimePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime currentTime READ currentTime WRITE setCurrentTime NOTIFY timeChange)
    Q_PROPERTY(int hour READ hour NOTIFY timeChange)
    Q_PROPERTY(int minute READ minute NOTIFY timeChange)
    Q_PROPERTY(QString ampm READ ampm NOTIFY timeChange)
    Q_PROPERTY(int hourOfDay READ hourOfDay NOTIFY timeChange)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChange)
public:
    explicit TimePickerState(QObject* parent = nullptr);

    [[nodiscard]] QDateTime currentTime() const { return m_time; }
    // A different time is taken and announced; the same one again does nothing.
    void setCurrentTime(const QDateTime& t);
    [[nodiscard]] int hour() const { return m_hour; }
    [[nodiscard]] int minute() const { return m_minute; }
    [[nodiscard]] QString ampm() const { return m_ampm; }
    [[nodiscard]] int hourOfDay() const { return m_time.time().hour(); }
    // The time as the wheels show it, "9:05 AM".
    [[nodiscard]] QString timeText() const;

    // The wheels: hour 1 to 12 within the half-day shown, minute, and "AM" or "PM".
    Q_INVOKABLE void chooseHour(int hour12);
    Q_INVOKABLE void chooseMinute(int minute);
    Q_INVOKABLE void chooseHalf(const QString& ampm);
    // A typed time counts as a turn of the wheels; text that reads as no time changes nothing
    // and gives false.
    Q_INVOKABLE bool typeTime(const QString& typed);

    Q_INVOKABLE [[nodiscard]] static int adjustedHour(int hourOfDay);
    Q_INVOKABLE [[nodiscard]] static QString minuteLblFunc(int minute);
    // The minutes the wheel offers: 0 and every step after it below 60; a step below 1 counts as 1.
    Q_INVOKABLE [[nodiscard]] static QList<int> minuteValues(int step);
    // The wheel's row for a minute: the last offered minute not after it (rounded down to the step).
    Q_INVOKABLE [[nodiscard]] static int minuteRow(int minute, int step);

signals:
    void timeChange();

private:
    void setHourMinute(int hourOfDay, int minute);
    void updateParts();

    QDateTime m_time;
    int m_hour = 12;
    int m_minute = 0;
    QString m_ampm = QStringLiteral("AM");
};
