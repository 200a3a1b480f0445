#pragma once

#include "core/ViewPresenter.h"
#include "net/FormFields.h"
#include "net/ServerAnswer.h"
#include "xml/XmlRecord.h"

#include <QString>
#include <functional>

class VornixMobileApp;
struct RequestFault;

// What the manager's views share: the session, the server path copied when shown, sending with the busy indicator.
class ManagerViewBase : public ViewPresenter {
    Q_OBJECT
    // What was typed into the note and the rejection popups, kept until the server took it: a
    // refusal or a fault gives it back when the popup opens again.
    Q_PROPERTY(QString noteDraft READ noteDraft NOTIFY draftsChanged)
    Q_PROPERTY(QString reasonDraft READ reasonDraft NOTIFY draftsChanged)
public:
    explicit ManagerViewBase(VornixMobileApp& app, QObject* parent = nullptr);

    [[nodiscard]] QString phpPath() const { return m_phpPath; }
    [[nodiscard]] QString noteDraft() const { return m_noteDraft; }
    [[nodiscard]] QString reasonDraft() const { return m_reasonDraft; }

signals:
    void draftsChanged();

protected:
    void setNoteDraft(const QString& text);
    void setReasonDraft(const QString& text);

    void copyServerPath();
    // Opens the busy indicator and posts the request to the copied server path; the answer goes to handler,
    // a transport fault to onFault first (then to the application's fault alert).
    void send(const QString& request, const FormFields& fields, std::function<void(const ServerAnswer&)> handler,
        std::function<void(const RequestFault&)> onFault = {});

    VornixMobileApp& m_app;
    QString m_phpPath;

private:
    QString m_noteDraft;
    QString m_reasonDraft;
};

// The notifications check before an approval: the alerts and notifications a manager reads first.
struct ApprovalCheck {
    XmlRecordList alerts;
    XmlRecordList notifications;

    [[nodiscard]] static ApprovalCheck fromAnswer(const XmlRecord& root);
    [[nodiscard]] bool hasMessages() const { return !alerts.isEmpty() || !notifications.isEmpty(); }
    // The notifications view's data: ((alerts, "Alerts"), (notifications, "Notifications")).
    [[nodiscard]] QVariantList viewData() const;
};
