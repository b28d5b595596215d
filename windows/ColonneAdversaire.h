#pragma once

#include "rules/Revelation.h"

#include <QObject>
#include <array>

class ColonnesRecap;
class LignesRecap;
class Duel;
class QLabel;
class QWidget;

// Right of the longest words, with an opponent and room enough: the word the
// opponent played each round and its points, once the round is over. Where
// there is no room, the rows' descriptions say it.
class ColonneAdversaire : public QObject {
  Q_OBJECT

public:
  ColonneAdversaire(QWidget &surface, const Duel &duel, ColonnesRecap &colonnes,
                    LignesRecap &lignes, Revelation::Graphie graphie);

  QLabel *Cellule(int k) const { return RecapAdversaire.at(std::size_t(k)); }

private:
  void Montrer(int k);
  void Disposer();

  const Duel &m_duel;
  ColonnesRecap &m_colonnes;
  Revelation::Graphie m_graphie;
  QLabel *TitreAdversaire = nullptr;
  std::array<QLabel *, 10> RecapAdversaire{};
};
