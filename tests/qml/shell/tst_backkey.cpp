// The device's Back key (Escape) in the real window: on a first view after sign-in it asks before
// logging out; on an alert it is the alert's decline; the employee home keeps its road back.
#include "DemoWindow.h"
#include "QuickItems.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "periods/Clock.h"

#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <QtQml/qqmlextensionplugin.h>

// One demo window serves all the tests, which send it Escape and read the result from the view
// stack, the alert and its text. The helpers signIn, back and answer wait until the window is
// ready, because a key or tap sent too early would reach something else or nothing. Each test ends
// logged out with the stack at depth 1, which is the state signIn waits for at the start of the
// next.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

class BackKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_demo.stop(); }
    void firstViewAsksBeforeLoggingOut_data();
    void firstViewAsksBeforeLoggingOut();
    void employeeHomeGoesBackToTheList();

private:
    void signIn(const QString& user, const QString& firstView);
    void back();
    [[nodiscard]] QString question() const;
    [[nodiscard]] bool popupShown() const;
    void answer(const QString& label);

    DemoWindow m_demo;
};

void BackKeyTest::initTestCase()
{
    // A fixed moment keeps the run independent of the day it is made on.
    m_demo.startAt(QDateTime(QDate(2015, 1, 8), QTime(10, 0)));
}

// Searches the whole object tree under the window, so a popup declared deep inside a view counts
// as well. The class is matched by name because it has no public header.
bool BackKeyTest::popupShown() const
{
    for (QObject* o : m_demo.window()->findChildren<QObject*>())
        if (o->inherits("QQuickPopup") && o->property("visible").toBool())
            return true;
    return false;
}

// Needs the stack at its first view. A wait that times out returns from here only, so the calling
// test still runs on after the failure.
void BackKeyTest::signIn(const QString& user, const QString& firstView)
{
    VornixMobileApp* app = m_demo.app();
    QTRY_COMPARE(app->viewStack()->depth(), 1);
    QTest::qWait(300);
    DemoSignIn::typeLogin(*app, user);
    QTRY_COMPARE_WITH_TIMEOUT(app->viewStack()->currentView(), firstView, 15000);
    // The view can be current while its data is still loading, so busy and popups are waited out
    // before any key is sent.
    QTRY_VERIFY_WITH_TIMEOUT(!app->isBusy(), 15000);
    QTRY_VERIFY(!popupShown());
}

void BackKeyTest::back()
{
    // A popup still closing could take the key in the view's place. An open alert is let through,
    // because then it is the one meant to get the key.
    QTRY_VERIFY(!popupShown() || m_demo.app()->alert()->isOpen());
    QTest::qWait(300); // a slide still running
    QTest::keyClick(m_demo.window(), Qt::Key_Escape);
}

QString BackKeyTest::question() const
{
    const Mobile_LoggingAlert* alert = m_demo.app()->alert();
    // Empty while the alert is closed, so a text left from an earlier question cannot match.
    return alert->isOpen() ? alert->msg() : QString();
}

// A tap on the alert's button with that label.
void BackKeyTest::answer(const QString& label)
{
    // A std::function, because the lambda calls itself. It goes depth first and stops at the first
    // match; the label decides between the two buttons, so the test need not know which one
    // carries "No".
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* at) -> QQuickItem* {
        const QString name = at->objectName();
        if ((name == QLatin1String("alertOk") || name == QLatin1String("alertCancel")) && QuickItems::shown(at) && at->property("text").toString() == label)
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = walk(child))
                return found;
        return nullptr;
    };
    QQuickItem* button = nullptr;
    // The assignment is inside the macro so that each retry walks the scene again until the button
    // is there.
    QTRY_VERIFY((button = walk(m_demo.window()->contentItem())));
    QVERIFY2(button, qPrintable(label));
    QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
}

void BackKeyTest::firstViewAsksBeforeLoggingOut_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("firstView");
    QTest::newRow("manager home") << "morgan" << "MainManagerApplication";
    QTest::newRow("assignment list after the sign-in") << "jordan" << "SelectAssignmentView";
}

void BackKeyTest::firstViewAsksBeforeLoggingOut()
{
    QFETCH(QString, user);
    QFETCH(QString, firstView);
    signIn(user, firstView);
    ViewStack* stack = m_demo.app()->viewStack();
    // Taken after the sign-in, so a view popped by mistake shows as a smaller depth.
    const int depth = stack->depth();

    back();
    QTRY_COMPARE(question(), QStringLiteral("Do you want to log out?"));
    // Escape on the question is its No.
    back();
    QTRY_VERIFY(!m_demo.app()->alert()->isOpen());
    // The key that closed the question must not also have reached the view beneath.
    QCOMPARE(stack->depth(), depth);
    // No by a tap stays.
    back();
    QTRY_COMPARE(question(), QStringLiteral("Do you want to log out?"));
    answer(QStringLiteral("No"));
    QTRY_VERIFY(!m_demo.app()->alert()->isOpen());
    QCOMPARE(stack->depth(), depth);
    QCOMPARE(stack->currentView(), firstView);
    // Yes logs out, and a message of the session that ended goes with it.
    m_demo.app()->showSnackbar(QStringLiteral("Expense saved"));
    QObject* bar = m_demo.window()->findChild<QObject*>(QStringLiteral("appSnackbar"));
    QVERIFY(bar);
    QTRY_VERIFY(bar->property("shown").toBool());
    back();
    QTRY_COMPARE(question(), QStringLiteral("Do you want to log out?"));
    answer(QStringLiteral("Yes"));
    QTRY_COMPARE(stack->depth(), 1);
    // Checked without a retry, so a bar that would only run out later on its own fails here.
    QVERIFY(!bar->property("shown").toBool());
    // After the logout the path no longer carries a company part.
    QCOMPARE(m_demo.app()->phpPath(), m_demo.app()->phpPathWithoutCompany());
}

void BackKeyTest::employeeHomeGoesBackToTheList()
{
    signIn(QStringLiteral("jordan"), QStringLiteral("SelectAssignmentView"));
    ViewStack* stack = m_demo.app()->viewStack();
    QTest::qWait(300);
    // Called by name, so the presenter's type is not needed here. Index 0 is the sign-in view, and
    // 1 the list above it.
    stack->presenterOf<QObject>(1)->metaObject()->invokeMethod(stack->presenterAt(1), "selectAssignment", Q_ARG(int, 0));
    QTRY_COMPARE(stack->currentView(), QStringLiteral("MainEmployeeApplication"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_demo.app()->isBusy(), 15000);
    back();
    QTRY_COMPARE(stack->currentView(), QStringLiteral("SelectAssignmentView"));
    // Read once the view has changed, so a question raised by the same key would be seen.
    QVERIFY(!m_demo.app()->alert()->isOpen());
    // The Logout control does not ask.
    m_demo.app()->doLogOut();
    QTRY_COMPARE(stack->depth(), 1);
    QVERIFY(!m_demo.app()->alert()->isOpen());
}

QTEST_MAIN(BackKeyTest)
#include "tst_backkey.moc"
