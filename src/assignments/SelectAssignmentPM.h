#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/ViewPresenter.h"
#include "xml/ElementListModel.h"
#include "xml/XmlRecord.h"

#include <QAbstractItemModel>
#include <QString>

class VornixMobileApp;

// The employee's list of assignments: a choice opens the home screen on it, or hands it back to the home below.
class SelectAssignmentPM : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view stack")
    Q_PROPERTY(QAbstractItemModel* assignments READ assignments CONSTANT)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY changed)
    Q_PROPERTY(bool openedFromHome READ openedFromHome NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyHint READ emptyHint CONSTANT)
public:
    explicit SelectAssignmentPM(VornixMobileApp& app, QObject* parent = nullptr);

    // The view's data: [assignment list, return direction ("left" or "right"), current entry or none].
    [[nodiscard]] static QVariantList viewDataFor(
        const XmlRecordList& assignments, const QString& direction, const XmlRecord& current = {});

    [[nodiscard]] ElementListModel* assignments() const { return m_model; }
    [[nodiscard]] XmlRecordList assignmentList() const { return m_assignmentList; }
    [[nodiscard]] XmlRecord selectedAssignment() const { return m_selectedAssignment; }
    [[nodiscard]] QString returnDirection() const { return m_returnDirection; }
    // The row of the assignment the home screen showed, -1 when there is none.
    [[nodiscard]] int currentRow() const;
    [[nodiscard]] bool openedFromHome() const { return !m_openedWith.isNull(); }
    [[nodiscard]] QString emptyTitle() const { return tr("No assignments"); }
    [[nodiscard]] QString emptyHint() const { return tr("Ask your manager to add you to one, then sign in again."); }

    Q_INVOKABLE void selectAssignment(int row);

    void onActivated(const std::optional<QVariant>& returned) override;
    bool onBack() override;

signals:
    void changed();

private:
    [[nodiscard]] QString leavingTransition() const;
    [[nodiscard]] QVariantList answer(const XmlRecord& entry) const;

    VornixMobileApp& m_app;
    ElementListModel* m_model;
    XmlRecordList m_assignmentList;
    QString m_returnDirection;
    XmlRecord m_openedWith;
    XmlRecord m_selectedAssignment;
};
