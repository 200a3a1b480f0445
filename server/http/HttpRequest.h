#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// A file part of a multipart body.
struct UploadedFile {
    QString fieldName;
    QString fileName;
    QByteArray contentType;
    QByteArray data;
};

// One parsed HTTP request; header names are lower case.
struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QByteArray version;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    bool keepAlive = true;

    [[nodiscard]] QByteArray header(const QByteArray& lowerName) const { return headers.value(lowerName); }
};

// What a handler answers; the connection adds the framing headers.
struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/xml; charset=utf-8";
    QByteArray body;
    bool close = false;

    [[nodiscard]] static HttpResponse plain(int status, const QByteArray& text, bool close = false)
    {
        return { status, "text/plain; charset=utf-8", text, close };
    }
};
