/*
 * Shows a modal box that follows a melody as it plays. Show builds the box, then a timer asks the
 * player for its progress; each answer redraws the bar and the time, and the one that reports the
 * end stops the timer and starts a short delay before closing. Show returns once the box is
 * closed, by the delay or by the user. PlayInBox wires this box to the player and to PlayMelody.
 */
#include "shell/playback_box.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "shell/qt_text.h"

namespace tv {
namespace {

QString MinutesAndSeconds(std::chrono::milliseconds time) {
  // The rest of a second is cut off: 83999 ms gives 83 seconds, shown as "1:23".
  const long long seconds = time.count() / 1000;
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ShowProgress(const PlaybackProgress& progress, QProgressBar& bar, QLabel& time) {
  bar.setRange(0, static_cast<int>(progress.length.count()));
  // QProgressBar ignores a value outside its range, so an elapsed time past the length is capped.
  bar.setValue(static_cast<int>(progress.ended ? progress.length.count()
                                               : std::min(progress.elapsed, progress.length).count()));
  time.setText(MinutesAndSeconds(progress.ended ? progress.length : progress.elapsed) +
               QStringLiteral(" / ") + MinutesAndSeconds(progress.length));
}

}  // namespace

void QtPlaybackBox::Show(const DialogMessage& message) {
  QDialog box(QApplication::activeWindow());
  box.setObjectName(QStringLiteral("cajaReproduciendo"));
  box.setWindowTitle(ToQt(message.title));
  box.setModal(true);
  box.setMinimumWidth(340);
  auto* icon = new QLabel(&box);
  icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto* text = new QLabel(ToQt(message.text), &box);
  text->setObjectName(QStringLiteral("lblreproduciendo"));
  text->setTextFormat(Qt::PlainText);
  auto* bar = new QProgressBar(&box);
  bar->setObjectName(QStringLiteral("barrareproduccion"));
  bar->setTextVisible(false);
  auto* time = new QLabel(&box);
  time->setObjectName(QStringLiteral("lbltiempo"));
  auto* stop = new QPushButton(QStringLiteral("&Detener"), &box);
  stop->setObjectName(QStringLiteral("cmddetener"));
  stop->setDefault(true);
  auto* grid = new QGridLayout(&box);
  grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(text, 0, 1, 1, 2);
  grid->addWidget(bar, 1, 1);
  grid->addWidget(time, 1, 2);
  grid->addWidget(stop, 2, 1, 1, 2, Qt::AlignRight);
  QObject::connect(stop, &QPushButton::clicked, &box, &QDialog::reject);

  QTimer poll;
  poll.setInterval(kPlaybackPollMilliseconds);
  auto update = [this, &poll, &box, bar, time] {
    const PlaybackProgress progress = player_.Progress(kPlayerAlias);
    ShowProgress(progress, *bar, *time);
    if (!progress.ended) return;
    poll.stop();
    // Tied to the box: if the user closes it during the delay, the pending accept is dropped with
    // it.
    QTimer::singleShot(kCloseAfterEndMilliseconds, &box, &QDialog::accept);
  };
  QObject::connect(&poll, &QTimer::timeout, &box, update);
  poll.start();
  // Fills the box before the first tick. It must follow start(), or a melody already ended would
  // have its stopped timer started again.
  update();
  box.exec();
}

PlaybackOutcome PlayInBox(MelodyRecord& record, ShellContext& context) {
  QtPlaybackBox box(context.player);
  return PlayMelody(record, context.app.dialogs(), context.player, PlaybackWait::UntilBoxClosed,
                    &box);
}

}  // namespace tv
