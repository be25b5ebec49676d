#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace tv {

// The window art installed under the data folder's "art/". A file that is
// missing gives a null pixmap or an empty icon: the windows still open and
// work, only plainer.
QPixmap LoadArt(const QString& fileName);
QIcon LoadArtIcon(const QString& fileName);

// The colours of the art, for a window whose picture is missing.
void PaintPlainBackground(QPainter& painter, const QRect& area);

}  // namespace tv
