#pragma once

#include "core/RepasseCtrc.h"
#include "framework/C_EntryGrid2.h"

#include <QDateTime>
#include <QString>
#include <memory>

class QCheckBox;
class QDateEdit;

namespace korva {

class TRDprint;
namespace db {
class Query;
}
namespace ui {
class DBGrid;
class DBLookupComboBox;
class DataSource;
class SpeedButton;
}

// The road freight bills (CTRC) of one company: new, alter and delete through
// the detail screen, cancel, back to pending, release for CT-e emission or
// for alteration, with the note generation of the bills' titles.
class TF_Fretes_CTRC : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC(QWidget* parent = nullptr);
    ~TF_Fretes_CTRC() override;

    db::Query* Q_Fretes;
    db::Query* Q_Empresa;
    db::Query* Q_Parametros;
    db::Query* Q_Verifica_Coligada;
    db::Query* Q_Terceiros;
    db::Query* Q_PropriedadeRural;
    ui::DataSource* DS_Fretes;
    ui::DataSource* DS_Empresa;

    ui::DBLookupComboBox* Combo_Empresa;
    QDateEdit* DateEdit1;
    QDateEdit* DateEdit2;
    QCheckBox* CheckBox_Pendentes;
    QCheckBox* CheckBox_Impressos;
    QCheckBox* CheckBox_Cancelados;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* B_Imprime;
    ui::SpeedButton* B_Visualiza;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Libera;
    ui::SpeedButton* b_liberar_emissao;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* B_ImprimeManifesto;

    bool editar_frete = false;
    bool Imprimir = false;
    // The title data of the note generation (the title dialog writes them).
    QString objeto_custo, observacao, empenho_pagar;
    QDateTime vencimento_pagar;
    QString objeto_custo_receber, especie_cobranca_receber, observacao_receber, empenho_receber;
    QDateTime vencimento_receber;
    // The conditions of the last title step (the focused bill's).
    bool coligada = false;
    bool terceiros = false;
    bool titulos_configurados = false;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void FiltrarTipo();
    void AbreParametros();
    void ExcluirFretes();
    void B_CancelaClick(QObject* Sender);
    void B_LiberaClick(QObject* Sender);
    void b_liberar_emissaoClick(QObject* Sender);
    // The title step for the focused bill: false when it refused or was cancelled.
    bool EtapaTitulo();
    void GerarNotaFrete(int Modo);

    // ---- prints ----
    // The bills' text printer and the manifests'.
    std::unique_ptr<TRDprint> RDprint1;
    std::unique_ptr<TRDprint> RDprint;
    // What a print named by imprime_ctrc reads.
    TRepasseCtrc Repasse;
    // "&Imprime" (Sender B_Imprime) and "&Visualiza".
    void B_PrintClick(QObject* Sender) override;
    // The built-in bill page of the current bill.
    void ImprimeFrete();
    static QString RemoveChar(const QString& Texto);
    // "&Manifesto": a new manifest of the current bill.
    void SpeedButton1Click(QObject* Sender);
    // "&Imprime Manifesto": the manifests of the current bill.
    void SpeedButton2Click(QObject* Sender);

    void Q_FretesAfterScroll();
    void Q_FretesAfterInsert();
    void Q_FretesBeforePost();

    double Empresa() const;
    double Parametro(const QString& Campo) const;

private:
    void criaImpressoras();
    QVariantList selecionados() const;
    // The title data back to empty, the due dates to the server's today.
    void limpaDadosTitulo();
    QVariant estiloCelula(int row, int column, int role) const;
    // Runs one bill's statements in one transaction under its row lock.
    template <class F>
    void porFrete(double Id, F&& Passos);
};
extern TF_Fretes_CTRC* F_Fretes_CTRC;

} // namespace korva
