/*
 * Plays an opponent against the player, round by round, through the Partie's signals. Phase
 * changes time the player's search in each round; a counter back to 0 while the game is open
 * begins a new duel, with a level and a seed fixed for the whole game. Each ended round asks
 * Adversaire for a word from the resolver's index and signals JeuChange. The remaining methods
 * turn the words kept in m_jeux into scores and French sentences.
 */
#include "rules/Duel.h"

#include "rules/Cadran.h"
#include "rules/Partie.h"
#include "rules/Resolveur.h"
#include "rules/Solveur.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

// Counts from its first call; only differences between two readings are used, so the origin does
// not matter.
qint64 Maintenant() {
  static const QElapsedTimer depart = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return depart.elapsed();
}

} // namespace

Duel::Duel(Partie &partie, Resolveur &resolveur, std::function<qint64()> horloge, QObject *parent)
    : QObject(parent), m_partie(partie), m_resolveur(resolveur),
      m_horloge(horloge ? std::move(horloge) : Maintenant) {
  connect(&partie, &Partie::PhaseChangee, this, [this](Partie::Phase phase) {
    using Phase = Partie::Phase;
    // The search runs from Arrangement to the first Arrete or JeuClos after it; later stops leave
    // its end as it was.
    if (phase == Phase::Arrangement) {
      m_debutRecherche = m_horloge();
      m_finRecherche.reset();
    } else if ((phase == Phase::Arrete || phase == Phase::JeuClos) && m_debutRecherche &&
               !m_finRecherche) {
      m_finRecherche = m_horloge();
    }
  });
  // A new game always says its counter is back to 0, even when it follows
  // another one that had not begun.
  connect(&partie, &Partie::CompteurChange, this, [this](qint16 numeroJeu) {
    // Mirrors Chronique: a new game asked for again before any phase changed still resets the
    // duel.
    if (numeroJeu == 0 && m_partie.PhaseCourante() == Partie::Phase::PartieOuverte)
      Commencer();
  });
  connect(&partie, &Partie::JeuTermine, this, &Duel::Jouer);
}

void Duel::Commencer() {
  // The level and seed are read only here, so a change made mid-game waits for the next game.
  m_niveau = m_niveauSuivant;
  // The same code, the same opponent: its words follow from the game's code.
  m_graine = m_graineSuivante ? *m_graineSuivante : m_partie.Code().GraineAdversaire();
  m_jeux.fill({});
  m_incomplet = false;
  m_debutRecherche.reset();
  m_finRecherche.reset();
  Q_EMIT JeuChange(-1);
}

void Duel::Jouer(int k) {
  // `k` counts rounds from 0. Without a level there is no opponent, and no round is played.
  if (!m_niveau || k < 0 || k >= int(m_jeux.size()))
    return;
  // The time of the rounds; without a limit, the player's own time (up to
  // now, for a round left before its stop), but never less than a normal
  // round.
  int secondes = m_partie.TempsPartie();
  // Example: with no limit, a search of 4500 ms gives 4 seconds, raised to Cadran::DureeNormale if
  // that is more; a search never begun counts 0.
  if (secondes <= 0) {
    const qint64 duree =
        m_debutRecherche ? m_finRecherche.value_or(m_horloge()) - *m_debutRecherche : 0;
    secondes = std::max(int(duree / 1000), int(Cadran::DureeNormale));
  }
  // Cleared before the early returns, so that a round without a draw lends no time to the next
  // one.
  m_debutRecherche.reset();
  m_finRecherche.reset();

  const QString &tirage = m_partie.Modele().ResultatJeu(k).tirage;
  if (tirage.isEmpty())
    return;
  const std::shared_ptr<const Solveur> index = m_resolveur.Index();
  if (!index) {
    // One round without an opponent's word makes the duel's totals unreliable, so Bilan and
    // BilanDit stay empty until the next game.
    m_incomplet = true;
    return;
  }
  Jeu &jeu = m_jeux[std::size_t(k)];
  jeu.mot = Adversaire::Jouer(*index, tirage, *m_niveau, secondes, m_graine, k + 1);
  jeu.secondes = secondes;
  Q_EMIT JeuChange(k);
}

int Duel::Total() const {
  int total = 0;
  for (const Jeu &jeu : m_jeux)
    total += jeu.mot ? int(jeu.mot->size()) : 0;
  return total;
}

QString Duel::Nom() const {
  return QStringLiteral("l'adversaire (%1)").arg(m_niveau ? Adversaire::Nom(*m_niveau) : QString());
}

QString Duel::TexteCourt(int k, const Revelation::Graphie &graphie) const {
  const std::optional<QString> &mot = Mot(k);
  if (!mot)
    return {};
  if (mot->isEmpty())
    return QStringLiteral("aucun mot");
  return QStringLiteral("%1 (%2)").arg(Revelation::Ecrire(graphie, *mot)).arg(mot->size());
}

QString Duel::TexteComplet(int k, const Revelation::Graphie &graphie) const {
  const std::optional<QString> &mot = Mot(k);
  if (!m_niveau || !mot)
    return {};
  QString texte = mot->isEmpty() ? QStringLiteral("%1 n'a trouvé aucun mot.").arg(Nom())
                                 : QStringLiteral("%1 a joué %2 : %3 points.")
                                       .arg(Nom(), Revelation::Ecrire(graphie, *mot))
                                       .arg(mot->size());
  // Nom begins with a lowercase "l'", which opens this sentence.
  texte[0] = texte[0].toUpper();
  return texte;
}

QString Duel::Issue(int totalJoueur) const {
  const int total = Total();
  return totalJoueur > total   ? QStringLiteral("vous gagnez !")
         : totalJoueur < total ? QStringLiteral("il gagne.")
                               : QStringLiteral("égalité.");
}

QString Duel::Bilan(int totalJoueur) const {
  if (!m_niveau || m_incomplet)
    return {};
  return QStringLiteral("Vous avez %1 points, %2 %3 points : %4")
      .arg(totalJoueur)
      .arg(Nom())
      .arg(Total())
      .arg(Issue(totalJoueur));
}

QString Duel::BilanDit(int totalJoueur) const {
  if (!m_niveau || m_incomplet)
    return {};
  QString texte =
      QStringLiteral("%1 a %2 points : %3").arg(Nom()).arg(Total()).arg(Issue(totalJoueur));
  texte[0] = texte[0].toUpper();
  return texte;
}
