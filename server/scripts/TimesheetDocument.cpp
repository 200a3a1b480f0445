/*
 * Reads a timesheet's days, expenses, attachments and notes and streams them as nested XML
 * elements into the caller's XmlAnswer. write() sets the order: the entry settings first, then
 * days, expenses and notes, and only the settings part when there is no timesheet. Expenses and
 * attachments are loaded into an ExpenseSet before any of them is written, because their payable
 * total precedes the items. The writers share one open XML stream, so each begin() needs its end()
 * or all that follows lands in the wrong element.
 */
#include "TimesheetDocument.h"

#include "Formats.h"
#include "XmlAnswer.h"
#include "storage/Database.h"

#include <QSqlQuery>

namespace TimesheetDocument {
// Filled by position in readExpenses, so the order of the fields must stay the order of the
// columns in that SELECT.
struct ExpenseRow {
    qint64 id = 0;
    QString title;
    qint64 cents = 0;
    // Hundredths, like cents, which is why Formats::money can print both.
    qint64 mileage = 0;
    bool isMileage = false;
    QString day;
    QString note;
    bool billable = false;
    bool reimbursable = false;
    // Kept as a QVariant so that a NULL id reaches Formats::idText as NULL and is not turned into
    // 0. The project id is held the same way.
    QVariant serviceId;
    QString serviceName;
    QVariant projectId;
    QString projectName;
};
} // namespace TimesheetDocument

namespace {

// Walks the days table and not the minutes hash, so a day without blocks is still listed, with
// zero minutes. The minutes are added to *total, never assigned, so the caller must start it at a
// known value.
void writeDays(Database& db, XmlAnswer& out, qint64 timesheetId, int* total)
{
    const QHash<qint64, int> minutes = TimesheetDocument::dayMinutes(db, timesheetId);
    QSqlQuery q = db.exec(QStringLiteral("SELECT id, day FROM days WHERE timesheet_id = ? ORDER BY day"), { timesheetId });
    out.begin(QStringLiteral("timesheetdetails"));
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const QDate day = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        out.begin(QStringLiteral("timesheetdetail"));
        out.text(QStringLiteral("timesheetdetailId"), QString::number(id));
        out.text(QStringLiteral("timesheetdetailDate"), day.toString(Qt::ISODate));
        out.text(QStringLiteral("timesheetdetailDateFormatted"), Formats::dayShort(day));
        out.text(QStringLiteral("totalHours"), Formats::decimalHours(minutes.value(id)));
        out.end();
        *total += minutes.value(id);
    }
    out.end();
}


// Without attachments the item still carries an empty attachments element, and hasAttachments says
// no.
void writeExpenseItem(XmlAnswer& out, const QString& itemName, const TimesheetDocument::ExpenseRow& e, const QList<qint64>& attachmentIds)
{
    out.begin(itemName);
    out.text(QStringLiteral("expenseId"), QString::number(e.id));
    out.text(QStringLiteral("title"), e.title);
    out.text(QStringLiteral("amount"), Formats::money(e.cents));
    out.text(QStringLiteral("mileage"), Formats::money(e.mileage));
    out.text(QStringLiteral("isMileage"), Formats::yesNo(e.isMileage));
    out.text(QStringLiteral("date"), e.day);
    out.text(QStringLiteral("dateFormat"), e.day);
    out.text(QStringLiteral("note"), e.note);
    out.text(QStringLiteral("isBillable"), Formats::yesNo(e.billable));
    out.text(QStringLiteral("isReimbursable"), Formats::yesNo(e.reimbursable));
    out.text(QStringLiteral("hasAttachments"), Formats::yesNo(!attachmentIds.isEmpty()));
    out.begin(QStringLiteral("attachments"));
    for (qint64 x : attachmentIds)
        out.text(QStringLiteral("expenseAttachmentId"), QString::number(x));
    out.end();
    out.text(QStringLiteral("serviceId"), Formats::idText(e.serviceId));
    out.text(QStringLiteral("serviceName"), e.serviceName);
    out.text(QStringLiteral("projectId"), Formats::idText(e.projectId));
    out.text(QStringLiteral("projectName"), e.projectName);
    out.end();
}

} // namespace

// The expense and attachment rows of one timesheet, read once for either answer layout.
struct TimesheetDocument::ExpenseSet {
    QList<ExpenseRow> rows;
    // Attachment ids by expense id. An expense without attachments has no key, and an attachment
    // that belongs to no expense is found only in attachmentRows.
    QHash<qint64, QList<qint64>> attachmentsOf;
    // Five texts per attachment: id, expense id, stored file name, original name and upload time.
    // writeAttachments picks them by index, so the order here and there must agree.
    QList<QStringList> attachmentRows;
    // In cents. A reimbursable expense of 1250 and another of 3000 that is not reimbursable leave
    // 1250.
    qint64 payable = 0;
};

// Runs two queries, one for attachments and one for expenses, and joins them later by expense id
// instead of asking once per expense. The shared_ptr lets callers hold the set although the header
// only declares ExpenseSet, as its deleter is fixed here, where the type is complete.
std::shared_ptr<TimesheetDocument::ExpenseSet> TimesheetDocument::readExpenses(Database& db, qint64 timesheetId)
{
    auto set = std::make_shared<ExpenseSet>();
    QSqlQuery a = db.exec(QStringLiteral("SELECT id, expense_id, file_name, original_name, uploaded_ms FROM attachments "
                                         "WHERE timesheet_id = ? ORDER BY id"),
        { timesheetId });
    while (a.next()) {
        if (!a.value(1).isNull())
            set->attachmentsOf[a.value(1).toLongLong()].append(a.value(0).toLongLong());
        set->attachmentRows.append({ a.value(0).toString(), Formats::idText(a.value(1)), a.value(2).toString(), a.value(3).toString(),
            Formats::dateTime(a.value(4).toLongLong()) });
    }

    // The left joins keep an expense that has no service or project. Its name column is then NULL
    // and is read as an empty string.
    QSqlQuery e
        = db.exec(QStringLiteral("SELECT e.id, e.title, e.amount_cents, e.mileage_hundredths, e.is_mileage, e.day, e.note, e.billable, "
                                 "e.reimbursable, e.service_id, s.name, e.project_id, p.name FROM expenses e "
                                 "LEFT JOIN services s ON s.id = e.service_id LEFT JOIN projects p ON p.id = e.project_id "
                                 "WHERE e.timesheet_id = ? ORDER BY e.day, e.id"),
            { timesheetId });
    while (e.next()) {
        set->rows.append({ e.value(0).toLongLong(), e.value(1).toString(), e.value(2).toLongLong(), e.value(3).toLongLong(),
            e.value(4).toBool(), e.value(5).toString(), e.value(6).toString(), e.value(7).toBool(), e.value(8).toBool(), e.value(9),
            e.value(10).toString(), e.value(11), e.value(12).toString() });
        // What the employee is paid back: the reimbursable amounts.
        if (set->rows.last().reimbursable)
            set->payable += set->rows.last().cents;
    }
    return set;
}

// The caller chooses the element name, so different answers can share the same item layout.
// value() returns an empty list for an expense without attachments and, unlike operator[], leaves
// the set unchanged.
void TimesheetDocument::writeExpenseItems(XmlAnswer& out, const ExpenseSet& set, const QString& itemName)
{
    for (const ExpenseRow& r : set.rows)
        writeExpenseItem(out, itemName, r, set.attachmentsOf.value(r.id));
}

void TimesheetDocument::writeAttachments(XmlAnswer& out, const ExpenseSet& set)
{
    out.begin(QStringLiteral("expenseAttachments"));
    for (const QStringList& r : set.attachmentRows) {
        out.begin(QStringLiteral("expenseAttachment"));
        out.text(QStringLiteral("expenseAttachmentId"), r[0]);
        out.text(QStringLiteral("expenseId"), r[1]);
        // A relative path, built from the stored file name and not from the name the user gave the
        // file.
        out.text(QStringLiteral("link"), QStringLiteral("attachments/") + r[2]);
        out.text(QStringLiteral("originalName"), r[3]);
        out.text(QStringLiteral("dateUploadedFormatted"), r[4]);
        out.end();
    }
    out.end();
}

namespace {

void writeExpenses(Database& db, XmlAnswer& out, qint64 timesheetId)
{
    const auto set = TimesheetDocument::readExpenses(db, timesheetId);
    out.begin(QStringLiteral("expenses"));
    out.begin(QStringLiteral("expenseDetails"));
    // An attribute can only be added while the start tag is still open, so this has to come before
    // the first item. That works because readExpenses has already summed the payable amount.
    out.attribute(QStringLiteral("totalPayable"), Formats::money(set->payable));
    TimesheetDocument::writeExpenseItems(out, *set, QStringLiteral("expenseItem"));
    out.end();
    TimesheetDocument::writeAttachments(out, *set);
    out.end();
}

} // namespace

// Adds up the blocks of each day: two blocks of 240 and 210 minutes give 450. operator[] starts a
// new day at 0, and a day without blocks gets no entry, so readers should use value(). Open blocks
// are not filtered out here, so what they add is up to Formats::workedMinutes.
QHash<qint64, int> TimesheetDocument::dayMinutes(Database& db, qint64 timesheetId)
{
    QHash<qint64, int> out;
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT b.day_id, b.checkin_min, b.checkout_min, b.hours, b.minutes, b.lunch_minutes FROM blocks b "
                                 "JOIN days d ON d.id = b.day_id WHERE d.timesheet_id = ?"),
            { timesheetId });
    while (q.next())
        out[q.value(0).toLongLong()] += Formats::workedMinutes(q.value(1), q.value(2), q.value(3), q.value(4), q.value(5));
    return out;
}

// The left join keeps a note whose author has no users row; its user element is then empty. Notes
// created in the same millisecond are ordered by id, so the order is the same on every read.
void TimesheetDocument::writeNotes(Database& db, XmlAnswer& out, qint64 timesheetId)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT u.full_name, n.text, n.created_ms FROM notes n LEFT JOIN users u ON u.id = n.author_id "
                                         "WHERE n.timesheet_id = ? ORDER BY n.created_ms, n.id"),
        { timesheetId });
    out.begin(QStringLiteral("notes"));
    while (q.next()) {
        out.begin(QStringLiteral("note"));
        out.text(QStringLiteral("user"), q.value(0).toString());
        out.text(QStringLiteral("text"), q.value(1).toString());
        out.text(QStringLiteral("date"), Formats::dateTime(q.value(2).toLongLong()));
        out.end();
    }
    out.end();
}

void TimesheetDocument::write(Database& db, XmlAnswer& out, const AssignmentRow& a, const std::optional<TimesheetRow>& t)
{
    out.text(QStringLiteral("timesheetresults"), Formats::yesNo(t.has_value()));
    // Without a timesheet the id and status elements are still written, but empty.
    out.text(QStringLiteral("timesheetid"), t ? QString::number(t->id) : QString());
    out.text(QStringLiteral("timesheetstatus"), t ? t->status : QString());
    out.text(QStringLiteral("hourEntry"), a.hourEntry);
    out.text(QStringLiteral("simpleEntry"), Formats::yesNo(a.simpleEntry));
    out.text(QStringLiteral("lunchEnabled"), Formats::yesNo(a.lunchEnabled));
    if (!t)
        return;
    out.text(QStringLiteral("periodStartDate"), t->period.start.toString(Qt::ISODate));
    out.text(QStringLiteral("periodEndDate"), t->period.end.toString(Qt::ISODate));
    // writeDays adds to this, so it must start at 0, and the total can only be written after the
    // days.
    int total = 0;
    writeDays(db, out, t->id, &total);
    out.text(QStringLiteral("totaltimeworked"), Formats::decimalHours(total));
    writeExpenses(db, out, t->id);
    writeNotes(db, out, t->id);
}
