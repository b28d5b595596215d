#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class BarreCommandes;
class Partie;
class QAction;
class QMenu;
class QWidget;

// A command a feature adds beside the game's own.
struct CommandeAjoutee {
  QString cle = {};       // the name of its action and of its button
  int image = 0;          // its picture in the image bank
  QString infobulle = {}; // its tooltip, by which a screen reader names it
  QKeySequence raccourci = {};
  bool separee = false; // behind a separator of its own
  // In the menu of the further commands, where the bar has no room for
  // another button; its shortcut works all the same.
  bool enMenu = false;
  // Off while the countdown runs: its window would hide the tiles and the
  // dial. Its tooltip then says why.
  bool horsDecompte = false;
  // Whether it can be used now, asked at each change of the game's phase
  // and at the end of a game; always, when empty.
  std::function<bool()> active = {};
  std::function<void()> executer = {};
};

// The commands the features add, after the nineteen positions of the game's
// command bar: a button each, in the order they are added, and the others
// behind one last button whose menu lists them. Like the game's, a command
// waits for the game procedure under way to end.
class CommandesAjoutees : public QObject {
  Q_OBJECT

public:
  CommandesAjoutees(BarreCommandes &barre, Partie &partie, QWidget &fenetre);

  QAction *Ajouter(CommandeAjoutee commande);
  // Asks each command again whether it can be used.
  void Reevaluer();
  // The button of the further commands and its menu, once one is added.
  QMenu *Menu() const { return m_menu; }
  // Why a command that hides the tiles is off while the countdown runs.
  static QString PendantDecompte(const QString &infobulle);

  static constexpr const char *CleMenu = "AutresCommandes";

private:
  void CreerMenu();

  BarreCommandes &m_barre;
  Partie &m_partie;
  QWidget &m_fenetre;
  QMenu *m_menu = nullptr;
  bool m_separateur = false;
  struct Condition {
    QAction *action;
    QString infobulle;
    bool horsDecompte;
    std::function<bool()> active;
  };
  QList<Condition> m_conditions;
};
