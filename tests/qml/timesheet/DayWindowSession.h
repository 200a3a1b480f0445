#pragma once

#include "Settle.h"
#include "RenderShot.h"
#include "AppTestSession.h"
#include "DemoWindow.h"
#include "QuickItems.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "periods/Clock.h"
#include "timesheet/TimesheetDayDetailPM.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

// The real window signed in against a server: from the sign-in to one day of one assignment.
class DayWindowSession {
public:
    VornixMobileApp* app = nullptr;
    QQuickWindow* window = nullptr;
    MainEmployeePM* home = nullptr;
    TimesheetDayDetailPM* day = nullptr;

    // Starts the demo window on Saturday 10 January 2015 (the weekdays before it hold blocks) and
    // waits out the splash.
    void start(DemoWindow& demo)
    {
        demo.startAt(QDateTime(QDate(2015, 1, 10), QTime(10, 0)));
        if (QTest::currentTestFailed())
            return;
        app = demo.app();
        window = demo.window();
    }

    void settle() const
    {
        QVERIFY(Settle::app(*app, 15000));
    }

    // Signs in afresh and opens the home of the assignment at row of the list.
    void openHome(const QString& user, int row)
    {
        day = nullptr;
        while (app->alert()->isOpen())
            app->alert()->doDecline();
        app->viewStack()->popToFirst();
        QTRY_COMPARE(app->viewStack()->depth(), 1);
        // The sign-in view reloads its configuration each time it shows.
        settle();
        QVERIFY(RenderShot::atRest(window));
        auto* login = app->viewStack()->presenterOf<LoginViewPM>(0);
        QVERIFY(login);
        login->setCompanyText(QStringLiteral("demo"));
        login->setUsernameText(user);
        login->setPasswordText(QStringLiteral("demo"));
        login->doLogin();
        QTRY_VERIFY2_WITH_TIMEOUT(app->viewStack()->currentView() == QLatin1String("SelectAssignmentView"),
            qPrintable(app->alert()->isOpen() ? app->alert()->msg() : app->viewStack()->currentView()), 15000);
        app->viewStack()->presenterOf<SelectAssignmentPM>(1)->selectAssignment(row);
        QTRY_COMPARE(app->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
        home = app->viewStack()->presenterOf<MainEmployeePM>(2);
        QVERIFY(home);
        settle();
    }

    // Opens the period's day at index, as a tap on its row does.
    void openDay(int index)
    {
        const XmlRecordList days = home->timesheetDetail();
        QVERIFY(index < days.size());
        home->getTimesheetDate(days.at(index).childText(QStringLiteral("timesheetdetailId")));
        QTRY_COMPARE(app->viewStack()->currentView(), QStringLiteral("TimesheetDayDetail"));
        day = app->viewStack()->presenterOf<TimesheetDayDetailPM>(3);
        QVERIFY(day);
        settle();
    }

    // The view on top of the stack, not one still sliding out.
    [[nodiscard]] QQuickItem* topView() const
    {
        QQuickItem* stack = QuickItems::findItem(window->contentItem(), QStringLiteral("viewStack"));
        return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        QQuickItem* found = QuickItems::findItem(topView(), name);
        if (!found)
            found = QuickItems::findItem(window->contentItem(), name);
        return found ? found : window->findChild<QQuickItem*>(name);
    }
};
