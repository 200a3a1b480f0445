#include "DesignChecks.h"
#include "RenderShot.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/AppConstants.h"
#include "startup/AppStartup.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "instruments/FrameRateTimer.h"
#include "notifications/AlertNotificationPM.h"

#include <QAccessible>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "QuickItems.h"
#include <QtQml/qqmlextensionplugin.h>

// Pulls the statically linked QML plugin into the test binary, so the linker keeps it and "import
// Vornix" finds its types.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

namespace {
// A home screen stand-in under the choosers: keeps what they hand back.
class HomeStandInPM : public ViewPresenter {
public:
    // An activation that brings no value leaves the list alone, so the size of the list is the
    // number of answers handed back.
    void onActivated(const std::optional<QVariant>& returned) override
    {
        if (returned)
            answers.append(*returned);
    }
    // Kept in order of arrival. Tests compare the whole list or its size, so an answer given twice
    // fails as surely as a wrong one.
    QVariantList answers;
};

// Delegates are items of the list's content, not its QObject children.
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name)
{
    // Depth first: a match is added before the matches below it, and the search goes on beneath a
    // match. The root itself is not tested.
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found += itemsNamed(child, name);
    }
    return found;
}

XmlRecordList records(const QString& xml, const QString& path) { return XmlRecord::fromString(xml).all(path); }

XmlRecordList sampleNotifications()
{
    // Eighty numbered sentences make this message far taller than a row may grow, which the
    // scrolling check needs. The other message is short, so the two rows can be told apart by
    // height.
    QString longText;
    for (int i = 0; i < 80; ++i)
        longText += QStringLiteral("Line %1 of a long server notification that has to scroll inside its row. ").arg(i + 1);
    return records(QStringLiteral("<n><notification><message>Your timesheet shows 46.00 hours this week. Hours above 40.00 need your "
                                  "manager's approval.</message></notification><notification><message>%1</message></notification></n>")
                       .arg(longText),
        QStringLiteral("notification"));
}

// The tests rely on this order: index 1 is passed as the current assignment in the choosing test,
// which then picks index 2 and, on a second visit, index 0.
XmlRecordList sampleAssignments()
{
    return records(
        QStringLiteral("<a><assignment><assignmentId>101</assignmentId><name>Warehouse Associate - Harbour Logistics</name>"
                       "</assignment><assignment><assignmentId>102</assignmentId><name>Forklift Operator - Northgate Depot with a "
                       "name long enough to be cut off</name></assignment><assignment><assignmentId>103</assignmentId>"
                       "<name>Inventory Clerk</name></assignment></a>"),
        QStringLiteral("assignment"));
}

// The handler appends what the popup reports to the window's chosen property, where C++ reads it
// back. It assigns a new array made by concat, which raises the property's change signal; pushing
// into the old array would not.
const char* const popupScene = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vornix

// Themed as the app's window is, so the dark scheme shows as it does there.
ApplicationWindow {
    width: 360
    height: 640
    visible: true
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.textOnSurface
    color: Theme.ground
    property var chosen: []
    SelectTypeOfTimesheet {
        objectName: "kindPopup"
        onKindChosen: kind => chosen = chosen.concat([kind])
    }
}
)";
}

// The notifications view, the assignment list and the creation-kind popup inside the real window.
class ChooserRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void notificationsRenderAndStep_data();
    void notificationsRenderAndStep();
    void emptyNotificationsCloseAtOnce();
    void assignmentListRendersAndChoosesAfterTheUpdate_data();
    void assignmentListRendersAndChoosesAfterTheUpdate();
    void pressOnTheListArmsTheFrameRate();
    void creationKindPopup_data();
    void creationKindPopup();

private:
    QQuickItem* stackView() const { return m_window->findChild<QQuickItem*>(QStringLiteral("viewStack")); }
    // The view on top according to the QML stack, which can lag behind the C++ view stack until
    // settle has returned.
    QQuickItem* currentView() const { return stackView()->property("currentItem").value<QQuickItem*>(); }
    // Searches the QObject children of the view on top and gives null for an unknown name. List
    // rows are not reached this way; itemsNamed and assignmentRows walk the item tree for them.
    QQuickItem* find(const QString& name) const { return currentView()->findChild<QQuickItem*>(name); }
    void settle();
    [[nodiscard]] QList<QQuickItem*> assignmentRows() const;
    void shoot(QQuickWindow* window, const QString& name);
    void pushHome();
    // Scene coordinates are what the simulated mouse events take. An item 100 by 50 whose corner
    // lies at 20,200 in the scene gives 70,225.
    static QPoint centreOf(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // engine goes with its window and QML objects, then the app, then the network manager whose
    // address the app was given.
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    HomeStandInPM* m_home = nullptr;
};

void ChooserRenderTest::initTestCase()
{
    // The style has to be chosen before any QML that imports Controls is loaded, so this comes
    // ahead of startApplication.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // No screen reader runs during a test, so accessibility is switched on by hand, before the
    // interface is built. The notification test queries the buttons through it.
    QAccessible::setActive(true);
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    QVERIFY(startApplication(*m_app, m_engine, StartupOptions()));
    // Each call makes a new presenter with an empty answer list, so answers from an earlier test
    // do not carry over.
    m_app->viewStack()->registerView(QStringLiteral("HomeStandIn"), [this] { return m_home = new HomeStandInPM; });
    m_window = mainWindow(m_engine);
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The splash has to be gone before the first test, or it could show in the pictures and take
    // the clicks.
    QVERIFY(RenderShot::splashGone(m_window));
    // The helpers use the stack view without checking it for null, so the tests may start only
    // once it exists.
    QTRY_VERIFY(stackView());
}

// Runs after each test function and each data row, also a failed one. It undoes the scheme and
// text scale and goes back to the first view, so the next row starts at depth 1.
void ChooserRenderTest::cleanup()
{
    DesignChecks::reset();
    m_app->viewStack()->popToFirst();
    settle();
}

// Waits until the QML stack has stopped moving and holds as many views as the C++ stack. Both
// waits are needed: the C++ depth changes at once, while the visible stack follows with its
// transition.
void ChooserRenderTest::settle()
{
    QTRY_VERIFY(!stackView()->property("busy").toBool());
    QTRY_COMPARE(stackView()->property("depth").toInt(), m_app->viewStack()->depth());
}

QList<QQuickItem*> ChooserRenderTest::assignmentRows() const
{
    // Needs the assignment view on top and settled, as neither the list nor its content item is
    // checked for null.
    auto* view = find(QStringLiteral("assignmentList"));
    QList<QQuickItem*> rows;
    for (QQuickItem* child : view->property("contentItem").value<QQuickItem*>()->childItems()) {
        // The content item may hold other items besides the rows, such as a highlight. A row is
        // known by its "current" property, which is invalid on items that do not declare it.
        if (child->property("current").isValid())
            rows.append(child);
    }
    // The order of child items need not be the order on screen. Sorting by y lets index 0 stand
    // for the top row, and so for the first record.
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return rows;
}

// Saves a picture of the window and fails if any text in it is cut off. Callers put the scheme
// into the name, and the size and text scale are added here, so the rows of a test do not
// overwrite each other's pictures.
void ChooserRenderTest::shoot(QQuickWindow* window, const QString& name)
{
    const QImage shot = window->grabWindow();
    QVERIFY(!shot.isNull());
    // For example "notifications" at 360 by 640 becomes "notifications-360x640", and with enlarged
    // text "notifications-360x640-large".
    QVERIFY(RenderShot::save(shot, window, QStringLiteral("%1-%2x%3%4").arg(name).arg(window->width()).arg(window->height()).arg(Appearance::instance()->textScale() > 1 ? "-large" : "")));
    const QStringList cut = DesignChecks::cutTexts(window->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

void ChooserRenderTest::pushHome()
{
    // Without a transition the home stands in place at once, and the chooser pushed next is the
    // one that animates.
    m_app->viewStack()->push(QStringLiteral("HomeStandIn"), {}, ViewStack::NoTransition);
    settle();
}

void ChooserRenderTest::notificationsRenderAndStep_data()
{
    QTest::addColumn<QSize>("size");
    // Leaving the second list: by its decline button, or by the Back key after the first accept.
    QTest::addColumn<bool>("byBackKey");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("textScale");
    // The values must have exactly the column's type, hence qreal(1.0) for the text scale. The
    // expected answer goes with the way out: declining the second list denies, while Back after
    // the first accept still accepts.
    QTest::newRow("phone, decline") << QSize(360, 640) << false << AppConstants::ANSWER_DENY << false << qreal(1.0);
    QTest::newRow("landscape, decline") << QSize(640, 360) << false << AppConstants::ANSWER_DENY << false << qreal(1.0);
    QTest::newRow("tablet, back key") << QSize(768, 1024) << true << AppConstants::ANSWER_ACCEPT << false << qreal(1.0);
    QTest::newRow("tablet landscape, decline") << QSize(1024, 768) << false << AppConstants::ANSWER_DENY << false << qreal(1.0);
    QTest::newRow("phone dark, back key") << QSize(360, 640) << true << AppConstants::ANSWER_ACCEPT << true << qreal(1.0);
    QTest::newRow("landscape dark, decline") << QSize(640, 360) << false << AppConstants::ANSWER_DENY << true << qreal(1.0);
    QTest::newRow("tablet dark, decline") << QSize(768, 1024) << false << AppConstants::ANSWER_DENY << true << qreal(1.0);
    QTest::newRow("tablet landscape dark, back key") << QSize(1024, 768) << true << AppConstants::ANSWER_ACCEPT << true << qreal(1.0);
    QTest::newRow("phone large text, decline") << QSize(360, 640) << false << AppConstants::ANSWER_DENY << false << DesignChecks::largeText;
}

void ChooserRenderTest::notificationsRenderAndStep()
{
    QFETCH(QSize, size);
    QFETCH(bool, byBackKey);
    QFETCH(QString, answer);
    QFETCH(bool, dark);
    QFETCH(qreal, textScale);
    // Scheme, text scale and size are set before the views are pushed, so the chooser is laid out
    // under them from the start.
    DesignChecks::use(dark, textScale);
    m_window->resize(size);
    pushHome();
    const XmlRecordList second
        = records(QStringLiteral("<a><notification><message>Monday is a public holiday.</message></notification></a>"),
            QStringLiteral("notification"));
    // Two lists are handed over, each with its title. Accepting "Notifications" leads on to
    // "Alerts" within the same view, and the home hears nothing until the second list is left.
    m_app->viewStack()->push(QStringLiteral("AlertNotificationView"),
        AlertNotificationPM::viewDataFor(sampleNotifications(), QStringLiteral("Notifications"), second, QStringLiteral("Alerts")));
    settle();
    QCOMPARE(currentView()->property("title").toString(), QStringLiteral("Notifications"));
    auto* list = find(QStringLiteral("notificationList"));
    QTRY_COMPARE(list->property("count").toInt(), 2);
    auto* accept = find(QStringLiteral("acceptButton"));
    auto* decline = find(QStringLiteral("declineButton"));
    QVERIFY(accept->height() >= 44 && decline->height() >= 44);
    QVERIFY(accept->width() >= 44 && decline->width() >= 44);
    // Found by a screen reader under their labels.
    for (const auto& [button, name] : { std::pair { accept, QStringLiteral("Accept") }, std::pair { decline, QStringLiteral("Decline") } }) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), name);
    }
    // Each row spans the list; the long one stops growing and scrolls its text.
    const QList<QQuickItem*> messages = itemsNamed(list, QStringLiteral("notificationMessage"));
    // The messages come in item order, which need not be list order, so the long one is picked by
    // its height below.
    QCOMPARE(messages.size(), 2);
    for (QQuickItem* message : messages) {
        // Three steps up from the text: the content of its scrolling area, the area itself, then
        // the row.
        QQuickItem* row = message->parentItem()->parentItem()->parentItem();
        QCOMPARE(row->width(), list->width());
    }
    QQuickItem* longMessage = messages.at(0)->height() > messages.at(1)->height() ? messages.at(0) : messages.at(1);
    QQuickItem* area = longMessage->parentItem()->parentItem();
    // Content taller than its area is what makes the text scroll.
    QVERIFY(area->property("contentHeight").toReal() > area->height());
    shoot(m_window, QString::fromLatin1(dark ? "notifications-dark" : "notifications"));

    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(accept));
    // The title is compared without waiting, since it changes within the click. The list's count
    // gets time to follow.
    QCOMPARE(currentView()->property("title").toString(), QStringLiteral("Alerts"));
    QTRY_COMPARE(list->property("count").toInt(), 1);
    shoot(m_window, QString::fromLatin1(dark ? "notifications-second-dark" : "notifications-second"));
    if (byBackKey)
        QTest::keyClick(m_window, Qt::Key_Escape);
    else
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(find(QStringLiteral("declineButton"))));
    settle();
    // Exactly one answer may arrive: accepting the first list must not have sent one of its own.
    QCOMPARE(m_home->answers, QVariantList { answer });
    QCOMPARE(currentView()->property("viewName").toString(), QStringLiteral("HomeStandIn"));
}

void ChooserRenderTest::emptyNotificationsCloseAtOnce()
{
    pushHome();
    // The view leaves inside its own push, while the stack still slides it in.
    m_app->viewStack()->push(
        QStringLiteral("AlertNotificationView"), AlertNotificationPM::viewDataFor({}, QStringLiteral("Notifications")));
    // Read before settle on purpose: with nothing to show, the denial is already there when push
    // returns.
    QCOMPARE(m_home->answers, QVariantList { AppConstants::ANSWER_DENY });
    settle();
    QCOMPARE(stackView()->property("depth").toInt(), 2);
    QCOMPARE(currentView()->property("viewName").toString(), QStringLiteral("HomeStandIn"));
    QCOMPARE(currentView()->x(), 0.0);
    QVERIFY(currentView()->isVisible());
}

void ChooserRenderTest::assignmentListRendersAndChoosesAfterTheUpdate_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("textScale");
    QTest::addColumn<bool>("dark");
    // Every size runs in both schemes at normal text scale. Enlarged text gets one row of its own,
    // on the narrow phone size.
    for (const bool dark : { false, true }) {
        for (const QSize size : DesignChecks::sizes())
            QTest::newRow(DesignChecks::tag(size, dark).trimmed()) << size << qreal(1.0) << dark;
    }
    QTest::newRow("360x640 large text") << QSize(360, 640) << DesignChecks::largeText << false;
}

void ChooserRenderTest::assignmentListRendersAndChoosesAfterTheUpdate()
{
    QFETCH(QSize, size);
    QFETCH(qreal, textScale);
    QFETCH(bool, dark);
    DesignChecks::useTextScale(textScale);
    DesignChecks::useScheme(dark);
    m_window->resize(size);
    pushHome();
    const XmlRecordList list = sampleAssignments();
    // The third argument is the assignment already chosen. It must mark the second row as current
    // and leave the first unmarked.
    m_app->viewStack()->push(QStringLiteral("SelectAssignmentView"),
        SelectAssignmentPM::viewDataFor(list, QStringLiteral("left"), list.at(1)), ViewStack::SlideRight);
    settle();
    QCOMPARE(currentView()->property("title").toString(), QStringLiteral("My Assignments"));
    auto* view = find(QStringLiteral("assignmentList"));
    QTRY_COMPARE(view->property("count").toInt(), 3);
    QList<QQuickItem*> rows = assignmentRows();
    QCOMPARE(rows.size(), 3);
    for (QQuickItem* row : rows) {
        // 80 high at least, more with larger text; a long name grows its row further.
        QVERIFY2(row->height() >= qRound(80 * textScale), qPrintable(QString::number(row->height())));
        QCOMPARE(row->width(), view->width());
        for (QQuickItem* child : row->findChildren<QQuickItem*>()) {
            // Also matches types derived from Image.
            if (child->inherits("QQuickImage"))
                QCOMPARE(child->property("status").toInt(), 1); // Image.Ready: the arrow was found
        }
    }
    QCOMPARE(rows.at(1)->property("current").toBool(), true);
    QCOMPARE(rows.at(0)->property("current").toBool(), false);
    shoot(m_window, QString::fromLatin1(dark ? "assignments-dark" : "assignments"));

    // The choice waits for the end of this turn of the event loop.
    QMetaObject::invokeMethod(rows.at(2), "clicked");
    // The signal has been handled but the chooser is still on the stack: first view, home,
    // chooser. Handling the pending events lets the choice through, and the depth falls to 2.
    QCOMPARE(m_app->viewStack()->depth(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(m_app->viewStack()->depth(), 2);
    settle();
    QCOMPARE(m_home->answers.size(), 1);
    // The answer is a list with the chosen record at index 2. value(2) gives an empty variant if
    // the list is shorter, so a malformed answer fails the comparison instead of reading past the
    // end.
    QCOMPARE(m_home->answers.first().toList().value(2).value<XmlRecord>(), list.at(2));

    // And a real tap on a row chooses it.
    m_home->answers.clear();
    m_app->viewStack()->push(QStringLiteral("SelectAssignmentView"),
        SelectAssignmentPM::viewDataFor(list, QStringLiteral("left"), list.at(1)), ViewStack::SlideRight);
    settle();
    // The second push made a new view, so its rows have to be fetched again; the old pointers
    // belong to the view that has left.
    rows = assignmentRows();
    QCOMPARE(rows.size(), 3);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(rows.at(0)));
    QTRY_COMPARE(m_app->viewStack()->depth(), 2);
    settle();
    QCOMPARE(m_home->answers.size(), 1);
    QCOMPARE(m_home->answers.first().toList().value(2).value<XmlRecord>(), list.at(0));
}

// A press on the list arms the frame counter, dragging starts it, and it stops by itself after its
// set number of frames.
void ChooserRenderTest::pressOnTheListArmsTheFrameRate()
{
    m_window->resize(360, 640);
    pushHome();
    const XmlRecordList list = sampleAssignments();
    m_app->viewStack()->push(
        QStringLiteral("SelectAssignmentView"), SelectAssignmentPM::viewDataFor(list, QStringLiteral("left"), list.at(0)));
    settle();
    auto* view = find(QStringLiteral("assignmentList"));
    FrameRateTimer* timer = FrameRateTimer::getInstance();
    // Starts 100 above the middle of the list, so the whole drag of 60 downwards stays within it.
    const QPoint from = centreOf(view) + QPoint(0, -100);

    QTest::mousePress(m_window, Qt::LeftButton, {}, from);
    QVERIFY(timer->isWaitingForPointer());
    QCOMPARE(timer->totalFrames(), 10);
    // Five moves of 12 each, from 12 to 60. Small steps let the list recognise a drag, which ends
    // the waiting and starts the count.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(m_window, from + QPoint(0, 12 * step));
    QVERIFY(!timer->isWaitingForPointer());
    QVERIFY(timer->isCounting());
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, from + QPoint(0, 60));
    // The window's own frames drive the count to its end; asking for frames keeps them coming once the list rests.
    for (int i = 0; i < 200 && timer->isCounting(); ++i) {
        m_window->update();
        QTest::qWait(10);
    }
    QVERIFY(!timer->isCounting());
    // The counter ends one above the total of 10 frames.
    QCOMPARE(timer->frameCounter(), 11u);
    QVERIFY(timer->frameRate() > 0);
    // The press ended as a drag and not as a tap, so no assignment was chosen and the list is
    // still on top.
    QCOMPARE(m_app->viewStack()->currentView(), QStringLiteral("SelectAssignmentView"));
}

void ChooserRenderTest::creationKindPopup_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("dark");
    // An empty radio name means that nothing is picked before the button. OK then has to leave the
    // popup open and report nothing; in the other rows the popup closes, and only OK reports the
    // kind.
    QTest::newRow("ok without a choice") << ""
                                         << "kindOk" << QStringList() << true << false;
    QTest::newRow("blank") << "kindBlank"
                           << "kindOk" << QStringList { "Blank" } << false << false;
    QTest::newRow("copy previous") << "kindCopyPrevious"
                                   << "kindOk" << QStringList { "CopyPrevious" } << false << false;
    QTest::newRow("copy previous, dark") << "kindCopyPrevious"
                                         << "kindOk" << QStringList { "CopyPrevious" } << false << true;
    QTest::newRow("cancel") << "kindCopyPrevious"
                            << "kindCancel" << QStringList() << false << false;
    QTest::newRow("close control") << "kindBlank"
                                   << "titleWindowClose" << QStringList() << false << false;
}

void ChooserRenderTest::creationKindPopup()
{
    QFETCH(QString, radio);
    QFETCH(QString, button);
    QFETCH(QStringList, chosen);
    QFETCH(bool, open);
    QFETCH(bool, dark);
    DesignChecks::useScheme(dark);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The URL names no file to be read. It is the base from which relative names in the scene are
    // resolved, as if it lay in the assignments folder.
    engine.loadData(popupScene, QUrl(QStringLiteral("qrc:/Vornix/qml/assignments/PopupScene.qml")));
    // A scene that fails to load leaves no root object, so this check guards the first() below.
    QCOMPARE(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject* popup = window->findChild<QObject*>(QStringLiteral("kindPopup"));
    QVERIFY(popup);
    // Opened twice: the second opening starts with no choice made.
    for (int round = 0; round < 2; ++round) {
        // Emptied for each round, so the comparison below sees only what this opening reported.
        window->setProperty("chosen", QVariantList());
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(popup->property("kind").toString(), QString());
        // Looks below the popup's own content item, as that is where its controls live. The result
        // is used unchecked, so the names have to exist.
        const auto control
            = [&](const QString& name) { return QuickItems::findItem(popup->property("contentItem").value<QQuickItem*>(), name); };
        for (const QString& name : { QStringLiteral("kindBlank"), QStringLiteral("kindCopyPrevious"), QStringLiteral("kindOk"),
                 QStringLiteral("kindCancel"), QStringLiteral("titleWindowClose") })
            QVERIFY2(control(name)->height() >= 44, qPrintable(name));
        if (!radio.isEmpty())
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(control(radio)));
        // Taken in the first round of the two "copy previous" rows only, one light and one dark,
        // with the radio button already picked.
        if (round == 0 && radio == QLatin1String("kindCopyPrevious") && button == QLatin1String("kindOk"))
            shoot(window, QString::fromLatin1(dark ? "creation-kind-dark" : "creation-kind"));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(control(button)));
        // If the popup should stay open this holds at once; otherwise it waits for the closing to
        // finish.
        QTRY_COMPARE(popup->property("visible").toBool(), open);
        QCOMPARE(window->property("chosen").toStringList(), chosen);
        // When OK was refused the popup is still up. It is closed here, so the next round really
        // opens it anew.
        if (open)
            QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(ChooserRenderTest)
#include "tst_chooserrender.moc"
