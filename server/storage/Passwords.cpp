/*
 * Hashes passwords with PBKDF2 and a fresh random salt, and checks them against stored hashes.
 * verify() first looks for a token of an earlier success and does the slow derivation only on a
 * miss. The set of tokens is shared by all threads under provenMutex.
 */
#include "Passwords.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSet>

namespace {

constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
constexpr qsizetype maxRemembered = 1024;

QMutex provenMutex;
QSet<QByteArray> proven;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, keyBytes);
}

// Covers salt, hash and password together, so a token stops matching once the stored hash is
// replaced.
QByteArray provenToken(const QString& password, const PasswordHash& stored)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(stored.salt);
    h.addData(stored.hash);
    h.addData(password.toUtf8());
    return h.result();
}

} // namespace

QByteArray Passwords::randomBytes(int count)
{
    QByteArray out(count, Qt::Uninitialized);
    QRandomGenerator* rng = QRandomGenerator::system();
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<char>(rng->bounded(256));
    return out;
}

bool Passwords::equalConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differences of all bytes without leaving early, so the time taken does not show
    // where the first one is.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

PasswordHash Passwords::make(const QString& password)
{
    PasswordHash h;
    h.salt = randomBytes(saltBytes);
    // Stored with the hash because verify() derives with the stored count, so raising the constant
    // leaves older hashes usable.
    h.iterations = iterations;
    h.hash = derive(password, h.salt, h.iterations);
    return h;
}

bool Passwords::verify(const QString& password, const PasswordHash& stored)
{
    if (stored.salt.isEmpty() || stored.hash.isEmpty() || stored.iterations <= 0)
        return false;
    const QByteArray token = provenToken(password, stored);
    {
        // Released before the derivation, so one slow check does not hold up the others.
        QMutexLocker lock(&provenMutex);
        if (proven.contains(token))
            return true;
    }
    if (!equalConstantTime(derive(password, stored.salt, stored.iterations), stored.hash))
        return false;
    QMutexLocker lock(&provenMutex);
    // Emptying the whole set keeps it at 1024 tokens or fewer; the cost is one full derivation for
    // each password seen again.
    if (proven.size() >= maxRemembered)
        proven.clear();
    proven.insert(token);
    return true;
}
