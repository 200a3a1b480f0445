#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts and view states of the expense list and its rows, shared by every host of the list.
class ExpenseFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "Tue Mar 05 2024" for "2024-03-05"; empty for a blank or unreadable date.
    Q_INVOKABLE [[nodiscard]] static QString rowDate(const QString& isoDate);
    // "canDelete", "hasAttachment", "both" or "neither".
    Q_INVOKABLE [[nodiscard]] static QString rowState(bool hasAttachment, bool canAdd, bool fromEmployee);
    // "bothOutside", "canAdd", "noExpense" or "default".
    Q_INVOKABLE [[nodiscard]] static QString listState(bool canAdd, int count);

    // What an empty expense list or attachment list says, and which control adds one.
    Q_INVOKABLE [[nodiscard]] static QString expensesEmptyTitle();
    Q_INVOKABLE [[nodiscard]] static QString expensesEmptyHint(bool canAdd, bool canAddMileage);
    Q_INVOKABLE [[nodiscard]] static QString attachmentsEmptyTitle();
    Q_INVOKABLE [[nodiscard]] static QString attachmentsEmptyHint(bool canAdd);
};
