#pragma once

#include "framework/C_Form.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QRadioButton;

namespace korva {

namespace db {
class Dataset;
class MemTable;
class Query;
class Session;
}
namespace ui {
class ComboBox;
class DBGrid;
class DBLookupComboBox;
class DataSource;
class Edit;
class SpeedButton;
}

class TF_Instrucao_Titulo_Detalhe;

// The bank account chosen for a species change.
class TContaCorrente {
public:
    double sequencialContaCorrente = 0;
    double numeroConta = 0;
    double codigoBanco = 0;
    QString descricaoConta;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;

    void carregaDados(double SequencialContaCorrente);
    void limpaDados();
    double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

// What the returns process knows of the return being instructed; it hands
// this over when it opens the screen in returns mode.
struct TContextoDevolucao {
    enum Tipo {
        Devolucao = 0,
        Refaturamento = 1,
        Instrucoes = 2,
        Bonificacao = 3,
        RetornoBonificacao = 4,
        DevolucaoRejeitada = 5,
        Classificacao = 6,
        DevolucaoTituloPagar = 7,
        DevolucaoAbatimentoOutraVenda = 8
    };
    enum Extensao { Parcial = 0, Integral = 1 };
    int tipo = Devolucao;
    int extensao = Parcial;
    bool quebraPeso = false;
    int pedidoAgrupado = 0;
    double sequencialPedido = 0;
    double idDevolucaoPedido = 0;
    QString composicao;
    double totalDesconto = 0;
    double totalDesconto2 = 0;
    double totalGeral = 0;
    double totalValorIcmsSt = 0;
    double descontoSobrepreco = 0;
    double codigoInstrucaoIntegral = 0;

    // The returns screen's side of the context, which the goods-return wizard
    // reads and writes (the indexes above are its radio groups' and box's).
    double CodigoEmpresa = 0;
    db::MemTable* Q_WorkItemPedido = nullptr;
    // Takes the current worked item out of the list.
    std::function<void()> RemoveItem;
    db::Dataset* Q_Parametros = nullptr;
    QString Q_InstrucaoTitulo;
    QString Q_Titulo_Aberto;
    double SequencialNotaSaida = 0;
    double CodigoCliente = 0;
    double ClienteDevolucao = 0;
    double ValorDevolucao = 0;
    QString PlacaVeiculo;
    QString NumeroLacre;
    double SequencialTransportadora = 0;
    bool AssistenteConcluido = false;
    int AssistenteAtivo = 0;
};

// The title list of "Todos os Títulos de Pastas Fechadas" (:empresa and
// :codigo_empresa_local, 0 meaning any).
QString SqlPastasFechadas();

// The open titles of one sales order (:SEQUENCIAL_PEDIDO) that the returns
// process hands to the screen.
QString SqlInstrucaoTituloDevolucao();

// Rounds to cents, half up on the third decimal, tolerant of the binary
// representation of the value.
double Truncar(double Valor);

// The batch screen of collection instructions: an instruction type (and, for
// species changes, the new species and account), titles gathered by search,
// and one confirmation writing every instruction of the list.
class TF_Instrucao_Titulo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo(QWidget* parent = nullptr);
    ~TF_Instrucao_Titulo() override;

    bool devolucao = false;
    TContextoDevolucao contextoDevolucao;
    double valor_total = 0;
    QString sql_anterior_titulo;
    QString sql_apos_pesquisa;
    QString sql_apos_pesquisa2;
    std::unique_ptr<TContaCorrente> contaCorrenteSelecionada;

    db::Query* Q_Empresa;
    db::Query* Q_Titulo;
    db::MemTable* Q_Instrucao;
    db::Query* Q_Parametros;
    db::Query* Q_Parametros_Financeiro;
    ui::DataSource* DS_Empresa;
    ui::DataSource* DS_Titulo;
    ui::DataSource* DS_Instrucao;

    ui::Edit* Edit_Instrucao;
    ui::SpeedButton* b_instrucao;
    QLabel* Lb_Instrucao;
    ui::Edit* Edit_Especie;
    ui::SpeedButton* b_especie;
    QLabel* Lb_Especie;
    QFrame* Panel_Conta;
    ui::Edit* EdtEmpresaLocal;
    ui::SpeedButton* b_pesquisaEmpresaLocal;
    QLabel* Lb_EmpresaLocal;
    ui::Edit* EdtContaCorrente;
    ui::SpeedButton* b_pesquisaContaCorrente;
    QLabel* Lb_ContaCorrente;
    QLabel* Lb_Banco;
    QLabel* Lb_Agencia;
    ui::DBLookupComboBox* DBLookupComboBox1;
    QCheckBox* CheckBox1;
    QDateEdit* DateEdit1;
    QDateEdit* DateEdit2;
    QRadioButton* RadioVencimento;
    QRadioButton* RadioEmissao;
    QCheckBox* CheckBox2;
    QCheckBox* cbEspecie;
    ui::Edit* edEspecie;
    ui::SpeedButton* SpeedButton1;
    QLabel* Lb_EspecieTitulo;
    ui::ComboBox* ComboBox1;
    ui::ComboBox* ComboBox2;
    ui::Edit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    ui::SpeedButton* B_Pesquisa;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* b_seleciona;
    ui::DBGrid* DBGrid1;
    ui::DBGrid* DBGrid2;
    ui::SpeedButton* b_adiciona;
    ui::SpeedButton* b_remove;
    ui::SpeedButton* b_confirmar;
    QLabel* Lb_Total;

    void FormShow(QObject* Sender) override;
    void Edit_InstrucaoExit(QObject* Sender);
    void b_instrucaoClick(QObject* Sender);
    void Edit_EspecieExit(QObject* Sender);
    void b_especieClick(QObject* Sender);
    void EdtEmpresaLocalExit(QObject* Sender);
    void b_pesquisaEmpresaLocalClick(QObject* Sender);
    void EdtContaCorrenteExit(QObject* Sender);
    void b_pesquisaContaCorrenteClick(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void cbEspecieClick(QObject* Sender);
    void edEspecieExit(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void B_PesquisaClick(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void b_selecionaClick(QObject* Sender);
    void b_adicionaClick(QObject* Sender);
    void b_removeClick(QObject* Sender);
    void b_confirmarClick(QObject* Sender);
    void OrdenaTituloColuna(int Coluna);

    // The returns process's call: the open titles of its order and the
    // proposed instruction; shows the screen modally.
    void AbreDevolucao(const TContextoDevolucao& Contexto, double CodigoInstrucao, bool TravaFiltros);
    // The closing check of returns mode; false keeps the screen open.
    bool FormCloseQuery();
    // The proposed complement of a return for the title list's current row.
    QString ComplementoDevolucao();

    QString Predicado(const QString& Operador, const QString& Valor);
    void Montar_SQL_Titulo();
    void Atualiza_Dados();
    bool ValidaContaCorrente(bool Pesquisa);
    void PesquisaEmpresaLocal(bool Pesquisa);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void montaTela();
    void montaFiltros();
    void montaListas();
    QString baseTitulo() const;
    QString comFiltro(const QString& Base);
    void abreTitulo(const QString& Sql);
    void ligaParametros(db::Query& Q);
    QString chavesInstrucao() const;
    void totais();
    struct TipoInstrucao {
        double geraRemessa = 0;
        QString descricao;
        QString tipoComplemento;
        bool complemento = false;
    };
    TipoInstrucao leTipoInstrucao();
    void regraComplemento(const TipoInstrucao& Tipo);
    void preencheLinha(const QDateTime& Data, const QVariant& Complemento, const QVariant& Observacao);
    void propoeInstrucaoDevolucao();
    void gravaInstrucoes();
    bool dialogoDetalhe();

    QString m_valor_pesquisa;
    QString m_valor_pesquisa2;
    QString m_sql_devolucao;
    // The returns list as opened: its filters, then the order's titles by due date.
    QString sqlDevolucaoOrdenada() const;
};
extern TF_Instrucao_Titulo* F_Instrucao_Titulo;

} // namespace korva
