/*
 * Drives the day presenter through its public calls and checks both the state the screen ends in
 * and the form fields the loopback server recorded. A test starts the fixture on a day, edits,
 * deletes or cancels, waits for the traffic to settle and compares field names, values and request
 * counts. The data functions supply rows, and the fixture is dropped after each row, so no key,
 * answer or fault carries over. The scripted server does not apply what is saved: a test that
 * needs a changed day puts it into answers itself. Queued faults hit one request each, which lets
 * a failed save, a failed reload and a good retry follow one another.
 */
#include "DayFixture.h"
#include "core/AppConstants.h"
#include "timesheet/TimeBlocks.h"

#include <QSignalSpy>

// The day presenter: the first screen, the save of each entry type field by field, the loading
// requests, and the roads after a refusal or a transport fault.
class DayDetailPMTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each row, a failed one included, so the next row gets its own
    // server, application and view stack.
    void cleanup() { m.reset(); }
    void firstScreen_data();
    void firstScreen();
    void saveFields_data();
    void saveFields();
    void loadingRequestsKeepTheirFields();
    void basicAnswerTakesTheFirstMatchingDay();
    void failedOpeningAnswerLeavesLaterSavesWhole_data();
    void failedOpeningAnswerLeavesLaterSavesWhole();
    void refusedSaveKeepsTheTypedBlock_data();
    void refusedSaveKeepsTheTypedBlock();
    void transportFaultKeepsTheEditor();
    void deletionIsSentOnce_data();
    void deletionIsSentOnce();
    void dayThatCannotBeEditedIsSentUnchanged();
    void closingHandsBackTheDay_data();
    void closingHandsBackTheDay();
    void editorFieldsWriteTheBlock();
    void blockAddedBesideTheDaysOneBlock();
    void faultOnASaveRereadsAndAdoptsTheSavedBlock_data();
    void faultOnASaveRereadsAndAdoptsTheSavedBlock();
    void failedRereadOffersTryAgain();
    void faultAfterASaveShowsTheReloadedList_data();
    void faultAfterASaveShowsTheReloadedList();

private:
    std::unique_ptr<DayFixture> m;
    // Builds the fixture on the first call in a row and returns the same one afterwards, so a
    // fault can be queued before start() is called on it.
    DayFixture& f()
    {
        if (!m)
            m = std::make_unique<DayFixture>();
        return *m;
    }
    // Returns the presenter with the editor still open and nothing sent yet. Because it returns a
    // value it cannot hold a QVERIFY itself; the callers do the checking.
    TimesheetDayDetailPM* startWithANewAfternoonBlock();
};

namespace {
using Setup = DayFixture::Setup;
// The id defaults to 701, so a second block in the same day has to be given its own, 702 in these
// tests.
QString b(const QString& in, const QString& out, const QString& h = "0", const QString& min = "0", const QString& type = "0",
    const QString& id = "701", const QStringList& projects = { "0", "0", "0" })
{
    return DayFixture::block(in, out, h, min, type, id, projects);
}
// The credentials in the order in which the saves send them. Names are compared as ordered lists,
// so the order here is part of the check.
const QStringList common { "authenticationKey", "username", "password" };
// Builds the expected field names of one block in a typed save. Either the duration pair or the
// time pair is sent, not both, and i is the block's place among those sent, not its row in the
// list.
QStringList blockNames(int i, bool hours, const QStringList& projectKs = {})
{
    const QString p = QStringLiteral("block[%1]").arg(i);
    // Minutes stand before hours, as in the request.
    QStringList out = hours ? QStringList { p + "[employeecheckinMinutes]", p + "[employeecheckinHours]" }
                            : QStringList { p + "[employeecheckinInDatetime]", p + "[employeecheckinOutDatetime]" };
    out << p + "[employeecheckinType]";
    // The keys are project positions counted from 1, and a project of 0 has no field: { "12", "0",
    // "0" } gives only [projectIds][1], and { "0", "40" } gives only [projectIds][2].
    for (const QString& k : projectKs)
        out << p + "[projectIds][" + k + "]";
    out << p + "[employeecheckinNote]" << p + "[employeecheckinId]";
    return out;
}
}

// The rows vary entry type, status, the two simple flags and the day's blocks one against another.
// The first request is a column because a basic day asks for its hours instead of the assignment.
void DayDetailPMTest::firstScreen_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<bool>("canAdd");
    QTest::addColumn<QString>("timeIn");
    QTest::addColumn<QString>("timeOut");
    QTest::addColumn<QString>("firstRequest");
    // With no block to list, an editable day opens straight in the editor on a new block, and an
    // In/Out block starts out as 8:00am to 5:00pm.
    QTest::newRow("empty in/out day: a new block from 8 to 5") << Setup { "In/Out", false, false, "In Progress", true, "<blocks/>" } << "inOut"
                                                              << true << true << "8:00am" << "5:00pm" << "getEmployeeAssignmentInfo";
    // A missing blocks element counts as an empty day too. The Hours editor has no times, so both
    // texts are empty.
    QTest::newRow("empty day without blocks element") << Setup { "Hours", false, false, "In Progress", true, "" } << "hours" << true << true << ""
                                                      << "" << "getEmployeeAssignmentInfo";
    // The status alone takes away editing and adding, so no new block is begun and the empty list
    // is shown.
    QTest::newRow("empty day, submitted: the list") << Setup { "In/Out", false, false, "Submitted", true, "<blocks/>" } << "detail" << false
                                                    << false << "" << "" << "getEmployeeAssignmentInfo";
    // A simple day has one block, so it opens in that block's editor and nothing can be added. The
    // checkout keeps the form the server sent, 0:00am.
    QTest::newRow("simple day with its block: its editor")
        << Setup { "In/Out", true, true, "In Progress", true, DayFixture::block("9:00am", "0:00am", "0", "0", "0", "701", { "0", "0", "0" }, "", "", "data") }
        << "inOut" << true << false << "9:00am" << "0:00am" << "getEmployeeAssignmentInfo";
    // The status is written in lower case here and still allows editing, so its case must not
    // matter.
    QTest::newRow("typed day with blocks: the list") << Setup { "Hours", false, false, "in progress", true, DayFixture::blocks({ b("", "", "2", "30") }) }
                                                     << "detail" << true << true << "" << "" << "getEmployeeAssignmentInfo";
    // The status would allow editing, but a clock day also needs the assignment's block-editable
    // answer; the next row differs in that flag and in the case of the entry type.
    QTest::newRow("clock not block-editable") << Setup { "Clock", false, false, "In Progress", false, DayFixture::blocks({ b("9:00am", "") }) }
                                              << "detail" << false << false << "" << "" << "getEmployeeAssignmentInfo";
    QTest::newRow("clock block-editable") << Setup { "clock", false, false, "In Progress", true, DayFixture::blocks({ b("9:00am", "") }) } << "detail"
                                          << true << true << "" << "" << "getEmployeeAssignmentInfo";
    QTest::newRow("basic day") << Setup { "Basic", false, false, "In Progress", true, DayFixture::blocks({ b("", "") }) } << "detail" << true << true
                               << "" << "" << "basicTimesheetData";
}

void DayDetailPMTest::firstScreen()
{
    QFETCH(Setup, setup);
    QFETCH(QString, state);
    QFETCH(bool, canEdit);
    QFETCH(bool, canAdd);
    QFETCH(QString, timeIn);
    QFETCH(QString, timeOut);
    QFETCH(QString, firstRequest);
    f().start(setup);
    TimesheetDayDetailPM* pm = f().pm;
    QCOMPARE(pm->currentState(), state);
    QCOMPARE(pm->canEdit(), canEdit);
    QCOMPARE(pm->canAdd(), canAdd);
    QCOMPARE(pm->timeInText(), timeIn);
    QCOMPARE(pm->timeOutText(), timeOut);
    // Comparing the whole list also proves that opening the screen sends one request and no second
    // one.
    QCOMPARE(f().scripts(), QStringList { firstRequest + ".php" });
    // The opening assignment answer sets only the minute step and keeps the key.
    if (firstRequest == QLatin1String("getEmployeeAssignmentInfo")) {
        // 15 comes from assignmentStepIncrement in the scripted answer. That answer carries
        // key-info, yet the key stays the one set in start(); only the later reload after a save
        // takes it.
        QCOMPARE(pm->timeStepIncrement(), 15);
        QCOMPARE(f().app->authenticationKey(), QStringLiteral("key-0"));
        QVERIFY(!pm->firstLoad());
    }
    // An editable day's editor has its first field forward.
    if (canEdit && (state == "inOut" || state == "hours"))
        QCOMPARE(pm->currentField(), state == "inOut" ? QStringLiteral("editTimeIn") : QStringLiteral("workingHour"));
    // Adding is in progress just in the rows that opened on a new block. The simple day is in an
    // editor as well, but on a block the server already has.
    QCOMPARE(pm->doAdd(), state != "detail" && !setup.simpleTimesheet);
}

// Each row gives the day, the action, the script that must receive the save, the full ordered list
// of field names and a selection of values. The script follows the simple assignment flag: with it
// set the save goes to updateAdminEmployeeCheckin.php, otherwise to updateTimesheetDetail.php.
void DayDetailPMTest::saveFields_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVariantMap>("values");
    // Two blocks that differ in type and in which project position is filled, so a mix-up between
    // them shows in the names as well as in the values.
    const QString twoHours = DayFixture::blocks({ b("", "", "7", "5", "0", "701", { "12", "0", "0" }), b("", "", "1", "0", "3", "702", { "0", "40" }) });
    // Changing the note of the first block sends the whole day, the untouched second block
    // included.
    QTest::newRow("hours, typed") << Setup { "Hours", false, false, "In Progress", true, twoHours } << "note" << "updateTimesheetDetail.php"
                                  << common + QStringList { "timesheetdetailId" } + blockNames(0, true, { "1" }) + blockNames(1, true, { "2" })
                                  << QVariantMap { { "timesheetdetailId", "9001" }, { "block[0][employeecheckinHours]", "7" },
                                         { "block[0][employeecheckinMinutes]", "5" }, { "block[0][projectIds][1]", "12" },
                                         { "block[1][projectIds][2]", "40" }, { "block[1][employeecheckinType]", "3" },
                                         { "block[0][employeecheckinNote]", "saved note" }, { "block[1][employeecheckinId]", "702" } };
    // The deleted block is left out altogether and the remaining one moves up: block 702 is sent
    // as block[0], with its project still under position 2.
    QTest::newRow("hours, typed, first deleted: the rest renumbered")
        << Setup { "Hours", false, false, "In Progress", true, twoHours } << "delete0" << "updateTimesheetDetail.php"
        << common + QStringList { "timesheetdetailId" } + blockNames(0, true, { "2" }) << QVariantMap { { "block[0][employeecheckinId]", "702" } };
    // MIDNIGHT is replaced in each row by one way of writing the checkout.
    const QString inOut = DayFixture::blocks({ b("9:00am", "5:00pm"), b("6:00pm", "MIDNIGHT", "0", "0", "0", "702") });
    // As a checkout, midnight means the end of the day. Each of these forms must be sent as 24:00,
    // while the ordinary 5:00pm of the first block goes out as it is.
    for (const char* midnight : { "0:00", "0:00am", "12:00am", "12:00AM" }) {
        QTest::newRow(QByteArray("in/out, checkout ") + midnight) << Setup { "In/Out", false, false, "In Progress", true, QString(inOut).replace("MIDNIGHT", midnight) }
                                                                 << "note" << "updateTimesheetDetail.php"
                                                                 << common + QStringList { "timesheetdetailId" } + blockNames(0, false) + blockNames(1, false)
                                                                 << QVariantMap { { "block[0][employeecheckinOutDatetime]", "5:00pm" },
                                                                        { "block[1][employeecheckinOutDatetime]", "24:00" } };
    }
    // Guards the rewriting of 12:00am against catching 12:00pm as well.
    QTest::newRow("in/out, noon stays") << Setup { "In/Out", false, false, "In Progress", true, QString(inOut).replace("MIDNIGHT", "12:00pm") } << "note"
                                        << "updateTimesheetDetail.php" << common + QStringList { "timesheetdetailId" } + blockNames(0, false) + blockNames(1, false)
                                        << QVariantMap { { "block[1][employeecheckinOutDatetime]", "12:00pm" } };
    // The rewriting belongs to In/Out days; on a clock day the same 0:00 is sent as it came.
    QTest::newRow("clock, checkout 0:00 unchanged") << Setup { "Clock", false, false, "In Progress", true, QString(inOut).replace("MIDNIGHT", "0:00") }
                                                    << "note" << "updateTimesheetDetail.php"
                                                    << common + QStringList { "timesheetdetailId" } + blockNames(0, false) + blockNames(1, false)
                                                    << QVariantMap { { "block[1][employeecheckinOutDatetime]", "0:00" } };
    // Lunch of 1 hour and 15 minutes is sent as one number, 60 + 15 = 75.
    const QString simpleHours = DayFixture::block("", "", "7", "30", "0", "701", { "0", "0", "0" }, "1", "15", "data");
    QTest::newRow("hours, simple") << Setup { "Hours", true, true, "In Progress", true, simpleHours } << "ok" << "updateAdminEmployeeCheckin.php"
                                   << common + QStringList { "isDeleted", "assignmentId", "timezoneOffset", "hours", "minutes", "lunchMinutes", "date" }
                                   << QVariantMap { { "isDeleted", "false" }, { "assignmentId", "21" }, { "timezoneOffset", "300" }, { "hours", "7" },
                                          { "minutes", "30" }, { "lunchMinutes", "75" }, { "date", "2015-01-05" } };
    // Only the assignment is simple here, not the timesheet, so the day opens as a list with a row
    // to delete. The request names the day by its date and leaves out hours, minutes and lunch.
    QTest::newRow("hours, simple, deleted: only the day's date")
        << Setup { "Hours", true, false, "In Progress", true, DayFixture::blocks({ b("", "", "7", "30") }) } << "delete0" << "updateAdminEmployeeCheckin.php"
        << common + QStringList { "isDeleted", "assignmentId", "timezoneOffset", "date" } << QVariantMap { { "isDeleted", "true" }, { "date", "2015-01-05" } };
    // The midnight rule holds for the simple save too, so 12:00am becomes 24:00. Lunch hours are
    // empty and count as nothing, which leaves 30 minutes.
    QTest::newRow("in/out, simple") << Setup { "In/Out", true, true, "In Progress", true,
        DayFixture::block("8:00am", "12:00am", "0", "0", "0", "701", { "0", "0", "0" }, "", "30", "data") }
                                    << "ok" << "updateAdminEmployeeCheckin.php"
                                    << common + QStringList { "isDeleted", "assignmentId", "timezoneOffset", "checkin", "checkout", "lunchMinutes", "date" }
                                    << QVariantMap { { "checkin", "8:00am" }, { "checkout", "24:00" }, { "lunchMinutes", "30" } };
    // The three figures are the ones basicTimesheetData returned for the 5th and go back in the
    // same hours.minutes form. The timesheet id 555 comes from the timesheet record given at
    // opening.
    QTest::newRow("basic") << Setup { "Basic", false, false, "In Progress", true, DayFixture::blocks({ b("", "") }) } << "ok" << "updateTimesheetDetail.php"
                           << common + QStringList { "assignmentId", "timezoneOffset", "date", "regular", "overtime", "doubletime", "timesheetId" }
                           << QVariantMap { { "date", "2015-01-05" }, { "regular", "7.45" }, { "overtime", "0.0" }, { "doubletime", "1.5" },
                                  { "timesheetId", "555" } };
    // The same fields as the row before go to the other script.
    QTest::newRow("basic, simple assignment") << Setup { "Basic", true, false, "In Progress", true, DayFixture::blocks({ b("", "") }) } << "ok"
                                              << "updateAdminEmployeeCheckin.php"
                                              << common + QStringList { "assignmentId", "timezoneOffset", "date", "regular", "overtime", "doubletime", "timesheetId" }
                                              << QVariantMap { { "regular", "7.45" } };
    // An entry type the save has no fields for still sends its request, with no detail id and no
    // blocks.
    QTest::newRow("other entry type: credentials alone") << Setup { "Daily", false, false, "In Progress", true, DayFixture::blocks({ b("9:00am", "5:00pm") }) }
                                                         << "note" << "updateTimesheetDetail.php" << common << QVariantMap {};
}

void DayDetailPMTest::saveFields()
{
    QFETCH(Setup, setup);
    QFETCH(QString, action);
    QFETCH(QString, script);
    QFETCH(QStringList, names);
    QFETCH(QVariantMap, values);
    f().start(setup);
    TimesheetDayDetailPM* pm = f().pm;
    // Read before the save, because the reload after it replaces the application's key and the
    // request has to be compared with the one in force when it was sent.
    const QString key = f().app->authenticationKey();
    if (action == "note") {
        pm->saveNote(pm->blockAt(0), QStringLiteral("saved note"));
    } else if (action == "delete0") {
        // Deleting only asks at first; nothing is sent until the alert is confirmed with doOK().
        pm->doDeleteRow(0);
        QVERIFY(f().app->alert()->confirmPopup());
        QCOMPARE(f().app->alert()->msg(), QStringLiteral("Are you sure you wish to delete this block of time?"));
        QCOMPARE(f().app->alert()->msgTitle(), QStringLiteral("Delete Time Block"));
        f().app->alert()->doOK();
    } else {
        // Simple days are in their editor already, while a day shown as a list needs its first row
        // opened before OK can save it.
        if (pm->currentState() == "detail")
            pm->doEditRow(0);
        pm->doOk();
    }
    // The save and the reload that follows both have to finish; lastSave() then looks past the
    // reload requests.
    f().settle();
    const RecordedRequest save = f().lastSave();
    QCOMPARE(save.script(), script);
    // Comparing the complete list also catches a field too many, which checking single values
    // would miss.
    QCOMPARE(save.fields.names(), names);
    QCOMPARE(save.fields.value("authenticationKey"), key);
    QCOMPARE(save.fields.value("username"), QStringLiteral("jordan"));
    QCOMPARE(save.fields.value("password"), QStringLiteral("demo"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(save.fields.value(it.key()), it.value().toString());
}

// Follows a basic day through opening, save and reload, and uses the keys to prove the order: a
// request that carries key-info can only have been built after the assignment answer was taken in.
void DayDetailPMTest::loadingRequestsKeepTheirFields()
{
    f().start({ "Basic", false, false, "In Progress", true, DayFixture::blocks({ b("", "") }) });
    const RecordedRequest basic = f().sent("basicTimesheetData").value(0);
    QCOMPARE(basic.fields.names(), (QStringList { "timesheetId", "authenticationKey", "isMobileApp" }));
    QCOMPARE(basic.fields.value("timesheetId"), QStringLiteral("555"));
    // The hours answer's key is not taken.
    QCOMPARE(f().app->authenticationKey(), QStringLiteral("key-0"));
    // The answer 7.45 means 7 hours and 45 minutes, not 7.45 hours.
    QCOMPARE(f().pm->basicRegularText(), QStringLiteral("7:45"));

    f().pm->doEditRow(0);
    f().pm->doOk();
    f().settle();
    // After the save: the assignment (key taken), then the day again without isMobileApp.
    QCOMPARE(f().scripts(), (QStringList { "basicTimesheetData.php", "updateTimesheetDetail.php", "getEmployeeAssignmentInfo.php", "getTimesheetDay.php" }));
    QCOMPARE(f().sent("getEmployeeAssignmentInfo").value(0).fields.names(), QStringList { "assignmentId" } + common + QStringList { "isMobileApp" });
    const RecordedRequest day = f().sent("getTimesheetDay").value(0);
    QCOMPARE(day.fields.names(), common + QStringList { "timesheetdetailId" });
    // The assignment answer arrived between the save and this request, so its key is used here;
    // the day's own answer then brings key-day.
    QCOMPARE(day.fields.value("authenticationKey"), QStringLiteral("key-info"));
    QCOMPARE(day.fields.value("timesheetdetailId"), QStringLiteral("9001"));
    QCOMPARE(f().app->authenticationKey(), QStringLiteral("key-day"));
    QCOMPARE(f().pm->currentState(), QStringLiteral("detail"));
}

// The part after the point is read as a whole number of minutes: 7.45 is 7 hours 45 minutes, and
// 1.5 is 1 hour 5 minutes, not 1 hour 30. The entries of 1.1 for the 4th and 2.2 for the repeated
// 5th must not show up.
void DayDetailPMTest::basicAnswerTakesTheFirstMatchingDay()
{
    f().start({ "Basic", false, false, "In Progress", true, DayFixture::blocks({ b("", "") }) });
    const DaySave::BasicHours h = f().pm->basicHours();
    QCOMPARE((QList<int> { h.regularHours, h.regularMinutes, h.overtimeHours, h.overtimeMinutes, h.doubletimeHours, h.doubletimeMinutes }),
        (QList<int> { 7, 45, 0, 0, 1, 5 }));
}

void DayDetailPMTest::failedOpeningAnswerLeavesLaterSavesWhole_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("simple");
    QTest::newRow("refused, typed") << "refused" << false;
    QTest::newRow("transport fault, typed") << "fault" << false;
    QTest::newRow("refused, simple") << "refused" << true;
}

void DayDetailPMTest::failedOpeningAnswerLeavesLaterSavesWhole()
{
    QFETCH(QString, opening);
    QFETCH(bool, simple);
    if (opening == "refused")
        f().answers["getEmployeeAssignmentInfo.php"] = DayFixture::refused;
    else
        f().faultOnce.insert("getEmployeeAssignmentInfo.php");
    // A simple day needs a data element even when it is empty, and its block has no id yet; the
    // typed day starts with no block at all.
    const QString data = simple ? DayFixture::block("", "", "", "", "0", "", { "0", "0", "0" }, "", "", "data") : "<blocks/>";
    f().start({ "Hours", simple, simple, "In Progress", true, data });
    TimesheetDayDetailPM* pm = f().pm;
    // The first load must count as done by now. Were it still pending, the assignment answer after
    // the save would be taken for the opening one and the day would not be reloaded.
    QVERIFY(!pm->firstLoad());
    f().closeAlert();
    QCOMPARE(pm->currentState(), QStringLiteral("hours"));
    // From here on the server gives a good assignment answer and a day that holds the saved block
    // under id 801.
    f().answers["getEmployeeAssignmentInfo.php"] = DayFixture::assignmentInfo(simple, true);
    f().answers["getTimesheetDay.php"] = DayFixture::dayAnswer(simple ? DayFixture::block("", "", "3", "0", "0", "801", { "0", "0", "0" }, "", "", "data")
                                                                      : DayFixture::blocks({ b("", "", "3", "0", "0", "801") }));
    // No field is touched first, because the editor of an editable day opens with workingHour
    // forward.
    pm->durationChanged(3, 0);
    pm->doOk();
    f().settle();
    // A simple day has no list to return to, so the screen closes after the save and hands its
    // result down.
    if (simple) {
        QTRY_VERIFY(f().handedBack.has_value());
        return;
    }
    // The later assignment answer counts as one: back on the list, with the day reloaded.
    QCOMPARE(pm->currentState(), QStringLiteral("detail"));
    QCOMPARE(f().sent("getTimesheetDay").size(), 1);
    QCOMPARE(pm->dp().size(), 1);
    // A note then saves the one block the server holds, not the new block again.
    pm->saveNote(pm->blockAt(0), QStringLiteral("x"));
    f().settle();
    // The id 801 can only have come from the reloaded day. A second block in the request would
    // mean that the typed one was still kept beside the server's copy.
    QCOMPARE(f().lastSave().fields.value("block[0][employeecheckinId]"), QStringLiteral("801"));
    QVERIFY(!f().lastSave().fields.contains("block[1][employeecheckinId]"));
}

void DayDetailPMTest::refusedSaveKeepsTheTypedBlock_data()
{
    QTest::addColumn<bool>("newBlock");
    QTest::newRow("edited block: in place of the server's") << false;
    QTest::newRow("new block: appended once") << true;
}

// After a refusal the presenter reads the day again, and two versions meet: the server's blocks
// and the one still open in the editor. The test checks that the list takes the former, the editor
// keeps the latter, and the next save joins them without losing or doubling a block.
void DayDetailPMTest::refusedSaveKeepsTheTypedBlock()
{
    QFETCH(bool, newBlock);
    f().start({ "In/Out", false, false, "In Progress", true, DayFixture::blocks({ b("9:00am", "5:00pm", "0", "0", "0", "701"), b("6:00pm", "7:00pm", "0", "0", "0", "702") }) });
    TimesheetDayDetailPM* pm = f().pm;
    if (newBlock)
        pm->doAddNewEntry();
    else
        pm->doEditRow(0);
    // A picker change goes to the field that is forward, so the time out has to be touched before
    // timeChanged() is called.
    pm->touchField(QStringLiteral("editTimeOut"));
    pm->timeChanged(4, 0, QStringLiteral("am"));
    const QString editor = pm->currentState();
    f().answers["updateTimesheetDetail.php"] = DayFixture::refused;
    // Meanwhile the server's day changed: the first block now ends at 4:30pm.
    f().answers["getTimesheetDay.php"]
        = DayFixture::dayAnswer(DayFixture::blocks({ b("9:00am", "4:30pm", "0", "0", "0", "701"), b("6:00pm", "7:00pm", "0", "0", "0", "702") }), "key-reloaded");
    pm->doOk();
    f().settle();
    QCOMPARE(f().app->alert()->msg(), QStringLiteral("The time out is before the time in."));
    QCOMPARE(f().app->alert()->msgTitle(), QStringLiteral("Error!"));
    QCOMPARE(f().sent("getTimesheetDay").size(), 1);
    QCOMPARE(f().app->authenticationKey(), QStringLiteral("key-reloaded"));
    // The editor stays open with what was typed; the list shows the server's day.
    QCOMPARE(pm->currentState(), editor);
    QVERIFY(pm->editing());
    QCOMPARE(pm->timeOutText(), QStringLiteral("4:00am"));
    // Two rows in both cases: a new block that was refused is not put into the list.
    QCOMPARE(pm->dp().size(), 2);
    QCOMPARE(pm->dp().value(0).childText("checkout"), QStringLiteral("4:30pm"));
    f().closeAlert();

    // The typed block is mended and sent again, with the server's other blocks around it.
    pm->touchField(QStringLiteral("editTimeOut"));
    pm->timeChanged(5, 15, QStringLiteral("pm"));
    f().answers["updateTimesheetDetail.php"] = DayFixture::okay;
    pm->doOk();
    f().settle();
    const RecordedRequest save = f().sent("updateTimesheetDetail").last();
    if (newBlock) {
        // The first block goes out as reloaded, with 4:30pm. The typed block follows the server's
        // two as block[2] and has an empty id, since the server has not stored it.
        QCOMPARE(save.fields.value("block[0][employeecheckinOutDatetime]"), QStringLiteral("4:30pm"));
        QCOMPARE(save.fields.value("block[1][employeecheckinId]"), QStringLiteral("702"));
        QCOMPARE(save.fields.value("block[2][employeecheckinOutDatetime]"), QStringLiteral("5:15pm"));
        QCOMPARE(save.fields.value("block[2][employeecheckinId]"), QString());
        QVERIFY(!save.fields.contains("block[3][employeecheckinId]"));
    } else {
        // The edited block takes the place of the server's version under the same id 701, so the
        // reloaded 4:30pm is replaced by 5:15pm.
        QCOMPARE(save.fields.value("block[0][employeecheckinOutDatetime]"), QStringLiteral("5:15pm"));
        QCOMPARE(save.fields.value("block[0][employeecheckinId]"), QStringLiteral("701"));
        QCOMPARE(save.fields.value("block[1][employeecheckinId]"), QStringLiteral("702"));
        QVERIFY(!save.fields.contains("block[2][employeecheckinId]"));
    }
}

// A save that gets no answer leaves the editor as typed, and repeating it must not add a second
// copy of the new block.
void DayDetailPMTest::transportFaultKeepsTheEditor()
{
    f().start({ "In/Out", false, false, "In Progress", true, "<blocks/>" });
    TimesheetDayDetailPM* pm = f().pm;
    QCOMPARE(pm->currentState(), QStringLiteral("inOut"));
    // The new block starts at 8:00am with the time in forward, so this moves it to 7:15am.
    pm->timeChanged(7, 15, QStringLiteral("am"));
    // Used up by the first save, so the second OK gets the normal okay answer.
    f().faultOnce.insert("updateTimesheetDetail.php");
    pm->doOk();
    f().settle();
    QCOMPARE(f().app->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    f().closeAlert();
    QCOMPARE(pm->currentState(), QStringLiteral("inOut"));
    QCOMPARE(pm->timeInText(), QStringLiteral("7:15am"));
    // OK again sends the same one block.
    pm->doOk();
    f().settle();
    const QList<RecordedRequest> saves = f().sent("updateTimesheetDetail");
    QCOMPARE(saves.size(), 2);
    // Equal names in equal order mean the same number of blocks as in the first attempt.
    QCOMPARE(saves.last().fields.names(), saves.first().fields.names());
    QCOMPARE(saves.last().fields.value("block[0][employeecheckinInDatetime]"), QStringLiteral("7:15am"));
    QVERIFY(!saves.last().fields.contains("block[1][employeecheckinId]"));
    QCOMPARE(pm->currentState(), QStringLiteral("detail"));
}

void DayDetailPMTest::deletionIsSentOnce_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::newRow("refused") << "refused";
    QTest::newRow("transport fault") << "fault";
    QTest::newRow("saved") << "okay";
}

// A deletion goes out with the request that was confirmed and must not linger: whatever the
// outcome, the mark is gone afterwards and the next save sends both blocks. The scripted day still
// holds both of them, even in the saved row, so two rows are expected each time.
void DayDetailPMTest::deletionIsSentOnce()
{
    QFETCH(QString, outcome);
    const QString day = DayFixture::blocks({ b("", "", "7", "30", "0", "701"), b("", "", "1", "0", "0", "702") });
    f().start({ "Hours", false, false, "In Progress", true, day });
    TimesheetDayDetailPM* pm = f().pm;
    if (outcome == "refused")
        f().answers["updateTimesheetDetail.php"] = DayFixture::refused;
    else if (outcome == "fault")
        f().faultOnce.insert("updateTimesheetDetail.php");
    pm->doDeleteRow(0);
    f().app->alert()->doOK();
    f().settle();
    QVERIFY(!pm->deleteTimeBlock());
    // Block 701 was left out of the request, so 702 moved up to index 0.
    QCOMPARE(f().lastSave().fields.value("block[0][employeecheckinId]"), QStringLiteral("702"));
    f().closeAlert();
    // The server's day again, or after a fault the block back in the list, as the server still has it.
    QCOMPARE(pm->dp().size(), 2);
    // The record itself must be free of the mark too; otherwise the next save would leave the
    // block out again.
    QCOMPARE(pm->dp().first().childText("deleted"), QString());
    f().answers["updateTimesheetDetail.php"] = DayFixture::okay;
    pm->saveNote(pm->blockAt(0), QStringLiteral("later"));
    f().settle();
    // The later note save brings 701 back to index 0 and 702 to index 1, which shows that the
    // deletion was not repeated.
    QCOMPARE(f().lastSave().fields.value("block[0][employeecheckinId]"), QStringLiteral("701"));
    QCOMPARE(f().lastSave().fields.value("block[1][employeecheckinId]"), QStringLiteral("702"));
}

// A clock day whose assignment is not block-editable shows its block, but touching a field brings
// nothing forward and deleting does not even ask. OK still sends the day, and the values must be
// those that were loaded.
void DayDetailPMTest::dayThatCannotBeEditedIsSentUnchanged()
{
    f().start({ "Clock", true, true, "In Progress", false,
        DayFixture::block("9:00am", "", "0", "0", "0", "701", { "0", "0", "0" }, "", "", "data") });
    TimesheetDayDetailPM* pm = f().pm;
    QVERIFY(!pm->canEdit());
    QCOMPARE(pm->currentState(), QStringLiteral("clocks"));
    QCOMPARE(pm->timeOutText(), QString());
    pm->touchField(QStringLiteral("editTimeOut"));
    QCOMPARE(pm->currentField(), QString());
    pm->doDeleteRow(0);
    QVERIFY(!f().app->alert()->isOpen());
    pm->doOk();
    f().settle();
    QCOMPARE(f().lastSave().fields.value("checkin"), QStringLiteral("9:00am"));
    // The open checkout goes out empty and is not filled with a default. Null and empty strings
    // compare as equal here.
    QCOMPARE(f().lastSave().fields.value("checkout"), QString());
}

// The rows cover the ways of leaving the screen: back from the list, Cancel where there is no list
// to return to, and the closing that follows a simple save.
void DayDetailPMTest::closingHandsBackTheDay_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("how");
    QTest::newRow("back in the list") << Setup { "Hours", false, false, "In Progress", true, DayFixture::blocks({ b("", "", "2", "0") }) } << "back";
    QTest::newRow("cancel on a simple day") << Setup { "Hours", true, true, "In Progress", true,
        DayFixture::block("", "", "2", "0", "0", "701", { "0", "0", "0" }, "", "", "data") } << "cancel";
    QTest::newRow("cancel with no block") << Setup { "Hours", false, false, "In Progress", true, "<blocks/>" } << "cancel";
    QTest::newRow("after a simple save") << Setup { "Hours", true, true, "In Progress", true,
        DayFixture::block("", "", "2", "0", "0", "701", { "0", "0", "0" }, "", "", "data") } << "ok";
}

// The view below receives three values in a fixed order: the name of the edit view, the day's
// blocks and the assignment information.
void DayDetailPMTest::closingHandsBackTheDay()
{
    QFETCH(Setup, setup);
    QFETCH(QString, how);
    f().start(setup);
    TimesheetDayDetailPM* pm = f().pm;
    if (how == "back") {
        // Goes through the view stack and not through the presenter, so the result has to be
        // handed over on this road as well.
        f().app->viewStack()->back();
    } else if (how == "cancel") {
        pm->doCancel();
    } else {
        pm->durationChanged(3, 15);
        pm->doOk();
        f().settle();
        QCOMPARE(f().lastSave().fields.value("hours"), QStringLiteral("3"));
    }
    // The closing may come some event loop turns later, so this waits for the result.
    QTRY_VERIFY(f().handedBack.has_value());
    const QVariantList list = f().handedBack->toList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).toString(), AppConstants::EDIT_TIME_VIEW);
    // Rows with a block of 2 hours contain 2</hours> and must hand back one record. The empty day
    // hands back none, so the new block begun on it is dropped by Cancel.
    QCOMPARE(list.at(1).value<XmlRecordList>().size(), setup.blocks.contains("2</hours>") ? 1 : 0);
    // The latest assignment information: after a save, the one the save's reload brought.
    QCOMPARE(list.at(2).value<XmlRecord>().childText("authenticationKey"), how == "ok" ? QStringLiteral("key-info") : QStringLiteral("key-home"));
    // Only the recording view is left, so the screen was removed once and nothing below it was
    // popped.
    QCOMPARE(f().app->viewStack()->depth(), 1);
}

// Moves through the editor's fields in turn. Touching a field brings up its picker, loaded from
// the block, and each change must reach the field that is forward and no other one.
void DayDetailPMTest::editorFieldsWriteTheBlock()
{
    f().start({ "In/Out", false, false, "In Progress", true, DayFixture::blocks({ b("9:00am", "0:00am", "0", "0", "0", "701", { "0", "0", "0" }) }) });
    TimesheetDayDetailPM* pm = f().pm;
    pm->doEditRow(0);
    QCOMPARE(pm->timeOutText(), QStringLiteral("0:00am"));
    pm->touchField(QStringLiteral("editTimeOut"));
    // Loading the time picker writes the time back in its form.
    QCOMPARE(pm->timeOutText(), QStringLiteral("12:00am"));
    QCOMPARE(pm->pickerCaption(), QStringLiteral("Set Time Out"));
    QVERIFY(pm->showSelectTime());
    pm->touchField(QStringLiteral("lunchTime"));
    QVERIFY(pm->showSelectHour());
    // The block has no lunch, so the duration picker starts at 0.
    QCOMPARE(pm->pickerHour(), 0);
    pm->durationChanged(0, 45);
    QCOMPARE(pm->lunchText(), QStringLiteral("0:45"));
    pm->touchField(QStringLiteral("hourTypeInput"));
    QVERIFY(pm->showSelectList());
    QCOMPARE(pm->pickerListRole(), QStringLiteral("type"));
    // The block's type 0 is Normal, the first entry of the scripted hour types. Row 1 is Overtime
    // with id 3, and it is the id, not the row, that the save sends.
    QCOMPARE(pm->pickerListRow(), 0);
    pm->listChosen(1);
    QCOMPARE(pm->selectedHoursTypeName(), QStringLiteral("Overtime"));
    pm->touchField(QStringLiteral("projectInput2"));
    QCOMPARE(pm->pickerCaption(), QStringLiteral("Set Project 2"));
    // No project is set, so no row is selected. The second field offers the projects of the second
    // category, where row 0 is Acme with id 40.
    QCOMPARE(pm->pickerListRow(), -1);
    pm->listChosen(0);
    QCOMPARE(pm->selectedProjectName2(), QStringLiteral("Acme"));
    QCOMPARE(pm->selectedProjectName(), QStringLiteral("None"));
    pm->doOk();
    f().settle();
    const RecordedRequest save = f().lastSave();
    // The picker had rewritten the time as 12:00am; the save turns that into 24:00.
    QCOMPARE(save.fields.value("block[0][employeecheckinOutDatetime]"), QStringLiteral("24:00"));
    QCOMPARE(save.fields.value("block[0][employeecheckinType]"), QStringLiteral("3"));
    QCOMPARE(save.fields.value("block[0][projectIds][2]"), QStringLiteral("40"));
    // The first project stayed at None, so its field is missing from the request and not sent as
    // 0.
    QVERIFY(!save.fields.contains("block[0][projectIds][1]"));
}

// A single block can arrive without a surrounding blocks element. It must count as a row of the
// list, and a new block must join it in the save without replacing it.
void DayDetailPMTest::blockAddedBesideTheDaysOneBlock()
{
    // A typed day whose answer holds its one block as a data element.
    f().start({ "Hours", false, false, "In Progress", true, DayFixture::block("", "", "7", "30", "0", "701", { "0", "0", "0" }, "", "", "data") });
    TimesheetDayDetailPM* pm = f().pm;
    QCOMPARE(pm->currentState(), QStringLiteral("detail"));
    QCOMPARE(pm->dp().size(), 1);
    pm->doAddNewEntry();
    pm->touchField(QStringLiteral("workingHour"));
    pm->durationChanged(2, 15);
    pm->doOk();
    f().settle();
    const RecordedRequest save = f().lastSave();
    QCOMPARE(save.fields.value("block[0][employeecheckinId]"), QStringLiteral("701"));
    QCOMPARE(save.fields.value("block[0][employeecheckinHours]"), QStringLiteral("7"));
    // The empty id marks the block as new, while the loaded one keeps 701 and its 7 hours.
    QCOMPARE(save.fields.value("block[1][employeecheckinId]"), QString());
    QCOMPARE(save.fields.value("block[1][employeecheckinHours]"), QStringLiteral("2"));
    QCOMPARE(save.fields.value("block[1][employeecheckinMinutes]"), QStringLiteral("15"));
    QVERIFY(!save.fields.contains("block[2][employeecheckinId]"));
}

// A typed In/Out day of one morning block, with a new 1:00pm-5:00pm block typed in the editor.
TimesheetDayDetailPM* DayDetailPMTest::startWithANewAfternoonBlock()
{
    // The morning block has the id 701 and the typed one has none, so a later id of 702 can only
    // have come from a reloaded day.
    f().start({ "In/Out", false, false, "In Progress", true, DayFixture::blocks({ b("9:00am", "12:00pm") }) });
    TimesheetDayDetailPM* pm = f().pm;
    pm->doAddNewEntry();
    pm->touchField(QStringLiteral("editTimeIn"));
    pm->timeChanged(1, 0, QStringLiteral("pm"));
    pm->touchField(QStringLiteral("editTimeOut"));
    pm->timeChanged(5, 0, QStringLiteral("pm"));
    return pm;
}

void DayDetailPMTest::faultOnASaveRereadsAndAdoptsTheSavedBlock_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("the server saved it") << true;
    QTest::newRow("the server did not") << false;
}

// After a fault the presenter cannot know whether the save arrived, so it reads the day again. If
// that day holds a block with the typed times, the open editor takes over its id and the next OK
// updates it; if not, the block stays new. Without this a second OK could store the same afternoon
// twice.
void DayDetailPMTest::faultOnASaveRereadsAndAdoptsTheSavedBlock()
{
    QFETCH(bool, saved);
    TimesheetDayDetailPM* pm = startWithANewAfternoonBlock();
    const QString state = pm->currentState();
    f().faultOnce.insert("updateTimesheetDetail.php");
    QStringList blocks { b("9:00am", "12:00pm") };
    // The same 1:00pm to 5:00pm as typed, now with the id 702.
    if (saved)
        blocks << b("1:00pm", "5:00pm", "0", "0", "0", "702");
    f().answers["getTimesheetDay.php"] = DayFixture::dayAnswer(DayFixture::blocks(blocks));
    // Set up before OK, so that a message sent during the reread is counted.
    QSignalSpy snackbar(f().app.get(), &VornixMobileApp::snackbarRequested);
    pm->doOk();
    QTRY_VERIFY(f().app->alert()->isOpen());
    // Gives a read that started too early the chance to show itself before the busy check.
    QCoreApplication::processEvents();
    QVERIFY(!f().app->isBusy()); // nothing is read while the alert is up
    f().closeAlert();
    // Closing the alert is what sets off the reread, exactly one.
    QTRY_COMPARE(f().sent("getTimesheetDay").size(), 1);
    f().settle();
    // The editor stays open with what was typed; the list shows the server's day.
    QCOMPARE(pm->currentState(), state);
    QCOMPARE(pm->timeInText(), QStringLiteral("1:00pm"));
    QCOMPARE(pm->dp().size(), saved ? 2 : 1);
    // The user is told only if the block was found on the server.
    QCOMPARE(snackbar.size(), saved ? 1 : 0);
    pm->doOk();
    f().settle();
    const RecordedRequest again = f().lastSave();
    QCOMPARE(f().sent("updateTimesheetDetail").size(), 2);
    QCOMPARE(again.fields.value("block[1][employeecheckinInDatetime]"), QStringLiteral("1:00pm"));
    // The typed block is second in both rows; only its id differs, 702 when it was adopted and
    // empty when it is still to be created.
    QCOMPARE(again.fields.value("block[1][employeecheckinId]"), saved ? QStringLiteral("702") : QString());
    QVERIFY(!again.fields.contains("block[2][employeecheckinId]"));
}

// Both the save and the reread after it fail. The presenter then offers a retry and does not go on
// reading by itself, and the retry repeats the read alone, never the save.
void DayDetailPMTest::failedRereadOffersTryAgain()
{
    TimesheetDayDetailPM* pm = startWithANewAfternoonBlock();
    const QString state = pm->currentState();
    f().faultOnce.insert("updateTimesheetDetail.php");
    f().faultOnce.insert("getTimesheetDay.php");
    f().answers["getTimesheetDay.php"]
        = DayFixture::dayAnswer(DayFixture::blocks({ b("9:00am", "12:00pm"), b("1:00pm", "5:00pm", "0", "0", "0", "702") }));
    pm->doOk();
    QTRY_VERIFY(f().app->alert()->isOpen());
    f().closeAlert();
    // The first closing starts the reread, whose fault brings up the offer and a second alert, so
    // the alert is waited for and closed twice.
    QTRY_VERIFY(pm->rereadRetry()->offered());
    QTRY_VERIFY(f().app->alert()->isOpen());
    f().closeAlert();
    f().settle();
    // One failed read, none after it; the editor as typed.
    QCOMPARE(f().sent("getTimesheetDay").size(), 1);
    QCOMPARE(pm->currentState(), state);
    QCOMPARE(pm->timeInText(), QStringLiteral("1:00pm"));

    // Both faults are used up, so this read gets the day with the saved block in it.
    pm->rereadRetry()->retry();
    QTRY_VERIFY(!pm->rereadRetry()->offered());
    f().settle();
    QCOMPARE(f().sent("getTimesheetDay").size(), 2);
    // Still the one save from the first OK.
    QCOMPARE(f().sent("updateTimesheetDetail").size(), 1);
    QCOMPARE(pm->currentState(), state);
    QCOMPARE(pm->timeInText(), QStringLiteral("1:00pm"));
    QCOMPARE(pm->dp().size(), 2);
    pm->doOk();
    f().settle();
    // The id was adopted from the retried read just as it would have been from the first one.
    QCOMPARE(f().lastSave().fields.value("block[1][employeecheckinId]"), QStringLiteral("702"));
}

// In both rows the assignment read fails: once as part of the reload after a good save, once as
// the request that Cancel sends.
void DayDetailPMTest::faultAfterASaveShowsTheReloadedList_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("the read after OK") << false;
    QTest::newRow("the read Cancel sends") << true;
}

void DayDetailPMTest::faultAfterASaveShowsTheReloadedList()
{
    QFETCH(bool, cancel);
    TimesheetDayDetailPM* pm = startWithANewAfternoonBlock();
    // Queued after the opening request was answered, so it hits the next assignment read.
    f().faultOnce.insert("getEmployeeAssignmentInfo.php");
    // The saved day as the server now has it: the new block has its id.
    f().answers["getTimesheetDay.php"] = DayFixture::dayAnswer(DayFixture::blocks({ b("9:00am", "12:00pm"), b("1:00pm", "5:00pm", "0", "0", "0", "702") }));
    if (cancel)
        pm->doCancel();
    else
        pm->doOk();
    QTRY_VERIFY(f().app->alert()->isOpen());
    QCOMPARE(f().app->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    // The alert is left open here, and the day is read all the same. This differs from a fault on
    // the save itself, where the reread waits for the alert to close.
    f().settle();
    // The editor must be closed by now. Left open, it would still hold the new block without an id
    // next to the server's copy.
    QCOMPARE(pm->currentState(), QStringLiteral("detail"));
    QVERIFY(!pm->editing());
    QCOMPARE(f().sent("getTimesheetDay").size(), 1);
    QCOMPARE(pm->dp().size(), 2);
    QCOMPARE(pm->dp().value(1).childText("employeecheckinId"), QStringLiteral("702"));
    // A second OK updates the saved block by its id instead of creating it again.
    f().closeAlert();
    // Sent from the list, with no row opened, so the blocks in the request are those of the
    // reloaded day.
    pm->doOk();
    f().settle();
    const RecordedRequest again = f().lastSave();
    QCOMPARE(again.fields.value("block[1][employeecheckinId]"), QStringLiteral("702"));
    QVERIFY(!again.fields.contains("block[2][employeecheckinId]"));
    // The day screen is still above the recording view, so neither the fault nor the second OK
    // closed it.
    QCOMPARE(f().app->viewStack()->depth(), 2);
}

// Runs the tests on a QCoreApplication, since the presenter needs an event loop but no windows.
// The include after it is needed because a Q_OBJECT class defined in a .cpp file has its generated
// code compiled in here.
QTEST_GUILESS_MAIN(DayDetailPMTest)
#include "tst_daydetailpm.moc"
