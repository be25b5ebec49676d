/*
 * Checks the HTML pages, the plain text replies and the request log line by calling their
 * functions directly, without a server or a store. The page tests look for fragments, so the
 * markup around them may change freely, while replies and log lines are compared whole, since each
 * byte of them counts. Both halves share one concern: text from outside must come out escaped.
 */
#include <gtest/gtest.h>

#include "pages.h"
#include "replies.h"
#include "request_log.h"

namespace tv::server {
namespace {

// This one title holds all five characters that HTML escaping replaces: <, >, ', & and ". The next
// constant is the same title as a page must show it.
const CatalogueEntry kHostile{"<script>alert('x')</script> & \"co\"", "malo.12"};
constexpr std::string_view kHostileEscaped =
    "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;co&quot;";

TEST(Pages, EscapeEveryUploadedText) {
  const std::string pages[] = {
      StartPage("Beta 0.8", "Beta 0.8", 1, {kHostile}),
      Page906(1, {kHostile}),
      BannerPage(kHostile),
  };
  for (const std::string& page : pages) {
    // This forbids the plain tag anywhere in the page, so a page that gained a bare script tag of
    // its own would fail here too.
    EXPECT_EQ(page.find("<script>"), std::string::npos) << page;
    EXPECT_NE(page.find(kHostileEscaped), std::string::npos) << page;
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  }
}

TEST(Pages, StartPageAnswersTheVersionAndTheCatalogueSize) {
  EXPECT_NE(StartPage("Beta 0.8", "Beta 0.8", 1, {}).find("Tienes la versión más reciente de TonoVerbena, "
                                                        "<strong>Beta 0.8</strong>"),
            std::string::npos);
  // The visitor's version is escaped like a title. The size 100000 is there for the digit
  // grouping, which puts a narrow no-break space between 100 and 000.
  const std::string old = StartPage("<b>0.1</b>", "Beta 0.8", 100000, {});
  EXPECT_NE(old.find("Hay una versión nueva de TonoVerbena: <strong>Beta 0.8</strong>. Tú tienes "
                     "&lt;b&gt;0.1&lt;/b&gt;."),
            std::string::npos);
  EXPECT_NE(old.find("100&#8239;000</span> melodías"), std::string::npos);
  EXPECT_NE(StartPage("", "Beta 0.8", 1, {}).find("No hemos podido saber qué versión tienes"), std::string::npos);
  // The space after "melodía" matters: it rules out the plural "melodías" for a count of one.
  EXPECT_NE(StartPage("", "Beta 0.8", 1, {}).find(">1</span> melodía "), std::string::npos);
}

TEST(Pages, Page906ListsTheNewestAndSaysWhenThereAreNone) {
  const std::string page = Page906(2, {{"Nueva", "nueva.5"}, {"Vieja", "vieja.5"}});
  // The search is case-sensitive, so "Nueva" finds the title and not the file name "nueva.5". The
  // page keeps the order it is given.
  EXPECT_LT(page.find("Nueva"), page.find("Vieja"));
  EXPECT_NE(page.find("nueva.5"), std::string::npos);
  EXPECT_NE(Page906(0, {}).find("Todavía no hay melodías"), std::string::npos);
}

TEST(Pages, BannerIsOneLineOfNewsWithALink) {
  const std::string banner = BannerPage(CatalogueEntry{"Para Elisa", "para_elisa.134"});
  EXPECT_NE(banner.find("«Para Elisa» ya está en el catálogo."), std::string::npos);
  EXPECT_NE(banner.find("<a href=\"/mini906.php\""), std::string::npos);
  EXPECT_NE(BannerPage(std::nullopt).find("El catálogo espera tu primera melodía."), std::string::npos);
}

TEST(Replies, ListAndAllNamesFormats) {
  // The 498 closes each entry, the last one included, so it is a terminator and an empty list
  // gives an empty reply.
  EXPECT_EQ(ListReply({{"Tema", "tema.123"}, {"Otro", "fichero.88"}}), "Tema (tema.123)498Otro (fichero.88)498");
  EXPECT_EQ(ListReply({}), "");
  EXPECT_EQ(AllNamesReply({"tema.23", "otro.9"}), "tema.23\notro.9\n");
}

TEST(RequestLog, KeepsTheRequestLineAndDefusesControlBytes) {
  HttpRequest request{"GET", "/uploadertonos.php?filename=tema.23&contents=tema%3Ad", "", "HTTP/1.1", {}};
  // The target is logged still percent-encoded. The final numbers are the status and the body
  // size, 2 bytes for "ok".
  const HttpReply reply{200, "ok"};
  EXPECT_EQ(RequestLogLine("127.0.0.1", request, reply),
            "127.0.0.1 \"GET /uploadertonos.php?filename=tema.23&contents=tema%3Ad HTTP/1.1\" 200 2");
  // Written raw, the line feed would start a second log line and the quotes would end the quoted
  // request early; as \x0A and \x22 they stay inside one entry.
  request.target = "/x\n127.0.0.1 \"GET /forged\"";
  EXPECT_EQ(RequestLogLine("127.0.0.1", request, reply),
            "127.0.0.1 \"GET /x\\x0A127.0.0.1 \\x22GET /forged\\x22 HTTP/1.1\" 200 2");
}

}  // namespace
}  // namespace tv::server
