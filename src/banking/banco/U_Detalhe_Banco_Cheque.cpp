/*
 * Describes the printed elements of a cheque in one table and edits the place of one of them.
 * PosicoesCheque gives, for each element, the dialog's name, the button on the drawing and the two
 * columns of the bank row; a single dialog class builds itself from such an entry. The edits are
 * bound straight to the bank's data source, so the dialog has no save step of its own. The ending
 * of the entry's name decides on the extra controls and the first focus.
 */
#include "banking/banco/U_Detalhe_Banco_Cheque.h"

#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/FocusTracker.h"

#include <QFormLayout>
#include <QIntValidator>

namespace korva {

// Hands out one static table. Dialogs keep references to its entries, so it must not be copied to
// a short-lived vector and used from there.
const std::vector<PosicaoCheque>& PosicoesCheque()
{
    // The closing numbers are row, column and width on the drawing: the date has 4, 1, 1 and the
    // year 4, 2, 1, so the year stands right beside it. The & in a caption marks the shortcut
    // letter, a different one in each of the seven; keep new captions distinct too.
    static const std::vector<PosicaoCheque> p = {
        {"F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "&R$ 1.234,78", "btnValor", "LINHA_VALOR", "COLUNA_VALOR",
         0, 3, 1},
        {"F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...",
         "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", "btnExtenso1", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", 1,
         1, 3},
        {"F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "&Oito Centavos)***********************",
         "btnExtenso2", "LINHA_EXTENSO2", "COLUNA_EXTENSO2", 2, 0, 4},
        {"F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "No&me da Empresa", "btnNominal", "LINHA_NOMINAL",
         "COLUNA_NOMINAL", 3, 1, 3},
        {"F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "C&idade, Dia de Mês ", "btnData", "LINHA_DATA",
         "COLUNA_DATA", 4, 1, 1},
        {"F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "&Ano", "btnAno", "LINHA_ANO", "COLUNA_ANO", 4, 2, 1},
        {"F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "&Vencimento", "btnVencimento", "LINHA_VENCIMENTO",
         "COLUNA_VENCIMENTO", 0, 0, 1},
    };
    return p;
}

// m_posicao is a reference and FormShow reads it later, so Posicao has to outlive the dialog; a
// temporary will not do.
TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(QWidget* parent, const PosicaoCheque& Posicao, ui::DataSource* DS_Banco)
    : TF_Single_Form(parent), m_posicao(Posicao)
{
    setObjectName(QString::fromLatin1(Posicao.nome));
    setWindowTitle(QString::fromUtf8(Posicao.legenda));
    auto* corpo = new QWidget(this);
    auto* f = new QFormLayout(corpo);
    const auto edit = [&](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(DS_Banco);
        e->setDataField(QString::fromLatin1(campo));
        e->setValidator(new QIntValidator(0, 9999, e));
        e->setFixedWidth(70);
        return e;
    };
    edtLinha = edit("edtLinha", Posicao.linha);
    edtColuna = edit("edtColuna", Posicao.coluna);
    f->addRow(QStringLiteral("Linha"), edtLinha);
    f->addRow(QStringLiteral("Coluna"), edtColuna);
    const QString nome = QString::fromLatin1(Posicao.nome);
    // The extra controls hang on the name's ending. Renaming an entry of the table would silently
    // drop them.
    if (nome.endsWith(QLatin1String("_Ano"))) {
        auto* casas = new ui::DBRadioGroup(QStringLiteral("Qtd. Caracteres"), corpo);
        casas->setObjectName(QStringLiteral("rgQtdCaracteres"));
        casas->setItems({QStringLiteral("4 - AAAA"), QStringLiteral("2 - AA")});
        // Matched to the items by position: "4 - AAAA" stores 4 and "2 - AA" stores 2, so both
        // lists must keep the same order.
        casas->setValues({QStringLiteral("4"), QStringLiteral("2")});
        casas->setColumns(2);
        casas->setDataSource(DS_Banco);
        casas->setDataField(QStringLiteral("ANO_QUANTIDADE_CASAS"));
        f->addRow(QString(), casas);
    }
    if (nome.endsWith(QLatin1String("_Vencimento"))) {
        auto* descricao = new ui::DBEdit(corpo);
        descricao->setObjectName(QStringLiteral("edtDescricao"));
        descricao->setDataSource(DS_Banco);
        descricao->setDataField(QStringLiteral("DESCRICAO_VENCIMENTO"));
        descricao->setMaxLength(30);
        f->addRow(QStringLiteral("Descrição"), descricao);
    }
    mainLayout()->addWidget(corpo, 1);
    resize(300, 160);
}

void TF_Detalhe_Banco_Cheque::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // The due date dialog is left with the focus the base form gives it; the others start at the
    // line number.
    if (!QString::fromLatin1(m_posicao.nome).endsWith(QLatin1String("_Vencimento")))
        ui::setActiveControl(this, edtLinha);
}

// What is still being typed reaches the bank row before the dialog goes.
void TF_Detalhe_Banco_Cheque::B_SairClick(QObject* Sender)
{
    ui::setActiveControl(this, nullptr);
    TF_Single_Form::B_SairClick(Sender);
}

} // namespace korva
