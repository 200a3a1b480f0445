/*
 * Plays a queue of steps on the event loop, one at a time. start() schedules runNext(), which
 * performs the step's action and passes the step to waitFor(); that polls the ready condition,
 * lets the screen settle, saves a picture if the step has a name, advances m_index and calls
 * runNext() again. Waiting is done with timers rather than by blocking, so the app goes on
 * handling events and requests meanwhile.
 */
#include "TourRunner.h"

#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginViewPM.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
constexpr int PollMs = 100;
constexpr int MaxWaitMs = 15000;
}

TourRunner::TourRunner(VornixMobileApp& app, QQuickWindow* window, QString directory, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_window(window)
    , m_directory(std::move(directory))
{
}

void TourRunner::addStep(const QString& name, Action action, Condition ready, int settleMs)
{
    m_steps.append({ name, std::move(action), std::move(ready), settleMs });
}

// The empty name is what marks a step without a picture; waitFor() tests for it.
void TourRunner::addAction(Action action, Condition ready) { m_steps.append({ QString(), std::move(action), std::move(ready), 0 }); }

void TourRunner::start()
{
    QDir().mkpath(m_directory);
    QTimer::singleShot(1800, this, &TourRunner::runNext); // past the splash
}

void TourRunner::addSignIn(const QString& user, Condition ready)
{
    VornixMobileApp& app = m_app;
    addAction(
        [&app, user] {
            // The sign-in presenter is looked up at index 0, so the stack is unwound to its first
            // view before the fields are filled.
            app.viewStack()->popToFirst();
            if (auto* login = app.viewStack()->presenterOf<LoginViewPM>(0)) {
                login->setCompanyText(QStringLiteral("demo"));
                login->setUsernameText(user);
                login->setPasswordText(QStringLiteral("demo"));
                login->doLogin();
            }
        },
        std::move(ready));
}

QObject* TourRunner::findItem(const QString& objectName) const
{
    // Items declared in the window are QObject children of the window, not of its content item.
    return m_window ? m_window->findChild<QObject*>(objectName) : nullptr;
}

void TourRunner::runNext()
{
    if (m_index >= m_steps.size()) {
        qInfo("Tour finished: %d pictures in %s", m_pictures, qPrintable(m_directory));
        emit finished(m_ok);
        return;
    }
    // A copy, which the timer lambdas copy again, so the step stays valid however m_steps changes
    // in between.
    const Step step = m_steps.at(m_index);
    if (step.action)
        step.action();
    waitFor(step, 0);
}

void TourRunner::waitFor(const Step& step, int elapsedMs)
{
    const bool ready = step.ready ? step.ready() : !m_app.isBusy();
    if (!ready && elapsedMs < MaxWaitMs) {
        // The elapsed time is the sum of the 100 ms intervals, so a step is polled again up to 150
        // times before the 15000 ms are used up.
        QTimer::singleShot(PollMs, this, [this, step, elapsedMs] { waitFor(step, elapsedMs + PollMs); });
        return;
    }
    // A timeout makes the final result false but does not stop the tour: the picture is still
    // taken and the next step follows.
    if (!ready) {
        qWarning("Tour step %s did not become ready", qPrintable(step.name));
        m_ok = false;
    }
    QTimer::singleShot(step.settleMs, this, [this, step] {
        if (!step.name.isEmpty()) {
            // Numbers count saved pictures, not steps, and are padded to two digits: the third
            // picture, if named "alert", becomes 03-alert.png.
            const QString file = QDir(m_directory).filePath(QStringLiteral("%1-%2.png").arg(++m_pictures, 2, 10, QLatin1Char('0')).arg(step.name));
            if (!m_window->grabWindow().save(file)) {
                qWarning("Could not save %s", qPrintable(file));
                m_ok = false;
            }
        }
        ++m_index;
        runNext();
    });
}
