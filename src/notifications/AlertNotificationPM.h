#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/ViewPresenter.h"
#include "xml/ElementListModel.h"
#include "xml/XmlRecord.h"

#include <QAbstractItemModel>
#include <QString>

// What the notifications view's two buttons say, so they name what happens ("Delete timesheet",
// "Keep timesheet"); destructive draws accept in the error colour. Empty labels read "Accept" and
// "Decline".
struct NotificationAnswerLabels {
    QString accept;
    QString decline;
    bool destructive = false;
};

// Shows up to two lists of messages one after the other and hands "accept" or "deny" back to the view below.
class AlertNotificationPM : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QAbstractItemModel* list READ list CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed)
    Q_PROPERTY(bool accepted READ accepted NOTIFY changed)
    Q_PROPERTY(QString acceptLabel READ acceptLabel NOTIFY changed)
    Q_PROPERTY(QString declineLabel READ declineLabel NOTIFY changed)
    Q_PROPERTY(bool destructive READ destructive NOTIFY changed)
public:
    using AnswerLabels = NotificationAnswerLabels;

    explicit AlertNotificationPM(QObject* parent = nullptr);

    // One notification element whose message is the question, for a confirmation.
    [[nodiscard]] static XmlRecordList questionList(const QString& message);
    // The view's data: [[first list, first title], [second list, second title], labels]; either pair
    // may be empty.
    [[nodiscard]] static QVariantList viewDataFor(const XmlRecordList& first, const QString& firstTitle, const XmlRecordList& second = {},
        const QString& secondTitle = {}, const AnswerLabels& labels = {});
    // The labels as the view's data carries them (its third element).
    [[nodiscard]] static QVariant labelData(const AnswerLabels& labels);

    [[nodiscard]] ElementListModel* list() const { return m_list; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString action() const { return m_action; }
    [[nodiscard]] QString nextTitle() const { return m_nextTitle; }
    [[nodiscard]] bool accepted() const { return m_accepted; }
    [[nodiscard]] QString acceptLabel() const { return m_labels.accept.isEmpty() ? tr("Accept") : m_labels.accept; }
    [[nodiscard]] QString declineLabel() const { return m_labels.decline.isEmpty() ? tr("Decline") : m_labels.decline; }
    [[nodiscard]] bool destructive() const { return m_labels.destructive; }
    [[nodiscard]] XmlRecordList alertList() const { return m_alertList; }
    [[nodiscard]] XmlRecordList notificationList() const { return m_notificationList; }

    Q_INVOKABLE void doAccept();
    Q_INVOKABLE void doDecline();

    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;

signals:
    void changed();

private:
    void show(const XmlRecordList& records, const QString& title, const QString& action);
    void close(const QString& transition);

    ElementListModel* m_list;
    XmlRecordList m_alertList;
    XmlRecordList m_notificationList;
    QString m_title;
    QString m_action;
    QString m_nextTitle;
    AnswerLabels m_labels;
    bool m_accepted = false;
    bool m_closed = false;
};
