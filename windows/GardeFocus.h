#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Controls the keyboard's focus goes to only when the player puts it there,
// by Tab or a click: not when a box closes and the window, back in front,
// gives its focus to the first control it finds. Such a control acts on
// Return, which the player may press again as the box goes.
class GardeFocus : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;

  void Surveiller(QWidget *controle);

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  // The control the player chose, which gets the focus back with its window.
  QPointer<QWidget> m_choisi;
};
