/*
 * Creates the windows' widgets with shared defaults, so that views only supply name, text and
 * place. The factories pass their new widget through Place(), which sets the object name and
 * geometry, and then add what is particular to the type. The parent given to each factory owns the
 * result.
 */
#include "shell/widget_factory.h"

#include <QFontDatabase>

#include "shell/art.h"

namespace tv {
namespace {

// Returns the pointer with its concrete type, so a caller can create, place and go on configuring
// a widget without a cast.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, const QRect& place) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  return widget;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* label = Place(new QLabel(text, parent), name, place);
  label->setWordWrap(true);
  // By default a QLabel guesses whether its text is rich text; plain text makes any markup
  // characters appear literally.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// An ampersand in text sets the Alt shortcut: "Es&cuchar" answers to Alt+C.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tooltip, const QRect& place) {
  auto* button = Place(new QPushButton(text, parent), name, place);
  button->setToolTip(tooltip);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QToolButton* MakePictureButton(QWidget* parent, const char* name, const QString& text,
                               const QString& tooltip, const QString& iconFile,
                               const QRect& place) {
  auto* button = Place(new QToolButton(parent), name, place);
  button->setText(text);
  button->setToolTip(tooltip);
  button->setIcon(LoadArtIcon(iconFile));
  button->setIconSize(QSize(40, 40));
  // A QToolButton shows only its icon by default, which would hide the text set above.
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLineEdit* MakeLineEdit(QWidget* parent, const char* name, const QRect& place) {
  return Place(new QLineEdit(parent), name, place);
}

QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name, const QRect& place, TextFont font) {
  auto* box = Place(new QPlainTextEdit(parent), name, place);
  if (font == TextFont::Melody) box->setFont(MelodyFont());
  return box;
}

QComboBox* MakeComboBox(QWidget* parent, const char* name, const QRect& place, bool editable) {
  auto* combo = Place(new QComboBox(parent), name, place);
  // Only an editable box has a lineEdit(), which a caller needs to install an event filter on the
  // typed text.
  combo->setEditable(editable);
  // Typed texts are kept as typed, never added to the list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

// The pointers are used unchecked, so the list must hold no null or deleted widget.
void SetShown(const std::vector<QWidget*>& controls, bool shown) {
  for (QWidget* control : controls) control->setVisible(shown);
}

QFont MelodyFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  return font;
}

}  // namespace tv
