/*
 * Loads the module with libcurl behind it by its exported entry name and returns its
 * NetworkLibrary, or leaves a Spanish message in failure.
 */
#include "platform/network_library.h"

#include "platform/loaded_module.h"

namespace tv {

NetworkLibrary* LoadNetworkLibrary(std::string& failure) {
  return LoadModule<NetworkLibrary>(
      TV_NETWORK_MODULE, TV_MODULE_ENTRY_NAME(TV_NETWORK_LIBRARY_ENTRY),
      "No se ha podido cargar la biblioteca de red (libcurl): comprueba que está instalada.",
      failure);
}

}  // namespace tv
