#pragma once

#include <QObject>
#include <QVariant>
#include <optional>

class ViewStack;

// Base of the presenter that the view stack creates for a view; it lives as long as its stack entry.
class ViewPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant viewData READ viewData CONSTANT)
public:
    explicit ViewPresenter(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    [[nodiscard]] QVariant viewData() const { return m_viewData; }
    [[nodiscard]] ViewStack* viewStack() const { return m_stack; }

    // The view became the top of the stack: just pushed (returned is empty) or uncovered by a pop
    // (returned holds what the popped view handed back, possibly a null QVariant).
    virtual void onActivated(const std::optional<QVariant>& returned) { Q_UNUSED(returned) }
    // The device's Back key or the back control; false lets the stack pop the view with no value.
    virtual bool onBack() { return false; }
    // A list whose rows open a detail view: the key of the row whose detail is open, and opening
    // the row with a key the way a tap on it does (false when the row is not there or cannot open).
    [[nodiscard]] virtual QString openRowKey() const { return {}; }
    // A detail holding input its Back would drop (an open block editor).
    [[nodiscard]] virtual bool holdsUnsavedInput() const { return false; }
    virtual bool openRow(const QString& key)
    {
        Q_UNUSED(key)
        return false;
    }

protected:
    // Each change of the view's state calls this (the stack guards against the rest of a double tap).
    void viewStateChanged() const;

private:
    friend class ViewStack;
    QVariant m_viewData;
    ViewStack* m_stack = nullptr;
};
