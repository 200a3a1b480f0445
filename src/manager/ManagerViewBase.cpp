/*
 * Gives the manager's views their common parts: posting a request under the server path, reading
 * the outcome of an approval check and holding the drafts of note and reason.
 */
#include "ManagerViewBase.h"

#include "core/VornixMobileApp.h"
#include "notifications/AlertNotificationPM.h"
#include "net/RequestClient.h"
#include "net/ScriptCatalogue.h"

#include <QCoreApplication>

ManagerViewBase::ManagerViewBase(VornixMobileApp& app, QObject* parent)
    : ViewPresenter(parent)
    , m_app(app)
    , m_phpPath(app.phpPath())
{
}

// The path is a copy, so a change in the application reaches this view's requests only after this
// call.
void ManagerViewBase::copyServerPath() { m_phpPath = m_app.phpPath(); }

void ManagerViewBase::send(const QString& request, const FormFields& fields, std::function<void(const ServerAnswer&)> handler,
    std::function<void(const RequestFault&)> onFault)
{
    m_app.showBusyCursor();
    // The request's name is looked up as a script and appended directly to the path, with no
    // separator added.
    m_app.requests()->post(QUrl(m_phpPath + ScriptCatalogue::scriptFor(request)), fields, this, handler, onFault);
}

ApprovalCheck ApprovalCheck::fromAnswer(const XmlRecord& root)
{
    return { root.all(QStringLiteral("alerts/alert")), root.all(QStringLiteral("notifications/notification")) };
}

QVariantList ApprovalCheck::viewData() const
{
    // Position carries the meaning: alerts, then notifications, then the button labels with the
    // approving one first.
    return { QVariantList { QVariant::fromValue(alerts), QCoreApplication::translate("ApprovalCheck", "Alerts") },
        QVariantList { QVariant::fromValue(notifications), QCoreApplication::translate("ApprovalCheck", "Notifications") },
        AlertNotificationPM::labelData({ QCoreApplication::translate("ApprovalCheck", "Approve anyway"),
            QCoreApplication::translate("ApprovalCheck", "Don't approve") }) };
}

void ManagerViewBase::setNoteDraft(const QString& text)
{
    // Stopping on equal text keeps a two-way binding from looping.
    if (text == m_noteDraft)
        return;
    m_noteDraft = text;
    emit draftsChanged();
}

void ManagerViewBase::setReasonDraft(const QString& text)
{
    if (text == m_reasonDraft)
        return;
    m_reasonDraft = text;
    // Both drafts share this signal, so a change of one also rereads the other.
    emit draftsChanged();
}
