/*
 * Builds two hidden tool buttons and a hidden code label on the game surface, then shows or hides
 * them from the game's signals. The buttons appear on PartieTerminee and hide again when a game
 * reaches PartieOuverte. A click passes the button's key to the window's command-bar handler, as
 * if that bar command had been clicked. On each CodeChange, the label is filled from the game's
 * code and day and shown. Nothing here hides the label again after the constructor.
 */
#include "windows/PanneauFinPartie.h"

#include "rules/Partage.h"
#include "rules/Partie.h"
#include "windows/BanqueImages.h"
#include "windows/Couleurs.h"
#include "windows/Depart.h"
#include "windows/Disposition.h"

#include <QLabel>
#include <QToolButton>

PanneauFinPartie::PanneauFinPartie(Depart &fenetre)
    : QObject(fenetre.SurfaceJeu()), m_fenetre(fenetre), m_partie(fenetre.Deroulement()) {
  // Between the dial and the recap, where nothing is drawn once a game is over.
  VoirStatistiques =
      Bouton(QStringLiteral("VoirStatistiques"), 17, QStringLiteral("Vos statistiques"),
             QStringLiteral("Statistiques"), QStringLiteral("Voir les statistiques de vos parties"),
             QStringLiteral("Ctrl+H"), 5520);
  PartagerResultat =
      Bouton(QStringLiteral("PartagerResultat"), 20, QStringLiteral("Partager"),
             QStringLiteral("Partager"), QStringLiteral("Partager le résultat de la partie"),
             QStringLiteral("Ctrl+Maj+C"), 6600);

  // Under the round counter and the total, above the dial.
  CodeEnCours = new QLabel(fenetre.SurfaceJeu());
  CodeEnCours->setObjectName(QStringLiteral("CodePartie"));
  CodeEnCours->setFont(Disposition::Police(9.75));
  CodeEnCours->setAlignment(Qt::AlignCenter);
  Disposition::Colorer(CodeEnCours, Couleurs::Violet, Couleurs::GrisClair);
  CodeEnCours->setAutoFillBackground(false);
  CodeEnCours->setToolTip(QStringLiteral("Avec ce code, «\u00a0Rejouer une partie par son "
                                         "code\u00a0» (Ctrl+O) redonne les mêmes lettres pour les "
                                         "mêmes choix."));
  Disposition::Placer(CodeEnCours, 720, 4815, 5055, 315);
  CodeEnCours->hide();

  connect(&m_partie, &Partie::PhaseChangee, this, [this](Partie::Phase phase) {
    if (phase != Partie::Phase::PartieOuverte)
      return;
    VoirStatistiques->hide();
    PartagerResultat->hide();
  });
  // Once the score entry, if any, is closed.
  connect(&m_partie, &Partie::PartieTerminee, this, [this] {
    VoirStatistiques->show();
    PartagerResultat->show();
  });
  connect(&m_partie, &Partie::CodeChange, this, &PanneauFinPartie::MontrerCode);
}

QToolButton *PanneauFinPartie::Bouton(const QString &nom, int image, const QString &texte,
                                      const QString &cle, const QString &action,
                                      const QString &raccourci, int haut) {
  auto *bouton = new QToolButton(m_fenetre.SurfaceJeu());
  bouton->setObjectName(nom);
  bouton->setIcon(BanqueImages::Image(image));
  bouton->setIconSize(QSize(31, 31));
  bouton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bouton->setText(texte);
  bouton->setAccessibleName(action);
  // The shortcut appears only in this text, for example "Partager le résultat de la partie
  // (Ctrl+Maj+C)"; the button itself binds no key.
  bouton->setToolTip(QStringLiteral("%1 (%2)").arg(action, raccourci));
  bouton->setFont(Disposition::Police(8.25));
  // The button takes focus by Tab only, so clicking it leaves the focus where it was.
  bouton->setFocusPolicy(Qt::TabFocus);
  Disposition::Placer(bouton, 4560, haut, 1680, 1020);
  bouton->hide();
  // `cle` is captured by value, so each button keeps its own command after Bouton returns.
  connect(bouton, &QToolButton::clicked, this,
          [this, cle] { m_fenetre.BarreBoutons_ButtonClick(cle); });
  return bouton;
}

void PanneauFinPartie::MontrerCode() {
  // The shown text and the spoken name are built separately from the same code and day.
  CodeEnCours->setText(Partage::CodeMontre(m_partie.Code(), m_partie.Jour()));
  CodeEnCours->setAccessibleName(Partage::CodeDit(m_partie.Code(), m_partie.Jour()));
  CodeEnCours->show();
}
