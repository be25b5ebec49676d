/*
 * Builds request addresses by plain joining: the base, a fixed path, then the values. Each value
 * is percent-encoded on its own, so an "&" or "/" inside it cannot split the query or the path,
 * while the separators written here stay as they are.
 */
#include "catalogue/catalogue_address.h"

#include "catalogue/percent_encoding.h"

namespace tv {

std::string SearchAddress(const std::string& base, const std::string& words) {
  return base + "/listatonos.php?cadenadebusqueda=" + PercentEncode(words);
}

std::string RandomListAddress(const std::string& base) { return base + "/azar.php"; }

std::string MelodyAddress(const std::string& base, const std::string& name, long number) {
  // Name, dot and number form one path segment: "a b" with 12 gives /tonos/a%20b.12.
  return base + "/tonos/" + PercentEncode(name + "." + std::to_string(number));
}

std::string AllMelodiesAddress(const std::string& base) { return base + "/todoslostonos.php"; }

std::string UploadAddress(const std::string& base, const std::string& fileName,
                          const std::string& contents) {
  return base + "/uploadertonos.php?filename=" + PercentEncode(fileName) +
         "&contents=" + PercentEncode(contents);
}

std::string StartPageAddress(const std::string& base, const std::string& version) {
  return base + "/mini.php?version=" + PercentEncode(version);
}

std::string Page906Address(const std::string& base) { return base + "/mini906.php"; }

std::string BannerAddress(const std::string& base) { return base + "/banners.php"; }

}  // namespace tv
