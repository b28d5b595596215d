/*
 * Adds the statistics command and shows the history window. ProcStatistiques first writes the
 * chronicle's pending entry, then opens the window on the platform's current date. When the player
 * accepts it with a code chosen, it emits Rejouer.
 */
#include "windows/CommandeStatistiques.h"

#include "platform/Plateforme.h"
#include "rules/Chronique.h"
#include "rules/CodePartie.h"
#include "windows/CommandesAjoutees.h"
#include "windows/FenetreStatistiques.h"

CommandeStatistiques::CommandeStatistiques(CommandesAjoutees &commandes, QWidget &fenetre,
                                           Plateforme &plateforme, Chronique &chronique,
                                           HistoriqueBase &historique)
    : QObject(&fenetre), m_fenetre(fenetre), m_plateforme(plateforme), m_chronique(chronique),
      m_historique(historique) {
  commandes.Ajouter({.cle = QStringLiteral("Statistiques"),
                     .image = 17,
                     .infobulle = QStringLiteral("Statistiques de vos parties"),
                     .raccourci = QKeySequence(Qt::CTRL | Qt::Key_H),
                     .separee = true,
                     .horsDecompte = true,
                     .executer = [this] { ProcStatistiques(); }});
}

void CommandeStatistiques::ProcStatistiques() {
  // A game that has just ended is in the history before it is read.
  m_chronique.EcrireEnAttente();
  // Today's date comes from the platform's clock and is passed to the window.
  FenetreStatistiques fenetre(m_plateforme, m_historique, m_plateforme.Maintenant().date(),
                              &m_fenetre);
  // Both tests matter: a window accepted without a chosen code emits nothing.
  if (m_plateforme.ExecuterDialogue(fenetre) == QDialog::Accepted && fenetre.CodeARejouer())
    Q_EMIT Rejouer(*fenetre.CodeARejouer());
}
