#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>

class TapGuard;
class ViewPresenter;

// The application's stack of views. It owns each view's presenter and the data it was pushed
// with; QML's StackView follows its signals and plays the transitions.
class ViewStack : public QObject {
    Q_OBJECT
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString currentView READ currentView NOTIFY depthChanged)
public:
    using Factory = std::function<ViewPresenter*()>;

    // Transition names understood by the QML side.
    static inline const QString SlideLeft = QStringLiteral("slideLeft");
    static inline const QString SlideRight = QStringLiteral("slideRight");
    static inline const QString NoTransition = QStringLiteral("none");
    static inline const QString DefaultTransition = QStringLiteral("default");

    explicit ViewStack(QObject* parent = nullptr);
    ~ViewStack() override;

    // Views without a factory are pushed without a presenter.
    void registerView(const QString& view, const Factory& factory);
    // Views likely to come next after the start (the homes after sign-in): the shell compiles their
    // QML while the app waits for the user, so pushing one only builds its items.
    void prepareAhead(const QStringList& views) { m_prepared += views; }
    Q_INVOKABLE [[nodiscard]] QStringList viewsToPrepare() const { return m_prepared; }
    // A view likely pushed next: while `onTop` is on top (empty: the first view), the shell builds
    // an instance of it to hand over at its push (the employee's home after the login, a day after
    // the home). The instance stays built through pushes of the views named in `through` (the
    // assignment list leads to the home); any other push drops it.
    void buildAhead(const QString& view, const QStringList& through, const QString& onTop = {})
    {
        m_ahead.append({ view, through, onTop });
    }
    // The view to build ahead under the current top view, or "".
    Q_INVOKABLE [[nodiscard]] QString viewToBuildAhead() const;
    // An instance of `built` made ahead stays through a push of `pushed`.
    Q_INVOKABLE [[nodiscard]] bool keepsBuiltAhead(const QString& built, const QString& pushed) const;

    Q_INVOKABLE void push(const QString& view, const QVariant& data = {}, const QString& transition = SlideLeft);
    // Removes the top view (never the first) and hands returnValue to the view below.
    Q_INVOKABLE void pop(const QVariant& returnValue = {}, const QString& transition = SlideRight);
    Q_INVOKABLE void popToFirst();
    // The item that shows the presenter of an entry. A popped presenter then lives until that item
    // is gone, so a view sliding out keeps its content, and deleting it is not in the way of the
    // requests the view below has just sent. Without an item it is deleted once the pop is done.
    Q_INVOKABLE void setViewItem(QObject* presenter, QObject* item);
    // The device's Back key: the top presenter decides, otherwise the top view is popped.
    Q_INVOKABLE void back();

    [[nodiscard]] int depth() const { return int(m_entries.size()); }
    [[nodiscard]] QString currentView() const;
    Q_INVOKABLE [[nodiscard]] QString viewAt(int index) const;
    Q_INVOKABLE [[nodiscard]] QVariant dataAt(int index) const;
    Q_INVOKABLE [[nodiscard]] QObject* presenterAt(int index) const;
    [[nodiscard]] ViewPresenter* topPresenter() const;
    // A view changed its state: like a push or a pop, it guards against the rest of a double tap.
    void noteViewStateChange();
    [[nodiscard]] TapGuard* tapGuard() const { return m_tapGuard; }

    template<typename T>
    [[nodiscard]] T* presenterOf(int index) const
    {
        return qobject_cast<T*>(presenterAt(index));
    }

signals:
    void pushed(const QString& view, QObject* presenter, const QVariant& data, const QString& transition);
    void popped(int depth, const QString& transition);
    // A view was added to the stack (the timing instruments listen for it).
    void elementAdded();
    void depthChanged();

private:
    struct Entry {
        QString view;
        QVariant data;
        QPointer<ViewPresenter> presenter;
        QPointer<QObject> item;
    };
    struct Announcement {
        QString view;
        QPointer<ViewPresenter> presenter;
        QVariant data;
        QString transition;
        int poppedToDepth = -1; // a pop to this depth, not a push
    };
    void removeTop();
    void activateTop(const std::optional<QVariant>& returned) const;
    void announce();

    TapGuard* m_tapGuard;
    QList<Entry> m_entries;
    QHash<QString, Factory> m_factories;
    QStringList m_prepared;
    struct AheadRule {
        QString view;
        QStringList through;
        QString onTop;
    };
    QList<AheadRule> m_ahead;
    // A push or pop whose (new) top presenter is being activated, not yet told to the views.
    std::optional<Announcement> m_unannounced;
};
