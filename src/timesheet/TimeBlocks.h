#pragma once

#include "xml/XmlRecord.h"

#include <QDateTime>
#include <QString>

// The rules of one day's time blocks: which blocks show, the day's total and the time texts a block holds.
namespace TimeBlocks {
// Entry types as the timesheet names them; the editor and the save compare them exactly.
inline const QString InOut = QStringLiteral("In/Out");
inline const QString Clock = QStringLiteral("Clock");
inline const QString Hours = QStringLiteral("Hours");
inline const QString Basic = QStringLiteral("Basic");

[[nodiscard]] bool isClock(const QString& entryType);
[[nodiscard]] bool isBasic(const QString& entryType);

// A whole number of a block's text; empty or unreadable text counts as 0.
[[nodiscard]] int number(const QString& text);
// Every block of the day document: its one data element, or the block children of blocks.
[[nodiscard]] XmlRecordList allBlocks(const XmlRecord& day);
// Not deleted and holding some time; on basic days every block shows.
[[nodiscard]] bool isVisible(const XmlRecord& block, const QString& entryType);
[[nodiscard]] XmlRecordList visibleBlocks(const XmlRecord& day, const QString& entryType);

// The day's total in minutes: the last basic block's decimal total, or hours and minutes summed
// (on typed days only over blocks of hour type "0").
[[nodiscard]] qint64 totalMinutes(const XmlRecordList& visible, const QString& entryType, bool simpleEntry);
// Hours with at least two digits, ":" and two-digit minutes.
[[nodiscard]] QString totalText(qint64 minutes);

// A time of day in the block's form: 12-hour hour without leading zero, ":mm", "am" or "pm";
// midnight is written 0:00am.
[[nodiscard]] QString blockTime(const QTime& t);
// The same time as the picker writes it: hour 1 to 12 (midnight is 12:00am).
[[nodiscard]] QString pickerTime(int hour12, int minute, const QString& ampm);
// The block's text read onto a default time with Utils::setTime.
[[nodiscard]] QDateTime timeOnto(const QDateTime& fallback, const QString& text);
// Midnight in any of the forms a block may hold it: "0:00", "00:00", "0:00am", "12:00am".
[[nodiscard]] bool isMidnight(const QString& text);

// The label of a minute value: two digits below 10.
[[nodiscard]] QString minuteLabel(int minute);
// Hour of day to the 12-hour clock: 0 gives 12, 13 gives 1.
[[nodiscard]] int adjustedHour(int hourOfDay);
// A duration as "h.m" with plain integers: 8 hours 5 minutes gives 8.5.
[[nodiscard]] QString basicText(int hours, int minutes);
// "h.m" split at the dot into hours and minutes; unreadable parts count as 0.
[[nodiscard]] std::pair<int, int> splitBasic(const QString& text);
} // namespace TimeBlocks
