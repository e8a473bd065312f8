#pragma once

#include "framework/C_DetailGrid2.h"

#include <QString>
#include <map>

class QComboBox;
class QGridLayout;
class QTabWidget;

namespace korva {

class PortaSerial;
class TF_Titulo_Pagar;
namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBEdit;
class DBMemo;
class DBRadioGroup;
class SpeedButton;
}

namespace modalidade {
struct Banco;
struct PaginaBoleto;
struct PaginaConta;
}

// The edit form of one payment instruction of a payable title: the paying
// bank's tab, the sub-tab of the chosen "Forma de Lançamento" and the payee.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* parent, TF_Titulo_Pagar* lista, db::Query* Modalidades,
                                       ui::DataSource* ds);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    QString leiaute_pagfor;
    // The code the database-driven banks' clearing routine handled last.
    QString V_ModalidadePagamento;
    double NovoCodBanco = 0;
    // The title belongs to a closed inbound invoice: the form only shows.
    bool v_nota_entrada_fechado = false;

    ui::SpeedButton* B_AtualizaCadForn;
    ui::SpeedButton* B_Leitor;
    ui::DBEdit* DBEdit2;
    ui::SpeedButton* SpeedButton6;
    ui::SpeedButton* SpeedButton7;
    QTabWidget* PageControl1;
    PortaSerial* ComPortLeitor;
    db::Query* Q_ModalidadePagFor;
    db::Query* Q_FinalidadeDocPagto;
    db::Query* Q_CompTipoServicoPagto;
    db::Query* Q_FinalidadeTedPagto;
    // The bar-code field grid (DESCRICAO_CAMPO, VALOR_CAMPO, NOME_CAMPO): never gains rows by typing.
    db::Query* Q_Grid;
    ui::DataSource* DS_Grid;
    // One grid row's text, its placeholders replaced per field; the Citibank branches in their order;
    // the GPS payment codes by document type.
    QString SQL_Boleto;
    QString SQL_FilialCitiBank;
    QString SQL_TipoDocUnb;

    void FormShow(QObject* Sender) override;
    void Grava() override;
    void B_GravaClick(QObject* Sender) override;
    void MostraTabBanco();
    void AjustaTelaModalidade();
    void ConectaLeitor();
    void SetaModalidadeBB();
    void AbreConsultasModalidade();
    // The boleto field grid into the row; the grid comes with the bar codes.
    void SetaValorCampoBoleto(bool Todos);
    void DBEdit2Exit();
    void FilialCitibank();
    void BancoFornecedorSantander();
    void rgpBanrisulCamaraCompensacaoClick();

    // The boleto page of the row's paying bank: the grid, the split, the leaving rules, the searches.
    void MostraCamposBoleto();
    void SetarCodBarraBoleto();
    void CodBarrasBoletoExit(const modalidade::PaginaBoleto& p);
    void BancoFornecedorBoletoExit(const modalidade::PaginaBoleto& p);
    void TipoCodBarExit(const modalidade::PaginaBoleto& p);
    void PesquisaTipoCodBar(const modalidade::PaginaBoleto& p);
    bool PesquisaBanco(QWidget* Edit, const QString& Campo, bool Remessa);
    static double TipoCodBarPadrao(double CodigoBanco);
    // The bills page: the layout, the collection code and its four blocks.
    void SetaLayoutContaTributo(const QString& Layout);
    void CodBarraContaExit(const modalidade::PaginaConta& p);
    void BlocoContaExit(const modalidade::PaginaConta& p, int Bloco);
    // The reader: its packets, its settings.
    void ComDataPacketLeitorPacket(const QString& Pacote);
    void B_LeitorClick();
    // The supplier's register: its bank proposed, its account or PIX key written back.
    double BancoPropostoFornecedor(bool& TituloAchado);
    void AtualizaContaFornecedor();
    void B_AtualizaCadFornClick();
    void cadBancoClick();
    void SpeedButton6Click();
    // The supplier's bank of a credit page: its name into BANCO_CREDITO.
    void BancoCreditoExit();
    // The same name on showing: a bank not registered leaves it empty, and nothing is refused.
    void NomeBancoCredito();
    // The INSS payment code: on a tax page a code not registered is refused, on HSBC's it only names none.
    void ParametroInssExit(bool Tributo);
    void PesquisaParametroInss(QWidget* Edit, bool Tributo);
    const modalidade::PaginaBoleto* paginaBoleto() const;

protected:
    void FormKeyPress(QObject* Sender, QChar& Key) override;

public:

    // The value field and the modality combo of the shown bank tab.
    QWidget* campoValor() const;
    QComboBox* comboModalidade() const;
    // The bank tab shown for the row; null when its bank has none.
    QWidget* abaAtual() const;

private:
    struct Aba;
    void montaAba(const modalidade::Banco& b, ui::DataSource* ds);
    void escolheItem(Aba& a, int Indice);
    void mostraSubAba(Aba& a, int Indice);
    void enchePorBanco(Aba& a);
    void regrasLeiauteAntigo(Aba& a);
    void paineisFavorecido(Aba& a);
    void camposPorCodigo(Aba& a);
    void montaIpva(QWidget* p, QGridLayout* g, const QString& Nome, ui::DataSource* ds);
    void montaPix(QWidget* p, QGridLayout* g, const QString& Nome, bool Conta, ui::DataSource* ds);
    void montaTributo(QWidget* p, QGridLayout* g, const QString& Nome, ui::DataSource* ds);
    // A search over a fixed list: the chosen row's column goes into the record as text.
    bool escolheDaListaFixa(QWidget* Campo, const QString& Sql, int Coluna, const QString& Destino);
    void ligaChavePix(QWidget* Pagina, ui::DBRadioGroup* Tipo, ui::DBMemo* Chave, bool EsvaziaNaTroca);
    void montaPaginaBoleto(const modalidade::PaginaBoleto& p, QWidget* pagina, ui::DataSource* ds);
    void montaPaginaConta(const modalidade::PaginaConta& p, QWidget* pagina, ui::DataSource* ds);
    const modalidade::Banco* bancoDaLinha() const;
    bool inserindo() const;
    bool painelMostra(const QString& Nome) const;
    TF_Titulo_Pagar* m_lista;
    db::Query* m_linha;
    std::map<QString, Aba*> m_abas; // by tab name
    bool m_blocoRecusado = false;   // the focus leaves a refused block for where the bank wants it
};
extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;

} // namespace korva
