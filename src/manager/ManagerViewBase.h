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
public:
    explicit ManagerViewBase(VornixMobileApp& app, QObject* parent = nullptr);

    [[nodiscard]] QString phpPath() const { return m_phpPath; }

protected:
    void copyServerPath();
    // Opens the busy indicator and posts the request to the copied server path; the answer goes to handler,
    // a transport fault to onFault first (then to the application's fault alert).
    void send(const QString& request, const FormFields& fields, std::function<void(const ServerAnswer&)> handler,
        std::function<void(const RequestFault&)> onFault = {});

    VornixMobileApp& m_app;
    QString m_phpPath;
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
