#pragma once

#include "xml/XmlRecord.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class CalendarIListDay;
class QObject;
class VornixMobileApp;

// Shared static operations: pay periods, month grids, date and time texts, list lookups.
class Utils {
public:
    static constexpr qint64 dayOfMS = 86'400'000;

    // Puts the session's base server paths back; defined by the client core, not here.
    static void setToDefault(VornixMobileApp& app);

    // The calendar day d at 12:00 local time; every date built here goes through it.
    [[nodiscard]] static QDateTime localNoon(const QDate& d);

    // Days since the most recent week-start day (0 to 6); weekStart 0 is Sunday.
    [[nodiscard]] static int weekOffsetOf(const QDateTime& d, int weekStart);
    // [start, end] of the pay period holding d; both invalid for an unknown type.
    [[nodiscard]] static QList<QDateTime> setPotentialSelectedDateRange(const QDateTime& d, int weekStart, const QString& type);
    // Every day of that period in order; empty for an unknown type.
    [[nodiscard]] static QList<QDateTime> periodDays(const QDateTime& d, int weekStart, const QString& type);
    // Every day from start to end inclusive; empty when either is absent.
    [[nodiscard]] static QList<QDateTime> daysBetween(const QDateTime& start, const QDateTime& end);
    // The 35 or 42 cells of a month grid, p's period marked (p may be invalid).
    [[nodiscard]] static QList<CalendarIListDay*> createDatesForMonth(
        int year, int month0, int weekStart, const QDateTime& p, const QString& type, QObject* parent = nullptr);

    [[nodiscard]] static int getMaxDateOfMonth(int year, int month0);
    // -1, 0 or 1 by calendar day; a present date is later than an absent one.
    [[nodiscard]] static int compareDate(const QDateTime& a, const QDateTime& b);
    // Applies a 12-hour text such as "9:30am" to d's time of day.
    static void setTime(QDateTime& d, const QString& text);
    [[nodiscard]] static int calculateDuration(int sh, int sm, int eh, int em, int bh, int bm);

    [[nodiscard]] static XmlRecord lookupXML(const XmlRecordList& list, const QString& childName, const QString& text);
    [[nodiscard]] static int lookupIndexXML(const XmlRecordList& list, const QString& childName, const QString& text);

    // Items are QVariantMaps or QObject pointers; paths are dotted. A count mismatch between
    // fields and values gives none and puts the reason into *error.
    [[nodiscard]] static QVariant lookupItem(const QVariantList& list, const QStringList& fields, const QVariantList& values,
        const QString& requiredType = {}, QString* error = nullptr);
    [[nodiscard]] static int lookupIndex(const QVariantList& list, const QStringList& fields, const QVariantList& values,
        const QString& requiredType = {}, QString* error = nullptr);
    // Equality of texts, numbers and booleans in the loose sense ("5" equals 5).
    [[nodiscard]] static bool looseEquals(const QVariant& a, const QVariant& b);

    // Letters YYYY YY MM MMM DD EEE; names are English whatever the device language.
    [[nodiscard]] static QString formatDate(const QDateTime& d, const QString& pattern = QStringLiteral("MM DD YYYY"));
    // The same pattern for a date that is only shown: month and weekday names in the default locale's language.
    [[nodiscard]] static QString formatShownDate(const QDateTime& d, const QString& pattern);
    // The day as requests carry it: "Sat Jan 5 2013".
    [[nodiscard]] static QString periodEndText(const QDateTime& d);
};
