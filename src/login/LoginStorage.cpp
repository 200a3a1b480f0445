#include "LoginStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
constexpr int FormatVersion = 1;
// A remembered login is a few dozen bytes; anything far larger is not one.
constexpr qint64 MaxFileBytes = 4096;
const QString VersionKey = QStringLiteral("version");
const QString CompanyKey = QStringLiteral("companyName");
const QString UsernameKey = QStringLiteral("username");
}

QString LoginStorage::filePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("login.file"));
}

QByteArray LoginStorage::encode(const Login& login)
{
    const QJsonObject object { { VersionKey, FormatVersion }, { CompanyKey, login.companyName }, { UsernameKey, login.username } };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Login> LoginStorage::decode(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.size() != 3 || object.value(VersionKey).toInt(-1) != FormatVersion || !object.value(CompanyKey).isString()
        || !object.value(UsernameKey).isString())
        return std::nullopt;
    return Login { object.value(CompanyKey).toString(), object.value(UsernameKey).toString() };
}

std::optional<Login> LoginStorage::read(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return std::nullopt;
    return decode(file.read(MaxFileBytes + 1));
}

bool LoginStorage::write(const Login& login, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // Unbuffered, a write that finds no room fails here; buffered, it would fail only inside commit(),
    // which in Qt 6.4 still renames the empty temporary file over the old record.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // A new file would otherwise get the umask's mode, readable by others.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    const QByteArray data = encode(login);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool LoginStorage::remove(const QString& path)
{
    return !QFile::exists(path) || QFile::remove(path);
}
