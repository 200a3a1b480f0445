#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class VornixMobileApp;

// List and detail side by side on a wide window: which stack entry the list pane shows, and a tap
// on another row of that list, which first leaves the open detail by its own Back, then opens
// the row once the list is back on top and has reloaded.
class SideBySide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VornixMobileApp* app READ app WRITE setApp NOTIFY listIndexChanged)
    Q_PROPERTY(int windowWidth READ windowWidth WRITE setWindowWidth NOTIFY listIndexChanged)
    // Wide enough for list and detail side by side.
    Q_PROPERTY(bool wide READ wide NOTIFY listIndexChanged)
    // The stack index of the list shown beside its detail, -1 when one view fills the window.
    Q_PROPERTY(int listIndex READ listIndex NOTIFY listIndexChanged)
    Q_PROPERTY(bool rowPending READ rowPending NOTIFY rowPendingChanged)
    // The key of the list's row whose detail is open, while the pane is shown.
    Q_PROPERTY(QString openRowKey READ openRowKey NOTIFY listIndexChanged)
public:
    // Material's expanded window class starts here.
    static constexpr int ExpandedWidth = 840;

    explicit SideBySide(QObject* parent = nullptr);

    [[nodiscard]] VornixMobileApp* app() const { return m_app; }
    void setApp(VornixMobileApp* app);
    [[nodiscard]] int windowWidth() const { return m_windowWidth; }
    void setWindowWidth(int width);
    [[nodiscard]] bool wide() const { return m_windowWidth >= ExpandedWidth; }
    [[nodiscard]] int listIndex() const { return m_listIndex; }
    [[nodiscard]] bool rowPending() const { return m_pending.has_value(); }

    // The list views whose detail stands beside them.
    Q_INVOKABLE [[nodiscard]] static bool pairs(const QString& listView, const QString& detailView);
    [[nodiscard]] QString openRowKey() const;
    // A tap on the list pane's row with this key.
    Q_INVOKABLE void tapRow(const QString& key);

signals:
    void listIndexChanged();
    void rowPendingChanged();
    // The open detail is to run its Back, as its back control does.
    void backRequested();

private:
    struct Pending {
        int listIndex;
        QString key;
        int backs = 0;
        bool alertSeen = false;
    };
    void update();
    void startRoad(const QString& key);
    void stepLater();
    void step();
    void drop();
    [[nodiscard]] bool idle() const;

    QPointer<VornixMobileApp> m_app;
    int m_windowWidth = 0;
    int m_listIndex = -1;
    std::optional<Pending> m_pending;
    bool m_stepQueued = false;
};
