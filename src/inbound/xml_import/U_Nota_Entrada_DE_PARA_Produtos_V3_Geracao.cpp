// The mapping engine's ties to the generation it maps: the current screen's
// own row, the refusal in the generation's form, and the category exit of the
// older screens (the first registered category fixes the mapping).
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "framework/NumEdit.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QLabel>

#include <stdexcept>

namespace korva {

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(QWidget* parent)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(parent, xml_import::GeracaoAtual())
{
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::recusa(const QString& textoExcecao, const QString& textoCaixa,
                                                      ui::MsgType tipo, const QString& titulo)
{
    if (!geracao.recusaEmCaixa)
        throw std::runtime_error(textoExcecao.toStdString());
    ui::Dialogs::instance().message(textoCaixa, tipo, ui::Ok, titulo);
    ui::Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::saidaCategoriaFixa()
{
    const QString texto = edt_CategoriaEntrada->text().remove(QLatin1Char('.'));
    lblCategoria->setText(BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("SEQUENCIAL_CATEGORIA"), QString(), texto)
                              .toString());
    if (edt_CategoriaEntrada->Value() > 0) {
        // Once mapped, another category is not looked up: its label and a
        // CT-e's titles follow it, the mapping stays.
        if (old_Categoria == 0) {
            const double categoria = TextoParaValor(texto, 0);
            q_CategoriaEntrada->close();
            q_CategoriaEntrada->paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).setAsFloat(categoria);
            q_CategoriaEntrada->open();
            if (q_CategoriaEntrada->isEmpty()) {
                ui::Dialogs::instance().message(nNF + QString::fromUtf8(" - Categoria de entrada não cadastrada"),
                                                ui::MsgType::Information, ui::Ok,
                                                QString::fromUtf8(".:: Informação ::."));
                edt_CategoriaEntrada->setFocus();
                ui::Abort();
            }
            setSeqCategoriaEntrada(categoria);
            old_Categoria = categoria;
            buscaDeParaCategoria();
            carregaOrdensCompraSelecionadas();
        }
        geraTitulosAutomaticos();
    }
    edt_CategoriaEntradaChange(edt_CategoriaEntrada);
    HabilitaDesabilitaColunasImpostoAuto();
}

} // namespace korva
