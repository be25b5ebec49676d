#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "composer/nokia_composer_reader.h"
#include "core/dialogs.h"

namespace tv {

// The composer half of the upload view without its widgets: the tempo
// field's key filter and the steps both buttons share, which turn the typed
// name, tempo and composer melody into the RTTTL text to listen to or upload.

inline constexpr char32_t kBackspaceKey = 8;
inline constexpr const char* kTooManyNotesWarning =
    "ADVERTENCIA: La melodia tiene mas de 50 notas.";

// Whether a key typed into the tempo field goes in: Backspace always, a
// digit while the field holds fewer than three characters. A refused key is
// cancelled with a beep.
bool TempoKeyAccepted(char32_t key, std::string_view tempoText);

// What one conversion leaves on screen: the text of rtf and the caption of lblMsg.
struct ComposerConversion {
  std::string RtfText;
  std::string Caption;
};

// Converts nokia's OriginalText (after Clear) into RTTTL notes.
ComposerConversion ComposerToRtttl(CNokia& nokia);

// The RTTTL text of converted composer notes under a name and a tempo, with
// the defaults the conversion left in the module.
std::string ComposerRtttl(std::string_view name, std::string_view tempo, const modNOK& module,
                          const std::string& notes);

// The outcome of a click on "Escuchar" or "Subir melodia compositor".
struct ComposerOutcome {
  std::string Caption;                      // lblMsg after the click
  std::optional<std::string> RtfText;       // rtf, when the click got as far as converting
  std::optional<std::string> PendingRtttl;  // the melody to play or upload; unset when refused
  std::optional<DialogMessage> Refusal;     // the box shown instead
};

ComposerOutcome RunComposerSteps(std::string_view name, std::string_view tempo,
                                 std::string_view melody);

}  // namespace tv
