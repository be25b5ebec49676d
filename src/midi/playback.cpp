/*
 * Plays a melody by writing it to a temporary MIDI file and handing that to the player under one
 * fixed alias. The alias is closed before opening, after a failure and at the end, so no path past
 * the file writing leaves the melody open.
 */
#include "midi/playback.h"

#include "core/parse_check.h"
#include "core/rtttl_parser.h"
#include "midi/midi_file.h"

namespace tv {

std::string MciOpenAndPlay(const MelodyRecord& record, Player& player) {
  std::string failure = player.Open(record.OutputFile, kPlayerAlias);
  return failure.empty() ? player.Play(kPlayerAlias) : failure;
}

void MciClose(Player& player) { player.Close(kPlayerAlias); }

PlaybackOutcome PlayMelody(MelodyRecord& record, Dialogs& dialogs, Player& player,
                           PlaybackWait wait, PlaybackBox* box) {
  ParseCode code = ParseRtttl(record);
  // A parse error is reported but does not stop playback; the code is kept to choose the outcome
  // at the end.
  CheckParseResult(code, dialogs);
  record.OutputFile = record.TempPath + kPlaybackFileName;
  // Without the private temporary folder the name would land in the current
  // folder; that counts as a file that could not be written.
  if (record.TempPath.empty() || WriteMidiFile(record)) {
    dialogs.Show("No se pudo crear el archivo temporal.\r\n"
                 "Por favor, borra el siguiente fichero y vuelve a intentarlo:\r\n" +
                 record.OutputFile);
    return PlaybackOutcome::TempFileFailed;
  }
  MciClose(player);
  std::string failure = MciOpenAndPlay(record, player);
  if (!failure.empty()) {
    // Open may have worked and only Play failed, so the alias is released here as well.
    MciClose(player);
    dialogs.Show(failure, kProgramTitle, DialogIcon::Exclamation);
    return PlaybackOutcome::PlayerFailed;
  }
  const DialogMessage playing{"Reproduciendo", "Reproduciendo melodia: " + record.Name,
                              DialogIcon::Information};
  if (box != nullptr) {
    box->Show(playing);
  } else {
    dialogs.ShowMessage(playing);
  }
  // In the other mode, closing the box leads straight to MciClose, which cuts the melody off.
  if (wait == PlaybackWait::UntilMelodyEnds) player.WaitUntilEnded(kPlayerAlias);
  MciClose(player);
  return code > 0 ? PlaybackOutcome::PlayedAfterParseError : PlaybackOutcome::Played;
}

}  // namespace tv
