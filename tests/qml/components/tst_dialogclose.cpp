// The dialogs with a close control, in the real window: the control is an icon button in the
// dialog's top right corner, the actions sit at the bottom right, and Escape (the device's Back
// key) does exactly what the close control does.
#include "QuickItems.h"
#include "RenderShot.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "startup/AppStartup.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

using QuickItems::findItem;
using QuickItems::shown;

namespace {
// Stands in for a rejection popup's owner and keeps what it was handed.
class ReasonRecorder : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void rejectSelectedTimesheets(const QString& reason) { reasons.append(reason); }
    QStringList reasons;
};

QRectF box(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
}

class DialogCloseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void escapeDoesWhatTheCloseControlDoes_data();
    void escapeDoesWhatTheCloseControlDoes();
    void escapeClosesOnlyTheTopDialog();

private:
    // A dialog of the app made in the window, open, with its close control found.
    QObject* openDialog(const QString& file, const QVariantMap& properties = {});
    [[nodiscard]] QObject* alertPopup() const;
    [[nodiscard]] static QQuickItem* in(QObject* popup, const QString& name)
    {
        return findItem(popup->property("contentItem").value<QQuickItem*>(), name);
    }
    void tap(QQuickItem* item) { QTest::mouseClick(m_window, Qt::LeftButton, {}, box(item).center().toPoint()); }

    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    QList<QPointer<QObject>> m_made;
};

void DialogCloseTest::initTestCase()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    QVERIFY(startApplication(*m_app, m_engine, StartupOptions()));
    m_window = mainWindow(m_engine);
    QVERIFY(m_window);
    m_window->resize(360, 640);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(RenderShot::splashGone(m_window));
}

void DialogCloseTest::cleanup()
{
    while (m_app->alert()->isOpen())
        m_app->alert()->doDecline();
    for (const QPointer<QObject>& made : std::as_const(m_made))
        delete made.data();
    m_made.clear();
}

QObject* DialogCloseTest::openDialog(const QString& file, const QVariantMap& properties)
{
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Vornix/qml/") + file));
    QObject* popup = component.createWithInitialProperties(properties);
    if (!popup) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    // The rejection popup destroys itself once closed, as each opening makes a new one.
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::JavaScriptOwnership);
    popup->setProperty("parent", QVariant::fromValue<QObject*>(m_window->contentItem()));
    popup->setParent(m_window->contentItem());
    m_made.append(popup);
    QMetaObject::invokeMethod(popup, "open");
    return popup;
}

QObject* DialogCloseTest::alertPopup() const
{
    // Alert popups are made by a repeater: found through their items, not as QObject children.
    QQuickItem* message = findItem(m_window->contentItem(), QStringLiteral("alertMessage"));
    for (QQuickItem* item = message; item; item = item->parentItem()) {
        if (item->parent() && item->parent()->inherits("QQuickPopup"))
            return item->parent();
    }
    return nullptr;
}

void DialogCloseTest::escapeDoesWhatTheCloseControlDoes_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("escape");
    for (const QString dialog : { "alert", "creation kind", "clock-in", "block note", "rejection" }) {
        QTest::newRow(qPrintable(dialog + QStringLiteral(", close control"))) << dialog << false;
        QTest::newRow(qPrintable(dialog + QStringLiteral(", Escape"))) << dialog << true;
    }
}

void DialogCloseTest::escapeDoesWhatTheCloseControlDoes()
{
    QFETCH(QString, dialog);
    QFETCH(bool, escape);
    bool confirmed = false;
    ReasonRecorder owner;
    QObject* popup = nullptr;
    if (dialog == QLatin1String("alert")) {
        m_app->alert()->error(QStringLiteral("Are you sure you wish to delete this expense?"), QStringLiteral("Warning"),
            [&confirmed] { confirmed = true; });
        QTRY_VERIFY((popup = alertPopup()));
    } else if (dialog == QLatin1String("creation kind")) {
        popup = openDialog(QStringLiteral("assignments/SelectTypeOfTimesheet.qml"));
    } else if (dialog == QLatin1String("clock-in")) {
        popup = openDialog(QStringLiteral("employee/PopupBeforeClockIn.qml"));
    } else if (dialog == QLatin1String("block note")) {
        popup = openDialog(QStringLiteral("timesheet/PopupForTimeBlockNote.qml"));
    } else {
        popup = openDialog(QStringLiteral("manager/RejectReasonView.qml"), { { "owner", QVariant::fromValue<QObject*>(&owner) } });
    }
    QVERIFY(popup);
    const QPointer<QObject> guard = popup;
    QTRY_VERIFY(popup->property("opened").toBool());
    QSignalSpy closeAction(popup, SIGNAL(closeClicked()));
    QSignalSpy kindChosen(popup, dialog == QLatin1String("creation kind") ? SIGNAL(kindChosen(QString)) : SIGNAL(closeClicked()));

    // The close control: an icon button of a finger's size in the top right corner.
    QQuickItem* close = in(popup, dialog == QLatin1String("block note") ? QStringLiteral("noteClose") : QStringLiteral("titleWindowClose"));
    QVERIFY(close);
    QTRY_VERIFY(shown(close));
    QVERIFY(close->inherits("QQuickToolButton"));
    const QRectF frame = box(popup->property("contentItem").value<QQuickItem*>());
    const QRectF corner = box(close);
    QVERIFY(corner.width() >= 48 && corner.height() >= 48);
    QVERIFY2(frame.right() - corner.right() <= 16 && corner.top() - frame.top() <= 16,
        qPrintable(QStringLiteral("close control at %1,%2 in a dialog at %3,%4 to %5")
                       .arg(corner.x()).arg(corner.y()).arg(frame.x()).arg(frame.y()).arg(frame.right())));

    // The actions at the bottom right, the rightmost one by the dialog's right edge.
    QQuickItem* actions = in(popup, QStringLiteral("dialogActions"));
    QVERIFY(actions);
    qreal rightmost = 0;
    for (QQuickItem* action : actions->childItems()) {
        if (shown(action))
            rightmost = qMax(rightmost, box(action).right());
    }
    QVERIFY2(frame.right() - rightmost <= 32, qPrintable(QStringLiteral("actions end at %1 in a dialog ending at %2").arg(rightmost).arg(frame.right())));
    QVERIFY(box(actions).top() > corner.bottom());

    // Something typed or chosen, that closing must not hand on.
    if (dialog == QLatin1String("creation kind"))
        tap(in(popup, QStringLiteral("kindBlank")));
    if (dialog == QLatin1String("rejection"))
        in(popup, QStringLiteral("rejectReason"))->setProperty("text", QStringLiteral("Friday is missing."));
    if (dialog == QLatin1String("block note"))
        in(popup, QStringLiteral("noteTA"))->setProperty("text", QStringLiteral("Dock 4"));

    if (escape)
        QTest::keyClick(m_window, Qt::Key_Escape);
    else
        tap(close);

    QTRY_VERIFY(!guard || !guard->property("visible").toBool());
    QCOMPARE(closeAction.count(), 1);
    QVERIFY(!confirmed);
    QVERIFY(!m_app->alert()->isOpen());
    QVERIFY(owner.reasons.isEmpty());
    if (dialog == QLatin1String("creation kind"))
        QCOMPARE(kindChosen.count(), 0);
    // The window's own Back did not run as well: the login view is still the only view.
    QCOMPARE(m_app->viewStack()->depth(), 1);
}

void DialogCloseTest::escapeClosesOnlyTheTopDialog()
{
    QObject* kind = openDialog(QStringLiteral("assignments/SelectTypeOfTimesheet.qml"));
    QVERIFY(kind);
    QTRY_VERIFY(kind->property("opened").toBool());
    m_app->alert()->error(QStringLiteral("Service is Currently Unavailable"), QStringLiteral("Error"));
    QPointer<QObject> alert;
    QTRY_VERIFY((alert = alertPopup()));
    QTRY_VERIFY(alert->property("opened").toBool());

    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!m_app->alert()->isOpen());
    // Its popup goes with it.
    QTRY_VERIFY(!alert || !alert->property("visible").toBool());
    QVERIFY(kind->property("visible").toBool());

    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!kind->property("visible").toBool());
    QCOMPARE(m_app->viewStack()->depth(), 1);
}

QTEST_MAIN(DialogCloseTest)
#include "tst_dialogclose.moc"
