/*
 * Fetches a picture by POST, decodes it and paints it centred in the item. Both setUrl and load
 * lead to reload, which clears the old picture before it asks for the new one. The outcome of the
 * current fetch goes through finish, which sets Ready or Error and announces it. A generation
 * number, shared by clear and the two callbacks, keeps a late answer from replacing a newer
 * picture.
 */
#include "AttachmentPicture.h"

#include "core/VornixMobileApp.h"
#include "net/FormFields.h"
#include "net/RequestClient.h"

#include <QPainter>

AttachmentPicture::AttachmentPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AttachmentPicture::setUrl(const QString& url)
{
    // Setting the same url again is ignored only while it loads; after a failure it starts a new
    // try.
    if (url == m_url && m_status == Loading)
        return;
    const bool changed = url != m_url;
    m_url = url;
    if (changed)
        emit urlChanged();
    reload();
}

void AttachmentPicture::load(const QString& url)
{
    if (url != m_url) {
        m_url = url;
        emit urlChanged();
    }
    reload();
}

QString AttachmentPicture::message() const { return m_status == Error ? tr("The picture could not be loaded.") : QString(); }

void AttachmentPicture::clear()
{
    // A fetch still running is cut off here: if it began as generation 3, this makes 4, and both
    // of its callbacks then do nothing.
    ++m_generation;
    m_image = QImage();
    m_status = Null;
    emit statusChanged();
    update();
}

void AttachmentPicture::reload()
{
    clear();
    VornixMobileApp* app = VornixMobileApp::instance();
    const QUrl target(m_url);
    if (m_url.isEmpty() || !app || !target.isValid() || !target.scheme().startsWith(QLatin1String("http"))) {
        // Nothing to fetch is a failure too: the busy indicator opened for it closes.
        finish({});
        return;
    }
    m_status = Loading;
    emit statusChanged();
    FormFields f;
    f.addMobile();
    const quint64 generation = m_generation;
    app->requests()->postForBytes(
        target, f, this,
        [this, generation](const QByteArray& bytes) {
            if (generation == m_generation)
                finish(QImage::fromData(bytes));
        },
        RequestClient::Faults::Ignore,
        [this, generation](const RequestFault&) {
            if (generation == m_generation)
                finish({});
        });
}

void AttachmentPicture::finish(const QImage& image)
{
    m_image = image;
    // Bytes that QImage cannot decode give a null image, so they end in Error just as a fault
    // does.
    m_status = image.isNull() ? Error : Ready;
    if (m_closesBusy) {
        if (VornixMobileApp* app = VornixMobileApp::instance())
            app->closeBusyCursor();
    }
    emit statusChanged();
    update();
    emit finished(!image.isNull());
}

QRectF AttachmentPicture::fitted(const QSize& picture, const QSizeF& bounds)
{
    if (picture.isEmpty() || bounds.isEmpty())
        return {};
    // The smaller ratio wins, so neither side overflows: 400 x 200 in 100 x 100 gives min(0.25,
    // 0.5), a 100 x 50 picture at (0, 25).
    const qreal scale = qMin(bounds.width() / picture.width(), bounds.height() / picture.height());
    const QSizeF s(picture.width() * scale, picture.height() * scale);
    return QRectF(QPointF((bounds.width() - s.width()) / 2, (bounds.height() - s.height()) / 2), s);
}

void AttachmentPicture::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(fitted(m_image.size(), size()), m_image);
}
