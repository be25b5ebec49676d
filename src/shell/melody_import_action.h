#pragma once

#include <optional>
#include <string>

#include <QStringList>

#include "catalogue/list_entry.h"
#include "core/file_dialog.h"
#include "shell/shell_context.h"

namespace tv {

// The open dialog's filters for old ring-tone files: every kind together,
// then one per importer.
std::vector<FileFilter> ImportFilters();

// Brings the files into the repertoire's melody folder, then says in one
// message what each file lost or why it was refused. The entry of the last
// file imported, or nothing when none was.
std::optional<ListEntry> ImportMelodyFiles(const QStringList& paths, ShellContext& context);

}  // namespace tv
