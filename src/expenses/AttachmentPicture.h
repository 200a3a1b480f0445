#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// One attachment's picture, fetched by a POST through the request layer (a QML Image cannot POST)
// and drawn fitted into the item. A picture that cannot be fetched or decoded (an empty link
// included) ends in Error with a message to show in its place.
class AttachmentPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The image base, "/" and the attachment's link; every new value fetches again.
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // Closes the application's busy indicator once the fetch has ended, whatever its outcome.
    Q_PROPERTY(bool closesBusy MEMBER m_closesBusy NOTIFY closesBusyChanged)
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY statusChanged)
    // What to show in the picture's area instead of it: empty unless the fetch failed.
    Q_PROPERTY(QString message READ message NOTIFY statusChanged)
public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit AttachmentPicture(QQuickItem* parent = nullptr);

    [[nodiscard]] QString url() const { return m_url; }
    void setUrl(const QString& url);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QSize pictureSize() const { return m_image.size(); }
    [[nodiscard]] const QImage& image() const { return m_image; }
    [[nodiscard]] QString message() const;
    // Fetches the same picture again.
    Q_INVOKABLE void reload();
    // Fetches the picture at url, once, whether or not url is new (a touch on an attachment).
    Q_INVOKABLE void load(const QString& url);
    // Forgets the picture.
    Q_INVOKABLE void clear();

    void paint(QPainter* painter) override;
    // The picture's rectangle fitted into bounds, centred, aspect kept.
    [[nodiscard]] static QRectF fitted(const QSize& picture, const QSizeF& bounds);

signals:
    void urlChanged();
    void statusChanged();
    void closesBusyChanged();
    // The fetch has ended: loaded is false for a fault or an unreadable picture.
    void finished(bool loaded);

private:
    void finish(const QImage& image);

    QString m_url;
    QImage m_image;
    Status m_status = Null;
    bool m_closesBusy = true;
    quint64 m_generation = 0;
};
