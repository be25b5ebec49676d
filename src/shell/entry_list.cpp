/*
 * Moves melody entries into a list widget and back, keeping each MelodyNumber under Qt::UserRole
 * beside the shown text.
 */
#include "shell/entry_list.h"

#include "shell/qt_text.h"

namespace tv {

void FillList(QListWidget& list, const MelodyList& entries) {
  list.clear();
  for (const ListEntry& entry : entries) {
    auto* item = new QListWidgetItem(ToQt(entry.text), &list);
    item->setData(Qt::UserRole, entry.MelodyNumber);
    item->setToolTip(item->text());
  }
}

ListEntry SelectedEntry(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  // The current item can be unselected, so both conditions are checked.
  if (item == nullptr || !item->isSelected()) return {};
  return {FromQt(item->text()), item->data(Qt::UserRole).toInt()};
}

}  // namespace tv
