#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Loads the fonts of the screens after sign-in and draws their glyphs once, ahead of the road to
// them: a font size or weight first used on that road costs a font lookup, a face and its glyphs
// (about 10% of the sign-in). One font per turn of the event loop, so typing stays prompt.
class FontWarmUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static constexpr int startDelayMs = 250;

    // Queues the base font at each pixel size, regular and bold, where not yet warmed.
    Q_INVOKABLE void warm(const QFont& base, const QList<int>& pixelSizes);
    [[nodiscard]] bool idle() const { return m_queue.isEmpty(); }

    // Lays out and draws the printable ASCII range in the font, as the software renderer would.
    static void warmOne(const QFont& font);

private:
    void next();

    QList<QFont> m_queue;
    QList<QFont> m_done;
};
