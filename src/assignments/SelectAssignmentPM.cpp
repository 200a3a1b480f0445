/*
 * Lets the employee pick an assignment and passes the choice on through the view stack.
 * onActivated unpacks the data built by viewDataFor, and the entry in it decides the way out: with
 * one, the view pops back to the home screen; without one, a choice pushes the home screen and
 * going back asks to log out.
 */
#include "SelectAssignmentPM.h"

#include "core/AppConstants.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "periods/Clock.h"
#include "xml/ElementListModel.h"

SelectAssignmentPM::SelectAssignmentPM(VornixMobileApp& app, QObject* parent)
    : ViewPresenter(parent)
    , m_app(app)
    , m_model(new ElementListModel({ QStringLiteral("name"), QStringLiteral("assignmentId") }, this))
{
}

// onActivated reads these three by position, so change both together.
QVariantList SelectAssignmentPM::viewDataFor(const XmlRecordList& assignments, const QString& direction, const XmlRecord& current)
{
    return { QVariant::fromValue(assignments), direction, current.isNull() ? QVariant() : QVariant::fromValue(current) };
}

void SelectAssignmentPM::onActivated(const std::optional<QVariant>& returned)
{
    Q_UNUSED(returned)
    const QVariantList data = viewData().toList();
    // Missing entries give empty values, so short or absent view data leads to an empty list
    // opened as from the sign-in.
    m_assignmentList = data.value(0).value<XmlRecordList>();
    m_returnDirection = data.value(1).toString();
    m_openedWith = data.value(2).value<XmlRecord>();
    m_selectedAssignment = m_openedWith;
    m_model->setRecords(m_assignmentList);
    emit changed();
}

int SelectAssignmentPM::currentRow() const
{
    if (m_selectedAssignment.isNull())
        return -1;
    if (const qsizetype row = m_assignmentList.indexOf(m_selectedAssignment); row >= 0)
        return int(row);
    // The home screen may hold a copy of the entry rather than the list's own element.
    const QString id = m_selectedAssignment.childText(QStringLiteral("assignmentId"));
    for (qsizetype row = 0; row < m_assignmentList.size(); ++row) {
        // An empty id matches nothing, so entries without an id are not mistaken for each other.
        if (!id.isEmpty() && m_assignmentList.at(row).childText(QStringLiteral("assignmentId")) == id)
            return int(row);
    }
    return -1;
}

void SelectAssignmentPM::selectAssignment(int row)
{
    // A tap that comes when this view is no longer on top is ignored, so a quick second tap cannot
    // leave twice.
    if (row < 0 || row >= m_assignmentList.size() || !viewStack() || viewStack()->topPresenter() != this)
        return;
    const XmlRecord chosen = m_assignmentList.at(row);
    if (openedFromHome()) {
        m_selectedAssignment = chosen;
        emit changed();
        viewStack()->pop(answer(chosen), leavingTransition());
        return;
    }
    m_app.pushTime = Clock::instance().now().toMSecsSinceEpoch();
    // Must be connected before the push to catch its signal, and fires once.
    connect(
        viewStack(), &ViewStack::elementAdded, &m_app,
        [app = &m_app] { app->elementAddTime = Clock::instance().now().toMSecsSinceEpoch(); }, Qt::SingleShotConnection);
    viewStack()->push(QStringLiteral("MainEmployeeApplication"), answer(chosen), leavingTransition());
}

bool SelectAssignmentPM::onBack()
{
    // From the sign-in, the list is the first view: leaving it is signing out, never by accident.
    if (!openedFromHome()) {
        m_app.askToLogOut();
        return true;
    }
    // Hands back the entry it was opened with, so the home screen keeps its assignment.
    viewStack()->pop(answer(m_openedWith), leavingTransition());
    return true;
}

QString SelectAssignmentPM::leavingTransition() const
{
    // Anything but "right", an empty text included, slides left.
    return m_returnDirection == QLatin1String("right") ? ViewStack::SlideRight : ViewStack::SlideLeft;
}

QVariantList SelectAssignmentPM::answer(const XmlRecord& entry) const
{
    return { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(m_assignmentList), QVariant::fromValue(entry) };
}
