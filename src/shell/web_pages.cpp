#include "shell/web_pages.h"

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

QWebEngineView* MakeWebView(QWidget* form, const char* name, const QRect& place,
                            OfflinePlace offlinePlace) {
  auto* view = new QWebEngineView(form);
  view->setObjectName(QString::fromLatin1(name));
  view->setGeometry(place);
  // The pages are the catalogue's; nothing of the program shows behind them.
  view->page()->setBackgroundColor(QColor(0xff, 0xfb, 0xf3));
  // When the catalogue cannot be reached the user sees our page, never the engine's.
  view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  QObject::connect(view->page(), &QWebEnginePage::loadingChanged, view,
                   [view, offlinePlace](const QWebEngineLoadingInfo& loading) {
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

WebPages::WebPages(QWidget* form, ShellContext& context)
    : QObject(form),
      WebBrowser1(MakeWebView(form, "WebBrowser1", layout::kContent, OfflinePlace::Content)),
      navbanner(MakeWebView(form, "navbanner", layout::kBanner, OfflinePlace::Banner)),
      Timer1(new QTimer(form)),
      context_(context) {
  // The keyboard stays with the view's controls, never with the banner.
  navbanner->setFocusPolicy(Qt::NoFocus);
  Timer1->setObjectName(QStringLiteral("Timer1"));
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

void WebPages::Timer1_Timer() {
  if (!navbanner->isHidden()) NavigateBanner();
}

void WebPages::navbanner_NewWindow(QWebEngineNewWindowRequest& request) {
  QDesktopServices::openUrl(request.requestedUrl());
  NavigateBanner();
}

}  // namespace tv
