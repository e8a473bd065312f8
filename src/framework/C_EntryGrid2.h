#pragma once

#include "db/Params.h"
#include "db/Query.h"
#include "framework/Form.h"
#include "framework/ToolBarBand.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QShowEvent;

namespace korva {

namespace ui {
class DBBandedTableView;
class DBGrid;
class DBTableView;
class SpeedButton;
}

// Base of the older browse screens: a grid over MainTable with new, alter
// and delete through a detail screen, filters, title-click sorts with
// ascending/descending toggling and a one-row refresh. The rights are read
// at every show.
class TF_EntryGrid2 : public Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

protected:
    ToolBarBand Band;

public:
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    QAction* Permisses1;

    // The derived screen's own queries; they may go before the base does.
    QPointer<db::Query> MainTable;
    QPointer<db::Query> MainTableFiltro;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    // The bound parameters of ULTIMA_CONDICAO_EXTRA.
    db::Params ULTIMOS_PARAMETROS_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The grid B_PrintClick prints (else one of the views).
    ui::DBGrid* Grid = nullptr;
    ui::DBTableView* cxGridTV = nullptr;
    ui::DBBandedTableView* cxGridBandTV = nullptr;
    QString Log_Korva;

    void SetMaintableFiltro(db::Query* Query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Filters from code without the dialog; Parametros bind the condition's
    // own parameters (name, value).
    void AplicaFiltro(const QString& Condicao, const QList<QPair<QString, QVariant>>& Parametros = {});
    // Reads the current row of MainTable again from the database, by the
    // column pChaveUnica; nothing is written.
    void AtualizaValueFields(const QString& pChaveUnica);

    virtual void FormShow(QObject* Sender);
    virtual void B_FiltroClick(QObject* Sender);
    virtual void B_PrintClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void B_AlteraClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);
    virtual void B_NovoClick(QObject* Sender);
    virtual void Novo1Click(QObject* Sender);
    virtual void Altera1Click(QObject* Sender);
    virtual void Exclui1Click(QObject* Sender);
    virtual void Filtro1Click(QObject* Sender);
    virtual void Imprime1Click(QObject* Sender);
    virtual void Sair1Click(QObject* Sender);

    // Title click: ascending, then descending, then ascending again.
    void OnCliqueTitulo(ui::DBGrid* Grid, int Column);
    // The ascending-only variant, for the title clicks of other screens.
    static void OrdenaGridColuna(ui::DBGrid* Grid, int Column);

protected:
    // B_FiltroClick's steps; hidden: AplicaFiltro's, with its condition.
    void filtra(bool hidden, const QString& condicao, const db::Params& parametros);

    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace korva
