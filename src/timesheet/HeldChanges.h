#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class RequestClient;

// Holds a presenter's change notice while it handles an answer or an action, and past it while the
// request it sent is still leaving: the views' work on the notice would hold back the request's
// body, which Qt hands over from this thread, and the server would start on it later.
class HeldChanges : public QObject {
    Q_OBJECT
public:
    HeldChanges(RequestClient* requests, std::function<void()> notify, QObject* parent = nullptr);

    // A change: told now, or once the hold ends.
    void changed();

    // Holds the notices for its life; at its end they are told at once when no request is leaving,
    // else once it has left (at most 15 ms later). Scopes nest.
    class Scope {
    public:
        explicit Scope(HeldChanges& changes);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        HeldChanges& m_changes;
    };

private:
    void release();

    RequestClient* m_requests;
    std::function<void()> m_notify;
    int m_scopes = 0;
    bool m_waiting = false;
    bool m_held = false;
    QTimer m_cap;
    QMetaObject::Connection m_sent;
};
