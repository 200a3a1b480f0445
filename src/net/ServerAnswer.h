#pragma once

#include "xml/XmlRecord.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

// A well-formed answer document of the timesheet server, with the raw text it came from.
struct ServerAnswer {
    XmlRecord root;
    QByteArray raw;
    QUrl url;

    [[nodiscard]] QString errorStatus() const { return root.childText(QStringLiteral("errorStatus")); }
    [[nodiscard]] QString errorMessage() const { return root.childText(QStringLiteral("errorMessage")); }
    [[nodiscard]] QString authenticationKey() const { return root.childText(QStringLiteral("authenticationKey")); }
    [[nodiscard]] QString text() const { return QString::fromUtf8(raw); }

    // Accepts exactly one XML document with a single root element and no DTD; else gives the reason.
    static std::optional<ServerAnswer> parse(const QByteArray& body, const QUrl& url, QString* reason = nullptr);
};
