#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("MainEmployeePM.h")
class MainEmployeePM;

// The clock-in popup's steps and project inputs; the choices themselves stay with the presenter.
class ClockInChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MainEmployeePM* pm READ pm NOTIFY changed)
    Q_PROPERTY(QString step READ step NOTIFY changed)
    Q_PROPERTY(bool showHourTypes READ showHourTypes NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(int editing READ editing NOTIFY changed)
    Q_PROPERTY(QString editLbl READ editLbl NOTIFY changed)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY changed)
    Q_PROPERTY(QString selectedProjectName READ selectedProjectName NOTIFY changed)
    Q_PROPERTY(QString selectedProjectName2 READ selectedProjectName2 NOTIFY changed)
    Q_PROPERTY(QString selectedProjectName3 READ selectedProjectName3 NOTIFY changed)
public:
    explicit ClockInChoice(QObject* parent = nullptr);

    [[nodiscard]] MainEmployeePM* pm() const { return m_pm; }
    [[nodiscard]] QString step() const { return m_step; }
    [[nodiscard]] bool showHourTypes() const { return m_showHourTypes; }
    [[nodiscard]] bool canGoBack() const { return m_step == QLatin1String("project") && m_showHourTypes; }
    // The project input the spinner serves (1 to 3), 0 for none.
    [[nodiscard]] int editing() const { return m_editing; }
    [[nodiscard]] QString editLbl() const { return m_editLbl; }
    // The categories handed over at opening, up to three.
    [[nodiscard]] int categoryCount() const { return m_categoryCount; }
    [[nodiscard]] QString selectedProjectName() const { return m_shown[0]; }
    [[nodiscard]] QString selectedProjectName2() const { return m_shown[1]; }
    [[nodiscard]] QString selectedProjectName3() const { return m_shown[2]; }
    Q_INVOKABLE [[nodiscard]] QString shownName(int category) const;

    // A fresh opening: no input edited, every input shows "None", the hour-type step unless the
    // assignment has only the plain hour type. The presenter's choices are kept.
    Q_INVOKABLE void open(MainEmployeePM* presenter);
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    // A tap on an input: the input edited so far stores the spinner's row first. Gives the row the
    // spinner is to be put on (the held project, else the first), -1 for a category not handed over.
    // Until spinnerPlaced() no input is edited, so placing the spinner is not taken for a choice.
    Q_INVOKABLE int editInput(int category, int spinnerRow);
    Q_INVOKABLE void spinnerPlaced();
    // The spinner's row becomes the presenter's choice for the input edited, and its name is shown.
    Q_INVOKABLE void storeChoice(int spinnerRow);
    // Once closed, the spinner serves nothing: a later reload of the lists must not pass for a choice.
    Q_INVOKABLE void stopEditing();
    // Clocks in with the hour-type spinner's row, or the only hour type when that step is skipped.
    Q_INVOKABLE void accept(int hourTypeRow);

signals:
    void changed();

private:
    QPointer<MainEmployeePM> m_pm;
    QString m_step = QStringLiteral("hourType");
    bool m_showHourTypes = true;
    int m_editing = 0;
    int m_placing = 0;
    int m_categoryCount = 0;
    QString m_editLbl;
    QString m_shown[3];
};
