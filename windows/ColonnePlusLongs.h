#pragma once

#include "rules/Revelation.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class ColonnesRecap;
class LignesRecap;
class Partie;
class QLabel;
class QWidget;

// Beside the recap, where the window is wide enough: the longest words each
// draw allowed, once its round is over, with their accents. Tab reaches a
// revealed row, framed while it has the focus. Where the column has no
// room, the rows' descriptions say the same words.
class ColonnePlusLongs : public QObject {
  Q_OBJECT

public:
  ColonnePlusLongs(QWidget &surface, const Partie &partie, ColonnesRecap &colonnes,
                   LignesRecap &lignes, Revelation::Graphie graphie);

  QLabel *Cellule(int k) const { return RecapMeilleurs.at(std::size_t(k)); }
  // The word of round k + 1's cell that ends at or after `x`, in the
  // cell's pixels; the first for a cell not shown.
  std::optional<QString> MotSous(int k, int x) const;

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  void Montrer(int k);
  void Disposer();

  const Partie &m_partie;
  ColonnesRecap &m_colonnes;
  Revelation::Graphie m_graphie;
  QLabel *TitreMeilleurs = nullptr;
  std::array<QLabel *, 10> RecapMeilleurs{};
};
