#pragma once

namespace tv {

// Prepares Qt WebEngine; call before the QApplication is made. Chromium's
// sandbox refuses to start for root, so only then is it switched off; a
// normal user keeps it.
void PrepareWebEngine();

}  // namespace tv
