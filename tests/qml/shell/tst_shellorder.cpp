// The shell's StackView against the C++ view stack: a view pushed while its presenter's first
// request is on its way out is built once the request has left, and whatever comes meanwhile
// (a pop, another push) reaches the screen in order.
#include "AppTestSession.h"
#include "TestHttpServer.h"
#include "core/ViewPresenter.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "net/RequestClient.h"

#include <QNetworkAccessManager>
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

private:
    QObject* stackView() const { return m_window->findChild<QObject*>(QStringLiteral("viewStack")); }
    int shownDepth() const { return stackView() ? stackView()->property("depth").toInt() : 0; }
    QString shownViewAt(int index) const;

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

QString ShellOrderTest::shownViewAt(int index) const
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(stackView(), "get", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item ? item->property("viewName").toString() : QString();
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

QTEST_MAIN(ShellOrderTest)
#include "tst_shellorder.moc"
