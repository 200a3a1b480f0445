#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The one way each kind of value the client writes itself is shown: dates, times of day and
// durations. Texts the server formats are shown as sent and never pass through here.
namespace DisplayFormat {

// "Tue 12/22/26"; weekday names in the shown language. Empty for an absent date.
[[nodiscard]] QString date(const QDate& d);
// A date the server sent as "2026-12-22" or "12/22/2026", in date(); any other text as sent.
[[nodiscard]] QString dateText(const QString& sent);
// "9:05 AM". Empty for an absent time.
[[nodiscard]] QString timeOfDay(const QTime& t);
// Minutes as hours and two-digit minutes: 65 gives "1:05", 45 gives "0:45".
[[nodiscard]] QString duration(qint64 minutes);

// A moment the server sent as "12/22/2026 9:05am" (or the date alone), split into date() and
// timeOfDay(); a text in another form comes back whole as the date, with no time.
struct Moment {
    QString date;
    QString time;
};
[[nodiscard]] Moment momentText(const QString& sent);

} // namespace DisplayFormat
