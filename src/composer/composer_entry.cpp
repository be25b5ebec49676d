#include "composer/composer_entry.h"

#include "composer/composer_failure.h"
#include "composer/composer_text.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"

namespace tv {
namespace {

constexpr int kMaxNotesWithoutWarning = 50;
constexpr std::size_t kMaxTempoCharacters = 3;
constexpr const char* kTempoSource = "Form1.txtcompoTempo";

DialogMessage MissingNameOrTempo() {
  return {kProgramTitle, "Introduce un nombre de melodía y un tempo.", DialogIcon::None};
}

DialogMessage BracketsInName() {
  return {"Nombre no válido", "El nombre de la melodía no puede contener paréntesis",
          DialogIcon::Exclamation};
}

DialogMessage MelodyErrors(const std::string& errorLog) {
  return {"Errores en la melodia",
          "La melodia no se ha subido pues ha habido algunos errores al leer la melodia:\r" +
              errorLog,
          DialogIcon::Exclamation};
}

}  // namespace

bool TempoKeyAccepted(char32_t key, std::string_view tempoText) {
  if (key == kBackspaceKey) return true;
  const bool digit = key >= U'0' && key <= U'9';
  return digit && CharacterCount(std::string(tempoText)) < kMaxTempoCharacters;
}

ComposerConversion ComposerToRtttl(CNokia& nokia) {
  nokia.SetShowType(kShowRtttlNotes);
  nokia.Notes.KeepOnlyRtttl();
  nokia.Convert();
  ComposerConversion conversion;
  if (nokia.NoteCount() > kMaxNotesWithoutWarning) conversion.Caption = kTooManyNotesWarning;
  conversion.RtfText = nokia.Notes.GetNotes(nokia.ShowType());
  return conversion;
}

std::string ComposerRtttl(std::string_view name, std::string_view tempo, const modNOK& module,
                          const std::string& notes) {
  return std::string(name) + ":d=" + module.NokDefaultDuration + ",o=" +
         module.NokDefaultOctave + ",b=" + std::string(tempo) + ":" + notes;
}

ComposerOutcome RunComposerSteps(std::string_view name, std::string_view tempo,
                                 std::string_view melody) {
  ComposerOutcome outcome;
  if (name.empty() || tempo.empty()) {
    outcome.Refusal = MissingNameOrTempo();
    return outcome;
  }
  if (name.find_first_of("()") != std::string_view::npos) {
    outcome.Refusal = BracketsInName();
    return outcome;
  }

  CNokia nokia;
  nokia.Clear();
  nokia.SetOriginalText(melody);
  ComposerConversion conversion = ComposerToRtttl(nokia);
  outcome.Caption = conversion.Caption;
  outcome.RtfText = conversion.RtfText;

  modNOK& module = nokia.Module();
  if (!TrimBlanks(module.GetErrors()).empty()) {
    outcome.Refusal = MelodyErrors(module.GetErrors());
    return outcome;
  }

  nokia.SetRingToneName(name);
  // Only pasting gets anything but up to three digits into the field; such a
  // tempo is refused like a melody error rather than sent as typed.
  try {
    nokia.Tempo = ToInt16(tempo);
  } catch (const ComposerFailure& failure) {
    module.AddError(kTempoSource, failure.what());
    outcome.Refusal = MelodyErrors(module.GetErrors());
    return outcome;
  }

  outcome.PendingRtttl = ComposerRtttl(name, tempo, module, conversion.RtfText);
  return outcome;
}

}  // namespace tv
