/*
 * Fills and reads the melody list that two views share. FillList stores each melody number under
 * Qt::UserRole beside the text, and SelectedEntry reads both back from the selected row.
 */
#include "shell/entry_list.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScrollBar>

#include "shell/qt_text.h"

namespace tv {

EntryList::EntryList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("List1"));
  setToolTip(QStringLiteral("Elige una melodía de la lista"));
}

void EntryList::MoveInto(QWidget& holder) {
  if (parentWidget() == &holder) return;
  // The holder needs a layout of its own, because addWidget is what makes the list its child.
  if (parentWidget() != nullptr && parentWidget()->layout() != nullptr) {
    parentWidget()->layout()->removeWidget(this);
  }
  holder.layout()->addWidget(this);
}

int EntryList::WidthForEntries(int most) const {
  int widest = 0;
  for (int row = 0; row < count(); ++row) {
    widest = std::max(widest, fontMetrics().horizontalAdvance(item(row)->text()));
  }
  const int frame = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 16;
  return std::min(widest + frame, most);
}

void EntryList::keyPressEvent(QKeyEvent* event) {
  const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
  // Focus alone makes a row current without selecting it, so the base class would let the first
  // Down skip row 0.
  if (arrow && count() > 0 && selectedItems().isEmpty()) {
    setCurrentRow(0);
    return;
  }
  QListWidget::keyPressEvent(event);
}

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
  // A current row that is merely focused counts as no choice.
  if (item == nullptr || !item->isSelected()) return {};
  return {FromQt(item->text()), item->data(Qt::UserRole).toInt()};
}

}  // namespace tv
