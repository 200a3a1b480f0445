#include "AppStartup.h"

#include "ViewRegistry.h"
#include "components/Appearance.h"
#include "components/PasswordAccessible.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "language/UiLanguage.h"

#include <QDir>
#include <QDirIterator>
#include <QQmlComponent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QResource>

StartupOptions StartupOptions::parse(const QStringList& arguments)
{
    StartupOptions options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--self-test")) {
            options.selfTest = true;
        } else if (arg == QLatin1String("--report-first-frame")) {
            options.reportFirstFrame = true;
        } else if (arg == QLatin1String("--config") && i + 1 < arguments.size()) {
            const QString& value = arguments.at(++i);
            options.configLocation = value.contains(QLatin1String("://")) ? QUrl(value) : QUrl::fromLocalFile(QFileInfo(value).absoluteFilePath());
        } else if (arg == QLatin1String("--window-size") && i + 1 < arguments.size()) {
            const QStringList parts = arguments.at(++i).split(QLatin1Char('x'));
            options.windowSize = QSize(parts.value(0).toInt(), parts.value(1).toInt());
        } else if (arg == QLatin1String("--theme") && i + 1 < arguments.size()) {
            options.theme = arguments.at(++i);
        } else if (arg == QLatin1String("--text-scale") && i + 1 < arguments.size()) {
            bool ok = false;
            const qreal scale = arguments.at(++i).toDouble(&ok);
            options.textScale = ok ? scale : 0;
        } else if (arg == QLatin1String("--tour") && i + 1 < arguments.size()) {
            options.tourDirectory = arguments.at(++i);
        } else if (arg == QLatin1String("--language") && i + 1 < arguments.size()) {
            options.language = arguments.at(++i);
        }
    }
    return options;
}

namespace {
// Added from memory, not by its resource path: a font added by path is read into a fresh copy by
// every thread that draws or measures with it (the QML type loader measures the style's fonts), and
// a stored resource is handed over as it lies in the program, without a copy.
QByteArray typefaceData()
{
    const QResource resource(QStringLiteral(":/Vornix/assets/fonts/Roboto-Medium.ttf"));
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    return resource.uncompressedData();
}

void loadTypeface()
{
    const int fontId = QFontDatabase::addApplicationFontFromData(typefaceData());
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (families.isEmpty())
        return;
    QFont font(families.first());
    font.setWeight(QFont::Medium);
    QGuiApplication::setFont(font);
}
}

bool startApplication(VornixMobileApp& app, QQmlApplicationEngine& engine, const StartupOptions& options)
{
    app.setConfigLocation(options.configLocation);
    // Before the first view: texts are translated as they are made.
    if (!UiLanguage::apply(options.language))
        qWarning("The texts of the language \"%s\" could not be loaded.", qPrintable(options.language));
    Appearance::instance()->chooseScheme(options.theme);
    // Qt 6.4 offers no platform font scale, so the parameter is the only source.
    if (options.textScale > 0)
        Appearance::instance()->setTextScale(options.textScale);
    registerViews(app);
    // Before the style is loaded: Qt Quick Controls take their fonts' family once, when the style
    // registers, and a typeface added later would never reach a label.
    loadTypeface();
    // The module's qmldir sits at the resource root of a static build.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Vornix/qml/core/Main.qml")));
    QQuickWindow* window = mainWindow(engine);
    if (!window)
        return false;
    PasswordAccessible::install();
    if (options.windowSize.isValid())
        window->resize(options.windowSize);
    app.applyWindowWidth(window->width());
    app.viewStack()->push(QStringLiteral("Mobile_LoginView"), {}, ViewStack::NoTransition);

    // Everything the splash does not need waits for its first frame.
    QObject* shell = window->findChild<QObject*>(QStringLiteral("shell"));
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&app, shell] {
            if (shell)
                shell->setProperty("active", true);
            app.startPositionUpdates();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

QQuickWindow* mainWindow(QQmlApplicationEngine& engine)
{
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
}

QStringList qmlFilesNotReady(QQmlEngine& engine, int* compiled)
{
    QStringList errors;
    int count = 0;
    QDirIterator files(QStringLiteral(":/Vornix/qml"), { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + path), QQmlComponent::PreferSynchronous);
        ++count;
        if (component.status() != QQmlComponent::Ready)
            errors.append(path + QStringLiteral(": ") + component.errorString().trimmed());
    }
    if (compiled)
        *compiled = count;
    return errors;
}
