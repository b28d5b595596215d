#include "rules/CodePartie.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// What each use of a code mixes into its seed, so that the draws, the
// opponent and the days never share one. These values, the mixing and the
// alphabet are what a code means: changing any of them changes every game.
constexpr quint64 SelTirage = 0x566f636164697831; // "Vocadix1"
constexpr quint64 SelAdversaire = 0x4164766572736169;
constexpr quint64 SelJour = 0x4a6f75726e656531;

// SplitMix64's step and finaliser.
constexpr quint64 Or = 0x9e3779b97f4a7c15;
quint64 Melanger(quint64 z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

constexpr int ChiffresValeur = CodePartie::Longueur - 1;

// The check character: odd weights, prime to 32, so that any one character
// changed changes it.
int Controle(const int (&chiffres)[ChiffresValeur]) {
  int somme = 0;
  for (int i = 0; i < ChiffresValeur; ++i)
    somme += (2 * i + 1) * chiffres[i];
  return somme % 32;
}

// The value of a character typed, -1 for one that is in no code.
int ValeurDe(QChar c) {
  const char16_t u = QChar::toUpper(c.unicode());
  if (u == u'O')
    return 0;
  if (u == u'I' || u == u'L')
    return 1;
  if (u > 0x7f)
    return -1;
  const char *trouve = std::char_traits<char>::find(CodePartie::Alphabet, 32, char(u));
  return trouve ? int(trouve - CodePartie::Alphabet) : -1;
}

bool Separateur(QChar c) {
  return c.isSpace() || c == u'-' || c == u'.' || c == u'\u2010' || c == u'\u2011' ||
         c == u'\u2013' || c == u'\u2212';
}

} // namespace

double FluxTirage::Suivant() {
  m_etat += Or;
  return std::ldexp(double(Melanger(m_etat) >> 11), -53);
}

std::optional<CodePartie> CodePartie::Lire(const QString &texte, QString &erreur) {
  QString caracteres;
  for (const QChar c : texte)
    if (!Separateur(c))
      caracteres += c;
  if (caracteres.isEmpty()) {
    erreur = QStringLiteral("Tapez le code de la partie : huit chiffres ou lettres, comme "
                            "K7QM-3XPZ.");
    return std::nullopt;
  }
  for (const QChar c : std::as_const(caracteres))
    if (ValeurDe(c) < 0) {
      erreur = QStringLiteral("« %1 » ne figure dans aucun code : un code n'a que des chiffres "
                              "et des lettres, sans U ni accents.")
                   .arg(c);
      return std::nullopt;
    }
  if (caracteres.size() != Longueur) {
    erreur = QStringLiteral("Un code a huit caractères ; celui-ci en a %1.").arg(caracteres.size());
    return std::nullopt;
  }
  int chiffres[ChiffresValeur];
  quint64 valeur = 0;
  for (int i = 0; i < ChiffresValeur; ++i) {
    chiffres[i] = ValeurDe(caracteres.at(i));
    valeur = valeur * 32 + quint64(chiffres[i]);
  }
  if (ValeurDe(caracteres.at(ChiffresValeur)) != Controle(chiffres)) {
    erreur = QStringLiteral("Ce code n'existe pas : un caractère a dû être mal recopié.");
    return std::nullopt;
  }
  return CodePartie(valeur);
}

CodePartie CodePartie::AuHasard(const std::function<double()> &aleatoire) {
  quint64 valeur = 0;
  for (int i = 0; i < ChiffresValeur; ++i)
    valeur = valeur * 32 + quint64(std::clamp(int(std::floor(aleatoire() * 32)), 0, 31));
  return CodePartie(valeur);
}

CodePartie CodePartie::DuJour(const QDate &jour) {
  return CodePartie(Melanger(SelJour ^ quint64(jour.toJulianDay())));
}

QDate CodePartie::Jour(const QDateTime &instant, const QTimeZone &zone) {
  return instant.toTimeZone(zone).date();
}

QString CodePartie::Texte() const {
  int chiffres[ChiffresValeur];
  quint64 reste = m_valeur;
  for (int i = ChiffresValeur - 1; i >= 0; --i) {
    chiffres[i] = int(reste % 32);
    reste /= 32;
  }
  QString texte;
  for (const int chiffre : chiffres)
    texte += QLatin1Char(Alphabet[chiffre]);
  return texte + QLatin1Char(Alphabet[Controle(chiffres)]);
}

QString CodePartie::TexteLisible() const {
  const QString texte = Texte();
  return texte.left(4) + u'-' + texte.mid(4);
}

QString CodePartie::TexteEpele() const {
  const QString texte = Texte();
  QString epele;
  for (int i = 0; i < texte.size(); ++i) {
    if (i > 0)
      epele += i == 4 ? QStringLiteral(", ") : QStringLiteral(" ");
    epele += texte.at(i);
  }
  return epele;
}

FluxTirage CodePartie::Flux(int jeu, Tirage::Sorte sorte) const {
  const quint64 graine =
      m_valeur << 8 | quint64(jeu) << 1 | quint64(sorte == Tirage::Sorte::Voyelle ? 1 : 0);
  return FluxTirage(Melanger(SelTirage ^ graine));
}

quint64 CodePartie::GraineAdversaire() const {
  return Melanger(SelAdversaire ^ m_valeur);
}
