/*
 * Puts added commands on the command bar or in a menu of further commands, and keeps their state
 * and tooltips in step with the game. Ajouter declares the shortcut and adds either a button,
 * after the bar's last position, or an entry in a menu made on first need. It routes the command's
 * trigger through Partie::Executer. Commands with an active check or horsDecompte go into
 * m_conditions, which Reevaluer walks at each phase change and game end.
 */
#include "windows/CommandesAjoutees.h"

#include "rules/Partie.h"
#include "windows/BanqueImages.h"
#include "windows/BarreCommandes.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

CommandesAjoutees::CommandesAjoutees(BarreCommandes &barre, Partie &partie, QWidget &fenetre)
    : QObject(&fenetre), m_barre(barre), m_partie(partie), m_fenetre(fenetre) {
  connect(&partie, &Partie::PhaseChangee, this, &CommandesAjoutees::Reevaluer);
  connect(&partie, &Partie::PartieTerminee, this, &CommandesAjoutees::Reevaluer);
}

QAction *CommandesAjoutees::Ajouter(CommandeAjoutee commande) {
  BarreCommandes::DeclarerRaccourci(commande.cle, commande.raccourci);
  // The added part of the bar always starts behind a separator of its own.
  const bool premiere = !std::exchange(m_separateur, true);
  const bool separee = commande.separee || premiere;
  QAction *action;
  if (commande.enMenu) {
    if (!m_menu)
      CreerMenu();
    action = m_menu->addAction(commande.infobulle);
    action->setObjectName(commande.cle);
    action->setShortcut(commande.raccourci);
    action->setIcon(BanqueImages::Image(commande.image));
    // Its shortcut, from anywhere in the window, without opening the menu.
    m_fenetre.addAction(action);
  } else {
    // The button's position is read again after the separator is inserted, so that the button
    // lands after it.
    if (separee)
      m_barre.Inserer(m_barre.Nombre() + 1, QString(), BarreCommandes::Style::Separateur);
    const int position = m_barre.Nombre() + 1;
    action = m_barre.Inserer(position, commande.cle, BarreCommandes::Style::Simple, commande.image);
    m_barre.DefinirInfobulle(position, commande.infobulle);
  }
  connect(action, &QAction::triggered, this,
          [this, executer = std::move(commande.executer)] { m_partie.Executer(executer); });
  if (commande.active || commande.horsDecompte) {
    m_conditions.append(
        {action, commande.infobulle, commande.horsDecompte, std::move(commande.active)});
    // Called at once so that a new command starts with the right state and tooltip.
    Reevaluer();
  }
  return action;
}

QString CommandesAjoutees::PendantDecompte(const QString &infobulle) {
  return QStringLiteral("%1 (pas pendant le décompte\u00a0: sa fenêtre cacherait les lettres)")
      .arg(infobulle);
}

void CommandesAjoutees::Reevaluer() {
  const bool decompte = m_partie.PhaseCourante() == Partie::Phase::Arrangement;
  for (const Condition &condition : std::as_const(m_conditions)) {
    // Example: during Arrangement a horsDecompte command is off, whatever its check says, and its
    // tooltip gets the reason. Once the countdown is over, an empty check leaves it on.
    const bool cachee = condition.horsDecompte && decompte;
    condition.action->setEnabled(!cachee && (!condition.active || condition.active()));
    const QString infobulle = cachee ? PendantDecompte(condition.infobulle) : condition.infobulle;
    // Skipping an unchanged tooltip also leaves the accessible description alone at each phase
    // change.
    if (condition.action->toolTip() == infobulle)
      continue;
    condition.action->setToolTip(infobulle);
    // A screen reader names the button after its tooltip, and is told
    // why it is off by its description.
    if (QWidget *bouton = m_barre.widgetForAction(condition.action))
      bouton->setAccessibleDescription(cachee ? infobulle : QString());
  }
}

void CommandesAjoutees::CreerMenu() {
  // F10 opens a window's menu, by the desktop's conventions.
  BarreCommandes::DeclarerRaccourci(QString::fromLatin1(CleMenu), QKeySequence(Qt::Key_F10));
  const int position = m_barre.Nombre() + 1;
  QAction *bouton =
      m_barre.Inserer(position, QString::fromLatin1(CleMenu), BarreCommandes::Style::Simple, 21);
  m_barre.DefinirInfobulle(position, QStringLiteral("Autres commandes"));
  m_menu = new QMenu(&m_fenetre);
  m_menu->setObjectName(QStringLiteral("MenuAutresCommandes"));
  m_menu->setTitle(QStringLiteral("Autres commandes"));
  bouton->setMenu(m_menu);
  if (auto *outil = qobject_cast<QToolButton *>(m_barre.widgetForAction(bouton))) {
    // InstantPopup opens the menu on a click rather than triggering the button's action.
    outil->setPopupMode(QToolButton::InstantPopup);
    // Its shortcut triggers the button's action, which a click does not.
    connect(bouton, &QAction::triggered, outil, &QToolButton::showMenu);
  }
}
