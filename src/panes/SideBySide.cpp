#include "SideBySide.h"

#include "core/Mobile_LoggingAlert.h"
#include "core/ViewPresenter.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "net/RequestClient.h"

#include <QTimer>

namespace {
// Backs a detail may take before it leaves (the review steps out of a day or the notes first).
constexpr int MaxBacks = 4;
}

SideBySide::SideBySide(QObject* parent)
    : QObject(parent)
{
}

void SideBySide::setApp(VornixMobileApp* app)
{
    if (m_app == app)
        return;
    if (m_app)
        disconnect(m_app, nullptr, this, nullptr);
    m_app = app;
    if (m_app) {
        connect(m_app->viewStack(), &ViewStack::depthChanged, this, [this] {
            update();
            stepLater();
        });
        connect(m_app, &VornixMobileApp::busyChanged, this, &SideBySide::stepLater);
        connect(m_app, &VornixMobileApp::openAlertsChanged, this, &SideBySide::stepLater);
        connect(m_app->requests(), &RequestClient::sendingChanged, this, &SideBySide::stepLater);
    }
    update();
}

void SideBySide::setWindowWidth(int width)
{
    if (m_windowWidth == width)
        return;
    const bool wasWide = wide();
    m_windowWidth = width;
    if (wasWide == wide())
        return;
    update();
    emit listIndexChanged();
}

bool SideBySide::pairs(const QString& listView, const QString& detailView)
{
    return (listView == QLatin1String("MainManagerApplication") && detailView == QLatin1String("TimeSheetDetailView"))
        || (listView == QLatin1String("MainEmployeeApplication") && detailView == QLatin1String("TimesheetDayDetail"));
}

QString SideBySide::openRowKey() const
{
    const ViewPresenter* list = m_app && m_listIndex >= 0 ? m_app->viewStack()->presenterOf<ViewPresenter>(m_listIndex) : nullptr;
    return list ? list->openRowKey() : QString();
}

void SideBySide::update()
{
    int index = -1;
    if (m_app && wide()) {
        const ViewStack* stack = m_app->viewStack();
        const int depth = stack->depth();
        if (depth >= 2 && pairs(stack->viewAt(depth - 2), stack->viewAt(depth - 1)))
            index = depth - 2;
    }
    if (index == m_listIndex)
        return;
    m_listIndex = index;
    emit listIndexChanged();
}

void SideBySide::tapRow(const QString& key)
{
    if (m_pending || m_listIndex < 0 || key.isEmpty() || key == openRowKey() || !m_app->openAlerts().isEmpty())
        return;
    const ViewPresenter* detail = m_app->viewStack()->topPresenter();
    if (detail && detail->holdsUnsavedInput()) {
        // The detail's Back would drop what was typed: the user says first.
        m_app->alert()->ask(tr("Leave the block you are editing? Your changes to it are not saved."), tr("Unsaved Changes"),
            [guard = QPointer<SideBySide>(this), key, index = m_listIndex] {
                if (guard && guard->m_listIndex == index)
                    guard->startRoad(key);
            });
        return;
    }
    startRoad(key);
}

void SideBySide::startRoad(const QString& key)
{
    m_pending = Pending { m_listIndex, key };
    emit rowPendingChanged();
    ++m_pending->backs;
    emit backRequested();
    stepLater();
}

bool SideBySide::idle() const
{
    return !m_app->isBusy() && m_app->openAlerts().isEmpty() && !m_app->requests()->sending();
}

// Answers and alerts come one after another: the road is looked at once they have settled.
void SideBySide::stepLater()
{
    if (!m_pending || m_stepQueued)
        return;
    m_stepQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_stepQueued = false;
        step();
    });
}

void SideBySide::step()
{
    if (!m_pending || !m_app)
        return;
    ViewStack* stack = m_app->viewStack();
    const int depth = stack->depth();
    if (!m_app->openAlerts().isEmpty())
        m_pending->alertSeen = true;
    // Another road was taken: the list left the stack, or something opened over the detail.
    if (depth < m_pending->listIndex + 1 || depth > m_pending->listIndex + 2) {
        drop();
        return;
    }
    if (!idle())
        return;
    if (depth == m_pending->listIndex + 1) {
        const QString key = m_pending->key;
        ViewPresenter* list = stack->presenterOf<ViewPresenter>(m_pending->listIndex);
        drop();
        if (list)
            list->openRow(key);
        return;
    }
    // The detail stays: a question or a refusal kept it open (the user's answer holds), or its
    // Back only stepped within it.
    if (m_pending->alertSeen || m_pending->backs >= MaxBacks) {
        drop();
        return;
    }
    ++m_pending->backs;
    emit backRequested();
    stepLater();
}

void SideBySide::drop()
{
    m_pending.reset();
    emit rowPendingChanged();
}
