/*
 * Replays short scripts of popup actions against ClockInChoice and a real employee home on the
 * scripted server, then compares the popup's state with what the presenter holds and what was
 * sent. rules_data() supplies the two lists the home is loaded with, the actions and the expected
 * results; rules() plays the part of the view, keeping the spinner's row and passing on its turns.
 * Names shown and projects held are compared separately, because reopening clears the first and
 * keeps the second.
 */
#include "EmployeeFixture.h"
#include "employee/ClockInChoice.h"

// The clock-in popup's rules: steps, which input the spinner serves, what a turn of the spinner
// stores, what is shown, and what OK clocks in with.
class ClockInChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row, so the app and server of one row are gone before the next starts.
    void cleanup() { m.reset(); }
    void rules_data();
    void rules();

private:
    std::unique_ptr<EmployeeFixture> m;
};

namespace {
// rules() uses this text and kTwoHourTypes as search strings in assignment-clock.xml, so both must
// match that file byte for byte, line break included. A mismatch would leave the file's own lists
// in place without an error, and the row would run on the wrong data.
const QByteArray kOneCategory = "<categories><category><name>Site</name><projects><project><projectId>301</projectId><projectName>North Gate</projectName></project>\n"
                                "<project><projectId>302</projectId><projectName>Lobby</projectName></project></projects></category></categories>";
const QByteArray kTwoCategories = "<categories><category><name>Site</name><projects><project><projectId>301</projectId><projectName>North Gate</projectName></project>"
                                  "<project><projectId>302</projectId><projectName>Lobby</projectName></project></projects></category>"
                                  "<category><name>Task</name><projects><project><projectId>401</projectId><projectName>Patrol</projectName></project>"
                                  "<project><projectId>402</projectId><projectName>Desk</projectName></project></projects></category></categories>";
const QByteArray kTwoHourTypes = "<hourTypes><hourType><id>0</id><type>Normal</type></hourType><hourType><id>7</id><type>Overtime</type></hourType></hourTypes>";
const QByteArray kNormalOnly = "<hourTypes><hourType><id>0</id><type>Normal</type></hourType></hourTypes>";
}

void ClockInChoiceTest::rules_data()
{
    // Actions, one per string: "next", "back", "edit K" (a tap on input K, then the spinner is put
    // where the choice says), "turn R" (the spinner turned to row R), "close", "open", "ok H"
    // (OK with hour-type row H).
    QTest::addColumn<QByteArray>("categories");
    QTest::addColumn<QByteArray>("hourTypes");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("editing");
    QTest::addColumn<QString>("editLbl");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("chosen");
    // The hour type and projects sent by OK; empty when nothing was sent.
    QTest::addColumn<QStringList>("sent");

    // The three places stand for project inputs 1 to 3: here the name shown when nothing is
    // picked, below it the project id held.
    const QStringList none { "None", "None", "None" };
    const QStringList noChoice { "", "", "" };
    QTest::newRow("opens on the hour types") << kOneCategory << kTwoHourTypes << QStringList {} << "hourType" << 0 << "Set Project" << none << noChoice
                                             << QStringList {};
    QTest::newRow("only Normal opens on the projects")
        << kOneCategory << kNormalOnly << QStringList {} << "project" << 0 << "Set Project" << none << noChoice << QStringList {};
    QTest::newRow("only Normal has no way back")
        << kOneCategory << kNormalOnly << QStringList { "back" } << "project" << 0 << "Set Project" << none << noChoice << QStringList {};
    // Going back leaves input 1 being edited and its row 1, project 302, stored; nothing is sent
    // before OK.
    QTest::newRow("next and back change no choice") << kOneCategory << kTwoHourTypes << QStringList { "next", "edit 1", "turn 1", "back" } << "hourType"
                                                    << 1 << "Set Project" << QStringList { "Lobby", "None", "None" } << QStringList { "302", "", "" }
                                                    << QStringList {};
    // The hour type comes from the row given to OK: row 1 is id 7. Editing has ended by then,
    // hence 0.
    QTest::newRow("an input opened but never turned stores nothing")
        << kOneCategory << kTwoHourTypes << QStringList { "next", "edit 1", "ok 1" } << "project" << 0 << "Set Project" << none << noChoice
        << QStringList { "7", "", "", "" };
    QTest::newRow("tapping the next input stores the spinner's row for the first")
        << kTwoCategories << kNormalOnly << QStringList { "edit 1", "turn 1", "edit 2" } << "project" << 2 << "Set Project 2"
        << QStringList { "Lobby", "None", "None" } << QStringList { "302", "", "" } << QStringList {};
    // Input 2 goes to row 1 (402) and then to row 0 (401), so the last turn counts, and input 1
    // still holds 302 when it is opened again.
    QTest::newRow("each input keeps its own choice")
        << kTwoCategories << kNormalOnly << QStringList { "edit 1", "turn 1", "edit 2", "turn 1", "turn 0", "edit 1" } << "project" << 1 << "Set Project"
        << QStringList { "Lobby", "Patrol", "None" } << QStringList { "302", "401", "" } << QStringList {};
    QTest::newRow("a category not handed over is not edited")
        << kOneCategory << kNormalOnly << QStringList { "edit 2", "turn 1" } << "project" << 0 << "Set Project" << none << noChoice << QStringList {};
    QTest::newRow("a closed popup stores no turn") << kOneCategory << kNormalOnly << QStringList { "edit 1", "close", "turn 1" } << "project" << 0
                                                   << "Set Project" << none << noChoice << QStringList {};
    // Opening again resets the step and the names shown, but not the projects held by the
    // presenter, so OK still sends 302.
    QTest::newRow("reopened shows None but keeps the choice")
        << kOneCategory << kTwoHourTypes << QStringList { "next", "edit 1", "turn 1", "close", "open", "ok 1" } << "hourType" << 0 << "Set Project" << none
        << QStringList { "302", "", "" } << QStringList { "7", "302", "", "" };
    // A list with one hour type has no row 1, yet its id 0 is sent. The label keeps the input last
    // edited, although editing is over.
    QTest::newRow("OK without the hour-type step takes the only hour type")
        << kTwoCategories << kNormalOnly << QStringList { "edit 2", "turn 1", "ok 1" } << "project" << 0 << "Set Project 2"
        << QStringList { "None", "Desk", "None" } << QStringList { "", "402", "" } << QStringList { "0", "", "402", "" };
}

void ClockInChoiceTest::rules()
{
    QFETCH(QByteArray, categories);
    QFETCH(QByteArray, hourTypes);
    QFETCH(QStringList, actions);
    QFETCH(QString, step);
    QFETCH(int, editing);
    QFETCH(QString, editLbl);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, sent);

    m = std::make_unique<EmployeeFixture>();
    const QByteArray assignment = EmployeeFixture::replaced(
        EmployeeFixture::replaced(EmployeeFixture::fixture("assignment-clock.xml"), kOneCategory, categories), kTwoHourTypes, hourTypes);
    m->start(assignment, EmployeeFixture::fixture("timesheet.xml"), 1);
    MainEmployeePM* pm = m->pm;
    // A refused clock-in leaves the chosen projects in place; a successful one would clear them
    // before they are compared below.
    m->answers["employeeClockIn.php"] = "<response><errorStatus>error</errorStatus><errorMessage>Not now.</errorMessage></response>";

    ClockInChoice choice;
    choice.open(pm);
    // No row has been announced yet. editInput() is given this value as the spinner's row at the
    // moment of the tap.
    int spinnerRow = -1;
    bool opened = true;
    for (const QString& action : actions) {
        const QStringList words = action.split(QLatin1Char(' '));
        // Actions without a number give 0 here and don't use it.
        const int n = words.value(1).toInt();
        if (words.first() == QLatin1String("next")) {
            choice.next();
        } else if (words.first() == QLatin1String("back")) {
            choice.back();
        } else if (words.first() == QLatin1String("edit")) {
            // A negative row means the input can't be edited, as with input 2 when one category
            // was handed over; the spinner then stays where it was.
            const int row = choice.editInput(n, spinnerRow);
            if (row >= 0) {
                spinnerRow = row;
                choice.storeChoice(spinnerRow); // placing the spinner announces a row, which must not count
                choice.spinnerPlaced();
            }
        } else if (words.first() == QLatin1String("turn")) {
            spinnerRow = n;
            // The spinner of a closed popup reports nothing, so the turn isn't passed on.
            if (opened)
                choice.storeChoice(spinnerRow);
        } else if (words.first() == QLatin1String("close")) {
            opened = false;
            choice.stopEditing();
        } else if (words.first() == QLatin1String("open")) {
            opened = true;
            choice.open(pm);
        } else if (words.first() == QLatin1String("ok")) {
            // Drops the requests of the first load, so that what is recorded from here on comes
            // from this OK.
            m->server.clear();
            choice.stopEditing();
            choice.accept(n);
            m->settle();
        }
    }

    QCOMPARE(choice.step(), step);
    QCOMPARE(choice.canGoBack(), step == QLatin1String("project") && choice.showHourTypes());
    QCOMPARE(choice.editing(), editing);
    QCOMPARE(choice.editLbl(), editLbl);
    QCOMPARE((QStringList { choice.selectedProjectName(), choice.selectedProjectName2(), choice.selectedProjectName3() }), shown);
    // Read from the presenter and not from the popup, since the two differ after a reopening.
    // Inputs count from 1.
    QStringList held;
    for (int k = 1; k <= 3; ++k)
        held.append(pm->selectedProject(k).childText(QStringLiteral("projectId")));
    QCOMPARE(held, chosen);
    // Four values are added per request, so a clock-in sent twice would give eight and fail the
    // comparison.
    QStringList clockIn;
    for (const RecordedRequest& r : m->sent(QStringLiteral("employeeClockIn")))
        clockIn << r.fields.value("type") << r.fields.value("projectIds[1]") << r.fields.value("projectIds[2]") << r.fields.value("projectIds[3]");
    QCOMPARE(clockIn, sent);
}

QTEST_MAIN(ClockInChoiceTest)
#include "tst_clockinchoice.moc"
