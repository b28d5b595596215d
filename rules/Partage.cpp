/*
 * Builds the text a player may share of a finished game without its letters. Each round gets a
 * sign from its points against the best its draw allowed, and the ten signs follow the round
 * order. The title names the game by its day when it has a valid one, else by its code, and the
 * total carries a percentage of the best possible and a note on any round time but 45 seconds. The
 * spoken version reuses the same text and replaces the signs with their counts in words.
 */
#include "rules/Partage.h"

#include "rules/Statistiques.h"

#include <QLocale>
#include <array>

// When the best is unknown, a scoring round counts as shorter; with 6 points and a best of 7 it is
// PlusCourt, and with 7 it is Meilleur.
Partage::Signe Partage::SigneDe(const JeuJoue &jeu) {
  // A draw that allowed no word leaves the round empty, as the player did.
  if (jeu.points <= 0)
    return Signe::Aucun;
  return jeu.meilleur && jeu.points >= *jeu.meilleur ? Signe::Meilleur : Signe::PlusCourt;
}

QChar Partage::Caractere(Signe signe) {
  switch (signe) {
  case Signe::Meilleur:
    return QChar(0x25cf); // ●
  case Signe::PlusCourt:
    return QChar(0x25d0); // ◐
  case Signe::Aucun:
    break;
  }
  return QChar(0x25cb); // ○
}

// Rounds numbered outside 1 to 10 are skipped, and a repeated number keeps its last round; a round
// never played stays Aucun.
QString Partage::Signes(const PartieJouee &partie) {
  std::array<Signe, 10> signes;
  signes.fill(Signe::Aucun);
  for (const JeuJoue &jeu : partie.jeux)
    if (jeu.numero >= 1 && jeu.numero <= 10)
      signes[std::size_t(jeu.numero - 1)] = SigneDe(jeu);
  QString texte;
  for (const Signe signe : signes)
    texte += Caractere(signe);
  return texte;
}

QString Partage::Date(const QDate &jour) {
  static const QLocale francais(QLocale::French, QLocale::France);
  const QString reste = francais.toString(jour, QStringLiteral("MMMM yyyy"));
  // Only the first of the month is written "1er"; other days keep their plain number.
  return (jour.day() == 1 ? QStringLiteral("1er") : QString::number(jour.day())) + u' ' + reste;
}

QString Partage::CodeMontre(const CodePartie &code, const std::optional<QDate> &jour) {
  return (jour ? QStringLiteral("Partie du jour : %1") : QStringLiteral("Code de la partie : %1"))
      .arg(code.TexteLisible());
}

QString Partage::CodeDit(const CodePartie &code, const std::optional<QDate> &jour) {
  if (jour)
    return QStringLiteral("Partie du jour du %1, code %2").arg(Date(*jour), code.TexteEpele());
  return QStringLiteral("Code de la partie : %1").arg(code.TexteEpele());
}

QString Partage::CodeHistorique(const QString &code, bool duJour) {
  const std::optional<CodePartie> lu = CodePartie::Relire(code);
  // A code that cannot be read back gives an empty cell.
  if (!lu)
    return {};
  return duJour ? QStringLiteral("%1, du jour").arg(lu->TexteLisible()) : lu->TexteLisible();
}

QString Partage::Intitule(const PartieJouee &partie) {
  if (partie.jour && partie.jour->isValid())
    return QStringLiteral("Partie du jour du %1%2")
        .arg(Date(*partie.jour), partie.rejouee ? QStringLiteral(", rejouée") : QString());
  const std::optional<CodePartie> lu = CodePartie::Relire(partie.code);
  // An unreadable code is shown as stored, so the title is never empty.
  return QStringLiteral("Partie %1").arg(lu ? lu->TexteLisible() : partie.code);
}

bool Partage::Partageable(const ResumePartie &resume) {
  return resume.finie && !resume.code.isEmpty();
}

PartieJouee Partage::Partie(const ResumePartie &resume, const QList<JeuJoue> &jeux) {
  PartieJouee partie;
  partie.debut = resume.debut;
  partie.temps = resume.temps;
  partie.total = resume.total;
  partie.meilleur = resume.meilleur;
  partie.finie = resume.finie;
  partie.jeux = jeux;
  partie.code = resume.code;
  partie.jour = resume.jour;
  // A game with a day that the history does not count as that day's is marked replayed.
  partie.rejouee = resume.jour && !resume.duJour;
  return partie;
}

QString Partage::Texte(const PartieJouee &partie) {
  QString titre = Intitule(partie);
  // Lowercased to follow "Vocadix, "; Intitule never returns an empty string, so index 0 exists.
  titre[0] = titre[0].toLower();
  const std::optional<CodePartie> code = CodePartie::Relire(partie.code);
  if (partie.jour && partie.jour->isValid() && code)
    titre += QStringLiteral(" (%1)").arg(code->TexteLisible());
  QString total = QStringLiteral("%1 points").arg(partie.total);
  // A best of zero or less adds no ratio, which keeps the division from dividing by zero; 52 of 61
  // passes about 85.2.
  if (partie.meilleur && *partie.meilleur > 0)
    total += QStringLiteral(" sur %1 possibles (%2)")
                 .arg(*partie.meilleur)
                 .arg(Statistiques::Pourcentage(100.0 * partie.total / *partie.meilleur));
  // 0 means no time limit; 45, the normal time, adds nothing.
  if (partie.temps == 0)
    total += QStringLiteral(", sans limite de temps");
  else if (partie.temps != 45)
    total += QStringLiteral(", en %1 secondes par jeu").arg(partie.temps);
  return QStringLiteral("Vocadix, %1\n%2\n%3").arg(titre, total, Signes(partie));
}

QString Partage::TexteDit(const PartieJouee &partie) {
  const QString texte = Texte(partie);
  const QString signes = Signes(partie);
  const auto compte = [&signes](Signe signe) { return int(signes.count(Caractere(signe))); };
  const auto jeux = [](int n) {
    // 0 gives "aucun", 1 gives "1 jeu", 3 gives "3 jeux".
    return n == 0 ? QStringLiteral("aucun")
                  : QStringLiteral("%1 jeu%2").arg(n).arg(n > 1 ? "x" : "");
  };
  // Only the title and total lines are kept; the line of signs is replaced by the counts.
  const QStringList lignes = texte.split(u'\n');
  return QStringLiteral("%1. %2. %3 au plus long mot, %4 à un mot plus court, %5 sans mot.")
      .arg(lignes.value(0), lignes.value(1), jeux(compte(Signe::Meilleur)),
           jeux(compte(Signe::PlusCourt)), jeux(compte(Signe::Aucun)));
}
