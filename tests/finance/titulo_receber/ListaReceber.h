#pragma once

// The receivable titles list as the menu opens it, its company chosen in the
// combo as a user chooses it.
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "support/UiDriver.h"
#include "ui/DBLookupComboBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace korva::test {

// By the keys: each move is the user's choice, as on the screen.
inline void escolheEmpresa(ui::DBLookupComboBox* c, double empresa)
{
    int alvo = -1;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toDouble() == empresa)
            alvo = i;
    ASSERT_GE(alvo, 0) << "company " << empresa << " not in the list";
    ASSERT_TRUE(c->isVisible() && c->isEnabled());
    c->setFocus();
    if (c->currentIndex() == alvo)
        UiDriver::press(alvo > 0 ? Qt::Key_Home : Qt::Key_End, c);
    UiDriver::press(Qt::Key_Home, c);
    for (int i = 0; i < alvo; ++i)
        UiDriver::press(Qt::Key_Down, c);
    EXPECT_EQ(c->currentIndex(), alvo);
    EXPECT_EQ(c->keyValue().toDouble(), empresa);
}

// The list shown on the company; F_Titulo_Receber_Novo names it, as the menu's does.
inline std::unique_ptr<TF_Titulo_Receber_Novo> abreListaReceber(double empresa)
{
    auto lista = std::make_unique<TF_Titulo_Receber_Novo>();
    F_Titulo_Receber_Novo = lista.get();
    lista->show();
    escolheEmpresa(lista->DBLookupComboBox1, empresa);
    return lista;
}

} // namespace korva::test
