// Takes the screenshots of the splash and of every view for the README:
//   shell_capture_views OUTPUT_FOLDER
// It starts a seeded local catalogue, drives the windows as a user would and
// saves what each shows (QWidget::grab) as PNG files: the main window's views
// at the size of a small 1024x600 screen into OUTPUT_FOLDER, and again in a
// large window into OUTPUT_FOLDER/grande.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include "shell/splash_window.h"
#include "shell/web_engine_setup.h"
#include "shell_rig.h"

namespace {

// Set once in main, before the first Save.
QString outputFolder;

void Save(QWidget& window, const char* name) {
  QDir().mkpath(outputFolder);
  const QString path = outputFolder + QStringLiteral("/") + QString::fromLatin1(name);
  if (!window.grab().save(path)) std::fprintf(stderr, "No se pudo guardar %s\n", qPrintable(path));
}

// The spy sees only loads that finish after this call, so it must follow the action that starts
// the load at once. After 10 seconds it gives up and goes on; the extra 400 ms leave time for
// painting.
void WaitForPage(QWebEngineView* view) {
  QSignalSpy loaded(view, &QWebEngineView::loadFinished);
  loaded.wait(10000);
  QTest::qWait(400);
}

// Searches the whole widget tree and gives null when no child has both that name and that type.
template <typename Widget>
Widget* Find(QWidget& window, const char* name) {
  return window.findChild<Widget*>(QString::fromLatin1(name));
}

void Click(QWidget& window, const char* name) {
  QTest::mouseClick(Find<QWidget>(window, name), Qt::LeftButton);
}

void OpenView(QWidget& window, const char* area) {
  Click(window, area);
  WaitForPage(Find<QWebEngineView>(window, "navbanner"));
}

void SelectRow(QWidget& window, int row) {
  auto* list = Find<QListWidget>(window, "List1");
  list->setCurrentRow(row);
}

// Every view of a main window of the given size; the window stays open.
std::unique_ptr<tv::MainWindow> CaptureViews(tv::testing::ShellRig& rig, const QSize& size) {
  auto window = rig.OpenMainWindow();
  window->resize(size);
  WaitForPage(Find<QWebEngineView>(*window, "WebBrowser1"));
  Save(*window, "portada.png");

  OpenView(*window, "cmdbuscar");
  QTest::keyClicks(Find<QLineEdit>(*window, "txtbuscar"), QStringLiteral("marcha"));
  QTest::keyClick(Find<QLineEdit>(*window, "txtbuscar"), Qt::Key_Return);
  for (int row = 0; row < 3; ++row) {
    SelectRow(*window, row);
    Click(*window, "picdescargar");
  }
  SelectRow(*window, 1);
  Save(*window, "buscar.png");

  OpenView(*window, "cmdopciones");
  Find<QComboBox>(*window, "cmbmarcas")->setCurrentText(QStringLiteral("Nokia"));
  Find<QComboBox>(*window, "cmbformatos")->setCurrentText(QStringLiteral(" Compositor"));
  Save(*window, "opciones.png");

  OpenView(*window, "cmdrepertorio");
  SelectRow(*window, 0);
  Click(*window, "picconvertir");
  Save(*window, "repertorio.png");
  // The export's save dialog waits in its own loop: it is taken from a timer.
  tv::testing::WhenReady(
      [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QTest::qWait(400);
        Save(*dialog, "exportar.png");
        dialog->reject();
      });
  Click(*window, "cmdexportar");

  OpenView(*window, "cmdinicio");
  QTest::keyClicks(Find<QLineEdit>(*window, "txtcomponombremelodia"), QStringLiteral("Fiesta"));
  QTest::keyClicks(Find<QComboBox>(*window, "txtcompoTempo"), QStringLiteral("125"));
  Find<QPlainTextEdit>(*window, "txtmelodiacompo")
      ->setPlainText(QStringLiteral("8c2, 8e2, 8g2, 4c3, 8g2, 2c3"));
  Find<QPlainTextEdit>(*window, "txtrtttlsube")
      ->setPlainText(QStringLiteral("Fiesta:d=8,o=6,b=125:c,e,g,4c7,g,2c7"));
  Save(*window, "subir.png");

  Click(*window, "cmd906");
  WaitForPage(Find<QWebEngineView>(*window, "WebBrowser1"));
  Save(*window, "906.png");

  return window;
}

}  // namespace

int main(int argc, char** argv) {
  tv::PrepareWebEngine();
  QApplication application(argc, argv);
  tv::UseSpanishQtTexts(application);
  if (argc < 2) {
    std::fprintf(stderr, "Uso: shell_capture_views CARPETA\n");
    return 2;
  }
  outputFolder = QString::fromLocal8Bit(argv[1]);

  tv::testing::SeededCatalogue catalogue;
  tv::testing::ShellRig rig(catalogue.BaseUrl());

  {
    tv::SplashWindow splash(*rig.context, [] {});
    splash.show();
    QTest::qWait(600);
    Save(splash, "inicio.png");
  }

  const QString folder = outputFolder;
  auto window = CaptureViews(rig, QSize(1024, 600));
  Click(*window, "cmdayuda");
  QTest::qWait(400);
  if (auto* help = window->findChild<QWidget*>(QStringLiteral("ayuda"))) Save(*help, "ayuda.png");
  window.reset();
  outputFolder = folder + QStringLiteral("/grande");
  CaptureViews(rig, QSize(1440, 900));
  return 0;
}
