/*
 * Sends every request for definitions to one modal window: Ctrl+D, a left click on a tracked
 * label, Enter on a row of the longest words, and a word chosen in the band. Each tracked label is
 * kept in m_cellules with its kind and round, and this object filters its events. MotSous turns a
 * label and an x position into a round and a word. Ouvrir lists that round's words and runs the
 * window. Each opening goes through Partie::Executer, and the Littré is built on the first opening
 * and kept.
 */
#include "windows/CommandeDefinitions.h"

#include "data/FormesBase.h"
#include "data/Littre.h"
#include "platform/Plateforme.h"
#include "rules/Duel.h"
#include "rules/MotsJoues.h"
#include "rules/Partie.h"
#include "windows/BandeDerniers.h"
#include "windows/ColonneAdversaire.h"
#include "windows/ColonnePlusLongs.h"
#include "windows/Depart.h"
#include "windows/FenetreDefinitions.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

CommandeDefinitions::CommandeDefinitions(Depart &fenetre, Plateforme &plateforme, Partie &partie,
                                         FormesBase &formes, const Duel &duel,
                                         ColonnePlusLongs *plusLongs, ColonneAdversaire *adversaire,
                                         BandeDerniers *bande)
    : QObject(fenetre.SurfaceJeu()), m_fenetre(fenetre), m_plateforme(plateforme), m_partie(partie),
      m_formes(formes), m_duel(duel), m_plusLongs(plusLongs) {
  // The definitions of the last round's words, from anywhere in the window.
  auto *definitions = new QAction(QStringLiteral("Définitions des mots"), &fenetre);
  definitions->setObjectName(QStringLiteral("Definitions"));
  definitions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  fenetre.addAction(definitions);
  connect(definitions, &QAction::triggered, this,
          [this] { m_partie.Executer([this] { Ouvrir(); }); });
  // Its window would hide the tiles and the dial.
  connect(&partie, &Partie::PhaseChangee, definitions, [definitions](Partie::Phase phase) {
    definitions->setEnabled(phase != Partie::Phase::Arrangement);
  });

  // Ten rounds, one label per column each; the k stored with a label is the round a click on it
  // opens.
  for (int k = 0; k < 10; ++k) {
    Suivre(fenetre.Recap(Depart::Colonne::Solutions, k), Cellule::Solution, k);
    if (plusLongs)
      Suivre(plusLongs->Cellule(k), Cellule::PlusLongs, k);
    if (adversaire)
      Suivre(adversaire->Cellule(k), Cellule::Adversaire, k);
  }
  if (bande) {
    // Stored with k = -1, so that MotSous ignores clicks on the band; its links reach Ouvrir
    // through MotChoisi, at the last revealed round.
    Suivre(bande->Bande(), Cellule::Bande, -1);
    connect(bande, &BandeDerniers::MotChoisi, this, [this](const QString &mot) {
      m_partie.Executer([this, mot] { Ouvrir(MotsJoues::DernierRevele(m_partie.Modele()), mot); });
    });
  }
}

CommandeDefinitions::~CommandeDefinitions() = default;

void CommandeDefinitions::Suivre(QLabel *cellule, Cellule sorte, int k) {
  // Registering a label again replaces its kind and round; without the filter its clicks and keys
  // never reach eventFilter.
  m_cellules.insert(cellule, {sorte, k});
  cellule->installEventFilter(this);
}

void CommandeDefinitions::Ouvrir(int k, const QString &mot) {
  // Nor does a click on the recap open it over a running countdown.
  if (m_partie.PhaseCourante() == Partie::Phase::Arrangement)
    return;
  if (!m_littre)
    m_littre = std::make_unique<Littre>();
  const MotsJoues::Liste liste = MotsJoues::Lister(m_partie.Modele(), m_duel, k, mot);
  // The window lives on the stack, and ExecuterDialogue runs it before Ouvrir returns.
  FenetreDefinitions fenetre(m_plateforme, m_formes, *m_littre, liste.mots, liste.choisi,
                             &m_fenetre);
  m_plateforme.ExecuterDialogue(fenetre);
}

std::optional<std::pair<int, QString>> CommandeDefinitions::MotSous(QObject *objet, int x) const {
  // A label not registered, like the band, gets k = -1 and yields no word.
  const auto [sorte, k] = m_cellules.value(objet, {Cellule::Bande, -1});
  if (k < 0)
    return std::nullopt;
  const Manche::Resultat &resultat = m_partie.Modele().ResultatJeu(k);
  if (!resultat.plusLongs)
    return std::nullopt;
  // The default is the first longest word shown, or an empty string when none is shown. A solution
  // cell with the player's word and an opponent cell with the opponent's word use those instead. A
  // longest-word cell picks the word under x, or falls back to the default.
  QString mot = Revelation::Montres(*resultat.plusLongs, resultat.mot).value(0);
  if (sorte == Cellule::Solution && !resultat.mot.isEmpty())
    mot = resultat.mot;
  else if (sorte == Cellule::Adversaire && !m_duel.Mot(k).value_or(QString()).isEmpty())
    mot = *m_duel.Mot(k);
  else if (sorte == Cellule::PlusLongs)
    mot = m_plusLongs->MotSous(k, x).value_or(mot);
  return std::make_pair(k, mot);
}

// A click on a word of a played round opens its definition.
bool CommandeDefinitions::eventFilter(QObject *objet, QEvent *evenement) {
  const QEvent::Type type = evenement->type();
  if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
    return Clavier(objet, evenement);
  if (type != QEvent::MouseButtonRelease)
    return false;
  const auto *souris = static_cast<QMouseEvent *>(evenement);
  if (souris->button() != Qt::LeftButton)
    return false;
  // The position is in the label's own pixels, as ColonnePlusLongs::MotSous expects.
  const std::optional<std::pair<int, QString>> mot = MotSous(objet, int(souris->position().x()));
  if (!mot)
    return false;
  // Returning true consumes the release, so the label does nothing else with it.
  m_partie.Executer([this, mot] { Ouvrir(mot->first, mot->second); });
  return true;
}

// Enter opens the revealed words under the keyboard's focus, as long as it
// has no round to stop or verify.
bool CommandeDefinitions::Clavier(QObject *objet, QEvent *evenement) {
  const auto *clavier = static_cast<QKeyEvent *>(evenement);
  // Keypad Enter carries KeypadModifier, which is masked out; any other modifier, such as Shift,
  // turns the key down.
  if ((clavier->key() != Qt::Key_Return && clavier->key() != Qt::Key_Enter) ||
      (clavier->modifiers() & ~Qt::KeypadModifier))
    return false;
  // An object not registered gets a value-initialized pair, Cellule::Solution, and is turned down
  // just below.
  const Cellule sorte = m_cellules.value(objet).first;
  if (sorte != Cellule::Bande && sorte != Cellule::PlusLongs)
    return false;
  // While Enter can still stop or verify a round, it is left to those commands.
  if (m_partie.Permise(Partie::Commande::Stop) || m_partie.Permise(Partie::Commande::Verification))
    return false;
  // Accepting the override keeps Enter from firing a window shortcut, so the KeyPress that follows
  // comes here.
  if (evenement->type() == QEvent::ShortcutOverride) {
    evenement->accept();
    return true;
  }
  // The band's own link, under the keyboard's focus, opens itself.
  if (sorte == Cellule::Bande)
    return false;
  // x = 0 takes the first word of the focused row.
  if (const auto mot = MotSous(objet, 0))
    m_partie.Executer([this, mot] { Ouvrir(mot->first, mot->second); });
  return true;
}
