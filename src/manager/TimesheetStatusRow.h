#pragma once

#include "xml/XmlRecord.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class SetTimesheetStatusView;

// One status of the filter: its title, whether it is the current one, and the touch that chooses it.
class TimesheetStatusRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* view READ view WRITE setView NOTIFY changed)
    Q_PROPERTY(QVariant record READ recordValue WRITE setRecordValue NOTIFY changed)
    Q_PROPERTY(QString titleLbl READ titleLbl NOTIFY changed)
    Q_PROPERTY(bool current READ current NOTIFY changed)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed)
public:
    explicit TimesheetStatusRow(QObject* parent = nullptr);

    [[nodiscard]] QObject* view() const;
    void setView(QObject* view);
    [[nodiscard]] QVariant recordValue() const { return QVariant::fromValue(m_record); }
    void setRecordValue(const QVariant& v);
    [[nodiscard]] QString titleLbl() const { return m_record.childText(QStringLiteral("title")); }
    [[nodiscard]] bool current() const;
    [[nodiscard]] bool highlighted() const { return m_highlighted; }

    // Highlights the row at once and chooses its status a frame later, so the touch is seen.
    Q_INVOKABLE void doClick();

signals:
    void changed();

private:
    QPointer<SetTimesheetStatusView> m_view;
    XmlRecord m_record;
    bool m_highlighted = false;
};
