/*
 * Declares the edit screen for one freight bill as a detail form tied to the list that opened it.
 * The screen works on the list's own query, which Frete hands out, and keeps a second query for
 * the bill's invoices with hooks for inserting and posting their rows. Handlers for leaving a
 * field share one signature, so the common search routine can take any of them as the step that
 * belongs to the searched field. Freight value, price id and cargo nature are held as form state
 * between events.
 */
#pragma once

#include "framework/C_DetailGrid2.h"

#include <QString>
#include <QVariant>

// Names alone are enough here because the class holds these types only as pointers or references.
// A source file that calls their members has to include the full headers itself.
class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace korva {

namespace db {
class MemTable;
class Params;
class Query;
}
namespace ui {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DataSource;
class SpeedButton;
}

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

// The edit screen of one freight bill: it edits the list's current row
// (posting runs the list's checks), numbers new bills, looks up the parties,
// places, vehicle, cargo and price, computes the freight and its ICMS, and
// keeps the invoices the bill carries.
class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // The list is a required argument, and explicit keeps a bare list pointer from turning into a
    // screen by implicit conversion.
    explicit TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC* lista);
    ~TF_Fretes_CTRC_Detalhe() override;

    // The pointer itself is const, so it is bound in the constructor's initializer list and cannot
    // be moved to another list later. The list must outlive every use made of it here.
    TF_Fretes_CTRC* const Lista;
    // These pointers have no initializer, unlike F_Frete_CTRC_Nota below, so they hold no usable
    // value until code assigns them.
    db::Query* Q_FreteCTRCNota;
    ui::DataSource* DS_Frete_CTRC_Nota;
    db::MemTable* Q_UnidadeMedida;
    db::MemTable* Q_ResponsavelSeguro;
    // Starts as null, so null can stand for "no invoice form yet"; check it before following it.
    TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota = nullptr;

    // The same holds for the whole run of control pointers down to B_Exclui: none has a default,
    // and a new one must be assigned before any handler can touch it.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    ui::DBEdit* DBEdit1;  // number
    ui::DBEdit* DBEdit2;  // series
    ui::DBDateEdit* DBDateEdit1;
    ui::DBDateEdit* DBDateEdit2;
    ui::DBDateEdit* DBDateEdit3;
    ui::DBRadioGroup* RG_QuemPaga;
    ui::DBRadioGroup* RG_TipoPreco;
    ui::DBRadioGroup* RG_TipoViagem;
    ui::DBRadioGroup* RG_TipoServico;
    ui::DBEdit* DBEdit_Remetente;
    ui::DBEdit* DBEdit_Destinatario;
    ui::DBEdit* DBEdit_Consignatario;
    ui::SpeedButton* b_remetente;
    ui::SpeedButton* b_destinatario;
    ui::SpeedButton* b_consignatario;
    ui::DBCheckBox* CB_RuralRemetente;
    ui::DBCheckBox* CB_RuralDestinatario;
    ui::DBEdit* DBEdit_PropRemetente;
    ui::DBEdit* DBEdit_PropDestinatario;
    ui::SpeedButton* b_prop_remetente;
    ui::SpeedButton* b_prop_destinatario;
    QLabel* L_Rem_Nome;
    QLabel* L_Rem_Endereco;
    QLabel* L_Rem_Cidade;
    QLabel* L_Rem_UF;
    QLabel* L_Rem_CNPJ;
    QLabel* L_Rem_IE;
    QLabel* L_Dest_Nome;
    QLabel* L_Dest_CNPJ;
    QLabel* L_Dest_IE;
    ui::DBEdit* DBEdit_EndDest;
    ui::DBEdit* DBEdit_CidDest;
    ui::DBEdit* DBEdit_UFDest;
    ui::DBEdit* DBEdit_Transportadora;
    ui::SpeedButton* b_transportadora;
    ui::DBEdit* DBEdit22; // vehicle
    ui::SpeedButton* b_veiculo;
    ui::DBEdit* DBEdit_Marca;
    ui::DBEdit* DBEdit_Placa;
    ui::DBEdit* DBEdit_UFPlaca;
    ui::SpeedButton* b_uf_placa;
    ui::DBEdit* DBEdit_CidadePlaca;
    ui::SpeedButton* b_cidade_placa;
    QLabel* L_CidadePlaca;
    ui::DBEdit* DBEdit_PlacaCarreta;
    ui::DBEdit* DBEdit_Motorista;
    ui::SpeedButton* b_motorista;
    ui::DBEdit* DBEdit_Viagem;
    ui::SpeedButton* b_viagem;
    ui::DBEdit* DBEdit_PesoFrete;
    ui::DBEdit* DBNumEdit7; // price
    ui::SpeedButton* b_preco;
    QLabel* L_Preco;
    QLabel* L_ValorTonelada;
    ui::DBEdit* DBNumEdit11; // freight value
    ui::DBEdit* DBEdit_SecCat;
    ui::DBEdit* DBEdit_Despesas;
    ui::DBEdit* DBEdit_Pedagio;
    ui::DBEdit* DBEdit_Outros;
    ui::DBEdit* DBEdit_SitTrib;
    ui::SpeedButton* b_sit_trib;
    ui::DBEdit* DBEdit_Base;
    ui::DBEdit* DBNumEdit16; // rate
    ui::DBEdit* DBEdit_ValorIcms;
    ui::DBEdit* DBEdit_AliqReducao;
    ui::DBEdit* DBEdit_Total;
    ui::DBEdit* DBEdit_Cfop;
    ui::SpeedButton* b_cfop;
    ui::DBEdit* DBEdit_Coleta;
    ui::SpeedButton* b_coleta;
    QLabel* L_Coleta;
    ui::DBEdit* DBEdit_Entrega;
    ui::SpeedButton* b_entrega;
    QLabel* L_Entrega;
    ui::DBMemo* DBMemo1;
    ui::SpeedButton* b_observacao;
    ui::SpeedButton* b_condicoes;
    QGroupBox* GB_Mercadoria;
    ui::DBEdit* DBNumEdit9; // cargo nature
    ui::SpeedButton* b_natureza;
    QLabel* L_Natureza;
    ui::DBLookupComboBox* CB_Unidade;
    ui::DBLookupComboBox* CB_Responsavel;
    ui::DBGrid* DBGrid_Notas;
    ui::SpeedButton* B_Adiciona;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;

    double Valor_Frete = 0;
    bool InicForm = false;
    // A default QVariant is null, so these three can tell "nothing remembered yet" from a real
    // value of 0, which a plain number could not.
    QVariant v_old_id_preco_frete;
    QVariant v_old_natureza_carga;
    QVariant v_new_natureza_carga;

    void FormShow(QObject* Sender) override;
    // Action comes by reference, so what the handler writes there reaches the caller that is
    // closing the form.
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void formatos(bool tela);
    void Grava() override;
    // Brings the page of the control bound to Campo to the front and focuses it.
    void MostraCampo(const QString& Campo);

    void Calcula_Total();
    void Frete_Natureza_Operacao(int QuemPaga, const QString& UF_Remetente, const QString& UF_Destinatario);
    void HabilitaBotoesVeiculo(bool Habilita);
    void EscolhePropriedade(QObject* Sender);
    void PesquisaEntidade(QObject* Sender);
    void PesquisaCidade(QObject* Sender);

    // The handlers from here on keep the form void(QObject*), which is the type pesquisa expects
    // for Saida. Changing one signature stops that handler from being passed there.
    void RemetenteExit(QObject* Sender);
    void DestinatarioExit(QObject* Sender);
    void ConsignatarioExit(QObject* Sender);
    void PropRemetenteExit(QObject* Sender);
    void PropDestinatarioExit(QObject* Sender);
    void CidadeExit(QObject* Sender);
    void TransportadoraExit(QObject* Sender);
    void UFPlacaExit(QObject* Sender);
    void MotoristaExit(QObject* Sender);
    void DBEdit22Exit(QObject* Sender);
    void DataEmissaoExit(QObject* Sender);
    void DBNumEdit9Exit(QObject* Sender);
    void SitTribExit(QObject* Sender);
    void DBNumEdit7Enter(QObject* Sender);
    void DBNumEdit7Exit(QObject* Sender);
    void DBNumEdit11Enter(QObject* Sender);
    void DBNumEdit16Exit(QObject* Sender);
    void InsereObservacaoPadrao(QObject* Sender);
    void CondicoesEspeciaisClick(QObject* Sender);

    void B_AdicionaClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender);
    void B_ExcluiClick(QObject* Sender);
    void AbreNotas();

    // The list's bill row.
    db::Query& Frete() const;

private:
    void Q_FreteCTRCNotaAfterInsert();
    void Q_FreteCTRCNotaBeforePost();
    // Saida is a pointer to a member function, so it needs an object to run on, as in
    // (this->*Saida)(Edit). PorPalavra is false unless a caller asks for it.
    void pesquisa(ui::DBEdit* Edit, const QString& Sql, int Resultado, const db::Params* Valores,
                  void (TF_Fretes_CTRC_Detalhe::*Saida)(QObject*), bool PorPalavra = false);
    void aplicaRural();
    bool novo() const;
    void numera();
};
// Only a declaration: one source file must define the pointer. Being a single global, it can refer
// to just one screen at a time.
extern TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe;

// Arredonda at Casas decimals, halves to the even neighbour.
double Arredondar(int Casas, double Valor);

} // namespace korva
