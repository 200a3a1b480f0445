/*
 * Builds the form fields for the timesheet, clock and note requests without sending any of them.
 * Each function fills a local FormFields from its arguments and from the session held by the
 * application object, then returns it to the caller that posts it. Nothing is kept between calls.
 * The chained calls fill f itself, so their result can be dropped.
 */
#include "EmployeeRequests.h"

#include "core/VornixMobileApp.h"

namespace {
// An action of timesheetData on the period of an assignment.
FormFields periodAction(const VornixMobileApp& app, const QString& assignmentId, const QString& periodEndDate, const QString& action)
{
    // Shared by loadTimesheet() and notifications(), which differ only in the action text; a
    // change to these fields changes both requests.
    FormFields f;
    f.addCommon(app)
        .add(QStringLiteral("assignmentId"), assignmentId)
        .add(QStringLiteral("periodEndDate"), periodEndDate)
        .add(QStringLiteral("action"), action)
        .addMobile();
    return f;
}
}

namespace EmployeeRequests {

FormFields assignmentInfo(const VornixMobileApp& app, const QString& assignmentId)
{
    FormFields f;
    f.add(QStringLiteral("assignmentId"), assignmentId).addCommon(app).addMobile();
    return f;
}

FormFields loadTimesheet(const VornixMobileApp& app, const QString& assignmentId, const QString& periodEndDate)
{
    return periodAction(app, assignmentId, periodEndDate, QStringLiteral("GetTimeSheet"));
}

FormFields changeTimesheet(const VornixMobileApp& app, const QString& timesheetId, const QString& action)
{
    // The action text alone tells submitting from unsubmitting, and it is passed on unchecked, so
    // the caller must spell it exactly.
    FormFields f;
    f.addCommon(app)
        .add(QStringLiteral("timesheetId"), timesheetId)
        .add(QStringLiteral("action"), action)
        .addTimezone(app)
        .addPosition(app)
        .addMobile();
    return f;
}

FormFields deleteTimesheet(const VornixMobileApp& app, const QString& timesheetId)
{
    FormFields f;
    f.addCommon(app).add(QStringLiteral("timesheetId"), timesheetId).add(QStringLiteral("action"), QStringLiteral("DeleteTimesheet")).addMobile();
    return f;
}

FormFields createTimesheet(const VornixMobileApp& app, const QString& assignmentId, const QString& periodEndDate, const QString& kind)
{
    FormFields f;
    f.add(QStringLiteral("assignmentId"), assignmentId)
        .addCommon(app)
        .add(QStringLiteral("periodEndDate"), periodEndDate)
        .add(QStringLiteral("subaction"), kind)
        .addTimezone(app)
        .addMobile();
    return f;
}

FormFields notifications(const VornixMobileApp& app, const QString& assignmentId, const QString& periodEndDate)
{
    return periodAction(app, assignmentId, periodEndDate, QStringLiteral("showValidNotifications"));
}

FormFields timesheetDay(const VornixMobileApp& app, const QString& dayId)
{
    FormFields f;
    f.addCommon(app).add(QStringLiteral("timesheetdetailId"), dayId).addMobile();
    return f;
}

FormFields serverTime(const VornixMobileApp& app)
{
    // Carries the time zone and nothing else: no common session fields and no assignment.
    FormFields f;
    f.addTimezone(app);
    return f;
}

FormFields clockIn(const VornixMobileApp& app, const QString& assignmentId, const QStringList& projectIds, const QString& hourTypeId)
{
    FormFields f;
    f.addTimezone(app).add(QStringLiteral("assignmentId"), assignmentId).addCommon(app);
    // Three fields are written whatever the list's length, numbered from 1 while the list counts
    // from 0. A list holding only "7" gives projectIds[1]=7 and empty texts for projectIds[2] and
    // projectIds[3], because value() returns an empty string past the end; a fourth id would be
    // ignored.
    for (int k = 0; k < 3; ++k)
        f.add(QStringLiteral("projectIds[%1]").arg(k + 1), projectIds.value(k));
    f.add(QStringLiteral("type"), hourTypeId).addPosition(app).addMobile();
    return f;
}

FormFields clockOut(const VornixMobileApp& app, const QString& assignmentId)
{
    FormFields f;
    f.addTimezone(app).add(QStringLiteral("assignmentId"), assignmentId).addCommon(app).addPosition(app).addMobile();
    return f;
}

FormFields addNote(const VornixMobileApp& app, const QString& timesheetId, const QString& note)
{
    FormFields f;
    f.addCommon(app)
        .add(QStringLiteral("timesheetId"), timesheetId)
        .addTimezone(app)
        .add(QStringLiteral("note"), note)
        .addMobile();
    return f;
}

}
