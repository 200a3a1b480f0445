#pragma once

#include "QuickItems.h"
#include "components/Appearance.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QSize>
#include <QStringList>

#include <cmath>

// What every render test checks of the design: the four window sizes, both colour schemes, and that
// no visible text is cut without saying so.
namespace DesignChecks {
// Phone portrait and landscape, tablet portrait and landscape.
inline QList<QSize> sizes()
{
    return { QSize(360, 640), QSize(640, 360), QSize(768, 1024), QSize(1024, 768) };
}

inline QByteArray tag(const QSize& size, bool dark)
{
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + (dark ? " dark " : " ");
}

// The colour scheme for the next rows; the tests put light back in their cleanup.
inline void useScheme(bool dark)
{
    Appearance::instance()->setDark(dark);
}

// Larger text as a user may ask of the platform; checked at the phone size, where room is least.
inline constexpr qreal largeText = 1.3;

inline void useTextScale(qreal scale)
{
    Appearance::instance()->setTextScale(scale);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them: 4.5 for text, 3 for large text.
inline qreal luminance(const QColor& c)
{
    const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline qreal contrastRatio(const QColor& a, const QColor& b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Light scheme and normal text again, for the next test.
inline void reset()
{
    useScheme(false);
    useTextScale(1.0);
}

// Every visible text item below root whose text is cut (elided or past its line limit) and that is
// not marked as eliding (elisionMarked: its whole text is its accessible name and shows on a tap).
inline QStringList cutTexts(QQuickItem* root)
{
    QStringList cut;
    if (!root || !root->isVisible() || root->opacity() == 0)
        return cut;
    if (root->inherits("QQuickText") && root->property("truncated").toBool() && !root->property("elisionMarked").toBool()
        && !root->property("text").toString().trimmed().isEmpty() && root->width() > 0)
        cut << root->objectName() + QStringLiteral(": ") + root->property("text").toString();
    for (QQuickItem* child : root->childItems())
        cut << cutTexts(child);
    return cut;
}
}
