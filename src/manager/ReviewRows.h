#pragma once

#include "xml/XmlRecord.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class TimeSheetDetailView;

// One day of the reviewed timesheet: its date and hours; touching it opens the day.
class ReviewDayRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* view READ view WRITE setView NOTIFY changed)
    Q_PROPERTY(QVariant record READ recordValue WRITE setRecordValue NOTIFY changed)
    Q_PROPERTY(QString dateLbl READ dateLbl NOTIFY changed)
    Q_PROPERTY(QString timeLbl READ timeLbl NOTIFY changed)
public:
    explicit ReviewDayRow(QObject* parent = nullptr);
    [[nodiscard]] QObject* view() const;
    void setView(QObject* view);
    [[nodiscard]] QVariant recordValue() const { return QVariant::fromValue(m_record); }
    void setRecordValue(const QVariant& v);
    [[nodiscard]] QString dateLbl() const { return m_date; }
    [[nodiscard]] QString timeLbl() const { return m_time; }
    Q_INVOKABLE void doClick();

signals:
    void changed();

private:
    void refill();
    QPointer<TimeSheetDetailView> m_view;
    XmlRecord m_record;
    QString m_date;
    QString m_time;
};

// One note of the reviewed timesheet: author, text, and its one date text as date and time.
class ReviewNoteRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ recordValue WRITE setRecordValue NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(QString userText READ userText NOTIFY changed)
    Q_PROPERTY(QString userDate READ userDate NOTIFY changed)
    Q_PROPERTY(QString userTime READ userTime NOTIFY changed)
public:
    explicit ReviewNoteRow(QObject* parent = nullptr);
    [[nodiscard]] QVariant recordValue() const { return QVariant::fromValue(m_record); }
    void setRecordValue(const QVariant& v);
    [[nodiscard]] QString userName() const { return m_record.childText(QStringLiteral("user")); }
    [[nodiscard]] QString userText() const { return m_record.childText(QStringLiteral("text")); }
    // The server's "12/22/2026 9:05am": its date part and its time part.
    [[nodiscard]] QString userDate() const;
    [[nodiscard]] QString userTime() const;

signals:
    void changed();

private:
    XmlRecord m_record;
};
