/*
 * Defines three plain value types, each pairing a string that tells the event's kind with a
 * QVariant payload. The strings used for a kind are constants of its struct, and the metatype
 * declarations at the end let whole events travel inside a QVariant.
 */
#pragma once

#include <QString>
#include <QVariant>

// Small events that travel through Qt signals between a component and its owner.
struct EmployeeEvent {
    static inline const QString LOAD_EMPLOYEE_ASSIGNMENT_COMPLETE = QStringLiteral("loadEmployeeAssignmentComplete");
    static inline const QString ADD_NEW_EXPENSE = QStringLiteral("addNewExpense");
    static inline const QString EDIT_EXPENSE = QStringLiteral("editExpense");
    static inline const QString DELETE_EXPENSE = QStringLiteral("deleteExpense");
    // The text lacks the "New" of the constant's name, so a literal spelt from the name would not
    // match.
    static inline const QString ADD_NEW_ATTACHMENT = QStringLiteral("addAttachment");
    static inline const QString DELETE_ATTACHMENT = QStringLiteral("deleteAttachment");
    static inline const QString LOAD_ATTACHMENT = QStringLiteral("loadAttachment");
    static inline const QString SHOW_ATTACHMENT_LIST = QStringLiteral("showAttachmentList");

    QString type;
    QVariant data;
};

struct ManagerEvent {
    static inline const QString LOAD_MANAGER_INFO_COMPLETE = QStringLiteral("loadManagerInfoComplete");

    QString type;
    QVariant data;
};

struct ItemRenderEvent {
    static inline const QString ITEM_CLICKED = QStringLiteral("itemClicked");

    QString type;
    QVariant data;
    // Stays true when an event is built from type and data alone.
    bool bubbles = true;
};

Q_DECLARE_METATYPE(EmployeeEvent)
Q_DECLARE_METATYPE(ManagerEvent)
Q_DECLARE_METATYPE(ItemRenderEvent)
