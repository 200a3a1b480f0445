#pragma once

#include "Mobile_LoggingAlert.h"
#include "ViewStack.h"
#include "VornixMobileApp.h"
#include "net/RequestClient.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// The application object as the QML singleton "App".
struct VornixMobileAppForeign {
    Q_GADGET
    QML_FOREIGN(VornixMobileApp)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
public:
    static VornixMobileApp* create(QQmlEngine*, QJSEngine*)
    {
        VornixMobileApp* app = VornixMobileApp::instance();
        QJSEngine::setObjectOwnership(app, QJSEngine::CppOwnership);
        return app;
    }
};

struct ViewStackForeign {
    Q_GADGET
    QML_FOREIGN(ViewStack)
    QML_NAMED_ELEMENT(ViewStack)
    QML_UNCREATABLE("The view stack belongs to the application")
};

// What the shell reads of the request layer: whether a request is still on its way out.
struct RequestClientForeign {
    Q_GADGET
    QML_FOREIGN(RequestClient)
    QML_NAMED_ELEMENT(RequestClient)
    QML_UNCREATABLE("The request client belongs to the application")
};
