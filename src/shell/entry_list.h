#pragma once

#include <QListWidget>

#include "catalogue/list_entry.h"

namespace tv {

// List1: entries in the order they were added, each carrying its
// MelodyNumber as item data.

// Replaces the whole list.
void FillList(QListWidget& list, const MelodyList& entries);

// The selected entry; an empty text when nothing is selected.
ListEntry SelectedEntry(const QListWidget& list);

}  // namespace tv
