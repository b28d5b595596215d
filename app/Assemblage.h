#pragma once

#include "data/CorrecteurBase.h"
#include "data/FormesBase.h"
#include "data/HistoriqueBase.h"
#include "data/OuvertureBase.h"
#include "data/ResolveurBase.h"
#include "platform/Bruitage.h"
#include "platform/Plateforme.h"
#include "rules/Chronique.h"
#include "rules/Commentaire.h"
#include "rules/Duel.h"
#include "rules/Globales.h"
#include "rules/Partie.h"
#include "windows/Chargement.h"

#include <QObject>
#include <memory>

class CommandesAjoutees;
class Depart;
class MoteurBase;

// The program put together: the game database and its lookups, the game
// and what follows it (history, opponent, commentary, sounds), the main
// window, and the views and commands each added feature attaches to it.
// Nothing here draws; each feature's look and behaviour live in its own
// classes, and adding one is adding its line to AttacherFonctions().
class Assemblage : public QObject, private Chargement {
  Q_OBJECT

public:
  // Opens the game database on another core at once.
  explicit Assemblage(Plateforme &plateforme);
  // With the database's opening already under way.
  Assemblage(Plateforme &plateforme, OuvertureBase ouverture);
  ~Assemblage() override;

  Depart &Fenetre() { return *m_fenetre; }
  // The window's load, then the settings of the added features; false when
  // the program must end at once, with CodeSortie() as its status.
  bool Charger();
  int CodeSortie() const;

  // Where a feature adds its commands.
  CommandesAjoutees &Commandes() { return *m_commandes; }
  const Partie &Deroulement() const { return m_partie; }
  const Duel &Opposition() const { return m_duel; }

  // Builds, on another core, the index of the dictionary that reveals the
  // longest words of each draw; called once the window is shown.
  void PreparerSolveur() { m_resolveur.Preparer(); }

private:
  const Emplacements &Lieux() const override { return m_ouverture.Lieux(); }
  std::optional<QString> OuvrirBase() override;
  void AttacherFonctions();
  QString Graphie(const QString &mot) { return m_formes.Graphie(mot); }

  Plateforme &m_plateforme;
  OuvertureBase m_ouverture;
  std::unique_ptr<MoteurBase> BaseJeu;
  Globales G;
  Bruitage m_bruitage{m_plateforme, G};
  CorrecteurBase m_correcteur;
  ResolveurBase m_resolveur;
  Partie m_partie{m_correcteur, m_resolveur, m_plateforme};
  Commentaire m_commentaire{m_partie};
  HistoriqueBase m_historique;
  Chronique m_chronique;
  Duel m_duel{m_partie, m_resolveur};
  FormesBase m_formes; // remembers the spellings already read
  // The window goes first: its views follow the objects above.
  std::unique_ptr<Depart> m_fenetre;
  CommandesAjoutees *m_commandes = nullptr; // the window's
  std::function<void()> m_lirePreferences;
};
