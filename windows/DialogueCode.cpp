/*
 * Asks for a game code to replay and only closes once the text can be read as one. The constructor
 * lays out the prompt, the entry, a note, a hidden error line and the buttons. Accepting goes
 * through the overridden accept, which asks CodePartie::Lire for a code. On failure it shows the
 * reason, announces it through Annonce and keeps the dialog open. On success the code is stored
 * for Code() and the dialog closes. Typing again hides the reason.
 */
#include "windows/DialogueCode.h"

#include "windows/Annonce.h"
#include "windows/Disposition.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogueCode::DialogueCode(const QString &propose, bool enCours, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("RejouerCode"));
  setWindowTitle(QStringLiteral("Rejouer un code"));
  setFont(Disposition::Police(9.75));

  auto *invite = new QLabel(QStringLiteral("&Code de la partie :"), this);
  m_saisie = new QLineEdit(propose, this);
  m_saisie->setObjectName(QStringLiteral("Code"));
  m_saisie->setFont(Disposition::Police(14.25));
  // Room for a code written with spaces or hyphens, or for the whole text
  // a result was shared in, pasted.
  m_saisie->setMaxLength(400);
  invite->setBuddy(m_saisie);
  QString aide = QStringLiteral(
      "Huit chiffres ou lettres, majuscules ou minuscules, comme K7QM-3XP2, ou le texte d'un "
      "résultat partagé, collé tel quel. Avec les mêmes choix de consonnes et de voyelles, un "
      "code donne les mêmes lettres, sur n'importe quel ordinateur.");
  if (enCours)
    aide += QStringLiteral(" La partie en cours est abandonnée.");
  auto *note = new QLabel(aide, this);
  note->setObjectName(QStringLiteral("NoteCode"));
  note->setWordWrap(true);
  note->setFont(Disposition::Police(8.25, false));
  // The same help text is the entry's accessible description, so a screen reader gives it on
  // focus.
  m_saisie->setAccessibleDescription(aide);

  m_erreur = new QLabel(this);
  m_erreur->setObjectName(QStringLiteral("Erreur"));
  m_erreur->setWordWrap(true);
  m_erreur->setFont(Disposition::Police(9.75));
  QPalette rouge = m_erreur->palette();
  rouge.setColor(QPalette::WindowText, QColor(192, 0, 0)); // the game's dark red
  m_erreur->setPalette(rouge);
  m_erreur->hide();
  m_annonce = new Annonce(this);

  auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton *jouer = boutons->button(QDialogButtonBox::Ok);
  jouer->setText(QStringLiteral("&Jouer"));
  jouer->setObjectName(QStringLiteral("Jouer"));
  // Routed to the overridden accept, so OK is always validated before closing.
  connect(boutons, &QDialogButtonBox::accepted, this, &DialogueCode::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Typing again takes the reason away.
  connect(m_saisie, &QLineEdit::textEdited, m_erreur, &QWidget::hide);

  auto *mise = new QVBoxLayout(this);
  mise->addWidget(invite);
  mise->addWidget(m_saisie);
  mise->addWidget(note);
  mise->addWidget(m_erreur);
  mise->addWidget(boutons);
  // With a fixed size constraint and fixed text widths, the wrapped note and error set the
  // dialog's height. Showing the error grows the dialog, and hiding it shrinks it back.
  mise->setSizeConstraint(QLayout::SetFixedSize);
  note->setFixedWidth(360);
  m_erreur->setFixedWidth(360);
  // The proposed code comes selected, so typing replaces it.
  m_saisie->selectAll();
  m_saisie->setFocus();
}

void DialogueCode::accept() {
  QString erreur;
  // m_code is overwritten on every try, so it is empty after a refused code.
  m_code = CodePartie::Lire(m_saisie->text(), erreur);
  if (!m_code) {
    m_erreur->setText(erreur);
    m_erreur->show();
    m_annonce->Dire(erreur);
    m_saisie->selectAll();
    m_saisie->setFocus();
    return;
  }
  QDialog::accept();
}
