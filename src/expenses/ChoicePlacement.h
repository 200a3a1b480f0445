#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where the expense form's date wheel or choice list opens. Inline above the rows while the row it
// fills still shows under it without scrolling; otherwise (a phone held sideways, a long list) as a
// bottom sheet over the rows, so the user never chooses for a row out of sight.
class ChoicePlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // viewHeight: the height the rows scroll in; above: what stands over the panel (padding);
    // panelHeight: the inline panel's height; rowBottom: the chosen row's bottom edge, measured
    // from the top of the first row. A view not laid out yet (no height) keeps the panel inline.
    Q_INVOKABLE [[nodiscard]] static bool asSheet(qreal viewHeight, qreal above, qreal panelHeight, qreal rowBottom);
};
