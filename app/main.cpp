#include "app/Assemblage.h"
#include "data/OuvertureBase.h"
#include "platform/PlateformeQt.h"
#include "rules/Mesures.h"
#include "windows/Depart.h"
#include "windows/FenetreAide.h"

#include "Installation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QTimer>
#include <QTranslator>
#include <future>
#include <memory>
#include <thread>

int main(int argc, char **argv) {
  Mesurer("main");
  QApplication application(argc, argv);
  // Taking the single-copy lock writes a file and waits for the disk; then
  // opening the game database (and, installed, making or renewing the
  // player's copy): both run on the other core while the window is built.
  // Begun before the application object, they slowed its making more than
  // they gained. A second copy touches nothing: it only says that the first
  // one runs.
  std::unique_ptr<QLockFile> exemplaire;
  std::promise<bool> seul;
  std::thread verrou([&exemplaire, &seul] {
    exemplaire = PlateformeQt::PrendreExemplaire();
    seul.set_value(exemplaire->isLocked());
  });
  OuvertureBase ouverture =
      OuvertureBase::Lancer(PlateformeQt::Programme(), PlateformeQt::DonneesJoueur(),
                            PlateformeQt::ReglagesJoueur(), seul.get_future().share());
  // The desktop matches the window to its entry, and so to its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(Installation::Id));
  Mesurer("application");
  // Qt's own words (a text field's menu, the boxes' buttons) in French too.
  QTranslator traduction;
  if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    application.installTranslator(&traduction);
  // One help window, brought back rather than opened twice.
  std::unique_ptr<FenetreAide> aide;
  verrou.join();
  PlateformeQt plateforme(
      [&aide](QWidget *, const QString &fichier) {
        if (!aide)
          aide = std::make_unique<FenetreAide>();
        aide->Ouvrir(fichier);
      },
      std::move(exemplaire));
  Assemblage jeu(plateforme, std::move(ouverture));
  Depart &depart = jeu.Fenetre();
  Mesurer("fenetre");
  if (!jeu.Charger())
    return jeu.CodeSortie();
  Mesurer("chargement");
  depart.showMaximized();
  QTimer::singleShot(0, [] { Mesurer("pret"); });
  // The sound player comes on the other core once the window is up; a sound
  // asked for before waits for it.
  QTimer::singleShot(0, &depart, [&plateforme] { plateforme.PrechargerSon(); });
  // The longest words of each draw come from an index built on the other
  // core once the window is up.
  QTimer::singleShot(0, &jeu, &Assemblage::PreparerSolveur);
  return application.exec();
}
