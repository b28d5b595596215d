#pragma once

#include <QFont>
#include <QPalette>

class QLabel;
class QWidget;

// The windows are laid out in twips and in the fonts of their design.
namespace Disposition {

// Arial, or the Liberation font that matches it, at `points`.
QFont Police(double points, bool gras = true);
// Places a control from twips, at its screen's logical DPI.
void Placer(QWidget *controle, double gauche, double haut, double largeur, double hauteur);

// The colours of a control's text and background; a background of the
// window's role is painted by the control itself.
void Colorer(QWidget *controle, const QColor &texte, const QColor &fond,
             QPalette::ColorRole roleTexte = QPalette::WindowText,
             QPalette::ColorRole roleFond = QPalette::Window);

// A raised grey panel of the main window, its text centred.
QLabel *Panneau(QWidget *parent, const QString &nom, double gauche, double haut, double largeur,
                double hauteur, const QColor &texte, double points);
// A cell of the recap: blue on light grey, 14.25 pt, left-aligned.
QLabel *Etiquette(QWidget *parent, const QString &nom, double gauche, double haut, double largeur,
                  double hauteur);
// A control's tooltip and accessible description, set only when they
// change: each change is an event a screen reader has to handle.
void Decrire(QWidget *controle, const QString &texte);
} // namespace Disposition
