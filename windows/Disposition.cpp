/*
 * Builds and styles the game's widgets from the measures of their design. Placer turns twips into
 * pixels at the control's logical DPI, Police gives the design's font, and Colorer sets a pair of
 * text and background colours in the control's palette. Panneau and Etiquette chain these three on
 * a new QLabel owned by its parent. Decrire keeps a control's tooltip and accessible description
 * equal to one text.
 */
#include "windows/Disposition.h"

#include "rules/Twips.h"
#include "windows/Couleurs.h"

#include <QLabel>

QFont Disposition::Police(double points, bool gras) {
  // The family list tries Arial first and falls back to Liberation Sans where Arial is not
  // installed.
  QFont police(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  police.setPointSizeF(points);
  police.setBold(gras);
  return police;
}

void Disposition::Placer(QWidget *controle, double gauche, double haut, double largeur,
                         double hauteur) {
  // The horizontal logical DPI converts all four measures, the heights included.
  const double dpi = controle->logicalDpiX();
  controle->setGeometry(Twips::EnPixels(gauche, dpi), Twips::EnPixels(haut, dpi),
                        Twips::EnPixels(largeur, dpi), Twips::EnPixels(hauteur, dpi));
}

void Disposition::Colorer(QWidget *controle, const QColor &texte, const QColor &fond,
                          QPalette::ColorRole roleTexte, QPalette::ColorRole roleFond) {
  QPalette couleurs = controle->palette();
  couleurs.setColor(roleTexte, texte);
  couleurs.setColor(roleFond, fond);
  controle->setPalette(couleurs);
  // Only the Window role needs the widget to fill its own background for the colour to show.
  if (roleFond == QPalette::Window)
    controle->setAutoFillBackground(true);
}

QLabel *Disposition::Panneau(QWidget *parent, const QString &nom, double gauche, double haut,
                             double largeur, double hauteur, const QColor &texte, double points) {
  auto *panneau = new QLabel(parent);
  panneau->setObjectName(nom);
  panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panneau->setLineWidth(2);
  panneau->setAlignment(Qt::AlignCenter);
  panneau->setFont(Police(points));
  Colorer(panneau, texte, Couleurs::GrisClair);
  Placer(panneau, gauche, haut, largeur, hauteur);
  return panneau;
}

QLabel *Disposition::Etiquette(QWidget *parent, const QString &nom, double gauche, double haut,
                               double largeur, double hauteur) {
  auto *etiquette = new QLabel(parent);
  etiquette->setObjectName(nom);
  etiquette->setFont(Police(14.25));
  etiquette->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Colorer(etiquette, Couleurs::Bleu, Couleurs::GrisRecap);
  Placer(etiquette, gauche, haut, largeur, hauteur);
  return etiquette;
}

void Disposition::Decrire(QWidget *controle, const QString &texte) {
  if (controle->toolTip() != texte)
    controle->setToolTip(texte);
  if (controle->accessibleDescription() != texte)
    controle->setAccessibleDescription(texte);
}
