#pragma once

#include <QString>

namespace tv {

// The look of the main window's controls over the drawn cream panel.
QString MainWindowStyleSheet();

}  // namespace tv
