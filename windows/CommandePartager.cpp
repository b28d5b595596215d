/*
 * Adds the share command and shows the share window for the last finished game. CommandesAjoutees
 * asks the command's active check again at each phase change and at each game's end. The command
 * therefore stays off during a game and until the chronicle holds a finished game. ProcPartager
 * builds both the written and the spoken text from that game and runs the window modally.
 */
#include "windows/CommandePartager.h"

#include "platform/Plateforme.h"
#include "rules/Chronique.h"
#include "rules/Partage.h"
#include "rules/Partie.h"
#include "windows/CommandesAjoutees.h"
#include "windows/FenetrePartage.h"

CommandePartager::CommandePartager(CommandesAjoutees &commandes, QWidget &fenetre,
                                   Plateforme &plateforme, const Partie &partie,
                                   const Chronique &chronique)
    : QObject(&fenetre), m_fenetre(fenetre), m_plateforme(plateforme), m_chronique(chronique) {
  commandes.Ajouter({.cle = QStringLiteral("Partager"),
                     .image = 20,
                     .infobulle = QStringLiteral("Partager le résultat de la partie"),
                     .raccourci = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                     // Once the game's end, and its score entry, are over.
                     .active =
                         [&partie, &chronique] {
                           // No game under way is not enough on its own: before any game has
                           // finished, DerniereFinie is empty and there is nothing to share.
                           return partie.PhaseCourante() == Partie::Phase::AucunePartie &&
                                  chronique.DerniereFinie().has_value();
                         },
                     .executer = [this] { ProcPartager(); }});
}

void CommandePartager::ProcPartager() {
  // With no finished game, nothing is shown.
  if (const std::optional<PartieJouee> &partie = m_chronique.DerniereFinie()) {
    FenetrePartage fenetre(Partage::Texte(*partie), Partage::TexteDit(*partie), &m_fenetre);
    m_plateforme.ExecuterDialogue(fenetre);
  }
}
