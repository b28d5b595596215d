#pragma once

#include <QDialog>

class Annonce;
class QLabel;
class QTextEdit;

// The text a finished game is shared by, shown as it will be pasted, and
// copied to the clipboard on request.
class FenetrePartage : public QDialog {
  Q_OBJECT

public:
  // `dit`: the same for a screen reader, said as the window opens.
  FenetrePartage(const QString &texte, const QString &dit, QWidget *parent = nullptr);

  // Puts the text on the clipboard, and says so.
  void Copier();

private:
  QString m_texte;
  QTextEdit *m_vue;
  QLabel *m_copie;
  Annonce *m_annonce;
};
