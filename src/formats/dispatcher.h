#pragma once

#include <string>

#include "core/melody_record.h"
#include "formats/conversion.h"
#include "formats/format_registry.h"

namespace tv {

inline constexpr const char* kChooseModelInstruction =
    "Selecciona el modelo de tu móvil en el apartado de opciones para poder usar el programa";

// The row for a model text (exact comparison), or nothing when the model has
// no row.
const FormatRow* FindDispatchRow(const std::string& selectedModel,
                                 const FormatRegistry& formats = ProgramFormats());

// What "Visualizar melodía" does: reads the entry's file, undoes the sharp
// escape and converts the melody for the chosen model.
ConversionOutcome ConvertSelectedMelody(MelodyRecord& record, const ConversionRequest& request,
                                        ConversionServices& services, ConversionView& view,
                                        const FormatRegistry& formats = ProgramFormats());

// The same from the point where the melody text has been read.
ConversionOutcome ConvertMelodyText(MelodyRecord& record, const std::string& melodyText,
                                    const ConversionRequest& request, ConversionServices& services,
                                    ConversionView& view,
                                    const FormatRegistry& formats = ProgramFormats());

}  // namespace tv
