#pragma once

#include "net/RequestFault.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The message popup: a message under a title, optionally a confirmation with a callback, and the
// transport-fault message with its report to the server's error log. QML draws every open instance.
class Mobile_LoggingAlert : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Alerts are made by the application")
    Q_PROPERTY(QString msg READ msg NOTIFY changed)
    Q_PROPERTY(QString msgTitle READ msgTitle NOTIFY changed)
    Q_PROPERTY(bool confirmPopup READ confirmPopup NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    // The labels of OK and decline; empty for the popup's own.
    Q_PROPERTY(QString okLabel READ okLabel NOTIFY changed)
    Q_PROPERTY(QString declineLabel READ declineLabel NOTIFY changed)
public:
    using Callback = std::function<void()>;
    using FaultReporter = std::function<void(const RequestFault&)>;

    explicit Mobile_LoggingAlert(FaultReporter reporter = {}, QObject* parent = nullptr);

    [[nodiscard]] QString msg() const { return m_msg; }
    [[nodiscard]] QString msgTitle() const { return m_msgTitle; }
    [[nodiscard]] bool confirmPopup() const { return m_confirmPopup; }
    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] QObject* popupParent() const { return m_popupParent; }
    [[nodiscard]] QString okLabel() const { return m_okLabel; }
    [[nodiscard]] QString declineLabel() const { return m_declineLabel; }

    // Confirm mode exactly when a callback is given; an empty title keeps the last one.
    void error(const QString& message, const QString& title = {}, Callback closeHandler = {});
    // A yes-or-no question: Yes runs the callback, No closes.
    void ask(const QString& message, const QString& title, Callback yes);
    // The same from QML, where the callback is a function.
    Q_INVOKABLE void show(const QString& message, const QString& title = {}, const QJSValue& closeHandler = QJSValue());
    // The transport-fault road: plain "Error" message, fault report, then open over parent.
    void showError(QObject* parent, const RequestFault& fault);

    // OK: closes first, then runs the callback.
    Q_INVOKABLE void doOK();
    // The decline button and the close control: close, run nothing.
    Q_INVOKABLE void doDecline();
    Q_INVOKABLE void doClose() { doDecline(); }

signals:
    void changed();
    void openChanged();

private:
    void openOver(QObject* parent);
    void setOpen(bool open);

    QString m_msg = QStringLiteral("My alert message text here...");
    QString m_msgTitle = QStringLiteral("My Message");
    bool m_confirmPopup = false;
    bool m_open = false;
    QString m_okLabel;
    QString m_declineLabel;
    Callback m_closeHandler;
    FaultReporter m_reporter;
    QObject* m_popupParent = nullptr;
};
