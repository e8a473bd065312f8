/*
 * Makes F3 in an edit press a button, through an event filter installed on the edit. The filter is
 * the edit's child and is deleted with it, while the button is held by a QPointer and may go
 * first; F3 then passes through as an ordinary key.
 */
#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace korva::ui {

namespace {

class TeclaBusca : public QObject {
public:
    TeclaBusca(QWidget* edit, QAbstractButton* botao, bool soVisivel) : QObject(edit), m_botao(botao), m_soVisivel(soVisivel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 && m_botao) {
            if (!m_soVisivel || m_botao->isVisible())
                m_botao->click();
            // The key is consumed even when the click was held back for a hidden button.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> m_botao;
    bool m_soVisivel;
};

} // namespace

void ligaTeclaBusca(QWidget* edit, QAbstractButton* botao, bool soVisivel)
{
    edit->installEventFilter(new TeclaBusca(edit, botao, soVisivel));
}

} // namespace korva::ui
