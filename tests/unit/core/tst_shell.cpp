// The application shell: session paths on logout, the busy indicator, start-up values, the view stack.
#include "core/ViewPresenter.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "periods/Clock.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

// Records what the stack tells it, and can keep the Back key to itself.
class RecordingPresenter : public ViewPresenter {
    Q_OBJECT
public:
    // An entry is empty when the view was pushed and holds a value when a view above it was
    // popped, even if that value is an invalid QVariant.
    QList<std::optional<QVariant>> activations;
    bool keepsBack = false;
    void onActivated(const std::optional<QVariant>& returned) override { activations.append(returned); }
    // True means the key was dealt with here, so the stack pops nothing.
    bool onBack() override { return keepsBack; }
};

// Runs a step when the stack activates it.
class StepPresenter : public ViewPresenter {
public:
    // Runs on a push, and also on a return when onReturn is not set.
    std::function<void()> step;
    std::function<void(const QVariant&)> onReturn;
    void onActivated(const std::optional<QVariant>& returned) override
    {
        // The first branch needs both a returned value and a handler for it; otherwise the
        // activation is treated like a push.
        if (returned && onReturn)
            onReturn(*returned);
        else if (step)
            step();
    }
};

class Shell : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new app, and with it a new view stack, for each test function and data row.
        m_app = new VornixMobileApp(&m_network);
        // Registers a way to make each presenter, not a presenter. A test can register a name
        // again to use its own kind.
        for (const char* view : { "Login", "A", "B", "C" })
            m_app->viewStack()->registerView(QString::fromLatin1(view), [] { return new RecordingPresenter; });
    }
    void cleanup() { delete m_app; }

    void initialSession()
    {
        // Before a sign-in both paths are the same; only later does one of them carry the
        // company's host.
        QCOMPARE(m_app->phpPath(), QStringLiteral("/php/"));
        QCOMPARE(m_app->phpPathWithoutCompany(), QStringLiteral("/php/"));
        // Null and not just empty: there is no error path yet.
        QVERIFY(m_app->errorPHPPath().isNull());
        QVERIFY(m_app->authenticationKey().isNull());
        // The value before any start-up parameters are applied; applyStartupParameters replaces
        // it.
        QCOMPARE(m_app->timezoneOffset(), QStringLiteral("240"));
        QCOMPARE(m_app->latitude(), QString(""));
        QCOMPARE(m_app->calendarCellHeight(), 50);
        QCOMPARE(m_app->version(), QStringLiteral("4.2"));
        QCOMPARE(m_app->requestTimeout(), 60);
    }

    void logoutFromDepthThreeRestoresBasePaths()
    {
        ViewStack* stack = m_app->viewStack();
        stack->push("Login");
        stack->push("A");
        stack->push("B");
        QCOMPARE(stack->depth(), 3);
        // The paths with and without the company get different hosts, so the later comparisons can
        // tell whether they were restored.
        m_app->setPhpPathWithoutCompany("http://localhost:8080/php/");
        m_app->setErrorPHPPathWithoutCompany("http://localhost:8080/php/logError.php");
        m_app->setPhpPath("http://demo.localhost:8080/php/");
        m_app->setErrorPHPPath("http://demo.localhost:8080/php/logError.php");
        m_app->setAuthenticationKey("k");
        m_app->setPassword("pw");
        // Fetched while three views are open. It stays valid after the logout because the bottom
        // view is kept.
        auto* login = stack->presenterOf<RecordingPresenter>(0);
        m_app->doLogOut();
        QCOMPARE(stack->depth(), 1);
        QCOMPARE(stack->currentView(), QStringLiteral("Login"));
        QCOMPARE(m_app->phpPath(), m_app->phpPathWithoutCompany());
        QCOMPARE(m_app->errorPHPPath(), m_app->errorPHPPathWithoutCompany());
        // No secret stays on the device once signed out; the next sign-in sets both again.
        QCOMPARE(m_app->authenticationKey(), QString());
        QCOMPARE(m_app->password(), QString());
        // Two and not three: the views above are dropped together, without activating the sign-in
        // view for each.
        QCOMPARE(login->activations.size(), 2); // pushed, then uncovered
    }

    void busyIndicatorIsNotCounted()
    {
        QSignalSpy spy(m_app, &VornixMobileApp::busyChanged);
        // Closing an indicator that is not shown changes nothing, so it must not send a signal.
        m_app->closeBusyCursor();
        QVERIFY(!m_app->isBusy());
        QCOMPARE(spy.size(), 0);
        m_app->showBusyCursor();
        // A second show adds nothing to undo: one close ends the busy state, and the two signals
        // are one for on and one for off.
        m_app->showBusyCursor();
        QVERIFY(m_app->isBusy());
        m_app->closeBusyCursor();
        QVERIFY(!m_app->isBusy());
        QCOMPARE(spy.size(), 2);
    }

    void timezoneOffset_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // The environment can state the offset expected of this machine, which tests the device's
        // own answer. Without it that answer is the expectation, and the rows check only the
        // fallback.
        const QString device = qEnvironmentVariable("VORNIX_EXPECT_OFFSET", VornixMobileApp::deviceTimezoneOffset());
        QTest::newRow("start-up parameter") << QStringList { "app", "--timezoneOffset=300" } << "300";
        // A parameter that is present but has no value counts as missing.
        QTest::newRow("empty parameter falls back to the device") << QStringList { "app", "--timezoneOffset=" } << device;
        QTest::newRow("no parameter: the device") << QStringList { "app" } << device;
    }
    void timezoneOffset()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // The list starts with the program's name, as an application's arguments do.
        m_app->applyStartupParameters(arguments);
        QCOMPARE(m_app->timezoneOffset(), expected);
    }

    void calendarCellHeight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The limit belongs to the wide side: 768 gives 50, one pixel less gives 25.
        QTest::newRow("768") << 768 << 50;
        QTest::newRow("767") << 767 << 25;
        QTest::newRow("phone") << 360 << 25;
        QTest::newRow("tablet landscape") << 1024 << 50;
    }
    void calendarCellHeight()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        m_app->applyWindowWidth(width);
        QCOMPARE(m_app->calendarCellHeight(), height);
    }

    void popHandsTheValueToTheViewBelow()
    {
        ViewStack* stack = m_app->viewStack();
        // Set up before the first push, so that both pushes are counted.
        QSignalSpy added(stack, &ViewStack::elementAdded);
        stack->push("Login");
        stack->push("A", QVariantList { "x", 1 });
        // The data can be read from the stack by position and from the presenter itself; both must
        // agree.
        QCOMPARE(stack->dataAt(1), QVariant(QVariantList { "x", 1 }));
        QCOMPARE(stack->presenterOf<RecordingPresenter>(1)->viewData(), QVariant(QVariantList { "x", 1 }));
        stack->pop(QStringLiteral("accept"));
        // A reference into the bottom view's presenter, which stays alive as that view is not
        // popped.
        const auto& seen = stack->presenterOf<RecordingPresenter>(0)->activations;
        QCOMPARE(seen.size(), 2);
        // The first activation came from the push, which returns nothing.
        QVERIFY(!seen.first().has_value());
        QCOMPARE(seen.last().value(), QVariant(QStringLiteral("accept")));
        // Two pushes; the pop uncovers a view but adds none.
        QCOMPARE(added.size(), 2);
        stack->pop();
        QCOMPARE(stack->depth(), 1); // the first view is never popped
    }

    void backKeyAsksTheTopPresenter()
    {
        ViewStack* stack = m_app->viewStack();
        stack->push("Login");
        stack->push("A");
        // The stack asks the presenter before it pops, so the view stays and the depth remains 2.
        stack->presenterOf<RecordingPresenter>(1)->keepsBack = true;
        stack->back();
        QCOMPARE(stack->depth(), 2);
        stack->presenterOf<RecordingPresenter>(1)->keepsBack = false;
        stack->back();
        QCOMPARE(stack->depth(), 1);
        // Leaving by the Back key still counts as a return, with an invalid value. Reading value()
        // would throw if the entry were empty.
        QCOMPARE(stack->presenterOf<RecordingPresenter>(0)->activations.last().value(), QVariant());
    }

    // A popped view slides out with its content: its presenter lives until the item showing it is
    // gone, its timers stopped; one without an item goes once the pop is done.
    void poppedPresenterLivesAsLongAsItsItem()
    {
        ViewStack* stack = m_app->viewStack();
        stack->push("Login");
        stack->push("A");
        // Turns null once the presenter is deleted, which makes its lifetime visible.
        QPointer<ViewPresenter> shown = stack->topPresenter();
        // A child of the presenter, so it lives and dies with it.
        auto* clock = new QTimer(shown);
        clock->start(1000);
        // Any object can stand for the item here, since only its deletion matters.
        auto* item = new QObject;
        stack->setViewItem(shown, item);
        stack->push("B");
        // No item is set for this one, so nothing keeps it alive after the pop.
        QPointer<ViewPresenter> bare = stack->topPresenter();
        stack->pop();
        stack->pop();
        // Deletions put off with deleteLater wait for an event loop. None runs inside this
        // function, so they are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(bare.isNull());
        QVERIFY(!shown.isNull());
        // The view can no longer be used while it slides out, so its timer must be silent although
        // the presenter still exists.
        QVERIFY(!clock->isActive());
        // With the item gone the presenter may go, but again only as a deferred deletion, hence
        // the second flush.
        delete item;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.isNull());
    }

    void viewWithoutPresenterStillCarriesItsData()
    {
        ViewStack* stack = m_app->viewStack();
        stack->push("Login");
        // Nothing is registered under this name. The push still adds an entry with its name and
        // data, only without a presenter.
        stack->push("NotBuiltYet", QVariantList { "setAssignmentView" });
        QCOMPARE(stack->currentView(), QStringLiteral("NotBuiltYet"));
        QVERIFY(!stack->presenterAt(1));
        QCOMPARE(stack->dataAt(1).toList().first().toString(), QStringLiteral("setAssignmentView"));
    }

    // The views hear of a push after its presenter was activated (its requests are out first), and
    // of changes made from inside an activation in the order they happened.
    void activationComesBeforeTheViewsHearOfThePush_data()
    {
        QTest::addColumn<QString>("onActivation"); // what A's presenter does when activated
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("nothing") << "" << QStringList { "activated A", "pushed A" };
        // B is pushed from inside A's activation, yet "pushed A" comes before "activated B": the
        // inner push waits until the outer one has been announced.
        QTest::newRow("pushes another view") << "push" << QStringList { "activated A", "pushed A", "activated B", "pushed B" };
        // The views must hear that A came before they hear that it left, or they would be told to
        // remove a view they never showed.
        QTest::newRow("leaves at once") << "pop" << QStringList { "activated A", "pushed A", "popped to 1" };
    }
    void activationComesBeforeTheViewsHearOfThePush()
    {
        QFETCH(QString, onActivation);
        QFETCH(QStringList, heard);
        ViewStack* stack = m_app->viewStack();
        QStringList seen;
        // The list is shared by reference so that presenters and signals write into one sequence;
        // the row's choice is copied into each step.
        auto presenterFor = [&seen, stack, onActivation](const QString& view) {
            auto* p = new StepPresenter;
            p->step = [&seen, stack, onActivation, view] {
                seen << QStringLiteral("activated ") + view;
                if (view == QLatin1String("A") && onActivation == QLatin1String("push"))
                    stack->push("B");
                else if (view == QLatin1String("A") && onActivation == QLatin1String("pop"))
                    stack->pop();
            };
            return p;
        };
        // Takes the place of the presenters registered in init for A and B.
        stack->registerView("A", [&] { return presenterFor("A"); });
        stack->registerView("B", [&] { return presenterFor("B"); });
        stack->push("Login");
        // Connected after the sign-in view is pushed, so its push is not in the expected list.
        connect(stack, &ViewStack::pushed, this, [&seen](const QString& view) { seen << QStringLiteral("pushed ") + view; });
        connect(stack, &ViewStack::popped, this, [&seen](int depth) { seen << QStringLiteral("popped to %1").arg(depth); });
        stack->push("A");
        QCOMPARE(seen, heard);
        // The connections write to a local list but belong to the test object, which lives on.
        // They must end before the function does, as cleanup still deletes the stack.
        disconnect(stack, nullptr, this, nullptr);
    }

    // A pop likewise: the view below is activated with the returned value (and sends its requests)
    // before the views hear of the pop; what it does then is heard after the pop.
    void activationComesBeforeTheViewsHearOfThePop_data()
    {
        QTest::addColumn<QString>("onReturn"); // what A's presenter does when B hands a value back
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("nothing") << "" << QStringList { "activated A with back", "popped to 2" };
        // The push made while A handles the value is put off as a whole: even C's activation comes
        // after "popped to 2".
        QTest::newRow("pushes another view") << "push"
                                             << QStringList { "activated A with back", "popped to 2", "activated C", "pushed C" };
        // Both pops are heard, each with the depth it left: from three views to 2, then to 1.
        QTest::newRow("leaves too") << "pop" << QStringList { "activated A with back", "popped to 2", "popped to 1" };
    }
    void activationComesBeforeTheViewsHearOfThePop()
    {
        QFETCH(QString, onReturn);
        QFETCH(QStringList, heard);
        ViewStack* stack = m_app->viewStack();
        QStringList seen;
        // Gives a presenter that reacts differently to being pushed and to being returned to, as
        // only the return is under test.
        auto presenterFor = [&seen, stack, onReturn](const QString& view) {
            auto* p = new StepPresenter;
            p->onReturn = [&seen, stack, onReturn, view](const QVariant& value) {
                seen << QStringLiteral("activated %1 with %2").arg(view, value.toString());
                if (onReturn == QLatin1String("push"))
                    stack->push("C");
                else if (onReturn == QLatin1String("pop"))
                    stack->pop();
            };
            // Silent for A and B: they are pushed during the set-up, and their activations would
            // otherwise stand at the front of the list.
            p->step = [&seen, view] {
                if (view == QLatin1String("C"))
                    seen << QStringLiteral("activated C");
            };
            return p;
        };
        for (const char* name : { "A", "B", "C" })
            stack->registerView(name, [&presenterFor, name] { return presenterFor(QString::fromLatin1(name)); });
        stack->push("Login");
        stack->push("A");
        stack->push("B");
        // Connected once all three views are in place, so the signals recorded begin with the pop.
        connect(stack, &ViewStack::pushed, this, [&seen](const QString& view) { seen << QStringLiteral("pushed ") + view; });
        connect(stack, &ViewStack::popped, this, [&seen](int depth) { seen << QStringLiteral("popped to %1").arg(depth); });
        stack->pop(QStringLiteral("back"));
        QCOMPARE(seen, heard);
        disconnect(stack, nullptr, this, nullptr);
    }

private:
    // Shared by all the apps made here; it outlives each, as cleanup deletes the app first.
    QNetworkAccessManager m_network;
    VornixMobileApp* m_app = nullptr;
};

QTEST_GUILESS_MAIN(Shell)
#include "tst_shell.moc"
