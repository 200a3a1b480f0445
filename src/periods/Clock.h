#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>

// The one source of "today" and "now" for the client and the server, settable so that
// tests and the demo tour can pin the date.
class Clock {
public:
    static Clock& instance();

    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] QDate today() const;

    // A fixed instant stays where it is until it is advanced or cleared.
    void setFixedNow(const QDateTime& t);
    void clearFixedNow();
    void advance(qint64 ms);
    [[nodiscard]] bool isFixed() const { return m_fixed.has_value(); }

private:
    Clock();

    std::optional<QDateTime> m_fixed;
};
