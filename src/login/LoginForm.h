#pragma once

#include <QCoreApplication>
#include <QString>

// The sign-in form's checks and the texts derived from the company and the server paths.
namespace LoginForm
{
// The English texts; the form shows them in the user's language.
inline const QString UsernameMissing = QStringLiteral(QT_TRANSLATE_NOOP("LoginForm", "Please enter your Username.\n"));
inline const QString PasswordMissing = QStringLiteral(QT_TRANSLATE_NOOP("LoginForm", "Please enter your Password.\n"));
inline const QString CompanyMissing = QStringLiteral(QT_TRANSLATE_NOOP("LoginForm", "Please enter your Company."));
inline const QString CompanyInvalid = QStringLiteral(QT_TRANSLATE_NOOP("LoginForm", "Please enter a valid Company name (letters, digits and hyphens only)."));

// True for one DNS host label: ASCII letters, digits and inner hyphens, 1 to 63 characters.
[[nodiscard]] bool isHostLabel(const QString& text);
// The messages of the login form, in order; empty when the form may be sent.
[[nodiscard]] QString loginErrors(const QString& company, const QString& username, const QString& password);
// The messages of the forgot-password form.
[[nodiscard]] QString forgotErrors(const QString& company, const QString& username);

// The base path with the company put in front of its host: "https://H/php/" gives "https://acme.H/php/".
// cut is the length of the scheme prefix of the base path (7, 8, or 0 for no insertion).
[[nodiscard]] int schemeCut(const QString& basePath);
[[nodiscard]] QString insertCompany(const QString& path, int cut, const QString& company);
// The image base of a server path (at sign-in and on the expense screen): a path whose second-to-last
// piece is "php" loses the "/" before its last "php" and what follows; any other path stays as it is.
[[nodiscard]] QString pathForImg(const QString& phpPath);
// The forgot-password answer without its first red <div> opening and its first closing tag.
[[nodiscard]] QString stripForgotAnswer(QString text);
}
