#pragma once

#include "net/FormFields.h"

#include <QList>
#include <QPair>
#include <QString>

class SessionFields;

// The form fields of the manager's requests, in the order the server reads them.
namespace ManagerRequests {
// A ticked timesheet: its position in the listed records and its id.
using Pick = QPair<int, QString>;

[[nodiscard]] FormFields statuses(const SessionFields& session);
[[nodiscard]] FormFields timesheetList(const SessionFields& session, const QString& status);
// timesheetIds[position] for every pick; positions keep their gaps.
[[nodiscard]] FormFields notifications(const SessionFields& session, const QList<Pick>& picks);
// block[position][timesheetId] and block[position][status] for every pick; the note only on "Rejected";
// the position only for the list (withPosition), never for the single review, which ends with isMobileApp.
[[nodiscard]] FormFields updateStatus(
    const SessionFields& session, const QList<Pick>& picks, const QString& status, const QString& reason, bool withPosition);
[[nodiscard]] FormFields timesheetData(const SessionFields& session, const QString& timesheetId);
// The manager's note carries no isMobileApp field.
[[nodiscard]] FormFields addNote(const SessionFields& session, const QString& timesheetId, const QString& note);

inline const QString Approved = QStringLiteral("Approved");
inline const QString Rejected = QStringLiteral("Rejected");
}
