#pragma once

#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/shell_context.h"

namespace tv {

// Giving melodies to the catalogue: on the left a melody typed in Nokia
// composer notation, on the right one typed as RTTTL; each can be heard
// before it is sent.
class UploadView : public QObject {
  Q_OBJECT

 public:
  // pendingRtttl is the main window's text that the upload sends.
  // pendingRtttl is the main window's text that the upload sends; the view
  // adds its page to the main window's content panel.
  UploadView(QWidget* panel, ShellContext& context, std::string& pendingRtttl);

  void Show();
  // The upload case of HideCurrentView.
  void Hide();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Arrange();
  void cmdscuchacumpo_Click();
  void cmdsubecompo_Click();
  void cmdscuchartttl_Click();
  void cmdsubirmelortttl_Click();
  // The steps both composer buttons share; false when the melody was refused.
  bool ComposerSteps();
  void Play(const std::string& rtttl);
  void Upload(const std::string& name);

  ShellContext& context_;
  std::string& PendingRtttl;
  QWidget* page_;
  QLabel* lbltitulocompo;
  QLabel* lblformatocompo;
  QLabel* lblporfacomprueba;
  QLabel* lblMsg;
  QLabel* lblnombremelodiasube;
  QLineEdit* txtcomponombremelodia;
  QLabel* lbltemposube;
  QComboBox* txtcompoTempo;
  QPlainTextEdit* txtmelodiacompo;
  QPushButton* cmdscuchacumpo;
  QPushButton* cmdsubecompo;
  QLabel* lbltitulortttl;
  QLabel* labelformatortttl;
  QPlainTextEdit* txtrtttlsube;
  QPushButton* cmdscuchartttl;
  QPushButton* cmdsubirmelortttl;
  // Never shown: the RTTTL notes of the last composer conversion.
  QPlainTextEdit* rtf;
  std::vector<QWidget*> controls_;
};

}  // namespace tv
