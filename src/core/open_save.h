#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_dialog.h"

namespace tv {

// The program's file-name dialog object: properties set before the dialog,
// read back after it. One instance serves the whole program.
class clsOpenSave {
 public:
  explicit clsOpenSave(FileDialog& dialog);

  void SetFileExt(std::int16_t value) { fileExt_ = value; }
  std::int16_t FileExt() const { return fileExt_; }
  void SethWnd(std::int32_t value) { hWnd_ = value; }
  std::int32_t hWnd() const { return hWnd_; }

  // Show the dialog; true exactly when it was cancelled (or failed) and
  // CancelError is set. A cancel changes no property.
  bool ShowSave();
  bool ShowOpen();

  void SetMaxFileSize(std::int16_t value) { maxFileSize_ = value; }
  std::int16_t MaxFileSize() const { return maxFileSize_; }
  void SetInitDir(std::string value) { initDir_ = std::move(value); }
  const std::string& InitDir() const { return initDir_; }
  void SetFlags(std::int32_t value) { flags_ = value; }
  std::int32_t Flags() const { return flags_; }
  // Kept in the dialog's own form: every "|" a NUL, two NULs at the end.
  void SetFilter(const std::string& value);
  std::string Filter() const;
  void SetFilterIndex(std::int16_t value) { filterIndex_ = value; }
  std::int16_t FilterIndex() const { return filterIndex_; }
  void SetFileTitle(std::string value) { fileTitle_ = std::move(value); }
  const std::string& FileTitle() const { return fileTitle_; }
  void SetFileName(std::string value) { fileName_ = std::move(value); }
  const std::string& FileName() const { return fileName_; }
  void SetDialogTitle(std::string value) { dialogTitle_ = std::move(value); }
  const std::string& DialogTitle() const { return dialogTitle_; }
  void SetDefaultExt(std::string value) { defaultExt_ = std::move(value); }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetCancelError(bool value) { cancelError_ = value; }
  bool CancelError() const { return cancelError_; }

 private:
  using Show = std::optional<FileDialogAnswer> (FileDialog::*)(const FileDialogRequest&);
  bool ShowDialog(Show show);
  FileDialogRequest Request() const;

  FileDialog& dialog_;
  std::int16_t fileExt_ = 0;
  std::int32_t hWnd_ = 0;
  std::int16_t maxFileSize_ = 260;
  std::string initDir_ = "C:\\";
  std::int32_t flags_ = 0;
  std::string filter_;
  std::int16_t filterIndex_ = 1;
  std::string fileTitle_;
  std::string fileName_;
  std::string dialogTitle_;
  std::string defaultExt_;
  bool cancelError_ = false;
};

}  // namespace tv
