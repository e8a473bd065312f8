#pragma once

class QAbstractButton;
class QWidget;

namespace korva::ui {

// F3 in edit clicks botao, the search button beside it (nothing while the
// button is disabled, or hidden when soVisivel); the key goes no further.
void ligaTeclaBusca(QWidget* edit, QAbstractButton* botao, bool soVisivel = false);

} // namespace korva::ui
