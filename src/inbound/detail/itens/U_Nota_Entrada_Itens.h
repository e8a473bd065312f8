#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
class Session;
} // namespace db
namespace ui {
class DBBandedTableView;
class DBEdit;
class DataSource;
class SpeedButton;
} // namespace ui

class ItemNotaEntrada;
class TF_Nota_Entrada_Detalhe_Novo;

// The "I&tens" tab of the inbound-invoice detail: the invoice's items in a
// banded grid over Q_Item_Entrada (cached updates, each post and deletion
// written at once), the checks of an item post, the deletion with what it
// removes, and the header values that follow the items.
class TF_Nota_Entrada_Itens : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Itens(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba);
    ~TF_Nota_Entrada_Itens() override;

    db::Query* Q_Item_Entrada;
    ui::DataSource* DS_Item_Entrada;
    ui::DBBandedTableView* grd_ItensEntrada;
    QWidget* Panel7; // the item buttons
    ui::SpeedButton* b_add_item;
    ui::SpeedButton* b_modifica_item;
    ui::SpeedButton* b_exclui_item;
    QMenu* PopupMenu4;
    QAction* Adiciona3;
    QAction* Modifica3;
    QAction* Exclui3;
    QAction* Seleciona1;
    // The header's discount and accessory expenses beside its products total.
    ui::DBEdit* DBEdit8;
    ui::DBEdit* DBEdit9;
    ItemNotaEntrada& F_Nota_Entrada_Detalhe_Item_Novo() const { return *m_item; }

    // Opens the items of the header's invoice.
    void abre();
    // The detail's state by situation (Ativa: typed) and import (a stored imported invoice).
    void ativaDesativaTela(bool Ativa, bool importada);
    int QuantidadeItensSelecionados() const;
    void AtualizaValorNota();
    void PesoNota();
    QString ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material);
    void validaDadosImportacao();
    void BeforePostItemEntrada();
    bool Verifica_RateioItem();
    void ExcluiTitulosDifal(double CodigoEmpresa, double SequencialNotaEntrada);
    // An imported invoice's items posted again with their unit cost
    // recomputed, when the first item's taxes make the cost hang on credits.
    void atualizaDadosCustoMedioUnitario();
    // Spreading of the header's discount and expenses over the items.
    void RecalculaImpostoItens();
    void RecalculaItensNota();
    void AjustaDiferencasDescontoDespesa(double Desconto, double Despesas, double SequencialNotaEntrada);

private:
    void montaGrade(QWidget* aba);
    void montaTotais();
    void totalExit(const char* campo);
    void voltaTotais();
    void b_add_itemClick();
    void b_modifica_itemClick();
    void b_exclui_itemClick();
    void Q_Item_EntradaAfterInsert(db::Dataset& d);
    void Q_Item_EntradaAfterOpen(db::Dataset& d);
    void Q_Item_EntradaBeforePost(db::Dataset& d);
    void Q_Item_EntradaAfterPost(db::Dataset& d);
    void Q_Item_EntradaBeforeDelete(db::Dataset& d);
    void DS_Item_EntradaStateChange();
    void excluiItem();
    void geraTributacao();
    bool descontoBloqueado() const;
    void valorTotalNota();
    // A refusal of the checks: the dialog, or the import's exception.
    [[noreturn]] void recusa(const QString& texto, bool lote, bool aviso = false, const QString& aba = {},
                             const QString& controle = {});
    // The session the item queries run on (the module's when none is set).
    db::Session& sessao() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    std::unique_ptr<ItemNotaEntrada> m_item;
    // An item posted without unit or goods value waits in the log unwritten.
    bool m_naoGravado = false;
};

} // namespace korva
