#pragma once

#include "xml/XmlRecord.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class TimeSheetDetailView;

// A project category of the reviewed assignment with its projects.
struct ReviewProjectCategory {
    QString categoryName;
    XmlRecordList projects;
};

// One time block of the reviewed day: hours, up to three project lines, service and the note marker.
class ReviewBlockRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* view READ view WRITE setView NOTIFY changed)
    Q_PROPERTY(QVariant record READ recordValue WRITE setRecordValue NOTIFY changed)
    Q_PROPERTY(QString hoursLbl READ hoursLbl NOTIFY changed)
    Q_PROPERTY(QString project1Lbl READ project1Lbl NOTIFY changed)
    Q_PROPERTY(QString project2Lbl READ project2Lbl NOTIFY changed)
    Q_PROPERTY(QString project3Lbl READ project3Lbl NOTIFY changed)
    Q_PROPERTY(QString serviceLbl READ serviceLbl NOTIFY changed)
    Q_PROPERTY(bool showProj1 READ showProj1 NOTIFY changed)
    Q_PROPERTY(bool showProj2 READ showProj2 NOTIFY changed)
    Q_PROPERTY(bool showProj3 READ showProj3 NOTIFY changed)
    Q_PROPERTY(bool showNote READ showNote NOTIFY changed)
public:
    struct Texts {
        QString hoursLbl;
        QString projectLbl[3];
        QString serviceLbl;
        bool showProj[3] = { false, false, false };
        bool showNote = false;
    };
    // The row's texts for a block under the assignment's entry type and form.
    [[nodiscard]] static Texts textsFor(
        const XmlRecord& block, const QString& entryType, bool simplified, const QList<ReviewProjectCategory>& categories);

    explicit ReviewBlockRow(QObject* parent = nullptr);

    [[nodiscard]] QObject* view() const;
    void setView(QObject* view);
    [[nodiscard]] QVariant recordValue() const { return QVariant::fromValue(m_record); }
    void setRecordValue(const QVariant& v);

    [[nodiscard]] QString hoursLbl() const { return m_texts.hoursLbl; }
    [[nodiscard]] QString project1Lbl() const { return m_texts.projectLbl[0]; }
    [[nodiscard]] QString project2Lbl() const { return m_texts.projectLbl[1]; }
    [[nodiscard]] QString project3Lbl() const { return m_texts.projectLbl[2]; }
    [[nodiscard]] QString serviceLbl() const { return m_texts.serviceLbl; }
    [[nodiscard]] bool showProj1() const { return m_texts.showProj[0]; }
    [[nodiscard]] bool showProj2() const { return m_texts.showProj[1]; }
    [[nodiscard]] bool showProj3() const { return m_texts.showProj[2]; }
    [[nodiscard]] bool showNote() const { return m_texts.showNote; }

    // The note marker: the block's note in the alert.
    Q_INVOKABLE void doShowNote();

signals:
    void changed();

private:
    void refill();

    QPointer<TimeSheetDetailView> m_view;
    XmlRecord m_record;
    Texts m_texts;
};
