// The text rows of the dispatch table for the SMS, iMelody, EMelody and MDY
// formats, end to end from the melody text to the four fields of the view.
#include <gtest/gtest.h>

#include "core/melody_record.h"
#include "core/parse_check.h"
#include "core/rtttl_parser.h"
#include "formats/dispatcher.h"
#include "formats/nokia_composer.h"
#include "formats/note_helpers.h"
#include "support/converter_case.h"

namespace tv::testing {
namespace {

// Three octaves, a sharp, a pause and three note lengths, so a change of window or length shows in
// the result.
const std::string kMelody = "Tema:d=4,o=5,b=100:4c5,8d#6,4p,2g7";
// The doubled comma makes an empty note, which the parser reports with code 3; the MDY row does
// not use the parser and converts the text.
const std::string kBroken = "Tema:d=4,o=5,b=100:c,,d";

const std::string kEricssonLater =
    " Puedes introducirlas mediante cable, o introducirlas manualmente (en la ayuda se incluye una "
    "explicación de como saber que teclas pulsar). En un futuro podrás ver directamente las "
    "pulsaciones a introducir en Ericsson.";
const std::string kSmsLine =
    "Envia esta melodia a tu teléfono escribiendo esto en un mensaje de texto, o mediante un cable "
    "de datos.";
const std::string kMotorolaIMelodyLines =
    "Esta melodia es válida para móviles Motorola que soporten las pulsaciones I-Melody.\r\n"
    "El tempo de la melodia original se ha convertido de 100 a 125.\r\n";
const std::string kMdyInstruction =
    "Este es el contenido del fichero mdy que debes enviar a tu Mitsubishi Trium mediante un cable "
    "para introducir así la melodía.La mayoría de los móviles Trium carece de compositor y de "
    "posibilidades de recibir melodías mediante SMS, por lo que ésta es la única forma de cambiar "
    "las melodías por defecto.";

// One expected output shared by all the names in models. result and resultAt are equal in the SMS
// and MDY rows, where a given window changes nothing.
struct RowCase {
  std::vector<std::string> models;
  std::string captionEnding;
  std::string instructions;  // of kMelody, messages included
  std::string result;        // of kMelody, window computed
  // For IMelody, giving 5 moves the notes one octave down: *5c, *6#d and *7g become c, *5#d and
  // *6g. The c then needs no prefix, because octave 4 is the iMelody default.
  std::string resultAt;      // with the window given as overrideOctave
  int overrideOctave;
  std::string tempo;
  // 2 where finding the window and converting each parse the text, 1 where the text is parsed
  // once, 0 for MDY.
  int brokenDialogs;         // parse messages for kBroken
};

std::string EMelody(const std::string& line) {
  return "BEGIN:EMELODY\r\nVERSION:1.0\r\nMELODY:" + line + "\r\nEND:EMELODY";
}

// NAME and BEAT are fixed to those of kMelody, so this frame fits results of that melody only.
std::string IMelody(const std::string& line) {
  return "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nNAME:Tema\r\nBEAT:100\r\nMELODY:" +
         line + "\r\nEND:IMELODY";
}

// A quarter lasts 60 here, an eighth 30 and a half 120, and the pause is M without an octave.
// Octaves 5, 6 and 7 become 3, 4 and 5, yet octave 5 becomes 4 for kBroken, so the shift is not a
// fixed one.
const std::string kMdy = "NAME=Tema\r\nTEMPO=100\r\nC3 c60\r\nD#4 c30\r\nM c60\r\nG5 c120";

const std::vector<RowCase>& Rows() {
  static const std::vector<RowCase> rows = {
      {{" EMelody", "R520,R600", "T20e,T29,T39,T66,T68m"},
       " en formato Emelody.",
       "Este es el formato de las melodías Emelody." + kEricssonLater + "\r\n",
       EMelody("C+#dpp+G"), EMelody("+C+#dpp+G"), 4, "", 2},
      {{" IMelody", "T65,T68u,T68i,T300"},
       " formato Imelody.",
       "Este es el formato de las melodías Imelody." + kEricssonLater + "\r\n",
       IMelody("*5c2*6#d3r4r3*7g1"), IMelody("c2*5#d3r4r3*6g1"), 5, "", 2},
      {{" Motorola por SMS", "v100,v50,T193,T191"},
       " para Motorola en formato SMS",
       "Envia esta melodia mandando el texto indicado a tu móvil mediante un SMS, o mediante un "
       "cable de datos. \r\n" + kSmsLine,
       "L35&2 C-4D#3R4G+5&&31", "L35&2 C-4D#3R4G+5&&31", 4, "100", 1},
      {{" Motorola iMelody", "120e,120t,T720", "C300,C331,C332,C333", "v60i, v60t, v120t"},
       " para Motorola en formato Imelody",
       "Introduce esta melodia mediante cable en tu motorola.\r\n" + kMotorolaIMelodyLines,
       "*3c2.*4#d3r4r3.*5g1", "*4c2.*5#d3r4r3.*5g1", 4, "100", 2},
      {{"MDY (cable)"}, " para Mitsubishi trium en formato MDY.", kMdyInstruction, kMdy, kMdy, 4,
       "", 0},
  };
  return rows;
}

TEST(TextRows, ShowCaptionResultInstructionsAndTempo) {
  for (const RowCase& row : Rows()) {
    for (const std::string& model : row.models) {
      SCOPED_TRACE(model);
      RowRun run = Convert(model, kMelody);
      EXPECT_EQ(run.outcome, ConversionOutcome::Converted);
      EXPECT_EQ(run.view, (ConversionView{"Melodia Tema" + row.captionEnding, row.result,
                                          row.instructions, row.tempo}));
      EXPECT_TRUE(run.dialogs.empty());
    }
  }
}

TEST(TextRows, UseTheWindowGivenWhereTheRowHasOne) {
  for (const RowCase& row : Rows()) {
    SCOPED_TRACE(row.models[0]);
    EXPECT_EQ(Convert(row.models[0], kMelody, row.overrideOctave).view.result, row.resultAt);
  }
}

TEST(TextRows, ReportABrokenMelodyOnceForEachParse) {
  for (const RowCase& row : Rows()) {
    if (row.models[0] == "MDY (cable)") continue;  // reads the text without the parser
    SCOPED_TRACE(row.models[0]);
    RowRun run = Convert(row.models[0], kBroken);
    EXPECT_EQ(run.outcome, ConversionOutcome::Failed);
    // After a failure just the first line of the instructions is left, line break included; the +
    // 2 keeps the "\r\n". The MDY text has no line break, so find would return npos and the sum
    // would wrap round to 1, but that row has been skipped by now.
    std::string instruction = row.instructions.substr(0, row.instructions.find("\r\n") + 2);
    EXPECT_EQ(run.view,
              (ConversionView{"Melodia Tema" + row.captionEnding, "", instruction, row.tempo}));
    EXPECT_EQ(run.dialogs,
              std::vector<std::string>(static_cast<std::size_t>(row.brokenDialogs),
                                       ParseResultMessage(3)));
  }
}

TEST(TextRows, MdyReadsABrokenMelodyAsItIsAndRefusesAnUnusableTempo) {
  RowRun run = Convert("MDY (cable)", kBroken);
  EXPECT_EQ(run.outcome, ConversionOutcome::Converted);
  // The empty piece between the commas comes out as a pause, so three lines follow the tempo.
  EXPECT_EQ(run.view.result, "NAME=Tema\r\nTEMPO=100\r\nC4 c60\r\nM c60\r\nD4 c60");
  EXPECT_TRUE(run.dialogs.empty());

  // A tempo of 0 stops the conversion with the header message instead of a parse message. Caption
  // and instruction are still set, while the tempo field stays empty.
  run = Convert("MDY (cable)", "Tema:d=4,o=5,b=0:c");
  EXPECT_EQ(run.outcome, ConversionOutcome::Failed);
  EXPECT_EQ(run.view, (ConversionView{"Melodia Tema para Mitsubishi trium en formato MDY.", "",
                                      kMdyInstruction, ""}));
  EXPECT_EQ(run.dialogs, std::vector<std::string>{kUnusableHeaderMessage});
}

TEST(TextRows, SmsRefusesAnOctaveThatIsNotANumber) {
  // The parser keeps header values as text, so o=x gets past it, and the refusal shows the header
  // message rather than a parse message. The note c has no octave of its own to use instead.
  RowRun run = Convert(" Motorola por SMS", "Tema:d=4,o=x,b=100:c");
  EXPECT_EQ(run.outcome, ConversionOutcome::Failed);
  EXPECT_EQ(run.view.result, "");
  EXPECT_EQ(run.view.instructions,
            "Envia esta melodia mandando el texto indicado a tu móvil mediante un SMS, o mediante "
            "un cable de datos. \r\n");
  EXPECT_EQ(run.dialogs, std::vector<std::string>{kUnusableHeaderMessage});
}

// The record the program keeps from one conversion to the next holds the last
// parse, which the next conversion may take instead of parsing again: every
// melody must still come out as from a fresh record, the record's own fields
// included, whatever came before it and through whichever row.
TEST(TextRows, AReusedRecordConvertsEachMelodyAsAFreshOne) {
  // Order matters: every entry after the first runs on the record the one before it left, so
  // moving one changes which leftovers are tested.
  const std::vector<std::pair<std::string, std::string>> conversions = {
      {" Compositor", kMelody},
      {" Compositor", kMelody},  // the same text again
      {" Compositor", "Dos  (blancos:d= 8,o=6,b=100:c, d,"},  // the parse rewrites the header
      {" Motorola por SMS", "Otra:d=4,o=5,b=160:e,f"},  // a row without a window
      {" Compositor", kBroken},
      {" Compositor", "T:d=4,o=12,b=125:c"},  // no window: the converter does not run
      {" Pulsaciones tipo 1", "Tema:d=4,o=5,b=100:c,d"},
      {" Motorola por SMS", "Tema:d=4,o=5,b=100:c,d"},
      {" IMelody", "Tema:d=4,o=5,b=100:c,d,"},  // a final comma
  };
  MelodyRecord reused;
  InitMelodyRecord(reused, "");
  for (const auto& [model, melody] : conversions) {
    SCOPED_TRACE(model + " " + melody);
    RecordingDialogs dialogs;
    ConversionServices services{dialogs};
    ConversionRequest request{"Tema", 0, model, "/nonexistent", std::nullopt};
    ConversionView view;
    ConversionOutcome outcome = ConvertMelodyText(reused, melody, request, services, view);
    RowRun fresh = Convert(model, melody);
    EXPECT_EQ(outcome, fresh.outcome);
    EXPECT_EQ(view, fresh.view);
    EXPECT_EQ(dialogs.Texts(), fresh.dialogs);

    MelodyRecord record;
    InitMelodyRecord(record, "");
    record.Rtttl = melody;
    // The first parse reads the name with its blanks and then rewrites the text; only the second
    // gives the name without them, as in "Dos  (blancos". The SMS texts have no blanks or final
    // commas, so a second pass changes nothing for them.
    ParseRtttl(record);
    ParseRtttl(record);  // as the window and then the converter parse
    EXPECT_EQ(reused.Rtttl, record.Rtttl);
    EXPECT_EQ(reused.Name, record.Name);
    EXPECT_EQ(reused.DefaultDuration.Text(), record.DefaultDuration.Text());
  }
}

// A converter called on its own after a conversion through the dispatcher
// parses its own text.
TEST(TextRows, AConverterAfterTheDispatcherParsesItsOwnText) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  RecordingDialogs dialogs;
  ConversionServices services{dialogs};
  ConversionRequest request{"Tema", 0, " Compositor", "/nonexistent", std::nullopt};
  ConversionView view;
  ConvertMelodyText(record, kMelody, request, services, view);
  // Only the text changes here; the parsed fields are still those of kMelody. A converter that
  // took them as they stand would write the notes of the earlier melody.
  record.Rtttl = "Otra:d=4,o=5,b=100:e,f";
  std::string messages;
  // Both notes are in octave 5, which is the second octave of a window starting at 4, hence the 2.
  EXPECT_EQ(ConvertNokiaComposer(record, messages, 4, dialogs), "4e2 4f2 ");
}

}  // namespace
}  // namespace tv::testing
