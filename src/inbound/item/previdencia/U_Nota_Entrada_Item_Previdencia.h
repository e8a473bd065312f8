#pragma once

#include <QLabel>
#include <QObject>
#include <QString>

class QTabWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBCheckBox;
class DBEdit;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Item_Novo;

// A caption the user clicks, as a link; a disabled one takes no click.
class LinkPrevidencia : public QLabel {
    Q_OBJECT
public:
    explicit LinkPrevidencia(const QString& texto, QWidget* pai);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The item screen's "Previdência": whether the item carries the social
// security retention, its tax and service types, the principal and the
// additional retention computed by the database (or typed once released),
// what suspension processes leave unwithheld, and the totals.
class TF_Nota_Entrada_Item_Previdencia : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Item_Previdencia(TF_Nota_Entrada_Detalhe_Item_Novo& tela, TF_Nota_Entrada_Detalhe_Novo& detalhe,
                                     QWidget* aba, ui::DataSource* itens);

    QWidget* pnlPrevClient;
    ui::DBCheckBox* chkPossuiContribuicao;
    ui::DBEdit* edtTipoImposto;
    ui::SpeedButton* btnTipoImposto;
    QLabel* txtTipoImposto;
    ui::DBEdit* edtTipoServico;
    ui::SpeedButton* btnTipoServico;
    QLabel* txtTipoServico;
    QTabWidget* pgctrlPrevidRetencoes;
    QWidget* tbPrincipal; // "Retenção Principal"
    ui::DBEdit* edtPrevBaseCalculo;
    ui::DBEdit* edtPrincipalAliq;
    ui::DBEdit* edtPrincipalRetApurada;
    ui::DBCheckBox* chkLiberaRetencaoPrincipal;
    ui::DBEdit* edtPrincipalSub;
    ui::DBEdit* edtPrincipalRetido;
    LinkPrevidencia* lblPrevProcessoPrincipal;
    ui::DBEdit* edtPrincipalTotal;
    QWidget* tbAdicional; // "Retenção Adicional"
    ui::DBEdit* edt15Anos;
    ui::DBEdit* edt20anos;
    ui::DBEdit* edt25Anos;
    ui::DBEdit* edtAliq15Anos;
    ui::DBEdit* edtAliq20Anos;
    ui::DBEdit* edtAliq25Anos;
    ui::DBEdit* edtAdicionalApurada;
    ui::DBCheckBox* chkLiberaRetencaoAdicional;
    ui::DBEdit* edtValorProcessoAdicional;
    LinkPrevidencia* lblPrevProcessoAdicional;
    ui::DBEdit* edtAdicionalTotal;
    QWidget* pnlTotalPrev;
    ui::DBEdit* edtTotalGeralPrevidencia;

    // The show's step: computed amounts locked, each retention by its
    // release box, the rates by the tax type, as the row holds them.
    void AjustaEdicoes();
    void CalculaRetencoesPrevidencia();
    void TotalizaPrevidencia();
    void HabilitaCamposPrevidencia(bool Habilita);
    // Tipo 0: the principal retention's processes, 1: the additional's.
    void AbreProcessosRetencao(int Tipo, const QString& Campo, double Empresa, double SequencialItem);
    static void TipoRetencaoProcesso(int Tipo, QString& Texto);

    void chkPossuiContribuicaoClick(QObject* Sender);
    void btnTipoImpostoClick(QObject* Sender);
    void edtTipoImpostoExit(QObject* Sender);
    void btnTipoServicoClick(QObject* Sender);
    void edtTipoServicoExit(QObject* Sender);
    void edtPrevBaseCalculoExit(QObject* Sender);
    void edtPrincipalAliqExit(QObject* Sender);
    void edtPrincipalRetApuradaExit(QObject* Sender);
    void edtAdicionalApuradaExit(QObject* Sender);
    void chkLiberaRetencaoPrincipalClick(QObject* Sender);
    void chkLiberaRetencaoAdicionalClick(QObject* Sender);
    void lblPrevProcessoPrincipalClick(QObject* Sender);
    void lblPrevProcessoAdicionalClick(QObject* Sender);
    void tbPrevidenciaShow(QObject* Sender);

private:
    void monta(QWidget* aba, ui::DataSource* itens);
    void mostraDescricoes();
    void aliquotasEditaveis(bool editaveis);
    void liberacao(ui::DBCheckBox* caixa, ui::DBEdit* retencao, bool recalcula = true);
    db::Query& Item() const;
    db::Query& Nota() const;
    bool editando() const;
    QString categoria() const;

    TF_Nota_Entrada_Detalhe_Item_Novo& m_tela;
    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    // The lookups' and links' handlers are attached.
    bool m_ligados = true;
};

} // namespace korva
