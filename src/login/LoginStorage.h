#pragma once

#include "core/Login.h"

#include <QString>
#include <optional>

// The remembered login on disk: company and user name only, private to the user, replaced atomically.
namespace LoginStorage
{
// "login.file" in the application's private data directory.
[[nodiscard]] QString filePath();
// None when the file is missing, unreadable or not a remembered login of this format.
[[nodiscard]] std::optional<Login> read(const QString& path = filePath());
bool write(const Login& login, const QString& path = filePath());
bool remove(const QString& path = filePath());
// The file's text for a record, and the record of a text (none when it does not validate).
[[nodiscard]] QByteArray encode(const Login& login);
[[nodiscard]] std::optional<Login> decode(const QByteArray& data);
}
