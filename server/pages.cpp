/*
 * Builds the catalogue's three HTML pages as complete strings, with their styles inside. Each
 * public page function joins fragments from the helpers and passes them to Document, which adds
 * the surrounding page. Text from outside goes through HtmlEscape exactly once, at the point where
 * it enters a fragment; finished fragments are then joined unescaped. Nothing here reads the store
 * or keeps state, so the counts and entries shown are the ones the caller passes.
 */
#include "pages.h"

#include "catalogue/protocol.h"

namespace tv::server {
namespace {

// The class names here are repeated as literals in Header, MelodyCount, MelodyList and
// VersionNotice, so renaming one means changing both places.
constexpr std::string_view kStyle = R"(
body { margin: 0; font-family: "DejaVu Sans", Verdana, Arial, sans-serif; color: #2d1b3d; background: #f7f2fb; }
a { color: #6b2fa0; }
.cabecera { background: linear-gradient(90deg, #5b2a86, #8e4fc2); color: #fff; padding: 18px 28px; }
.cabecera h1 { margin: 0; font-size: 26px; letter-spacing: 1px; }
.cabecera p { margin: 4px 0 0; opacity: 0.9; }
main { padding: 8px 28px 24px; max-width: 760px; }
h2 { color: #5b2a86; font-size: 18px; border-bottom: 2px solid #e2d3ef; padding-bottom: 4px; }
.aviso { margin: 18px 0; padding: 12px 16px; border-radius: 8px; background: #e8f5e3; border-left: 6px solid #3c8d2f; }
.aviso.nueva { background: #fff4dd; border-left-color: #d48a00; }
.cifra { font-size: 22px; font-weight: bold; color: #5b2a86; }
ul.melodias { list-style: none; padding: 0; margin: 0; }
ul.melodias li { background: #fff; margin: 6px 0; padding: 8px 12px; border-radius: 6px; box-shadow: 0 1px 2px #d9c8e8; }
.fichero { color: #7d6a8c; font-family: "DejaVu Sans Mono", monospace; font-size: 13px; margin-left: 8px; }
.vacio { color: #7d6a8c; font-style: italic; }
footer { color: #9b8aa9; font-size: 12px; padding: 0 28px 16px; }
)";

// Used by BannerPage alone. The nowrap and hidden overflow keep the banner to a single line
// however long the title is.
constexpr std::string_view kBannerStyle = R"(
body { margin: 0; font-family: "DejaVu Sans", Verdana, Arial, sans-serif; font-size: 14px; }
.banda { display: flex; align-items: center; gap: 10px; padding: 8px 16px; color: #fff; white-space: nowrap;
         overflow: hidden; text-overflow: ellipsis; background: linear-gradient(90deg, #5b2a86, #8e4fc2); }
.etiqueta { background: #fff; color: #5b2a86; border-radius: 10px; padding: 1px 8px; font-weight: bold; font-size: 12px; }
a { color: #ffe7a3; font-weight: bold; }
)";

// Escapes the title only. style and body go in as they are, so the caller must already have
// escaped any outside text in body.
std::string Document(std::string_view title, std::string_view style, std::string_view body) {
  std::string page = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  page.append(HtmlEscape(title)).append("</title>\n<style>").append(style).append("</style>\n</head>\n<body>\n");
  page.append(body).append("</body>\n</html>\n");
  return page;
}

// Takes plain text for both arguments; passing HTML would show its tags on the page.
std::string Header(std::string_view heading, std::string_view subtitle) {
  return "<header class=\"cabecera\"><h1>" + HtmlEscape(heading) + "</h1><p>" + HtmlEscape(subtitle) +
         "</p></header>\n";
}

// Groups of three digits from 10 000 on, as Spanish writes them.
std::string FormatCount(std::int64_t count) {
  std::string digits = std::to_string(count);
  // Four digits or fewer stay whole, so 9999 is written without a separator.
  if (digits.size() <= 4) {
    return digits;
  }
  // Goes from right to left so that an insertion never shifts the positions still to come. For
  // 1234567 the separators go in at 4 and then at 1, giving groups 1, 234 and 567; 12345 gets one,
  // at 2. The separator is an HTML entity for a narrow no-break space, so the result must not be
  // escaped again.
  for (auto pos = static_cast<std::ptrdiff_t>(digits.size()) - 3; pos > 0; pos -= 3) {
    digits.insert(static_cast<std::size_t>(pos), "&#8239;");
  }
  return digits;
}

// Only 1 takes the singular; 0 reads "0 melodías".
std::string MelodyCount(std::int64_t count) {
  return "<span class=\"cifra\">" + FormatCount(count) + "</span> " + (count == 1 ? "melodía" : "melodías");
}

// Keeps the order of entries and shows them all, so any limit is the caller's. An empty list
// becomes an invitation to upload instead of an empty ul element.
std::string MelodyList(const std::vector<CatalogueEntry>& entries) {
  if (entries.empty()) {
    return "<p class=\"vacio\">Todavía no hay melodías en el catálogo. ¡Sé el primero en subir una!</p>\n";
  }
  std::string list = "<ul class=\"melodias\">\n";
  for (const CatalogueEntry& entry : entries) {
    list.append("<li>").append(HtmlEscape(entry.title)).append("<span class=\"fichero\">");
    list.append(HtmlEscape(entry.file_name)).append("</span></li>\n");
  }
  return list + "</ul>\n";
}

// Versions are compared as exact text, not by order, so "1.2" and "1.2.0" count as different. An
// empty client_version means it is unknown and gets its own sentence, since the last one would
// have nothing to name.
std::string VersionNotice(std::string_view client_version, std::string_view newest_version) {
  const std::string newest = "<strong>" + HtmlEscape(newest_version) + "</strong>";
  if (client_version == newest_version) {
    return "<div class=\"aviso\">Tienes la versión más reciente de TonoVerbena, " + newest + ".</div>\n";
  }
  if (client_version.empty()) {
    return "<div class=\"aviso nueva\">No hemos podido saber qué versión tienes. La más reciente es " + newest +
           ".</div>\n";
  }
  return "<div class=\"aviso nueva\">Hay una versión nueva de TonoVerbena: " + newest + ". Tú tienes " +
         HtmlEscape(client_version) + ".</div>\n";
}

constexpr std::string_view kFooter = "<footer>TonoVerbena · catálogo de melodías</footer>\n";

}  // namespace

// Makes text fit for element content and for quoted attributes. A single pass looks at each
// original character once, so the ampersands it writes are not escaped again, but calling it twice
// on the same text would show the entities to the reader. Bytes of accented UTF-8 letters never
// equal these five ASCII characters and pass through unchanged. The reserve is only a lower bound:
// the 3 bytes of a<b grow to 6.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// newest_version is what client_version is measured against, and newest is listed in the order
// given. The total and the list are separate arguments, so the count may be far larger than the
// number of entries shown.
std::string StartPage(std::string_view client_version, std::string_view newest_version, std::int64_t melody_count,
                      const std::vector<CatalogueEntry>& newest) {
  std::string body = Header("TonoVerbena", "Melodías para tu móvil");
  body += "<main>\n" + VersionNotice(client_version, newest_version);
  body += "<h2>El catálogo</h2>\n<p>Ahora mismo hay " + MelodyCount(melody_count) + " para descargar.</p>\n";
  body += "<p>Busca por palabras o pide una lista al azar, descarga las que te gusten a tu repertorio y "
          "conviértelas para tu teléfono. Y si tienes una melodía propia, súbela para que la disfruten todos.</p>\n";
  body += "<h2>Recién llegadas</h2>\n" + MelodyList(newest) + "</main>\n";
  return Document("TonoVerbena", kStyle, body + std::string(kFooter));
}

std::string Page906(std::int64_t melody_count, const std::vector<CatalogueEntry>& newest) {
  std::string body = Header("Página 906", "Consigue logos y melodías rápidamente");
  body += "<main>\n<h2>Lo último del catálogo</h2>\n" + MelodyList(newest);
  body += "<p>Hay " + MelodyCount(melody_count) +
          " en total. Búscalas por su título y descárgalas a tu repertorio.</p>\n</main>\n";
  return Document("TonoVerbena · Página 906", kStyle, body + std::string(kFooter));
}

// An empty optional stands for a catalogue without melodies and changes only the sentence; the
// link is there in both cases.
std::string BannerPage(const std::optional<CatalogueEntry>& newest) {
  std::string line = "<div class=\"banda\"><span class=\"etiqueta\">Novedad</span><span>";
  if (newest) {
    line += "«" + HtmlEscape(newest->title) + "» ya está en el catálogo.";
  } else {
    line += "El catálogo espera tu primera melodía.";
  }
  // The target opens the list in a new window or tab, so that it does not replace the banner in
  // its own small space.
  line += "</span><a href=\"" + std::string(kPage906Path) +
          "\" target=\"_blank\">Ver las últimas melodías</a></div>\n";
  return Document("TonoVerbena", kBannerStyle, line);
}

}  // namespace tv::server
