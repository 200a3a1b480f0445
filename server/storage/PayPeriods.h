#pragma once

#include <QDate>
#include <QList>
#include <QString>

// A pay period by its first and last day, computed by the client's own period code.
struct PayPeriod {
    QDate start;
    QDate end;

    [[nodiscard]] bool isValid() const { return start.isValid() && end.isValid(); }
    [[nodiscard]] QList<QDate> days() const;
};

namespace PayPeriods {
[[nodiscard]] PayPeriod containing(const QDate& day, int weekOffset, const QString& weekType);
// The period before the one holding day.
[[nodiscard]] PayPeriod previous(const PayPeriod& p, int weekOffset, const QString& weekType);
// "Sat Jan 5 2013" as requests carry it; an ISO date is accepted as well.
[[nodiscard]] QDate parseDateText(const QString& text);
[[nodiscard]] QString dateText(const QDate& d);
} // namespace PayPeriods
