#pragma once

#include "db/Params.h"
#include "db/Query.h"
#include "framework/C_DetailGrid5.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class QFrame;
class QLabel;

namespace korva {

namespace ui {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class SpeedButton;
}
class TF_LiberacaoPreco;

// What the order header hands over to release one line's price.
struct TLiberacaoTelaPedido {
    double CODIGO_CLIENTE = 0;
    double CODIGO_EMPRESA = 0;
    double CODIGO_REPRESENTANTE = 0;
    double SEQUENCIAL_TABELA_PRECO = 0;
    double NUMERO_TABELA = 0;
    double CODIGO_PRODUTO = 0;
    double PRECO_ANTERIOR = 0;
    double PRECO_LIBERADO = 0;
    QDateTime DATA;
    double COMISSAO = 0;
    double ALTERA_COMISSAO = 0;
    double PRECO_CUSTO_ANTERIOR = 0;
    double PRECO_CUSTO_LIBERADO = 0;
    double ALTERA_PRECO_CUSTO = 0;
    double VENDA_LIBERADA = 0;
    double LIBERADO_PRECO_FORA_ALCADA = 0;
    double PESO_MINIMO_LIBERACAO = 0;
    double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
    QString CODIGO_CONDICAO_PAGAMENTO;
    double SEQUENCIAL_ITEM_PEDIDO = 0;
};

// One price release, on the current row of the release list's MainTable:
// the exits look names and keys up, suggest a table and a condition,
// compute the table price and warn outside the user's bands.
class TF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Owned by the release list, whose MainTable it edits.
    explicit TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco* lista);
    ~TF_LiberacaoPrecoDetalhe() override;

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    ui::DBEdit* DBEdit3;
    ui::DBEdit* DBText3;
    ui::SpeedButton* SpeedButton2;
    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBText1;
    ui::SpeedButton* SpeedButton8;
    ui::DBEdit* DBEdit5;
    ui::DBEdit* DBText5;
    ui::SpeedButton* SpeedButton3;
    ui::DBEdit* DBEdit6;
    ui::DBEdit* DBText6;
    ui::SpeedButton* SpeedButton4;
    ui::DBEdit* DBEdit2;
    ui::DBEdit* DBText2;
    ui::SpeedButton* SpeedButton1;
    ui::DBDateEdit* AdrockDBDateTimeEdit1;
    ui::DBCheckBox* ckhLiberarRede;
    ui::DBEdit* DBEdit9;
    ui::DBEdit* DBText4;
    QLabel* Label6;
    ui::DBEdit* DBEdit4;
    ui::DBEdit* DBEdit7;
    ui::DBCheckBox* AdrockDBCheckBox1;
    ui::DBEdit* DBText7;
    ui::DBEdit* DBText8;
    ui::DBEdit* DBEdit8;
    ui::DBCheckBox* cxDBCheckBox1;
    ui::DBCheckBox* DBChk_VendaLiberada;
    db::Query Q_Entidade;

    bool Ativo = false;
    // Length 1 while the order header drives the screen.
    QVector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void DBEdit3Exit();
    void DBEdit1Exit();
    void DBEdit5Exit();
    void DBEdit6Exit();
    void DBEdit2Exit();
    void AdrockDBDateTimeEdit1Exit();
    void DBEdit9Exit();
    void DBEdit4Exit();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton8Click();
    void AdrockDBCheckBox1Click();
    void cxDBCheckBox1Click();
    void CarregaLiberacaoTelaPedido();
    void SugereTabelaCondicao();
    void SugereTabelaPreco();
    void SugereCondicaoPagamento();
    void AtivaCondicao(bool Ativa);
    void AjustaVariacaoUnidade(bool Varia);

private:
    db::Dataset& registro() const;
    db::Field& campo(const char* nome) const;
    bool editando() const;
    bool inserindo() const;
    bool descentralizada() const;
    // A refused value: the message, the focus back on its edit, the cancel.
    [[noreturn]] void recusa(ui::DBEdit* e, const QString& texto, bool erro = false);
    // The party exits share their look-ups: representative or customer.
    void saiParte(ui::DBEdit* e, const char* campoEntidade, const char* tabela, const char* chave,
                  const char* nome, const char* naoCadastrado, const char* inativo, bool zeroProcura);
    void pesquisa(ui::DBEdit* e, const QString& sql, int resultado, int coluna, int operador, const char* campo,
                  void (TF_LiberacaoPrecoDetalhe::*saida)(), const db::Params& valores = {});
    void ajustaEdicao(ui::DBCheckBox* marca, ui::DBEdit* e, const char* campoValor);
    TF_LiberacaoPreco* m_lista;
    bool m_carregando = false;
};

extern TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe;

} // namespace korva
