/*
 * Registers the steps for the expense screens of one demo user. It signs in, chooses the first
 * assignment and opens the expenses tab, then shows the form for a new expense, for mileage and
 * for an existing one with its attachments. The expense presenter keeps list, attachments and
 * picture as states of a single view, so the waits compare its state and not just the view name.
 * Later steps go back to the home and change the period twice, for a read-only list and an empty
 * one.
 */
#include "ExpenseTour.h"

#include "TourRunner.h"

#include "assignments/SelectAssignmentPM.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "expenses/EmployeeExpensePM.h"

namespace {
// Walks the stack from the top down, so a presenter under another view is found too; null when
// there is none of this type.
template <typename T>
T* top(VornixMobileApp& app)
{
    for (int i = app.viewStack()->depth() - 1; i >= 0; --i) {
        if (auto* pm = app.viewStack()->presenterOf<T>(i))
            return pm;
    }
    return nullptr;
}

bool idleOn(VornixMobileApp& app, const char* view)
{
    return app.viewStack()->currentView() == QLatin1String(view) && !app.isBusy();
}

// The view name is the same in each of these states, which is why the presenter's state is
// compared as well.
bool expensesIn(VornixMobileApp& app, const QString& state)
{
    EmployeeExpensePM* pm = top<EmployeeExpensePM>(app);
    return idleOn(app, "EmployeeExpenseView") && pm && pm->viewState() == state;
}

// Takes the first row with exactly this title; with no match the record is empty.
XmlRecord expenseTitled(VornixMobileApp& app, const QString& title)
{
    for (const XmlRecord& r : top<EmployeeExpensePM>(app)->expenseBlocksData())
        if (r.childText(QStringLiteral("title")) == title)
            return r;
    return {};
}

void openExpense(VornixMobileApp& app, const QString& title)
{
    EmployeeExpensePM* pm = top<EmployeeExpensePM>(app);
    // The argument list is positional: the expense record, then the billable and the reimbursable
    // options.
    pm->onListEvent(QStringLiteral("editExpense"),
        QVariantList { QVariant::fromValue(expenseTitled(app, title)), pm->billableOptions(), pm->reimbursableOptions() });
}

void addNew(VornixMobileApp& app, bool mileage)
{
    EmployeeExpensePM* pm = top<EmployeeExpensePM>(app);
    // Sends four values where editing sends three: an empty first value, then the mileage flag,
    // then the two option lists.
    pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), mileage, pm->billableOptions(), pm->reimbursableOptions() });
}

// A filled period header shows that the timesheet has loaded; the checks around it keep a covered
// or missing home from counting.
bool homeIdle(VornixMobileApp& app)
{
    MainEmployeePM* home = top<MainEmployeePM>(app);
    return idleOn(app, "MainEmployeeApplication") && home && !home->headerTimePeriod().isEmpty();
}
}

void addExpenseTourSteps(TourRunner& tour)
{
    VornixMobileApp& app = tour.app();
    tour.addSignIn(QStringLiteral("jordan"), [&app] { return idleOn(app, "SelectAssignmentView"); });
    tour.addAction([&app] { top<SelectAssignmentPM>(app)->selectAssignment(0); }, [&app] { return homeIdle(app); });
    tour.addStep(QStringLiteral("expense-list"), [&app] { top<MainEmployeePM>(app)->doExpensesTab(); },
        [&app] { return expensesIn(app, EmployeeExpensePM::StateShowExpense); });

    // Opens a plain form. The next three steps open a picker each on this same form, so they must
    // stay in this order before doBack leaves it.
    tour.addStep(QStringLiteral("expense-form-new"), [&app] { addNew(app, false); });
    tour.addStep(QStringLiteral("expense-form-date"), [&app] { top<EmployeeExpensePM>(app)->form()->openDate(); });
    // The flag picks the list: true for the categories, false for the projects in the next step.
    tour.addStep(QStringLiteral("expense-form-category"), [&app] { top<EmployeeExpensePM>(app)->form()->openList(true); });
    tour.addStep(QStringLiteral("expense-form-project"), [&app] { top<EmployeeExpensePM>(app)->form()->openList(false); });
    tour.addAction([&app] { top<EmployeeExpensePM>(app)->doBack(); });
    tour.addStep(QStringLiteral("expense-form-mileage"), [&app] {
        addNew(app, true);
        ExpenseForm* form = top<EmployeeExpensePM>(app)->form();
        // The date picker is opened first and the form state set back to default last, so the form
        // is shown with its mileage and no picker over it.
        form->openDate();
        // The distance goes in as two texts, "42" and "5", through two setters.
        form->setMileage(QStringLiteral("42"));
        form->setDecimalMileage(QStringLiteral("5"));
        form->setFormState(ExpenseForm::StateDefault);
    });
    tour.addAction([&app] { top<EmployeeExpensePM>(app)->doBack(); });
    // Depends on the demo data having an expense titled "Team lunch"; otherwise an empty record
    // would be opened.
    tour.addStep(QStringLiteral("expense-form-edit"), [&app] { openExpense(app, QStringLiteral("Team lunch")); });
    // Uses the form opened by the edit step, so it cannot run on its own.
    tour.addStep(QStringLiteral("expense-attachments"), [&app] { top<EmployeeExpensePM>(app)->form()->doAttachmentClick(); },
        [&app] { return expensesIn(app, EmployeeExpensePM::StateUploadPhoto); });
    tour.addStep(QStringLiteral("expense-picture"),
        [&app] {
            EmployeeExpensePM* pm = top<EmployeeExpensePM>(app);
            // Takes the first attachment; value(0) gives an empty record instead of failing when
            // the list is empty.
            pm->onFormEvent(QStringLiteral("loadAttachment"), QVariant::fromValue(pm->attachmentList().value(0)));
        },
        [&app] { return expensesIn(app, EmployeeExpensePM::StateShowAttachment); });
    tour.addAction([&app] {
        // One back for each level opened since the list: picture, attachments, edit form.
        for (int i = 0; i < 3; ++i)
            app.viewStack()->back();
    }, [&app] { return expensesIn(app, EmployeeExpensePM::StateShowExpense); });

    // The approved week before: read-only rows; the rejected one before it has no expenses.
    tour.addAction([&app] { app.viewStack()->back(); }, [&app] { return homeIdle(app); });
    tour.addAction([&app] { top<MainEmployeePM>(app)->changePeriod(-1); }, [&app] { return homeIdle(app); });
    tour.addStep(QStringLiteral("expense-list-read-only"), [&app] { top<MainEmployeePM>(app)->doExpensesTab(); },
        [&app] { return expensesIn(app, EmployeeExpensePM::StateShowExpense); });
    // The period can be changed from the home alone, so the expenses are left first. This second
    // -1 leads two periods back from the start.
    tour.addAction([&app] { app.viewStack()->back(); }, [&app] { return homeIdle(app); });
    tour.addAction([&app] { top<MainEmployeePM>(app)->changePeriod(-1); }, [&app] { return homeIdle(app); });
    // The state is the same with and without rows, so the wait is that of the other list steps.
    tour.addStep(QStringLiteral("expense-list-empty"), [&app] { top<MainEmployeePM>(app)->doExpensesTab(); },
        [&app] { return expensesIn(app, EmployeeExpensePM::StateShowExpense); });
    tour.addAction([&app] { app.doLogOut(); }, [&app] { return app.viewStack()->depth() == 1; });
}
