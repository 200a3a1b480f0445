/*
 * Keeps the stack of views, makes their presenters through registered factories and tells the
 * views of changes by signal. push and pop change m_entries, activate the new top presenter and
 * then announce; until then the change waits in m_unannounced, where a nested push or pop finds it
 * and sends it out first. Each change of the stack also tells the TapGuard.
 */
#include "ViewStack.h"

#include "TapGuard.h"
#include "ViewPresenter.h"

#include <QTimer>
#include <algorithm>

ViewStack::ViewStack(QObject* parent)
    : QObject(parent)
    , m_tapGuard(new TapGuard(this))
{
}

void ViewStack::noteViewStateChange() { m_tapGuard->noteChange(); }

ViewStack::~ViewStack()
{
    // Deleted here, while the stack's members still exist; left to the QObject parent, presenters
    // would go only after those members.
    for (const Entry& e : std::as_const(m_entries))
        delete e.presenter.data();
}

void ViewStack::registerView(const QString& view, const Factory& factory) { m_factories.insert(view, factory); }

void ViewStack::push(const QString& view, const QVariant& data, const QString& transition)
{
    ViewPresenter* presenter = nullptr;
    if (const auto it = m_factories.constFind(view); it != m_factories.constEnd() && *it) {
        presenter = (*it)();
        // Parent, data and stack are set before the activation below, so onActivated can already
        // use them.
        presenter->setParent(this);
        presenter->m_viewData = data;
        presenter->m_stack = this;
    }
    announce();
    m_tapGuard->noteChange();
    m_entries.append({ view, data, presenter, {} });
    emit depthChanged();
    // The presenter is activated before its view is told of, so the first requests it sends are on
    // their way while the view is built. A push or pop from inside the activation announces this
    // one first, so the views see the changes in order.
    m_unannounced = Announcement { view, presenter, data, transition };
    activateTop(std::nullopt);
    announce();
}

void ViewStack::announce()
{
    if (!m_unannounced)
        return;
    // Taken out before the signals go, so a slot that pushes or pops does not announce the same
    // change again.
    const Announcement a = *std::exchange(m_unannounced, std::nullopt);
    if (a.poppedToDepth >= 0) {
        emit popped(a.poppedToDepth, a.transition);
        return;
    }
    emit pushed(a.view, a.presenter, a.data, a.transition);
    emit elementAdded();
}

void ViewStack::pop(const QVariant& returnValue, const QString& transition)
{
    announce();
    if (m_entries.size() <= 1)
        return;
    m_tapGuard->noteChange();
    removeTop();
    emit depthChanged();
    // As with a push: the view below sends its requests before the views start the slide.
    m_unannounced = Announcement { {}, {}, {}, transition, depth() };
    // The optional is filled even when returnValue is a null QVariant; that is how onActivated
    // tells a pop from a push.
    activateTop(returnValue);
    announce();
}

void ViewStack::popToFirst()
{
    announce();
    if (m_entries.size() <= 1)
        return;
    m_tapGuard->noteChange();
    // The views in between are removed without ever being activated; only the first one is, with a
    // null QVariant.
    while (m_entries.size() > 1)
        removeTop();
    emit depthChanged();
    // Sent before the activation, unlike in pop, so nothing is left in m_unannounced.
    emit popped(depth(), SlideRight);
    activateTop(QVariant());
}

void ViewStack::back()
{
    ViewPresenter* top = topPresenter();
    if (top && top->onBack())
        return;
    pop();
}

QString ViewStack::currentView() const { return m_entries.isEmpty() ? QString() : m_entries.last().view; }

QString ViewStack::viewToBuildAhead() const
{
    for (const AheadRule& rule : m_ahead) {
        // A rule without onTop fits only at depth 1, one with it only above that depth. The first
        // rule that fits wins.
        if (rule.onTop.isEmpty() ? depth() == 1 : depth() > 1 && currentView() == rule.onTop)
            return rule.view;
    }
    return {};
}

bool ViewStack::keepsBuiltAhead(const QString& built, const QString& pushed) const
{
    return std::any_of(m_ahead.cbegin(), m_ahead.cend(), [&](const AheadRule& rule) { return rule.view == built && rule.through.contains(pushed); });
}

QString ViewStack::viewAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).view : QString();
}

QVariant ViewStack::dataAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).data : QVariant();
}

QObject* ViewStack::presenterAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).presenter.data() : nullptr;
}

ViewPresenter* ViewStack::topPresenter() const { return m_entries.isEmpty() ? nullptr : m_entries.last().presenter.data(); }

void ViewStack::setViewItem(QObject* presenter, QObject* item)
{
    for (Entry& e : m_entries) {
        // Without the null test a null presenter would match the entries that have none.
        if (presenter && e.presenter == presenter)
            e.item = item;
    }
}

void ViewStack::removeTop()
{
    const Entry entry = m_entries.takeLast();
    if (!entry.presenter)
        return;
    // A view that has left does no more timed work (a clock, a re-synchronisation).
    for (QTimer* timer : entry.presenter->findChildren<QTimer*>())
        timer->stop();
    // Deletion is deferred either way, since a presenter may pop its own view and still be running
    // at this point.
    if (entry.item)
        connect(entry.item, &QObject::destroyed, entry.presenter, &QObject::deleteLater);
    else
        entry.presenter->deleteLater();
}

void ViewStack::activateTop(const std::optional<QVariant>& returned) const
{
    if (ViewPresenter* top = topPresenter())
        top->onActivated(returned);
}

// Before its push a presenter has no stack, so a state change in its constructor guards nothing.
void ViewPresenter::viewStateChanged() const
{
    if (m_stack)
        m_stack->noteViewStateChange();
}
