/*
 * Turns the history's game summaries into figures and French lines. MarquerPartiesDuJour must run
 * first, since Calculer counts the game-of-the-day flags it sets. Calculer walks the games once
 * for counts, averages, the best game, chart points and dates, then hands the dates to
 * CompterSeries for the runs of days. The Texte functions render a Chiffres or a DonneesHistorique
 * as lines, and every number goes through one shared French locale.
 */
#include "rules/Statistiques.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <map>

namespace {

// Built once on the first call, then shared by every formatting function here.
const QLocale &Francais() {
  static const QLocale francais(QLocale::French, QLocale::France);
  return francais;
}

// "1 jour", "3 jours": the game's own texts say "points" for every count,
// but days and games are counted as French counts them.
QString Compte(int n, const char *singulier, const char *pluriel) {
  // Only n > 1 takes the plural, so 0 and 1 read "0 jour", "1 jour" and 2 reads "2 jours".
  return QStringLiteral("%1 %2").arg(Francais().toString(n),
                                     QString::fromUtf8(n > 1 ? pluriel : singulier));
}

} // namespace

std::optional<double> ResumePartie::Part() const {
  // A best of zero, where no round allowed a word, gives no share rather than a division by zero.
  if (!meilleur || *meilleur <= 0)
    return std::nullopt;
  // A total of 54 against a best of 72 gives 75.0.
  return 100.0 * total / *meilleur;
}

QString Statistiques::Nombre(double valeur, int decimales) {
  return Francais().toString(valeur, 'f', decimales);
}

QString Statistiques::Pourcentage(double part) {
  // The non-breaking space keeps the sign beside its number, so 78.4 reads "78 %".
  return Nombre(part, 0) + QStringLiteral("\u00a0%");
}

Statistiques::Series Statistiques::CompterSeries(QList<QDate> jours, const QDate &aujourdhui) {
  // The list is taken by value and sorted here, and duplicates are dropped, so several games on
  // one day count as one day.
  std::sort(jours.begin(), jours.end());
  jours.erase(std::unique(jours.begin(), jours.end()), jours.end());
  Series series;
  int courante = 0;
  for (int i = 0; i < jours.size(); ++i) {
    // The run restarts at 1 after any gap. Days 1, 2, 3, 5, 6 give 1, 2, 3, 1, 2: the best is 3
    // and the run left open is 2.
    courante = (i > 0 && jours.at(i - 1).daysTo(jours.at(i)) == 1) ? courante + 1 : 1;
    series.meilleure = std::max(series.meilleure, courante);
  }
  // A run is still alive on a day not played yet.
  if (!jours.isEmpty() && jours.last().daysTo(aujourdhui) <= 1 &&
      jours.last().daysTo(aujourdhui) >= 0)
    series.actuelle = courante;
  // With those days, a today of 6 or 7 gives actuelle 2. A today of 8 or later, or before the last
  // day, leaves actuelle at 0.
  return series;
}

// Unfinished games add only their date and game-of-the-day day, then count as interrupted.
// Everything after the finie test is for finished games only.
Chiffres Statistiques::Calculer(const DonneesHistorique &donnees, const QDate &aujourdhui) {
  Chiffres chiffres;
  QList<QDate> jours, joursDuJour;
  double sommeTotaux = 0, sommeParts = 0;
  int parts = 0;
  QList<double> fenetre;
  for (const ResumePartie &partie : donnees.parties) {
    // A date the file gave unreadable counts in no run of days.
    if (partie.debut.isValid())
      jours.append(partie.debut.date());
    // duJour is only as fresh as the last MarquerPartiesDuJour; without that call the count and
    // its runs stay 0.
    if (partie.duJour && partie.jour) {
      joursDuJour.append(*partie.jour);
      ++chiffres.partiesDuJour;
    }
    if (!partie.finie) {
      ++chiffres.interrompues;
      continue;
    }
    ++chiffres.jouees;
    sommeTotaux += partie.total;
    // The strict comparison keeps the first of equal totals, in list order, as the best.
    if (!chiffres.meilleure || partie.total > chiffres.meilleure->total)
      chiffres.meilleure = partie;
    // Games whose share is unknown are left out of the share's mean and the charts, so a point's x
    // is its rank among games with a share, not among all games.
    if (const std::optional<double> part = partie.Part()) {
      sommeParts += *part;
      ++parts;
      chiffres.parts.append(QPointF(parts, *part));
      fenetre.append(*part);
      // With more than FenetreMoyenne shares, the oldest is dropped: the 11th point averages
      // shares 2 to 11. Earlier points average fewer games.
      if (fenetre.size() > FenetreMoyenne)
        fenetre.removeFirst();
      double somme = 0;
      for (const double p : std::as_const(fenetre))
        somme += p;
      chiffres.moyenneMobile.append(QPointF(parts, somme / fenetre.size()));
    }
  }
  // Left empty when nothing finished; TexteChiffres reads it only when jouees is above 0.
  if (chiffres.jouees > 0)
    chiffres.totalMoyen = sommeTotaux / chiffres.jouees;
  if (parts > 0)
    chiffres.partMoyenne = sommeParts / parts;
  chiffres.plusLongMot = donnees.plusLongMot;
  const Series series = CompterSeries(jours, aujourdhui);
  chiffres.serieActuelle = series.actuelle;
  chiffres.meilleureSerie = series.meilleure;
  // These runs use the day each game was started as, not the date it was played.
  const Series seriesDuJour = CompterSeries(joursDuJour, aujourdhui);
  chiffres.serieDuJourActuelle = seriesDuJour.actuelle;
  chiffres.meilleureSerieDuJour = seriesDuJour.meilleure;
  return chiffres;
}

// Sorting pointers by id leaves the caller's list in its own order. The stable sort keeps list
// order among equal ids. Two finished games for one day, ids 3 and 5, leave only id 3 marked.
void Statistiques::MarquerPartiesDuJour(QList<ResumePartie> &parties) {
  // In the order they were written, which is the order they ended, even
  // when the clock was put back between them.
  QList<ResumePartie *> ecrites;
  for (ResumePartie &partie : parties)
    ecrites << &partie;
  std::stable_sort(ecrites.begin(), ecrites.end(),
                   [](const ResumePartie *a, const ResumePartie *b) { return a->id < b->id; });
  QSet<QDate> jours;
  for (ResumePartie *const p : std::as_const(ecrites)) {
    ResumePartie &partie = *p;
    // An unfinished game or one with an invalid day does not claim the day, so a later finished
    // game for it still can.
    partie.duJour =
        partie.finie && partie.jour && partie.jour->isValid() && !jours.contains(*partie.jour);
    if (partie.duJour)
      jours.insert(*partie.jour);
  }
}

// Calculer fills totalMoyen and meilleure whenever jouees is above 0, which the dereferences below
// depend on.
QStringList Statistiques::TexteChiffres(const Chiffres &chiffres) {
  QStringList lignes;
  QString jouees = QStringLiteral("Parties jouées : %1").arg(Francais().toString(chiffres.jouees));
  if (chiffres.interrompues > 0)
    jouees += QStringLiteral(" (et %1)")
                  .arg(Compte(chiffres.interrompues, "interrompue", "interrompues"));
  lignes << jouees;
  if (chiffres.jouees == 0) {
    lignes << QStringLiteral("Aucune partie terminée pour l'instant : les moyennes viendront "
                             "avec la première.");
  } else {
    // One decimal by default: 47.5 reads "47,5".
    lignes << QStringLiteral("Total moyen : %1 points").arg(Nombre(*chiffres.totalMoyen));
    if (chiffres.partMoyenne)
      lignes << QStringLiteral("Part moyenne du meilleur possible : %1")
                    .arg(Pourcentage(*chiffres.partMoyenne));
    const ResumePartie &meilleure = *chiffres.meilleure;
    // The date part is dropped when the start could not be read.
    lignes << QStringLiteral("Meilleure partie : %1 points").arg(meilleure.total) +
                  (meilleure.debut.isValid()
                       ? QStringLiteral(", le ") +
                             meilleure.debut.toString(QStringLiteral("dd/MM/yyyy"))
                       : QString());
  }
  if (!chiffres.plusLongMot.isEmpty())
    lignes << QStringLiteral("Plus long mot trouvé : %1 (%2)")
                  .arg(chiffres.plusLongMot,
                       Compte(int(chiffres.plusLongMot.size()), "lettre", "lettres"));
  lignes << QStringLiteral("Série de jours en cours : %1")
                .arg(Compte(chiffres.serieActuelle, "jour", "jours"));
  lignes << QStringLiteral("Meilleure série de jours : %1")
                .arg(Compte(chiffres.meilleureSerie, "jour", "jours"));
  lignes << QStringLiteral("Parties du jour jouées : %1")
                .arg(Francais().toString(chiffres.partiesDuJour));
  lignes << QStringLiteral("Série de parties du jour en cours : %1")
                .arg(Compte(chiffres.serieDuJourActuelle, "jour", "jours"));
  lignes << QStringLiteral("Meilleure série de parties du jour : %1")
                .arg(Compte(chiffres.meilleureSerieDuJour, "jour", "jours"));
  return lignes;
}

// Month by month, as a reader can take it in: the chart's ten thousand
// points would not be.
QStringList Statistiques::TexteProgression(const DonneesHistorique &donnees,
                                           const Chiffres &chiffres) {
  // Shares are summed by month, keyed by the month's first day.
  struct Mois {
    int parties = 0;
    double parts = 0;
  };
  std::map<QDate, Mois> parMois;
  for (const ResumePartie &partie : donnees.parties)
    if (const std::optional<double> part =
            partie.finie && partie.debut.isValid() ? partie.Part() : std::nullopt) {
      Mois &mois = parMois[QDate(partie.debut.date().year(), partie.debut.date().month(), 1)];
      ++mois.parties;
      mois.parts += *part;
    }
  QStringList lignes;
  // Empty when no finished game with a readable start has a known share.
  if (parMois.empty())
    return {QStringLiteral("Aucune partie terminée dont le meilleur possible soit connu.")};
  // n is the window, capped by the shares there are. With 25 shares the line reads "Moyenne des 10
  // dernières parties" with the last moving-average point; with one share it shows that share
  // alone.
  if (const qsizetype n = std::min<qsizetype>(FenetreMoyenne, chiffres.parts.size()); n == 1)
    lignes << QStringLiteral("Dernière partie : %1").arg(Pourcentage(chiffres.parts.last().y()));
  else if (n > 1)
    lignes << QStringLiteral("Moyenne des %1 dernières parties : %2")
                  .arg(n)
                  .arg(Pourcentage(chiffres.moyenneMobile.last().y()));
  // The map is ordered by date and read backwards, newest month first. A month exists only once a
  // game was added to it, so its divisor is at least 1.
  for (auto mois = parMois.crbegin(); mois != parMois.crend(); ++mois)
    lignes << QStringLiteral("%1 : %2, %3 du meilleur possible en moyenne")
                  .arg(Francais().toString(mois->first, QStringLiteral("MMMM yyyy")),
                       Compte(mois->second.parties, "partie", "parties"),
                       Pourcentage(mois->second.parts / mois->second.parties));
  return lignes;
}

// Lengths go from 9 down to 0, where index 0 is rounds that scored no word or draws that allowed
// none. Lengths with both counts at zero give no line.
QStringList Statistiques::TexteLongueurs(const DonneesHistorique &donnees) {
  QStringList lignes;
  for (int n = 9; n >= 0; --n) {
    const int joueur = donnees.longueursJoueur.at(n);
    const int possible = donnees.longueursPossibles.at(n);
    if (joueur == 0 && possible == 0)
      continue;
    if (n == 0)
      lignes << QStringLiteral("Aucun mot : %1 sans point ; %2 sans aucun mot possible")
                    .arg(Compte(joueur, "jeu", "jeux"), Compte(possible, "tirage", "tirages"));
    else
      lignes << QStringLiteral("%1 : %2 de vos mots ; le plus long possible dans %3")
                    .arg(Compte(n, "lettre", "lettres"), Francais().toString(joueur),
                         Compte(possible, "tirage", "tirages"));
  }
  if (lignes.isEmpty())
    lignes << QStringLiteral("Aucun jeu d'une partie terminée pour l'instant.");
  return lignes;
}

QStringList Statistiques::TexteVoyelles(const DonneesHistorique &donnees) {
  QStringList lignes;
  // The index is the number of vowels drawn, from 0 to 9.
  for (int n = 0; n < int(donnees.parVoyelles.size()); ++n) {
    const DonneesHistorique::ParVoyelles &v = donnees.parVoyelles.at(n);
    if (v.jeux == 0)
      continue;
    QString ligne = QStringLiteral("%1 : %2, %3 points en moyenne")
                        .arg(Compte(n, "voyelle", "voyelles"), Compte(v.jeux, "jeu", "jeux"),
                             Nombre(double(v.points) / v.jeux));
    // The mean best divides only by the rounds where it was known, not by every round.
    if (v.jeuxConnus > 0)
      ligne += QStringLiteral(" pour %1 possibles").arg(Nombre(double(v.meilleur) / v.jeuxConnus));
    lignes << ligne;
  }
  if (lignes.isEmpty())
    lignes << QStringLiteral("Aucun jeu d'une partie terminée pour l'instant.");
  return lignes;
}

// Zero or less gives "aucun mot" rather than a count.
QString Statistiques::Longueur(int lettres) {
  return lettres > 0 ? Compte(lettres, "lettre", "lettres") : QStringLiteral("aucun mot");
}
