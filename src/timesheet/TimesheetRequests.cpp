/*
 * Builds the form fields for two timesheet loading requests. A fresh FormFields is filled by
 * chained calls and returned by value, so the call order sets the field order.
 */
#include "TimesheetRequests.h"

#include "net/SessionFields.h"

namespace TimesheetRequests {

FormFields timesheetDay(const SessionFields& session, const QString& dayId)
{
    FormFields f;
    f.addCommon(session).add(QStringLiteral("timesheetdetailId"), dayId);
    return f;
}

FormFields basicTimesheetData(const SessionFields& session, const QString& timesheetId)
{
    FormFields f;
    f.add(QStringLiteral("timesheetId"), timesheetId).add(QStringLiteral("authenticationKey"), session.authenticationKey()).addMobile();
    return f;
}

}
