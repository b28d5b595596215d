/*
 * Builds and runs the main window of the game. The constructor first creates the controls, then
 * connects each command-bar button either to a slot of the game or to a window procedure, then
 * connects the game's signals to the views that show them. Form_Load runs once before the window
 * is shown: it refuses a second instance, fills the shared Globales, opens the base, checks the
 * screen width and lays the controls out. Game coordinates are in twips, 1440 to the inch, and are
 * turned to pixels with the logical DPI. Closing, from the window or from Quitter, passes once
 * through Form_QueryUnload, which stops the game and writes the options.
 */
#include "windows/Depart.h"

#include "platform/Bruitage.h"
#include "platform/Plateforme.h"
#include "rules/Reglages.h"
#include "rules/Twips.h"
#include "windows/Apropos.h"
#include "windows/BanqueImages.h"
#include "windows/BarreCommandes.h"
#include "windows/BarreEtat.h"
#include "windows/Chargement.h"
#include "windows/ConteneurAccessible.h"
#include "windows/Couleurs.h"
#include "windows/Disposition.h"
#include "windows/Enregistre.h"
#include "windows/PanneauLettres.h"
#include "windows/Scores.h"
#include "windows/Surface.h"
#include "windows/Tuile.h"

#include "VersionAppli.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

namespace {

using namespace Couleurs;
using Disposition::Colorer;
using Disposition::Etiquette;
using Disposition::Panneau;
using Disposition::Placer;
using Disposition::Police;
using Commande = Partie::Commande;

// The six game commands' keys, in the order of Partie::Commande, and their slots.
const std::pair<const char *, void (Partie::*)()> CommandesJeu[] = {
    {"NouvellePartie", &Partie::ProcNouvellePartie},
    {"NouveauJeu", &Partie::ProcNouveauJeu},
    {"Consonnes", &Partie::ProcTirageConsonnes},
    {"Voyelles", &Partie::ProcTirageVoyelles},
    {"Stop", &Partie::ProcStop},
    {"Verification", &Partie::ProcVerification},
};

// Positions of the two option buttons in the command bar, as passed to Bouton(int) and
// BasculerOption.
constexpr int PositionSon = 13, PositionMessage = 14;

} // namespace

// The order of the calls matters: RelierCommandes needs the bar's buttons, and SuivrePartie
// connects straight to Message and Score, so both need CreerControles to have run first.
Depart::Depart(Plateforme &plateforme, Globales &globales, Partie &partie, Bruitage &bruitage,
               Chargement &chargement, QWidget *parent)
    : QMainWindow(parent), m_plateforme(plateforme), G(globales), m_partie(partie),
      m_bruitage(bruitage), m_chargement(chargement) {
  setObjectName(QStringLiteral("Depart"));
  setFont(Police(8.25));
  // Found by name like every control; the program that made it takes it
  // back before the window goes.
  m_partie.setParent(this);
  CreerControles();
  RelierCommandes();
  SuivrePartie();
  // The filter is installed on the application, not the window, so eventFilter also sees keys sent
  // to dialogs and to other top-level windows.
  qApp->installEventFilter(this);
}

Depart::~Depart() = default;

// The horizontal logical DPI is used for both axes in every twips-to-pixels conversion of this
// window.
double Depart::Dpi() const {
  return logicalDpiX();
}

QWidget *Depart::SurfaceJeu() const {
  return m_surface;
}

// k must be 0 to 9, because at() throws std::out_of_range outside that range. Points leaves the
// switch and is handled after it, so every value of the enum returns a cell.
QLabel *Depart::Recap(Colonne colonne, int k) const {
  switch (colonne) {
  case Colonne::Tirages:
    return RecapTirages.at(std::size_t(k));
  case Colonne::Solutions:
    return RecapSolutions.at(std::size_t(k));
  case Colonne::Points:
    break;
  }
  return RecapPoints.at(std::size_t(k));
}

// Every control is a child of the surface or of the window, so Qt deletes it with the window.
// Places are in twips and are passed to Placer.
void Depart::CreerControles() {
  ConteneurAccessible::Installer();
  m_surface = new Surface(this);
  setCentralWidget(m_surface);
  setWindowIcon(BanqueImages::IconeProgramme());

  BarreBoutons = new BarreCommandes(m_surface);
  BarreBoutons->Garnir();

  Message = new QLabel(m_surface);
  Message->setObjectName(QStringLiteral("Message"));
  Message->setFont(Police(15.75));
  Message->setAlignment(Qt::AlignCenter);
  Message->setFrameStyle(QFrame::Box | QFrame::Plain);
  Colorer(Message, Rouge, GrisClair);
  Message->setAutoFillBackground(false);
  Placer(Message, 120, 960, 11775, 495);

  Support = new PanneauLettres(m_surface);
  Support->setObjectName(QStringLiteral("Support"));
  Support->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Support->setLineWidth(2);
  Colorer(Support, palette().color(QPalette::ButtonText), palette().color(QPalette::Button));
  Placer(Support, 0, 1680, 11295, 2055);
  // Tile i starts at 240 + 1200·i and is 1215 wide. Neighbouring tiles therefore overlap by 15
  // twips, and tile 8 ends at 11055, inside the support's 11295. Tiles stay hidden until
  // MontrerTuiles shows the ones that hold a letter.
  for (int i = 0; i < 9; ++i) {
    Lettre[i] = new Tuile(i, Support);
    Lettre[i]->setFont(Police(60));
    Placer(Lettre[i], 240 + 1200 * i, 240, 1215, 1455);
    Lettre[i]->hide();
    connect(Lettre[i], &Tuile::Pressee, this, &Depart::Lettre_MouseDown);
    connect(Lettre[i], &Tuile::Deposee, this, &Depart::Lettre_DragDrop);
    connect(Lettre[i], &Tuile::DoubleCliquee, this, &Depart::Lettre_DblClick);
  }

  ComptePartie =
      Panneau(m_surface, QStringLiteral("ComptePartie"), 720, 4080, 2415, 705, RougeFonce, 22.5);
  Score = Panneau(m_surface, QStringLiteral("Score"), 3360, 4080, 2415, 705, Violet, 22.5);
  TitreTirages =
      Panneau(m_surface, QStringLiteral("TitreTirages"), 6360, 4080, 1935, 375, RougeFonce, 12);
  TitreTirages->setText(QStringLiteral("Tirages"));
  SSPanel2 = Panneau(m_surface, QStringLiteral("SSPanel2"), 8520, 4080, 1935, 375, RougeFonce, 12);
  SSPanel2->setText(QStringLiteral("Solutions"));
  SSPanel3 = Panneau(m_surface, QStringLiteral("SSPanel3"), 10680, 4080, 975, 375, RougeFonce, 12);
  SSPanel3->setText(QStringLiteral("Points"));
  // Row by row, so that a screen reader reads a round's cells together.
  for (int k = 0; k < 10; ++k) {
    // All ten rows are made at the same y of 4560; DisposerAuDemarrage later stacks each row under
    // the one before it.
    RecapTirages[k] =
        Etiquette(m_surface, QStringLiteral("RecapTirages%1").arg(k), 6360, 4560, 1935, 300);
    RecapSolutions[k] =
        Etiquette(m_surface, QStringLiteral("RecapSolutions%1").arg(k), 8520, 4560, 1935, 300);
    RecapPoints[k] =
        Etiquette(m_surface, QStringLiteral("RecapPoints%1").arg(k), 10680, 4560, 975, 300);
    RecapPoints[k]->setAlignment(Qt::AlignCenter);
  }

  // The dial and its four lines stay hidden until MontrerCadran places them around the game's
  // clock.
  Decompteur = Panneau(m_surface, QStringLiteral("Decompteur"), 4080, 5280, 1215, 1215, Bleu, 48);
  Decompteur->setAccessibleDescription(QStringLiteral("secondes restantes"));
  Decompteur->hide();
  // Each line is filled with a single colour, white on the top and left and dark grey on the
  // bottom and right, and is hidden until a dial is shown.
  const std::pair<QWidget **, QColor> lignes[] = {
      {&Haut, Blanc}, {&Gauche, Blanc}, {&Bas, GrisFonce}, {&Droite, GrisFonce}};
  const char *noms[] = {"Haut", "Gauche", "Bas", "Droite"};
  for (int i = 0; i < 4; ++i) {
    auto *ligne = new QWidget(m_surface);
    ligne->setObjectName(QString::fromLatin1(noms[i]));
    Colorer(ligne, lignes[i].second, lignes[i].second);
    ligne->hide();
    *lignes[i].first = ligne;
  }

  // Screen readers get what is shown, the tiles in a named group, and not
  // the lines drawn round the dial.
  for (QWidget *ligne : {Haut, Gauche, Bas, Droite})
    ConteneurAccessible::MarquerDecor(ligne);
  Support->setAccessibleName(QStringLiteral("Lettres du tirage"));

  Barre = new BarreEtat(this);
  setStatusBar(Barre);
}

// Each command to its own slot: the game's to the game, the others to the
// window. The option buttons are connected each time they are put back.
void Depart::RelierCommandes() {
  // Game commands go straight to the Partie slots. The window's own commands go through Relier
  // instead.
  for (const auto &[cle, procedure] : CommandesJeu)
    connect(BarreBoutons->Bouton(QLatin1String(cle)), &QAction::triggered, &m_partie, procedure);
  const std::pair<const char *, void (Depart::*)()> autres[] = {
      {"Scores", &Depart::ProcScores},
      {"Apropos", &Depart::ProcApropos},
      {"Aide", &Depart::ProcAide},
  };
  for (const auto &autre : autres) {
    // The member pointer is copied into the lambda, because `autres` is a local array that is gone
    // by the time a button is clicked.
    const auto procedure = autre.second;
    Relier(BarreBoutons->Bouton(QLatin1String(autre.first)),
           [this, procedure] { (this->*procedure)(); });
  }
  for (const int position : {PositionSon, PositionMessage})
    Relier(BarreBoutons->Bouton(position), [this, position] { Basculer(position); });
  // Quitting never waits.
  connect(BarreBoutons->Bouton(QStringLiteral("Quitter")), &QAction::triggered, this,
          &Depart::Terminer);
}

// The window's own commands wait, as the game's do, for a game procedure
// that lets events run to end.
void Depart::Relier(QAction *bouton, const std::function<void()> &commande) {
  // The std::function is captured by copy, since the reference passed in may be to a temporary.
  connect(bouton, &QAction::triggered, this, [this, commande] { m_partie.Executer(commande); });
}

// What the game says, shown.
void Depart::SuivrePartie() {
  Partie *partie = &m_partie;
  connect(partie, &Partie::PhaseChangee, this, &Depart::MontrerPhase);
  connect(partie, &Partie::GuidageChange, Message, &QLabel::setText);
  connect(partie, &Partie::TuilesChangees, this, &Depart::MontrerTuiles);
  connect(partie, &Partie::ResultatChange, this, &Depart::MontrerRecap);
  connect(partie, &Partie::CompteurChange, this, [this](qint16 numeroJeu) {
    // Round number 0 empties the counter instead of showing "Jeu n° 0".
    ComptePartie->setText(numeroJeu ? QStringLiteral("Jeu n° %1").arg(numeroJeu) : QString());
  });
  connect(partie, &Partie::ScoreChange, Score, &QLabel::setText);
  connect(partie, &Partie::CadranDemarre, this, &Depart::MontrerCadran);
  connect(partie, &Partie::PointAjoute, this, [this](const Cadran::Point &point) {
    // The radius is in twips, like the position. For example, a radius of 1440 at 96 DPI becomes
    // 96 pixels.
    m_surface->AjouterPoint(EnPixels(point.x, point.y), float(point.rayon * Dpi() / 1440.0));
  });
  connect(partie, &Partie::DecompteChange, this,
          [this](qint16 decompte) { Decompteur->setText(QString::number(decompte)); });
  connect(partie, &Partie::CadranEfface, this, &Depart::MasquerCadran);
  // qOverload picks the no-argument repaint out of QWidget's overloads.
  connect(partie, &Partie::Repeindre, this, qOverload<>(&QWidget::repaint));
  connect(partie, &Partie::SonDemande, this, [this](::Son son) { m_bruitage.Jouer(son); });
  connect(partie, &Partie::Avis, this, &Depart::Afficher);
  // The score entry opens only when the game says it can be ranked. The signal itself is emitted
  // for every finished game.
  connect(partie, &Partie::PartieTerminee, this, [this](qint16 total, std::optional<int> meilleur) {
    Q_EMIT PartieAchevee(total, meilleur);
    if (m_partie.Classable())
      OuvrirEnregistre(total);
  });
}

// Uses G.TitreAppli as it stands at the time of the call; that title is only set once the base has
// opened.
void Depart::Afficher(const QString &texte, Icone icone) {
  m_plateforme.AfficherMessage(this, G.TitreAppli, texte, icone);
}

// Each refusal sets the exit status to 1 and returns false before the game is initialised. The
// instance check comes first, so a second copy touches nothing else.
bool Depart::Form_Load() {
  if (m_plateforme.AutreExemplaire()) {
    Afficher(
        QStringLiteral("L'application est déjà en mémoire !!\n\nUtiliser la barre des taches"));
    m_codeSortie = 1;
    return false;
  }
  const Emplacements &lieux = m_chargement.Lieux();
  G.CheminAppli = QFileInfo(m_plateforme.FichierProgramme()).absolutePath() + u'/';
  G.CheminDonnees = lieux.Donnees;
  G.CheminReglages = lieux.Reglages;
  G.CheminDocuments = lieux.Documents;
  m_fichierAide = G.CheminDocuments + QStringLiteral("Vocadix.hlp");

  const Reglages reglages = Reglages::Lire(G.FichierReglages());
  G.OptionSon = reglages.OptionSon;
  G.OptionMessage = reglages.OptionMessage;
  // Settings hold "O" or "N". Basculer flips the button and then rewrites the option from the
  // button's new state, so the value read only decides whether to flip from the bar's initial
  // form.
  if (G.OptionSon == QLatin1String("N"))
    Basculer(PositionSon);
  if (G.OptionMessage == QLatin1String("N"))
    Basculer(PositionMessage);

  const QString titre = QStringLiteral("%1 %2.%3")
                            .arg(QString::fromUtf8(VersionAppli::Produit))
                            .arg(VersionAppli::Majeure)
                            .arg(VersionAppli::Mineure);
  // The title is passed explicitly here because G.TitreAppli is only assigned after the base opens
  // successfully.
  if (const std::optional<QString> erreur = m_chargement.OuvrirBase()) {
    m_plateforme.AfficherMessage(this, titre, *erreur, Icone::Arret);
    m_codeSortie = 1;
    return false;
  }
  G.TitreAppli = titre;

  // 12000 twips is 800 pixels at 96 DPI (12000 / 1440 × 96), which matches the 800*600 minimum
  // given in the message.
  if (m_plateforme.LargeurEcranTwips() < 12000) {
    Afficher(QStringLiteral("Ce logiciel nécessite un moniteur réglé en 800*600 minimum !!"));
    m_codeSortie = 1;
    return false;
  }
  setWindowTitle(G.TitreAppli);

  // The date shown for the program is the last-modified time of its own executable, in
  // day/month/year form followed by hours and minutes.
  const QDateTime date = QFileInfo(m_plateforme.FichierProgramme()).lastModified();
  G.DateAppli = date.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm"));
  G.VersionAppli = QStringLiteral("%1.%2").arg(VersionAppli::Majeure).arg(VersionAppli::Mineure);
  Barre->DefinirTextePanneau(1, QString::fromUtf8(VersionAppli::Produit) +
                                    QStringLiteral("  -  Version ") + G.VersionAppli);

  // Layout and game initialisation run only once every check has passed.
  DisposerAuDemarrage();
  m_partie.Initialiser();
  return true;
}

// The support is centred on the screen. For example, a 15360-twip screen (1024 px at 96 DPI) gives
// a left edge of (15360 − 11295) / 2 = 2032.5.
void Depart::DisposerAuDemarrage() {
  const double dpi = Dpi();
  Placer(Support, (m_plateforme.LargeurEcranTwips() - 11295) / 2.0, 1680, 11295, 2055);
  Placer(Message, 120, 960, 11775, 495);
  Message->setFrameStyle(QFrame::NoFrame);
  for (auto *colonne : {&RecapTirages, &RecapSolutions, &RecapPoints})
    for (int k = 1; k < 10; ++k) {
      QLabel *precedente = (*colonne)[k - 1];
      (*colonne)[k]->move(precedente->x(), precedente->y() + precedente->height());
    }
  Barre->Disposer(dpi);
  // 645 twips is 43 pixels at 96 DPI.
  BarreBoutons->setGeometry(0, 0, width(), Twips::EnPixels(645, dpi));
  // The left edge of the Tirages title is handed back to the game in twips, converted from its
  // pixel x.
  m_partie.DefinirGaucheTitreTirages(Twips::DepuisPixels(TitreTirages->x(), dpi));
}

void Depart::resizeEvent(QResizeEvent *evenement) {
  QMainWindow::resizeEvent(evenement);
  // Follows the surface's width, so the bar always spans the client area.
  BarreBoutons->setGeometry(0, 0, m_surface->width(), Twips::EnPixels(645, Dpi()));
}

void Depart::BarreBoutons_ButtonClick(const QString &cle) {
  // A disabled button takes no click.
  if (QAction *bouton = BarreBoutons->Bouton(cle))
    bouton->trigger();
}

bool Depart::eventFilter(QObject *objet, QEvent *evenement) {
  // F1 opens the help from anywhere in the program, dialogs included.
  const auto type = evenement->type();
  // Ctrl+F1 is left alone and goes on to normal handling.
  if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && objet->isWidgetType()) {
    auto *touche = static_cast<QKeyEvent *>(evenement);
    if (touche->key() == Qt::Key_F1 && !(touche->modifiers() & Qt::ControlModifier)) {
      // F1 is the help button's shortcut only to be read as its key
      // binding: the key itself comes here, or the button's simulated F1
      // would click the button again.
      if (type == QEvent::ShortcutOverride)
        touche->accept();
      else
        m_plateforme.AfficherAide(this, m_fichierAide);
      // Returning true consumes the key, so no widget, dialogs included, also handles F1.
      return true;
    }
  }
  return QMainWindow::eventFilter(objet, evenement);
}

void Depart::closeEvent(QCloseEvent *evenement) {
  // Both closing paths run the same unload, and the flag in Form_QueryUnload lets it do its work
  // only once.
  Form_QueryUnload();
  evenement->accept();
  QCoreApplication::exit(0);
}

void Depart::Terminer() {
  Form_QueryUnload();
  // hide() sends no close event, so Terminer does not go back through closeEvent.
  hide();
  QCoreApplication::exit(0);
}

void Depart::Form_QueryUnload() {
  // std::exchange sets the flag and returns the old value, so any call after the first returns at
  // once.
  if (std::exchange(m_termine, true))
    return;
  // The game is stopped before Fermeture, so whatever listens to it sees a stopped game.
  m_partie.Interrompre();
  Q_EMIT Fermeture();
  // The player's settings folder of an installed game may not exist before
  // its first save; a portable copy's own folder is never made again.
  if (!m_chargement.Lieux().Modele.isEmpty())
    QDir().mkpath(G.CheminReglages);
  const QString fichier = G.FichierReglages();
  QString cause;
  // A failed write only shows the cause; closing goes on regardless.
  if (!Reglages{G.OptionSon, G.OptionMessage}.Ecrire(fichier, &cause))
    Afficher(QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier « %1 » : "
                            "%2.\n\nElles reprendront leurs valeurs précédentes au prochain "
                            "lancement.")
                 .arg(fichier, cause));
}

void Depart::ProcAide() {
  // Posting an F1 press sends the help button through the same filter path as the key. The event
  // is queued, so it runs after the current command returns.
  QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

void Depart::ProcScores() {
  m_bruitage.Jouer(::Son::Scores);
  ::Scores dialogue(m_plateforme, G, m_bruitage, this);
  // The dialog lives on the stack and is run modally by the platform, so it ends before this
  // procedure returns.
  m_plateforme.ExecuterDialogue(dialogue);
}

void Depart::ProcApropos() {
  Apropos dialogue(m_plateforme, G, this);
  // Placed by the program rather than the window manager: a frameless
  // window's place is otherwise not always known to Qt, and assistive
  // technology would be told wrong positions for its controls.
  dialogue.move(frameGeometry().center() - dialogue.rect().center());
  m_plateforme.ExecuterDialogue(dialogue);
}

void Depart::Basculer(int position) {
  bool allumee;
  // BasculerOption fills `allumee` with the button's new state and returns the button it put back,
  // which carries no connection yet.
  QAction *bouton = BarreBoutons->BasculerOption(position, allumee);
  const QString valeur = allumee ? QStringLiteral("O") : QStringLiteral("N");
  if (position == PositionSon) {
    G.OptionSon = valeur;
  } else {
    // The Message option also decides whether the guidance line is visible.
    Message->setVisible(allumee);
    G.OptionMessage = valeur;
  }
  Relier(bouton, [this, position] { Basculer(position); });
}

void Depart::MontrerPhase(Partie::Phase phase) {
  const Partie::Etat &etat = Partie::EtatDe(phase);
  // Index c is turned into a Commande, which relies on CommandesJeu being in the order of
  // Partie::Commande.
  for (int c = 0; c < int(std::size(CommandesJeu)); ++c)
    BarreBoutons->Activer(QLatin1String(CommandesJeu[c].first), etat.Active(Commande(c)));
}

QPointF Depart::EnPixels(double x, double y) const {
  // For example, at 96 DPI a point at (1440, 720) twips lands at (96, 48) pixels.
  const double echelle = Dpi() / 1440.0;
  return {x * echelle, y * echelle};
}

void Depart::MontrerCadran() {
  const Cadran &cadran = m_partie.Chrono();
  const double cx = cadran.CentreX, cy = cadran.CentreY, d = cadran.DemiCote();
  const double cote = 1215;
  // The countdown is a 1215-twip square centred on the clock. A centre of (4687.5, 5887.5) puts it
  // back at its creation place of 4080, 5280.
  Placer(Decompteur, cx - cote / 2, cy - cote / 2, cote, cote);
  Decompteur->show();

  // The frame's lines are two pixels thick, laid along its edges.
  const int epaisseur = 2;
  // Both corners are converted and rounded once, and all four lines are cut from them, so the
  // lines meet at the same pixels.
  const QPoint hautGauche = EnPixels(cx - d, cy - d).toPoint();
  const QPoint basDroite = EnPixels(cx + d, cy + d).toPoint();
  const int largeur = basDroite.x() - hautGauche.x(), hauteur = basDroite.y() - hautGauche.y();
  Haut->setGeometry(hautGauche.x(), hautGauche.y(), largeur, epaisseur);
  Bas->setGeometry(hautGauche.x(), basDroite.y() - epaisseur, largeur + epaisseur, epaisseur);
  Gauche->setGeometry(hautGauche.x(), hautGauche.y(), epaisseur, hauteur);
  Droite->setGeometry(basDroite.x() - epaisseur, hautGauche.y(), epaisseur, hauteur);
  for (QWidget *ligne : {Haut, Bas, Gauche, Droite})
    ligne->show();
}

void Depart::MasquerCadran() {
  for (QWidget *ligne : {Haut, Bas, Gauche, Droite})
    ligne->hide();
  Decompteur->hide();
  // Clearing the countdown and removing the drawn points leave nothing of this dial for the next
  // one.
  Decompteur->clear();
  m_surface->EffacerPoints();
}

void Depart::Lettre_MouseDown(int k) {
  // The drag is armed only when the game accepts the press.
  if (m_partie.Lettre_MouseDown(k))
    Lettre[k]->ArmerGlissement();
}

void Depart::keyPressEvent(QKeyEvent *evenement) {
  // A key the word did not use goes to QMainWindow, so the window's other key handling still
  // applies.
  if (!Lettre_KeyPress(*evenement))
    QMainWindow::keyPressEvent(evenement);
}

// The word typed on the keyboard, as the mouse would arrange and mark it.
bool Depart::Lettre_KeyPress(const QKeyEvent &touche) {
  // Chords with Ctrl, Alt or Meta are left to shortcuts. Shift is not excluded, so capital letters
  // can be typed.
  if (touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  switch (touche.key()) {
  case Qt::Key_Enter:
    // Return is the shortcut of Stop and of the verification; the keypad's
    // Enter does the same.
    for (const char *cle : {"Stop", "Verification"})
      if (BarreBoutons->Actif(QLatin1String(cle))) {
        BarreBoutons->Bouton(QLatin1String(cle))->trigger();
        return true;
      }
    return false;
  case Qt::Key_Backspace:
    return m_partie.Effacer();
  case Qt::Key_Escape:
    return m_partie.Vider();
  default:
    // Only keys that produce exactly one character are offered to the game. Keys with no text, or
    // with composed text, are not used.
    return touche.text().size() == 1 && m_partie.Taper(touche.text().at(0));
  }
}

void Depart::MontrerTuiles() {
  const Manche &manche = m_partie.Modele();
  const QColor texteNormal = palette().color(QPalette::ButtonText);
  // Colours are compared before they are set, so tiles that have not changed are not restyled. A
  // null letter gives an empty, hidden tile.
  for (int i = 0; i < Manche::NombreTuiles; ++i) {
    Tuile *tuile = Lettre[i];
    const QChar lettre = manche.Lettre(i);
    const bool marquee = manche.Marquee(i);
    tuile->DefinirLettre(lettre.isNull() ? QString() : QString(lettre));
    if (tuile->Fond() != (marquee ? Blanc : GrisClair))
      tuile->DefinirFond(marquee ? Blanc : GrisClair);
    if (tuile->Texte() != (marquee ? Rouge : texteNormal))
      tuile->DefinirTexte(marquee ? Rouge : texteNormal);
    tuile->setVisible(!lettre.isNull());
    // For example, the third tile when marked reads "position 3 sur 9, marquée".
    tuile->setAccessibleDescription(
        QStringLiteral("position %1 sur 9, %2")
            .arg(i + 1)
            .arg(marquee ? QStringLiteral("marquée") : QStringLiteral("non marquée")));
  }
}

void Depart::MontrerRecap(int k) {
  const Manche::Resultat &resultat = m_partie.Modele().ResultatJeu(k);
  RecapTirages[k]->setText(resultat.tirage);
  RecapSolutions[k]->setText(resultat.mot);
  // A round without points gets an empty cell rather than 0.
  RecapPoints[k]->setText(resultat.points ? QString::number(*resultat.points) : QString());
}

void Depart::OuvrirEnregistre(qint16 total) {
  Enregistre dialogue(m_plateforme, G, total, this);
  // The dialog can change the guidance line through the game. The connection ends when the
  // stack-held dialog is destroyed.
  connect(&dialogue, &Enregistre::Guider, &m_partie, &Partie::Guider);
  m_plateforme.ExecuterDialogue(dialogue);
}
