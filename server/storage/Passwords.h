#pragma once

#include <QByteArray>
#include <QString>

// A salted PBKDF2-SHA256 password hash as stored in users.
struct PasswordHash {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

namespace Passwords {
constexpr int iterations = 100'000;

[[nodiscard]] PasswordHash make(const QString& password);
// Full PBKDF2 on first sight; a password already proven for this very hash is remembered
// in memory only, so per-request checks stay fast.
[[nodiscard]] bool verify(const QString& password, const PasswordHash& stored);
[[nodiscard]] QByteArray randomBytes(int count);
[[nodiscard]] bool equalConstantTime(const QByteArray& a, const QByteArray& b);
} // namespace Passwords
