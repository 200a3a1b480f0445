#include "Formats.h"
#include "Records.h"
#include "Scripts.h"
#include "TimesheetDocument.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/Passwords.h"
#include "storage/ServerClock.h"
#include "storage/Timesheets.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QSqlQuery>

namespace {

constexpr qint64 maxPictureBytes = qint64(10) * 1024 * 1024;
constexpr qint64 maxPicturePixels = 40'000'000;

// Whether the picture's data ends: the decoder fills a cut-off scan with grey and calls it read. An
// end-of-image marker cannot appear inside coded data, so the last one must follow the last scan
// (an embedded thumbnail has its own scan and end before the picture's).
bool endsWhole(const QByteArray& data)
{
    const qsizetype lastScan = data.lastIndexOf("\xff\xda");
    return lastScan > 0 && data.lastIndexOf("\xff\xd9") > lastScan;
}

// A JPEG by its content: the start marker, a frame header the decoder reads, a sane size, and a
// whole picture that decodes. The file name and the part's content type prove nothing.
bool isJpeg(const QByteArray& data)
{
    if (!data.startsWith("\xff\xd8\xff") || !endsWhole(data))
        return false;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty() || qint64(size.width()) * size.height() > maxPicturePixels)
        return false;
    return !reader.read().isNull();
}

// The name the client gave, for display only: its last path piece, printable, bounded.
QString displayName(const QString& clientName)
{
    QString name = clientName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = XmlAnswer::clean(QFileInfo(name).fileName()).simplified().left(120);
    return name.isEmpty() ? QStringLiteral("photo.jpg") : name;
}

std::pair<TimesheetRow, AssignmentRow> editableTimesheetOf(ScriptContext& ctx, qint64 attachmentId)
{
    const QVariant timesheetId = ctx.db.scalar(QStringLiteral("SELECT timesheet_id FROM attachments WHERE id = ?"), { attachmentId });
    if (!timesheetId.isValid())
        throw ScriptRefusal(QStringLiteral("This attachment no longer exists."));
    auto rows = Records::ownTimesheet(ctx, timesheetId.toLongLong());
    if (rows.first.status != Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("Attachments can be changed only while the timesheet is in progress."));
    return rows;
}

// An expense id field naming an expense of the timesheet, or 0 when the field is empty.
qint64 expenseOf(ScriptContext& ctx, const QString& field, qint64 timesheetId, bool required)
{
    const QString text = ctx.field(field).trimmed();
    if (text.isEmpty() && !required)
        return 0;
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    const QVariant owner = ok ? ctx.db.scalar(QStringLiteral("SELECT timesheet_id FROM expenses WHERE id = ?"), { id }) : QVariant();
    if (!owner.isValid() || owner.toLongLong() != timesheetId)
        throw ScriptRefusal(QStringLiteral("The expense of this attachment does not belong to this timesheet."));
    return id;
}

void writeAttachments(Database& db, XmlAnswer& out, qint64 timesheetId)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT id, expense_id, file_name, original_name, uploaded_ms FROM attachments "
                                         "WHERE timesheet_id = ? ORDER BY id"),
        { timesheetId });
    out.begin(QStringLiteral("expenseAttachments"));
    while (q.next()) {
        out.begin(QStringLiteral("expenseAttachment"));
        out.text(QStringLiteral("expenseAttachmentId"), q.value(0).toString());
        out.text(QStringLiteral("expenseId"), Formats::idText(q.value(1)));
        out.text(QStringLiteral("link"), QStringLiteral("attachments/") + q.value(2).toString());
        out.text(QStringLiteral("originalName"), q.value(3).toString());
        out.text(QStringLiteral("dateUploadedFormatted"), Formats::dateTime(q.value(4).toLongLong()));
        out.end();
    }
    out.end();
}

} // namespace

ScriptResult Scripts::uploadExpenseAttachment(ScriptContext& ctx)
{
    const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
    const std::optional<TimesheetRow> t = Records::timesheetFor(ctx.db, a.id, Records::requestedPeriod(ctx, a).end);
    if (!t)
        throw ScriptRefusal(QStringLiteral("There is no timesheet for this pay period."));
    if (t->status != Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("Attachments can be added only while the timesheet is in progress."));
    const UploadedFile* file = ctx.form.file(QStringLiteral("attachment"));
    if (!file || file->data.isEmpty())
        throw ScriptRefusal(QStringLiteral("No picture arrived with the upload. Please try again."));
    if (file->data.size() > maxPictureBytes)
        throw ScriptRefusal(QStringLiteral("The picture is too large to upload: at most 10 MB."));
    if (!isJpeg(file->data))
        throw ScriptRefusal(QStringLiteral("Only JPEG pictures can be attached."));
    const qint64 expenseId = expenseOf(ctx, QStringLiteral("expenseId"), t->id, false);

    // Stored under a random name only: nothing the client sent reaches a path.
    const QString stored = QString::fromLatin1(Passwords::randomBytes(16).toHex()) + QStringLiteral(".jpg");
    const QString path = ctx.dataDir + QStringLiteral("/attachments/") + stored;
    QSaveFile out(path);
    // Unbuffered, so a write that fails for lack of space fails here and not silently at commit.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(file->data) != file->data.size() || !out.commit())
        throw StorageError("cannot store the picture");
    qint64 id = 0;
    try {
        Transaction tx(ctx.db);
        id = ctx.db.insert(QStringLiteral("INSERT INTO attachments(timesheet_id, expense_id, file_name, original_name, uploaded_ms) "
                                          "VALUES(?, ?, ?, ?, ?)"),
            { t->id, expenseId ? QVariant(expenseId) : QVariant(), stored, displayName(file->fileName), ServerClock::nowMs() });
        tx.commit();
    } catch (...) {
        QFile::remove(path);
        throw;
    }

    XmlAnswer answer;
    answer.text(QStringLiteral("expenseAttachmentId"), QString::number(id));
    writeAttachments(ctx.db, answer, t->id);
    // The client keeps its key after an upload, so none is issued.
    ScriptResult result { answer.fragment() };
    result.issueKey = false;
    return result;
}

ScriptResult Scripts::updateExpensesAttachment(ScriptContext& ctx)
{
    const qint64 attachmentId = ctx.idField(QStringLiteral("expenseAttachmentId"));
    const auto [t, a] = editableTimesheetOf(ctx, attachmentId);
    const qint64 expenseId = expenseOf(ctx, QStringLiteral("expenseIds[0]"), t.id, true);
    const QVariant current = ctx.db.scalar(QStringLiteral("SELECT expense_id FROM attachments WHERE id = ?"), { attachmentId });
    if (!current.isNull() && current.toLongLong() != expenseId)
        throw ScriptRefusal(QStringLiteral("This attachment belongs to another expense."));
    Transaction tx(ctx.db);
    ctx.db.exec(QStringLiteral("UPDATE attachments SET expense_id = ? WHERE id = ?"), { expenseId, attachmentId });
    tx.commit();
    XmlAnswer out;
    TimesheetDocument::write(ctx.db, out, a, t);
    return { out.fragment() };
}
