/*
 * Gathers change notices so that several of them reach the callback as one. While a scope is open
 * or a request is awaited, changed() just sets a flag, which release() later turns into a single
 * call.
 */
#include "HeldChanges.h"

#include "net/RequestClient.h"

HeldChanges::HeldChanges(RequestClient* requests, std::function<void()> notify, QObject* parent)
    : QObject(parent)
    , m_requests(requests)
    , m_notify(std::move(notify))
{
    m_cap.setSingleShot(true);
    m_cap.setInterval(15);
    connect(&m_cap, &QTimer::timeout, this, &HeldChanges::release);
}

void HeldChanges::changed()
{
    if (m_scopes > 0 || m_waiting)
        m_held = true;
    else
        m_notify();
}

HeldChanges::Scope::Scope(HeldChanges& changes)
    : m_changes(changes)
{
    ++m_changes.m_scopes;
}

HeldChanges::Scope::~Scope()
{
    HeldChanges& c = m_changes;
    if (--c.m_scopes > 0 || c.m_waiting)
        return;
    if (!c.m_requests || !c.m_requests->sending()) {
        c.release();
        return;
    }
    c.m_waiting = true;
    c.m_sent = connect(c.m_requests, &RequestClient::sendingChanged, &c, [&c] {
        if (!c.m_requests->sending())
            c.release();
    });
    c.m_cap.start();
}

void HeldChanges::release()
{
    m_waiting = false;
    disconnect(m_sent);
    m_cap.stop();
    // A scope opened during the wait leaves the flag set here, and its own end delivers the
    // notice.
    if (m_scopes == 0 && std::exchange(m_held, false))
        m_notify();
}
