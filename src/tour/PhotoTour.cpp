/*
 * Queues a scripted visit to an expense's attachments, from sign-in to a stored receipt photo
 * shown on screen. Nothing here touches the app at once, apart from opening a local server: the
 * lambdas run later, one after another, so they look up the presenter and the PhotoRoad afresh on
 * each use. The photo is drawn in code and handed in through file-backed sources, so no camera or
 * gallery is needed. The first upload goes to a server that stays silent and is cancelled; a
 * second one then completes. The steps depend on the state their predecessors leave behind, so
 * their order matters.
 */
#include "PhotoTour.h"

#include "TourRunner.h"

#include "assignments/SelectAssignmentPM.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "expenses/EmployeeExpensePM.h"
#include "expenses/ExpenseForm.h"
#include "photos/PhotoRoad.h"
#include "photos/PhotoSource.h"

#include <QDir>
#include <QPainter>
#include <QTcpServer>

namespace {
// Looks at the top of the view stack, whose index is depth() - 1; the depth check keeps an empty
// stack from being asked for index -1.
EmployeeExpensePM* screen(VornixMobileApp& app)
{
    ViewStack* s = app.viewStack();
    return s->depth() > 0 ? s->presenterOf<EmployeeExpensePM>(s->depth() - 1) : nullptr;
}

PhotoRoad* road(VornixMobileApp& app)
{
    EmployeeExpensePM* pm = screen(app);
    return pm ? pm->findChild<PhotoRoad*>() : nullptr;
}

// False also while there is no PhotoRoad yet, because the null test comes before isWorking().
// Ready conditions can therefore poll it before the expense view is up.
bool idle(VornixMobileApp& app) { return !app.isBusy() && road(app) && !road(app)->isWorking(); }

// A receipt on a table, as a phone camera would take it (portrait, 1500x2000).
QString writeReceiptPhoto()
{
    QImage img(1500, 2000, QImage::Format_RGB32);
    QLinearGradient wood(0, 0, 1500, 2000);
    wood.setColorAt(0, QColor(120, 86, 60));
    wood.setColorAt(1, QColor(78, 54, 38));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), wood);
    // Moving the origin to the centre of the 1500x2000 image first makes the rotation turn the
    // paper about its middle. From here on coordinates are relative to that point: the paper runs
    // from -480 to 480 across and from -820 to 820 down.
    p.translate(750, 1000);
    p.rotate(-4);
    p.fillRect(QRect(-480, -820, 960, 1640), QColor(246, 243, 232));
    QFont f;
    f.setPixelSize(46);
    p.setFont(f);
    p.setPen(QColor(40, 40, 48));
    p.drawText(QRect(-440, -780, 880, 80), Qt::AlignCenter, QStringLiteral("CITY PARKING"));
    f.setPixelSize(34);
    p.setFont(f);
    const char* lines[] = { "Garage 4, Level 2", "03/11  08:12 - 17:40", "", "Day rate            12.00", "Tax                  0.50", "",
        "TOTAL               12.50", "", "Card ****4421", "Thank you!" };
    // Text baselines start at -640 and go down by 70; the ten entries end at -640 + 9 * 70 = -10,
    // about the middle of the paper. Empty entries draw nothing but still take up a line.
    int y = -640;
    for (const char* line : lines) {
        p.drawText(QPoint(-400, y), QString::fromLatin1(line));
        y += 70;
    }
    // Painting is ended before the image is written, so the painter no longer holds the image when
    // it is saved.
    p.end();
    const QString path = QDir::temp().filePath(QStringLiteral("vornix-tour-receipt.jpg"));
    img.save(path, "JPEG", 90);
    return path;
}
}

void addPhotoTourSteps(TourRunner& tour)
{
    VornixMobileApp& app = tour.app();
    // Parented to the tour, so it is still listening when the upload step runs, long after this
    // function has returned.
    auto* stall = new QTcpServer(&tour); // takes an upload and never answers
    // No port is given, so the system picks a free one; the upload step reads it back with
    // serverPort().
    stall->listen(QHostAddress::LocalHost);
    // Shared between two lambdas of different steps: one stores the attachment count before the
    // upload, the other compares against it. A plain local would be gone by the time they run.
    auto shownBefore = std::make_shared<int>(0);

    tour.addSignIn(QStringLiteral("jordan"),
        [&app] { return app.viewStack()->currentView() == QLatin1String("SelectAssignmentView") && !app.isBusy(); });
    tour.addAction(
        [&app] {
            if (auto* list = app.viewStack()->presenterOf<SelectAssignmentPM>(app.viewStack()->depth() - 1))
                list->selectAssignment(0);
        },
        [&app] { return app.viewStack()->currentView() == QLatin1String("MainEmployeeApplication") && !app.isBusy(); });
    tour.addAction(
        [&app] {
            if (auto* home = app.viewStack()->presenterOf<MainEmployeePM>(app.viewStack()->depth() - 1))
                home->showExpense();
        },
        [&app] { return app.viewStack()->currentView() == QLatin1String("EmployeeExpenseView") && !app.isBusy(); });
    // The first expense's attachments, with a camera and a gallery that hand in the receipt.
    tour.addAction(
        [&app, shownBefore] {
            EmployeeExpensePM* pm = screen(app);
            if (!pm || pm->expenseBlocksData().isEmpty())
                return;
            // Opens the first expense for editing, the way the list does it: the event carries the
            // expense block followed by the billable and the reimbursable options. The form must
            // be filled this way before its attachments are opened.
            pm->onListEvent(QStringLiteral("editExpense"),
                QVariantList { QVariant::fromValue(pm->expenseBlocksData().first()), pm->billableOptions(), pm->reimbursableOptions() });
            pm->form()->doAttachmentClick();
            *shownBefore = int(pm->attachmentList().size());
            const QString photo = writeReceiptPhoto();
            // The sources are replaced before prepareSources() and before the popup step, so that
            // choosing from the gallery yields the drawn receipt.
            road(app)->setCamera(new FilePhotoSource(photo));
            road(app)->setGallery(new FilePhotoSource(photo));
            road(app)->prepareSources();
        },
        [&app] { return screen(app) && screen(app)->viewState() == EmployeeExpensePM::StateUploadPhoto && idle(app); });
    tour.addStep(QStringLiteral("photo-source-popup"), [&app] { road(app)->selectAttachment(); },
        [&app] { return road(app) && road(app)->sourcePopupOpen(); });
    tour.addStep(QStringLiteral("photo-preview"), [&app] { road(app)->chooseFromGallery(); },
        [&app] { return screen(app)->viewState() == EmployeeExpensePM::StateRotateImage && idle(app); });
    tour.addStep(QStringLiteral("photo-preview-turned"), [&app] { road(app)->rotate(); }, [&app] { return idle(app) && !app.isBusy(); });
    tour.addStep(
        QStringLiteral("photo-uploading"),
        [&app, stall] {
            // Points the upload at the silent server, which keeps it in progress for as long as
            // the picture needs.
            road(app)->setUploadServerPath(QStringLiteral("http://127.0.0.1:%1/php/").arg(stall->serverPort()));
            road(app)->accept();
        },
        [&app] { return road(app)->uploading() && road(app)->uploadProgress() >= 1; }, 300);
    tour.addAction(
        [&app] {
            // The hanging upload is ended first, and the path to the silent server is dropped
            // before the next accept(), which would otherwise hang as well.
            road(app)->cancelUpload();
            road(app)->setUploadServerPath({});
        },
        [&app] { return !road(app)->uploading() && idle(app); });
    tour.addAction(
        [&app] {
            // The cancelled photo is chosen again. Both calls share one action because the popup
            // already has its picture.
            road(app)->selectAttachment();
            road(app)->chooseFromGallery();
        },
        [&app] { return screen(app)->viewState() == EmployeeExpensePM::StateRotateImage && idle(app); });
    tour.addStep(QStringLiteral("photo-attached"), [&app] { road(app)->accept(); },
        [&app, shownBefore] {
            // Returning to the upload state is not enough, since that is also where the road
            // started. The list must have grown as well: with 2 attachments before, this waits for
            // at least 3.
            return screen(app)->viewState() == EmployeeExpensePM::StateUploadPhoto && idle(app)
                && screen(app)->attachmentList().size() > *shownBefore;
        });
    tour.addStep(QStringLiteral("photo-picture"),
        [&app] { screen(app)->onFormEvent(QStringLiteral("loadAttachment"), QVariant::fromValue(screen(app)->attachmentList().last())); },
        [&app] { return screen(app)->viewState() == EmployeeExpensePM::StateShowAttachment && !app.isBusy(); });
    // Leaves the picture, so that the next feature's steps do not start on top of it.
    tour.addAction([&app] { screen(app)->doBack(); }, [&app] { return !app.isBusy(); });
}
