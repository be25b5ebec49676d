#pragma once

#include <string>

#include <QString>
#include <QStringList>

namespace tv {

// What the options view accepts for the catalogue address, the printer and
// the SoundFont: each turns the typed text into the value the settings file
// stores, or says in Spanish why it cannot be stored.
struct SettingChoice {
  std::string stored;
  QString problem;  // empty when the text is accepted
};

// An http:// or https:// address with a host; stored without trailing "/".
SettingChoice ChooseCatalogueAddress(const QString& typed);

// Empty for the default printer, the name of one of the printers, or the
// path of a PDF file in a folder that exists ("~" is the home folder).
SettingChoice ChoosePrinter(const QString& typed, const QStringList& printers);
// What the printer field shows for a stored setting: the PDF file's path
// without the setting's prefix.
QString PrinterFieldText(const std::string& stored);

// Empty for the usual SoundFonts, else a readable SoundFont file.
SettingChoice ChooseSoundFont(const QString& typed);

// The path with a leading "~" replaced by the home folder.
QString ExpandHome(const QString& path);

}  // namespace tv
