pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The sign-in screen: logo over a card with the login form or the forgot-password form.
ViewBase {
    id: view

    readonly property LoginViewPM pm: presenter as LoginViewPM

    objectName: "loginView"
    title: qsTr("Login")
    showActionBar: false
    state: view.pm ? view.pm.viewState : "showLogin"

    // The logo is visible and the form rests in its place.
    property bool showImg: true
    // On short screens the soft keyboard would cover the fields, so the form moves up instead.
    readonly property bool shortScreen: height <= 550
    property real slideOffset: 0

    background: Rectangle {
        color: Theme.loginBackground
    }

    // A shown password never outlives the view: it is masked when the view is left or shown again.
    onVisibleChanged: password.hide()
    onStateChanged: password.hide()

    function slideUp() {
        if (view.shortScreen && view.showImg)
            view.slideOffset = -(logoImg.height + 30);
        view.showImg = false;
    }
    function slideBack(onAnyHeight) {
        if (onAnyHeight || view.shortScreen)
            view.slideOffset = 0;
        view.showImg = true;
    }
    // A touch outside the fields closes the keyboard by taking the focus to the login button.
    function settleForm() {
        loginBtn.forceActiveFocus();
        view.slideBack(true);
    }
    function startLogin() {
        view.slideBack(false);
        if (view.pm)
            view.pm.doLogin();
    }
    function sendForgotPassword() {
        view.showImg = true;
        if (view.pm)
            view.pm.doForgotPassword();
    }
    function showForm(name) {
        if (view.pm)
            view.pm.viewState = name;
    }
    // Lets the focus change reach the screen before the request starts.
    function nextFrame(action) {
        frameTimer.action = action;
        frameTimer.restart();
    }

    Component.onCompleted: {
        if (view.pm)
            view.pm.applyDebugPrefill();
    }

    Timer {
        id: frameTimer

        property var action: null

        interval: 16
        onTriggered: {
            const run = frameTimer.action;
            frameTimer.action = null;
            if (run)
                run();
        }
    }

    Connections {
        target: view.pm
        ignoreUnknownSignals: true

        function onBackPressed() {
            view.slideBack(true);
        }
    }

    Connections {
        target: Qt.inputMethod

        function onVisibleChanged() {
            if (!Qt.inputMethod.visible && Qt.platform.os === "android")
                view.slideBack(true);
        }
    }

    states: [
        State {
            name: "showLogin"
            PropertyChanges {
                target: loginForm
                visible: true
            }
            PropertyChanges {
                target: forgotForm
                visible: false
            }
        },
        State {
            name: "showForgotPassword"
            PropertyChanges {
                target: loginForm
                visible: false
            }
            PropertyChanges {
                target: forgotForm
                visible: true
            }
        }
    ]

    // Beside each other in landscape, one over the other otherwise.
    readonly property bool sideBySide: width >= 600 && width > height

    // The whole form scrolls when the window is shorter than it (a phone held sideways), and on
    // short screens it slides up as a field is touched, so the keyboard leaves the fields in sight.
    Item {
        id: slider

        width: view.width
        y: view.slideOffset
        height: view.height

        Behavior on y  {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }

        ScrollColumn {
            id: scroller

            objectName: "loginScroller"
            anchors.fill: parent
            centreVertically: true
            maximumWidth: view.sideBySide ? 760 : Metrics.tablet ? 480 : 420
            margin: view.shortScreen ? 12 : 16

            // A touch outside the fields settles the form.
            MouseArea {
                parent: scroller.contentItem
                width: scroller.contentWidth
                height: scroller.contentHeight
                z: -1
                onPressed: {
                    if (view.state === "showLogin")
                        view.settleForm();
                }
            }

            GridLayout {
                id: formGroup

                objectName: "formGroup"
                Layout.fillWidth: true
                columns: view.sideBySide ? 2 : 1
                columnSpacing: 32
                rowSpacing: view.shortScreen ? 12 : 20

                Image {
                    id: logoImg

                    objectName: "logoImg"
                    readonly property int size: view.sideBySide ? 160 : view.shortScreen ? 80 : view.height < 700 ? 100 : 160
                    Layout.alignment: Qt.AlignCenter
                    Layout.preferredWidth: size
                    Layout.preferredHeight: size
                    source: Screen.devicePixelRatio > 1.5 ? AppConstants.APP_LOGO_320 : AppConstants.APP_LOGO_160
                    sourceSize: Qt.size(size * Screen.devicePixelRatio, size * Screen.devicePixelRatio)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    opacity: view.showImg || !view.shortScreen || view.sideBySide ? 1 : 0
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("%1 logo").arg(AppConstants.COMPANY_NAME)

                    Behavior on opacity  {
                        NumberAnimation {
                            duration: 150
                        }
                    }
                }

                // No drop shadow: layer effects are not drawn by every scene graph backend.
                Rectangle {
                    id: card

                    Layout.fillWidth: true
                    implicitHeight: forms.implicitHeight + 2 * forms.anchors.margins
                    radius: 8
                    color: Theme.card
                    border.color: Theme.outlineVariant

                    ColumnLayout {
                        id: forms

                        anchors.fill: parent
                        anchors.margins: view.shortScreen ? 16 : 20
                        spacing: 0

                        ColumnLayout {
                            id: loginForm

                            objectName: "loginForm"
                            Layout.fillWidth: true
                            spacing: view.sideBySide && Metrics.compact ? 6 : 8

                            // A short screen keeps its room for the fields.
                            Label {
                                visible: !view.shortScreen
                                text: qsTr("Sign in")
                                font.pixelSize: Metrics.fontHeadline
                                color: Theme.textOnSurface
                                Layout.bottomMargin: 4
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            AppTextField {
                                id: company

                                objectName: "company"
                                label: qsTr("Company")
                                groundColor: card.color
                                Layout.fillWidth: true
                                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLowercase
                                text: view.pm ? view.pm.companyText : ""
                                onTextEdited: view.pm.companyText = text
                                onPressed: view.slideUp()
                                onActiveFocusChanged: {
                                    if (activeFocus) {
                                        view.slideUp();
                                        scroller.showItem(this);
                                    }
                                }
                                onAccepted: email.forceActiveFocus()
                            }
                            AppTextField {
                                id: email

                                objectName: "email"
                                label: qsTr("Username")
                                groundColor: card.color
                                Layout.fillWidth: true
                                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                                text: view.pm ? view.pm.usernameText : ""
                                onTextEdited: view.pm.usernameText = text
                                onPressed: view.slideUp()
                                onActiveFocusChanged: {
                                    if (activeFocus) {
                                        view.slideUp();
                                        scroller.showItem(this);
                                    }
                                }
                                onAccepted: password.forceActiveFocus()
                            }
                            AppTextField {
                                id: password

                                objectName: "password"
                                label: qsTr("Password")
                                groundColor: card.color
                                Layout.fillWidth: true
                                // Read by the password's accessible interface: Qt hides Accessible.name of a password field.
                                readonly property string accessibleName: qsTr("Password")
                                Accessible.role: Accessible.EditableText
                                Accessible.name: accessibleName
                                passwordField: true
                                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                                text: view.pm ? view.pm.passwordText : ""
                                onTextEdited: view.pm.passwordText = text
                                onPressed: view.slideUp()
                                onActiveFocusChanged: {
                                    if (activeFocus) {
                                        view.slideUp();
                                        scroller.showItem(this);
                                    }
                                }
                                onAccepted: {
                                    loginBtn.forceActiveFocus();
                                    view.nextFrame(view.startLogin);
                                }
                            }
                            // Held sideways the link sits beside the box, so the login button fits without scrolling.
                            GridLayout {
                                id: remainder

                                Layout.fillWidth: true
                                columns: view.sideBySide && Metrics.compact ? 2 : 1
                                rowSpacing: loginForm.spacing
                                columnSpacing: 8

                                Item {
                                    id: rememberMeGroup

                                    objectName: "rememberMeGroup"
                                    Layout.fillWidth: true
                                    implicitHeight: 48

                                    // The rest of the row toggles too, so box, label and row are one touch target.
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: {
                                            view.pm.rememberMe = !rememberMeCB.checked;
                                            view.settleForm();
                                        }
                                    }
                                    CheckBox {
                                        id: rememberMeCB

                                        objectName: "rememberMeCB"
                                        anchors.verticalCenter: parent.verticalCenter
                                        height: 48
                                        leftPadding: 0
                                        text: qsTr("Remember me")
                                        font.pixelSize: Metrics.fontBody
                                        checked: view.pm ? view.pm.rememberMe : false
                                        Accessible.name: qsTr("Remember me")
                                        Accessible.role: Accessible.CheckBox
                                        onClicked: {
                                            view.pm.rememberMe = checked;
                                            // The click set "checked" itself; follow the presenter again (a remembered login ticks it).
                                            checked = Qt.binding(() => view.pm ? view.pm.rememberMe : false);
                                            view.settleForm();
                                        }
                                    }
                                }
                                PrimaryButton {
                                    id: loginBtn

                                    objectName: "loginBtn"
                                    Layout.fillWidth: true
                                    Layout.row: 1
                                    Layout.column: 0
                                    Layout.columnSpan: remainder.columns
                                    Layout.preferredHeight: view.sideBySide && Metrics.compact ? 48 : 52
                                    text: qsTr("Login")
                                    font.pixelSize: Metrics.fontLarge
                                    onPressed: view.settleForm()
                                    onClicked: view.startLogin()
                                }
                                AppButton {
                                    id: forgotLbl

                                    objectName: "forgotLbl"
                                    Layout.row: remainder.columns === 2 ? 0 : 2
                                    Layout.column: remainder.columns === 2 ? 1 : 0
                                    Layout.alignment: remainder.columns === 2 ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignHCenter
                                    kind: "flat"
                                    text: qsTr("Forgot your password?")
                                    onClicked: {
                                        loginBtn.forceActiveFocus();
                                        view.slideBack(false);
                                        view.showForm("showForgotPassword");
                                    }
                                }
                            }
                        }

                        ColumnLayout {
                            id: forgotForm

                            objectName: "forgotForm"
                            Layout.fillWidth: true
                            spacing: 8
                            visible: false

                            Label {
                                text: qsTr("Forgot your password?")
                                font.pixelSize: Metrics.fontHeadline
                                color: Theme.textOnSurface
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                            }
                            Label {
                                text: qsTr("Enter your company and username and we will send you instructions to reset your password.")
                                font.pixelSize: Metrics.fontBody - 1
                                color: Theme.textOnSurfaceVariant
                                Layout.fillWidth: true
                                Layout.bottomMargin: 4
                                wrapMode: Text.Wrap
                            }
                            AppTextField {
                                id: forgotPasswordCompany

                                objectName: "forgotPasswordCompany"
                                label: qsTr("Company")
                                groundColor: card.color
                                Layout.fillWidth: true
                                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLowercase
                                text: view.pm ? view.pm.forgotCompanyText : ""
                                onTextEdited: view.pm.forgotCompanyText = text
                                onActiveFocusChanged: {
                                    if (activeFocus) {
                                        view.showImg = false;
                                        scroller.showItem(this);
                                    }
                                }
                                onAccepted: forgotPasswordEmail.forceActiveFocus()
                            }
                            AppTextField {
                                id: forgotPasswordEmail

                                objectName: "forgotPasswordEmail"
                                label: qsTr("Username")
                                groundColor: card.color
                                Layout.fillWidth: true
                                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                                text: view.pm ? view.pm.forgotUsernameText : ""
                                onTextEdited: view.pm.forgotUsernameText = text
                                onActiveFocusChanged: {
                                    if (activeFocus) {
                                        view.showImg = false;
                                        scroller.showItem(this);
                                    }
                                }
                                onAccepted: {
                                    processForgotPasswordBtn.forceActiveFocus();
                                    view.nextFrame(view.sendForgotPassword);
                                }
                            }
                            PrimaryButton {
                                id: processForgotPasswordBtn

                                objectName: "processForgotPasswordBtn"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 52
                                Layout.topMargin: 8
                                text: qsTr("Send")
                                Accessible.name: qsTr("Send password reset")
                                font.pixelSize: Metrics.fontLarge
                                onClicked: view.sendForgotPassword()
                            }
                            AppButton {
                                id: backToLogin

                                objectName: "backToLogin"
                                Layout.alignment: Qt.AlignHCenter
                                kind: "flat"
                                text: qsTr("Back to login")
                                onClicked: view.showForm("showLogin")
                            }
                        }
                    }
                }
            }
        }
    }
}
