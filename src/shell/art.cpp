/*
 * Loads window pictures by file name and paints a gradient for windows that have none. The data
 * folder is looked up again on each load.
 */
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

void PaintPlainBackground(QPainter& painter, const QRect& area) {
  // Runs straight down, from the first colour at the top edge to the second at the bottom.
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setColorAt(0, QColor(0x8e, 0x1b, 0x3f));
  gradient.setColorAt(1, QColor(0xe0, 0x6c, 0x2a));
  painter.fillRect(area, gradient);
}

}  // namespace tv
