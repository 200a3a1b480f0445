/*
 * Checks what the user typed and derives server addresses from the company, all in functions that
 * keep no state. The two error functions join the messages for the fields that fail, and an empty
 * result means the form may go out. schemeCut() and insertCompany() work as a pair: the first
 * finds where the host begins, the second puts the company there.
 */
#include "LoginForm.h"

#include <QStringList>

namespace
{
// The English text is itself the lookup key, so without a matching translation it is shown
// unchanged.
QString shown(const QString& english) { return QCoreApplication::translate("LoginForm", english.toUtf8().constData()); }

QString companyErrors(const QString& company)
{
    // Trimming serves this test only: blanks alone count as missing, while " acme" goes on and is
    // refused for its space.
    if (company.trimmed().isEmpty())
        return shown(LoginForm::CompanyMissing);
    // The company becomes part of the host name: anything but one label could name another host.
    if (!LoginForm::isHostLabel(company))
        return shown(LoginForm::CompanyInvalid);
    return {};
}
}

bool LoginForm::isHostLabel(const QString& text)
{
    if (text.isEmpty() || text.size() > 63)
        return false;
    for (const QChar c : text) {
        // Comparing code units with ASCII ranges keeps out accented and other non-ASCII letters,
        // which QChar's own letter test would accept.
        const char16_t u = c.unicode();
        const bool alnum = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (!alnum && u != '-')
            return false;
    }
    return text.front() != QLatin1Char('-') && text.back() != QLatin1Char('-');
}

QString LoginForm::loginErrors(const QString& company, const QString& username, const QString& password)
{
    QString messages;
    if (username.isEmpty())
        messages += shown(UsernameMissing);
    if (password.isEmpty())
        messages += shown(PasswordMissing);
    // The company's message comes last because it has no line break of its own, unlike the two
    // before it.
    return messages + companyErrors(company);
}

QString LoginForm::forgotErrors(const QString& company, const QString& username)
{
    QString messages;
    if (username.isEmpty())
        messages += shown(UsernameMissing);
    return messages + companyErrors(company);
}

int LoginForm::schemeCut(const QString& basePath)
{
    if (basePath.contains(QLatin1String("http://")))
        return 7;
    if (basePath.contains(QLatin1String("https://")))
        return 8;
    return 0;
}

QString LoginForm::insertCompany(const QString& path, int cut, const QString& company)
{
    if (cut == 0)
        return path;
    return path.left(cut) + company + QLatin1Char('.') + path.mid(cut);
}

QString LoginForm::pathForImg(const QString& phpPath)
{
    const QStringList pieces = phpPath.split(QLatin1Char('/'));
    if (pieces.size() < 2 || pieces.at(pieces.size() - 2) != QLatin1String("php"))
        return phpPath;
    const qsizetype php = phpPath.lastIndexOf(QLatin1String("php"));
    return phpPath.left(qMax<qsizetype>(php - 1, 0));
}

QString LoginForm::stripForgotAnswer(QString text)
{
    static const QString open = QStringLiteral("<div style=\"color:red;\">");
    static const QString close = QStringLiteral("</div>");
    if (const qsizetype at = text.indexOf(open); at >= 0)
        text.remove(at, open.size());
    if (const qsizetype at = text.indexOf(close); at >= 0)
        text.remove(at, close.size());
    return text;
}
