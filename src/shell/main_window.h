#pragma once

#include <memory>
#include <string>

#include <vector>

#include <QBoxLayout>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "shell/shell_context.h"

namespace tv {

class ClickableArea;
class EntryList;
class HelpWindow;
class OptionsView;
class RepertoireView;
class SearchView;
class UploadView;
class WebPages;

// The numbers of the views in CurrentView (4 and 7 are not used).
enum ViewNumber : int {
  kNoView = 0,
  kSearchView = 1,
  kStartPageView = 2,
  kRepertoireView = 3,
  kPage906View = 5,
  kOptionsView = 6,
  kUploadView = 8,
};

// Form1, the program's working window: six drawn buttons down the left edge,
// each opening one view in the content panel beside them. Qt layouts place
// everything; the art scales with the window's height.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Loads the window: every view hidden, the start page shown.
  explicit MainWindow(ShellContext& context);
  ~MainWindow() override;

  int CurrentView() const { return CurrentView_; }
  int WindowReady() const { return WindowReady_; }
  const std::string& PendingRtttl() const { return PendingRtttl_; }

  // Hides the controls of the view CurrentView names; CurrentView stays.
  void HideCurrentView();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  // The area with its picture, its shortcut Ctrl+number named in its tooltip.
  ClickableArea* MakeArea(const char* name, const QString& tooltip, const QString& caption,
                          int number);
  // Sizes the header, the side buttons and the margins for the window's height.
  void ApplyScale();
  void List1_Activated();
  void cmdbuscar_Click();
  void cmdrepertorio_Click();
  void cmdinicio_Click();
  void cmdopciones_Click();
  void cmd906_Click();
  void cmdayuda_Click();

  ShellContext& context_;
  QPixmap background_;
  QHBoxLayout* frame_;
  QVBoxLayout* sideColumn_;
  std::vector<ClickableArea*> areas_;
  QWidget* panel_;
  int CurrentView_ = kNoView;
  int WindowReady_ = 0;
  std::string PendingRtttl_;
  EntryList* List1;
  WebPages* web_;
  SearchView* search_;
  RepertoireView* repertoire_;
  OptionsView* options_;
  UploadView* upload_;
  QPointer<HelpWindow> help_;
};

}  // namespace tv
