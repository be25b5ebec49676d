#pragma once

#include <QPointer>
#include <QTimer>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

#include "shell/shell_context.h"

namespace tv {

inline constexpr int kBannerMilliseconds = 60000;

// The catalogue's pages in the main window: WebBrowser1 for the start page
// and page 906, the banner strip navbanner, and Timer1, which reloads a
// visible banner once a minute.
class WebPages : public QObject {
  Q_OBJECT

 public:
  // Adds the banner and the browser to the top of the main window's content panel.
  WebPages(QWidget* panel, ShellContext& context);

  // Makes the banner visible if it is hidden and loads the banner page.
  void ShowBanner();
  void NavigateStartPage();
  void Navigate906();

  QWebEngineView* WebBrowser1;
  QWebEngineView* navbanner;
  QTimer* Timer1;

 private:
  void NavigateBanner();
  // The keyboard stays with the view's controls: focus that lands in the
  // banner goes back where it came from.
  void KeepFocusOutOfBanner(QWidget* before, QWidget* now);
  void Timer1_Timer();
  // A banner link that asks for a new window opens in the user's browser.
  void navbanner_NewWindow(QWebEngineNewWindowRequest& request);

  ShellContext& context_;
  // The window's last focused control outside the banner.
  QPointer<QWidget> lastFocus_;
};

}  // namespace tv
