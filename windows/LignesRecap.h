#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class Depart;
class QLabel;
class QWidget;

// The rows of the recap, with the cells the features add beside the game's
// three: a row's cells are read together by a screen reader, after the
// columns' headings, and every cell of a row is described alike, by the
// lines each feature has to say of that round, one under the other.
class LignesRecap : public QObject {
  Q_OBJECT

public:
  using Source = std::function<QString(int k)>;

  explicit LignesRecap(Depart &fenetre);

  // A column's heading, read after the others.
  void AjouterTitre(QWidget *titre);
  // A column's cell of each row, read after the row's others.
  void AjouterCellules(const std::function<QLabel *(int k)> &cellule);
  // What a feature says of round k + 1, empty for nothing.
  void AjouterSource(Source source) { m_sources.append(std::move(source)); }

public Q_SLOTS:
  // Describes round k + 1 again; every round, for k < 0.
  void Rafraichir(int k);

private:
  // `controle` read right after `precedent`.
  static void PlacerApres(QWidget *controle, QWidget *precedent);

  std::array<QList<QLabel *>, 10> m_cellules;
  QWidget *m_dernierTitre = nullptr;
  QList<Source> m_sources;
};
