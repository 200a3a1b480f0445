#pragma once

#include "PayPeriods.h"

#include <QVariant>
#include <array>

class Database;

// The values of one time block row; a null QVariant is an empty field.
struct BlockValues {
    QVariant checkinMin;
    QVariant checkoutMin;
    QVariant hours;
    QVariant minutes;
    QVariant lunchMinutes;
    QString hourType = QStringLiteral("0");
    std::array<QVariant, 3> projects;
    QString note;
    bool open = false;
    QString latitude;
    QString longitude;
};

// Row-level writes shared by the seed and the scripts; callers hold the transaction.
namespace Timesheets {
inline const QString inProgress = QStringLiteral("In Progress");
inline const QString submitted = QStringLiteral("Submitted");
inline const QString approved = QStringLiteral("Approved");
inline const QString rejected = QStringLiteral("Rejected");

// A timesheet with one day row for every day of the period.
qint64 create(Database& db, qint64 assignmentId, const PayPeriod& period, const QString& status, qint64 nowMs);
[[nodiscard]] qint64 dayId(Database& db, qint64 timesheetId, const QDate& day);
qint64 addBlock(Database& db, qint64 dayId, const BlockValues& b);
} // namespace Timesheets
