/*
 * Keeps a wrapped label under the recap's columns that tells how a finished game went. The
 * window's end-of-game signal fills it from the best-score comparison and the duel's text. A new
 * game reaching PartieOuverte empties it, and each change of the columns' place sizes it again.
 * The game total's panel gets the same text as its description.
 */
#include "windows/LigneBilan.h"

#include "rules/Duel.h"
#include "rules/Revelation.h"
#include "rules/Twips.h"
#include "windows/ColonnesRecap.h"
#include "windows/Depart.h"
#include "windows/Disposition.h"

#include <QLabel>
#include <algorithm>

LigneBilan::LigneBilan(Depart &fenetre, const Duel &duel, const ColonnesRecap &colonnes)
    : QObject(fenetre.SurfaceJeu()), m_fenetre(fenetre), m_duel(duel), m_colonnes(colonnes) {
  // Made as tall as its lines need once it is laid out.
  BilanPartie = Disposition::Etiquette(fenetre.SurfaceJeu(), QStringLiteral("BilanPartie"),
                                       ColonnesRecap::GaucheMeilleurs, 7680,
                                       ColonnesRecap::LargeurMinMeilleurs, 600);
  BilanPartie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BilanPartie->setFont(Disposition::Police(9.75));
  BilanPartie->setWordWrap(true);
  BilanPartie->setAutoFillBackground(false);
  connect(&fenetre, &Depart::PartieAchevee, this, &LigneBilan::Montrer);
  connect(&fenetre.Deroulement(), &Partie::PhaseChangee, this, [this](Partie::Phase phase) {
    if (phase == Partie::Phase::PartieOuverte)
      Effacer();
  });
  connect(&colonnes, &ColonnesRecap::Changee, this, &LigneBilan::Disposer);
}

void LigneBilan::Montrer(qint16 total, std::optional<int> meilleur) {
  // Either part may be missing: with no best score only the duel's text stays, and the newline is
  // added only when both parts are present.
  QString bilan = meilleur ? Revelation::Bilan(total, *meilleur) : QString();
  if (const QString duel = m_duel.Bilan(total); !duel.isEmpty())
    bilan += (bilan.isEmpty() ? QString() : QStringLiteral("\n")) + duel;
  BilanPartie->setText(bilan);
  if (BilanPartie->accessibleDescription() != bilan)
    BilanPartie->setAccessibleDescription(bilan);
  // Runs after setText, so heightForWidth measures the new lines.
  Disposer();
  Disposition::Decrire(m_fenetre.TotalPartie(), bilan);
}

void LigneBilan::Effacer() {
  BilanPartie->clear();
  // Clears the description Montrer gave the total's panel, as well as the label's own.
  for (QLabel *bilan : {BilanPartie, m_fenetre.TotalPartie()})
    Disposition::Decrire(bilan, QString());
}

// Under both columns when both are shown, as tall as its lines need.
void LigneBilan::Disposer() {
  const ColonnesRecap::Place &place = m_colonnes.Actuelle();
  if (place.meilleurs) {
    const double dpi = BilanPartie->logicalDpiX();
    const double largeur =
        place.adversaire
            ? place.largeurMeilleurs + ColonnesRecap::EcartAdversaire + place.largeurAdversaire
            : place.largeurMeilleurs;
    const int pixels = Twips::EnPixels(largeur, dpi);
    // Spans the best column, plus the gap and the opponent's column when that one is shown. The
    // height is at least 600 twips, and taller when the wrapped text needs it.
    BilanPartie->resize(pixels,
                        std::max(Twips::EnPixels(600, dpi), BilanPartie->heightForWidth(pixels)));
  }
  BilanPartie->setVisible(place.meilleurs);
}
