#pragma once

#include <QString>
#include <QTime>
#include <optional>

// A time of day as the user types it: "h:mm" or "h" followed by "am" or "pm" (any case, a space
// allowed before it), or a 24-hour "H:MM". Anything else is no time.
namespace TypedTime {

[[nodiscard]] std::optional<QTime> parse(const QString& typed);

}
