/*
 * Builds the recap's longest-words column, a title and ten cells, one for each round, shown only
 * when ColonnesRecap's layout has room for it. Montrer fills a round's cell on each
 * ResultatChange, and Disposer resizes or hides the column on each layout change. MotSous maps an
 * x position in a cell back to one of its words. The event filter frames the cell that has focus.
 * LignesRecap also gets each round's full text from here.
 */
#include "windows/ColonnePlusLongs.h"

#include "rules/Partie.h"
#include "rules/Twips.h"
#include "windows/ColonnesRecap.h"
#include "windows/Couleurs.h"
#include "windows/Disposition.h"
#include "windows/GardeFocus.h"
#include "windows/LignesRecap.h"

#include <QEvent>
#include <QLabel>

ColonnePlusLongs::ColonnePlusLongs(QWidget &surface, const Partie &partie, ColonnesRecap &colonnes,
                                   LignesRecap &lignes, Revelation::Graphie graphie)
    : QObject(&surface), m_partie(partie), m_colonnes(colonnes), m_graphie(std::move(graphie)) {
  TitreMeilleurs = Disposition::Panneau(
      &surface, QStringLiteral("TitreMeilleurs"), ColonnesRecap::GaucheMeilleurs, 4080,
      ColonnesRecap::LargeurMinMeilleurs, 375, Couleurs::RougeFonce, 12);
  TitreMeilleurs->setText(QStringLiteral("Les plus longs"));
  // Enter on a row opens its definitions: the focus comes to it by the
  // player's own move only.
  auto *garde = new GardeFocus(this);
  for (int k = 0; k < 10; ++k) {
    QLabel *cellule = Disposition::Etiquette(&surface, QStringLiteral("RecapMeilleurs%1").arg(k),
                                             ColonnesRecap::GaucheMeilleurs, 4560 + 300 * k,
                                             ColonnesRecap::LargeurMinMeilleurs, 300);
    cellule->setFont(Disposition::Police(9.75));
    // The filter draws a plain box around the cell while it holds focus, so a Tab stop on a cell
    // can be seen.
    cellule->installEventFilter(this);
    garde->Surveiller(cellule);
    RecapMeilleurs[std::size_t(k)] = cellule;
  }
  lignes.AjouterTitre(TitreMeilleurs);
  lignes.AjouterCellules([this](int k) { return Cellule(k); });
  lignes.AjouterSource([this](int k) {
    // A round without plusLongs, not yet revealed, gives an empty description.
    const Manche::Resultat &resultat = m_partie.Modele().ResultatJeu(k);
    return resultat.plusLongs
               ? Revelation::TexteComplet(*resultat.plusLongs, resultat.mot, m_graphie)
               : QString();
  });
  connect(&partie, &Partie::ResultatChange, this, &ColonnePlusLongs::Montrer);
  connect(&colonnes, &ColonnesRecap::Changee, this, &ColonnePlusLongs::Disposer);
}

void ColonnePlusLongs::Montrer(int k) {
  const Manche::Resultat &resultat = m_partie.Modele().ResultatJeu(k);
  const QString court = resultat.plusLongs
                            ? Revelation::TexteCourt(*resultat.plusLongs, resultat.mot, m_graphie)
                            : QString();
  QLabel *cellule = Cellule(k);
  cellule->setText(
      cellule->fontMetrics().elidedText(court, Qt::ElideRight, cellule->contentsRect().width()));
  // Reached by Tab once revealed, Enter then opening its definitions.
  cellule->setFocusPolicy(resultat.plusLongs ? Qt::TabFocus : Qt::NoFocus);
}

void ColonnePlusLongs::Disposer() {
  const ColonnesRecap::Place &place = m_colonnes.Actuelle();
  QList<QLabel *> colonne = {TitreMeilleurs};
  colonne += QList<QLabel *>(RecapMeilleurs.begin(), RecapMeilleurs.end());
  for (QLabel *controle : colonne) {
    if (place.meilleurs)
      controle->resize(Twips::EnPixels(place.largeurMeilleurs, controle->logicalDpiX()),
                       controle->height());
    controle->setVisible(place.meilleurs);
  }
  // Each cell's words cut again to its new width.
  if (place.meilleurs)
    for (int k = 0; k < Manche::NombreJeux; ++k)
      Montrer(k);
}

std::optional<QString> ColonnePlusLongs::MotSous(int k, int x) const {
  const Manche::Resultat &resultat = m_partie.Modele().ResultatJeu(k);
  if (!resultat.plusLongs)
    return std::nullopt;
  const QStringList montres = Revelation::Montres(*resultat.plusLongs, resultat.mot);
  // The default answer is the first shown word. It is an empty string if the list is empty, and it
  // stays the answer when that word is not found in the cell text.
  QString mot = montres.value(0);
  // The word the pointer is on, as the cell writes them one after the other.
  const QLabel *cellule = Cellule(k);
  const QString texte = cellule->text();
  qsizetype depuis = 0;
  for (const QString &montre : montres) {
    const QString ecrit = Revelation::Ecrire(m_graphie, montre);
    // Each word is searched from where the previous one ended. A word cut away by elision is not
    // found, which ends the search, and the last word found is kept.
    const qsizetype position = texte.indexOf(ecrit, depuis);
    if (position < 0)
      break;
    depuis = position + ecrit.size();
    mot = montre;
    // fin is the x just past the word and the one character after it, so a pointer on the comma
    // counts for the word before it. For example, with text "ABC, DE", contents left 2 and "ABC,"
    // 30 px wide, fin is 32: x = 20 gives ABC, x = 40 moves on to DE.
    const int fin = cellule->contentsRect().left() +
                    cellule->fontMetrics().horizontalAdvance(texte.left(depuis + 1));
    // An x past every word found ends the loop with the last word found.
    if (x <= fin)
      break;
  }
  return mot;
}

bool ColonnePlusLongs::eventFilter(QObject *objet, QEvent *evenement) {
  const QEvent::Type type = evenement->type();
  if (type == QEvent::FocusIn || type == QEvent::FocusOut)
    static_cast<QLabel *>(objet)->setFrameStyle(
        type == QEvent::FocusIn ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  return QObject::eventFilter(objet, evenement);
}
