/*
 * Makes the plain Qt controls that the views are built from, so that names, sizes and cursors are
 * set in one place. The makers that take a parent pass the new widget through Named, and the
 * parent owns it. Columns and rows go through Filled and come back without an owner until the
 * caller installs them on a widget or nests them in another layout.
 */
#include "shell/widget_factory.h"

#include <QFontDatabase>

#include "shell/art.h"

namespace tv {
namespace {

// Returns the concrete widget type, so the makers can go on to call its own setters without a
// cast.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Clears the margins so that nested rows and columns add no border at each level; the spacing
// between controls stays the style's.
template <typename Box>
Box* Filled(Box* box, std::initializer_list<QWidget*> controls) {
  box->setContentsMargins(0, 0, 0, 0);
  for (QWidget* control : controls) box->addWidget(control);
  return box;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setWordWrap(true);
  // Qt would otherwise guess the format and could render a text containing tags as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tooltip) {
  auto* button = Named(new QPushButton(text, parent), name);
  button->setToolTip(tooltip);
  button->setCursor(Qt::PointingHandCursor);
  button->setMinimumHeight(34);
  return button;
}

QToolButton* MakePictureButton(QWidget* parent, const char* name, const QString& text,
                               const QString& tooltip, const QString& iconFile) {
  auto* button = Named(new QToolButton(parent), name);
  button->setText(text);
  button->setToolTip(tooltip);
  button->setIcon(LoadArtIcon(iconFile));
  button->setIconSize(QSize(40, 40));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setCursor(Qt::PointingHandCursor);
  // A tool button takes focus only by Tab by default; this lets a click focus it as well.
  button->setFocusPolicy(Qt::StrongFocus);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  button->setMinimumHeight(76);
  button->setMaximumHeight(104);
  return button;
}

QLineEdit* MakeLineEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setMinimumHeight(28);
  return edit;
}

QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name, TextFont font) {
  auto* box = Named(new QPlainTextEdit(parent), name);
  // A Proportional box keeps the font it inherits.
  if (font == TextFont::Melody) box->setFont(MelodyFont());
  box->setMinimumHeight(60);
  return box;
}

QComboBox* MakeComboBox(QWidget* parent, const char* name, bool editable) {
  auto* combo = Named(new QComboBox(parent), name);
  combo->setEditable(editable);
  // Typed texts are kept as typed, never added to the list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

QWidget* MakeViewPage(QWidget* panel, const char* name) {
  auto* page = Named(new QWidget(panel), name);
  // Hidden before it joins the layout: a box layout gives hidden widgets no room, so several pages
  // can share the panel and only a shown one takes space.
  page->hide();
  qobject_cast<QBoxLayout*>(panel->layout())->addWidget(page, 1);
  return page;
}

QVBoxLayout* MakeColumn(std::initializer_list<QWidget*> controls) {
  return Filled(new QVBoxLayout, controls);
}

QHBoxLayout* MakeRow(std::initializer_list<QWidget*> controls) {
  return Filled(new QHBoxLayout, controls);
}

void SetShown(const std::vector<QWidget*>& controls, bool shown) {
  // A control hidden here stays hidden even when its page is shown, until it is shown explicitly
  // again.
  for (QWidget* control : controls) control->setVisible(shown);
}

QFont MelodyFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  return font;
}

}  // namespace tv
