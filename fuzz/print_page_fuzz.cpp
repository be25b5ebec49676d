// The printed page from any template and any values (six fields: template,
// title, instructions, tempo, melody, model): every escaped value is plain
// printable ASCII whose groups close where they open, so no value can end a
// group of the template or leave one open.
#include <cstdint>

#include "app/print_page.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> f = tv::fuzz::SplitFields(data, size, 6);
  for (std::size_t i = 1; i < f.size(); ++i) {
    const std::string escaped = tv::EscapeRtf(f[i]);
    int depth = 0;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
      const char c = escaped[at];
      if (c < 0x20 || c > 0x7E) tv::fuzz::Fail("the escaped text is printable ASCII", escaped);
      if (c == '\\') {
        ++at;  // an escaped character or the first letter of a control word
      } else if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth < 0) {
        tv::fuzz::Fail("a value closes no group it did not open", escaped);
      }
    }
    if (depth != 0) tv::fuzz::Fail("a value leaves no group open", escaped);
  }
  tv::FillPrintTemplate(f[0], {f[1], f[2], f[3], f[4], f[5]});
  return 0;
}
