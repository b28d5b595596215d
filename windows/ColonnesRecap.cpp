/*
 * Keeps the current place of the columns right of the recap and says when they must be laid out
 * again. A resize of the surface and a new game from the duel both call Mesurer. Mesurer turns the
 * surface's width and a widest-cell measure into twips and hands them to Calculer, which does no
 * Qt work. A resize always emits Changee, while a new game emits it only when the place really
 * differs.
 */
#include "windows/ColonnesRecap.h"

#include "rules/Duel.h"
#include "rules/Twips.h"
#include "windows/Disposition.h"

#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

ColonnesRecap::ColonnesRecap(QWidget &surface, const Duel &duel)
    : QObject(&surface), m_surface(surface), m_duel(duel) {
  surface.installEventFilter(this);
  // A new game, with its opponent or none.
  connect(&duel, &Duel::JeuChange, this, [this](int k) {
    if (k < 0 && Mesurer())
      Q_EMIT Changee();
  });
}

ColonnesRecap::Place ColonnesRecap::Calculer(double largeur, bool adversaire, double largeurMot) {
  Place place;
  // Example: at 16000 twips, 16000 − 11880 − 120 leaves 4000. That is enough for the longest words
  // (2400), but not for them, the gap and an opponent (2400 + 60 + 1680 = 4140), so the longest
  // words alone take 4000.
  const double reste = largeur - GaucheMeilleurs - 120;
  place.meilleurs = reste >= LargeurMinMeilleurs;
  place.largeurAdversaire = std::max(LargeurAdversaire, largeurMot);
  place.adversaire =
      adversaire && reste >= LargeurMinMeilleurs + EcartAdversaire + place.largeurAdversaire;
  place.largeurMeilleurs =
      std::min(place.adversaire ? reste - EcartAdversaire - place.largeurAdversaire : reste,
               LargeurMaxMeilleurs);
  place.gaucheAdversaire = GaucheMeilleurs + place.largeurMeilleurs + EcartAdversaire;
  return place;
}

bool ColonnesRecap::Mesurer() {
  const double dpi = m_surface.logicalDpiX();
  // Room for the widest nine-letter word and its points, in the cells' font.
  const QFontMetrics mesure(Disposition::Police(9.75), &m_surface);
  const double largeurMot =
      Twips::DepuisPixels(mesure.horizontalAdvance(QStringLiteral("MMMMMMMMM (9)")) + 4, dpi);
  const Place place = Calculer(Twips::DepuisPixels(m_surface.width(), dpi),
                               m_duel.Niveau().has_value(), largeurMot);
  // std::exchange stores the new place and returns the old one, which is what the comparison is
  // made against.
  return std::exchange(m_place, place) != place;
}

bool ColonnesRecap::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == &m_surface && evenement->type() == QEvent::Resize) {
    // Every cell's text is cut to its width again, even at the same place.
    Mesurer();
    Q_EMIT Changee();
  }
  return QObject::eventFilter(objet, evenement);
}
