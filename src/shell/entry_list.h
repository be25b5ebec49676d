#pragma once

#include <QListWidget>

#include "catalogue/list_entry.h"

namespace tv {

// List1: entries in the order they were added, each carrying its
// MelodyNumber as item data; every entry shows its whole text as a tooltip.
// The search and repertoire views share it.
class EntryList : public QListWidget {
  Q_OBJECT

 public:
  explicit EntryList(QWidget* parent);

  // Moves the list into a view's holder, out of the other view's.
  void MoveInto(QWidget& holder);
  // The width that shows the widest entry whole, up to most.
  int WidthForEntries(int most) const;

 protected:
  // The first arrow key selects the first row: focus alone only marks it.
  void keyPressEvent(QKeyEvent* event) override;
};

// Replaces the whole list.
void FillList(QListWidget& list, const MelodyList& entries);

// The selected entry; an empty text when nothing is selected.
ListEntry SelectedEntry(const QListWidget& list);

}  // namespace tv
