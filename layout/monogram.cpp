// SPDX-License-Identifier: GPL-3.0-or-later
#include "monogram.h"

#include "application.h"

#include <QLabel>
#include <QPixmapCache>

void showMonogram(QLabel* picture, double scale)
{
    // Logical size at this scale; with the density in the key, each size and density pair is read
    // from the artwork once.
    const QSize size = QSize(kArtworkPixels, kArtworkPixels) * scale;
    const qreal density = picture->devicePixelRatio();
    const QString key = QStringLiteral("numerilo/monogramme/%1x%2@%3")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(density);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = artworkPixmap(QStringLiteral("monogramme"), size * density);
        // When the artwork comes back at another size, it is scaled to fit within the wanted one,
        // its aspect ratio kept.
        if (pixmap.size() != size * density)
            pixmap = pixmap.scaled(size * density, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Tells Qt the pixmap holds `density` device pixels per logical pixel, so the label shows
        // it at `size`.
        pixmap.setDevicePixelRatio(density);
        QPixmapCache::insert(key, pixmap);
    }
    picture->setPixmap(pixmap);
}
