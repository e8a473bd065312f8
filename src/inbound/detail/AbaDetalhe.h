#pragma once

#include <QKeyCombination>

#include <initializer_list>

class QAction;
class QHBoxLayout;
class QMenu;
class QWidget;

namespace korva {

namespace ui {
class DBGrid;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

namespace nota_entrada {

// The header saved before a tab's line is written, so the line takes the
// invoice's key; with Sempre a header only being read is put into edit and
// saved too. It is left in edit.
void GravaCabecalhoAntes(TF_Nota_Entrada_Detalhe_Novo& Detalhe, bool Sempre);

// A button of a tab's panel, its hint its caption unless Dica is given.
ui::SpeedButton* BotaoDaAba(QWidget* Painel, const char* Nome, const char* Texto, const char* Dica = nullptr);

// A tab's grid with its three record buttons stacked beside it ("Adiciona
// registro ", "Modifica registro ", "Exclui registro "), named by Nomes and
// given back in Botoes in that order; the row is for the tab's layout.
QHBoxLayout* GradeComBotoes(QWidget* Pai, QWidget* Grade, std::initializer_list<const char*> Nomes,
                            std::initializer_list<ui::SpeedButton**> Botoes);

struct ItemMenu {
    const char* nome;
    const char* texto;
    QKeyCombination atalho;
};
// The grid's popup menu (the right button opens it) with the items in order;
// their actions in the same order into Acoes.
QMenu* MenuDaGrade(ui::DBGrid* Grade, std::initializer_list<ItemMenu> Itens, std::initializer_list<QAction**> Acoes);

} // namespace nota_entrada
} // namespace korva
