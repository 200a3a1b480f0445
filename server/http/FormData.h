#pragma once

#include "HttpRequest.h"

#include <QHash>
#include <QList>
#include <QString>

// The fields and files of a form body; names arrive literally or percent-encoded.
class FormData {
public:
    // Decodes application/x-www-form-urlencoded or multipart/form-data; false when malformed.
    [[nodiscard]] bool parse(const QByteArray& contentType, const QByteArray& body);

    [[nodiscard]] QString value(const QString& name) const { return m_fields.value(name); }
    [[nodiscard]] bool has(const QString& name) const { return m_fields.contains(name); }
    [[nodiscard]] const QHash<QString, QString>& fields() const { return m_fields; }
    [[nodiscard]] const QList<UploadedFile>& files() const { return m_files; }
    [[nodiscard]] const UploadedFile* file(const QString& fieldName) const;

    void set(const QString& name, const QString& value) { m_fields.insert(name, value); }

private:
    bool parseUrlEncoded(const QByteArray& body);
    bool parseMultipart(const QByteArray& boundary, const QByteArray& body);

    QHash<QString, QString> m_fields;
    QList<UploadedFile> m_files;
};
