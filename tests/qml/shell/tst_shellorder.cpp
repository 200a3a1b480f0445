// The shell's StackView against the C++ view stack: a view pushed while its presenter's first
// request is on its way out is built once the request has left, and whatever comes meanwhile
// (a pop, another push) reaches the screen in order.
#include "AppTestSession.h"
#include "TestHttpServer.h"
#include "core/ViewPresenter.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "net/RequestClient.h"
#include "xml/XmlRecord.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

namespace {
// Sends one request when it is pushed, as a home presenter does.
class RequestingPresenter : public ViewPresenter {
public:
    RequestingPresenter(VornixMobileApp& app, QUrl url)
        : m_app(app)
        , m_url(std::move(url))
    {
    }
    void onActivated(const std::optional<QVariant>& returned) override
    {
        if (!returned)
            m_app.requests()->post(m_url, FormFields {}, this, {}, RequestClient::Faults::Ignore);
    }

private:
    VornixMobileApp& m_app;
    QUrl m_url;
};
}

class ShellOrderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void screenFollowsTheStack_data();
    void screenFollowsTheStack();
    void homeBuiltAheadIsHandedOverOnce_data();
    void homeBuiltAheadIsHandedOverOnce();
    void poppedViewSlidesOutWithItsContent();
    void dayBuiltAheadWhileTheHomeIsOnTop();

private:
    QObject* stackView() const { return m_window->findChild<QObject*>(QStringLiteral("viewStack")); }
    int shownDepth() const { return stackView() ? stackView()->property("depth").toInt() : 0; }
    QString shownViewAt(int index) const;
    QQuickItem* shownItemAt(int index) const;
    QList<QQuickItem*> homes() const;
    QList<QQuickItem*> days() const { return m_window->findChildren<QQuickItem*>(QStringLiteral("dayDetailView")); }

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

QString ShellOrderTest::shownViewAt(int index) const
{
    QQuickItem* item = shownItemAt(index);
    return item ? item->property("viewName").toString() : QString();
}

QQuickItem* ShellOrderTest::shownItemAt(int index) const
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(stackView(), "get", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item;
}

QList<QQuickItem*> ShellOrderTest::homes() const
{
    return m_window->findChildren<QQuickItem*>(QStringLiteral("mainEmployeeView"));
}

void ShellOrderTest::initTestCase()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QVERIFY(m_server.listen());
    m_server.setAnswers({ { QStringLiteral("probe.php"), QByteArray("<response><ok>yes</ok></response>") } });
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = AppTestSession::startWindow(*m_app, *m_engine, AppTestSession::writeConfig(m_dir.path(), m_server.url().toString()));
    QVERIFY(m_window);
    const QUrl probe = m_server.url(QStringLiteral("php/probe.php"));
    m_app->viewStack()->registerView(QStringLiteral("Requesting"), [this, probe] { return new RequestingPresenter(*m_app, probe); });
    QTRY_COMPARE(shownDepth(), 1);
}

void ShellOrderTest::screenFollowsTheStack_data()
{
    QTest::addColumn<QStringList>("steps"); // "push NAME" or "pop", all in one turn of the event loop
    QTest::newRow("push") << QStringList { "push Requesting" };
    QTest::newRow("push, then pop at once") << QStringList { "push Requesting", "pop" };
    QTest::newRow("push, then push a plain view") << QStringList { "push Requesting", "push Plain" };
    QTest::newRow("two requesting views") << QStringList { "push Requesting", "push Requesting", "pop" };
    QTest::newRow("plain view, no request") << QStringList { "push Plain" };
}

void ShellOrderTest::screenFollowsTheStack()
{
    QFETCH(QStringList, steps);
    ViewStack* stack = m_app->viewStack();
    m_server.clear();
    for (const QString& step : steps) {
        if (step == QLatin1String("pop"))
            stack->pop({}, ViewStack::NoTransition);
        else
            stack->push(step.mid(5), {}, ViewStack::NoTransition);
    }
    // The screen ends as the stack is, and stays so.
    QTRY_COMPARE(shownDepth(), stack->depth());
    QTest::qWait(100);
    QCOMPARE(shownDepth(), stack->depth());
    for (int i = 0; i < stack->depth(); ++i)
        QCOMPARE(shownViewAt(i), stack->viewAt(i));
    QCOMPARE(m_server.requestsFor(QStringLiteral("probe.php")).size(), int(steps.count(QStringLiteral("push Requesting"))));
    stack->popToFirst();
    QTRY_COMPARE(shownDepth(), 1);
}

void ShellOrderTest::homeBuiltAheadIsHandedOverOnce_data()
{
    QTest::addColumn<QStringList>("before"); // views pushed before the home, or "MainManagerApplication" alone
    QTest::newRow("home at once") << QStringList {};
    QTest::newRow("through the assignment list") << QStringList { "SelectAssignmentView" };
    QTest::newRow("another view drops it") << QStringList { "MainManagerApplication" };
}

// The home is built while the first view is on top and its push hands that very instance over;
// it is destroyed once popped, an instance no push used is destroyed, and one is built again
// whenever the first view is back on top.
void ShellOrderTest::homeBuiltAheadIsHandedOverOnce()
{
    QFETCH(QStringList, before);
    ViewStack* stack = m_app->viewStack();
    // The views' own presenters would sign in; the shell's part is the same without them.
    for (const QString view : { "MainEmployeeApplication", "SelectAssignmentView", "MainManagerApplication" })
        stack->registerView(view, {});
    QTRY_COMPARE(homes().size(), 1);
    QPointer<QQuickItem> ahead = homes().constFirst();
    QVERIFY(!ahead->isVisible());
    // Its day rows in sight are made with it, blank and hidden, for the timesheet to fill.
    const auto dayRows = [](QQuickItem* home) {
        auto* list = home ? home->findChild<QQuickItem*>(QStringLiteral("dayList")) : nullptr;
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        QList<QQuickItem*> rows;
        for (QQuickItem* row : content ? content->childItems() : QList<QQuickItem*>()) {
            if (row->property("heldBlank").isValid())
                rows.append(row);
        }
        return rows;
    };
    QTRY_VERIFY(dayRows(ahead).size() >= 3);
    const QList<QQuickItem*> rowsAhead = dayRows(ahead);
    QVERIFY(std::all_of(rowsAhead.cbegin(), rowsAhead.cend(), [](QQuickItem* row) { return row->property("heldBlank").toBool() && !row->isVisible(); }));

    for (const QString& view : before)
        stack->push(view, {}, ViewStack::NoTransition);
    const bool dropped = before.contains(QStringLiteral("MainManagerApplication"));
    if (dropped) {
        QTRY_VERIFY(ahead.isNull());
        QCOMPARE(homes().size(), 0);
    }
    stack->push(QStringLiteral("MainEmployeeApplication"));
    QTRY_COMPARE(shownDepth(), stack->depth());
    QTRY_VERIFY(!stackView()->property("busy").toBool());
    QQuickItem* shown = shownItemAt(stack->depth() - 1);
    QVERIFY(shown);
    QCOMPARE(shown->property("viewName").toString(), QStringLiteral("MainEmployeeApplication"));
    QTRY_VERIFY(shown->isVisible());
    QCOMPARE(shown == ahead.data(), !dropped);
    QCOMPARE(homes().size(), 1);
    QCOMPARE(shown->width(), stackView()->property("width").toReal());
    if (!dropped) { // sized by the stack now, it kept the rows it made
        const QList<QQuickItem*> rowsNow = dayRows(shown);
        QVERIFY(std::all_of(rowsAhead.cbegin(), rowsAhead.cend(), [&](QQuickItem* row) { return rowsNow.contains(row); }));
    }

    QPointer<QQuickItem> pushed = shown;
    stack->popToFirst();
    QTRY_COMPARE(shownDepth(), 1);
    QTRY_VERIFY(pushed.isNull());
    // Back on the first view: a fresh one, hidden, for the next sign-in.
    QTRY_COMPARE(homes().size(), 1);
    QVERIFY(!homes().constFirst()->isVisible());
}

// A popped view keeps its presenter, so its rows, while it slides out; both go once the slide ends.
void ShellOrderTest::poppedViewSlidesOutWithItsContent()
{
    ViewStack* stack = m_app->viewStack();
    const XmlRecordList statuses = XmlRecord::fromString(QStringLiteral(
        "<statuses><status><status>submitted</status><title>Submitted</title></status>"
        "<status><status>approved</status><title>Approved</title></status></statuses>"))
                                       .all(QStringLiteral("status"));
    QCOMPARE(statuses.size(), 2);
    const int below = stack->depth();
    stack->push(QStringLiteral("SetTimesheetStatusView"), QVariantList { QVariant::fromValue(statuses.first()), QVariant::fromValue(statuses) },
        ViewStack::NoTransition);
    QTRY_COMPARE(shownViewAt(below), QStringLiteral("SetTimesheetStatusView"));
    QPointer<QQuickItem> leaving = shownItemAt(below);
    QPointer<QQuickItem> rows = leaving->findChild<QQuickItem*>(QStringLiteral("statusList"));
    QVERIFY(rows);
    QTRY_COMPARE(rows->property("count").toInt(), 2);
    QPointer<ViewPresenter> presenter = stack->topPresenter();

    stack->pop({}, ViewStack::SlideRight);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(leaving);
    QCOMPARE(rows->property("count").toInt(), 2);
    QVERIFY(presenter);
    QTRY_VERIFY(leaving.isNull());
    QTRY_VERIFY(presenter.isNull());
}

// With the home on top and settled, a day is built for the next tap on a day row; its push hands
// that instance over. Another view pushed over the home drops it, and once the home is on top
// again one is built again; back at the first view the day gives way to the home.
void ShellOrderTest::dayBuiltAheadWhileTheHomeIsOnTop()
{
    ViewStack* stack = m_app->viewStack();
    for (const QString view : { "MainEmployeeApplication", "TimesheetDayDetail", "Plain" })
        stack->registerView(view, {});
    QTRY_COMPARE(homes().size(), 1);
    QCOMPARE(days().size(), 0);
    stack->push(QStringLiteral("MainEmployeeApplication"), {}, ViewStack::NoTransition);
    QTRY_COMPARE(days().size(), 1);
    QPointer<QQuickItem> ahead = days().constFirst();
    QVERIFY(!ahead->isVisible());

    stack->push(QStringLiteral("TimesheetDayDetail"));
    QTRY_COMPARE(shownDepth(), 3);
    QTRY_VERIFY(!stackView()->property("busy").toBool());
    QCOMPARE(shownItemAt(2), ahead.data());
    QVERIFY(ahead->isVisible());
    QCOMPARE(days().size(), 1);

    stack->pop({}, ViewStack::NoTransition);
    QTRY_VERIFY(ahead.isNull());
    QTRY_COMPARE(days().size(), 1);
    QPointer<QQuickItem> again = days().constFirst();
    QVERIFY(!again->isVisible());

    stack->push(QStringLiteral("Plain"), {}, ViewStack::NoTransition);
    QTRY_VERIFY(again.isNull());
    QCOMPARE(days().size(), 0);
    stack->pop({}, ViewStack::NoTransition);
    QTRY_COMPARE(days().size(), 1);

    QPointer<QQuickItem> home = shownItemAt(1);
    stack->popToFirst();
    QTRY_COMPARE(shownDepth(), 1);
    QTRY_VERIFY(home.isNull());
    QTRY_COMPARE(days().size(), 0);
    QTRY_COMPARE(homes().size(), 1);
    QVERIFY(!homes().constFirst()->isVisible());
}

QTEST_MAIN(ShellOrderTest)
#include "tst_shellorder.moc"
