#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

class QQuickWindow;
class VornixMobileApp;

// Walks the running app through a scripted list of screens and saves a PNG of each one.
class TourRunner : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    TourRunner(VornixMobileApp& app, QQuickWindow* window, QString directory, QObject* parent = nullptr);

    // Runs action, waits until ready() holds (by default: the busy indicator is closed; at most 15 s),
    // lets the screen settle, then saves DIR/NN-name.png.
    void addStep(const QString& name, Action action, Condition ready = {}, int settleMs = 700);
    // A step that only acts, without a picture.
    void addAction(Action action, Condition ready = {});
    // Back to the sign-in view, and signs in to the demo company as user (demo password).
    void addSignIn(const QString& user, Condition ready);
    void start();

    [[nodiscard]] VornixMobileApp& app() const { return m_app; }
    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    // The first object of that objectName in the window's scene.
    [[nodiscard]] QObject* findItem(const QString& objectName) const;

signals:
    void finished(bool ok);

private:
    struct Step {
        QString name;
        Action action;
        Condition ready;
        int settleMs = 0;
    };
    void runNext();
    void waitFor(const Step& step, int elapsedMs);

    VornixMobileApp& m_app;
    QQuickWindow* m_window;
    QString m_directory;
    QList<Step> m_steps;
    int m_index = 0;
    int m_pictures = 0;
    bool m_ok = true;
};

// Each feature adds its screens; they run in the order of these calls.
void addTourSteps(TourRunner& tour);
