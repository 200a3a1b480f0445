#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
struct PasswordHash;

// The demo companies, people and a few periods of records around today, written on first start.
namespace Seed {
// True when the database already held companies (nothing written).
bool ensure(Database& db, const QString& dataDir, const QString& password);
// Writes a small generated receipt picture; returns the stored file name.
[[nodiscard]] QString writeReceiptPicture(const QString& dataDir, int variant);
// Inserts one account of the company with the shared seed password; its mail is username@example.com.
qint64 insertUser(Database& db, qint64 companyId, const PasswordHash& hash, const QString& username, const QString& fullName,
    const QString& role, const QVariant& managerId = {});

// The settings of one seeded assignment; expenses turns on billable, non-billable and reimbursable
// expenses, mileage adds the 0.58 "Mileage" rate.
struct AssignmentPlan {
    QString name;
    QString weekType;
    int weekOffset = 0;
    QString hourEntry;
    bool simple = false;
    bool blockEditable = true;
    bool lunch = false;
    bool expenses = false;
    bool mileage = false;
    int step = 1;
};
qint64 insertAssignment(Database& db, qint64 employeeId, const AssignmentPlan& plan);
qint64 insertHourType(Database& db, qint64 assignmentId, const QString& name, bool normal);
// A project category at position with its projects; returns the projects' ids.
QList<qint64> insertCategory(Database& db, qint64 assignmentId, const QString& name, int position, const QStringList& projects);
qint64 insertService(Database& db, qint64 assignmentId, const QString& name);
qint64 insertNote(Database& db, qint64 timesheetId, qint64 authorId, const QString& text, qint64 createdMs);
// A generated receipt picture of the variant, stored and attached to the expense.
void insertAttachment(Database& db, const QString& dataDir, qint64 timesheetId, qint64 expenseId, int variant, const QString& originalName,
    qint64 uploadedMs);
} // namespace Seed
