#pragma once

#include "rules/Globales.h"
#include "rules/Icone.h"
#include "rules/Partie.h"

#include <QMainWindow>
#include <array>
#include <functional>

class BarreCommandes;
class BarreEtat;
class Bruitage;
class Chargement;
class Plateforme;
class QAction;
class QKeyEvent;
class QLabel;
class Surface;
class Tuile;

// The main window, the view of the game: the command bar, the guidance line,
// the nine letter tiles, the round counter and the game total, the countdown
// dial, the recap of the ten rounds and the status bar. Each command runs its
// own slot of the game; the window shows what the game's signals say. What
// the program adds beside the game attaches its own views to the surface and
// its own commands to the bar.
class Depart : public QMainWindow {
  Q_OBJECT

public:
  Depart(Plateforme &plateforme, Globales &globales, Partie &partie, Bruitage &bruitage,
         Chargement &chargement, QWidget *parent = nullptr);
  ~Depart() override;

  // Runs once before the window is shown; false when the program must end
  // at once, with CodeSortie() as its status.
  bool Form_Load();
  int CodeSortie() const { return m_codeSortie; }

  const Globales &Etat() const { return G; }
  const Partie &Deroulement() const { return m_partie; }
  const Manche &Modele() const { return m_partie.Modele(); }

  // Event handlers of the controls. A click on the command bar acts as the
  // button with that key, when it is enabled.
  void BarreBoutons_ButtonClick(const QString &cle);
  void ChronoPartie_Timer() { m_partie.ChronoPartie_Timer(); }
  void Lettre_MouseDown(int k);
  void Lettre_DragDrop(int t) { m_partie.Lettre_DragDrop(t); }
  void Lettre_DblClick(int k) { m_partie.Lettre_DblClick(k); }
  // A key typed in the main window; true when it changed the word.
  bool Lettre_KeyPress(const QKeyEvent &touche);

  // Where the views of the added features attach: the client area, the
  // command bar, and the controls whose place they share or describe.
  QWidget *SurfaceJeu() const;
  BarreCommandes &Commandes() const { return *BarreBoutons; }
  QLabel *Guidage() const { return Message; }
  QLabel *TotalPartie() const { return Score; }
  // A cell of the recap's rows: its draw, its solution and its points.
  enum class Colonne { Tirages, Solutions, Points };
  QLabel *Recap(Colonne colonne, int k) const;

Q_SIGNALS:
  // A game is over: its total and the best the ten draws allowed. Emitted
  // before the score entry opens, so that what is shown of the game's end
  // is there under it.
  void PartieAchevee(qint16 total, std::optional<int> meilleur);
  // The program is ending, the game stopped; what follows the game keeps
  // what must be kept before the options are written.
  void Fermeture();

protected:
  void closeEvent(QCloseEvent *evenement) override;
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  void resizeEvent(QResizeEvent *evenement) override;
  void keyPressEvent(QKeyEvent *evenement) override;

private:
  void CreerControles();
  void RelierCommandes();
  void SuivrePartie();
  void DisposerAuDemarrage();
  void Relier(QAction *bouton, const std::function<void()> &commande);
  void ProcScores();
  void ProcApropos();
  void ProcAide();
  // Switches the option button at this position to its other form, and its
  // option with it.
  void Basculer(int position);
  void MontrerPhase(Partie::Phase phase);
  void MontrerTuiles();
  void MontrerRecap(int k);
  void MontrerCadran();
  void MasquerCadran();
  void OuvrirEnregistre(qint16 total);
  QPointF EnPixels(double x, double y) const;
  void Form_QueryUnload();
  void Terminer();
  void Afficher(const QString &texte, Icone icone = Icone::Arret);
  double Dpi() const;

  Plateforme &m_plateforme;
  Globales &G;
  Partie &m_partie;
  Bruitage &m_bruitage;
  Chargement &m_chargement;
  int m_codeSortie = 0;
  bool m_termine = false;

  // Controls, under the names the game knows them by.
  Surface *m_surface = nullptr;
  BarreCommandes *BarreBoutons = nullptr;
  QLabel *Message = nullptr;
  QLabel *Support = nullptr;
  std::array<Tuile *, 9> Lettre{};
  QLabel *ComptePartie = nullptr;
  QLabel *Score = nullptr;
  QLabel *TitreTirages = nullptr;
  QLabel *SSPanel2 = nullptr;
  QLabel *SSPanel3 = nullptr;
  std::array<QLabel *, 10> RecapTirages{};
  std::array<QLabel *, 10> RecapSolutions{};
  std::array<QLabel *, 10> RecapPoints{};
  QLabel *Decompteur = nullptr;
  QWidget *Haut = nullptr;
  QWidget *Gauche = nullptr;
  QWidget *Bas = nullptr;
  QWidget *Droite = nullptr;
  BarreEtat *Barre = nullptr;

  QString m_fichierAide;
};
