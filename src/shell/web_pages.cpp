/*
 * Builds two web views in the panel's layout, a banner of fixed height and a browser that takes
 * the remaining room, and loads them from addresses derived from the catalogue's base URL. A
 * failed load in either view is answered with a built-in page. The timer and the new-window
 * handler both go through NavigateBanner, which brings the banner back to its own page. Focus
 * changes are watched for the whole application so that the banner does not keep the keyboard.
 */
#include "shell/web_pages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>

#include "catalogue/catalogue_address.h"
#include "shell/form_layout.h"
#include "shell/offline_page.h"

namespace tv {
namespace {

// Chromium's code for a load that a newer one replaced: no failure of the catalogue.
constexpr int kLoadAborted = -3;

// The panel must already have a QBoxLayout; the cast gives null for another kind of layout. Views
// take their place in the order of the calls.
QWebEngineView* MakeWebView(QWidget* panel, const char* name, int stretch,
                            OfflinePlace offlinePlace) {
  auto* view = new QWebEngineView(panel);
  view->setObjectName(QString::fromLatin1(name));
  qobject_cast<QBoxLayout*>(panel->layout())->addWidget(view, stretch);
  // The pages are the catalogue's; nothing of the program shows behind them.
  view->page()->setBackgroundColor(QColor(0xff, 0xfb, 0xf3));
  // When the catalogue cannot be reached the user sees our page, never the engine's.
  view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  QObject::connect(view->page(), &QWebEnginePage::loadingChanged, view,
                   [view, offlinePlace](const QWebEngineLoadingInfo& loading) {
                     // After an aborted load the newer one is still on its way, and setHtml here
                     // would replace it.
                     if (loading.status() != QWebEngineLoadingInfo::LoadFailedStatus ||
                         loading.errorCode() == kLoadAborted) {
                       return;
                     }
                     view->setHtml(OfflinePageHtml(offlinePlace), OfflinePageBase());
                   });
  return view;
}

QUrl Address(const std::string& address) { return QUrl(QString::fromStdString(address)); }

}  // namespace

WebPages::WebPages(QWidget* panel, ShellContext& context)
    : QObject(panel),
      navbanner(MakeWebView(panel, "navbanner", 0, OfflinePlace::Banner)),
      Timer1(new QTimer(panel)),
      context_(context) {
  // Made in the body, not in the initialiser list, because members are initialised in the order of
  // their declaration and WebBrowser1 is declared first; this way the banner enters the layout
  // before it.
  WebBrowser1 = MakeWebView(panel, "WebBrowser1", 1, OfflinePlace::Content);
  navbanner->setFixedHeight(layout::kBannerHeight);
  navbanner->setFocusPolicy(Qt::NoFocus);
  navbanner->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
  connect(qApp, &QApplication::focusChanged, this, &WebPages::KeepFocusOutOfBanner);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // This only sets the interval; no tick comes until start() is called on the timer.
  Timer1->setInterval(kBannerMilliseconds);
  connect(Timer1, &QTimer::timeout, this, &WebPages::Timer1_Timer);
  connect(navbanner->page(), &QWebEnginePage::newWindowRequested, this,
          &WebPages::navbanner_NewWindow);
}

void WebPages::ShowBanner() {
  if (navbanner->isHidden()) navbanner->show();
  NavigateBanner();
}

void WebPages::NavigateStartPage() {
  WebBrowser1->load(
      Address(StartPageAddress(context_.catalogue.baseUrl, context_.programVersion)));
}

void WebPages::Navigate906() { WebBrowser1->load(Address(Page906Address(context_.catalogue.baseUrl))); }

void WebPages::NavigateBanner() { navbanner->load(Address(BannerAddress(context_.catalogue.baseUrl))); }

void WebPages::KeepFocusOutOfBanner(QWidget* /*before*/, QWidget* now) {
  // Null means that no widget of the program has the focus now. Other windows, such as dialogs,
  // are ignored too, so lastFocus_ keeps the last control of this window.
  if (now == nullptr || now->window() != navbanner->window()) return;
  // The web view hands its focus to an inner child widget, so the banner's descendants count as
  // the banner.
  if (now != navbanner && !navbanner->isAncestorOf(now)) {
    lastFocus_ = now;
  } else if (!lastFocus_.isNull() && lastFocus_->isVisible()) {
    // This emits focusChanged again, now with a control outside the banner, so the nested call
    // takes the first branch and the exchange ends.
    lastFocus_->setFocus(Qt::OtherFocusReason);
  } else {
    // There is nowhere to go back to: no control had the focus yet, or it was destroyed, which
    // empties the QPointer, or it is not visible.
    now->clearFocus();
  }
}

void WebPages::Timer1_Timer() {
  // A hidden banner is not fetched; ShowBanner loads the page afresh when it appears.
  if (!navbanner->isHidden()) NavigateBanner();
}

void WebPages::navbanner_NewWindow(QWebEngineNewWindowRequest& request) {
  QDesktopServices::openUrl(request.requestedUrl());
  NavigateBanner();
}

}  // namespace tv
