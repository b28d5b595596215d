#include "windows/CommandesCodes.h"

#include "platform/Plateforme.h"
#include "rules/CodePartie.h"
#include "rules/Partage.h"
#include "rules/Partie.h"
#include "windows/Annonceur.h"
#include "windows/CommandesAjoutees.h"
#include "windows/DialogueCode.h"

CommandesCodes::CommandesCodes(CommandesAjoutees &commandes, QWidget &fenetre,
                               Plateforme &plateforme, Partie &partie, Annonceur *annonceur)
    : QObject(&fenetre), m_fenetre(fenetre), m_plateforme(plateforme), m_partie(partie),
      m_annonceur(annonceur) {
  commandes.Ajouter({.cle = QStringLiteral("PartieDuJour"),
                     .image = 18,
                     .infobulle = QStringLiteral("Partie du jour"),
                     .raccourci = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                     .executer = [this] { ProcPartieDuJour(); }});
  commandes.Ajouter({.cle = QStringLiteral("RejouerCode"),
                     .image = 19,
                     .infobulle = QStringLiteral("Rejouer une partie par son code"),
                     .raccourci = QKeySequence(Qt::CTRL | Qt::Key_O),
                     .horsDecompte = true,
                     .executer = [this] { ProcRejouerCode(); }});
  connect(&partie, &Partie::CodeChange, this, [this] { m_codeConnu = true; });
}

void CommandesCodes::JouerCode(const CodePartie &code, std::optional<QDate> jour) {
  // The day's code, typed or played again from the history on its day, is
  // that day's game, and counts as such.
  if (const QDate aujourdhui = CodePartie::Jour(m_plateforme.Maintenant());
      !jour && code == CodePartie::DuJour(aujourdhui))
    jour = aujourdhui;
  m_partie.NouvellePartieDeCode(code, jour);
  // Said once that game has begun, with the code it shows.
  if (m_annonceur)
    m_partie.Executer(
        [this] { m_annonceur->Dire(Partage::CodeDit(m_partie.Code(), m_partie.Jour())); });
}

void CommandesCodes::ProcPartieDuJour() {
  // The player's own calendar day: the game changes at his midnight.
  const QDate jour = CodePartie::Jour(m_plateforme.Maintenant());
  JouerCode(CodePartie::DuJour(jour), jour);
}

void CommandesCodes::ProcRejouerCode() {
  DialogueCode dialogue(m_codeConnu ? m_partie.Code().TexteLisible() : QString(),
                        m_partie.EnCours(), &m_fenetre);
  if (m_plateforme.ExecuterDialogue(dialogue) != QDialog::Accepted || !dialogue.Code())
    return;
  JouerCode(*dialogue.Code());
}
