#pragma once

#include "rules/CodePartie.h"

#include <QDialog>
#include <optional>

class Annonce;
class QLabel;
class QLineEdit;

// "Rejouer un code": the code of a game, typed, or pasted with the text it
// was shared in. A code that is not one is refused here, with the reason,
// and the dialog stays open.
class DialogueCode : public QDialog {
  Q_OBJECT

public:
  // `propose`, the code of the game under way, comes selected; `enCours`,
  // a game is under way, which a new one would end.
  explicit DialogueCode(const QString &propose = {}, bool enCours = false,
                        QWidget *parent = nullptr);

  // The code read, once the dialog was accepted.
  const std::optional<CodePartie> &Code() const { return m_code; }

  void accept() override;

private:
  QLineEdit *m_saisie;
  QLabel *m_erreur;
  Annonce *m_annonce;
  std::optional<CodePartie> m_code;
};
