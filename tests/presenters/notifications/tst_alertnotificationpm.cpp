/*
 * Drives the notifications presenter through a real view stack and checks the single answer it
 * hands back. Before every test a base view and a recording caller go on the stack, so the
 * notifications view becomes the third entry, at index 2. The tests push it with data, call
 * accept, decline or Back on it, and read the answer from the caller once the stack is back at
 * depth 2. The caller pointer is filled by the view factory, so the caller must be pushed before a
 * test uses it.
 */
#include "core/AppConstants.h"
#include "startup/ViewRegistry.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "notifications/AlertNotificationPM.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

// QTest::addColumn needs a metatype for the type of its column, and this macro must stand outside
// any namespace.
Q_DECLARE_METATYPE(NotificationAnswerLabels)

namespace {
// The view below: keeps what it is handed back.
class CallerPM : public ViewPresenter {
public:
    void onActivated(const std::optional<QVariant>& returned) override
    {
        // The first activation, when the caller is pushed, brings no value. Without this check the
        // list would not start empty and the exact comparisons with one answer would fail.
        if (returned)
            answers.append(*returned);
    }
    // A list and not just the last value, so that an answer given twice shows up as a second
    // entry.
    QVariantList answers;
};

// Gives one notification record per text, so the two alert texts later count as two rows and the
// single note as one.
XmlRecordList messages(const QStringList& texts)
{
    XmlRecord root = XmlRecord::createDocument(QStringLiteral("notifications"));
    for (const QString& text : texts)
        root.appendChild(QStringLiteral("notification")).setChildText(QStringLiteral("message"), text);
    return root.all(QStringLiteral("notification"));
}
}

// The notifications view's two lists, its accept and decline steps and what it hands back.
class AlertNotificationPMTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void stepsAndAnswer_data();
    void stepsAndAnswer();
    void questionIsOneNotification();
    void buttonsSayWhatHappens_data();
    void buttonsSayWhatHappens();

private:
    // Declared before the app, so it is destroyed after the app that was given its address.
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    // Not owned here. The factory in init() sets it again for each new app.
    CallerPM* m_caller = nullptr;
};

void AlertNotificationPMTest::init()
{
    // A new app for every data row gives a new stack. The assignment builds the new app first and
    // destroys the old one after it.
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    registerViews(*m_app);
    m_app->viewStack()->registerView(QStringLiteral("Caller"), [this] { return m_caller = new CallerPM; });
    // A view under the caller, so that a stray pop could take the caller away.
    m_app->viewStack()->push(QStringLiteral("Base"));
    // The stack is now at depth 2, which is the depth the tests expect again once the
    // notifications view has closed.
    m_app->viewStack()->push(QStringLiteral("Caller"));
}

void AlertNotificationPMTest::stepsAndAnswer_data()
{
    // The list that goes to push(). The rows stream their values in the order of these columns,
    // while the test fetches them by name.
    QTest::addColumn<QVariantList>("data");
    // a: accept, d: decline, b: the device's Back key.
    QTest::addColumn<QString>("steps");
    // The title and list on show at the start and after each step that leaves the view open.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("closing");

    const XmlRecordList alerts
        = messages({ QStringLiteral("Hours above 40.00 need approval."), QStringLiteral("No lunch break on Friday.") });
    const XmlRecordList notes = messages({ QStringLiteral("Monday is a public holiday.") });
    // The action differs by list: SHOW_ALERT goes with the first list and SHOW_NOTIFICATION with
    // the second. An entry reads action, title and row count, as in a + "|Alerts|2".
    const QString n = AppConstants::SHOW_NOTIFICATION;
    const QString a = AppConstants::SHOW_ALERT;

    // With nothing to show the view leaves by itself during the push, without a transition, and
    // the answer is "deny".
    QTest::newRow("both empty") << QVariantList { QVariantList(), QVariantList() } << "" << QStringList() << "deny"
                                << ViewStack::NoTransition;
    QTest::newRow("no data") << QVariantList() << "" << QStringList() << "deny" << ViewStack::NoTransition;
    // Titles alone do not keep the view open.
    QTest::newRow("empty lists with titles") << AlertNotificationPM::viewDataFor({}, QStringLiteral("Notifications"), {}, {}) << ""
                                             << QStringList() << "deny" << ViewStack::NoTransition;
    // An empty first list is skipped, so the view starts on the second one and a single accept
    // ends it.
    QTest::newRow("second only, accept") << AlertNotificationPM::viewDataFor(
        {}, QStringLiteral("Alerts"), notes, QStringLiteral("Notifications"))
                                         << "a" << QStringList { n + "|Notifications|1" } << "accept" << ViewStack::SlideRight;
    QTest::newRow("first only, accept") << AlertNotificationPM::viewDataFor(alerts, QStringLiteral("Alerts")) << "a"
                                        << QStringList { a + "|Alerts|2" } << "accept" << ViewStack::SlideRight;
    // Accepting the first list only moves on to the second. The decline there decides the answer
    // for the whole view.
    QTest::newRow("both, accept then decline") << AlertNotificationPM::viewDataFor(
        alerts, QStringLiteral("Alerts"), notes, QStringLiteral("Notifications"))
                                               << "ad" << QStringList { a + "|Alerts|2", n + "|Notifications|1" } << "deny"
                                               << ViewStack::SlideRight;
    // Two steps but two entries and not three: one for the start, one after the first accept, and
    // none for the second accept because it closes the view.
    QTest::newRow("both, accept twice") << AlertNotificationPM::viewDataFor(alerts, QStringLiteral("Alerts"), notes,
        QStringLiteral("Notifications")) << "aa"
                                        << QStringList { a + "|Alerts|2", n + "|Notifications|1" } << "accept" << ViewStack::SlideRight;
    // A decline on the first list ends the view, and the second list is not shown.
    QTest::newRow("both, decline at once") << AlertNotificationPM::viewDataFor(
        alerts, QStringLiteral("Alerts"), notes, QStringLiteral("Notifications"))
                                           << "d" << QStringList { a + "|Alerts|2" } << "deny" << ViewStack::SlideRight;
    // The employee's submit check with alerts only: they show under the empty second title.
    QTest::newRow("submit check, alerts only") << AlertNotificationPM::viewDataFor({}, QStringLiteral("Notifications"), alerts, QString())
                                               << "a" << QStringList { n + "||2" } << "accept" << ViewStack::SlideRight;
    QTest::newRow("back on the first list") << AlertNotificationPM::viewDataFor(
        alerts, QStringLiteral("Alerts"), notes, QStringLiteral("Notifications"))
                                            << "b" << QStringList { a + "|Alerts|2" } << "deny" << ViewStack::SlideRight;
    // Back on the second list keeps the accept already given, where an explicit decline in the
    // same place answers "deny".
    QTest::newRow("back after the first accept")
        << AlertNotificationPM::viewDataFor(alerts, QStringLiteral("Alerts"), notes, QStringLiteral("Notifications")) << "ab"
        << QStringList { a + "|Alerts|2", n + "|Notifications|1" } << "accept" << ViewStack::SlideRight;
}

void AlertNotificationPMTest::stepsAndAnswer()
{
    QFETCH(QVariantList, data);
    QFETCH(QString, steps);
    QFETCH(QStringList, shown);
    QFETCH(QString, answer);
    QFETCH(QString, closing);

    ViewStack* stack = m_app->viewStack();
    // Must exist before the push, since a view with nothing to show is popped before push()
    // returns.
    QSignalSpy popped(stack, &ViewStack::popped);
    stack->push(QStringLiteral("AlertNotificationView"), data);
    auto* pm = stack->presenterOf<AlertNotificationPM>(2);
    // Turns null if the stack has deleted the presenter, so the late calls at the end touch it
    // just while it still exists.
    QPointer<AlertNotificationPM> guard = pm;
    const auto state
        = [&] { return pm->action() + QLatin1Char('|') + pm->title() + QLatin1Char('|') + QString::number(pm->list()->rowCount()); };

    QStringList seen;
    if (stack->depth() == 3) {
        seen.append(state());
        for (const QChar step : steps) {
            // A failed QCOMPARE returns from the test. Steps left over after the view has closed
            // are therefore reported and do not reach a presenter that may be gone.
            QCOMPARE(stack->depth(), 3);
            if (step == QLatin1Char('a'))
                pm->doAccept();
            else if (step == QLatin1Char('d'))
                pm->doDecline();
            else
                stack->back();
            if (stack->depth() == 3)
                seen.append(state());
        }
    }
    QCOMPARE(seen, shown);
    QCOMPARE(stack->depth(), 2);
    QCOMPARE(m_caller->answers, QVariantList { answer });
    QCOMPARE(popped.count(), 1);
    // The second argument of popped is the name of the transition.
    QCOMPARE(popped.first().at(1).toString(), closing);

    // A late tap on the closing view must not take the caller off the stack too.
    if (guard) {
        guard->doAccept();
        guard->doDecline();
        guard->onBack();
    }
    QCOMPARE(stack->depth(), 2);
    QCOMPARE(m_caller->answers.size(), 1);
}

void AlertNotificationPMTest::questionIsOneNotification()
{
    const QString question = QStringLiteral("Do you want to delete your timesheet? You will not be able to undo this operation.");
    const XmlRecordList list = AlertNotificationPM::questionList(question);
    QCOMPARE(list.size(), 1);
    // Spaces are taken out on both sides, so the indentation and line breaks of toXml() do not
    // matter.
    QCOMPARE(list.first().toXml().simplified().remove(QLatin1Char(' ')),
        QStringLiteral("<notification><message>%1</message></notification>").arg(question).remove(QLatin1Char(' ')));

    m_app->viewStack()->push(
        QStringLiteral("AlertNotificationView"), AlertNotificationPM::viewDataFor(list, QStringLiteral("Delete Timesheet")));
    auto* pm = m_app->viewStack()->presenterOf<AlertNotificationPM>(2);
    QCOMPARE(pm->title(), QStringLiteral("Delete Timesheet"));
    QCOMPARE(pm->list()->textAt(0, QStringLiteral("message")), question);
    // The field name has to be a role name too, so that a view can bind to it by name.
    QCOMPARE(pm->list()->roleNames().values().contains("message"), true);
    pm->doAccept();
    QCOMPARE(m_caller->answers, QVariantList { QStringLiteral("accept") });
}

void AlertNotificationPMTest::buttonsSayWhatHappens_data()
{
    QTest::addColumn<AlertNotificationPM::AnswerLabels>("labels");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("decline");
    QTest::addColumn<bool>("destructive");
    // Without labels the buttons fall back to "Accept" and "Decline", and the answer is not marked
    // destructive.
    QTest::newRow("none given") << AlertNotificationPM::AnswerLabels {} << "Accept" << "Decline" << false;
    QTest::newRow("delete") << AlertNotificationPM::AnswerLabels { "Delete timesheet", "Keep timesheet", true } << "Delete timesheet"
                            << "Keep timesheet" << true;
    // The fallback works per label: the accept text is kept while the missing decline text becomes
    // "Decline".
    QTest::newRow("accept only") << AlertNotificationPM::AnswerLabels { "Submit anyway", {}, false } << "Submit anyway" << "Decline" << false;
}

void AlertNotificationPMTest::buttonsSayWhatHappens()
{
    QFETCH(AlertNotificationPM::AnswerLabels, labels);
    QFETCH(QString, accept);
    QFETCH(QString, decline);
    QFETCH(bool, destructive);
    // The labels are the fifth argument, so the second list and its title are passed empty to
    // reach it.
    m_app->viewStack()->push(QStringLiteral("AlertNotificationView"),
        AlertNotificationPM::viewDataFor(AlertNotificationPM::questionList(QStringLiteral("Sure?")), QStringLiteral("Question"), {}, {}, labels));
    auto* pm = m_app->viewStack()->presenterOf<AlertNotificationPM>(2);
    QCOMPARE(pm->acceptLabel(), accept);
    QCOMPARE(pm->declineLabel(), decline);
    QCOMPARE(pm->destructive(), destructive);
    // The labels change nothing of the answer.
    pm->doDecline();
    QCOMPARE(m_caller->answers, QVariantList { QStringLiteral("deny") });
}

// Runs on a core application without a GUI, as the tests read presenters and open no window.
QTEST_GUILESS_MAIN(AlertNotificationPMTest)
#include "tst_alertnotificationpm.moc"
