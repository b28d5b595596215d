/*
 * Builds the opponent's recap column, a title and ten cells, one for each round. It hands
 * LignesRecap the cells and each round's full text. Cells are refilled when Duel reports a round.
 * The column is moved, resized or hidden each time ColonnesRecap changes its layout.
 */
#include "windows/ColonneAdversaire.h"

#include "rules/Duel.h"
#include "rules/Twips.h"
#include "windows/ColonnesRecap.h"
#include "windows/Couleurs.h"
#include "windows/Disposition.h"
#include "windows/LignesRecap.h"

#include <QLabel>

ColonneAdversaire::ColonneAdversaire(QWidget &surface, const Duel &duel, ColonnesRecap &colonnes,
                                     LignesRecap &lignes, Revelation::Graphie graphie)
    : QObject(&surface), m_duel(duel), m_colonnes(colonnes), m_graphie(std::move(graphie)) {
  TitreAdversaire = Disposition::Panneau(
      &surface, QStringLiteral("TitreAdversaire"), ColonnesRecap::GaucheMeilleurs, 4080,
      ColonnesRecap::LargeurAdversaire, 375, Couleurs::RougeFonce, 12);
  TitreAdversaire->setText(QStringLiteral("Adversaire"));
  // Cells stack 300 twips apart from 4560, so round k sits at 4560 + 300·k and round 9 at 7260.
  for (int k = 0; k < 10; ++k) {
    QLabel *cellule = Disposition::Etiquette(&surface, QStringLiteral("RecapAdversaire%1").arg(k),
                                             ColonnesRecap::GaucheMeilleurs, 4560 + 300 * k,
                                             ColonnesRecap::LargeurAdversaire, 300);
    cellule->setFont(Disposition::Police(9.75));
    RecapAdversaire[std::size_t(k)] = cellule;
  }
  lignes.AjouterTitre(TitreAdversaire);
  lignes.AjouterCellules([this](int k) { return Cellule(k); });
  lignes.AjouterSource([this](int k) { return m_duel.TexteComplet(k, m_graphie); });
  // A round once the opponent played it; every round, emptied, at a new game.
  connect(&duel, &Duel::JeuChange, this, [this](int k) {
    if (k >= 0) {
      Montrer(k);
      return;
    }
    for (int jeu = 0; jeu < 10; ++jeu)
      Montrer(jeu);
  });
  connect(&colonnes, &ColonnesRecap::Changee, this, &ColonneAdversaire::Disposer);
}

void ColonneAdversaire::Montrer(int k) {
  QLabel *cellule = Cellule(k);
  // The text is elided on the right to the cell's current contents width, which is why Disposer
  // fills every cell again after changing widths.
  cellule->setText(cellule->fontMetrics().elidedText(
      m_duel.TexteCourt(k, m_graphie), Qt::ElideRight, cellule->contentsRect().width()));
}

void ColonneAdversaire::Disposer() {
  const ColonnesRecap::Place &place = m_colonnes.Actuelle();
  QList<QLabel *> colonne = {TitreAdversaire};
  colonne += QList<QLabel *>(RecapAdversaire.begin(), RecapAdversaire.end());
  for (QLabel *controle : colonne) {
    const double dpi = controle->logicalDpiX();
    // Only left edge and width come from the layout, in twips converted at each label's own
    // logical DPI; y and height stay as built.
    if (place.adversaire)
      controle->setGeometry(Twips::EnPixels(place.gaucheAdversaire, dpi), controle->y(),
                            Twips::EnPixels(place.largeurAdversaire, dpi), controle->height());
    controle->setVisible(place.adversaire);
  }
  // Cells are refilled only when the column is shown, so their elision matches the new width.
  if (place.adversaire)
    for (int k = 0; k < 10; ++k)
      Montrer(k);
}
