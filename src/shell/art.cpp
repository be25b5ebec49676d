#include "shell/art.h"

#include "app/program_folder.h"

namespace tv {
namespace {

QString ArtPath(const QString& fileName) {
  return QString::fromStdString(FindDataDir()) + QStringLiteral("/art/") + fileName;
}

}  // namespace

QPixmap LoadArt(const QString& fileName) { return QPixmap(ArtPath(fileName)); }

QIcon LoadArtIcon(const QString& fileName) {
  QPixmap pixmap = LoadArt(fileName);
  return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

}  // namespace tv
