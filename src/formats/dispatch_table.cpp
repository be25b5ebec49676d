/*
 * Keeps a fixed table that ties phone model texts to the way a melody is converted for them, and
 * looks up the row for a chosen text. The table is built once, on first use, and each lookup scans
 * it from the top. A row only describes a conversion, with its octave window, caption and
 * instruction texts and, for the kinds that need one, a converter pointer; nothing here runs it. A
 * matching row is handed out only if it passes the availability check.
 */
#include "formats/dispatch_table.h"

#include <algorithm>

#include "formats/emelody.h"
#include "formats/imelody.h"
#include "formats/motorola_keys.h"
#include "formats/motorola_sms.h"
#include "formats/nokia_composer.h"
#include "formats/nokia_keys.h"
#include "formats/samsung_keys.h"
#include "formats/trium_mdy.h"

namespace tv {
namespace {

const char* const kRtttlInstruction =
    "Este es el fichero RTTTL que puedes enviar a tu Nokia mediante cable o SMS.";
// Starts with a space because it is appended to a finished sentence. Those rows wrap the first
// part in std::string, since two character pointers cannot be added.
const char* const kEricssonLater =
    " Puedes introducirlas mediante cable, o introducirlas manualmente (en la ayuda se incluye "
    "una explicación de como saber que teclas pulsar). En un futuro podrás ver directamente las "
    "pulsaciones a introducir en Ericsson.";

std::vector<DispatchRow> BuildTable() {
  // Row fields are filled by position, so these names tell two neighbouring flags apart:
  // messagesAfterInstruction comes first, tempoIsBeat second. Swapping them in a row would still
  // compile.
  constexpr bool kMessages = true;
  constexpr bool kAlone = false;
  constexpr bool kBeat = true;
  constexpr bool kNoTempo = false;
  // Default octave 4 with a span of 3; false means the record's own default octave is not used.
  // Rows with std::nullopt in this place have no window.
  const OctaveWindowArgs nokia{4, 3, false};
  const OctaveWindowArgs motorola{5, 3, false};
  // Each model entry is one whole text, commas and spaces included: "3210,3310,3330,3390,8250" is
  // found as it stands, while "3310" alone is not. Fields left off the end of a row keep their
  // defaults, so the MDY row has to pass nullptr for convert to reach convertIntoResult.
  return {
      {{" RTTTL (cable)"}, RowKind::MelodyAsRead, std::nullopt, " para Nokia en formato RTTTL.",
       kRtttlInstruction, kAlone, kNoTempo},
      {{" RTTTL (cable-Tempo125)"}, RowKind::Tempo125, std::nullopt,
       " para Nokia en formato RTTTL con tempo 125.", kRtttlInstruction, kAlone, kNoTempo},
      {{" Compositor", "3210,3310,3330,3390,8250"}, RowKind::Text, nokia,
       " para Nokia en formato de compositor.",
       "Esto es lo que debería aparecer en el compositor de tu Nokia al introducir correctamente "
       "esta melodía. Recuerda que no son las teclas que tienes que pulsar, sino lo que aparece al "
       "pulsarlas.",
       kMessages, kBeat, ConvertNokiaComposer},
      {{" Pulsaciones"}, RowKind::Text, nokia, " para Nokia para introducir mediante pulsaciones.",
       "En el compositor de tu Nokia debes pulsar las teclas que se indican para poder introducir "
       "la melodía en tu móvil",
       kMessages, kBeat, ConvertNokiaKeys},
      {{" EMelody", "R520,R600", "T20e,T29,T39,T66,T68m"}, RowKind::Text,
       OctaveWindowArgs{0, 2, true}, " en formato Emelody.",
       std::string("Este es el formato de las melodías Emelody.") + kEricssonLater, kMessages,
       kNoTempo, ConvertEMelody},
      {{" IMelody", "T65,T68u,T68i,T300"}, RowKind::Text, OctaveWindowArgs{4, 4, false},
       " formato Imelody.",
       std::string("Este es el formato de las melodías Imelody.") + kEricssonLater, kMessages,
       kNoTempo, ConvertIMelody},
      {{"2119,2135,2255,2235,3035", " KWS"}, RowKind::KwsFile, motorola, "", "", kAlone, kNoTempo},
      {{" Pulsaciones tipo 1", "R220,R225,N105,N400", "A200,A288,Q300", "S100,T100,V100"},
       RowKind::Text, OctaveWindowArgs{0, 3, true}, " para Samsung en formato de pulsaciones 1.",
       "Para introducir la melodia, ves al compositor de tu Samsung y pulsa las teclas indicadas",
       kMessages, kBeat, ConvertSamsungKeys1},
      {{" Pulsaciones tipo 2", "A300,A308,A400,A408", "Q100,Q105,Q200"}, RowKind::Text,
       OctaveWindowArgs{0, 3, true}, " para Samsung para introducir mediante pulsaciones 2.",
       "Para introducir esta melodía en el compositor de tu Samsung, teclea las teclas indicadas.",
       kMessages, kBeat, ConvertSamsungKeys2},
      {{"MDY (cable)"}, RowKind::TriumMdy, std::nullopt, " para Mitsubishi trium en formato MDY.",
       "Este es el contenido del fichero mdy que debes enviar a tu Mitsubishi Trium mediante un "
       "cable para introducir así la melodía.La mayoría de los móviles Trium carece de compositor "
       "y de posibilidades de recibir melodías mediante SMS, por lo que ésta es la única forma de "
       "cambiar las melodías por defecto.",
       kAlone, kNoTempo, nullptr, ConvertTriumMdy},
      {{"MIDI (cable)"}, RowKind::MidiFile, std::nullopt, "", "", kAlone, kNoTempo},
      {{" OTT (Smart Messaging)"}, RowKind::OttFile, std::nullopt, "", "", kAlone, kNoTempo},
      {{" Motorola por SMS", "v100,v50,T193,T191"}, RowKind::Text, std::nullopt,
       " para Motorola en formato SMS",
       "Envia esta melodia mandando el texto indicado a tu móvil mediante un SMS, o mediante un "
       "cable de datos. ",
       kMessages, kBeat, ConvertMotorolaSms},
      {{" Motorola Pulsaciones Tipo 1", "p280,v60,v66,v120c"}, RowKind::Text, motorola,
       " para Motorola en formato pulsaciones",
       "Introduce esta melodia en tu movil pulsando las teclas que se indican. ", kMessages, kBeat,
       ConvertMotorolaKeys},
      {{" Motorola iMelody", "120e,120t,T720", "C300,C331,C332,C333", "v60i, v60t, v120t"},
       RowKind::Text, motorola, " para Motorola en formato Imelody",
       "Introduce esta melodia mediante cable en tu motorola.", kMessages, kBeat,
       ConvertMotorolaIMelody},
  };
}

// Kinds that carry no converter in their row always count as available; the other two depend on
// the one pointer that belongs to their kind.
bool IsAvailable(const DispatchRow& row) {
  switch (row.kind) {
    case RowKind::MelodyAsRead:
    case RowKind::Tempo125:
    case RowKind::KwsFile:
    case RowKind::MidiFile:
    case RowKind::OttFile:
      return true;
    case RowKind::Text:
      return row.convert != nullptr;
    case RowKind::TriumMdy:
      return row.convertIntoResult != nullptr;
  }
  // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
  // when a new kind is not handled above.
  return false;
}

}  // namespace

const std::vector<DispatchRow>& DispatchTable() {
  // Initialised on the first call and kept until the program ends. The table is const, so pointers
  // to its rows stay valid between lookups.
  static const std::vector<DispatchRow> table = BuildTable();
  return table;
}

const DispatchRow* FindDispatchRow(const std::string& selectedModel) {
  for (const DispatchRow& row : DispatchTable()) {
    if (std::find(row.models.begin(), row.models.end(), selectedModel) != row.models.end()) {
      // The first row with the text settles the answer: if it is not available the search ends
      // with nullptr, even if a later row lists the same text.
      return IsAvailable(row) ? &row : nullptr;
    }
  }
  return nullptr;
}

}  // namespace tv
