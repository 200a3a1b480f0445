/*
 * Drives one real application window through Qt Test and checks the login view by pixels,
 * geometry, focus and accessibility data. Setup starts the app on a written config, then keeps the
 * window and the login presenter for the whole run; a test sets state through the presenter or
 * through simulated clicks and keys, and reads the result back from the QML items by object name.
 * A resize helper waits for the layout to settle before anything is measured. Since presenter,
 * window and focus carry over from one test to the next, tests put back much of what they change,
 * such as the typed password and the login state.
 */
#include "RenderShot.h"
#include "AppTestSession.h"
#include "startup/AppStartup.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"

#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QRawFont>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>

#include "DesignChecks.h"
#include "QuickItems.h"

// Links the QML module's static plugin into the test binary; without this reference the linker may
// drop it and its types would not be found at load.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

namespace
{
using QuickItems::findItem;
using QuickItems::shown;

// Compares channel by channel and ignores alpha. The tolerance is inclusive: with 12, a red of 209
// matches 197 to 221.
bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance && qAbs(a.blue() - b.blue()) <= tolerance;
}
}

// The login view of the real application window, drawn at phone and tablet sizes in both states.
class LoginRenderTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order they are declared here, apart from initTestCase, which
    // comes first, and cleanup, which it calls after a test function or data row. Moving a slot
    // changes the state the next one starts from.
    void initTestCase();
    // Paired with rendersBothStates by the _data suffix, so a rename must cover both.
    void rendersBothStates_data();
    void rendersBothStates();
    void showPasswordUnmasksUntilTheViewIsLeft();
    void cleanup();
    void rememberLabelToggles();
    void enterInPasswordSignsInOneFrameLater();
    void shortScreenSlidesFormForFields();
    void passwordReadsBackMasked();
    void textsDrawInTheBundledTypeface();
    void rememberMeFollowsALoadedLogin();
    void filledFieldsKeepTheirLabels();
    void landscapeShowsLoginWithoutScrolling();

private:
    // Searches from the window's content item on each call, so it works only once initTestCase has
    // set m_window. Popups are found this way too, as the alert test relies on.
    QQuickItem* item(const QString& name) const { return findItem(m_window->contentItem(), name); }
    // Gives window coordinates, which is what QTest::mouseClick expects. They hold only while the
    // item stays put, so call it right before the click.
    QPoint centreOf(const QQuickItem* i) const { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint(); }
    void showAt(QSize size);

    // Members are destroyed in reverse order: the engine with its QML objects goes first, then the
    // app they are bound to, then the network manager the app was given by pointer, and this
    // directory last.
    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not deleted here, like m_pm below; both are borrowed from the running app and engine.
    QQuickWindow* m_window = nullptr;
    LoginViewPM* m_pm = nullptr;
};

// Builds the session shared by all tests. If a check here fails, Qt Test skips the test functions,
// so they can use m_window and m_pm without testing them again.
void LoginRenderTest::initTestCase()
{
    // From here on QStandardPaths hands out test locations instead of the user's own, so this has
    // to come before code that looks up a path.
    QStandardPaths::setTestModeEnabled(true);
    LoginStorage::remove();
    // Qt Quick Controls fixes its style when the first control is loaded, so the style must be
    // chosen before the engine loads any QML.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // No screen reader is attached during a test run, so accessibility is switched on by hand;
    // later tests query the interfaces of items.
    QAccessible::setActive(true);
    QVERIFY(m_dir.isValid());
    const QString config = AppTestSession::writeConfig(m_dir.path(), QStringLiteral("http://localhost:9/php/"));
    QVERIFY(!config.isEmpty());

    m_app = std::make_unique<VornixMobileApp>(&m_network);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = AppTestSession::startWindow(*m_app, *m_engine, config);
    QVERIFY(m_window);
    m_pm = m_app->viewStack()->presenterOf<LoginViewPM>(0);
    QVERIFY(m_pm);
    QTRY_VERIFY(item(QStringLiteral("loginView")));

    QVERIFY(RenderShot::splashGone(m_window));
}

// Resizes the window and waits for the view, then for the form's width. The second wait matters
// because the view takes its new size before its layouts have run.
void LoginRenderTest::showAt(QSize size)
{
    m_window->resize(size);
    QTRY_COMPARE(item(QStringLiteral("loginView"))->size(), QSizeF(size));
    // Layouts follow on the next polish.
    const qreal margin = size.height() <= 550 ? 12 : 16;
    // The expected width is the window less both margins, capped by the column. 360x640 gives
    // min(360 - 32, 420) = 328; 640x360 is landscape from 600 wide, so min(640 - 24, 760) = 616; a
    // portrait 768x1024 gives 480.
    const qreal column = size.width() >= 600 && size.width() > size.height() ? 760 : size.width() >= 768 ? 480 : 420;
    QTRY_COMPARE(item(QStringLiteral("formGroup"))->width(), qMin(size.width() - 2 * margin, column));
}

// Makes two rows per look, one for the login form and one for the forgot-password form, with the
// controls that must be reachable in it.
void LoginRenderTest::rendersBothStates_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("controls");
    // These are QML object names, so renaming an item there means changing it here.
    const QStringList login { "company", "email", "password", "rememberMeCB", "loginBtn", "forgotLbl" };
    const QStringList forgot { "forgotPasswordCompany", "forgotPasswordEmail", "processForgotPasswordBtn", "backToLogin" };
    QTest::addColumn<bool>("dark");
    // Rows below stream their values in column order: size, state, controls, dark, textScale. Qt
    // Test checks the types as well, so this column needs a qreal, not an int.
    QTest::addColumn<qreal>("textScale");
    for (const DesignChecks::Look& look : DesignChecks::looks()) {
            const QSize size = look.size;
            const bool dark = look.dark;
            const QByteArray tag = look.tag + ' ';
            QTest::newRow(tag + "login") << size << "showLogin" << login << dark << look.textScale;
            QTest::newRow(tag + "forgot") << size << "showForgotPassword" << forgot << dark << look.textScale;
        }
}

// Runs even when a check has returned early from a test, so the look chosen with DesignChecks::use
// is dealt with here and not at the end of rendersBothStates.
void LoginRenderTest::cleanup()
{
    DesignChecks::reset();
}

// Checks one form at one look in three passes: the picture at rest, then each listed control
// scrolled into view, then the main button's colour in a second picture.
void LoginRenderTest::rendersBothStates()
{
    QFETCH(QSize, size);
    QFETCH(QString, state);
    QFETCH(QStringList, controls);
    QFETCH(bool, dark);
    QFETCH(qreal, textScale);
    // The look is set before the state and size, so the layout that showAt waits for is already
    // the one with this text scale.
    DesignChecks::use(dark, textScale);
    m_pm->setViewState(state);
    showAt(size);
    QVERIFY(RenderShot::atRest(m_window));

    QQuickItem* view = item(QStringLiteral("loginView"));
    QCOMPARE(view->state(), state);
    QCOMPARE(m_app->viewStack()->currentView(), QStringLiteral("Mobile_LoginView"));
    const QImage shot = m_window->grabWindow();
    // A dark row gets its suffix whatever its text scale. A dark login at 360x640 is saved as
    // login-showLogin-360x640-dark.
    QVERIFY(RenderShot::save(
        shot, m_window, QStringLiteral("login-%1-%2x%3%4").arg(state).arg(size.width()).arg(size.height()).arg(dark ? "-dark" : textScale > 1 ? "-large" : "")));
    // The grabbed image is in device pixels while items are measured in logical ones. At a ratio
    // of 2 an item point (28, 400) is image pixel (56, 800).
    const qreal dpr = m_window->devicePixelRatio();

    // No action bar: the login background starts at the top of the window.
    const QColor ground = view->property("background").value<QQuickItem*>()->property("color").value<QColor>();
    // The dark colour is read from the view's own background item, the light one is fixed. The
    // default tolerance of 12 per channel applies to both.
    QVERIFY(near(shot.pixelColor(4, 4), dark ? ground : QColor(0xD1D1D1)));
    const QStringList cut = DesignChecks::cutTexts(view);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    QQuickItem* logo = item(QStringLiteral("logoImg"));
    // 1 is Image.Ready, so the picture has really been decoded; a wrong path would leave the item
    // visible but with an error status.
    QCOMPARE(logo->property("status").toInt(), 1);
    QVERIFY(shown(logo));
    QCOMPARE(logo->property("source").toUrl().toString(), QStringLiteral("qrc:/Vornix/assets/images/logo160.png"));

    const QRectF window(QPointF(0, 0), QSizeF(size));
    for (const QString& name : controls) {
        QQuickItem* control = item(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(shown(control), qPrintable(name));
        // Reachable: a short window scrolls the form to it.
        QVERIFY2(QuickItems::bringIntoView(control), qPrintable(name));
        // Taken after the scroll above, since scrolling moves the control in the scene.
        const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        QVERIFY2(window.contains(box), qPrintable(name));
        // A tap target needs at least 44 logical pixels both ways.
        QVERIFY2(box.height() >= 44 && box.width() >= 44, qPrintable(name));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), qPrintable(name));
        // NoRole and Client tell a screen reader nothing about what the control does, so a name
        // alone is not enough.
        QVERIFY2(accessible->role() != QAccessible::NoRole && accessible->role() != QAccessible::Client, qPrintable(name));
    }
    const QString button = state == QLatin1String("showLogin") ? QStringLiteral("loginBtn") : QStringLiteral("processForgotPasswordBtn");
    QQuickItem* b = item(button);
    QuickItems::bringIntoView(b);
    // Gives the scrolled form time to be drawn before the second picture.
    QTest::qWait(50);
    const QImage scrolled = m_window->grabWindow();
    // 12 pixels in from the left edge at half height, so the sample falls inside the button and
    // not on its border.
    const QPointF edge = b->mapToScene(QPointF(12, b->height() / 2));
    // Only the light look has a fixed button colour to compare with. The wider tolerance of 20
    // lets red, 155, range from 135 to 175.
    if (!dark)
        QVERIFY2(near(scrolled.pixelColor((edge * dpr).toPoint()), QColor(0x9B0021), 20),
            qPrintable(scrolled.pixelColor((edge * dpr).toPoint()).name()));
    QuickItems::bringIntoView(item(QStringLiteral("logoImg")));
    // The other form is gone, not just covered.
    QVERIFY(!shown(item(state == QLatin1String("showLogin") ? QStringLiteral("forgotForm") : QStringLiteral("loginForm"))));
    // Later tests such as rememberLabelToggles expect the login form without choosing it
    // themselves.
    m_pm->setViewState(LoginViewPM::ShowLogin);
}

// Reveals the password twice and leaves the form in a different way each time; both ways must mask
// it again, on screen and for accessibility.
void LoginRenderTest::showPasswordUnmasksUntilTheViewIsLeft()
{
    m_pm->setViewState(LoginViewPM::ShowLogin);
    showAt(QSize(360, 640));
    m_pm->setPasswordText(QStringLiteral("s3cret!"));
    QQuickItem* view = item(QStringLiteral("loginView"));
    QQuickItem* field = item(QStringLiteral("password"));
    QQuickItem* reveal = item(QStringLiteral("passwordReveal"));
    QVERIFY(reveal && shown(reveal));
    // Echo mode 0 is TextInput.Normal, plain text; any other value counts as masked. The mode is
    // read afresh on each call, so it can be polled.
    const auto masked = [field] { return field->property("echoMode").toInt() != 0; };
    QVERIFY(masked());
    // The second round depends on the first having ended masked, because the same click on the
    // reveal button has to unmask again.
    for (const bool byState : { true, false }) {
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(reveal));
        QTRY_VERIFY(!masked());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
        QVERIFY(a);
        // While revealed, the accessible value is the clear text too, which shows that the masked
        // check further down can tell the difference.
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("s3cret!"));
        // Over to the forgot-password form and back, then away from the view and back.
        if (byState) {
            m_pm->setViewState(LoginViewPM::ShowForgotPassword);
            m_pm->setViewState(LoginViewPM::ShowLogin);
        } else {
            view->setVisible(false);
            view->setVisible(true);
        }
        QTRY_VERIFY(masked());
        QVERIFY(!QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value).contains(QLatin1String("s3cret")));
    }
    // The presenter is shared, so the password is cleared for the tests that follow.
    m_pm->setPasswordText(QString());
}

// Clicks once on the label and once on the box, so two toggles bring the setting back to where it
// began.
void LoginRenderTest::rememberLabelToggles()
{
    showAt(QSize(360, 640));
    QQuickItem* group = item(QStringLiteral("rememberMeGroup"));
    const bool before = m_pm->rememberMe();
    // The label's end of the group, away from the box.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, group->mapToScene(QPointF(group->width() - 40, group->height() / 2)).toPoint());
    // Compared without waiting: the presenter and the box must both have changed by the time the
    // click returns.
    QCOMPARE(m_pm->rememberMe(), !before);
    QCOMPARE(item(QStringLiteral("rememberMeCB"))->property("checked").toBool(), !before);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(item(QStringLiteral("rememberMeCB"))));
    QCOMPARE(m_pm->rememberMe(), before);
    // Focus must have moved on to the login button after the click, not stayed on the box.
    QVERIFY(item(QStringLiteral("loginBtn"))->hasActiveFocus());
}

// Leaves the company empty so that signing in ends in an alert, which then serves as proof that
// Return started it.
void LoginRenderTest::enterInPasswordSignsInOneFrameLater()
{
    showAt(QSize(360, 640));
    m_pm->setCompanyText(QString());
    m_pm->setUsernameText(QStringLiteral("jo"));
    QQuickItem* password = item(QStringLiteral("password"));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(password));
    QVERIFY(password->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_P);
    QTest::keyClick(m_window, Qt::Key_W);
    // Typed keys without Shift give lower case. The exact match also needs the field to have been
    // empty before, which is why earlier tests clear the password.
    QCOMPARE(m_pm->passwordText(), QStringLiteral("pw"));
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(item(QStringLiteral("loginBtn"))->hasActiveFocus());
    // Return moves focus at once but must not sign in within the same event; the alert may come
    // only when the event loop runs again, as the next line waits for.
    QVERIFY(m_app->openAlerts().isEmpty());
    QTRY_COMPARE(m_app->openAlerts().size(), 1);
    auto* alert = qobject_cast<Mobile_LoggingAlert*>(m_app->openAlerts().first());
    // Translated with the context and source text used for the message, so the check holds in any
    // language; changing either there breaks the match.
    QCOMPARE(alert->msg(), QCoreApplication::translate("LoginForm", "Please enter your Company."));
    // The alert is found by its title, its message read as it is.
    QQuickItem* content = nullptr;
    // The macro evaluates this repeatedly, so the assignment inside leaves content pointing at the
    // dialog once it exists and is shown.
    QTRY_VERIFY((content = findItem(m_window->contentItem(), QStringLiteral("dialogContent"))) && shown(content));
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(content);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Error"));
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(findItem(content, QStringLiteral("alertMessage")));
    QCOMPARE(message->text(QAccessible::Name), QCoreApplication::translate("LoginForm", "Please enter your Company."));
    QCOMPARE(QAccessible::queryAccessibleInterface(findItem(content, QStringLiteral("alertOk")))->text(QAccessible::Name), QCoreApplication::translate("AlertPopup", "OK"));
    // Closes the alert so that it does not cover the form and catch the clicks of later tests.
    alert->doOK();
    QTRY_VERIFY(m_app->openAlerts().isEmpty());
}

// Follows the form through one full cycle at 360x520: centred at rest, slid up while a field is in
// use, and back down on Escape.
void LoginRenderTest::shortScreenSlidesFormForFields()
{
    showAt(QSize(360, 520));
    QQuickItem* view = item(QStringLiteral("loginView"));
    QQuickItem* group = item(QStringLiteral("formGroup"));
    QQuickItem* logo = item(QStringLiteral("logoImg"));
    const auto top = [group] { return group->mapToScene(QPointF(0, 0)).y(); };
    // An earlier test may have left a field in use; Escape brings the form to rest so that its
    // resting position can be measured.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(view->property("showImg").toBool());
    // Centred, but never closer than 12 to the top. A group 440 high would rest at (520 - 440) / 2
    // = 40; one 510 high would give 5 and so rest at 12.
    QTRY_COMPARE(top(), qMax(12.0, (520 - group->implicitHeight()) / 2));
    const qreal rest = top();
    // At rest the whole form fits the short screen.
    QVERIFY2(rest + group->height() <= 520, qPrintable(QString::number(rest + group->height())));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(item(QStringLiteral("company"))));
    QVERIFY(!view->property("showImg").toBool());
    // The form moves up by the logo's height plus 30, so with a 100 high logo and a rest of 40 the
    // top ends at -90. The logo flag flips at once, the move is waited for.
    QTRY_COMPARE(top(), rest - logo->height() - 30);
    QVERIFY(RenderShot::atRest(m_window));
    const QImage shot = m_window->grabWindow();
    QVERIFY(RenderShot::save(shot, m_window, QStringLiteral("login-keyboard-360x520")));
    // A second field while the logo is hidden moves nothing more.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(item(QStringLiteral("email"))));
    QTRY_COMPARE(top(), rest - logo->height() - 30);
    // The Back key puts the form back.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(view->property("showImg").toBool());
    QTRY_COMPARE(top(), rest);
    // Escape was used up by the form: the login view is still the one view on the stack.
    QCOMPARE(m_app->viewStack()->depth(), 1);
}

// Reads the password field the way assistive software would and checks that name, role and length
// come through while the typed characters do not.
void LoginRenderTest::passwordReadsBackMasked()
{
    showAt(QSize(360, 640));
    m_pm->setPasswordText(QStringLiteral("s3cret!"));
    QQuickItem* field = item(QStringLiteral("password"));
    QTRY_COMPARE(field->property("text").toString(), QStringLiteral("s3cret!"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::EditableText);
    const QString name = QCoreApplication::translate("Mobile_LoginView", "Password");
    QCOMPARE(a->text(QAccessible::Name), name);
    // Once Qt's attached object has learnt it is a password field (as in the running app, read
    // over the accessibility bus) it hides its name; the field keeps its name.
    QObject* attached = nullptr;
    // The attached Accessible object is a child of the item it belongs to. It is matched by class
    // name because the class is private to Qt.
    for (QObject* child : field->children())
        if (child->inherits("QQuickAccessibleAttached"))
            attached = child;
    QVERIFY(attached);
    attached->setProperty("passwordEdit", true);
    QCOMPARE(a->text(QAccessible::Name), name);
    QVERIFY(a->state().passwordEdit);
    QVERIFY(a->state().editable);
    // Nothing a program on the accessibility bus reads gives the typed text back.
    QVERIFY(!a->text(QAccessible::Value).contains(QLatin1String("s3cret")));
    QAccessibleTextInterface* text = a->textInterface();
    QVERIFY(text);
    // The length may be known, the characters may not: "s3cret!" has 7, and the exposed text must
    // have 7 as well.
    QCOMPARE(text->characterCount(), 7);
    const QString exposed = text->text(0, text->characterCount());
    QCOMPARE(exposed.size(), 7);
    // Tries fragments, single characters included, so that a partly masked text fails too.
    for (const QString& part : { QStringLiteral("s"), QStringLiteral("3"), QStringLiteral("cret"), QStringLiteral("!") })
        QVERIFY2(!exposed.contains(part), qPrintable(exposed));
    int start = 0;
    int end = 0;
    // Offset 2 is the "c" of "s3cret!", so an unmasked word lookup there would return the rest of
    // the word. The start and end values are required by the call and not checked.
    QVERIFY(!text->textAtOffset(2, QAccessible::WordBoundary, &start, &end).contains(QLatin1String("cret")));
    // The field sits in the tree under the view, like the others.
    QVERIFY(a->parent());
    QVERIFY(a->parent()->indexOfChild(a) >= 0 || a->parent()->role() != QAccessible::NoRole);
    // The user name field is no password: it reads back as typed.
    m_pm->setUsernameText(QStringLiteral("jordan"));
    QAccessibleInterface* user = QAccessible::queryAccessibleInterface(item(QStringLiteral("email")));
    QTRY_COMPARE(user->text(QAccessible::Value), QStringLiteral("jordan"));
    QVERIFY(!user->state().passwordEdit);
    m_pm->setPasswordText(QString());
}

// The style takes its fonts' family once, when it loads: a typeface added after that reached no label,
// and every text was drawn in the system's fallback font.
void LoginRenderTest::textsDrawInTheBundledTypeface()
{
    showAt(QSize(360, 640));
    m_pm->setPasswordText(QStringLiteral("s3cret!"));
    QQuickItem* password = item(QStringLiteral("password"));
    QTRY_COMPARE(password->property("text").toString(), QStringLiteral("s3cret!"));
    QList<QQuickItem*> texts;
    // A std::function, because the lambda calls itself by name. Text items are matched by class
    // name, which also catches types derived from them, such as the input fields.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* i) {
        if (i->inherits("QQuickText") || i->inherits("QQuickTextInput"))
            texts.append(i);
        for (QQuickItem* child : i->childItems())
            collect(child);
    };
    collect(item(QStringLiteral("loginView")));
    // Keeps the loop below from passing on an empty or nearly empty list.
    QVERIFY(texts.size() >= 6);
    for (QQuickItem* text : std::as_const(texts)) {
        const QFont font = text->property("font").value<QFont>();
        // QFontInfo reports the font actually in use, while QFont only repeats the family that was
        // asked for; a fallback would go unnoticed with the latter.
        QVERIFY2(QFontInfo(font).family() == QLatin1String("Roboto"),
            qPrintable(text->objectName() + QLatin1Char(' ') + text->property("text").toString() + QLatin1String(": ") + QFontInfo(font).family()));
    }
    // The mask of a typed password is a glyph of the typeface too, not one borrowed from another font.
    const QString mask = password->property("passwordCharacter").toString();
    // One UTF-16 unit, so at(0) below is the whole character.
    QCOMPARE(mask.size(), 1);
    const QRawFont typeface = QRawFont::fromFont(password->property("font").value<QFont>());
    QCOMPARE(typeface.familyName(), QStringLiteral("Roboto"));
    // QRawFont stands for a single physical font and does no fallback, so a yes means the glyph is
    // in this typeface.
    QVERIFY(typeface.supportsCharacter(mask.at(0)));
    m_pm->setPasswordText(QString());
}

// Clicks the box twice before the presenter changes the value, to show that using the box does not
// stop it from following the presenter.
void LoginRenderTest::rememberMeFollowsALoadedLogin()
{
    showAt(QSize(360, 640));
    QQuickItem* box = item(QStringLiteral("rememberMeCB"));
    // A click on the box itself, then the presenter loading a remembered login: the box shows it.
    m_pm->setRememberMe(false);
    QTRY_VERIFY(!box->property("checked").toBool());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(box));
    QVERIFY(m_pm->rememberMe());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(box));
    QVERIFY(!m_pm->rememberMe());
    m_pm->setRememberMe(true);
    QTRY_VERIFY(box->property("checked").toBool());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(a->role(), QAccessible::CheckBox);
    QVERIFY(a->state().checked);
    m_pm->setRememberMe(false);
    QTRY_VERIFY(!box->property("checked").toBool());
}

void LoginRenderTest::filledFieldsKeepTheirLabels()
{
    showAt(QSize(360, 640));
    m_pm->setCompanyText(QStringLiteral("demo"));
    m_pm->setUsernameText(QStringLiteral("jordan"));
    m_pm->setPasswordText(QStringLiteral("pw"));
    // A label's object name is its field's name plus "Label", for example companyLabel.
    for (const char* name : { "company", "email", "password" }) {
        QQuickItem* label = item(QString::fromLatin1(name) + QStringLiteral("Label"));
        QVERIFY2(label && shown(label), name);
        QVERIFY(!label->property("text").toString().isEmpty());
        // On its field's outline.
        QQuickItem* field = item(QString::fromLatin1(name));
        // The outline is drawn topInset below the field's top edge. With the field at 200 and an
        // inset of 8 it lies at 208, and the label's middle must be between 206 and 210.
        const qreal outline = field->mapToScene(QPointF(0, field->property("topInset").toReal())).y();
        const qreal middle = label->mapToScene(QPointF(0, label->height() / 2)).y();
        QVERIFY2(qAbs(middle - outline) < 2, qPrintable(QString::number(middle - outline)));
    }
    m_pm->setPasswordText(QString());
}

// Unlike rendersBothStates, this never scrolls a control into view, so one that lies outside
// 640x360 fails.
void LoginRenderTest::landscapeShowsLoginWithoutScrolling()
{
    m_pm->setViewState(LoginViewPM::ShowLogin);
    showAt(QSize(640, 360));
    QQuickItem* scroller = item(QStringLiteral("loginScroller"));
    // An earlier test may have left the form scrolled; the check is about what is visible from the
    // top.
    scroller->setProperty("contentY", 0);
    QTest::qWait(50);
    // Logo beside the card; every control of the form in sight at once.
    const QRectF logo = item(QStringLiteral("logoImg"))->mapRectToScene(QRectF(0, 0, 1, 1));
    const QRectF card = item(QStringLiteral("company"))->mapRectToScene(QRectF(0, 0, 1, 1));
    QVERIFY(logo.left() < card.left());
    for (const char* name : { "company", "email", "password", "rememberMeCB", "loginBtn", "forgotLbl" }) {
        QQuickItem* control = item(QString::fromLatin1(name));
        const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        QVERIFY2(QRectF(0, 0, 640, 360).contains(box), name);
        QVERIFY2(box.height() >= 44, name);
    }
}

// Supplies main with the application object and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(LoginRenderTest)
#include "tst_loginrender.moc"
