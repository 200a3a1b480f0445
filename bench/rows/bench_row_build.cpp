#include "Spread.h"
#include "xml/XmlRecord.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

// What a list pays for its rows: a screenful of the app's rows (31 day rows of a month, 10 manager
// timesheet rows) made and drawn in an offscreen window, against the same rows built as Material
// ItemDelegates (with a CheckBox for the manager's), interleaved, after a warm-up of each.
// Prints min, median and max of each and last the larger app / Material ratio of the medians.
namespace {
struct Kind {
    const char* name;
    QString appQml;
    QString peerFile;
    int rows;
    QVariantMap properties;
    QVariantMap appOnly; // what the app's row asks for beyond the old one
};

QVariantMap dayProperties()
{
    const XmlRecord day = XmlRecord::fromString(QStringLiteral(
        "<timesheetdetail><timesheetdetailId>7</timesheetdetailId><timesheetdetailDateFormatted>Wednesday, Jan 14</timesheetdetailDateFormatted>"
        "<totalHours>8.00</totalHours></timesheetdetail>"));
    return { { QStringLiteral("timesheetdetailDateFormatted"), QStringLiteral("Wednesday, Jan 14") }, { QStringLiteral("totalHours"), QStringLiteral("8.00") },
        { QStringLiteral("record"), QVariant::fromValue(day) } };
}

QVariantMap timesheetProperties()
{
    const XmlRecord t = XmlRecord::fromString(QStringLiteral(
        "<timesheet><name>Alex Chen</name><assignment>Front desk, Harbour Hotel</assignment><period>01/05 - 01/11</period>"
        "<regHours>40.00</regHours><otHours>2.50</otHours><expenses>12.40</expenses><select>false</select></timesheet>"));
    return { { QStringLiteral("record"), QVariant::fromValue(t) }, { QStringLiteral("select"), QStringLiteral("false") }, { QStringLiteral("index"), 0 } };
}

// Makes the rows one under the other in the window and draws a frame; microseconds.
qint64 buildAndDraw(QQmlComponent& component, QQuickWindow& window, int rows, const QVariantMap& properties)
{
    QElapsedTimer t;
    t.start();
    std::vector<std::unique_ptr<QObject>> made;
    qreal y = 0;
    for (int i = 0; i < rows; ++i) {
        QObject* o = component.createWithInitialProperties(properties);
        auto* item = qobject_cast<QQuickItem*>(o);
        if (!item)
            return -1;
        item->setParentItem(window.contentItem());
        item->setWidth(window.width());
        item->setY(y);
        y += item->implicitHeight();
        made.emplace_back(o);
    }
    (void)window.grabWindow(); // polish, scene and drawing
    const qint64 us = t.nsecsElapsed() / 1000;
    made.clear();
    return us;
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int runs = argc > 1 ? std::max(15, std::atoi(argv[1])) : 15;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(360, 640);
    window.show();

    const QList<Kind> kinds {
        { "day rows", QStringLiteral("import Vornix\nDayListRow {}"), QStringLiteral(PEER_DIR "/MaterialDayRow.qml"), 31, dayProperties(), {} },
        { "manager timesheet rows", QStringLiteral("import Vornix\nManagerTimesheetRowItem {}"), QStringLiteral(PEER_DIR "/MaterialTimesheetRow.qml"), 10,
            timesheetProperties(), { { QStringLiteral("timesheetId"), QStringLiteral("41") } } },
    };
    double worst = 0;
    for (const Kind& kind : kinds) {
        QQmlComponent app(&engine);
        app.setData(kind.appQml.toUtf8(), QUrl(QStringLiteral("qrc:/bench/AppRow.qml")));
        QFile peerFile(kind.peerFile);
        if (!peerFile.open(QIODevice::ReadOnly))
            return 1;
        QQmlComponent peer(&engine);
        peer.setData(peerFile.readAll(), QUrl::fromLocalFile(kind.peerFile));
        if (!app.isReady() || !peer.isReady()) {
            std::printf("%s\n%s\n", qPrintable(app.errorString()), qPrintable(peer.errorString()));
            return 1;
        }
        QVariantMap appProperties = kind.properties;
        appProperties.insert(kind.appOnly);
        buildAndDraw(app, window, kind.rows, appProperties); // warm-up
        buildAndDraw(peer, window, kind.rows, kind.properties);
        QList<qint64> ours, theirs;
        for (int i = 0; i < runs; ++i) {
            ours.append(buildAndDraw(app, window, kind.rows, appProperties));
            theirs.append(buildAndDraw(peer, window, kind.rows, kind.properties));
        }
        if (ours.contains(-1) || theirs.contains(-1)) {
            std::printf("a %s could not be made\n", kind.name);
            return 1;
        }
        const Spread a = spreadOf(ours, 1e-3), p = spreadOf(theirs, 1e-3);
        std::printf("%d %s made and drawn, %d runs: app %s; as Material ItemDelegates %s; ratio %.2f\n", kind.rows, kind.name, runs,
            qPrintable(a.text()), qPrintable(p.text()), a.median / p.median);
        worst = std::max(worst, a.median / p.median);
    }
    std::printf("app rows / Material rows (medians), the larger:\n%.2f\n", worst);
    return 0;
}
