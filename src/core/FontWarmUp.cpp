#include "FontWarmUp.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTimer>

void FontWarmUp::warm(const QFont& base, const QList<int>& pixelSizes)
{
    const bool wasIdle = m_queue.isEmpty();
    for (const int size : pixelSizes) {
        for (const bool bold : { false, true }) {
            QFont font = base;
            font.setPixelSize(size);
            font.setBold(bold);
            if (size > 0 && !m_done.contains(font) && !m_queue.contains(font))
                m_queue.append(font);
        }
    }
    // Once the login form beneath the splash is drawn (about 100 ms from the start): the splash
    // stays 1500 ms, so the fonts are ready long before anyone can type.
    if (wasIdle && !m_queue.isEmpty())
        QTimer::singleShot(startDelayMs, this, &FontWarmUp::next);
}

void FontWarmUp::next()
{
    if (m_queue.isEmpty())
        return;
    const QFont font = m_queue.takeFirst();
    warmOne(font);
    m_done.append(font);
    if (!m_queue.isEmpty())
        QTimer::singleShot(0, this, &FontWarmUp::next);
}

void FontWarmUp::warmOne(const QFont& font)
{
    static const QString sample = [] {
        QString s;
        for (char16_t c = 0x20; c < 0x7f; ++c)
            s.append(QChar(c));
        // Dashes, the ellipsis of an elided text and the Spanish letters.
        return s + QStringLiteral("\u2013\u2014\u2026\u00b7\u00e1\u00e9\u00ed\u00f3\u00fa\u00f1\u00bf\u00a1");
    }();
    const QFontMetricsF metrics(font);
    // The glyph cache is shared by every raster surface of this format: the window's backing store.
    QImage surface(int(metrics.horizontalAdvance(sample)) + 4, int(metrics.height()) + 4, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    painter.setFont(font);
    painter.drawText(QPointF(2, 2 + metrics.ascent()), sample);
}
