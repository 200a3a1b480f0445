/*
 * Registers tour steps that show the notifications view, the assignment list and a popup from
 * made-up records, with no sign-in among them. The two views are pushed straight onto the view
 * stack with the data their presenters prepare, and a step counts as reached when its view is on
 * top. An action after each step puts the screen away again before the next one opens. The popup
 * is created from its QML file over the tour's window, and a shared guarded pointer carries it
 * from the step that opens it to the action that closes it.
 */
#include "ChooserTour.h"

#include "TourRunner.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "notifications/AlertNotificationPM.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
XmlRecordList sampleNotifications()
{
    // The sample has the shape of a server answer, so the records are read through the same
    // XmlRecord calls as real data.
    const XmlRecord answer = XmlRecord::fromString(
        QStringLiteral("<response><notifications>"
                       "<notification><message>Your timesheet shows 46.00 hours this week. Hours above 40.00 are paid as overtime and need "
                       "your manager's approval.</message></notification>"
                       "<notification><message>Friday 01/09/15 has no lunch break recorded.</message></notification>"
                       "</notifications><alert><notification><message>Monday 01/05/15 is a public holiday.</message></notification></alert>"
                       "</response>"));
    // The path names the two entries under "notifications"; the public holiday entry sits under
    // "alert", on a different path.
    return answer.all(QStringLiteral("notifications/notification"));
}

XmlRecordList sampleAssignments()
{
    const XmlRecord answer = XmlRecord::fromString(
        QStringLiteral("<response><assignments>"
                       "<assignment><assignmentId>101</assignmentId><name>Warehouse Associate - Harbour Logistics</name></assignment>"
                       "<assignment><assignmentId>102</assignmentId><name>Forklift Operator - Northgate Depot</name></assignment>"
                       "<assignment><assignmentId>103</assignmentId><name>Inventory Clerk - Riverside Retail</name></assignment>"
                       "</assignments></response>"));
    return answer.all(QStringLiteral("assignments/assignment"));
}

// Compares names only, so two pushes of the same view look alike to it.
bool topIs(VornixMobileApp& app, const QString& view) { return app.viewStack()->currentView() == view; }
}

void addChooserTourSteps(TourRunner& tour)
{
    // The lambdas below hold the application by reference, so it has to outlive the registered
    // steps.
    VornixMobileApp& app = tour.app();
    const QString notifications = QStringLiteral("AlertNotificationView");
    tour.addStep(
        QStringLiteral("notifications"),
        [&app] {
            // The texts are looked up in the MainEmployeePM translation context. Context and
            // source text together form the key, so a string reworded here alone would show up
            // untranslated.
            app.viewStack()->push(QStringLiteral("AlertNotificationView"),
                AlertNotificationPM::viewDataFor(sampleNotifications(), QCoreApplication::translate("MainEmployeePM", "Notifications"), {}, {},
                    { QCoreApplication::translate("MainEmployeePM", "Submit anyway"), QCoreApplication::translate("MainEmployeePM", "Don't submit") }));
        },
        [&app, notifications] { return topIs(app, notifications); });
    // Answers with the declining choice. The cast gives null when another presenter is on top, and
    // then nothing is declined.
    tour.addAction([&app] {
        if (auto* pm = qobject_cast<AlertNotificationPM*>(app.viewStack()->topPresenter()))
            pm->doDecline();
    });
    // Uses the same view as the step before, but with a single question turned into a list and a
    // third button value of true.
    tour.addStep(
        QStringLiteral("delete-question"),
        [&app] {
            app.viewStack()->push(QStringLiteral("AlertNotificationView"),
                // The home's own question, in the language shown.
                AlertNotificationPM::viewDataFor(AlertNotificationPM::questionList(QCoreApplication::translate(
                                                     "MainEmployeePM", "Do you want to delete your timesheet? You will not be able to undo this operation.")),
                    QCoreApplication::translate("MainEmployeePM", "Delete Timesheet"), {}, {},
                    { QCoreApplication::translate("MainEmployeePM", "Delete timesheet"),
                        QCoreApplication::translate("MainEmployeePM", "Keep timesheet"), true }));
        },
        [&app, notifications] { return topIs(app, notifications); });
    // Declines again, so the deletion asked about is not confirmed.
    tour.addAction([&app] {
        if (auto* pm = qobject_cast<AlertNotificationPM*>(app.viewStack()->topPresenter()))
            pm->doDecline();
    });

    const QString assignments = QStringLiteral("SelectAssignmentView");
    tour.addStep(
        QStringLiteral("my-assignments"),
        [&app] {
            // The list is kept in a local because it is used twice: as the rows and, through
            // at(1), as the source of the record handed over beside them. At least two sample
            // assignments must remain for that index; at present it is the one with id 102.
            const XmlRecordList list = sampleAssignments();
            app.viewStack()->push(QStringLiteral("SelectAssignmentView"),
                SelectAssignmentPM::viewDataFor(list, QStringLiteral("left"), list.at(1)), ViewStack::SlideRight);
        },
        [&app, assignments] { return topIs(app, assignments); });
    // This view is left by going back, as there is no question to decline.
    tour.addAction([&app] { app.viewStack()->back(); });

    // The popup belongs to the home screen; here it is opened on its own over the window.
    auto popup = std::make_shared<QPointer<QObject>>();
    // The pointer object is shared because both lambdas outlive this function and the second must
    // see what the first stored. The QPointer inside turns null by itself if the popup is
    // destroyed in between.
    tour.addStep(QStringLiteral("creation-kind"), [&tour, popup] {
        QQuickWindow* window = tour.window();
        // Without a window or its engine nothing can be created; the shared pointer then stays
        // null and the closing action does nothing.
        QQmlEngine* engine = window ? qmlEngine(window) : nullptr;
        if (!engine)
            return;
        // The component may be a local: the object it creates lives on after it.
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Vornix/qml/assignments/SelectTypeOfTimesheet.qml")));
        QObject* object
            = component.createWithInitialProperties({ { QStringLiteral("parent"), QVariant::fromValue(window->contentItem()) } });
        // A failed creation is logged with the QML errors and the tour goes on without the popup.
        if (!object) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        // The visual parent was given as an initial property; this sets the QObject parent as
        // well, so the popup is destroyed with the window at the latest.
        object->setParent(window);
        *popup = object;
        QMetaObject::invokeMethod(object, "open");
    });
    tour.addAction([popup] {
        if (*popup) {
            // Closing comes before deletion, and deleteLater leaves the object alive until control
            // is back in the event loop.
            QMetaObject::invokeMethod(popup->data(), "close");
            popup->data()->deleteLater();
        }
    });
}
