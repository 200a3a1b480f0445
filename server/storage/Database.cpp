/*
 * Runs prepared statements on one SQLite connection and turns their failures into StorageError.
 * scalar() and insert() go through exec(), so they bind values and fail in the same way. A
 * Transaction begins on that same connection, so whatever runs through the Database until commit()
 * belongs to it.
 */
#include "Database.h"

#include <QAtomicInt>
#include <QSqlError>

namespace {

// Gives each Database its own connection name, because Qt replaces an existing connection when a
// name is added twice.
QAtomicInt connectionCounter;

} // namespace

Database::Database()
    : m_connectionName(QStringLiteral("vornix-demo-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

Database::~Database() { close(); }

bool Database::open(const QString& file, QString* error)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(file);
    if (!m_db.open()) {
        if (error)
            *error = m_db.lastError().text();
        return false;
    }
    // foreign_keys and busy_timeout hold for this connection only, so they are set at each open.
    // exec() throws, but open() reports by its return value, hence the catch.
    try {
        exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        exec(QStringLiteral("PRAGMA foreign_keys=ON"));
        exec(QStringLiteral("PRAGMA busy_timeout=5000"));
    } catch (const StorageError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

void Database::close()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    // Qt expects no handle to the connection to be left when it is removed, so the member is reset
    // first. That also makes a second close() return early.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlQuery Database::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(m_db);
    if (!q.prepare(sql))
        throw StorageError(("prepare failed: " + q.lastError().text()).toStdString());
    for (const QVariant& v : values) {
        // A null QString is still a text; NULL is written only for an invalid QVariant.
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            q.addBindValue(QStringLiteral(""));
        else
            q.addBindValue(v);
    }
    if (!q.exec())
        throw StorageError(("statement failed: " + q.lastError().text()).toStdString());
    return q;
}

QVariant Database::scalar(const QString& sql, const QVariantList& values)
{
    QSqlQuery q = exec(sql, values);
    return q.next() ? q.value(0) : QVariant();
}

qint64 Database::insert(const QString& sql, const QVariantList& values) { return exec(sql, values).lastInsertId().toLongLong(); }

Transaction::Transaction(Database& db)
    : m_db(db)
{
    if (!m_db.handle().transaction())
        throw StorageError("could not begin a transaction");
    // Set only after the begin succeeded. SQLite does not nest transactions, so a second one on
    // the same connection makes the constructor throw.
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open)
        m_db.handle().rollback();
}

void Transaction::commit()
{
    if (!m_db.handle().commit())
        throw StorageError("could not commit");
    // Reached only after a successful commit; when it fails, the destructor still rolls back.
    m_open = false;
}
