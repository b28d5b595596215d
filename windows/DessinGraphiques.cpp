// The statistics' charts drawn by Qt Charts, built as a module of its own
// (and, for the tests, linked into them).

#include "windows/Graphiques.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

namespace {

// Labels are always shown as integers. When pas is positive, ticks fall at ancre plus each
// multiple of pas; for example, ancre 0 and pas 5 gives 0, 5, 10 and so on. Otherwise Qt's default
// ticks stay.
QValueAxis *Axe(const Graphiques::Axe &description, const QFont &police) {
  auto *axe = new QValueAxis;
  axe->setTitleText(description.titre);
  axe->setTitleFont(police);
  axe->setLabelsFont(police);
  axe->setRange(description.minimum, description.maximum);
  axe->setLabelFormat(QStringLiteral("%d"));
  if (description.pas > 0) {
    axe->setTickType(QValueAxis::TicksDynamic);
    axe->setTickAnchor(description.ancre);
    axe->setTickInterval(description.pas);
  }
  // applyNiceNumbers runs after setRange, so it may widen the range that was given.
  if (description.arrondi)
    axe->applyNiceNumbers();
  return axe;
}

// Axes are attached only after every series has been added, because a series can attach only to an
// axis that is already in the same chart.
void Courbes(QChart *graphique, const Graphiques::Description &description) {
  QList<QLineSeries *> series;
  for (const Graphiques::Courbe &courbe : description.courbes) {
    auto *serie = new QLineSeries;
    serie->setName(courbe.nom);
    serie->setPen(courbe.trait);
    serie->replace(courbe.points);
    serie->setPointsVisible(courbe.pointsVisibles);
    serie->setMarkerSize(6);
    graphique->addSeries(serie);
    series << serie;
  }
  QValueAxis *axeX = Axe(description.x, description.policeTexte);
  QValueAxis *axeY = Axe(description.y, description.policeTexte);
  graphique->addAxis(axeX, Qt::AlignBottom);
  graphique->addAxis(axeY, Qt::AlignLeft);
  for (QLineSeries *serie : series) {
    serie->attachAxis(axeX);
    serie->attachAxis(axeY);
  }
}

// All the sets go into one QBarSeries, so the bars of each category stand side by side. Each bar's
// border is a darker shade of its fill.
void Barres(QChart *graphique, const Graphiques::Description &description) {
  auto *series = new QBarSeries;
  for (const Graphiques::Barres &barres : description.barres) {
    auto *ensemble = new QBarSet(barres.nom);
    ensemble->setColor(barres.couleur);
    ensemble->setBorderColor(barres.couleur.darker());
    ensemble->append(barres.valeurs);
    series->append(ensemble);
  }
  graphique->addSeries(series);
  auto *axeX = new QBarCategoryAxis;
  // The categories label the bars in order, one label per value position.
  axeX->append(description.categories);
  axeX->setTitleText(description.x.titre);
  axeX->setTitleFont(description.policeTexte);
  axeX->setLabelsFont(description.policeTexte);
  graphique->addAxis(axeX, Qt::AlignBottom);
  series->attachAxis(axeX);
  QValueAxis *axeY = Axe(description.y, description.policeTexte);
  graphique->addAxis(axeY, Qt::AlignLeft);
  series->attachAxis(axeY);
}

} // namespace

// Exported with C linkage so that it can be looked up by name. The view takes ownership of the
// chart, and the caller owns the view that is returned.
extern "C" Q_DECL_EXPORT QWidget *
vocadix_dessiner_graphique(const Graphiques::Description &description) {
  auto *graphique = new QChart;
  graphique->setTitle(description.titre);
  graphique->setTitleFont(description.policeTitre);
  graphique->setAnimationOptions(QChart::NoAnimation);
  graphique->setBackgroundBrush(description.fond);
  graphique->setMargins(QMargins(4, 4, 4, 4));
  graphique->legend()->setFont(description.policeTexte);
  graphique->legend()->setAlignment(Qt::AlignBottom);
  // A description with no bar sets is drawn as lines.
  if (description.barres.isEmpty())
    Courbes(graphique, description);
  else
    Barres(graphique, description);
  auto *vue = new QChartView(graphique);
  vue->setRenderHint(QPainter::Antialiasing);
  vue->setMinimumHeight(200);
  return vue;
}
