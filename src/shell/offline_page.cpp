/*
 * Builds the HTML shown in place of catalogue pages. OfflinePageHtml picks the body for the place
 * and Page wraps it in one shared document and style. The images are named by file alone, so the
 * HTML must be loaded together with the address from OfflinePageBase.
 */
#include "shell/offline_page.h"

#include "app/program_folder.h"

namespace tv {
namespace {

// Ink #4a1426, cream #fff8ec, gold #e8a317 and the wine-to-orange gradient
// are the colours of the window art.
constexpr const char* kStyle = R"(
body { margin: 0; font-family: "DejaVu Sans", sans-serif; color: #4a1426; background: #fffbf3; }
.card { margin: 48px auto; max-width: 470px; padding: 28px 32px; background: #fff8ec;
        border: 2px solid #e8a317; border-radius: 18px; text-align: center; }
.card img { width: 96px; height: 96px; }
h1 { color: #8e1b3f; font-size: 20px; margin: 12px 0; }
p { font-size: 14px; line-height: 1.45; margin: 8px 0; }
.strip { height: 100vh; display: flex; align-items: center; justify-content: center; gap: 12px;
         background: linear-gradient(90deg, #8e1b3f, #e06c2a); color: #fff8ec; font-size: 14px; }
.strip img { width: 40px; height: 40px; }
)";

QString Page(const QString& body) {
  // Both texts go into one arg call, which replaces %1 and %2 in a single pass; a percent sign
  // inside the style or the body is therefore not taken for a placeholder.
  return QStringLiteral(
             "<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\">"
             "<title>Sin conexión con el catálogo</title><style>%1</style></head><body>%2"
             "</body></html>")
      .arg(QString::fromLatin1(kStyle), body);
}

}  // namespace

QString OfflinePageHtml(OfflinePlace place) {
  if (place == OfflinePlace::Banner) {
    return Page(QStringLiteral(
        "<div class=\"strip\"><img src=\"tonoverbena-256.png\" alt=\"\">"
        "<span><b>Sin conexión con nuestro servidor.</b> Lo volveremos a intentar en un "
        "minuto.</span></div>"));
  }
  return Page(QStringLiteral(
      "<div class=\"card\"><img src=\"tonoverbena-256.png\" alt=\"\">"
      "<h1>No se ha podido conectar con nuestro servidor</h1>"
      "<p>Esta página viene del catálogo de melodías, y ahora mismo no responde.</p>"
      "<p>Comprueba tu conexión a Internet e inténtalo de nuevo más tarde. Mientras tanto "
      "puedes seguir usando tu repertorio y las opciones del programa.</p></div>"));
}

QUrl OfflinePageBase() {
  // The closing slash matters: relative names replace whatever follows the last slash, so without
  // it the images would be looked for beside the art folder, not in it.
  return QUrl::fromLocalFile(QString::fromStdString(FindDataDir()) + QStringLiteral("/art/"));
}

}  // namespace tv
