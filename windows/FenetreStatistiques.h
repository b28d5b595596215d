#pragma once

#include "windows/Graphiques.h"

#include "rules/CodePartie.h"
#include "rules/Statistiques.h"

#include <QDate>
#include <QDialog>
#include <optional>

class Annonce;
class HistoriqueBase;
class Plateforme;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QWidget;

// The history of the player's games: its figures, three charts with their
// numbers as text beside them, the past games with their rounds, and the
// export of the whole as a CSV file. The history is read when the window
// opens, and never written. A past game may be chosen to be played again.
class FenetreStatistiques : public QDialog {
  Q_OBJECT

public:
  FenetreStatistiques(Plateforme &plateforme, HistoriqueBase &historique, const QDate &aujourdhui,
                      QWidget *parent = nullptr);

  // What the window shows, for the tests: the figures' lines, and each
  // chart's text.
  QStringList TexteChiffres() const;
  QStringList TexteGraphique(int numero) const; // 0: shares, 1: lengths, 2: vowels
  // The message saying what is wrong with the history; empty when all is well.
  QString Avertissement() const;

  void ExporterCsv();
  // The code of the game chosen to be played again, once the window closed
  // on it.
  const std::optional<CodePartie> &CodeARejouer() const { return m_codeARejouer; }

private:
  void Construire(const DonneesHistorique &donnees, const Chiffres &chiffres);
  QWidget *PageGraphique(const QString &nom, QWidget *graphique, const QStringList &texte,
                         const QString &resume);
  QWidget *GraphiqueParts(const Chiffres &chiffres);
  QWidget *GraphiqueLongueurs(const DonneesHistorique &donnees);
  QWidget *GraphiqueVoyelles(const DonneesHistorique &donnees);
  static QWidget *Barres(const QString &titre, const QStringList &categories,
                         QList<Graphiques::Barres> barres, const QString &titreX,
                         const QString &titreY, double maximum);
  QWidget *PageParties(const DonneesHistorique &donnees);
  void MontrerJeux(int ligne);
  // The text to share of the game chosen, in its window.
  void PartagerPartie();
  void Avertir(const QString &texte);
  // Shows and says what became of an export or a share.
  void Signaler(const QString &texte, bool echec = false);

  Plateforme &m_plateforme;
  HistoriqueBase &m_historique;
  QList<ResumePartie> m_parties; // most recent first, as the table shows them
  QTabWidget *m_onglets = nullptr;
  QLabel *m_avertissement = nullptr;
  QLabel *m_compteRendu = nullptr;
  QListWidget *m_chiffres = nullptr;
  QList<QListWidget *> m_textes;
  QTableView *m_tableParties = nullptr;
  QTableWidget *m_tableJeux = nullptr;
  QPushButton *m_exporter = nullptr;
  QPushButton *m_rejouer = nullptr;
  QPushButton *m_partager = nullptr;
  std::optional<CodePartie> m_codeARejouer;
  Annonce *m_annonce = nullptr;
};
