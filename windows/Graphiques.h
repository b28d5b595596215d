#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

// The charts of the statistics, described in plain values. Qt Charts draws
// them in a module of its own, loaded the first time a chart is asked for:
// the game's start-up does not load it.
namespace Graphiques {

struct Axe {
  QString titre;
  double minimum = 0;
  double maximum = 1;
  double pas = 0; // one tick every `pas` from `ancre`; Qt's own ticks when 0
  double ancre = 0;
  bool arrondi = false; // rounded to nice numbers
};

// A line through points.
struct Courbe {
  QString nom;
  QList<QPointF> points;
  QPen trait;
  bool pointsVisibles = false;
};

// A set of bars, one a category.
struct Barres {
  QString nom;
  QList<double> valeurs;
  QColor couleur;
};

struct Description {
  QString titre;
  QFont policeTitre;
  QFont policeTexte; // the legend's and the axes'
  QColor fond;
  Axe x, y;
  QList<Courbe> courbes;
  // Bars over categories, shown instead of the curves when there are any.
  QStringList categories;
  QList<Barres> barres;
};

using Dessinateur = QWidget *(*)(const Description &description);

// The chart, in its view; where the module cannot be loaded, a label that
// says so, the same numbers being listed beside it.
QWidget *Dessiner(const Description &description);
// Makes `dessinateur` draw the charts, rather than the module.
void Inscrire(Dessinateur dessinateur);

// The module's name, and that of the function it exports.
inline constexpr const char *NomModule = "vocadix_graphiques.so";
inline constexpr const char *NomDessinateur = "vocadix_dessiner_graphique";

} // namespace Graphiques
