#pragma once

#include <QString>

// The remembered login: company and user name only, never the password.
struct Login {
    QString companyName;
    QString username;

    bool operator==(const Login&) const = default;
};
