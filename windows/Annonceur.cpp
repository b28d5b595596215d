/*
 * Routes everything to be spoken through one Annonce widget on the game surface. The commentary's
 * Dire signal goes straight to it, the game's guidance changes go through a filter, and a Ctrl+L
 * action on the window asks the commentary to read the draw.
 */
#include "windows/Annonceur.h"

#include "rules/Commentaire.h"
#include "rules/Partie.h"
#include "windows/Annonce.h"
#include "windows/Depart.h"

#include <QAction>
#include <QLabel>

Annonceur::Annonceur(Depart &fenetre, Commentaire &commentaire)
    : QObject(fenetre.SurfaceJeu()), m_annonce(new Annonce(fenetre.SurfaceJeu())) {
  connect(&commentaire, &Commentaire::Dire, m_annonce, &Annonce::Dire);
  const QLabel *guidage = fenetre.Guidage();
  connect(
      &fenetre.Deroulement(), &Partie::GuidageChange, this, [this, guidage](const QString &texte) {
        // Only non-empty text is said, and only while the guidance line is on screen and the text
        // differs from the last one said. Short-circuiting means m_guidageDit is updated only when
        // the first two tests pass.
        if (!texte.isEmpty() && !guidage->isHidden() && std::exchange(m_guidageDit, texte) != texte)
          m_annonce->Dire(texte);
      });
  auto *lire = new QAction(QStringLiteral("Lire le tirage"), &fenetre);
  lire->setObjectName(QStringLiteral("LireTirage"));
  lire->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  fenetre.addAction(lire);
  connect(lire, &QAction::triggered, &commentaire, &Commentaire::LireTirage);
}

void Annonceur::Dire(const QString &texte) {
  m_annonce->Dire(texte);
}
