#pragma once

#include "DemoServer.h"
#include "ReplayClient.h"
#include "ServerThread.h"
#include "net/FormFields.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A request of the demo company for the shared replay client, built by hand.
inline RecordedRequest demoRequest(quint16 port, const QString& script, const FormFields& fields)
{
    RecordedRequest r;
    r.path = "/php/" + script.toUtf8();
    r.host = "demo.localhost:" + QByteArray::number(port);
    r.contentType = "application/x-www-form-urlencoded";
    r.body = fields.encoded();
    return r;
}

// The demo manager's sign-in, so that a replay has a session of its own.
inline RecordedRequest managerSignIn(quint16 port)
{
    FormFields f;
    f.add(QStringLiteral("username"), QStringLiteral("morgan"))
        .add(QStringLiteral("password"), QStringLiteral("demo"))
        .add(QStringLiteral("company"), QStringLiteral("demo"))
        .addMobile();
    return demoRequest(port, QStringLiteral("login.php"), f);
}
