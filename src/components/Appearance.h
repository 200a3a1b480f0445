#pragma once

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How the app is drawn, chosen at start: the light or dark colour scheme and the factor of the type
// scale. One instance for the process, shared by every QML engine; tests may change it at run time.
class Appearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(qreal textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
public:
    static constexpr qreal minimumTextScale = 0.8;
    static constexpr qreal maximumTextScale = 2.0;

    static Appearance* instance();

    // "light", "dark" or "system"; "system" follows the platform's palette, light when it tells none.
    // Any other text leaves the scheme as it is.
    void chooseScheme(const QString& choice);
    // Reads the platform's palette: dark when its window is darker than its text.
    [[nodiscard]] static bool platformPrefersDark();

    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    [[nodiscard]] qreal textScale() const { return m_textScale; }
    // Kept within [minimumTextScale, maximumTextScale]; anything that is not a number gives 1.
    void setTextScale(qreal scale);

signals:
    void darkChanged();
    void textScaleChanged();

private:
    using QObject::QObject;

    bool m_dark = false;
    qreal m_textScale = 1.0;
};

// The one Appearance as the QML singleton "Appearance": a type registered on the class itself is
// made anew by the engine, apart from the instance that the start-up and the tests set.
struct AppearanceForeign {
    Q_GADGET
    QML_FOREIGN(Appearance)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
public:
    static Appearance* create(QQmlEngine*, QJSEngine*)
    {
        Appearance* shared = Appearance::instance();
        QJSEngine::setObjectOwnership(shared, QJSEngine::CppOwnership);
        return shared;
    }
};
