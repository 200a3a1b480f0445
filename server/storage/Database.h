#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <stdexcept>

// A statement that failed; turned into an "error" answer by the script dispatcher.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server's SQLite file. Every statement is prepared and every value bound as a parameter.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    [[nodiscard]] bool open(const QString& file, QString* error);
    void close();

    // Runs one statement with positional values; throws StorageError on failure.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {});
    // The first column of the first row, or an invalid QVariant when there is no row.
    [[nodiscard]] QVariant scalar(const QString& sql, const QVariantList& values = {});
    [[nodiscard]] qint64 insert(const QString& sql, const QVariantList& values = {});

    [[nodiscard]] QSqlDatabase& handle() { return m_db; }

private:
    QString m_connectionName;
    QSqlDatabase m_db;
};

// Several rows changed as one: rolled back unless commit() is reached.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_db;
    bool m_open = false;
};
