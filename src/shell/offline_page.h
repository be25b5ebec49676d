#pragma once

#include <QString>
#include <QUrl>

namespace tv {

enum class OfflinePlace { Content, Banner };

// Our own page for when the catalogue cannot be reached, in the colours of
// the program's art: a full page for the start page and page 906, a strip
// for the banner. Its images are found under OfflinePageBase().
QString OfflinePageHtml(OfflinePlace place);
QUrl OfflinePageBase();

}  // namespace tv
