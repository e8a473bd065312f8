#pragma once

#include "db/Params.h"
#include "framework/C_DetailGrid5.h"

#include <QString>
#include <QVariant>

class QLabel;
class QTabWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// "Detalhes Documentos Relacionados": one document the inbound invoice refers
// to (the current row of the detail's q_DocumentosRelacionados), on the tab
// of the header's kind: another inbound invoice, an outbound invoice or a
// whole load list, a cattle reception's producer invoice, a producer invoice
// typed by hand, a CT-e. The detail's save rules read the active tab, the
// typed texts and the keys resolved here.
class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe, ui::DataSource* linhas);
    ~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() override;

    QTabWidget* pc_Notas;
    QWidget* ts_nota_entrada;
    QWidget* ts_nota_saida;
    QWidget* TabNFP;
    QWidget* TabNP;
    QWidget* TabCTe;
    // "Nota Entrada"
    QLabel* txt_empresa_ne;
    ui::DBEdit* edt_fornecedor_cliente_ne;
    ui::SpeedButton* b_fornecedor_cliente_ne;
    ui::DBEdit* txt_fornecedor_cliente_ne;
    ui::DBEdit* edt_numero_nota_ne;
    ui::SpeedButton* b_numero_nota_ne;
    ui::DBEdit* edt_especie_ne;
    ui::DBEdit* edt_serie_ne;
    ui::DBEdit* DBEditChaveAcessoNE;
    ui::DBEdit* txt_data_entrada_ne;
    QLabel* lblValorRateio;
    ui::DBEdit* DBEditValorRateio;
    // "Nota Saída"
    QLabel* txt_empresa_ns;
    ui::DBEdit* edt_romaneio_ns;
    ui::SpeedButton* b_romaneio_ns;
    ui::DBEdit* edt_numero_nota_ns;
    ui::SpeedButton* b_numero_nota_ns;
    ui::DBEdit* txt_numero_documento_ns;
    ui::DBEdit* edt_especie_ns;
    ui::DBEdit* edt_serie_ns;
    ui::DBEdit* dbeditChaveAcessoNS;
    // "Recebimento de Gado"
    QLabel* txt_empresa_rg;
    ui::DBEdit* edtforn;
    ui::SpeedButton* B_FORN;
    ui::DBEdit* txt_fornecedor_rg;
    ui::DBEdit* EDTnfp;
    ui::SpeedButton* BT_NFP;
    ui::DBEdit* txt_nota_rg;
    ui::DBEdit* edtRecebimento;
    ui::SpeedButton* b_recebimento;
    ui::DBEdit* edtSerie;
    ui::DBEdit* Editvalor;
    ui::DBEdit* txt_frete_rg;
    // "Nota Fiscal Produtor"
    db::Query* Q_modeloDocumentoFiscal;
    ui::DBLookupComboBox* DBLookupComboBox1;
    ui::DBEdit* DBComboBox1; // ESPECIE, shown only
    ui::DBEdit* DBEdit10ChaveAcesso;
    ui::DBEdit* DBEdit1; // NUMERO_DOCUMENTO
    ui::DBEdit* DBEdit8; // SERIE
    ui::DBEdit* DBEdit2; // CODIGO_ENTIDADE (cattle farmer)
    ui::SpeedButton* SpeedButton3;
    ui::DBEdit* txt_pecuarista;
    ui::DBEdit* DBEdit3; // NP_ID_PROPRIEDADE_RURAL
    ui::SpeedButton* SpeedButton12;
    ui::DBEdit* txt_propriedade;
    ui::DBDateEdit* AdrockDBDateTimeEdit2; // DATA_EMISSAO
    // "CT-e"
    ui::DBEdit* edtNumeroCTe;
    ui::SpeedButton* spbBuscaCTe;
    ui::DBEdit* edtEspecieCTe;
    ui::DBEdit* edtSerieCTe;
    ui::DBEdit* edtChaveAcessoCTe;
    ui::DBEdit* txt_data_cte;

    QString sql_busca;
    QVariant result;
    QString seq_anterior, seq_atual, cgc_anterior, cgc_atual, rom_anterior, rom_atual;
    QVariant nota_entrada_relacionada, nota_saida_relacionada;
    double vPecuaristaOld = 0;
    // The load-list mode stored its rows: the screen closes after the save.
    bool fecharAposGravar = false;

    // The inbound invoice a typed number and CNPJ name (:NUMERO, :CGC), not
    // the invoice :CHAVE itself nor one it refers to already.
    static QString SqlNotaCandidata();

    void FormShow(QObject* Sender) override;
    void pc_NotasChange();
    void limparCampos();
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void b_pesquisaClick(ui::DBEdit* edit, const QString& sql, QObject* Sender, int resultado,
                         const db::Params& valores = {});

private:
    void removeLinhaDoRomaneio();
    void montaEntrada(ui::DataSource* linhas);
    void montaSaida(ui::DataSource* linhas);
    void montaRecebimento(ui::DataSource* linhas);
    void montaProdutor(ui::DataSource* linhas);
    void montaCTe(ui::DataSource* linhas);
    void mostraAba(QWidget* aba);
    void habilita(std::initializer_list<QWidget*> ws, bool janela);
    void focaPrimeira();
    void modeloEscolhido();
    // The supplier of the invoice counts as carrier or customer of a load list.
    QString romaneiosDoFornecedor(const QString& alias) const;
    QString entidadeDaNota() const;
    // The values entidadeDaNota's text and the invoice's key (:NOTA) take.
    db::Params parametrosDaNota() const;

    void edt_fornecedor_cliente_neExit();
    void edt_numero_nota_neExit();
    void edt_romaneio_nsExit();
    void edt_numero_nota_nsExit(QObject* Sender);
    void edtfornExit();
    void EDTnfpExit();
    void edtRecebimentoExit();
    void DBEdit2Exit();
    void DBEdit3Exit();
    void edtNumeroCTeExit();

    db::Query& Linha() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    ui::DataSource* m_linhas;
};
extern TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

} // namespace korva
