/*
 * Checks the text side of printing without a printer: how a phone model becomes a line on the
 * page, how a value is escaped for RTF, and how both end up in the template in place of its
 * markers. FillPrintTemplate brings the first two together, so its expected results contain model
 * lines and escaped values. These tests work on strings in memory, except the last, which reads
 * the real template from the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/print_page.h"

namespace tv {
namespace {

TEST(PrintModelTextTest, NamesEveryModelOfThePhoneTableExactly) {
  // The whole model string has to match, blanks included: "v60i, v60t, v120t" has a name, while
  // the same list without blanks gives an empty text. The texts are compared letter for letter, so
  // a changed spelling has to be changed here too.
  const std::pair<const char*, const char*> cases[] = {
      {" RTTTL (cable)", "Nokia>RTTTL."},
      {" RTTTL (cable-Tempo125)", "Nokia>RTTTL, tempo 125."},
      {" Compositor", "Nokia>Compositor."},
      {"3210,3310,3330,3390,8250", "Nokia>Compositor."},
      {" Pulsaciones", "Nokia>Pulsaciones."},
      {" EMelody", "Emelody"},
      {"R520,R600", "Emelody"},
      {"T20e,T29,T39,T66,T68m", "Emelody"},
      {" IMelody", "Imelody."},
      {"T65,T68u,T68i,T300", "Imelody."},
      {"2119,2135,2255,2235,3035", "KWS."},
      {" KWS", "KWS."},
      {" Pulsaciones tipo 1", "Samsung>Pulsaciones tipo 1."},
      {"R220,R225,N105,N400", "Samsung>Pulsaciones tipo 1."},
      {"A200,A288,Q300", "Samsung>Pulsaciones tipo 1."},
      {"S100,T100,V100", "Samsung>Pulsaciones tipo 1."},
      {" Pulsaciones tipo 2", "Samsung>Pulsaciones tipo 2."},
      {"A300,A308,A400,A408", "Samsung>Pulsaciones tipo 2."},
      {"Q100,Q105,Q200", "Samsung>Pulsaciones tipo 2."},
      {"MDY (cable)", "MItsubushi Trium>MDY."},
      {" Motorola por SMS", "Motorola>SMS"},
      {"v100,v50,T193,T191", "Motorola>SMS"},
      {" Motorola Pulsaciones Tipo 1", "Motorola>Pulsaciones Tipo 1"},
      {"p280,v60,v66,v120c", "Motorola>Pulsaciones Tipo 1"},
      {" Motorola iMelody", "Motorola>Imelody"},
      {"120e,120t,T720", "Motorola>Imelody"},
      {"C300,C331,C332,C333", "Motorola>Imelody"},
      {"v60i, v60t, v120t", "Motorola>Imelody"},
      // No name: the MIDI row, no model, and near misses (blank, case).
      {"MIDI (cable)", ""},
      {"", ""},
      {"Compositor", ""},
      {" compositor", ""},
      {"v60i,v60t,v120t", ""},
  };
  for (const auto& [model, text] : cases) {
    EXPECT_EQ(PrintModelText(model), text) << "model \"" << model << "\"";
  }
}

TEST(EscapeRtfTest, EscapesWhatRtfWouldReadAsCommands) {
  // A character outside ASCII becomes a group with its UTF-16 unit as a signed decimal and a "?"
  // for readers that do not know the command. U+FFFD is 65533, and 65533 - 65536 gives -3. U+1F3B5
  // splits into D83C and DFB5, which give -10180 and -8267. The literal with \x01 is split because
  // a hex escape would otherwise take the following b or c as another digit.
  const std::pair<std::string, std::string> cases[] = {
      {"Tema 1: d=4,o=5", "Tema 1: d=4,o=5"},
      {"a\\b{c}d", "a\\\\b\\{c\\}d"},
      {"}\\par{\\b x", "\\}\\\\par\\{\\\\b x"},
      {"Canción", "Canci{\\u243?}n"},
      {"ñ€", "{\\u241?}{\\u8364?}"},
      {"\xEF\xBF\xBD", "{\\u-3?}"},                       // above 32767: a negative unit
      {"\xF0\x9F\x8E\xB5", "{\\u-10180?}{\\u-8267?}"},  // beyond 16 bits: a surrogate pair
      {"Canci\xF3n", "Canci{\\u243?}n"},                  // Windows-1252 from an old file
      {"a\r\nb\nc\rd", "a\\line b\\line c\\line d"},
      {"a\r\n\r\nb", "a\\line \\line b"},
      {"a\tb", "a\\tab b"},
      {std::string("a\x01" "b\x7F" "c"), "abc"},
  };
  // The blank after \line and \tab ends the control word and is not printed. CR LF counts as one
  // break, so "a\r\n\r\nb" gives two \line commands and not four. The control bytes 0x01 and 0x7F
  // are dropped.
  for (const auto& [text, rtf] : cases) {
    EXPECT_EQ(EscapeRtf(text), rtf) << "text \"" << text << "\"";
  }
}

// Plain ASCII values without RTF characters, so they appear unchanged in the expected results.
PrintValues SampleValues() {
  return {"Titulo", "Instrucciones", "125", "4c2 8d2", " Compositor"};
}

TEST(FillPrintTemplateTest, ReplacesEveryMarkerEverywhere) {
  // The title and model markers occur twice, which a replacement of the first match alone would
  // not satisfy.
  const std::string rtf =
      "{\\rtf1 cambiatitulo|cambiainstrucciones|cambiatempo|cambiamelodia|cambiamodelo|"
      "cambiatitulo\\par cambiamodelo}";
  EXPECT_EQ(FillPrintTemplate(rtf, SampleValues()),
            "{\\rtf1 Titulo|Instrucciones|125|4c2 8d2|Nokia>Compositor.|Titulo\\par Nokia>Compositor.}");
}

TEST(FillPrintTemplateTest, ReplacesInOrderSoLaterMarkersInsideValuesAreReplacedToo) {
  PrintValues values = SampleValues();
  values.title = "Mi cambiatempo favorito";         // a later marker: replaced
  values.melody = "cambiatitulo cambiamelodia";     // earlier and own marker: kept
  values.selectedModel = "MIDI (cable)";
  // The title is filled in before the tempo, so its "cambiatempo" turns into 125. The melody keeps
  // its own marker because the search goes on behind the inserted text; rescanning it would never
  // end. The MIDI row has no name and leaves empty brackets.
  EXPECT_EQ(FillPrintTemplate("[cambiatitulo][cambiamelodia][cambiamodelo]", values),
            "[Mi 125 favorito][cambiatitulo cambiamelodia][]");
}

TEST(FillPrintTemplateTest, ValuesCannotOpenOrCloseGroups) {
  PrintValues values = SampleValues();
  values.title = "}}{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}}";
  values.instructions = "Pulsa:\r\n1 2 {3}";
  const std::string filled = FillPrintTemplate("{\\rtf1 cambiatitulo\\par cambiainstrucciones}", values);
  int depth = 0;
  for (std::size_t i = 0; i < filled.size(); ++i) {
    if (filled[i] == '\\') {
      ++i;  // an escaped character or the first letter of a control word
    } else if (filled[i] == '{') {
      ++depth;
    } else if (filled[i] == '}') {
      --depth;
      // Only the very last character may bring the depth down to 0; an earlier return to 0 would
      // end the document in the middle.
      if (i + 1 < filled.size()) {
        EXPECT_GE(depth, 1) << "the document closed early: " << filled;
      }
    }
  }
  EXPECT_EQ(depth, 0) << filled;
  EXPECT_NE(filled.find("Pulsa:\\line 1 2 \\{3\\}"), std::string::npos) << filled;
}

TEST(PrintTemplateFileTest, HoldsTheFiveMarkersAsPlainText) {
  // Binary mode keeps the bytes of the template as they are on disk.
  std::ifstream in(std::string(TV_SOURCE_DATA_DIR) + "/print.rtf", std::ios::binary);
  ASSERT_TRUE(in) << "data/print.rtf";
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
  for (const char* marker : kPrintMarkers) {
    const std::size_t at = rtf.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    // Plain text: not the tail of a control word such as \fcambiatitulo.
    const std::size_t word = rtf.find_last_not_of("abcdefghijklmnopqrstuvwxyz", at - 1);
    // The search above walks back over lowercase letters. In "\fcambiatitulo" it passes the f and
    // stops at the backslash, while in "\f0 cambiatitulo" it stops at the blank.
    EXPECT_NE(rtf[word], '\\') << marker;
  }
}

}  // namespace
}  // namespace tv
