#pragma once

#include <QQmlEngine>
#include "periods/CalendarDateField.h"
#include "periods/CalendarIList.h"
#include "periods/CalendarIListDay.h"

#include <QtQml/qqmlregistration.h>

// The calendar types live in the periods library, which knows nothing of QML; they are named here.
struct CalendarDateFieldForeign {
    Q_GADGET
    QML_FOREIGN(CalendarDateField)
    QML_NAMED_ELEMENT(CalendarDateField)
};

struct CalendarIListForeign {
    Q_GADGET
    QML_FOREIGN(CalendarIList)
    QML_NAMED_ELEMENT(CalendarIList)
    QML_UNCREATABLE("Each calendar control owns its list")
};

struct CalendarIListDayForeign {
    Q_GADGET
    QML_FOREIGN(CalendarIListDay)
    QML_NAMED_ELEMENT(CalendarIListDay)
    QML_UNCREATABLE("Day items are built with their month")
};
