#include "app/Assemblage.h"

#include "data/ErreurBase.h"
#include "data/MoteurBase.h"
#include "platform/Plateforme.h"
#include "windows/Annonceur.h"
#include "windows/AvisSon.h"
#include "windows/BandeDerniers.h"
#include "windows/ColonneAdversaire.h"
#include "windows/ColonnePlusLongs.h"
#include "windows/ColonnesRecap.h"
#include "windows/CommandeDefinitions.h"
#include "windows/CommandePartager.h"
#include "windows/CommandeReglages.h"
#include "windows/CommandeStatistiques.h"
#include "windows/CommandesAjoutees.h"
#include "windows/CommandesCodes.h"
#include "windows/Depart.h"
#include "windows/LigneBilan.h"
#include "windows/LignesRecap.h"
#include "windows/PanneauFinPartie.h"

Assemblage::Assemblage(Plateforme &plateforme)
    : Assemblage(plateforme, OuvertureBase::Lancer(plateforme.FichierProgramme(),
                                                   plateforme.DossierDonneesJoueur(),
                                                   plateforme.DossierReglagesJoueur())) {}

Assemblage::Assemblage(Plateforme &plateforme, OuvertureBase ouverture)
    : m_plateforme(plateforme), m_ouverture(std::move(ouverture)),
      m_chronique(m_partie, m_historique, [&plateforme] { return plateforme.Maintenant(); }) {
  m_commentaire.SuivreDuel(m_duel);
  // A game of letters already seen does not enter the table of the ten best.
  m_partie.DefinirCodeJoue([this](const CodePartie &code) { return m_chronique.CodeJoue(code); });
  m_commentaire.DefinirGraphie([this](const QString &mot) { return Graphie(mot); });
  Chargement &chargement = *this;
  m_fenetre = std::make_unique<Depart>(m_plateforme, G, m_partie, m_bruitage, chargement);
  // The game under way goes to the history as it stands.
  connect(m_fenetre.get(), &Depart::Fermeture, &m_chronique, &Chronique::Clore);
  AttacherFonctions();
}

Assemblage::~Assemblage() {
  // The window took the game as its child, to be found by name.
  m_partie.setParent(nullptr);
}

// What the program adds beside the game, in the order its controls are
// read and reached by Tab, and its commands placed on the bar.
void Assemblage::AttacherFonctions() {
  Depart &fenetre = *m_fenetre;
  QWidget &surface = *fenetre.SurfaceJeu();
  const Revelation::Graphie graphie = [this](const QString &mot) { return Graphie(mot); };

  // Beside the recap: the longest words, the opponent's, and the end line.
  auto *colonnes = new ColonnesRecap(surface, m_duel);
  auto *lignes = new LignesRecap(fenetre);
  auto *plusLongs = new ColonnePlusLongs(surface, m_partie, *colonnes, *lignes, graphie);
  auto *adversaire = new ColonneAdversaire(surface, m_duel, *colonnes, *lignes, graphie);
  connect(&m_partie, &Partie::ResultatChange, lignes, &LignesRecap::Rafraichir);
  connect(&m_duel, &Duel::JeuChange, lignes, &LignesRecap::Rafraichir);
  new LigneBilan(fenetre, m_duel, *colonnes);
  auto *avisSon = new AvisSon(surface, m_bruitage);
  new PanneauFinPartie(fenetre);
  auto *bande = new BandeDerniers(surface, m_partie, *colonnes, graphie);
  connect(bande, &BandeDerniers::Visible, avisSon, &AvisSon::Partager);
  auto *annonceur = new Annonceur(fenetre, m_commentaire);
  new CommandeDefinitions(fenetre, m_plateforme, m_partie, m_formes, m_duel, plusLongs, adversaire,
                          bande);

  // Their commands, after the game's own.
  auto *commandes = m_commandes = new CommandesAjoutees(fenetre.Commandes(), m_partie, fenetre);
  auto *reglages = new CommandeReglages(*commandes, fenetre, m_plateforme, G, m_partie, m_duel,
                                        [this] { return !Lieux().Modele.isEmpty(); });
  m_lirePreferences = [reglages] { reglages->Lire(); };
  auto *statistiques =
      new CommandeStatistiques(*commandes, fenetre, m_plateforme, m_chronique, m_historique);
  auto *codes = new CommandesCodes(*commandes, fenetre, m_plateforme, m_partie, annonceur);
  connect(statistiques, &CommandeStatistiques::Rejouer, codes,
          [codes](const CodePartie &code) { codes->JouerCode(code); });
  new CommandePartager(*commandes, fenetre, m_plateforme, m_partie, m_chronique);
}

bool Assemblage::Charger() {
  if (!m_fenetre->Form_Load())
    return false;
  m_lirePreferences();
  return true;
}

int Assemblage::CodeSortie() const {
  return m_fenetre->CodeSortie();
}

std::optional<QString> Assemblage::OuvrirBase() {
  const QString fichier = G.FichierBase();
  m_correcteur.DefinirFichier(fichier);
  m_resolveur.DefinirFichier(fichier);
  m_historique.DefinirFichier(fichier);
  m_formes.DefinirFichier(fichier);
  try {
    BaseJeu = m_ouverture.Attendre();
  } catch (const ErreurBase &erreur) {
    return erreur.Texte();
  }
  return std::nullopt;
}
