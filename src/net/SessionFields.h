#pragma once

#include <QString>

// What a request needs from the session, so the request layer knows nothing of the application.
class SessionFields {
public:
    virtual ~SessionFields() = default;
    [[nodiscard]] virtual QString authenticationKey() const = 0;
    [[nodiscard]] virtual QString loginName() const = 0;
    [[nodiscard]] virtual QString password() const = 0;
    [[nodiscard]] virtual QString timezoneOffset() const = 0;
    [[nodiscard]] virtual QString latitude() const = 0;
    [[nodiscard]] virtual QString longitude() const = 0;
};
