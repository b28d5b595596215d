/*
 * Builds a hidden warning label in the band below the game. It registers with Bruitage a handler
 * that writes the failure's cause into the label and shows it; Partager resizes the band.
 */
#include "windows/AvisSon.h"

#include "platform/Bruitage.h"
#include "windows/Couleurs.h"
#include "windows/Disposition.h"

#include <QLabel>
#include <QPointer>

AvisSon::AvisSon(QWidget &surface, Bruitage &bruitage) : QObject(&surface) {
  m_avis = Disposition::Etiquette(&surface, QStringLiteral("AvisSon"), 120, 7680, 11775, 600);
  m_avis->setFont(Disposition::Police(9.75, false));
  m_avis->setWordWrap(true);
  Disposition::Colorer(m_avis, Couleurs::RougeFonce, Couleurs::GrisClair);
  m_avis->hide();
  // The sounds outlive the window.
  bruitage.SignalerPanne([avis = QPointer<QLabel>(m_avis)](const QString &cause) {
    // The QPointer goes null once the label is destroyed, so a failure reported after the window
    // is gone does nothing.
    if (!avis)
      return;
    avis->setText(QStringLiteral("Son indisponible : %1. Le jeu continue sans son ; voir "
                                 "l'aide (F1).")
                      .arg(cause));
    avis->show();
  });
}

void AvisSon::Partager(bool moitie) {
  Disposition::Placer(m_avis, 120, 7680, moitie ? 6120 : 11775, moitie ? 900 : 600);
}
