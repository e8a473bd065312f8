#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"
#include "shipping/romaneio/MontagemRomaneioSql.h"
#include "ui/DataSource.h"

#include <QList>
#include <QString>

class QCheckBox;
class QCloseEvent;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace korva {

namespace ui {
class DBGrid;
class SpeedButton;
}

// Gathers the closed orders the order list hands over into load lists,
// arranges their loading order and sends the load list to shipping. The
// loading-order variant (U_Adiciona_Pedido_Romaneio_Carregamento.h) is the
// same screen with its own rules (Regras) and arrows.
class TF_AdicionaPedidoRomaneio : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_AdicionaPedidoRomaneio(QWidget* parent = nullptr);
    ~TF_AdicionaPedidoRomaneio() override;

    // ---- public fields ----
    QString vFiltro_digitacao_pedido;
    QString sequencial_romaneio;
    bool existe_romaneio = false;
    int ordem_carregamento = 0;
    int ordem = 0;
    int count = 0;
    // Keys of the orders one addition attaches (no fixed capacity).
    QList<double> sequencialPedidosIncluir;
    QString clausula_in;
    QString FSQLRomaneio;
    bool FIsRegiao = false;
    bool FIsEquipe = false;

    // ---- datasets ----
    db::Query Q_Pedidos;
    db::Query Q_PedidosEquipe;
    db::Query Q_PedidosRegiao;
    db::Query Q_PedidoEquipeFiltroData;
    db::Query Q_PedidoRegiaoFiltroData;
    db::Query Q_Pedido_Romaneio;
    ui::DataSource DS_Pedidos;
    ui::DataSource DS_Pedido_Romaneio;

    // ---- controls ----
    QGroupBox* gbPedidos;
    QGroupBox* gbRomaneio;
    ui::DBGrid* DBGrid1;
    ui::DBGrid* DBGrid2;
    ui::SpeedButton* b_Adiciona_Todos;
    ui::SpeedButton* b_Adiciona;
    ui::SpeedButton* b_Remove_Todos;
    ui::SpeedButton* b_Remove;
    ui::SpeedButton* b_Sobe;
    ui::SpeedButton* b_Desce;
    ui::SpeedButton* b_enviar;
    ui::SpeedButton* b_Romaneio;
    QCheckBox* chkMeusPedidos;
    QCheckBox* CHK_FiltroData;
    QDateEdit* EDT_DataInicial;
    QDateEdit* EDT_DataFinal;
    ui::SpeedButton* B_Filtrar;
    QGroupBox* rdgNomeSocialRazaoSocial;
    QRadioButton* rbNomeFantasia;
    QRadioButton* rbRazaoSocial;
    QLineEdit* Edit1;
    QLabel* Label4;
    QLabel* Label5;

    // ---- handlers ----
    void FormShow(QObject* Sender) override;
    virtual void b_AdicionaClick();
    virtual void b_Adiciona_TodosClick();
    virtual void b_RemoveClick();
    virtual void b_Remove_TodosClick();
    void b_SobeClick();
    void b_DesceClick();
    void b_EnviarClick();
    void b_RomaneioClick();
    void chkMeusPedidosClick();
    void CHK_FiltroDataClick();
    void B_FiltrarClick();
    void rdgNomeSocialRazaoSocialPropertiesChange();
    void CliqueTitulo(ui::DBGrid* grid, int column);
    // Asks to send the load list on screen or gives its orders back; false keeps the screen.
    virtual bool FormClose();

    // ---- routines ----
    void AtualizaBotaoRomaneio();
    void CriaOuEscolheRomaneio();
    // posiciona: each attached order takes the next position after ordem_carregamento.
    void IncluiPedidosRomaneio(int n, const QList<double>& pedidos, const QString& romaneio, bool posiciona = false);
    QVariant ObjetoCustoPedido(double pedido);
    void GravaOrdemCarregamento(double pedido, int posicao);
    void VerificaRomaneioRoteirizado(const QString& romaneio);
    void HabilitaEdicaoRomaneio(const QString& romaneio);
    void ReposicionaRegistro(double pedido);

protected:
    // The variant builds itself with its own rules.
    TF_AdicionaPedidoRomaneio(QWidget* parent, const montagem_romaneio_sql::Regras& regras);
    void closeEvent(QCloseEvent* event) override;

    const montagem_romaneio_sql::Regras& m_regras;
    int m_filtrarData = 1;

    // Company, team or region and the period of the order list.
    double empresa() const;
    void ParametrosListaPedidos(db::Query& q);
    void abrePedidos();
    // Reopens the load list on sequencial_romaneio (closed when none).
    void abreRomaneio();
    void mostraQuantidade();
    void mostraPeso();
    virtual QString sqlPeso() const;
    // The orders of the grid's selection, marchant (M) and normal (N), in the walk's order.
    struct Classificacao {
        QList<double> marchant;
        QList<double> normal;
        QString textoMarchant;
    };
    Classificacao classifica(bool todos);
    static bool ehMarchant(db::Dataset& q);
    // Writes the load list into the order while it is on no load list; a
    // refusal of the overdue check or a load list taken meanwhile skips it.
    bool anexaPedido(double pedido, const QString& romaneio, int posicao, bool posiciona);
    void renumera();
    int maiorPosicao();
    // The load list on screen, its labels and the buttons of the state.
    void estadoRomaneio();
    void estadoSemRomaneio();
    // Gives the orders back under their row locks; an invoiced one refuses all.
    void devolvePedidos(const QList<double>& pedidos);
    void excluiRomaneioVazio(bool conferirItens);
    void atualizaBotoesRomaneio();
    // The send's step between the check and the update: the delivery order.
    virtual void preparaEnvio(const QString& romaneio);
    // The orders of the load list to give back (every one, or the grid's
    // selection); an invoiced one refuses with its message.
    virtual QList<double> selecionadosRomaneio(bool todos);
    // The load list lost its last order.
    void esvaziado();
    // What a load list reopened with "Romaneio" leaves in existe_romaneio.
    virtual bool reabreExisteRomaneio() const { return false; }
    // ">" (todos false) and ">>".
    virtual void adiciona(bool todos);

    // A load list handed to the route planner, for a user without the right.
    bool m_bloqueado = false;
};

extern TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio;

} // namespace korva
