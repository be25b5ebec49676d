/*
 * Gives the expected caption, instruction, result and messages for one fixed melody under each
 * model that writes composer notes or key presses. The texts are constants so that several rows
 * can share them. KeypressRows builds five base rows and copies them under further model names, so
 * a change to a base row reaches its copies as well. Each row holds two results, one for each
 * starting octave of the window.
 */
#pragma once

// The composer and keypress rows of the dispatch table, with what each shows
// for one melody.
#include <string>
#include <vector>

namespace tv::testing {

// Chosen to cover a plain note, a sharp, a rest, three lengths and three octaves in four notes.
inline const std::string kRowsMelody = "Tema:d=4,o=5,b=100:4c5,8d#6,4p,2g7";  // window from octave 5
// The two commas in a row leave an empty note between c and d.
inline const std::string kBrokenMelody = "Tema:d=4,o=5,b=100:c,,d";

inline const std::string kComposerInstruction =
    "Esto es lo que debería aparecer en el compositor de tu Nokia al introducir correctamente esta "
    "melodía. Recuerda que no son las teclas que tienes que pulsar, sino lo que aparece al "
    "pulsarlas.";
inline const std::string kNokiaKeysInstruction =
    "En el compositor de tu Nokia debes pulsar las teclas que se indican para poder introducir la "
    "melodía en tu móvil";
inline const std::string kNokiaKeysLines =
    "Al introducir las notas rodeadas entre paréntesis, debes mantener pulsada esta tecla durante "
    "3 segundos\r\n"
    "Los espacios sólo sirven para facilitar la lectura, no debes introducirlos en tu móvil\r\n";
inline const std::string kSamsung1Instruction =
    "Para introducir la melodia, ves al compositor de tu Samsung y pulsa las teclas indicadas";
inline const std::string kSamsung2Instruction =
    "Para introducir esta melodía en el compositor de tu Samsung, teclea las teclas indicadas.";
inline const std::string kArrowsLine =
    "Las flechas del teclado de tu móvil se representan con los signos <,>,^\r\n";
inline const std::string kMotorolaInstruction =
    "Introduce esta melodia en tu movil pulsando las teclas que se indican. ";
inline const std::string kMotorolaLines =
    "Introduce la melodia en tu móvil pulsando las teclas indicadas.\r\n\r\n"
    "No debes introducir los espacios. Tonoverbena los muestra solo para facilitar la lectura"
    "\r\n\r\n";

// captionEnding starts with a blank because it follows the entry's name in the caption.
struct RowCase {
  std::string model;
  std::string captionEnding;
  std::string instruction;
  std::string result;     // of kRowsMelody, window from octave 5
  std::string messages;
  std::string resultAt4;  // with the window forced to start at octave 4
};

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its rows.
inline const std::vector<RowCase>& KeypressRows() {
  static const std::vector<RowCase> rows = [] {
    // From octave 5, the octaves 5, 6 and 7 are written 1, 2 and 3. From octave 4 they would be 2,
    // 3 and 4, but the last stays at 3, so the g reads 2g3 in both results.
    const RowCase composer{" Compositor", " para Nokia en formato de compositor.",
                           kComposerInstruction, "4c1 8#d2 4- 2g3 ", "", "4c2 8#d3 4- 2g3 "};
    // The 8s after a note follow the octave in the composer row: none for 2, one for 3, two for 1.
    // So c is 188 from octave 5 and plain 1 from octave 4.
    const RowCase samsung1{" Pulsaciones tipo 1", " para Samsung en formato de pulsaciones 1.",
                           kSamsung1Instruction, "188 2#**** 0 58* ", "", "1 2#8**** 0 58* "};
    const RowCase samsung2{" Pulsaciones tipo 2",
                           " para Samsung para introducir mediante pulsaciones 2.",
                           kSamsung2Instruction, "188 2^< > 58<<< ", kArrowsLine,
                           "1 2^8< > 58<<< "};
    // Even the rest depends on the window here, 144 against 1144, so the expected text cannot be
    // put together note by note.
    const RowCase motorola{" Motorola Pulsaciones Tipo 1", " para Motorola en formato pulsaciones",
                           kMotorolaInstruction, "122200 1137 144 1114000 ", kMotorolaLines,
                           "22200 11137 1144 1114000 "};
    // In the second row a star marks each step up from the octave before, starting at 1. Octaves
    // 1, 2, 3 give stars on the last two notes; octaves 2, 3, 3 give them on the first two.
    std::vector<RowCase> all = {
        composer,
        {" Pulsaciones", " para Nokia para introducir mediante pulsaciones.", kNokiaKeysInstruction,
         "1 28#* 09 599* ", kNokiaKeysLines, "1* 28#* 09 599 "},
        samsung1,
        samsung2,
        motorola,
    };
    // The row is taken by value, so renaming the copy leaves the base row as it was for the next
    // alias.
    auto alias = [&all](RowCase row, std::string model) {
      row.model = std::move(model);
      all.push_back(row);
    };
    // The whole list with its commas is one model name, not five.
    alias(composer, "3210,3310,3330,3390,8250");
    alias(samsung1, "R220,R225,N105,N400");
    alias(samsung1, "A200,A288,Q300");
    alias(samsung1, "S100,T100,V100");
    alias(samsung2, "A300,A308,A400,A408");
    alias(samsung2, "Q100,Q105,Q200");
    alias(motorola, "p280,v60,v66,v120c");
    return all;
  }();
  return rows;
}

}  // namespace tv::testing
