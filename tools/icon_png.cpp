// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window icon's artwork to a PNG of the given size, for the
// desktop's icon theme. Usage: icon_png SIZE OUTPUT.png
#include "application.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initialiserApplication();
    const int size = std::atoi(argv[1]);
    // The icon holds the 1x and 2x drawings; it scales the nearer one.
    const QIcon icon = artwork(QStringLiteral("icone"));
    QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    if (image.width() != size)
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
