/*
 * Holds the colour scheme and text scale for the whole process. The setters signal only real
 * changes, so bindings are not re-run for nothing.
 */
#include "Appearance.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <cmath>

Appearance* Appearance::instance()
{
    // Made on first use and never deleted, so pointers to it stay valid.
    static Appearance* shared = new Appearance;
    return shared;
}

void Appearance::chooseScheme(const QString& choice)
{
    if (choice == QLatin1String("light"))
        setDark(false);
    else if (choice == QLatin1String("dark"))
        setDark(true);
    else if (choice == QLatin1String("system"))
        setDark(platformPrefersDark());
}

bool Appearance::platformPrefersDark()
{
    const QPalette palette = QGuiApplication::palette();
    // Equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void Appearance::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

void Appearance::setTextScale(qreal scale)
{
    // A scale of 3.0 is kept as 2.0.
    const qreal kept = std::isfinite(scale) ? qBound(minimumTextScale, scale, maximumTextScale) : 1.0;
    // qFuzzyCompare is unreliable near zero, but the lower bound of 0.8 rules that out.
    if (qFuzzyCompare(kept, m_textScale))
        return;
    m_textScale = kept;
    emit textScaleChanged();
}
