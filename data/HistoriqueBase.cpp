/*
 * Keeps the game history in the game database file: a format table, one row per game, one per
 * round, and an optional table of game codes and days. Base() only looks up the engine already
 * opened for m_fichier, so the file must be opened elsewhere first. Archiver writes a game inside
 * one immediate transaction after Verifier has checked the tables, creating them on first use.
 * Every read goes through Consulter, which runs Verifier, returns the caller's starting value when
 * the file has no history yet, and returns nothing, with the cause, when it throws. Values read
 * back pass through Borne, so out-of-range numbers become empty or zero instead of reaching the
 * game.
 */
#include "data/HistoriqueBase.h"

#include "data/ErreurBase.h"
#include "data/MoteurBase.h"
#include "rules/CodePartie.h"

#include <QHash>
#include <QSet>

namespace {

using Action = ErreurBase::Action;

// The three tables that make a history: either all of them exist or none do, and Verifier treats
// any other count as damage. The codes table is left out, so its absence is never an error.
const char *const Tables[] = {"FORMAT_HISTORIQUE", "PARTIES", "JEUX"};
// Each game's code, in a table of its own: a history written before codes
// existed gets it with its next game, and stays readable by the versions
// that came before.
const char *const TableCodes = "CODES_PARTIES";
// IF NOT EXISTS lets this run on a file that already has the table. PARTIE as primary key allows
// at most one code per game, which is what the INSERT OR REPLACE in Archiver relies on.
const char *const CreationCodes =
    "CREATE TABLE IF NOT EXISTS CODES_PARTIES (PARTIE INTEGER PRIMARY KEY REFERENCES PARTIES (ID), "
    "CODE TEXT NOT NULL, JOUR TEXT)";
// LIMIT 0 returns no row, but the query still fails when a named column is missing, which is how
// Verifier checks the columns.
const char *const ColonnesCodes = "SELECT PARTIE, CODE, JOUR FROM CODES_PARTIES LIMIT 0";

// Each round belongs to its game; they are stored together, by game, so
// that the rounds of one game are read in one place.
const char *const Creations[] = {
    "CREATE TABLE FORMAT_HISTORIQUE (VERSION INTEGER NOT NULL)",
    "CREATE TABLE PARTIES (ID INTEGER PRIMARY KEY, DATE TEXT NOT NULL, TEMPS INTEGER NOT NULL, "
    "TOTAL INTEGER NOT NULL, MEILLEUR INTEGER, FINIE INTEGER NOT NULL)",
    "CREATE TABLE JEUX (PARTIE INTEGER NOT NULL REFERENCES PARTIES (ID), NUMERO INTEGER NOT NULL, "
    "TIRAGE TEXT NOT NULL, MOT TEXT NOT NULL, POINTS INTEGER NOT NULL, MEILLEUR INTEGER, "
    "VOYELLES INTEGER NOT NULL, PRIMARY KEY (PARTIE, NUMERO)) WITHOUT ROWID",
};

// The columns this version reads: a table that lacks one is not ours.
const char *const Colonnes[] = {
    "SELECT ID, DATE, TEMPS, TOTAL, MEILLEUR, FINIE FROM PARTIES LIMIT 0",
    "SELECT PARTIE, NUMERO, TIRAGE, MOT, POINTS, MEILLEUR, VOYELLES FROM JEUX LIMIT 0",
};

// No time zone is written; Lire reads it back with Qt::ISODate. Because the fields run from year
// to second, ordering by DATE as text is also chronological.
const QString FormatDate = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Returns which of the three history tables exist; an empty set means the file has no history yet.
QSet<QString> TablesPresentes(MoteurBase &base) {
  QSet<QString> presentes;
  const auto lignes =
      base.Lire(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                               "'table' AND name IN (?, ?, ?)"),
                {QLatin1String(Tables[0]), QLatin1String(Tables[1]), QLatin1String(Tables[2])})
          .lignes;
  for (const QVariantList &ligne : lignes)
    presentes.insert(ligne.value(0).toString());
  return presentes;
}

// True when the codes table exists, whatever the case of its name.
bool CodesPresents(MoteurBase &base) {
  return !base.Lire(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                   "name = ? COLLATE NOCASE"),
                    {QLatin1String(TableCodes)})
              .lignes.isEmpty();
}

// A code or a day read from the file, kept when it is one.
QString CodeLu(const QVariant &valeur) {
  // Relire decides whether the text is a valid code; anything else, NULL included, becomes the
  // empty string, which the rest of the file reads as having no code.
  const std::optional<CodePartie> code = CodePartie::Relire(valeur.toString());
  return code ? code->Texte() : QString();
}

std::optional<QDate> JourLu(const QVariant &valeur) {
  // An invalid or NULL day gives an empty optional.
  const QDate jour = QDate::fromString(valeur.toString(), Qt::ISODate);
  return jour.isValid() ? std::optional<QDate>(jour) : std::nullopt;
}

// A count read from the file, kept when it fits what the game makes.
std::optional<int> Borne(const QVariant &valeur, int maximum) {
  // NULL stays distinct from zero, so an unknown best length is not read as 0.
  if (valeur.isNull())
    return std::nullopt;
  bool entier = false;
  // A value that is not an integer, is negative, or is above the maximum is rejected: with maximum
  // 9, 7 gives 7 while 12 or -1 give nothing.
  const qlonglong n = valeur.toLongLong(&entier);
  if (!entier || n < 0 || n > maximum)
    return std::nullopt;
  return int(n);
}

// Same range check for the raw integers of ParcourirEntiers, which carry no NULL or type
// information.
std::optional<int> Borne(qint64 valeur, int maximum) {
  if (valeur < 0 || valeur > maximum)
    return std::nullopt;
  return int(valeur);
}

// An empty optional is written as SQL NULL.
QVariant OuNul(const std::optional<int> &valeur) {
  return valeur ? QVariant(*valeur) : QVariant();
}

// Reads the columns in the order selected by Jeux: NUMERO, TIRAGE, MOT, POINTS, MEILLEUR,
// VOYELLES. An out-of-range number becomes 0, except the best length, which stays empty.
JeuJoue LireJeu(const QVariantList &ligne) {
  JeuJoue jeu;
  jeu.numero = qint16(Borne(ligne.value(0), 10).value_or(0));
  jeu.tirage = ligne.value(1).toString();
  jeu.mot = ligne.value(2).toString();
  jeu.points = qint16(Borne(ligne.value(3), 9).value_or(0));
  if (const std::optional<int> meilleur = Borne(ligne.value(4), 9))
    jeu.meilleur = qint16(*meilleur);
  jeu.voyelles = qint16(Borne(ligne.value(5), 9).value_or(0));
  return jeu;
}

// Quotes a field only when it contains the separator, a quote or a line break, doubling the quotes
// inside: a"b becomes "a""b".
QByteArray ChampCsv(const QString &texte) {
  QByteArray champ = texte.toUtf8();
  if (champ.contains(';') || champ.contains('"') || champ.contains('\n') || champ.contains('\r'))
    champ = '"' + champ.replace("\"", "\"\"") + '"';
  return champ;
}

// One pass over every round, in the order they are stored: those of the
// finished games counted three ways for the charts, and the longest word
// that scored in any game, the earliest of its length.
void Compter(MoteurBase &base, DonneesHistorique &donnees) {
  // value() gives false for an id missing from the list, so rounds of a game not listed never
  // reach the charts.
  QHash<qint64, bool> finies;
  finies.reserve(donnees.parties.size());
  for (const ResumePartie &partie : std::as_const(donnees.parties))
    finies.insert(partie.id, partie.finie);
  int plusLong = 0;
  qint64 partiePlusLong = -1, numeroPlusLong = -1;
  base.ParcourirEntiers(
      QStringLiteral("SELECT PARTIE, NUMERO, POINTS, MEILLEUR, VOYELLES FROM JEUX"),
      [&](const qint64 *jeu) {
        const std::optional<int> points = Borne(jeu[2], 9);
        const std::optional<int> meilleur = Borne(jeu[3], 9);
        const std::optional<int> voyelles = Borne(jeu[4], 9);
        // A round whose points are out of range counts nowhere, not even for the longest word.
        if (!points)
          return;
        // Points stand for the word's length here. The strict comparison keeps the first round met
        // with the greatest length, so later ties do not replace it.
        if (*points > plusLong) {
          plusLong = *points;
          partiePlusLong = jeu[0];
          numeroPlusLong = jeu[1];
        }
        // Only rounds of finished games with a valid vowel count go into the charts; the longest
        // word was already taken from every game.
        if (!voyelles || !finies.value(jeu[0]))
          return;
        // Both arrays are indexed by values Borne limited to 0..9.
        donnees.longueursJoueur[*points] += 1;
        DonneesHistorique::ParVoyelles &parVoyelles = donnees.parVoyelles[*voyelles];
        ++parVoyelles.jeux;
        parVoyelles.points += *points;
        // A round without a known best length still counts in jeux, so the best total is spread
        // over jeuxConnus rounds, not jeux.
        if (meilleur) {
          donnees.longueursPossibles[*meilleur] += 1;
          ++parVoyelles.jeuxConnus;
          parVoyelles.meilleur += *meilleur;
        }
      });
  // plusLong stays 0 when no round scored, and plusLongMot is then left as it was. A missing row
  // yields an empty word.
  if (plusLong > 0)
    donnees.plusLongMot =
        base.Lire(QStringLiteral("SELECT MOT FROM JEUX WHERE PARTIE = ? AND NUMERO = ?"),
                  {partiePlusLong, numeroPlusLong})
            .lignes.value(0)
            .value(0)
            .toString();
}

} // namespace

// Does nothing when any history table exists. Otherwise it creates the three tables and the
// current version row, then the codes table; Archiver calls it inside its transaction, so a
// failure leaves none of them.
void HistoriqueBase::CreerTables(MoteurBase &base) {
  if (!TablesPresentes(base).isEmpty())
    return;
  for (const char *creation : Creations)
    base.Ecrire(QLatin1String(creation));
  base.Ecrire(QStringLiteral("INSERT INTO FORMAT_HISTORIQUE (VERSION) VALUES (?)"), {Version});
  if (!CodesPresents(base))
    base.Ecrire(QLatin1String(CreationCodes));
}

// Throwing here, rather than returning null, lets Archiver and Consulter report a closed database
// through their own catch.
MoteurBase &HistoriqueBase::Base() {
  MoteurBase *base = MoteurBase::Ouverte(m_fichier);
  if (!base)
    throw ErreurBase(Action::Ouvrir, m_fichier, QStringLiteral("la base de jeu n'est pas ouverte"));
  return *base;
}

// Absent when none of the tables exists. The version must be exactly one integer row; a newer one
// gets its own message, while an older, missing or duplicated version gets the generic one. Only
// then are the columns probed.
HistoriqueBase::Etat HistoriqueBase::Verifier(MoteurBase &base) {
  const QSet<QString> presentes = TablesPresentes(base);
  if (presentes.isEmpty())
    return Etat::Absent;
  if (presentes.size() != int(std::size(Tables)))
    throw ErreurBase(Action::Lire, m_fichier,
                     QStringLiteral("les tables de l'historique sont incomplètes"));
  const auto versions = base.Lire(QStringLiteral("SELECT VERSION FROM FORMAT_HISTORIQUE")).lignes;
  const std::optional<int> version =
      versions.size() == 1 ? Borne(versions.first().value(0), 1 << 30) : std::nullopt;
  if (version && *version > Version)
    throw ErreurBase(Action::Lire, m_fichier,
                     QStringLiteral("l'historique a été écrit par une version plus récente du "
                                    "jeu (format %1, celui-ci lit le format %2)")
                         .arg(*version)
                         .arg(Version));
  if (version != Version)
    throw ErreurBase(Action::Lire, m_fichier,
                     QStringLiteral("le format de l'historique est illisible"));
  // The codes table's columns are checked only when it exists.
  QList<const char *> colonnes(std::begin(Colonnes), std::end(Colonnes));
  if (CodesPresents(base))
    colonnes << ColonnesCodes;
  // Each probe's engine error is rethrown with its cause, under the history's message.
  for (const char *requete : std::as_const(colonnes)) {
    try {
      base.Lire(QLatin1String(requete));
    } catch (const ErreurBase &erreur) {
      throw ErreurBase(Action::Lire, m_fichier,
                       QStringLiteral("les tables de l'historique sont endommagées (%1)")
                           .arg(erreur.CauseSeule()));
    }
  }
  return Etat::Pret;
}

// The game and its rounds in one transaction: the history holds it whole
// or not at all, whatever stops the program meanwhile.
bool HistoriqueBase::Archiver(const PartieJouee &partie) {
  // ouverte records that the transaction began, so ROLLBACK is needed; lisible records that the
  // format check passed. Together they decide what a failure returns.
  MoteurBase *base = nullptr;
  bool ouverte = false, lisible = false;
  // The result is true when the game was stored, or when the transaction began but Verifier
  // rejected the tables. It is false when the database could not be reached or the write failed
  // after the check.
  try {
    base = &Base();
    // IMMEDIATE takes SQLite's write lock before Verifier reads the tables, so no other writer can
    // change them between the check and the inserts.
    base->Ecrire(QStringLiteral("BEGIN IMMEDIATE"));
    ouverte = true;
    const Etat etat = Verifier(*base);
    lisible = true;
    if (etat == Etat::Absent)
      CreerTables(*base);
    else if (!CodesPresents(*base))
      base->Ecrire(QLatin1String(CreationCodes));
    base->Ecrire(QStringLiteral("INSERT INTO PARTIES (DATE, TEMPS, TOTAL, MEILLEUR, FINIE) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {partie.debut.toString(FormatDate), partie.temps, partie.total,
                  OuNul(partie.meilleur), partie.finie});
    // PARTIES.ID is an INTEGER PRIMARY KEY, so the rowid of the insert just made on this
    // connection is the new game's id.
    const qlonglong id = base->Lire(QStringLiteral("SELECT last_insert_rowid()"))
                             .lignes.value(0)
                             .value(0)
                             .toLongLong();
    const QString insertion =
        QStringLiteral("INSERT INTO JEUX (PARTIE, NUMERO, TIRAGE, MOT, POINTS, MEILLEUR, VOYELLES) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The primary key (PARTIE, NUMERO) makes a repeated round number fail, and the whole game is
    // then rolled back.
    for (const JeuJoue &jeu : partie.jeux)
      base->Ecrire(insertion, {id, jeu.numero, jeu.tirage, jeu.mot, jeu.points,
                               jeu.meilleur ? QVariant(*jeu.meilleur) : QVariant(), jeu.voyelles});
    // A game without a code adds no row to the codes table.
    if (!partie.code.isEmpty())
      base->Ecrire(
          QStringLiteral(
              "INSERT OR REPLACE INTO CODES_PARTIES (PARTIE, CODE, JOUR) VALUES (?, ?, ?)"),
          {id, partie.code,
           partie.jour ? QVariant(partie.jour->toString(Qt::ISODate)) : QVariant()});
    base->Ecrire(QStringLiteral("COMMIT"));
    m_erreurEcriture.clear();
    return true;
  } catch (const ErreurBase &erreur) {
    // Kept for ErreurEcriture; a successful write clears it.
    m_erreurEcriture = erreur.CauseSeule();
    if (ouverte) {
      try {
        base->Ecrire(QStringLiteral("ROLLBACK"));
      } catch (const ErreurBase &) {
        // The engine already ended the transaction: nothing of it was kept.
      }
    }
    // Tables this program must not write will not change by waiting; the
    // file held by another program, or a full disk, may.
    return ouverte && !lisible;
  }
}

// What `lecture` adds to `resultat` from the history; `resultat` as it is
// for a file without one; nothing, with the cause, when it cannot be read.
template <typename Resultat, typename Lecture>
std::optional<Resultat> HistoriqueBase::Consulter(QString &erreur, Resultat resultat,
                                                  Lecture lecture) {
  // For a file with no history, the caller's value comes back untouched: false, empty data, an
  // empty list, or the CSV header alone.
  try {
    MoteurBase &base = Base();
    if (Verifier(base) == Etat::Pret)
      lecture(base, resultat);
    return resultat;
  } catch (const ErreurBase &e) {
    erreur = e.CauseSeule();
    return std::nullopt;
  }
}

// Counts only finished games with a code for that day. A file without the codes table, or a failed
// read, gives false, and the cause is dropped.
bool HistoriqueBase::PartieDuJourFinie(const QDate &jour) {
  QString erreur;
  return Consulter(erreur, false,
                   [&jour](MoteurBase &base, bool &finie) {
                     if (CodesPresents(base))
                       finie = !base.Lire(QStringLiteral(
                                              "SELECT 1 FROM CODES_PARTIES C JOIN PARTIES P ON "
                                              "P.ID = C.PARTIE WHERE C.JOUR = ? AND P.FINIE <> 0 "
                                              "LIMIT 1"),
                                          {jour.toString(Qt::ISODate)})
                                    .lignes.isEmpty();
                   })
      .value_or(false);
}

// Two codes that share their first seven characters match: ABCDEFGH finds ABCDEFGX. A failed read
// gives false, so the game is treated as not yet played.
bool HistoriqueBase::CodeJoue(const QString &code) {
  QString erreur;
  // Its letters come from its first seven characters; the check character
  // of codes written by an earlier version may differ.
  return Consulter(erreur, false,
                   [&code](MoteurBase &base, bool &joue) {
                     if (CodesPresents(base))
                       joue = !base.Lire(QStringLiteral("SELECT 1 FROM CODES_PARTIES WHERE "
                                                        "substr(CODE, 1, 7) = ? LIMIT 1"),
                                         {code.left(7)})
                                   .lignes.isEmpty();
                   })
      .value_or(false);
}

std::optional<DonneesHistorique> HistoriqueBase::Lire(QString &erreur) {
  return Consulter(erreur, DonneesHistorique(), [](MoteurBase &base, DonneesHistorique &donnees) {
    // Without the codes table, two NULL columns keep the code and the day at positions 6 and 7.
    // The LEFT JOIN keeps games that have no code.
    const auto parties = base.Lire(
        CodesPresents(base)
            ? QStringLiteral("SELECT P.ID, P.DATE, P.TEMPS, P.TOTAL, P.MEILLEUR, P.FINIE, C.CODE, "
                             "C.JOUR FROM PARTIES P LEFT JOIN CODES_PARTIES C ON C.PARTIE = P.ID "
                             "ORDER BY P.DATE, P.ID")
            : QStringLiteral("SELECT ID, DATE, TEMPS, TOTAL, MEILLEUR, FINIE, NULL, NULL FROM "
                             "PARTIES ORDER BY DATE, ID"));
    donnees.parties.reserve(parties.lignes.size());
    for (const QVariantList &ligne : parties.lignes) {
      ResumePartie partie;
      partie.id = ligne.value(0).toLongLong();
      partie.debut = QDateTime::fromString(ligne.value(1).toString(), Qt::ISODate);
      // At most one day in seconds, and a total of at most 90, ten rounds of at most 9 points
      // each.
      partie.temps = Borne(ligne.value(2), 24 * 3600).value_or(0);
      partie.total = qint16(Borne(ligne.value(3), 90).value_or(0));
      partie.meilleur = Borne(ligne.value(4), 90);
      partie.finie = ligne.value(5).toLongLong() != 0;
      partie.code = CodeLu(ligne.value(6));
      // A day without its code is not one this game wrote.
      partie.jour = partie.code.isEmpty() ? std::nullopt : JourLu(ligne.value(7));
      donnees.parties.append(partie);
    }
    // Runs on the complete list in date order. Compter must come after it, because it builds its
    // table of finished games from this list.
    Statistiques::MarquerPartiesDuJour(donnees.parties);
    Compter(base, donnees);
  });
}

std::optional<QList<JeuJoue>> HistoriqueBase::Jeux(qint64 partie, QString &erreur) {
  // An unknown game id gives an empty list, just like a file without history.
  return Consulter(erreur, QList<JeuJoue>(), [partie](MoteurBase &base, QList<JeuJoue> &jeux) {
    const auto lignes = base.Lire(QStringLiteral("SELECT NUMERO, TIRAGE, MOT, POINTS, MEILLEUR, "
                                                 "VOYELLES FROM JEUX WHERE PARTIE = ? ORDER BY "
                                                 "NUMERO"),
                                  {partie});
    for (const QVariantList &ligne : lignes.lignes)
      jeux.append(LireJeu(ligne));
  });
}

std::optional<QByteArray> HistoriqueBase::Csv(QString &erreur) {
  // Thirteen header fields, one for each column selected below.
  const QByteArray entete = "partie;date;temps;total;meilleur_possible;finie;jeu;tirage;mot;"
                            "points;plus_long_possible;code;partie_du_jour\r\n";
  return Consulter(erreur, entete, [](MoteurBase &base, QByteArray &csv) {
    // The LEFT JOIN on JEUX keeps a game with no rounds as one line whose round fields are empty,
    // since NULL turns into an empty string.
    const auto lignes = base.Lire(
        CodesPresents(base)
            ? QStringLiteral("SELECT P.ID, P.DATE, P.TEMPS, P.TOTAL, P.MEILLEUR, P.FINIE, "
                             "J.NUMERO, J.TIRAGE, J.MOT, J.POINTS, J.MEILLEUR, C.CODE, C.JOUR "
                             "FROM PARTIES P LEFT JOIN JEUX J ON J.PARTIE = P.ID LEFT JOIN "
                             "CODES_PARTIES C ON C.PARTIE = P.ID ORDER BY P.DATE, P.ID, J.NUMERO")
            : QStringLiteral("SELECT P.ID, P.DATE, P.TEMPS, P.TOTAL, P.MEILLEUR, P.FINIE, "
                             "J.NUMERO, J.TIRAGE, J.MOT, J.POINTS, J.MEILLEUR, NULL, NULL "
                             "FROM PARTIES P LEFT JOIN JEUX J ON J.PARTIE = P.ID "
                             "ORDER BY P.DATE, P.ID, J.NUMERO"));
    for (const QVariantList &ligne : lignes.lignes) {
      QByteArrayList champs;
      for (int c = 0; c < ligne.size(); ++c)
        champs << ChampCsv(c == 5 ? QString::fromLatin1(ligne.at(c).toLongLong() ? "oui" : "non")
                                  : ligne.at(c).toString());
      // Each line ends with CRLF, the header included.
      csv += champs.join(';') + "\r\n";
    }
  });
}
