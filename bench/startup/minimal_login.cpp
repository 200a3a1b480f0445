// A bare login form: the floor the app's cold start is compared with.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/BenchLogin/MinimalLogin.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    // With app as context the lambda runs on the main thread, even when a render thread emits the
    // signal; later frames print nothing.
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::fputs("first-frame\n", stdout);
        // Stdout to a pipe is block-buffered: unflushed, the line would reach the timing parent
        // only at exit.
        std::fflush(stdout);
        QTimer::singleShot(0, [] { QGuiApplication::exit(0); });
    }, Qt::SingleShotConnection);
    return app.exec();
}
