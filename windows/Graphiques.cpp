/*
 * Hands a chart's description to a drawing function and returns the widget it makes. A function
 * registered through Inscrire is always tried first. Only when none is registered does Dessiner
 * search for the module and resolve its exported function. That search happens on the first such
 * call only; its result and any reason for failure are kept for every later call. When no function
 * is found, the caller gets a wrapped, centred label carrying that reason instead of a chart.
 */
#include "windows/Graphiques.h"

#include "platform/PlateformeQt.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>

namespace {

Graphiques::Dessinateur &Inscrit() {
  static Graphiques::Dessinateur dessinateur = nullptr;
  return dessinateur;
}

// Loaded once, and kept to the end: its charts may outlive their window by
// a little.
Graphiques::Dessinateur Charger(QString &panne) {
  static QString pourquoi;
  // The lambda runs once, so a failed search is never retried, and `pourquoi` keeps its reason for
  // later calls.
  static const Graphiques::Dessinateur dessinateur = []() -> Graphiques::Dessinateur {
    const QString nom = QString::fromLatin1(Graphiques::NomModule);
    // Only the first folder that holds a file with this name is tried; if loading fails there, the
    // search does not go on to the next folder.
    for (const QString &dossier : PlateformeQt::DossiersModules()) {
      const QString chemin = QDir(dossier).filePath(nom);
      if (!QFileInfo(chemin).isFile())
        continue;
      static QLibrary module;
      module.setFileName(chemin);
      if (!module.load()) {
        pourquoi = QStringLiteral("le module %1 n'a pas pu être chargé (%2)")
                       .arg(nom, module.errorString());
        return nullptr;
      }
      if (const auto trouve =
              reinterpret_cast<Graphiques::Dessinateur>(module.resolve(Graphiques::NomDessinateur)))
        return trouve;
      pourquoi = QStringLiteral("le module %1 n'est pas celui du jeu").arg(nom);
      return nullptr;
    }
    pourquoi = QStringLiteral("le module %1 est introuvable").arg(nom);
    return nullptr;
  }();
  panne = pourquoi;
  return dessinateur;
}

} // namespace

void Graphiques::Inscrire(Dessinateur dessinateur) {
  Inscrit() = dessinateur;
}

QWidget *Graphiques::Dessiner(const Description &description) {
  QString panne;
  // A registered function wins. Charger runs only when none is registered, and only then can
  // `panne` be filled.
  if (const Dessinateur dessinateur = Inscrit() ? Inscrit() : Charger(panne))
    return dessinateur(description);
  qWarning("Vocadix : pas de graphique, %s", qPrintable(panne));
  auto *avis = new QLabel(QStringLiteral("Graphique indisponible\u00a0: %1. Les mêmes chiffres "
                                         "sont écrits ci-dessous.")
                              .arg(panne));
  avis->setWordWrap(true);
  avis->setAlignment(Qt::AlignCenter);
  return avis;
}
