#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class BandeDerniers;
class ColonneAdversaire;
class ColonnePlusLongs;
class Depart;
class Duel;
class FormesBase;
class Littre;
class Partie;
class Plateforme;
class QLabel;

// What the words of the game mean: Ctrl+D opens the definitions of the last
// round's words; a click on a word of a played round, or Enter on a row of
// the longest words or on the band's links, opens that word's. The Littré is
// opened at the first of them.
class CommandeDefinitions : public QObject {
  Q_OBJECT

public:
  // The columns and the band are those shown, or none.
  CommandeDefinitions(Depart &fenetre, Plateforme &plateforme, Partie &partie, FormesBase &formes,
                      const Duel &duel, ColonnePlusLongs *plusLongs, ColonneAdversaire *adversaire,
                      BandeDerniers *bande);
  ~CommandeDefinitions() override;

  // `mot` of round k + 1 shown first; with k = -1, the first of the last
  // round played. Never over a running countdown.
  void Ouvrir(int k = -1, const QString &mot = {});

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  enum class Cellule { Solution, PlusLongs, Adversaire, Bande };
  void Suivre(QLabel *cellule, Cellule sorte, int k);
  // The round of a cell that leads to the definitions, and the word under
  // `x` in it.
  std::optional<std::pair<int, QString>> MotSous(QObject *objet, int x) const;
  bool Clavier(QObject *objet, QEvent *evenement);

  Depart &m_fenetre;
  Plateforme &m_plateforme;
  Partie &m_partie;
  FormesBase &m_formes;
  const Duel &m_duel;
  ColonnePlusLongs *m_plusLongs;
  std::unique_ptr<Littre> m_littre;
  QHash<const QObject *, std::pair<Cellule, int>> m_cellules;
};
