#pragma once

#include <QIcon>
#include <QPixmap>

namespace tv {

// The window art installed under the data folder's "art/". A file that is
// missing gives a null pixmap or an empty icon: the windows still open and
// work, only plainer.
QPixmap LoadArt(const QString& fileName);
QIcon LoadArtIcon(const QString& fileName);

}  // namespace tv
