#pragma once

#include <QObject>
#include <optional>

class ColonnesRecap;
class Depart;
class Duel;
class QLabel;

// Under the columns beside the recap, once a game is over: its total against
// the best its ten draws allowed, and against the opponent's, with who won.
// The game total's own panel describes the same to a screen reader.
class LigneBilan : public QObject {
  Q_OBJECT

public:
  LigneBilan(Depart &fenetre, const Duel &duel, const ColonnesRecap &colonnes);

private:
  void Montrer(qint16 total, std::optional<int> meilleur);
  void Effacer();
  void Disposer();

  Depart &m_fenetre;
  const Duel &m_duel;
  const ColonnesRecap &m_colonnes;
  QLabel *BilanPartie = nullptr;
};
