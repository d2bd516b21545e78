/*
 * Shows a message box request as a QMessageBox and turns the button pressed into an Answer.
 * ChoicesOf gives the buttons with their answers, and that one list sets the buttons, the default
 * and the escape button and then translates the result. Its last entry also answers when no button
 * was pressed, so the list must never be empty.
 */
#include "platform/qt_message_box.h"

#include <QMessageBox>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace quivane::platform {

namespace {

QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::None:
      return QMessageBox::NoIcon;
    case Icon::Stop:
      return QMessageBox::Critical;
    case Icon::Exclamation:
      return QMessageBox::Warning;
  }
  return QMessageBox::NoIcon;
}

struct Choice {
  QMessageBox::StandardButton button;
  Answer answer;
};

// In the order shown; the last is the escape answer.
std::vector<Choice> ChoicesOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel:
      return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::RetryCancel:
      return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
      return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
  }
  return {{QMessageBox::Ok, Answer::Ok}};
}

}  // namespace

Answer ShowQtMessageBox(const MessageBoxRequest& request, QWidget* owner) {
  // On the heap: the messages it pumps may destroy its owner, and the owner's children with it.
  QPointer<QMessageBox> box = new QMessageBox(owner);
  box->setWindowTitle(QString::fromStdString(request.caption));
  box->setText(QString::fromStdString(request.text));
  box->setIcon(QtIcon(request.icon));
  const std::vector<Choice> choices = ChoicesOf(request.buttons);
  QMessageBox::StandardButtons all;
  for (const Choice& c : choices) all |= c.button;
  box->setStandardButtons(all);
  // The index is clamped to the list: with two buttons, 5 becomes 1 and -1 becomes 0.
  const std::size_t preferred = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(request.defaultButton, 0)), choices.size() - 1);
  box->setDefaultButton(choices[preferred].button);
  box->setEscapeButton(choices.back().button);
  const int result = box->exec();
  // The pointer is null once the owner has deleted the box, so there is nothing left to read or
  // delete.
  if (!box) return choices.back().answer;
  delete box;
  // exec returns the value of the standard button pressed; a result that matches none falls
  // through to the escape answer.
  for (const Choice& c : choices)
    if (result == c.button) return c.answer;
  return choices.back().answer;
}

}  // namespace quivane::platform
