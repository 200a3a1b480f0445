/*
 * Builds a fresh set of form fields for each manager request from the session and the caller's
 * values, keeping no state between calls. The sequence of the add calls is the sequence of the
 * fields, so moving a call changes the request.
 */
#include "ManagerRequests.h"

#include "net/SessionFields.h"

namespace ManagerRequests {

FormFields statuses(const SessionFields& session)
{
    FormFields f;
    f.addCommon(session).addMobile();
    return f;
}

FormFields timesheetList(const SessionFields& session, const QString& status)
{
    FormFields f;
    f.addCommon(session).addMobile().add(QStringLiteral("status"), status);
    return f;
}

FormFields notifications(const SessionFields& session, const QList<Pick>& picks)
{
    FormFields f;
    f.addCommon(session).addMobile();
    // Picks at positions 0 and 2 become timesheetIds[0] and timesheetIds[2]; without picks only
    // the common fields go out.
    for (const Pick& p : picks)
        f.add(QStringLiteral("timesheetIds[%1]").arg(p.first), p.second);
    return f;
}

FormFields updateStatus(const SessionFields& session, const QList<Pick>& picks, const QString& status, const QString& reason, bool withPosition)
{
    FormFields f;
    for (const Pick& p : picks) {
        // A pick of position 2 and id "57" gives block[2][timesheetId] = 57 and block[2][status]
        // with the shared status.
        f.add(QStringLiteral("block[%1][timesheetId]").arg(p.first), p.second);
        f.add(QStringLiteral("block[%1][status]").arg(p.first), status);
    }
    f.addCommon(session);
    // The list's common fields carry isMobileApp; the single review sends it last.
    if (withPosition)
        f.addMobile();
    // The reason is dropped for other statuses. A blank one on a rejection still sends the note
    // field, empty after trimming.
    if (status == Rejected)
        f.add(QStringLiteral("note"), reason.trimmed());
    f.addTimezone(session);
    if (withPosition)
        f.addPosition(session);
    else
        f.addMobile();
    return f;
}

FormFields timesheetData(const SessionFields& session, const QString& timesheetId)
{
    FormFields f;
    f.addCommon(session).add(QStringLiteral("timesheetId"), timesheetId).addMobile();
    return f;
}

FormFields addNote(const SessionFields& session, const QString& timesheetId, const QString& note)
{
    // The note goes out as given, without the trimming that updateStatus does.
    FormFields f;
    f.addCommon(session).add(QStringLiteral("timesheetId"), timesheetId).addTimezone(session).add(QStringLiteral("note"), note);
    return f;
}

}
