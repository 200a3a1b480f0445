/*
 * Builds a small QML object from inline source, which imports Qt Multimedia at run time, and reads
 * the camera count from it as a property. The constructor does all the loading; if that fails,
 * m_devices stays null and count() reports it.
 */
#include "CameraDevices.h"

#include "core/VornixMobileApp.h"

#include <QQmlComponent>
#include <QQmlEngine>

CameraDevices::CameraDevices(QObject* parent)
    : QObject(parent)
{
    // The application's engine where there is one; a window-less process (tests) gets its own.
    QQmlEngine* engine = VornixMobileApp::instance() ? qmlEngine(VornixMobileApp::instance()) : nullptr;
    if (!engine)
        engine = m_ownEngine = new QQmlEngine(this);
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQml\nimport QtMultimedia\n"
                                        "QtObject {\n"
                                        "    property MediaDevices devices: MediaDevices {}\n"
                                        "    readonly property int cameras: devices.videoInputs.length\n"
                                        "}\n"),
        QUrl(QStringLiteral("qrc:/vornix/CameraDevices.qml")));
    m_devices = component.create();
    if (!m_devices) {
        qWarning("Camera devices unavailable: %s", qPrintable(component.errorString()));
        return;
    }
    // Keeps the QML garbage collector from deleting an object that this class deletes itself.
    QQmlEngine::setObjectOwnership(m_devices, QQmlEngine::CppOwnership);
    m_devices->setParent(this);
    // Connected by signal name, because camerasChanged exists only in the QML type made at run
    // time.
    connect(m_devices, SIGNAL(camerasChanged()), this, SIGNAL(changed()));
}

CameraDevices::~CameraDevices()
{
    // Before the engine that made it.
    delete m_devices;
}

int CameraDevices::count() const
{
    return m_devices ? m_devices->property("cameras").toInt() : -1;
}
