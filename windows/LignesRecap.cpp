/*
 * Keeps each of the ten recap rows' cells in reading order, starting with the window's three
 * cells. It also remembers the last column heading, starting with SSPanel3. New headings and cells
 * are restacked to come right after the previous one among their siblings. Rafraichir asks every
 * source about a round and gives each cell of that row the joined non-empty lines.
 */
#include "windows/LignesRecap.h"

#include "windows/Depart.h"
#include "windows/Disposition.h"

#include <QLabel>

LignesRecap::LignesRecap(Depart &fenetre) : QObject(fenetre.SurfaceJeu()) {
  using Colonne = Depart::Colonne;
  for (int k = 0; k < int(m_cellules.size()); ++k)
    for (const Colonne colonne : {Colonne::Tirages, Colonne::Solutions, Colonne::Points})
      m_cellules[std::size_t(k)] << fenetre.Recap(colonne, k);
  m_dernierTitre = fenetre.findChild<QWidget *>(QStringLiteral("SSPanel3"));
}

void LignesRecap::AjouterTitre(QWidget *titre) {
  PlacerApres(titre, m_dernierTitre);
  m_dernierTitre = titre;
}

void LignesRecap::AjouterCellules(const std::function<QLabel *(int k)> &cellule) {
  for (int k = 0; k < int(m_cellules.size()); ++k) {
    QList<QLabel *> &ligne = m_cellules[std::size_t(k)];
    QLabel *nouvelle = cellule(k);
    // The row's last cell is the anchor, so a later feature's cells follow an earlier one's.
    PlacerApres(nouvelle, ligne.last());
    ligne << nouvelle;
  }
}

// A screen reader reads a container's controls in the order of its
// children, which is the order they are stacked in.
void LignesRecap::PlacerApres(QWidget *controle, QWidget *precedent) {
  // If there is no previous control, for instance when SSPanel3 was not found, the order is left
  // unchanged.
  if (!precedent)
    return;
  const QObjectList &freres = precedent->parentWidget()->children();
  for (qsizetype i = freres.indexOf(precedent) + 1; i < freres.size(); ++i)
    if (auto *suivant = qobject_cast<QWidget *>(freres.at(i)); suivant && suivant != controle) {
      controle->stackUnder(suivant);
      return;
    }
  // No widget sibling comes after `precedent`, so raising puts the control last in the order.
  controle->raise();
}

void LignesRecap::Rafraichir(int k) {
  if (k < 0) {
    for (int jeu = 0; jeu < int(m_cellules.size()); ++jeu)
      Rafraichir(jeu);
    return;
  }
  // Rounds past the tenth are ignored.
  if (k >= int(m_cellules.size()))
    return;
  QStringList lignes;
  for (const Source &source : m_sources)
    if (const QString ligne = source(k); !ligne.isEmpty())
      lignes << ligne;
  const QString description = lignes.join(u'\n');
  for (QLabel *cellule : m_cellules[std::size_t(k)])
    Disposition::Decrire(cellule, description);
}
