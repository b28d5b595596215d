/*
 * Adds the settings command and carries the chosen preferences into the game. Lire reads them from
 * the preferences file named by the globals, and Regler takes them from the dialog. Both pass
 * through Appliquer, which sets the round time on the Partie and the opponent's level on the Duel.
 */
#include "windows/CommandeReglages.h"

#include "rules/Adversaire.h"
#include "rules/Duel.h"
#include "rules/Globales.h"
#include "rules/Partie.h"
#include "rules/Preferences.h"
#include "windows/CommandesAjoutees.h"
#include "windows/DialogueReglages.h"

#include <QWidget>

CommandeReglages::CommandeReglages(CommandesAjoutees &commandes, QWidget &fenetre,
                                   Plateforme &plateforme, const Globales &globales, Partie &partie,
                                   Duel &duel, std::function<bool()> installe)
    : QObject(&fenetre), m_fenetre(fenetre), m_plateforme(plateforme), G(globales),
      m_partie(partie), m_duel(duel), m_installe(std::move(installe)) {
  commandes.Ajouter({.cle = QStringLiteral("Reglages"),
                     .image = 16,
                     .infobulle = QStringLiteral("Réglages de la partie"),
                     .raccourci = QKeySequence(Qt::CTRL | Qt::Key_R),
                     .separee = true,
                     .horsDecompte = true,
                     .executer = [this] { Regler(); }});
}

void CommandeReglages::Lire() {
  Appliquer(Preferences::Lire(G.FichierPreferences()));
}

void CommandeReglages::Appliquer(const Preferences &preferences) {
  m_partie.DefinirTemps(preferences.Temps);
  // Both setters are called on every apply, even when a value has not changed.
  m_duel.DefinirNiveau(Adversaire::NiveauDe(preferences.Adversaire));
}

void CommandeReglages::Regler() {
  // The installed state is asked each time the dialog opens, not once at construction; a cancelled
  // dialog gives no preferences and changes nothing.
  if (const std::optional<Preferences> preferences =
          DialogueReglages::Regler(m_plateforme, G, m_installe(), &m_fenetre))
    Appliquer(*preferences);
}
