// "Visualizar melodía" on any melody text for every phone model: the first
// byte picks the model, the second the base octave override (none above 9).
// The KWS and MIDI rows see a cancelled save dialog (their writers have
// targets of their own). What the view shows for a UTF-8 melody is UTF-8,
// on every row: the conversions cut and count characters, never bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/text_split.h"
#include "formats/dispatcher.h"
#include "formats/phone_models.h"
#include "fuzz_input.h"

namespace {

std::vector<std::string> Models() {
  std::vector<std::string> models;
  for (const std::string& row : tv::BuildPhoneModelTable()) {
    std::vector<std::string> fields = tv::SplitText('^', row);
    if (fields.size() == 3) models.push_back(fields[1]);
  }
  return models;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> models = Models();
  if (size < 2) return 0;
  const std::string& model = models[data[0] % models.size()];
  std::optional<int> baseOctave;
  if (data[1] <= 9) baseOctave = data[1];
  const std::string melody(reinterpret_cast<const char*>(data + 2), size - 2);

  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  tv::fuzz::SilentDialogs dialogs;
  tv::ConversionServices services{dialogs};
  tv::ConversionRequest request{"Tema", 0, model, "/nonexistent", baseOctave};
  tv::ConversionView view;
  tv::ConvertMelodyText(record, melody, request, services, view);
  if (tv::IsValidUtf8(melody)) {
    tv::fuzz::RequireUtf8(view.caption, "the caption is UTF-8");
    tv::fuzz::RequireUtf8(view.result, "the result is UTF-8");
    tv::fuzz::RequireUtf8(view.instructions, "the instructions are UTF-8");
    tv::fuzz::RequireUtf8(view.tempo, "the tempo is UTF-8");
  }
  return 0;
}
