#pragma once

#include "QuickItems.h"
#include "components/Appearance.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRegularExpression>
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

// One way a screen is drawn: a window size, a colour scheme and a text scale, with its row tag.
struct Look {
    QSize size;
    bool dark = false;
    qreal textScale = 1.0;
    QByteArray tag;
};

// Every size in light and in dark, and larger text at the phone size.
inline QList<Look> looks()
{
    QList<Look> all;
    for (const bool dark : { false, true }) {
        for (const QSize& size : sizes())
            all.append({ size, dark, 1.0, tag(size, dark).trimmed() });
    }
    all.append({ QSize(360, 640), false, largeText, QByteArrayLiteral("360x640 large text") });
    return all;
}

inline void use(bool dark, qreal textScale)
{
    useScheme(dark);
    useTextScale(textScale);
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

// The first word of a wrapping text that is wider than its line, which the layout splits (or lets
// run past the edge); empty when every word fits. Marked-up texts are left to the eye.
inline QString splitWord(const QQuickItem* text)
{
    const QString whole = text->property("text").toString();
    if (text->property("wrapMode").toInt() == 0 || whole.contains(QLatin1Char('<')) || text->width() <= 0)
        return {};
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& word : whole.split(space, Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > text->width() + 1)
            return word;
    }
    return {};
}

// Every visible text item below root whose text is cut (elided or past its line limit) and that is
// not marked as eliding (elisionMarked: its whole text is its accessible name and shows on a tap),
// every text wider than its box, and every wrapping text that has to split a word.
inline QStringList cutTexts(QQuickItem* root)
{
    QStringList cut;
    if (!root || !root->isVisible() || root->opacity() == 0)
        return cut;
    if (root->inherits("QQuickText") && !root->property("text").toString().trimmed().isEmpty() && root->width() > 0) {
        const QString name = root->objectName() + QStringLiteral(": ") + root->property("text").toString();
        if (root->property("truncated").toBool() && !root->property("elisionMarked").toBool())
            cut << name;
        // Neither eliding nor wrapping, wider than its box: it runs over its neighbours or is clipped.
        else if (root->property("elide").toInt() == 3 && root->property("contentWidth").toReal() > root->width() + 1)
            cut << name + QStringLiteral(" (runs past its box)");
        // A marked text that elides a word too long for its line has not split it.
        else if (const QString word = root->property("truncated").toBool() ? QString() : splitWord(root); !word.isEmpty())
            cut << name + QStringLiteral(" (splits \"") + word + QStringLiteral("\")");
    }
    for (QQuickItem* child : root->childItems())
        cut << cutTexts(child);
    return cut;
}
}
