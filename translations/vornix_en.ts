<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ActionBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddNoteView</name>
    <message>
        <source>Add Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write your note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertNotificationPM</name>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertPopup</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTextField</name>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApprovalCheck</name>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t approve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentListView</name>
    <message>
        <source>Are you sure you want to delete this attachment? Once deleted, the uploaded file will be removed from the system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentPicture</name>
    <message>
        <source>The picture could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentPictureView</name>
    <message>
        <source>Attachment picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentRow</name>
    <message>
        <source>Attachment %1, uploaded %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete attachment %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BusyOverlay</name>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarDateField</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The month calendar&apos;s title: month name, year.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarDateFieldSkin</name>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarIList</name>
    <message>
        <source>Su</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraCapture</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera could not be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be taken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CancelButton</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockInChoice</name>
    <message>
        <source>Set Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Project %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayBlockEditor</name>
    <message>
        <source>This day cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap a field to change it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayListRow</name>
    <message>
        <source>%1, %2 hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeClockLine</name>
    <message>
        <source>On the clock for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server time %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeExpensePM</name>
    <message>
        <source>Expense Attachment(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment? Once deleted, the uploaded file will be removed from the system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expense was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt uploaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeExpenseView</name>
    <message>
        <source>Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeHomeTabs</name>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeePeriodBar</name>
    <message>
        <source>Previous period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay period %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmployeeStatusPanel</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your timesheet could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payable expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseDateWheel</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseDetailView</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles, whole part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles, fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount, whole part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount, cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reimbursable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has attachments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>This expense must be saved before you can come back to add an attachment. Would you like to save and continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No projects for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseFormat</name>
    <message>
        <source>There are no expenses on this timesheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Add Expense or Add Mileage to record one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Add Expense to record one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This expense has no attachments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Add a Picture to attach a photo of the receipt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseListView</name>
    <message>
        <source>Are you sure you wish to delete this expense?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Mileage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseRow</name>
    <message>
        <source>Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete expense %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseToggleRow</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoursPicker</name>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Please enter your Username.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your Password.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your Company.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid Company name (letters, digits and hyphens only).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginViewPM</name>
    <message>
        <source>There was an error getting the server path configuration. Please refresh the page to reload and contact technical support if the issue is not resolved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Path Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainEmployeeApplication</name>
    <message>
        <source>My Timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainEmployeePM</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to unsubmit your timesheet? You will have to resubmit again for approval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubmit Timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete your timesheet? You will not be able to undo this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to add a note to this timesheet. This action cannot be undone and the assigned manager will be able to read the note. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clocked in for %1 as of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch to Clock In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have successfully clocked in to assignment %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock In Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have successfully clocked out from assignment %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Out Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timesheet submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timesheet unsubmitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timesheet deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch to Create a Timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pay period to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timesheet for this period yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No days in this timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This assignment&apos;s pay schedule is not one the app knows. Ask your manager to check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap + to create it, then enter your time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Add Note to write one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create the timesheet first; then you can add notes to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainManagerApplication</name>
    <message>
        <source>Timesheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timesheets under this status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timesheets could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n timesheet(s) approved</source>
        <translation>
            <numerusform>%n timesheet approved</numerusform>
            <numerusform>%n timesheets approved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timesheet(s) rejected</source>
        <translation>
            <numerusform>%n timesheet rejected</numerusform>
            <numerusform>%n timesheets rejected</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap Status to see the timesheets of another status, or Refresh to look again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagerStatusBar</name>
    <message>
        <source>Loading timesheets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagerTimesheetRow</name>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Clocked In at: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Clocked Out at: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagerTimesheetRowItem</name>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtime %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billable expenses %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mobile_LoggingAlert</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service is Currently Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mobile_LoginView</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your company and username and we will send you instructions to reset your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send password reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingView</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <source>Choose a Receipt Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif *.JPG *.JPEG *.PNG *.HEIC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoDecoder</name>
    <message>
        <source>This file is not a picture that can be read. Please choose a JPEG or PNG photo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is empty. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large (over 40 megapixels). Please choose a smaller one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too narrow to fit the screen. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoPipeline</name>
    <message>
        <source>The picture could not be turned. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoPreview</name>
    <message>
        <source>Picture to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: drop this picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the picture a quarter turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload this picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoRoad</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures cannot be added on this device: it has no camera and no file chooser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoUpload</name>
    <message>
        <source>Error occurred when trying to upload an attachment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to upload file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupBeforeClockIn</name>
    <message>
        <source>Hour Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This assignment has no projects to choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap a category to choose its project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to hour types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupForTimeBlockNote</name>
    <message>
        <source>Block Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note for this block of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RejectReasonView</name>
    <message>
        <source>Reject Timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell the employee why. They will read this reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason for the rejection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResponseEnvelope</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RetryBar</name>
    <message>
        <source>The latest data could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewBlockRow</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> with %1 lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hours: %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hours : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewBlockRowItem</name>
    <message>
        <source>No time entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the block&apos;s note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDayPanel</name>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDayRowItem</name>
    <message>
        <source>%1, %2 hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewOverviewPanel</name>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectAssignmentPM</name>
    <message>
        <source>No assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask your manager to add you to one, then sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectAssignmentView</name>
    <message>
        <source>My Assignments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectHowToGetImage</name>
    <message>
        <source>Add a Receipt Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera found on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from the gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A photo already on this device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectTypeOfTimesheet</name>
    <message>
        <source>New Timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How should the timesheet be created?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the previous period&apos;s hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetTimesheetStatusView</name>
    <message>
        <source>Select a Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the statuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No statuses to choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the refresh button to load them again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideBySide</name>
    <message>
        <source>Leave the block you are editing? Your changes to it are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusStyle</name>
    <message>
        <source>In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeBlockListModel</name>
    <message>
        <source> with %1 lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hours: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hours: 
%2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeBlockRow</name>
    <message>
        <source>Time block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, has a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete time block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>Type the time, now %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a time like 9:30 am, 5 pm or 17:45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeSheetDetailView</name>
    <message>
        <source>Timesheet Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Timesheet Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to add a note to this timesheet. This action cannot be undone and the employee will be able to read the note. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No days in this timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time entered on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Add Note to write one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimesheetDayDetail</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimesheetDayDetailPM</name>
    <message>
        <source>Set Time In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Working Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Lunch Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Basic Regular Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Basic Overtime Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Basic Doubletime Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Hour Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Project %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time block was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this block of time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Time Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough data to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Note for 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time entered for this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Add Time to enter your hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock in and out on the home screen; your time shows here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimesheetNoteRow</name>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TourSteps</name>
    <message>
        <source>This is how the app shows a message.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadProgressPopup</name>
    <message>
        <source>Uploading the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading the picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent, waiting for the server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the upload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VornixMobileApp</name>
    <message>
        <source>Do you want to log out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
