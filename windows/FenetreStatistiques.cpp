/*
 * Shows the player's history in a dialog. The constructor reads it once through
 * HistoriqueBase::Lire, then either warns and disables export or calls Construire. Construire
 * fills the résumé list and adds the three chart tabs and the tab of past games. Each chart page
 * pairs a drawn chart with a ListeLue of the same numbers, kept in m_textes in tab order for
 * TexteGraphique. The games tab keeps m_parties in the same row order as its table, so the
 * selected row indexes m_parties to show rounds, to share, and to replay, which stores the parsed
 * code and closes the dialog with accept.
 */
#include "windows/FenetreStatistiques.h"

#include "data/HistoriqueBase.h"
#include "platform/Plateforme.h"
#include "rules/Partage.h"
#include "windows/Annonce.h"
#include "windows/Disposition.h"
#include "windows/FenetrePartage.h"
#include "windows/Graphiques.h"
#include "windows/ListeLue.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Disposition::Police;

// The game's own colours: its blue for the player, the dark red of its
// headings for the best possible, its light grey behind.
const QColor Bleu(0, 0, 255);
// Used for the curve of single games, under the thicker dark red line of the moving average.
const QColor BleuPale(128, 128, 255);
const QColor RougeFonce(192, 0, 0);
const QColor GrisRecap(224, 224, 224);

// The most games the chart of shares shows.
constexpr qsizetype GraphiquePartsMax = 200;

// Zero seconds means a game without a time limit; 90 reads "90 s".
QString Temps(int secondes) {
  return secondes ? QStringLiteral("%1 s").arg(secondes) : QStringLiteral("sans limite");
}

// The past games, most recent first.
class ModeleParties : public QAbstractTableModel {
public:
  // The list is taken by value and moved into a const member, so the rows never change after
  // construction; a new list needs a new model.
  ModeleParties(QList<ResumePartie> parties, QObject *parent)
      : QAbstractTableModel(parent), m_parties(std::move(parties)) {}

  // A flat table: only the invisible root has rows, so views never ask for children.
  int rowCount(const QModelIndex &parent = {}) const override {
    return parent.isValid() ? 0 : int(m_parties.size());
  }
  int columnCount(const QModelIndex &parent = {}) const override {
    // Seven columns, matching the seven titles of headerData and the seven cases of data.
    return parent.isValid() ? 0 : 7;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
      return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const titres[] = {"Date", "Temps",    "Total", "Meilleur possible",
                                         "Part", "Terminée", "Code"};
    // Indexed by section directly, so section must stay within 0 to 6, as columnCount keeps it.
    return QString::fromUtf8(titres[section]);
  }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid())
      return {};
    const ResumePartie &partie = m_parties.at(index.row());
    // Alignment is answered for every column before the DisplayRole filter: the date to the left,
    // the rest centred.
    if (role == Qt::TextAlignmentRole)
      return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
      return {};
    switch (index.column()) {
    case 0:
      // A game recorded without a valid start shows a placeholder rather than an empty cell.
      return partie.debut.isValid() ? partie.debut.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                                    : QStringLiteral("date inconnue");
    case 1:
      return Temps(partie.temps);
    case 2:
      return QStringLiteral("%1 points").arg(partie.total);
    case 3:
      // The best possible and the share stay empty when that game has no known best.
      return partie.meilleur ? QStringLiteral("%1 points").arg(*partie.meilleur) : QString();
    case 4:
      return partie.Part() ? Statistiques::Pourcentage(*partie.Part()) : QString();
    case 5:
      return partie.finie ? QStringLiteral("oui") : QStringLiteral("non");
    default:
      // Column 6: the game's code as the history gives it.
      return Partage::CodeHistorique(partie.code, partie.duJour);
    }
  }

private:
  const QList<ResumePartie> m_parties;
};

// A list in the colours of the recap: the game's blue on its light grey.
void Colorer(QListWidget *liste) {
  // Text and Base are the roles an item view paints its items and background with, so no
  // background filling is needed here.
  Disposition::Colorer(liste, Bleu, GrisRecap, QPalette::Text, QPalette::Base);
  // Keeps the list's current size but switches to the game's font, bold by Police's default.
  liste->setFont(Police(liste->font().pointSizeF()));
}

// A chart in the game's fonts, on the recap's light grey.
Graphiques::Description Graphique(const QString &titre) {
  Graphiques::Description description;
  description.titre = titre;
  description.policeTitre = Police(9.75);
  description.policeTexte = Police(8.25, false);
  description.fond = GrisRecap;
  return description;
}

} // namespace

FenetreStatistiques::FenetreStatistiques(Plateforme &plateforme, HistoriqueBase &historique,
                                         const QDate &aujourdhui, QWidget *parent)
    : QDialog(parent), m_plateforme(plateforme), m_historique(historique) {
  setObjectName(QStringLiteral("Statistiques"));
  setWindowTitle(QStringLiteral("Statistiques de vos parties"));
  setFont(Police(9.75, false));
  setSizeGripEnabled(true);

  m_avertissement = new QLabel(this);
  m_avertissement->setObjectName(QStringLiteral("Avertissement"));
  m_avertissement->setWordWrap(true);
  m_avertissement->setFont(Police(9.75));
  // Dark red text on the dialog's own window colour.
  Disposition::Colorer(m_avertissement, RougeFonce, palette().color(QPalette::Window));
  // Hidden until Avertir shows it; Avertissement reports an empty text while it is hidden.
  m_avertissement->hide();

  m_onglets = new QTabWidget(this);
  m_onglets->setObjectName(QStringLiteral("Onglets"));
  // No parent given: addTab reparents the list into the tab widget.
  m_chiffres = new ListeLue;
  m_chiffres->setObjectName(QStringLiteral("Chiffres"));
  m_chiffres->setAccessibleName(QStringLiteral("Vos chiffres"));
  m_chiffres->setFont(Police(11.25));
  m_chiffres->setSpacing(3);
  Colorer(m_chiffres);
  m_onglets->addTab(m_chiffres, QStringLiteral("&Résumé"));

  m_exporter = new QPushButton(QStringLiteral("&Exporter en CSV…"), this);
  m_exporter->setObjectName(QStringLiteral("Exporter"));
  // Not auto-default, so Enter elsewhere in the dialog does not start an export.
  m_exporter->setAutoDefault(false);
  connect(m_exporter, &QPushButton::clicked, this, &FenetreStatistiques::ExporterCsv);
  auto *fermer = new QPushButton(QStringLiteral("&Fermer"), this);
  fermer->setObjectName(QStringLiteral("Fermer"));
  fermer->setAutoDefault(false);
  connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
  m_annonce = new Annonce(this);
  // What became of the last export or share, for the eye as for the ear.
  m_compteRendu = new QLabel(this);
  m_compteRendu->setObjectName(QStringLiteral("CompteRendu"));
  m_compteRendu->setWordWrap(true);
  m_compteRendu->setFont(Police(8.25, false));
  // Ignored horizontally, so a long file path wraps in the space between the two buttons instead
  // of widening the dialog.
  m_compteRendu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Hidden until Signaler first reports something.
  m_compteRendu->hide();

  auto *boutons = new QHBoxLayout;
  boutons->addWidget(m_exporter);
  boutons->addWidget(m_compteRendu, 1);
  boutons->addWidget(fermer);
  auto *mise = new QVBoxLayout(this);
  mise->addWidget(m_avertissement);
  mise->addWidget(m_onglets, 1);
  mise->addLayout(boutons);

  QString erreur;
  // Read once here and never again, so the figures are those of the moment the dialog opened.
  const std::optional<DonneesHistorique> donnees = m_historique.Lire(erreur);
  // On a failed read only the warning and the résumé tab exist, and export is turned off.
  if (!donnees) {
    Avertir(QStringLiteral("L'historique de vos parties ne peut pas être lu : %1.\n\nRien n'y a "
                           "été modifié, et le jeu continue de compter vos points et "
                           "d'enregistrer vos scores.")
                .arg(erreur));
    m_exporter->setEnabled(false);
  } else {
    // A history that reads can still report that the last game was not written; the warning comes
    // before Construire, so it lands above the figures.
    if (!m_historique.ErreurEcriture().isEmpty())
      Avertir(QStringLiteral("La dernière partie n'a pas pu être ajoutée à l'historique : %1.")
                  .arg(m_historique.ErreurEcriture()));
    Construire(*donnees, Statistiques::Calculer(*donnees, aujourdhui));
  }
  // Fits a screen of 800 by 600, title and panels included.
  resize(760, 520);
  // The figures list, or the warning at its top, is what the keyboard starts on.
  m_chiffres->setFocus();
}

void FenetreStatistiques::Avertir(const QString &texte) {
  m_avertissement->setText(texte);
  // The accessible name carries the whole text, so a screen reader gets it with the label.
  m_avertissement->setAccessibleName(texte);
  m_avertissement->show();
  // Read first, where the figures would be.
  m_chiffres->insertItem(0, texte);
}

void FenetreStatistiques::Signaler(const QString &texte, bool echec) {
  // Red for a failure, blue otherwise, on the dialog's window colour.
  Disposition::Colorer(m_compteRendu, echec ? RougeFonce : Bleu, palette().color(QPalette::Window));
  // Colorer turns background filling on for the Window role; it is turned back off so the label
  // keeps the surrounding background.
  m_compteRendu->setAutoFillBackground(false);
  m_compteRendu->setText(texte);
  m_compteRendu->show();
  // Announced as well as shown, so the result of an export or share reaches a screen reader.
  m_annonce->Dire(texte);
}

void FenetreStatistiques::Construire(const DonneesHistorique &donnees, const Chiffres &chiffres) {
  // Appended after any warning Avertir already inserted at row 0, so setCurrentRow(0) selects the
  // warning when there is one.
  m_chiffres->addItems(Statistiques::TexteChiffres(chiffres));
  m_chiffres->setCurrentRow(0);

  // The three chart pages are added in the order TexteGraphique numbers them, 0 to 2, since
  // PageGraphique appends each list to m_textes as it builds it.
  const QStringList parts = Statistiques::TexteProgression(donnees, chiffres);
  m_onglets->addTab(PageGraphique(QStringLiteral("Progression"), GraphiqueParts(chiffres), parts,
                                  QStringLiteral("Part du meilleur possible, partie après partie")),
                    QStringLiteral("&Progression"));
  m_onglets->addTab(PageGraphique(QStringLiteral("Longueurs"), GraphiqueLongueurs(donnees),
                                  Statistiques::TexteLongueurs(donnees),
                                  QStringLiteral("Longueur de vos mots et des plus longs "
                                                 "possibles")),
                    QStringLiteral("&Longueurs"));
  m_onglets->addTab(PageGraphique(QStringLiteral("Voyelles"), GraphiqueVoyelles(donnees),
                                  Statistiques::TexteVoyelles(donnees),
                                  QStringLiteral("Points selon le nombre de voyelles tirées")),
                    QStringLiteral("&Voyelles"));
  m_onglets->addTab(PageParties(donnees), QStringLiteral("Parties &jouées"));
}

// A chart above the same numbers as a list, which the keyboard reaches and
// a screen reader reads.
QWidget *FenetreStatistiques::PageGraphique(const QString &nom, QWidget *graphique,
                                            const QStringList &texte, const QString &resume) {
  // A splitter without a parent: addTab in Construire reparents it.
  auto *page = new QSplitter(Qt::Vertical);
  page->setObjectName(QStringLiteral("Page") + nom);
  // Neither the chart nor the list can be dragged down to nothing.
  page->setChildrenCollapsible(false);
  graphique->setObjectName(QStringLiteral("Graphique") + nom);
  graphique->setAccessibleName(resume);
  // The first line of the text, or an empty string when there is none, as QStringList::value gives
  // for a missing index.
  graphique->setAccessibleDescription(texte.value(0));
  auto *liste = new ListeLue;
  liste->setObjectName(QStringLiteral("Texte") + nom);
  liste->setAccessibleName(QStringLiteral("Les chiffres du graphique : ") + resume);
  liste->addItems(texte);
  // Selecting the first line gives the keyboard a current item to start from.
  liste->setCurrentRow(0);
  liste->setMinimumHeight(80);
  Colorer(liste);
  page->addWidget(graphique);
  page->addWidget(liste);
  // The chart takes three parts of the height to the list's one.
  page->setStretchFactor(0, 3);
  page->setStretchFactor(1, 1);
  // Focus given to the page goes to the list.
  page->setFocusProxy(liste);
  m_textes.append(liste);
  return page;
}

// The latest games only: thousands of them would make a band no eye can
// read. The list beside gives every month.
QWidget *FenetreStatistiques::GraphiqueParts(const Chiffres &chiffres) {
  // With 350 games, nombre is 200 and premiere 150, so the curves show games 151 to 350 and the
  // title gives the count; with 120 games, nombre is 120, premiere 0, and the title gives no
  // count.
  const qsizetype nombre = std::min<qsizetype>(chiffres.parts.size(), GraphiquePartsMax);
  const qsizetype premiere = chiffres.parts.size() - nombre;
  Graphiques::Description graphique = Graphique(
      nombre < chiffres.parts.size()
          ? QStringLiteral("Part du meilleur possible, en %, sur les %1 dernières parties")
                .arg(nombre)
          : QStringLiteral("Part du meilleur possible, en %"));
  // A few games are dots a line joins; one is a dot alone.
  graphique.courbes = {
      {QStringLiteral("Chaque partie"), chiffres.parts.mid(premiere), QPen(BleuPale, 1.5),
       nombre <= 30},
      {QStringLiteral("Moyenne des %1 dernières").arg(Statistiques::FenetreMoyenne),
       chiffres.moyenneMobile.mid(premiere), QPen(RougeFonce, 2.5)},
  };
  Graphiques::Axe &axeX = graphique.x;
  // The maximum is at least premiere + 2, so the axis never has zero width: with no game or one
  // game it runs from 1 to 2.
  axeX = {QStringLiteral("Parties terminées"), double(premiere + 1),
          double(std::max<qsizetype>(premiere + 2, chiffres.parts.size()))};
  // Whole games on the axis: one tick every 1, 2, 5, 10, 20, 50… of them.
  axeX.ancre = double(premiere + 1);
  axeX.pas = 1;
  // The step grows by ×2, ×2.5, ×2, ×2, ×2.5… giving 1, 2, 5, 10, 20, 50 until at most 8 steps
  // span the axis. From 151 to 350 the span is 199: steps 1, 2, 5, 10 and 20 leave 199, 99.5,
  // 39.8, 19.9 and 9.95 intervals, so the loop stops at 50, with 3.98.
  for (int facteur = 0; (axeX.maximum - axeX.minimum) / axeX.pas > 8; ++facteur)
    axeX.pas *= facteur % 3 == 1 ? 2.5 : 2;
  // Shares are percentages, so the y axis is fixed at 0 to 100 whatever the data.
  graphique.y = {QStringLiteral("%"), 0, 100};
  return Graphiques::Dessiner(graphique);
}

// Two sets of bars over the same categories.
QWidget *FenetreStatistiques::Barres(const QString &titre, const QStringList &categories,
                                     QList<Graphiques::Barres> barres, const QString &titreX,
                                     const QString &titreY, double maximum) {
  Graphiques::Description graphique = Graphique(titre);
  graphique.categories = categories;
  graphique.barres = std::move(barres);
  graphique.x.titre = titreX;
  // At least 1, so a history of zeros still gets a y axis of non-zero height.
  graphique.y = {titreY, 0, std::max(1.0, maximum)};
  graphique.y.arrondi = true;
  return Graphiques::Dessiner(graphique);
}

QWidget *FenetreStatistiques::GraphiqueLongueurs(const DonneesHistorique &donnees) {
  // Category 0 is a round with no word, labelled aucun; 1 to 9 follow, ten categories in all.
  QStringList categories{QStringLiteral("aucun")};
  Graphiques::Barres joueur{QStringLiteral("Vos mots"), {}, Bleu};
  Graphiques::Barres possibles{QStringLiteral("Le plus long possible"), {}, RougeFonce};
  double maximum = 0;
  // Reads indexes 0 to 9 with at(), so both length lists must hold at least ten entries.
  for (int n = 0; n < 10; ++n) {
    if (n > 0)
      categories << QString::number(n);
    joueur.valeurs << donnees.longueursJoueur.at(n);
    possibles.valeurs << donnees.longueursPossibles.at(n);
    // The tallest bar of either set sets the top of the y axis.
    maximum = std::max(
        {maximum, double(donnees.longueursJoueur.at(n)), double(donnees.longueursPossibles.at(n))});
  }
  return Barres(QStringLiteral("Longueur des mots, jeu par jeu"), categories, {joueur, possibles},
                QStringLiteral("Lettres"), QStringLiteral("Jeux"), maximum);
}

QWidget *FenetreStatistiques::GraphiqueVoyelles(const DonneesHistorique &donnees) {
  QStringList categories;
  Graphiques::Barres points{QStringLiteral("Vos points en moyenne"), {}, Bleu};
  Graphiques::Barres possibles{QStringLiteral("Le plus long possible en moyenne"), {}, RougeFonce};
  for (int n = 0; n < int(donnees.parVoyelles.size()); ++n) {
    const DonneesHistorique::ParVoyelles &v = donnees.parVoyelles.at(n);
    // A vowel count never drawn gets no category, so the labels can skip numbers: counts 2, 3 and
    // 5 give three bars per set.
    if (v.jeux == 0)
      continue;
    categories << QString::number(n);
    // The average over all games with that count: 22 points over 4 games give 5.5.
    points.valeurs << double(v.points) / v.jeux;
    // The best possible is averaged over only the games where it is known, and is 0 when none is.
    possibles.valeurs << (v.jeuxConnus ? double(v.meilleur) / v.jeuxConnus : 0.0);
  }
  // The y axis has a fixed maximum of 9 rather than the data's largest value.
  return Barres(QStringLiteral("Points selon le nombre de voyelles tirées"), categories,
                {points, possibles}, QStringLiteral("Voyelles"), QStringLiteral("Points"), 9);
}

QWidget *FenetreStatistiques::PageParties(const DonneesHistorique &donnees) {
  // Stored most recent first; this list backs both the table's model and the buttons' lookups by
  // row, so their row numbers agree.
  m_parties = donnees.parties;
  std::reverse(m_parties.begin(), m_parties.end());

  auto *page = new QWidget;
  page->setObjectName(QStringLiteral("PageParties"));
  auto *tables = new QSplitter(Qt::Vertical, page);
  tables->setChildrenCollapsible(false);
  m_tableParties = new QTableView;
  m_tableParties->setObjectName(QStringLiteral("TableParties"));
  m_tableParties->setAccessibleName(QStringLiteral("Vos parties, la plus récente en tête"));
  // The model takes its own copy of the list and is owned by the view.
  m_tableParties->setModel(new ModeleParties(m_parties, m_tableParties));
  m_tableParties->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Single selection, so there is one current row for the buttons to act on.
  m_tableParties->setSelectionMode(QAbstractItemView::SingleSelection);
  m_tableParties->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tableParties->verticalHeader()->hide();
  // Seven columns as wide as their contents need, the last one taking the
  // rest: at 800 × 600 no date is cut. The widths are measured on the first
  // rows only, however long the history.
  QHeaderView *entete = m_tableParties->horizontalHeader();
  entete->setResizeContentsPrecision(200);
  entete->setSectionResizeMode(QHeaderView::ResizeToContents);
  entete->setStretchLastSection(true);
  // Tab leaves the table instead of moving between cells, so the keyboard reaches the rounds table
  // and the buttons.
  m_tableParties->setTabKeyNavigation(false);

  m_tableJeux = new QTableWidget(0, 5);
  m_tableJeux->setObjectName(QStringLiteral("TableJeux"));
  m_tableJeux->setAccessibleName(QStringLiteral("Les jeux de la partie choisie"));
  m_tableJeux->setHorizontalHeaderLabels({QStringLiteral("Jeu"), QStringLiteral("Tirage"),
                                          QStringLiteral("Mot"), QStringLiteral("Points"),
                                          QStringLiteral("Le plus long possible")});
  m_tableJeux->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tableJeux->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_tableJeux->verticalHeader()->hide();
  m_tableJeux->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_tableJeux->setTabKeyNavigation(false);

  // What can be done with the game chosen, once one is. Enter on a row
  // presses neither: it is no reason to end the game under way.
  const auto action = [page](const QString &texte, const QString &nom, const QString &description) {
    // Each button starts disabled; the currentRowChanged handler enables it when the chosen row
    // qualifies.
    auto *bouton = new QPushButton(texte, page);
    bouton->setObjectName(nom);
    bouton->setAccessibleDescription(description);
    bouton->setEnabled(false);
    bouton->setAutoDefault(false);
    return bouton;
  };
  // Played again from its code.
  m_rejouer = action(
      QStringLiteral("Rej&ouer cette partie"), QStringLiteral("RejouerPartie"),
      QStringLiteral("Une nouvelle partie du même code : les mêmes lettres pour les mêmes choix."));
  // Its text, as it was shared at its end.
  m_partager =
      action(QStringLiteral("P&artager cette partie"), QStringLiteral("PartagerPartie"),
             QStringLiteral("Le texte qui donne son résultat sans aucune de ses lettres."));
  connect(m_partager, &QPushButton::clicked, this, &FenetreStatistiques::PartagerPartie);
  // Reads the code of the current row again; the dialog closes with accept only if
  // CodePartie::Relire gave a code, which CodeARejouer then hands to the caller. A code that does
  // not read leaves the dialog open.
  connect(m_rejouer, &QPushButton::clicked, this, [this] {
    const int ligne = m_tableParties->currentIndex().row();
    if (ligne >= 0 && ligne < m_parties.size())
      m_codeARejouer = CodePartie::Relire(m_parties.at(ligne).code);
    if (m_codeARejouer)
      accept();
  });

  // Connected before the first row is made current at the end, so that step fills the rounds table
  // and sets the buttons' state.
  connect(m_tableParties->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &courant) {
            MontrerJeux(courant.row());
            const bool choisie = courant.row() >= 0 && courant.row() < m_parties.size();
            // Replay needs a stored code; sharing needs Partage::Partageable to accept the game.
            m_rejouer->setEnabled(choisie && !m_parties.at(courant.row()).code.isEmpty());
            m_partager->setEnabled(choisie && Partage::Partageable(m_parties.at(courant.row())));
          });
  tables->addWidget(m_tableParties);
  tables->addWidget(m_tableJeux);
  auto *mise = new QVBoxLayout(page);
  mise->setContentsMargins(0, 0, 0, 0);
  mise->addWidget(tables);
  auto *actions = new QHBoxLayout;
  actions->addStretch();
  actions->addWidget(m_partager);
  actions->addWidget(m_rejouer);
  mise->addLayout(actions);
  page->setFocusProxy(m_tableParties);
  // An empty history leaves no current row, so the rounds table stays empty and both buttons
  // disabled.
  if (!m_parties.isEmpty())
    m_tableParties->setCurrentIndex(m_tableParties->model()->index(0, 0));
  return page;
}

void FenetreStatistiques::PartagerPartie() {
  const int ligne = m_tableParties->currentIndex().row();
  // The enabling handler's checks, repeated before any lookup by row.
  if (ligne < 0 || ligne >= m_parties.size() || !Partage::Partageable(m_parties.at(ligne)))
    return;
  QString erreur;
  // Rounds are read from the history by the game's id each time, not kept from the rounds table.
  const std::optional<QList<JeuJoue>> jeux = m_historique.Jeux(m_parties.at(ligne).id, erreur);
  if (!jeux) {
    Signaler(
        QStringLiteral("Les jeux de cette partie ne peuvent pas être lus\u00a0: %1.").arg(erreur),
        true);
    return;
  }
  const PartieJouee partie = Partage::Partie(m_parties.at(ligne), *jeux);
  // Shown through Plateforme::ExecuterDialogue; the window is a local, destroyed when this method
  // returns.
  FenetrePartage fenetre(Partage::Texte(partie), Partage::TexteDit(partie), this);
  m_plateforme.ExecuterDialogue(fenetre);
}

void FenetreStatistiques::MontrerJeux(int ligne) {
  // Cleared first, so a failed read or an out-of-range row leaves none of the previous game's
  // rounds.
  m_tableJeux->setRowCount(0);
  if (ligne < 0 || ligne >= m_parties.size())
    return;
  QString erreur;
  const std::optional<QList<JeuJoue>> jeux = m_historique.Jeux(m_parties.at(ligne).id, erreur);
  if (!jeux) {
    m_tableJeux->setRowCount(1);
    // One message row spanning all five columns.
    m_tableJeux->setSpan(0, 0, 1, 5);
    m_tableJeux->setItem(
        0, 0,
        new QTableWidgetItem(QStringLiteral("Les jeux de cette partie ne peuvent pas être "
                                            "lus : %1.")
                                 .arg(erreur)));
    return;
  }
  // Removes a span left by an earlier error, which would otherwise merge the new first row's
  // cells.
  m_tableJeux->clearSpans();
  m_tableJeux->setRowCount(int(jeux->size()));
  for (int r = 0; r < jeux->size(); ++r) {
    const JeuJoue &jeu = jeux->at(r);
    // Five cells matching the five headers; the best possible stays empty when it is unknown.
    const QString cellules[] = {
        QString::number(jeu.numero),
        jeu.tirage,
        jeu.mot,
        QStringLiteral("%1 points").arg(jeu.points),
        jeu.meilleur ? Statistiques::Longueur(*jeu.meilleur) : QString(),
    };
    for (int c = 0; c < 5; ++c) {
      auto *cellule = new QTableWidgetItem(cellules[c]);
      // Draw and word left-aligned like text, the numbers centred.
      cellule->setTextAlignment(c == 1 || c == 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                                 : Qt::AlignCenter);
      m_tableJeux->setItem(r, c, cellule);
    }
  }
}

void FenetreStatistiques::ExporterCsv() {
  const QString fichier = m_plateforme.ChoisirFichierAEcrire(
      this, QStringLiteral("Exporter l'historique"),
      QDir::home().filePath(QStringLiteral("historique-vocadix.csv")),
      QStringLiteral("Fichiers CSV (*.csv)"));
  // Empty when the player cancelled the choice of a file; nothing is written or reported.
  if (fichier.isEmpty())
    return;
  QString erreur;
  const std::optional<QByteArray> csv = m_historique.Csv(erreur);
  if (csv) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile sortie(fichier);
    // A short write counts as a failure, as does a failed open or commit.
    if (sortie.open(QIODevice::WriteOnly) && sortie.write(*csv) == csv->size() && sortie.commit()) {
      Signaler(QStringLiteral("L'historique a été exporté dans « %1 ».").arg(fichier));
      return;
    }
    // Only reached when writing failed; a failed Csv keeps the history's own error.
    erreur = sortie.errorString();
  }
  // Failures get a message box with the stop icon; success only gets the line beside the buttons.
  m_plateforme.AfficherMessage(
      this, windowTitle(),
      QStringLiteral("L'historique n'a pas pu être exporté dans « %1 » :\n\n%2.")
          .arg(fichier, erreur),
      Plateforme::Icone::Arret);
}

QStringList FenetreStatistiques::TexteChiffres() const {
  QStringList lignes;
  // Reads back the résumé list item by item, a warning line included.
  for (int i = 0; i < m_chiffres->count(); ++i)
    lignes << m_chiffres->item(i)->text();
  return lignes;
}

QStringList FenetreStatistiques::TexteGraphique(int numero) const {
  QStringList lignes;
  // value() gives a null pointer for a number with no chart page, as after a failed read, and the
  // result is then empty.
  if (const QListWidget *liste = m_textes.value(numero))
    for (int i = 0; i < liste->count(); ++i)
      lignes << liste->item(i)->text();
  return lignes;
}

QString FenetreStatistiques::Avertissement() const {
  // The label's text only while it is shown.
  return m_avertissement->isHidden() ? QString() : m_avertissement->text();
}
