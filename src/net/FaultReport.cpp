#include "FaultReport.h"

#include <QRegularExpression>

FormFields FaultReport::fields(const RequestFault& fault)
{
    FormFields f;
    f.add(QStringLiteral("url"), fault.url.toString());
    f.add(QStringLiteral("error"), fault.description());
    f.add(QStringLiteral("returneddata"), withoutSecrets(fault.returnedData));
    return f;
}

QString FaultReport::withoutSecrets(const QByteArray& returned)
{
    static const QString Removed = QStringLiteral("[removed]");
    static const QString Names = QStringLiteral("(?:authenticationKey|password)");
    // An element's text or CDATA, up to its end or the end of a body cut short.
    static const QRegularExpression element(QStringLiteral("(<%1(?:\\s[^>]*)?>)(?:<!\\[CDATA\\[.*?(?:\\]\\]>|$)|[^<])+").arg(Names),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A quoted value after = or : (attributes, JSON).
    static const QRegularExpression quoted(
        QStringLiteral("(\\b%1[\"']?\\s*[:=]\\s*([\"']))[^\"']*\\2").arg(Names), QRegularExpression::CaseInsensitiveOption);
    // A bare value after = (a form or query echoed back).
    static const QRegularExpression bare(QStringLiteral("(\\b%1=)[^&\\s<>\"']+").arg(Names), QRegularExpression::CaseInsensitiveOption);

    QString text = QString::fromUtf8(returned);
    text.replace(element, QStringLiteral("\\1") + Removed);
    text.replace(quoted, QStringLiteral("\\1") + Removed + QStringLiteral("\\2"));
    text.replace(bare, QStringLiteral("\\1") + Removed);
    return text;
}
