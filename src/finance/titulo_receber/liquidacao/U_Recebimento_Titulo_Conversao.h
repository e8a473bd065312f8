#pragma once

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"

#include <QString>

class QLabel;

namespace korva {

namespace db {
class Query;
class Session;
}
namespace ui {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DataSource;
class SpeedButton;
}

class TF_Recebimento_Titulo;

// One new title of a conversion, bound to the conversion's new-title list;
// saved into KORVA_FIN.TITULO_RECEBER and committed at once.
class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo* Tela, db::Query* Destino, ui::DataSource* DS,
                                            QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Conversao_Detalhe() override;

    int plano_contas_unificado = 0;
    ui::DBEdit* DBEdit_Local;       // CODIGO_EMPRESA_LOCAL
    ui::SpeedButton* b_local;
    ui::DBEdit* DBEdit_NomeLocal;   // RAZAO_SOCIAL_EMPRESA_ORIGEM
    ui::DBEdit* DBEdit_Empresa;     // CODIGO_EMPRESA
    ui::SpeedButton* b_empresa;
    QLabel* Label_Empresa;
    ui::DBEdit* DBEdit_Numero;      // NUMERO_TITULO
    ui::DBEdit* DBEdit_Chave;       // SEQUENCIAL_TITULO_RECEBER
    ui::DBEdit* DBEdit_Cliente;     // CODIGO_CLIENTE
    QLabel* Label_Cliente;
    ui::DBEdit* DBEdit_Especie;     // CODIGO_ESPECIE
    ui::SpeedButton* b_especie;
    ui::DBEdit* DBEdit_DescEspecie; // DESCRICAO_ESPECIE_TITULO
    ui::DBEdit* DBEdit_Agente;      // CODIGO_REPRESENTANTE
    ui::SpeedButton* b_agente;
    ui::DBEdit* DBEdit_NomeAgente;  // RAZAO_SOCIAL_REPRESENTANTE
    QLabel* Label_Empenho;
    ui::DBEdit* DBEdit_Empenho;     // CODIGO_EMPENHO
    ui::SpeedButton* b_empenho;
    ui::DBEdit* DBEdit_DescEmpenho; // DESCRICAO_EMPENHO
    ui::DBEdit* DBEdit_Cobranca;    // ID_ESPECIE_COBRANCA
    ui::SpeedButton* b_cobranca;
    ui::DBEdit* DBEdit_DescCobranca; // DESCRICAO_ESPECIE_COBRANCA
    ui::DBEdit* DBEdit_Banco;       // CODIGO_BANCO
    ui::SpeedButton* b_banco;
    QLabel* Label_Banco;
    ui::DBEdit* DBEdit_Moeda;       // CODIGO_INDICE
    ui::SpeedButton* b_moeda;
    ui::DBEdit* DBEdit_DescMoeda;   // DESCRICAO_INDICE
    ui::DBDateEdit* DBDateEdit_Emissao;
    ui::DBDateEdit* DBDateEdit_VencOriginal;
    ui::DBDateEdit* DBDateEdit_Vencimento;
    ui::DBEdit* DBEdit_Valor;
    ui::DBEdit* DBEdit_Multa;
    ui::DBEdit* DBEdit_Mora;
    ui::DBEdit* DBEdit_Despesas;
    ui::DBEdit* DBEdit_Desconto;
    ui::DBDateEdit* DBDateEdit_Desconto;
    ui::DBEdit* DBEdit_NumeroBanco; // NUMERO_TITULO_BANCO
    ui::DBEdit* DBEdit_Observacao;  // OBSERVACAO

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void LocalExit(QObject* Sender);
    void EmpresaExit(QObject* Sender);
    void EspecieExit(QObject* Sender);
    void AgenteExit(QObject* Sender);
    void EmpenhoExit(QObject* Sender);
    void CobrancaExit(QObject* Sender);
    void BancoExit(QObject* Sender);
    void MoedaExit(QObject* Sender);
    void VencOriginalExit(QObject* Sender);
    void DescontoEnter(QObject* Sender);
    void DataDescontoEnter(QObject* Sender);
    void b_empenhoClick(QObject* Sender);
    // The checks before a new title is saved: species key, commitment group,
    // and with the unified chart the leaf account of the company.
    void ConfereAntesDeGravar();

private:
    TF_Recebimento_Titulo* m_tela;
    db::Query* m_destino;
    bool m_vencimentoTravado = false;
    void pesquisa(ui::DBEdit* Campo, const QString& Coluna, const QString& Sql, int Resultado, bool Palavra,
                  void (TF_Recebimento_Titulo_Conversao_Detalhe::*Saida)(QObject*),
                  const QVariantMap& Valores = {});
    void descricao(const char* Coluna, const QVariant& Valor);
};
extern TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe;

// The conversion of the work rows (titles of one customer) into new titles
// of the same total: the new titles are recorded one by one; OK links both
// in one conversion, cancel deletes the new titles.
class TF_Recebimento_Titulo_Conversao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo* Tela, QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Conversao() override;

    double valor_novo_titulo = 0;
    db::Query* Q_Total;
    db::Query* Q_Titulo_Destino;
    ui::DataSource* DS_Titulo_Destino;
    QLabel* Label_Cliente;
    ui::DBGrid* DBGrid_Origem;
    ui::SpeedButton* b_exclui_origem;
    QLabel* Label_Origem;
    ui::DBGrid* DBGrid_Destino;
    ui::SpeedButton* b_adiciona;
    ui::SpeedButton* b_modifica;
    ui::SpeedButton* b_exclui;
    ui::SpeedButton* B_Imprime;
    QLabel* Label_Destino;

    void FormShow(QObject* Sender);
    void b_exclui_origemClick(QObject* Sender);
    void b_adicionaClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    void ReabreTotal();
    void RecalculaDestino();
    double TotalOrigem() const;
    double TotalDestino() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TF_Recebimento_Titulo* m_tela;
    void excluiDestino();
};
extern TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao;

// Records the conversion of the session's work rows into the new titles
// given: header, origin and new-title items in one transaction (the caller's
// under a savepoint), after locking the origin titles; the item trigger
// settles the origins.
double GravaConversao(db::Session& Sessao, double Cliente, const QDate& Data, const QList<double>& Destinos);

} // namespace korva
