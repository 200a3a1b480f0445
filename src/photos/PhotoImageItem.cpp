/*
 * Scales a picture to its item at paint time, and looks up a presenter's PhotoRoad for QML.
 */
#include "PhotoImageItem.h"

#include "PhotoRoad.h"

#include <QPainter>

PhotoImageItem::PhotoImageItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PhotoImageItem::setImage(const QImage& image)
{
    m_image = image;
    emit imageChanged();
    update();
}

void PhotoImageItem::paint(QPainter* painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    // The smaller ratio keeps the whole picture visible: 400x300 in a 200x200 item gives min(0.5,
    // 0.67) = 0.5, so 200x150 with 25 free above and below.
    const qreal scale = std::min(width() / m_image.width(), height() / m_image.height());
    const QSizeF s(m_image.width() * scale, m_image.height() * scale);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s), m_image);
}

PhotoRoad* PhotoRoads::of(QObject* presenter) const { return presenter ? presenter->findChild<PhotoRoad*>() : nullptr; }
