/*
 * Turns one day of time entry into the form fields of its save request. The common fields go in
 * first, then the entry type picks the route: a basic day sends three kinds of hours and no
 * blocks, while the other known types take a simple or a typed layout according to the assignment.
 * The simple layout describes just the first block under flat names; the typed one numbers its
 * fields by block. Nothing is kept between calls.
 */
#include "DaySave.h"

#include "TimeBlocks.h"
#include "net/SessionFields.h"

namespace DaySave {
namespace {

QString lunchMinutes(const XmlRecord& b)
{
    // Both parts are cut to whole numbers before they are joined, and empty text counts as 0: 1
    // hour and 30 minutes give "90", no lunch gives "0".
    return QString::number(qint64(TimeBlocks::number(b.childText(QStringLiteral("lunchHours")))) * 60
        + TimeBlocks::number(b.childText(QStringLiteral("lunchMinutes"))));
}

void simpleFields(FormFields& f, const SessionFields& session, const Input& in)
{
    f.add(QStringLiteral("isDeleted"), in.deletion ? QStringLiteral("true") : QStringLiteral("false"))
        .add(QStringLiteral("assignmentId"), in.assignmentId)
        .addTimezone(session);
    // With no block left to describe, the date has to come from the day document, and no times or
    // lunch are sent.
    if (in.blocks.isEmpty()) {
        f.add(QStringLiteral("date"), in.day.childText(QStringLiteral("timesheetdates")));
        return;
    }
    const XmlRecord& b = in.blocks.first();
    if (in.entryType == TimeBlocks::Hours) {
        f.add(QStringLiteral("hours"), b.childText(QStringLiteral("hours"))).add(QStringLiteral("minutes"), b.childText(QStringLiteral("minutes")));
    } else {
        f.add(QStringLiteral("checkin"), b.childText(QStringLiteral("checkin")))
            .add(QStringLiteral("checkout"), sentCheckout(in.entryType, b.childText(QStringLiteral("checkout"))));
    }
    f.add(QStringLiteral("lunchMinutes"), lunchMinutes(b)).add(QStringLiteral("date"), b.childText(QStringLiteral("date")));
}

void typedFields(FormFields& f, const Input& in)
{
    f.add(QStringLiteral("timesheetdetailId"), in.day.childText(QStringLiteral("timesheetdetailsid")));
    for (int i = 0; i < in.blocks.size(); ++i) {
        const XmlRecord& b = in.blocks.at(i);
        const QString prefix = QStringLiteral("block[%1]").arg(i);
        if (in.entryType == TimeBlocks::Hours) {
            f.add(prefix + QStringLiteral("[employeecheckinMinutes]"), b.childText(QStringLiteral("minutes")))
                .add(prefix + QStringLiteral("[employeecheckinHours]"), b.childText(QStringLiteral("hours")));
        } else {
            f.add(prefix + QStringLiteral("[employeecheckinInDatetime]"), b.childText(QStringLiteral("checkin")))
                .add(prefix + QStringLiteral("[employeecheckinOutDatetime]"), sentCheckout(in.entryType, b.childText(QStringLiteral("checkout"))));
        }
        f.add(prefix + QStringLiteral("[employeecheckinType]"), b.childText(QStringLiteral("type")));
        const XmlRecordList projects = b.all(QStringLiteral("projectIds/projectId"));
        for (int k = 1; k <= 3; ++k) {
            const QString id = projects.value(k - 1).text();
            // The slot number k is kept when a project is skipped, so ids 5, 0, 7 go out as
            // [projectIds][1]=5 and [projectIds][3]=7. value() above gives an empty record past
            // the end, and the size test keeps that out of the request.
            if (k <= projects.size() && id != QLatin1String("0"))
                f.add(prefix + QStringLiteral("[projectIds][%1]").arg(k), id);
        }
        f.add(prefix + QStringLiteral("[employeecheckinNote]"), b.childText(QStringLiteral("note")))
            .add(prefix + QStringLiteral("[employeecheckinId]"), b.childText(QStringLiteral("employeecheckinId")));
    }
}

} // namespace

QString script(bool simpleAssignment)
{
    return simpleAssignment ? QStringLiteral("updateAdminEmployeeCheckin.php") : QStringLiteral("updateTimesheetDetail.php");
}

QString sentCheckout(const QString& entryType, const QString& checkout)
{
    // Clock blocks pass through unchanged even at midnight, because the entry type is compared
    // exactly with In/Out.
    return entryType == TimeBlocks::InOut && TimeBlocks::isMidnight(checkout) ? QStringLiteral("24:00") : checkout;
}

FormFields fields(const SessionFields& session, const Input& in)
{
    FormFields f;
    f.addCommon(session);
    if (in.entryType == TimeBlocks::Basic) {
        f.add(QStringLiteral("assignmentId"), in.assignmentId)
            .addTimezone(session)
            .add(QStringLiteral("date"), in.day.childText(QStringLiteral("timesheetdates")))
            .add(QStringLiteral("regular"), TimeBlocks::basicText(in.basic.regularHours, in.basic.regularMinutes))
            .add(QStringLiteral("overtime"), TimeBlocks::basicText(in.basic.overtimeHours, in.basic.overtimeMinutes))
            .add(QStringLiteral("doubletime"), TimeBlocks::basicText(in.basic.doubletimeHours, in.basic.doubletimeMinutes))
            .add(QStringLiteral("timesheetId"), in.timesheetId);
        return f;
    }
    // An entry type that equals none of the four constants, letter case included, yields the
    // common fields alone.
    if (in.entryType != TimeBlocks::Hours && in.entryType != TimeBlocks::InOut && in.entryType != TimeBlocks::Clock)
        return f;
    if (in.simpleAssignment)
        simpleFields(f, session, in);
    else
        typedFields(f, in);
    return f;
}

} // namespace DaySave
