#pragma once

#include "QuickItems.h"
#include "components/Appearance.h"

#include <QByteArray>
#include <QList>
#include <QQuickItem>
#include <QSize>
#include <QStringList>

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
