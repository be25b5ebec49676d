/*
 * Returns a single Qt style sheet for labels, inputs, lists, buttons and tooltips. Label variants
 * are picked by dynamic properties such as caption or warning with the value "true". A property
 * changed after the sheet was applied shows only once the widget is polished again.
 */
#include "shell/window_style.h"

namespace tv {

// The order of the rules matters, since the later of two equally specific ones wins. The separate
// QToolButton padding follows the shared button rule, so tool buttons get 2px at the sides while
// push buttons keep 8px.
QString MainWindowStyleSheet() {
  // Ink #4a1426, cream #fff8ec and gold #e8a317 are the colours of the art.
  return QStringLiteral(R"(
QLabel { color: #4a1426; }
QLabel[caption="true"], QLabel[notice="true"] { color: #8e1b3f; font-weight: bold; }
QLabel[heading="true"] { color: #8e1b3f; font-weight: bold; font-size: 11pt; }
QLabel[hint="true"] { color: #7a5748; }
QLabel[warning="true"] { color: #c62828; font-weight: bold; }
QLineEdit, QPlainTextEdit, QListWidget {
  background: #ffffff; color: #2b0d17; border: 1px solid #dcc3a1; border-radius: 6px;
  padding: 2px 4px; selection-background-color: #c2185b; selection-color: #ffffff;
}
QLineEdit:focus, QPlainTextEdit:focus, QListWidget:focus { border-color: #e8a317; }
QComboBox[large="true"], QLabel[large="true"] { font-size: 11pt; }
QLabel[large="true"] { color: #8e1b3f; font-weight: bold; }
QListWidget::item { padding: 3px 2px; }
QListWidget::item:selected { background: #c2185b; color: #ffffff; }
QToolButton, QPushButton {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffaf0, stop:1 #fbe3b0);
  color: #4a1426; border: 1px solid #e8a317; border-radius: 10px; padding: 4px 8px;
  font-weight: bold;
}
QToolButton:hover, QPushButton:hover { background: #fff1c9; }
QToolButton:pressed, QPushButton:pressed { background: #f5cf7a; }
QToolButton:disabled, QPushButton:disabled {
  color: #b8a9a3; border-color: #e6d6bd; background: #fbf5ea;
}
QToolButton { padding: 4px 2px; }
QToolButton:focus, QPushButton:focus { border: 2px solid #8e1b3f; background: #fff1c9; }
QToolTip { color: #4a1426; background: #fff8ec; border: 1px solid #e8a317; }
)");
}

}  // namespace tv
