#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// A request that failed below the answer envelope: no connection, deadline, HTTP error, bad document.
struct RequestFault {
    // Codes of the faults the request layer finds itself; others are QNetworkReply's.
    static constexpr int TooLargeCode = 1001;
    static constexpr int TimedOutCode = 1002;
    static constexpr int BadStatusCode = 1003;
    static constexpr int BadDocumentCode = 1004;

    QUrl url;
    int code = 0;
    QString text;
    QString detail;
    QByteArray returnedData;

    // Code, text and detail as the one text the fault report carries.
    [[nodiscard]] QString description() const
    {
        QString s = QString::number(code) + QLatin1Char(' ') + text;
        if (!detail.isEmpty())
            s += QStringLiteral(": ") + detail;
        return s;
    }
};
