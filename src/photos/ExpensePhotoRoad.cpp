/*
 * Joins a PhotoRoad to an expense screen through an adapter that passes the road's calls on to the
 * screen and the app. Attaching builds both, gives the screen its handlers and prepares the
 * sources. They are prepared again whenever a change of stack depth leaves this screen on top.
 */
#include "ExpensePhotoRoad.h"

#include "PhotoRoad.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "expenses/EmployeeExpensePM.h"
#include "periods/Utils.h"

namespace {

class ExpenseHost : public QObject, public PhotoRoadHost {
public:
    // Parented to the screen, which deletes the host along with itself.
    ExpenseHost(VornixMobileApp& app, EmployeeExpensePM& screen)
        : QObject(&screen)
        , m_app(app)
        , m_screen(screen)
    {
    }
    bool canAddPictures() const override { return m_screen.canEdit(); }
    QString uploadServerPath() const override { return m_app.phpPath(); }
    PhotoUpload::Expense uploadTarget() const override
    {
        // Read anew at each call, so the target follows the expense selected at that moment; an
        // invalid end date becomes an empty text.
        const QDateTime end = m_screen.timeperiodEndDate();
        return { m_screen.currentAssignmentId(), end.isValid() ? Utils::periodEndText(end) : QString(),
            m_screen.selectedExpense().childText(QStringLiteral("expenseId")) };
    }
    void showPreview() override { m_screen.setViewState(EmployeeExpensePM::StateRotateImage); }
    void showUploading() override { m_screen.setViewState(EmployeeExpensePM::StateUploadPhoto); }
    void uploadAnswered(const ServerAnswer& answer) override { m_screen.onUploadComplete(answer); }
    void uploadFaulted() override { m_screen.rereadAfterUploadFault(); }

private:
    VornixMobileApp& m_app;
    EmployeeExpensePM& m_screen;
};

} // namespace

PhotoRoad* ExpensePhotoRoad::attach(VornixMobileApp& app, EmployeeExpensePM& screen)
{
    auto* host = new ExpenseHost(app, screen);
    auto* road = new PhotoRoad(app, *host, &screen);
    screen.setAddAttachmentHandler([road] { road->selectAttachment(); });
    screen.setPendingUploadAttacher([&screen] { screen.attachTopPendingUpload(); });
    // The sources are set up when the screen becomes active: now, at its push, and when uncovered.
    road->prepareSources();
    ViewStack* stack = app.viewStack();
    // With road as the context object, the connection ends when road is deleted.
    QObject::connect(stack, &ViewStack::depthChanged, road, [stack, road, &screen] {
        // The top presenter sits at depth - 1, so an empty stack is ruled out before the lookup.
        if (stack->depth() > 0 && stack->presenterOf<EmployeeExpensePM>(stack->depth() - 1) == &screen)
            road->prepareSources();
    });
    return road;
}
