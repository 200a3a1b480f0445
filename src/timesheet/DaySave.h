#pragma once

#include "net/FormFields.h"
#include "xml/XmlRecord.h"

class SessionFields;

// The one request that saves a whole day: its script and its fields, by entry type and assignment.
namespace DaySave {
struct BasicHours {
    int regularHours = 0, regularMinutes = 0;
    int overtimeHours = 0, overtimeMinutes = 0;
    int doubletimeHours = 0, doubletimeMinutes = 0;
};

struct Input {
    QString entryType;
    bool simpleAssignment = false; // the assignment's assignmentSimpleEntry is "yes"
    bool deletion = false;
    XmlRecordList blocks; // the visible blocks, in order
    XmlRecord day; // the day document
    QString assignmentId;
    QString timesheetId;
    BasicHours basic;
};

// "updateAdminEmployeeCheckin.php" for simple-entry assignments, else "updateTimesheetDetail.php".
[[nodiscard]] QString script(bool simpleAssignment);
// The credentials, then the fields of the entry type; never isMobileApp.
[[nodiscard]] FormFields fields(const SessionFields& session, const Input& in);
// The checkout as sent: midnight on an In/Out block travels as "24:00".
[[nodiscard]] QString sentCheckout(const QString& entryType, const QString& checkout);
} // namespace DaySave
