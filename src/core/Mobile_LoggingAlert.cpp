/*
 * Keeps the state of one message popup and the callback its OK button runs. The opening methods
 * fill in the text first, announce it, and then open, so a view never opens on the previous
 * message.
 */
#include "Mobile_LoggingAlert.h"

#include <QJSValue>

Mobile_LoggingAlert::Mobile_LoggingAlert(FaultReporter reporter, QObject* parent)
    : QObject(parent)
    , m_reporter(std::move(reporter))
{
}

void Mobile_LoggingAlert::error(const QString& message, const QString& title, Callback closeHandler)
{
    // Must be read before the next line moves the handler away.
    m_confirmPopup = bool(closeHandler);
    m_closeHandler = std::move(closeHandler);
    m_okLabel.clear();
    m_declineLabel.clear();
    m_msg = message;
    if (!title.isEmpty())
        m_msgTitle = title;
    emit changed();
    openOver(parent());
}

void Mobile_LoggingAlert::ask(const QString& message, const QString& title, Callback yes)
{
    error(message, title, std::move(yes));
    // Set after error(), which clears both labels; hence the second change signal.
    m_okLabel = tr("Yes");
    m_declineLabel = tr("No");
    emit changed();
}

void Mobile_LoggingAlert::show(const QString& message, const QString& title, const QJSValue& closeHandler)
{
    if (closeHandler.isCallable()) {
        error(message, title, Callback([callback = closeHandler]() mutable { callback.call(); }));
    } else {
        error(message, title, Callback());
    }
}

void Mobile_LoggingAlert::showError(QObject* parent, const RequestFault& fault)
{
    m_closeHandler = {};
    m_confirmPopup = false;
    m_okLabel.clear();
    m_declineLabel.clear();
    m_msgTitle = tr("Error");
    m_msg = tr("Service is Currently Unavailable");
    emit changed();
    if (m_reporter)
        m_reporter(fault);
    openOver(parent);
}

void Mobile_LoggingAlert::doOK()
{
    // The callback is taken out first, so it may raise this alert again with a new handler without
    // that handler being overwritten.
    Callback callback = std::move(m_closeHandler);
    m_closeHandler = {};
    setOpen(false);
    if (callback)
        callback();
}

void Mobile_LoggingAlert::doDecline()
{
    m_closeHandler = {};
    setOpen(false);
}

void Mobile_LoggingAlert::openOver(QObject* parent)
{
    m_popupParent = parent;
    setOpen(true);
}

void Mobile_LoggingAlert::setOpen(bool open)
{
    // A new message on an open alert emits no openChanged, only changed.
    if (m_open == open)
        return;
    m_open = open;
    emit openChanged();
}
