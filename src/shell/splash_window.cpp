/*
 * Shows a frameless start window for a fixed time and then opens the main window. The constructor
 * builds the widgets and ends with Form_Load, which reads the version and the stored phone model
 * into the shared context and starts the timer; the first tick calls openMainWindow_ and closes
 * the splash. The model and version are therefore in place before the main window is built.
 */
#include "shell/splash_window.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/model_setting.h"
#include "shell/art.h"
#include "shell/form_layout.h"
#include "shell/program_version.h"
#include "shell/qt_text.h"

namespace tv {

SplashWindow::SplashWindow(ShellContext& context, std::function<void()> openMainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      context_(context),
      openMainWindow_(std::move(openMainWindow)),
      background_(LoadArt(QStringLiteral("splash.png"))) {
  setObjectName(QStringLiteral("inicio"));
  setWindowTitle(QStringLiteral("TonoVerbena"));
  setWindowIcon(LoadArtIcon(QStringLiteral("tonoverbena-256.png")));
  setFixedSize(layout::splash::kWindow);
  setStyleSheet(QStringLiteral(
      "QLabel { color: #fff8ec; }"
      "#Label1 { font-weight: bold; }"
      "#Frame1 { background: rgba(74, 20, 38, 170); border-radius: 12px; }"));

  Label1 = new QLabel(QStringLiteral("Beta 0.8"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(layout::splash::kVersion);
  Label1->setAlignment(Qt::AlignCenter);

  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(layout::splash::kFirstRun);
  Frame1->hide();
  Label2 = new QLabel(
      QStringLiteral("Esta es la primera vez que ejecutas TonoVerbena. Antes de buscar ninguna "
                     "canción, ves al apartado de Opciones y elige tu modelo de móvil."),
      Frame1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->setContentsMargins(14, 8, 14, 8);
  frameLayout->addWidget(Label2);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(context_.splashMilliseconds);
  connect(Timer1, &QTimer::timeout, this, &SplashWindow::Timer1_Timer);

  // Comes last because it uses the labels, the frame and the timer created above.
  Form_Load();
}

void SplashWindow::Form_Load() {
  // An unreadable version becomes an empty string, which also blanks the label's initial text.
  context_.programVersion = ReadProgramVersion(context_.app.ProgramFolder()).value_or("");
  Label1->setText(ToQt(context_.programVersion));
  // Kept above every other window for its few seconds.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  context_.app.SetSelectedModel(GetRegString(context_.app.settings(), kModelSetting));
  // The advice depends on the model being empty, not on a count of starts, so it returns each time
  // until a model is stored.
  if (context_.app.SelectedModel().empty()) Frame1->show();
  SplashCounter = 1;
  Timer1->start();
}

void SplashWindow::Timer1_Timer() {
  ++SplashCounter;
  // The counter starts at 1, so the first tick makes it 2 and opens the main window; any later
  // value would only stop the timer.
  if (SplashCounter == 2) {
    openMainWindow_();
    close();
  }
  Timer1->stop();
}

void SplashWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The picture is drawn at its own size and covers the fixed window; without it, a plain
  // background and the program's name are painted instead.
  if (!background_.isNull()) {
    painter.drawPixmap(0, 0, background_);
    return;
  }
  PaintPlainBackground(painter, rect());
  QFont title = font();
  title.setPointSize(30);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(QColor(0xff, 0xf8, 0xec));
  painter.drawText(QRect(0, 60, width(), 80), Qt::AlignCenter, QStringLiteral("TonoVerbena"));
}

}  // namespace tv
